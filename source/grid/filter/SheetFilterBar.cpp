// CQorSheet: the filter bar above the grid: the search bar (search box, history drop-down,
// search and mode buttons) and the filter panel (one operator/value cell per column under
// the column titles, and the reset button), both round-corner frames and partner controls.
#include "grid/sheet/QorSheet.h"
#include <algorithm>
#include "controls/roundcorner/QvRoundCorner.h"
#include "grid/filter/FilterButton.h"
#include "grid/filter/FilterEditBox.h"
#include "grid/filter/FilterEditComboBox.h"
#include "grid/filter/FilterState.h"
#include "grid/filter/TransparentStatic.h"
#include "grid/sheet/SheetMessages.h"

namespace {

const char kFrameStyle[] = "color:(#FFE6E6E6,#FFE6E6E6,1)";
const char kGoCaption[] = "|(+S-F-T-E)IDB_FILTER_BITMAP_GO";
const char kCloseCaption[] = "|(+S-F-T-E)IDB_FILTER_BITMAP_CLOSE";
const char kShowFilter[] = "+ Filter einblenden|(-F-T+L)";
const char kHideFilter[] = "- Filter ausblenden|(-F-T+L)";
const char kSearchBoxTip[] =
    "Geben Sie hier Ihren Suchtext ein. Genauere Informationen zu den Suchoptionen finden Sie in der Onlinehilfe.";
// This is the tool id of the search button's tip, so vToggleSearchBtn can delete that tip and add
// it again with new text.
const UINT kSearchToolId = 99;
const UINT kSearchBoxId = 1976, kHistoryListId = 1980;
// The reset button sits 28 pixels above the open panel's bottom, at y 48.
const int kSearchBarHeight = 34, kPanelHeight = 76;

CQvRoundCorner* NewFrame(CWnd* pParent, int height, UINT id)
{
    // The frame is created without WS_VISIBLE and at zero width, and the caller owns and shows it.
    // The function returns NULL when Create fails, after deleting the object here.
    CQvRoundCorner* pFrame = new CQvRoundCorner;
    if (!pFrame->Create("", WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, height), pParent, id)) {
        delete pFrame;
        return NULL;
    }
    pFrame->SetAttributes(kFrameStyle);
    return pFrame;
}

CRect ClientOf(CWnd* pWnd)
{
    CRect rect;
    pWnd->GetClientRect(&rect);
    return rect;
}

}

void CQorSheet::ShowFilter(bool show)
{
    CFilterState& state = FilterState();
    if (!show) {
        // Hiding keeps all the windows, so a later show only needs to show them again.
        for (CWnd* pFrame : {(CWnd*)state.pSearchBar, (CWnd*)state.pPanel})
            if (pFrame)
                pFrame->ShowWindow(SW_HIDE);
        state.shown = 0;
        return;
    }
    // When the bar is already shown nothing is done, so repeated calls change nothing.
    if (state.shown)
        return;
    // The bar is built lazily on the first show.
    if (state.pSearchBar == NULL)
        vBuildFilterBar();
    else
        state.pSearchBar->ShowWindow(SW_SHOW);
    // The panel is shown only in advanced mode; in standard mode it stays hidden at zero height.
    if (state.pPanel && state.mode == FILTER_ADVANCED)
        state.pPanel->ShowWindow(SW_SHOW);
    // shown stays 0 when there is still no search bar after building, so a later call goes through
    // vBuildFilterBar again.
    state.shown = state.pSearchBar != NULL;
}

