// The memo edit and the memo buttons.
#include "controls/memo/MemoControls.h"
#include "controls/memo/MemoDlg.h"
#include "controls/memo/MemoIds.h"

#include <commctrl.h>

BEGIN_MESSAGE_MAP(CMemoEdit, CEdit)
    ON_WM_GETDLGCODE()
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CMemoEdit::CMemoEdit()
{
}

CMemoEdit::~CMemoEdit()
{
}

UINT CMemoEdit::OnGetDlgCode()
{
    return CEdit::OnGetDlgCode() | DLGC_WANTTAB;
}

void CMemoEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar != '\t') {
        CEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    if (GetStyle() & ES_READONLY)
        return;
    ReplaceSel("\t", TRUE);
    if (CMemoDlg* pDialog = DYNAMIC_DOWNCAST(CMemoDlg, GetParent()))
        pDialog->RememberSelection();
}

void CMemoEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar != VK_TAB)
        CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

BEGIN_MESSAGE_MAP(CMemoButton, CBmpTextButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

CMemoButton::CMemoButton()
{
}

CMemoButton::~CMemoButton()
{
}

void CMemoButton::Pressed(HWND button, const CString& help, bool right)
{
    if (HWND parent = ::GetParent(button))
        ::SetDlgItemTextA(parent, IDC_QV_MEMO_STATUS, help);
    if (right)
        ::SetCapture(button);
}

void CMemoButton::Released(HWND button, bool right)
{
    if (right && ::GetCapture() == button)
        ::ReleaseCapture();
    // The command may have closed the dialog.
    HWND parent = ::IsWindow(button) ? ::GetParent(button) : NULL;
    HWND memo = parent != NULL ? ::GetDlgItem(parent, IDC_QV_MEMO_EDIT) : NULL;
    if (memo != NULL)
        ::SetFocus(memo);
}

void CMemoButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    Pressed(m_hWnd, m_strHelp, false);
    CBmpTextButton::OnLButtonDown(nFlags, point);
}

void CMemoButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    HWND hSelf = m_hWnd;
    CBmpTextButton::OnLButtonUp(nFlags, point);
    Released(hSelf, false);
}

void CMemoButton::OnRButtonDown(UINT, CPoint)
{
    Pressed(m_hWnd, m_strHelp, true);
}

void CMemoButton::OnRButtonUp(UINT, CPoint)
{
    Released(m_hWnd, true);
}

bool CMemoButton::AddBehaviourTo(HWND button)
{
    return button != NULL && ::SetWindowSubclass(button, BehaviourProc, 0, (DWORD_PTR)this) != FALSE;
}

LRESULT CALLBACK CMemoButton::BehaviourProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                            DWORD_PTR data)
{
    const CMemoButton* self = reinterpret_cast<const CMemoButton*>(data);
    switch (message) {
    case WM_LBUTTONDOWN:
        Pressed(hWnd, self->m_strHelp, false);
        break;
    case WM_LBUTTONUP: {
        LRESULT result = ::DefSubclassProc(hWnd, message, wParam, lParam);
        Released(hWnd, false);
        return result;
    }
    case WM_RBUTTONDOWN:
        Pressed(hWnd, self->m_strHelp, true);
        return 0;
    case WM_RBUTTONUP:
        Released(hWnd, true);
        return 0;
    case WM_NCDESTROY:
        ::RemoveWindowSubclass(hWnd, BehaviourProc, id);
        break;
    }
    return ::DefSubclassProc(hWnd, message, wParam, lParam);
}
