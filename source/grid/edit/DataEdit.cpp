// CDataEdit: the text editor over a grid cell and the keys that leave it.
#include "grid/edit/DataEdit.h"
#include "grid/sheet/QorSheet.h"

BEGIN_MESSAGE_MAP(CDataEdit, CEdit)
    ON_WM_GETDLGCODE()
    ON_WM_MOUSEACTIVATE()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
END_MESSAGE_MAP()

namespace {
DWORD EditStyle(short flags)
{
    DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_WANTRETURN | ES_AUTOHSCROLL;
    if (flags & 0x10)
        style |= ES_MULTILINE | ES_AUTOVSCROLL;
    return style;
}
}

CDataEdit::CDataEdit(CQorSheet* pSheet, CRect& rect, short type, short limit, short flags)
    : m_pSheet(pSheet), m_iType(type), m_iFlags(flags), m_iLimit(limit), m_bLeftRight(0), m_nExitChar(0),
      m_bReturn(0)
{
    if (Create(EditStyle(flags), rect, pSheet, 1))
        LimitText(limit);
}

CDataEdit::~CDataEdit() {}

UINT CDataEdit::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS | DLGC_DEFPUSHBUTTON;
}

int CDataEdit::OnMouseActivate(CWnd* /*pDesktopWnd*/, UINT /*nHitTest*/, UINT /*message*/)
{
    SetFocus();
    m_bLeftRight = 1;
    return MA_ACTIVATE;
}

void CDataEdit::vLeave(UINT key)
{
    m_nExitChar = key;
    m_pSheet->SetFocus();
}

void CDataEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_RETURN)
        m_bReturn = 1;
    bool lineKey = nChar == VK_UP || nChar == VK_DOWN || (nChar == VK_RETURN && ::GetKeyState(VK_CONTROL) < 0);
    if (nChar == VK_LEFT || nChar == VK_RIGHT || (bMultiLine() && lineKey) || m_pSheet == NULL) {
        CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    switch (nChar) {
    case VK_SHIFT:
        m_pSheet->PostMessage(WM_KEYDOWN, VK_SHIFT, 0);
        break;
    case VK_RETURN:
        vLeave(m_pSheet->bGetTabAfterReturn() ? VK_TAB : VK_RETURN);
        return;
    case VK_TAB:
    case VK_ESCAPE:
    case VK_UP:
    case VK_DOWN:
        vLeave(nChar);
        return;
    default:
        break;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CDataEdit::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pSheet && nChar == VK_SHIFT) {
        m_pSheet->PostMessage(WM_KEYUP, VK_SHIFT, 0);
    } else if (nChar == VK_RETURN && !m_bReturn) {
        SendMessage(WM_KEYDOWN, VK_RETURN, 0);
        m_bReturn = 0;
        return;
    }
    CEdit::OnKeyUp(nChar, nRepCnt, nFlags);
}
