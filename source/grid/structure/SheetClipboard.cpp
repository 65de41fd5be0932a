// CQorSheet: filling a block from a text with tab-separated parts, and copying a block or the
// user's selection to the clipboard as text.
#include "grid/sheet/QorSheet.h"
#include <algorithm>
#include <cstring>

CQorSheet::Range CQorSheet::BlockCols(long col1, long col2) const
{
    return col1 < 0 ? ColRange(col1) : Range{col1, col2};
}

CQorSheet::Range CQorSheet::BlockRows(long row1, long row2) const
{
    if (row1 == SS_ALL)
        return {0, m_lMaxRow};
    if (row1 == SS_ALLDATA)
        return {1, m_lMaxRow};
    return {row1, row2};
}

void CQorSheet::vClipIn(long col1, long row1, long col2, long row2, CString text)
{
    Range cols = BlockCols(col1, col2), rows = BlockRows(row1, row2);
    int start = 0, length = text.GetLength();
    for (long r = rows.first; r <= rows.last; ++r)
        for (long c = cols.first; c <= cols.last; ++c) {
            if (start > length)
                return;
            int stop = start;
            while (stop < length && text[stop] != '\t' && text[stop] != '\r')
                ++stop;
            vSetStringData(c, r, text.Mid(start, stop - start));
            start = stop + 1;
        }
}

short CQorSheet::bCopyToClipboard(long col1, long row1, long col2, long row2, char separator)
{
    Range cols = BlockCols(col1, col2), rows = BlockRows(row1, row2);
    std::vector<long> colList, rowList;
    for (long c = cols.first; c <= cols.last; ++c)
        colList.push_back(c);
    for (long r = rows.first; r <= rows.last; ++r)
        rowList.push_back(r);
    return bTextToClipboard(BlockText(colList, rowList, separator));
}

// The cells' texts row by row, the separator between the cells of a row and a line feed
// between rows.
CString CQorSheet::BlockText(const std::vector<long>& cols, const std::vector<long>& rows, char separator)
{
    CString text;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (r > 0)
            text += '\n';
        for (size_t c = 0; c < cols.size(); ++c) {
            CString cell;
            bGetCellText(cols[c], rows[r], cell);
            if (c > 0)
                text += separator;
            text += cell;
        }
    }
    return text;
}

short CQorSheet::bTextToClipboard(const CString& text)
{
    if (!::OpenClipboard(m_hWnd))
        return 0;
    if (!::EmptyClipboard()) {
        ::CloseClipboard();
        return 0;
    }
    SIZE_T size = (SIZE_T)text.GetLength() + 1;
    HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, size);
    char* pText = hText ? (char*)::GlobalLock(hText) : NULL;
    if (pText) {
        memcpy(pText, (const char*)text, size);
        ::GlobalUnlock(hText);
    }
    bool placed = pText && ::SetClipboardData(CF_TEXT, hText);
    if (!placed && hText)
        ::GlobalFree(hText);
    ::CloseClipboard();
    return placed ? 1 : 0;
}

// Ctrl+C: the selection as the user sees it, with TAB between cells. Cell mode copies the block
// from the cursor to the selection's end, row mode the marked rows (the cursor's row when none
// is marked) with all their columns, column mode the marked columns (or the cursor's) with all
// rows (in paging mode the rows the window holds). Columns and rows the grid does not show
// (hidden, or closed to no width or height) are left out, and so is the row-header column.
short CQorSheet::bCopySelection()
{
    short mode = iSelMode();
    std::vector<long> cols, rows;
    if (mode == kSelRow || mode == kSelCol) {
        bool byRows = mode == kSelRow;
        std::vector<long> marked(lGetSelCount());
        vGetSelItems(marked.data());
        if (marked.empty())
            marked.push_back(byRows ? m_bound.lCursor : m_lCursorCol);
        Range all = byRows ? Range{1, m_lMaxCol}
                           : (m_bPaging ? Range{m_lWindowOffset + 1, m_lWindowOffset + m_lMaxRow} : Range{1, lLastRow()});
        std::vector<long>& across = byRows ? cols : rows;
        for (long i = all.first; i <= all.last; ++i)
            across.push_back(i);
        (byRows ? rows : cols) = marked;
    } else {
        long endCol = m_lCursorCol + m_lSelExtentCol, endRow = m_bound.lCursor + m_lSelExtentRow;
        for (long c = std::min(m_lCursorCol, endCol); c <= std::max(m_lCursorCol, endCol); ++c)
            cols.push_back(c);
        for (long r = std::min(m_bound.lCursor, endRow); r <= std::max(m_bound.lCursor, endRow); ++r)
            rows.push_back(r);
    }
    cols.erase(std::remove_if(cols.begin(), cols.end(),
                              [this](long c) { return c < 1 || !bIsColShown(c) || iGetColWidthInPixels(c) < 1; }),
               cols.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [this](long r) { return r < 1 || !bIsRowShown(r) || iGetRowHeightInPixels(r) < 1; }),
               rows.end());
    return bTextToClipboard(BlockText(cols, rows, '\t'));
}
