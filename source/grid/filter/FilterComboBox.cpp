/*
 * The operator drop-down of one filter cell, which moves focus by itself on Tab and Shift+Tab.
 */
#include "grid/filter/FilterComboBox.h"
#include "grid/filter/FilterEditComboBox.h"
#include "grid/sheet/QorSheet.h"

BEGIN_MESSAGE_MAP(CFilterComboBox, CComboBox)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CFilterComboBox::CFilterComboBox(UINT id, CWnd* pParent, DWORD style, CQorSheet* pSheet, int col)
    : m_pSheet(pSheet), m_nCol(col)
{
    Create(style | WS_CHILD, CRect(0, 0, 0, 0), pParent, id);
}

CFilterComboBox::~CFilterComboBox()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CFilterComboBox::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_TAB || pMsg->wParam == VK_SHIFT)) {
        // The key is sent into the combo, where OnKeyDown handles it, rather than going to dialog
        // navigation; returning TRUE ends translation.
        SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    return CComboBox::PreTranslateMessage(pMsg);
}

void CFilterComboBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_TAB) {
        // GetKeyState is negative while Shift is held down: Shift+Tab goes to the sheet, and Tab
        // goes to the parent cell's edit.
        if (::GetKeyState(VK_SHIFT) < 0)
            m_pSheet->SetCellFocus(m_nCol, 0);
        else if (CFilterEditComboBox* pCell = dynamic_cast<CFilterEditComboBox*>(GetParent()))
            pCell->EditSetFocus();
    }
    CComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
}
