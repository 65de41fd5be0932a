// CTipDlg: a dialog with a tip window glued to it.
#include "controls/tips/TipDlg.h"

// Destroy, move, show and activate messages are routed here to keep the tip in step with the
// dialog.
BEGIN_MESSAGE_MAP(CTipDlg, CDialog3d)
    ON_WM_DESTROY()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_SHOWWINDOW()
    ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CTipDlg::CTipDlg(UINT nTemplateId, CWnd* pParent) : CDialog3d(nTemplateId, pParent), m_pTipWnd(NULL) {}

// OnDestroy has already freed the tip and cleared the pointer, so this delete only frees a tip
// whose dialog window was never destroyed.
CTipDlg::~CTipDlg()
{
    delete m_pTipWnd;
}

// A second call keeps the existing tip and its settings.
int CTipDlg::InitTipWnd(int nStyle, const char* pszFace, short nSize)
{
    if (m_pTipWnd != NULL)
        return 0;
    // The dialog is the tip's owner; background 0 and text 0x80000000 select the system tip
    // colours.
    m_pTipWnd = new CTipWnd(this, 0, 0x80000000);
    return m_pTipWnd->Init(nStyle, pszFace, nSize, NULL, FW_NORMAL);
}

void CTipDlg::ShowTip(const char* pszText, short nTime)
{
    // This and every other forwarding method does nothing until InitTipWnd has made the tip.
    if (m_pTipWnd != NULL)
        m_pTipWnd->ShowTip(pszText, nTime);
}

void CTipDlg::ShowTip(CString strText, short nTime)
{
    if (m_pTipWnd != NULL)
        m_pTipWnd->ShowTip(strText, nTime);
}

void CTipDlg::ShowTip(UINT nStringId, short nTime)
{
    if (m_pTipWnd != NULL)
        m_pTipWnd->ShowTip(nStringId, nTime);
}

void CTipDlg::ShowTipBmp(const char* pszName, short nTime)
{
    if (m_pTipWnd != NULL)
        m_pTipWnd->ShowTipBmp(pszName, nTime);
}

void CTipDlg::ShowTipBmp(UINT nId, short nTime)
{
    if (m_pTipWnd != NULL)
        m_pTipWnd->ShowTipBmp(nId, nTime);
}

void CTipDlg::HideTip()
{
    if (m_pTipWnd != NULL)
        m_pTipWnd->HideTip();
}

void CTipDlg::MoveTip(short dx, short dy)
{
    if (m_pTipWnd != NULL)
        m_pTipWnd->MoveTip(dx, dy);
}

void CTipDlg::SetTipBorder(short nHorizontal, short nVertical)
{
    if (m_pTipWnd != NULL)
        m_pTipWnd->SetBorder(nHorizontal, nVertical);
}

void CTipDlg::SetTipAllign(UINT nFlags)
{
    if (m_pTipWnd != NULL)
        m_pTipWnd->SetTextAllign(nFlags);
}

void CTipDlg::SetTipRef(CWnd* pWnd, unsigned short nFlags, short nWidth)
{
    if (m_pTipWnd != NULL)
        m_pTipWnd->SetRefCtrl(pWnd, nFlags, nWidth);
}

void CTipDlg::SetTipRef(UINT nID, unsigned short nFlags, short nWidth)
{
    if (m_pTipWnd != NULL)
        m_pTipWnd->SetRefCtrl(nID, nFlags, nWidth);
}

void CTipDlg::SetTipRef(RECT* pRect, unsigned short nFlags, short nWidth)
{
    if (m_pTipWnd != NULL)
        m_pTipWnd->SetRefCtrl(pRect, nFlags, nWidth);
}

void CTipDlg::SetTipPos(short x, short y, short nWidth, unsigned short nFlags)
{
    // The text offsets are always reset to zero here.
    if (m_pTipWnd != NULL)
        m_pTipWnd->SetPos(x, y, nWidth, nFlags, 0, 0);
}

void CTipDlg::OnDestroy()
{
    // The tip window is destroyed before the dialog's own teardown, and the pointer is cleared so
    // the destructor does not free the tip a second time.
    if (m_pTipWnd != NULL) {
        m_pTipWnd->DestroyWindow();
        delete m_pTipWnd;
        m_pTipWnd = NULL;
    }
    CDialog3d::OnDestroy();
}

void CTipDlg::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    // Records where the dialog was before the move, so that OnWindowPosChanged can work out how
    // far it went.
    if (!(lpwndpos->flags & SWP_NOMOVE))
        GetWindowRect(&m_rectBeforeMove);
    CDialog3d::OnWindowPosChanging(lpwndpos);
}

void CTipDlg::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CDialog3d::OnWindowPosChanged(lpwndpos);
    // After a move the tip shifts by the same distance; for example, a dialog moved from left 100
    // to left 130 moves the tip 30 pixels right. MoveTip ignores a hidden tip.
    if (!(lpwndpos->flags & SWP_NOMOVE) && m_pTipWnd != NULL) {
        CRect rect;
        GetWindowRect(&rect);
        m_pTipWnd->MoveTip(rect.left - m_rectBeforeMove.left, rect.top - m_rectBeforeMove.top);
    }
}

void CTipDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog3d::OnShowWindow(bShow, nStatus);
    // Hiding the dialog hides its tip too.
    if (!bShow)
        HideTip();
}

void CTipDlg::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CDialog3d::OnActivate(nState, pWndOther, bMinimized);
    // The tip is hidden when the dialog loses activation, so it does not stay over another window.
    if (nState == WA_INACTIVE)
        HideTip();
}
