// CQorSheet: starting a search from the filter bar, the history drop-down of the search box,
// and the conditions a paging host asks for instead of the grid's own search.
#include "grid/sheet/QorSheet.h"
#include <algorithm>
#include "controls/roundcorner/QvRoundCorner.h"
#include "grid/filter/FilterConditions.h"
#include "grid/filter/FilterEditBox.h"
#include "grid/filter/FilterEditComboBox.h"
#include "grid/filter/FilterSearch.h"
#include "grid/filter/FilterState.h"
#include "grid/sheet/SheetMessages.h"

bool CQorSheet::bAdvancedFilter() const
{
    // The panel's own visibility, so that a search also runs before the host's window is shown.
    return m_pFilter && m_pFilter->pPanel && (::GetWindowLongA(m_pFilter->pPanel->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
}

CString CQorSheet::strSearchText() const
{
    CString text;
    if (m_pFilter && m_pFilter->pSearchBox)
        m_pFilter->pSearchBox->GetWindowText(text);
    text.Trim();
    return text;
}

std::vector<QvFilter::FilterCellInput> CQorSheet::FilterCellInputs() const
{
    std::vector<QvFilter::FilterCellInput> inputs;
    if (m_pFilter)
        for (CFilterEditComboBox* pCell : m_pFilter->cells)
            inputs.push_back({pCell->Operator(), pCell->Value()});
    return inputs;
}

LRESULT CQorSheet::OnSearch(WPARAM wParam, LPARAM lParam)
{
    (void)wParam;
    (void)lParam;
    ::SendMessageA(hHost(), WM_SS_SEARCH, 0, 0);
    OnSearchBttnClk();
    vToggleSearchBtn();
    return 0;
}

void CQorSheet::OnSearchBttnClk()
{
    SetFocus();
    if (m_bPaging) {
        ::SendMessageA(hHost(), WM_SS_SEARCHREQUEST, 0, 0);
        return;
    }
    if (m_pFilter == NULL || m_pFilter->pPanel == NULL)
        return;
    FilterSearchResult result;
    bool advanced = bAdvancedFilter();
    if (advanced) {
        m_pFilter->pSearchBar->SetFocus();
        result = AdvFilterSearch(m_pFilter->table, FilterCellInputs());
    } else {
        CString text = strSearchText();
        if (text.IsEmpty())
            return;
        SaveStdSearch(text);
        result = StdFilterSearch(m_pFilter->table, text);
    }
    if (result.state == FilterSearchResult::kRefused) {
        AfxMessageBox(result.message, MB_OK | MB_ICONEXCLAMATION);
        if (!advanced)
            SetStdBoxFocus();
        return;
    }
    if (result.state == FilterSearchResult::kFound) {
        ShowFilterResult(result);
        if (result.bookings.empty())
            SetStdBoxFocus();
        ResizeFilterColumns();
    }
}

BOOL CQorSheet::GetFilterConditions(CStringArray& conditions)
{
    conditions.RemoveAll();
    bool advanced = bAdvancedFilter();
    // The search box's text is tried on every column; filter cell i belongs to the column its
    // mirror field i came from.
    std::vector<long> columns;
    if (advanced && m_pFilter)
        for (const FilterField& field : m_pFilter->table.Fields())
            columns.push_back(field.col);
    else
        for (long col = 1; col <= m_lMaxCol; ++col)
            columns.push_back(col);
    std::vector<QvFilter::ConditionColumn> cols;
    for (long col : columns) {
        CString field, title;
        if (col >= 1 && m_pColMap && col - 1 < m_colIndex.GetSize() && m_pColMap[m_colIndex[col - 1]].pszFieldName)
            field = m_pColMap[m_colIndex[col - 1]].pszFieldName;
        bGetCellText(col, 0, title);
        cols.push_back({field, iMirrorType(col), title});
    }
    QvFilter::ConditionRefusal refusal;
    bool ok;
    if (advanced) {
        ok = QvFilter::AdvConditions(FilterCellInputs(), cols, conditions, refusal);
    } else {
        CString text = strSearchText();
        if (text.IsEmpty())
            return TRUE;
        SaveStdSearch(text);
        ok = QvFilter::StdConditions(text, cols, conditions, refusal);
    }
    if (ok)
        return TRUE;
    conditions.RemoveAll();
    AfxMessageBox(refusal.message, MB_OK | MB_ICONEXCLAMATION);
    if (!advanced)
        SetStdBoxFocus();
    else if (CFilterEditComboBox* pCell = pGetFilterCell(refusal.cell + 1))
        pCell->EditSetFocus();
    return FALSE;
}

bool CQorSheet::bIsHistoryList(CWnd* pWnd) const
{
    return pWnd && m_pFilter && m_pFilter->pHistoryList && pWnd->GetSafeHwnd() == m_pFilter->pHistoryList->GetSafeHwnd();
}

void CQorSheet::PopulateListBox()
{
    if (!m_iStdHistory || m_pFilter == NULL || m_pFilter->pHistoryList == NULL)
        return;
    CListBox* pList = m_pFilter->pHistoryList;
    CString typed;
    m_pFilter->pSearchBox->GetWindowText(typed);
    if (typed.IsEmpty()) {
        pList->ResetContent();
        ShowListBox(SW_HIDE);
        return;
    }
    CRect box;
    m_pFilter->pSearchBox->GetWindowRect(&box);
    ::MapWindowPoints(NULL, ::GetParent(pList->GetSafeHwnd()), reinterpret_cast<POINT*>(&box), 2);
    pList->MoveWindow(box.left, box.bottom + 1, 200, 50);
    CStringArray texts;
    vReadHistory(texts);
    if (texts.GetSize() == 0)
        return;
    pList->ResetContent();
    for (int i = 0; i < texts.GetSize(); ++i)
        if (texts[i].GetLength() >= typed.GetLength() && texts[i].Left(typed.GetLength()).CollateNoCase(typed) == 0)
            pList->AddString(texts[i]);
    ShowListBox(pList->GetCount() > 0 ? SW_SHOW : SW_HIDE);
}

void CQorSheet::ShowListBox(int show)
{
    if (!m_iStdHistory || m_pFilter == NULL || m_pFilter->pHistoryList == NULL)
        return;
    CListBox* pList = m_pFilter->pHistoryList;
    if (show != SW_HIDE) {
        pList->ShowWindow(SW_SHOW);
        pList->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    } else if (pList->IsWindowVisible()) {
        pList->ShowWindow(SW_HIDE);
        if (m_pCaption)
            m_pCaption->Invalidate();
        Invalidate();
    }
}

void CQorSheet::SetListBoxCurSel(int down)
{
    if (!m_iStdHistory || m_pFilter == NULL || m_pFilter->pHistoryList == NULL ||
        !m_pFilter->pHistoryList->IsWindowVisible())
        return;
    CListBox* pList = m_pFilter->pHistoryList;
    int sel = pList->GetCurSel();
    int next = down ? (sel < 0 ? 0 : std::min(sel + 1, pList->GetCount() - 1)) : std::max(sel - 1, 0);
    pList->SetCurSel(next);
    SetStdSearchText();
}

void CQorSheet::SetStdSearchText()
{
    CListBox* pList = m_pFilter->pHistoryList;
    int sel = pList->GetCurSel();
    if (sel < 0)
        return;
    CString text;
    pList->GetText(sel, text);
    m_pFilter->pSearchBox->SetWindowText(text);
    m_pFilter->pSearchBox->SetFocus();
    m_pFilter->pSearchBox->SetSel(text.GetLength(), text.GetLength());
}
