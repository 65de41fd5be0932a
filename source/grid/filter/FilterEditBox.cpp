/*
 * One edit class serves both the search box (m_nCol 0) and the filter cells' value edits, and each
 * handler branches on m_nCol. The search box reports every keystroke to the sheet and keeps the
 * history drop-down in step with its text. Return posts WM_SS_SEARCH, so the search runs after the
 * key has been handled.
 */
#include "grid/filter/FilterEditBox.h"
#include "grid/filter/FilterEditComboBox.h"
#include "grid/sheet/QorSheet.h"
#include "grid/sheet/SheetMessages.h"

BEGIN_MESSAGE_MAP(CFilterEditBox, CEdit)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CFilterEditBox::CFilterEditBox(UINT id, CWnd* pParent, DWORD style, CQorSheet* pSheet, int col)
    : m_pSheet(pSheet), m_nCol(col), m_pParent(pParent)
{
    Create(style | WS_CHILD, CRect(0, 0, 0, 0), pParent, id);
}

CFilterEditBox::~CFilterEditBox()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CFilterEditBox::PreTranslateMessage(MSG* pMsg)
{
    m_pSheet->vRelayFilterTip(pMsg);
    return CEdit::PreTranslateMessage(pMsg);
}

void CFilterEditBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_nCol == 0)
        SearchBoxKey(nChar, nRepCnt, nFlags);
    else
        ValueEditKey(nChar, nRepCnt, nFlags);
}

void CFilterEditBox::SearchBoxKey(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Called for every key, before the key is handled.
    m_pSheet->vSearchBoxTyped();
    bool history = m_pSheet->IsStdHistory() != 0;
    switch (nChar) {
    case VK_DOWN:
    case VK_UP:
        if (history)
            m_pSheet->SetListBoxCurSel(nChar == VK_DOWN ? 1 : 0);
        // Up and Down are consumed even without history, so they never move the caret.
        return;
    case VK_ESCAPE:
        return;
    case VK_RETURN:
        m_pSheet->PostMessage(WM_SS_SEARCH, 0, 0);
        m_pSheet->ShowListBox(SW_HIDE);
        return;
    default:
        CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
        // Delete produces no WM_CHAR, so the list is refilled here once the edit has changed its
        // text.
        if (history && (nChar == VK_BACK || nChar == VK_DELETE))
            m_pSheet->PopulateListBox();
    }
}

void CFilterEditBox::ValueEditKey(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_TAB:
        if (::GetKeyState(VK_SHIFT) < 0) {
            if (CFilterEditComboBox* pCell = dynamic_cast<CFilterEditComboBox*>(m_pParent))
                pCell->SetComboFocus();
        } else {
            m_pSheet->SetCellFocus(m_nCol, 1);
        }
        return;
    case VK_ESCAPE:
        return;
    case VK_RETURN:
        m_pSheet->PostMessage(WM_SS_SEARCH, 0, 0);
        return;
    default:
        CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

// Return, Tab and Escape never reach the text.
void CFilterEditBox::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // '\n' comes from Ctrl+Return; dropping these keys keeps the multiline edit free of line
    // breaks and tabs.
    bool control = nChar == VK_RETURN || nChar == VK_TAB || nChar == VK_ESCAPE || nChar == '\n';
    if (m_nCol == 0)
        m_pSheet->vSearchBoxTyped();
    if (control) {
        if (m_nCol == 0)
            m_pSheet->ShowListBox(SW_HIDE);
        return;
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
    if (m_nCol == 0 && m_pSheet->IsStdHistory())
        m_pSheet->PopulateListBox();
}

void CFilterEditBox::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    // When focus goes to the history list, the list stays open so it can be clicked.
    if (m_nCol == 0 && !m_pSheet->bIsHistoryList(pNewWnd)) {
        m_pSheet->ShowListBox(SW_HIDE);
        m_pSheet->Invalidate();
    }
}

void CFilterEditBox::OnLButtonDown(UINT nFlags, CPoint point)
{
    CEdit::OnLButtonDown(nFlags, point);
    // Only a value edit scrolls the sheet to its column.
    if (m_nCol > 0)
        m_pSheet->vScrollToCol(m_nCol);
}
