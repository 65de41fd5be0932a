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

BEGIN_MESSAGE_MAP(CMemoStatus, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

CMemoStatus::CMemoStatus() : m_nIndent(0)
{
}

CMemoStatus::~CMemoStatus()
{
}

void CMemoStatus::SetIndent(int pixels)
{
    if (pixels == m_nIndent)
        return;
    m_nIndent = pixels;
    if (m_hWnd != NULL)
        Invalidate();
}

BOOL CMemoStatus::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CMemoStatus::OnPaint()
{
    CPaintDC dc(this);
    Paint(&dc);
}

LRESULT CMemoStatus::OnPrintClient(WPARAM wParam, LPARAM)
{
    Paint(CDC::FromHandle((HDC)wParam));
    return 0;
}

// The system static draws the new text at once, without the indent: it is drawn again.
LRESULT CMemoStatus::OnSetText(WPARAM, LPARAM)
{
    LRESULT result = Default();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    return result;
}

void CMemoStatus::Paint(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    CWnd* pParent = GetParent();
    HBRUSH hBack = pParent != NULL ? (HBRUSH)pParent->SendMessage(WM_CTLCOLORSTATIC, (WPARAM)pDC->m_hDC, (LPARAM)m_hWnd)
                                   : NULL;
    ::FillRect(pDC->m_hDC, &client, hBack != NULL ? hBack : ::GetSysColorBrush(COLOR_BTNFACE));
    CString text;
    GetWindowText(text);
    HGDIOBJ hOldFont = ::SelectObject(pDC->m_hDC, (HFONT)SendMessage(WM_GETFONT));
    int nOldMode = ::SetBkMode(pDC->m_hDC, TRANSPARENT);
    CRect line = client;
    line.left += m_nIndent;
    ::DrawTextA(pDC->m_hDC, text, text.GetLength(), &line,
                DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    ::SetBkMode(pDC->m_hDC, nOldMode);
    ::SelectObject(pDC->m_hDC, hOldFont);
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
