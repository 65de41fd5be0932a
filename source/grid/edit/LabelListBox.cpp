// CLabelListBox: the label-list editor over a grid cell and the keys that leave it.
#include "grid/edit/LabelListBox.h"
#include "grid/sheet/QorSheet.h"

BEGIN_MESSAGE_MAP(CLabelListBox, CComboBox)
    ON_WM_GETDLGCODE()
    ON_WM_MOUSEACTIVATE()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
END_MESSAGE_MAP()

CLabelListBox::CLabelListBox(CQorSheet* pSheet, CRect& rect, short sorted) : m_pSheet(pSheet), m_nExitChar(0)
{
    rect.bottom = 5 * rect.bottom - 4 * rect.top;
    DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST;
    if (sorted)
        style |= CBS_SORT;
    Create(style, rect, pSheet, 2);
}

CLabelListBox::~CLabelListBox()
{
    m_pSheet = NULL;
    if (GetSafeHwnd())
        DestroyWindow();
}

UINT CLabelListBox::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS | DLGC_DEFPUSHBUTTON;
}

int CLabelListBox::OnMouseActivate(CWnd* /*pDesktopWnd*/, UINT /*nHitTest*/, UINT /*message*/)
{
    SetFocus();
    return MA_ACTIVATE;
}

void CLabelListBox::vLeave(UINT key)
{
    m_nExitChar = key;
    if (m_pSheet)
        m_pSheet->SetFocus();
}

void CLabelListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_TAB:
    case VK_ESCAPE:
    case VK_LEFT:
    case VK_RIGHT:
        vLeave(nChar);
        return;
    case VK_RETURN:
        vLeave(VK_TAB);
        return;
    case VK_SPACE:
    case VK_DELETE:
        SetCurSel(-1);
        return;
    case VK_SHIFT:
        if (m_pSheet)
            m_pSheet->PostMessage(WM_KEYDOWN, VK_SHIFT, 0);
        break;
    default:
        break;
    }
    CComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CLabelListBox::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_SHIFT && m_pSheet)
        m_pSheet->PostMessage(WM_KEYUP, VK_SHIFT, 0);
    CComboBox::OnKeyUp(nChar, nRepCnt, nFlags);
}
