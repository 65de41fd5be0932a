#include "frames/bars/QvToolBar.h"
#include "foundation/app/QVAPPBAS.h"

IMPLEMENT_DYNCREATE(CQvToolBar, CToolBar)

BEGIN_MESSAGE_MAP(CQvToolBar, CToolBar)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

CQvToolBar::CQvToolBar() : m_nDelay(500) {}

CQvToolBar::~CQvToolBar() {}

bool CQvToolBar::DoCreateToolbar(UINT nID, CWnd* pParent, const UINT* pButtons, int nCount, CString strTitle)
{
    if (!Create(pParent, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR)) return false;
    bool bLoaded = pButtons != NULL ? LoadBitmap(nID) && SetButtons(pButtons, nCount) : LoadToolBar(nID);
    if (!bLoaded) return false;
    ModifyStyle(0, TBSTYLE_FLAT);
    SetBarStyle(GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    if (strTitle.IsEmpty()) strTitle.LoadString(AFX_IDS_APP_TITLE);
    SetWindowText(strTitle);
    return true;
}

void CQvToolBar::SetIniDelay()
{
    CQVAppBase* pApp = dynamic_cast<CQVAppBase*>(AfxGetApp());
    if (pApp != NULL) m_nDelay = (short)pApp->GetProfileIntA("Standard", "Delay", m_nDelay, QV_STORE_DEFAULT);
}

void CQvToolBar::DrawButtons(CDC* pDC, const CRect& rcUpdate)
{
    COLORREF crShadow = ::GetSysColor(COLOR_BTNSHADOW);
    COLORREF crHighlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    BOOL bHorz = (GetBarStyle() & CBRS_ORIENT_HORZ) != 0;
    int nCount = GetCount();
    for (int i = 0; i < nCount; ++i) {
        CRect rc, rcMeet;
        GetItemRect(i, &rc);
        if (!rcMeet.IntersectRect(&rc, &rcUpdate)) continue;
        UINT nStyle = GetButtonStyle(i);
        if ((LOWORD(nStyle) & TBSTYLE_SEP) && GetItemID(i) == 0) {
            pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
            if (bHorz) {
                int x = rc.left + rc.Width() / 2;
                pDC->FillSolidRect(x, rc.top, 1, rc.Height(), crShadow);
                pDC->FillSolidRect(x + 1, rc.top, 1, rc.Height(), crHighlight);
            } else {
                int y = rc.top + rc.Height() / 2;
                pDC->FillSolidRect(rc.left, y, rc.Width(), 1, crShadow);
                pDC->FillSolidRect(rc.left, y + 1, rc.Width(), 1, crHighlight);
            }
        } else if (HIWORD(nStyle) & TBSTATE_CHECKED) {
            pDC->Draw3dRect(&rc, crShadow, crHighlight);
        }
    }
}

void CQvToolBar::OnPaint()
{
    CRect rcUpdate;
    if (!GetUpdateRect(&rcUpdate) || rcUpdate.IsRectEmpty()) GetClientRect(&rcUpdate);
    Default();
    CClientDC dc(this);
    DrawButtons(&dc, rcUpdate);
}

BOOL CQvToolBar::OnEraseBkgnd(CDC* pDC)
{
    Default();
    CRect rc;
    GetWindowRect(&rc);
    rc.OffsetRect(-rc.left, -rc.top);
    pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void CQvToolBar::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    CToolBar::OnWindowPosChanging(lpwndpos);
    CWnd* pParent = GetParent();
    if (DYNAMIC_DOWNCAST(CControlBar, pParent) == NULL) return;
    CRect rc;
    GetWindowRect(&rc);
    pParent->ScreenToClient(&rc);
    pParent->RedrawWindow(&rc, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
}