void CQorSheet::vBuildFilterBar()
{
    CFilterState& state = FilterState();
    // The frames and the history list are children of the grid's parent, which makes them siblings
    // of the grid rather than its children.
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return;
    state.pTip = new CToolTipCtrl;
    state.pTip->Create(this);
    state.pTip->Activate(TRUE);

    // The frames stack upwards from the grid: the panel opens between the search bar above
    // and the grid (or its caption) below.
    // The panel takes no room while it is closed.
    state.pSearchBar = NewFrame(pParent, kSearchBarHeight, 0xFFFF);
    state.pPanel = NewFrame(pParent, 0, 0);
    // Without the search bar nothing else is built, although pPanel may already be set.
    if (state.pSearchBar == NULL)
        return;
    state.pSearchBar->ShowWindow(SW_SHOW);
    if (state.pPanel)
        vAddPartnerControl(state.pPanel, 1);
    vAddPartnerControl(state.pSearchBar, 1);
    CRect bar = ClientOf(state.pSearchBar);

    state.hSearchFont = ::CreateFontA(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0x10, "Arial");
    state.pSearchBox = new CFilterEditBox(kSearchBoxId, state.pSearchBar, ES_MULTILINE | ES_AUTOHSCROLL, this, 0);
    state.pSearchBox->MoveWindow(bar.left + 20, 3, 200, 19);
    state.pSearchBox->SetFont(CFont::FromHandle(state.hSearchFont));
    state.pSearchBox->ShowWindow(SW_SHOW);
    state.pTip->AddTool(state.pSearchBox, kSearchBoxTip);

    state.pHistoryList = new CListBox;
    // The history list is a child of the parent placed at the search box's spot. LBS_SORT keeps
    // its entries sorted, and the list stays hidden until it is shown as a drop-down.
    state.pHistoryList->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT,
                               CRect(bar.left + 20, 3, bar.left + 220, 21), pParent, kHistoryListId);
    state.pHistoryList->SetFont(CFont::FromHandle(state.hSearchFont));
    state.pHistoryList->ShowWindow(SW_HIDE);
    // Moving it to the top of the z-order makes it lie over the grid and the frames when shown.
    state.pHistoryList->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);

    state.pSearchButton = new CFilterButton(CFilterButton::eSearch, state.pSearchBar, bar.left + 225, 4, 18, 18,
                                            kGoCaption, this);
    state.pModeButton = new CFilterButton(CFilterButton::eMode, state.pSearchBar, bar.right - 200, 4, 120, 24,
                                          kShowFilter, this);

    // Without a panel no reset button is made, and pResetButton stays as it was.
    if (state.pPanel) {
        state.pResetButton = new CFilterButton(CFilterButton::eReset, state.pPanel, bar.right - 200, kPanelHeight - 28,
                                               120, 24, "Filter zur\xFC" "cksetzen|(-F)", this);
        state.pTip->AddTool(state.pResetButton, "Filter zur\xFC" "cksetzen");
    }
    state.pSearchBox->ShowWindow(SW_SHOW);
    CRect button = ClientOf(state.pSearchButton);
    state.pTip->AddTool(state.pSearchButton, "Suchen", &button, kSearchToolId);
    state.pTip->AddTool(state.pModeButton, "Zwischen Suche und Filter wechseln");
    // A value of 1 means the search button offers searching; vToggleSearchBtn switches between 1
    // and 0.
    state.searchState = 1;
}

void CQorSheet::vRelayFilterTip(MSG* pMsg)
{
    // Mouse messages reach the tooltip only through RelayEvent, so relaying is skipped until the
    // tooltip window exists.
    if (m_pFilter && m_pFilter->pTip && m_pFilter->pTip->GetSafeHwnd())
        m_pFilter->pTip->RelayEvent(pMsg);
}

int CQorSheet::GetFilterMode()
{
    return m_pFilter ? m_pFilter->mode : FILTER_STANDARD;
}

void CQorSheet::SetFilterMode(FilterMode mode)
{
    // Animate switches to the other mode, so it is called only when the requested mode differs.
    if (mode != GetFilterMode())
        Animate();
}

