// CFrameWnd: creation with a menu resource, the layout of the bars, command routing.
#include "framesupport.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

CFrameWnd::CFrameWnd() : m_pViewActive(NULL), m_bInRecalcLayout(FALSE) {}

CFrameWnd::~CFrameWnd() {}

// A NULL name means no menu and counts as success. Otherwise the call fails when the menu cannot
// be loaded. hMenu is NULL in both of these cases.
BOOL CFrameWnd::CreateMenuFromResource(LPCTSTR lpszMenuName, HMENU& hMenu) const
{
    hMenu = NULL;
    if (lpszMenuName == NULL) return TRUE;
    hMenu = ::LoadMenu(AfxFindResourceHandle(lpszMenuName, RT_MENU), lpszMenuName);
    return hMenu != NULL;
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    HMENU hMenu;
    if (!CreateMenuFromResource(lpszMenuName, hMenu)) return FALSE;
    // Only rect.left is checked for CW_USEDEFAULT (as in rectDefault); when it is set, y, width
    // and height also use the system default.
    BOOL bDefault = rect.left == CW_USEDEFAULT;
    int cx = bDefault ? CW_USEDEFAULT : rect.right - rect.left;
    int cy = bDefault ? CW_USEDEFAULT : rect.bottom - rect.top;
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, bDefault ? CW_USEDEFAULT : rect.top,
                  cx, cy, pParentWnd->GetSafeHwnd(), hMenu, pContext)) {
        // The menu is destroyed only when window creation fails; on success it stays with the
        // window.
        if (hMenu != NULL) ::DestroyMenu(hMenu);
        return FALSE;
    }
    // Places the bars once the window exists.
    RecalcLayout();
    return TRUE;
}

BOOL CFrameWnd::IsFrameWnd() const
{
    return TRUE;
}

void CFrameWnd::RecalcLayout(BOOL)
{
    // A nested call made while the bars are being placed returns at once instead of starting the
    // layout again.
    if (m_bInRecalcLayout || m_hWnd == NULL) return;
    m_bInRecalcLayout = TRUE;
    // Every child id may name a bar; the AFX_IDW_PANE_FIRST child, such as the MDI client, gets
    // the space left over.
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST);
    m_bInRecalcLayout = FALSE;
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    // Returns NULL when there is no child with that id or when it is not a CControlBar.
    return DYNAMIC_DOWNCAST(CControlBar, CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, (int)nID)));
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    pBar->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    // With bDelay a caller can show or hide several bars and lay them out with one later
    // RecalcLayout.
    if (!bDelay) RecalcLayout();
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    CStatusBar* pBar = DYNAMIC_DOWNCAST(CStatusBar, GetControlBar(AFX_IDW_STATUS_BAR));
    if (pBar != NULL) pBar->SetPaneText(0, lpszText);
}

void CFrameWnd::SetActiveView(CView* pViewNew)
{
    m_pViewActive = pViewNew;
}

// Commands go first to the active view, then to the frame's own handlers, then to the application;
// the first handler that accepts one ends the search.
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_pViewActive != NULL && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != NULL && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::OnSize(UINT nType, int, int)
{
    // The frame places its children itself: no default processing.
    if (nType != SIZE_MINIMIZED) RecalcLayout();
}
