// CQorSheet: the focus protocol inside dialogs and the focus notices to the host.
#include "grid/sheet/QorSheet.h"
#include "grid/sheet/SheetMessages.h"

UINT CQorSheet::OnGetDlgCode()
{
    // The grid claims arrows, Tab and characters in any state, and reports itself as the dialog's
    // default push button only while it has the focus and no editor is open.
    const UINT keys = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS;
    return (m_pEdit || !m_bHasFocus) ? keys : keys | DLGC_DEFPUSHBUTTON;
}

int CQorSheet::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    SetFocus();
    return MA_ACTIVATE;
}

void CQorSheet::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    if (nState != WA_INACTIVE)
        SetFocus();
}

void CQorSheet::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    m_bHasFocus = 1;
    vInvalidateCell(m_lCursorCol, m_bound.lCursor);
    // Return being down on arrival makes OnKeyUp drop the next key-up, so a Return that moved the
    // focus here does not act again; Shift and Ctrl are read afresh because their key-ups may have
    // gone to another window.
    m_bReturnAtFocus = ::GetKeyState(VK_RETURN) < 0;
    m_bShiftDown = ::GetKeyState(VK_SHIFT) < 0;
    m_bCtrlDown = ::GetKeyState(VK_CONTROL) < 0;
    m_bReturnHandled = 0;
    // The flag silences the host notices of exactly one focus change and then resets.
    if (m_bSuppressFocusNotices) {
        m_bSuppressFocusNotices = 0;
        return;
    }
    HWND host = hHost();
    ::SendMessageA(host, WM_SS_SETFOCUS, m_nId, 0);
    // Inside a dialog the dialog's own default button is remembered, unless it is the grid, so
    // OnKillFocus can give it back with DM_SETDEFID and vKeyReturn can press it.
    if (bInDialog()) {
        DWORD defId = (DWORD)::SendMessageA(host, DM_GETDEFID, 0, 0);
        if (HIWORD(defId) == DC_HASDEFID && LOWORD(defId) != m_nId)
            m_iDefaultButton = (short)LOWORD(defId);
    }
    ::SendMessageA(host, WM_COMMAND, MAKEWPARAM(m_nId, EN_SETFOCUS), (LPARAM)m_hWnd);
}

void CQorSheet::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    HWND host = hHost();
    if (m_iDefaultButton) {
        ::SendMessageA(host, DM_SETDEFID, m_iDefaultButton, 0);
        m_iDefaultButton = 0;
    }
    m_bHasFocus = 0;
    vInvalidateCell(m_lCursorCol, m_bound.lCursor);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (m_bSuppressFocusNotices) {
        m_bSuppressFocusNotices = 0;
        return;
    }
    vNotifyFocusLost();
}

void CQorSheet::vNotifyFocusLost()
{
    // The grid's message is posted, while EN_KILLFOCUS is sent at once.
    HWND host = hHost();
    ::PostMessageA(host, WM_SS_KILLFOCUS, m_nId, 0);
    ::SendMessageA(host, WM_COMMAND, MAKEWPARAM(m_nId, EN_KILLFOCUS), (LPARAM)m_hWnd);
}
