// CControlBar: bar styles, creation of the bar's control window, the bar's place in the
// layout of its parent and the idle update of its items.
#include "framesupport.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CControlBar::CControlBar() : m_dwStyle(0) {}

CControlBar::~CControlBar() {}

void CControlBar::SetBarStyle(DWORD dwStyle)
{
    // Only the CBRS_ bits are kept, so window style bits passed in dwStyle never reach m_dwStyle.
    m_dwStyle = dwStyle & CBRS_ALL;
}

// CBRS_ bits of dwStyle go to m_dwStyle; the remaining bits are window styles, merged with the
// control's own style for the new window.
BOOL CControlBar::CreateBar(LPCTSTR lpszClass, DWORD dwCtrlStyle, DWORD dwStyle, CWnd* pParentWnd, UINT nID)
{
    m_dwStyle = dwStyle & CBRS_ALL;
    // The frame places the bar: the control neither moves nor sizes itself.
    DWORD dwWndStyle = (dwStyle & ~CBRS_ALL) | dwCtrlStyle | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    return CreateControl(this, lpszClass, NULL, dwWndStyle, CRect(0, 0, 0, 0), pParentWnd, nID);
}

// The base size is zero in both directions. A stretched bar gets 32767 along its length, so a
// horizontal stretch returns (32767, 0) and derived bars only need to add their thickness.
CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size(0, 0);
    if (bStretch) {
        if (bHorz) size.cx = 32767;
        else size.cy = 32767;
    }
    return size;
}

// Cuts the bar's band off one edge of rRemaining and shrinks rRemaining by it, so each later bar
// gets only what is left. Example: rRemaining (0,0,800,600) and a top bar with size.cy 30 give
// rcBar (0,0,800,30) and a new rRemaining.top of 30.
void CControlBar::PlaceInLayout(CRect& rRemaining, BOOL bStretch, BOOL bQuery)
{
    CSize size = CalcFixedLayout(bStretch, IsHorizontal());
    CRect rcBar = rRemaining;
    // The edges are tested in the order top, bottom, left, right, so the first alignment bit set
    // wins.
    if (m_dwStyle & CBRS_ALIGN_TOP) {
        rcBar.bottom = rcBar.top + size.cy;
        rRemaining.top = rcBar.bottom;
    } else if (m_dwStyle & CBRS_ALIGN_BOTTOM) {
        rcBar.top = rcBar.bottom - size.cy;
        rRemaining.bottom = rcBar.top;
    } else if (m_dwStyle & CBRS_ALIGN_LEFT) {
        rcBar.right = rcBar.left + size.cx;
        rRemaining.left = rcBar.right;
    } else if (m_dwStyle & CBRS_ALIGN_RIGHT) {
        rcBar.left = rcBar.right - size.cx;
        rRemaining.right = rcBar.left;
    } else {
        return; // a bar without an edge takes no part in the layout
    }
    // An unstretched bar is shortened along its length to its own size. The band cut from
    // rRemaining keeps the full length, so the spare part of the strip is not given to other bars.
    if (IsHorizontal() && !bStretch && size.cx < rcBar.Width()) rcBar.right = rcBar.left + size.cx;
    if (!IsHorizontal() && !bStretch && size.cy < rcBar.Height()) rcBar.bottom = rcBar.top + size.cy;
    // A query only updates rRemaining and leaves the window where it is.
    if (!bQuery)
        ::SetWindowPos(m_hWnd, NULL, rcBar.left, rcBar.top, rcBar.Width(), rcBar.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
}

// Does nothing here; bars that have items override it.
void CControlBar::OnUpdateCmdUI(CWnd*, BOOL)
{
}

// Hidden bars skip the update. The target is the owner when it is a frame, otherwise the parent
// frame. wParam is passed on as the flag for items that have no handler.
LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if (!IsWindowVisible()) return 0;
    CWnd* pTarget = GetOwner();
    if (pTarget == NULL || !pTarget->IsFrameWnd()) pTarget = GetParentFrame();
    if (pTarget != NULL) OnUpdateCmdUI(pTarget, (BOOL)wParam);
    return 0;
}

// ---- layout of the bars in their parent ----------------------------------------------
void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag, LPRECT lpRectParam,
                          LPCRECT lpRectClient, BOOL bStretch)
{
    // Starts from the caller's rectangle when one is given, otherwise from this window's client
    // area.
    CRect rcRest;
    if (lpRectClient != NULL) rcRest = *lpRectClient;
    else ::GetClientRect(m_hWnd, &rcRest);
    BOOL bQuery = nFlag == reposQuery;
    // Children are visited in z-order, so the first qualifying bar takes the outermost band. Only
    // visible children whose id lies in [nIDFirst, nIDLast] and is not nIDLeftOver take part.
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        UINT nID = (UINT)::GetDlgCtrlID(hChild);
        if (nID < nIDFirst || nID > nIDLast || nID == nIDLeftOver) continue;
        if (!(::GetWindowLong(hChild, GWL_STYLE) & WS_VISIBLE)) continue;
        // Children that have no permanent CControlBar object are skipped.
        CControlBar* pBar = DYNAMIC_DOWNCAST(CControlBar, CWnd::FromHandlePermanent(hChild));
        if (pBar != NULL) pBar->PlaceInLayout(rcRest, bStretch, bQuery);
    }
    // Bars larger than the space left would make the rectangle inverted; it is clamped to zero
    // width or height instead.
    if (rcRest.right < rcRest.left) rcRest.right = rcRest.left;
    if (rcRest.bottom < rcRest.top) rcRest.bottom = rcRest.top;
    // A query hands the result back through lpRectParam and moves nothing, not even the leftover
    // window.
    if (bQuery) {
        if (lpRectParam != NULL) *lpRectParam = rcRest;
        return;
    }
    // The window with id nIDLeftOver, if there is one, is given all the space the bars left.
    HWND hLeftOver = ::GetDlgItem(m_hWnd, (int)nIDLeftOver);
    if (hLeftOver != NULL)
        ::SetWindowPos(hLeftOver, NULL, rcRest.left, rcRest.top, rcRest.Width(), rcRest.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
}