void CQorSheet::Animate()
{
    CFilterState& state = FilterState();
    // Both frames are needed: the panel slides, and the search bar holds the controls that are
    // swapped below.
    if (state.pSearchBar == NULL || state.pPanel == NULL)
        return;
    bool toAdvanced = state.mode == FILTER_STANDARD;
    HWND panel = state.pPanel->GetSafeHwnd();
    if (toAdvanced) {
        // The panel gets its height before sliding in, so it arrives at full size; on the way out
        // it gives back its room only after the slide.
        vSetPanelHeight(kPanelHeight);
        // When AnimateWindow fails, the panel is still shown or hidden, just without the slide.
        if (!::AnimateWindow(panel, 150, AW_SLIDE | AW_ACTIVATE | AW_VER_POSITIVE))
            state.pPanel->ShowWindow(SW_SHOW);
        state.pSearchBox->ShowWindow(SW_HIDE);
        state.pSearchButton->ShowWindow(SW_HIDE);
        state.pModeButton->SetWindowText(kHideFilter);
    } else {
        if (!::AnimateWindow(panel, 150, AW_SLIDE | AW_HIDE | AW_VER_NEGATIVE))
            state.pPanel->ShowWindow(SW_HIDE);
        vSetPanelHeight(0);
        state.pSearchBox->ShowWindow(SW_SHOW);
        state.pSearchButton->ShowWindow(SW_SHOW);
        state.pModeButton->SetWindowText(kShowFilter);
    }
    // The mode is stored after the controls are swapped, and the host receives it in lParam of
    // WM_SS_FILTERMODE.
    state.mode = toAdvanced ? FILTER_ADVANCED : FILTER_STANDARD;
    ::SendMessageA(hHost(), WM_SS_FILTERMODE, 0, state.mode);
}

