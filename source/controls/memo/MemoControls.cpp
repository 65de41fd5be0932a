// The memo edit and the memo buttons.
#include "controls/memo/MemoControls.h"
#include "controls/memo/MemoDlg.h"
#include "controls/memo/MemoIds.h"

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

void CMemoButton::ShowHelp()
{
    if (CWnd* pParent = GetParent())
        pParent->SetDlgItemText(IDC_QV_MEMO_STATUS, m_strHelp);
}

void CMemoButton::FocusMemo()
{
    CWnd* pParent = m_hWnd != NULL && ::IsWindow(m_hWnd) ? GetParent() : NULL;
    CWnd* pMemo = pParent != NULL ? pParent->GetDlgItem(IDC_QV_MEMO_EDIT) : NULL;
    if (pMemo != NULL)
        pMemo->SetFocus();
}

void CMemoButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    ShowHelp();
    CBmpTextButton::OnLButtonDown(nFlags, point);
}

void CMemoButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    HWND hSelf = m_hWnd;
    CBmpTextButton::OnLButtonUp(nFlags, point);
    // The command may have closed the dialog.
    if (::IsWindow(hSelf))
        FocusMemo();
}

void CMemoButton::OnRButtonDown(UINT, CPoint)
{
    ShowHelp();
    SetCapture();
}

void CMemoButton::OnRButtonUp(UINT, CPoint)
{
    if (GetCapture() == this)
        ::ReleaseCapture();
    FocusMemo();
}