// The panel gets (or gives back) its room; the grid and its partners are laid out again
// within the same outer rectangle.
void CQorSheet::vSetPanelHeight(int height)
{
    CRect outer;
    // GetWindowRect gives screen coordinates, so mapping both corners into the parent's client
    // coordinates gives the rectangle SetWindowPos needs below. This expects m_pFilter and its
    // panel to exist, as Animate checks.
    GetWindowRect(&outer);
    ::MapWindowPoints(NULL, ::GetParent(m_hWnd), reinterpret_cast<POINT*>(&outer), 2);
    CRect panel = ClientOf(m_pFilter->pPanel);
    // Only the height changes; the panel keeps its width and position.
    m_pFilter->pPanel->SetWindowPos(NULL, 0, 0, panel.Width(), height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(NULL, outer.left, outer.top, outer.Width(), outer.Height(), SWP_NOZORDER);
}

// The buttons keep their distance from the frames' right edges; the closed panel has no
// height of its own, so its button is placed for the open panel.
void CQorSheet::vFilterBarFollowSize()
{
    if (m_pFilter == NULL)
        return;
    CFilterState& state = *m_pFilter;
    if (state.pSearchBar && state.pModeButton)
        state.pModeButton->SetWindowPos(NULL, ClientOf(state.pSearchBar).right - 200, 4, 0, 0,
                                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (state.pPanel && state.pResetButton) {
        CRect panel = ClientOf(state.pPanel);
        // A closed panel has height 0, so 76 is used instead, placing the button at y 48.
        int height = panel.Height() > 0 ? panel.Height() : kPanelHeight;
        state.pResetButton->SetWindowPos(NULL, panel.right - 200, height - 28, 0, 0,
                                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The history list is hidden on every resize of the bar.
    if (state.pHistoryList && state.pHistoryList->IsWindowVisible())
        state.pHistoryList->ShowWindow(SW_HIDE);
}

bool CQorSheet::bHistoryListShown() const
{
    return m_pFilter && m_pFilter->pHistoryList && m_pFilter->pHistoryList->GetSafeHwnd() &&
           m_pFilter->pHistoryList->IsWindowVisible();
}

void CQorSheet::CreateAdvFilter()
{
    CFilterState& state = FilterState();
    // Nothing is built without field names or a panel.
    if (state.fieldNames.GetSize() == 0 || state.pPanel == NULL)
        return;
    // Old cells and labels are deleted first, so a rebuild does not stack new windows over old
    // ones.
    state.DeleteCells();
    state.pPanel->EnableWindow(FALSE);
    int count = (int)state.titles.GetSize();
    // The cells start with equal widths; for example, 600 pixels and 4 titles give 150 each.
    // ResizeFilterColumns then moves each cell under its grid column.
    int width = count ? ClientOf(state.pPanel).Width() / count : 0;
    int x = 0;
    for (int i = 0; i < count; ++i) {
        CTransparentStatic* pLabel = new CTransparentStatic(state.titles[i], state.pPanel, x, width, this);
        state.labels.push_back(pLabel);
        pLabel->ShowWindow(SW_SHOW);
        // Cell ids are 1-based (i + 1), which is the numbering pGetFilterCell and SetCellFocus
        // use.
        CFilterEditComboBox* pCell = new CFilterEditComboBox(state.pPanel, x, 18, width, 18, this, i + 1);
        pCell->CreateCell();
        state.cells.push_back(pCell);
        pCell->ShowWindow(SW_SHOW);
        x += width;
    }
    ResizeFilterColumns();
    state.pPanel->EnableWindow(TRUE);
}

// Each filter cell and its label under the grid column its filter column came from (a column
// the host hid or closed since has no width, and its cell none either).
void CQorSheet::ResizeFilterColumns()
{
    if (m_pFilter == NULL || m_pFilter->pPanel == NULL)
        return;
    CFilterState& state = *m_pFilter;
    const std::vector<FilterField>& fields = state.table.Fields();
    std::vector<int> starts(1, 0);   // starts[c]: where grid column c begins
    // These are prefix sums: widths 50 and 80 give starts {0, 50, 130}, and starts has
    // m_lAllocCols + 1 entries.
    for (long col = 0; col < m_lAllocCols; ++col)
        starts.push_back(starts.back() + iGetColWidthInPixels(col));
    // The loop is bounded by the shortest of labels, cells and fields, so any extra entries are
    // left where they are.
    for (size_t i = 0; i < state.labels.size() && i < state.cells.size() && i < fields.size(); ++i) {
        long col = fields[i].col;
        // A field whose column lies beyond the allocated columns keeps its current place.
        if (col > m_lAllocCols)
            continue;
        int x = starts[col], width = iGetColWidthInPixels(col);
        // The label is one pixel wider than its column, so neighbouring labels meet without a gap.
        state.labels[i]->MoveWindow(x, 1, width + 1, 23);
        state.cells[i]->MoveWindow(x, 23, width, 20);
        state.cells[i]->ResizeCell(x, width);
    }
    state.pPanel->Invalidate();
}

void CQorSheet::EnableCells(CStringArray& titles, int enable)
{
    if (m_pFilter == NULL)
        return;
    for (int t = 0; t < titles.GetSize(); ++t)
        for (size_t i = 0; i < m_pFilter->cells.size() && (int)i < m_pFilter->titles.GetSize(); ++i)
            if (m_pFilter->titles[(int)i].CompareNoCase(titles[t]) == 0) {
                m_pFilter->cells[i]->EnableWindow(enable);
                m_pFilter->labels[i]->EnableWindow(enable);
            }
}

void CQorSheet::ClearAdvFilter()
{
    if (m_pFilter == NULL)
        return;
    for (CFilterEditComboBox* pCell : m_pFilter->cells)
        pCell->Clear();
    // Both the cells and the search box are emptied first. The F5 key press is then posted rather
    // than sent, so the host handles it after this returns.
    if (m_pFilter->pSearchBox)
        m_pFilter->pSearchBox->SetWindowText("");
    ::PostMessageA(hHost(), WM_KEYDOWN, VK_F5, 0);
}

void CQorSheet::SetStdBoxFocus()
{
    if (m_pFilter == NULL || m_pFilter->pSearchBox == NULL || !m_pFilter->pSearchBox->IsWindowVisible())
        return;
    m_pFilter->pSearchBox->SetFocus();
    // All the text is selected, so typing replaces the previous search.
    m_pFilter->pSearchBox->SetSel(0, -1);
}

void CQorSheet::vToggleSearchBtn()
{
    if (m_pFilter == NULL || m_pFilter->pSearchButton == NULL)
        return;
    CFilterState& state = *m_pFilter;
    // State 1 (search offered) becomes 0 (reset offered) with the close caption, and state 0 goes
    // back to 1 with the go caption.
    bool searching = state.searchState == 1;
    state.pSearchButton->SetWindowText(searching ? kCloseCaption : kGoCaption);
    state.pSearchButton->Invalidate();
    // The tip is removed and added again under kSearchToolId with the new text and the button's
    // current rectangle.
    state.pTip->DelTool(state.pSearchButton, kSearchToolId);
    CRect button = ClientOf(state.pSearchButton);
    state.pTip->AddTool(state.pSearchButton, searching ? "Zur\xFC" "cksetzen" : "Suchen", &button, kSearchToolId);
    state.searchState = searching ? 0 : 1;
}

void CQorSheet::vSearchBoxTyped()
{
    // Typing after a search turns the button back to searching.
    if (m_pFilter && m_pFilter->searchState == 0)
        vToggleSearchBtn();
}

int CQorSheet::iSearchButtonState() const
{
    return m_pFilter ? m_pFilter->searchState : 0;
}

void CQorSheet::OnFilterButton(UINT id)
{
    CFilterState& state = FilterState();
    switch (id) {
    case CFilterButton::eSearch:
        if (state.searchState == 1) {
            CString text;
            state.pSearchBox->GetWindowText(text);
            // An empty search box does nothing, and the button stays on searching.
            if (text.IsEmpty())
                return;
            OnSearchBttnClk();
            vToggleSearchBtn();
        } else {
            ClearAdvFilter();
            vToggleSearchBtn();
        }
        break;
    case CFilterButton::eReset:
        ClearAdvFilter();
        // Reset also returns the search button to searching if it was offering reset.
        if (state.searchState == 0)
            vToggleSearchBtn();
        break;
    case CFilterButton::eMode:
        // Switching mode empties the search box first.
        state.pSearchBox->SetWindowText("");
        Animate();
        break;
    }
}

// Forward: the next enabled cell's operator (after the last the first); backward: the
// previous enabled cell's value (before the first the last).
void CQorSheet::SetCellFocus(int col, int forward)
{
    if (m_pFilter == NULL)
        return;
    // Column 0 stands for the search box, which takes focus only in standard mode; cells are
    // numbered 1 to count.
    if (col == 0) {
        if (m_pFilter->mode == FILTER_STANDARD)
            SetStdBoxFocus();
        return;
    }
    int count = (int)m_pFilter->cells.size();
    for (int step = 1; step <= count; ++step) {
        // For example, with count 4, col 4 going forward gives (3 + 1) % 4 + 1 = 1, and col 1
        // going backward gives (0 - 1 + 8) % 4 + 1 = 4. Adding 2 * count keeps the left operand
        // non-negative.
        int target = forward ? (col - 1 + step) % count + 1 : (col - 1 - step + 2 * count) % count + 1;
        CFilterEditComboBox* pCell = m_pFilter->cells[target - 1];
        // Disabled cells are skipped, and when every cell is disabled the focus does not move.
        if (!pCell->IsWindowEnabled())
            continue;
        // The grid scrolls to the cell's grid column (at least column 1), and the cells are laid
        // out again for the scrolled grid before focus moves.
        vScrollToCol(std::max(lFilterCellCol(target), 1L));
        ResizeFilterColumns();
        if (forward)
            pCell->SetComboFocus();
        else
            pCell->EditSetFocus();
        return;
    }
}

long CQorSheet::lFilterCellCol(int cell) const
{
    const std::vector<FilterField>& fields = m_pFilter->table.Fields();
    // Cell numbers outside 1 to the field count come back unchanged. This expects m_pFilter to be
    // set.
    return cell >= 1 && cell <= (int)fields.size() ? fields[cell - 1].col : cell;
}

CFilterEditComboBox* CQorSheet::pGetFilterCell(int col) const
{
    return m_pFilter && col >= 1 && col <= (int)m_pFilter->cells.size() ? m_pFilter->cells[col - 1] : NULL;
}

CFilterEditBox* CQorSheet::pGetSearchBox() const
{
    return m_pFilter ? m_pFilter->pSearchBox : NULL;
}

CListBox* CQorSheet::GetListBox() const
{
    return m_pFilter ? m_pFilter->pHistoryList : NULL;
}

CFilterButton* CQorSheet::pGetFilterButton(UINT id) const
{
    if (m_pFilter == NULL)
        return NULL;
    // Any id other than eSearch and eReset gives the mode button.
    return id == CFilterButton::eSearch ? m_pFilter->pSearchButton
           : id == CFilterButton::eReset ? m_pFilter->pResetButton
                                         : m_pFilter->pModeButton;
}

CQvRoundCorner* CQorSheet::pGetFilterPanel() const
{
    return m_pFilter ? m_pFilter->pPanel : NULL;
}
