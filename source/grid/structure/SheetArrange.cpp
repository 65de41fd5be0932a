// CQorSheet: rearranging rows and columns: swapping, transposing, arranging rows by user values
// and copying rows into another grid.
#include "grid/sheet/QorSheet.h"
#include "grid/sheet/SheetMessages.h"
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <numeric>
#include <unordered_map>

// The computed offsets stay with their places: the layout still holds when every row has the
// height of the row whose place it takes.
void CQorSheet::vReorderRows(long from, const std::vector<long>& order)
{
    m_cells.ReorderRows(from, order);
    std::vector<QGS_COLROWDATA> records(order.size());
    bool sameHeights = true;
    for (size_t i = 0; i < order.size(); ++i) {
        const QGS_COLROWDATA& place = m_rowData[from + i];
        records[i] = m_rowData[order[i]];
        records[i].lBegin = place.lBegin;
        records[i].lScreenBegin = place.lScreenBegin;
        sameHeights = sameHeights && lRowPixels(order[i]) == lRowPixels(from + (long)i);
    }
    std::copy(records.begin(), records.end(), m_rowData.begin() + from);
    std::vector<long> listRows(order.size());
    std::transform(order.begin(), order.end(), listRows.begin(), [this](long pos) { return lListRow(pos); });
    vRowsMoved(CRowMove::Reorder(lListRow(from), listRows));
    if (!sameHeights)
        m_bLayoutValid = 0;
    vFollowSumFormats();
}

// In paging mode both rows are brought into the window together first; rows too far apart to
// share the window are left as they are.
void CQorSheet::vSwapRows(long a, long b)
{
    if (!bPageInRows(std::min(a, b), std::max(a, b)))
        return;
    long posA = lRowPos(a), posB = lRowPos(b);
    m_cells.SwapRows(posA, posB);
    std::swap(m_rowData[posA], m_rowData[posB]);
    // Rows low..high: the two exchanged, those between them in place.
    long low = std::min(a, b), high = std::max(a, b);
    std::vector<long> order((size_t)(high - low + 1));
    std::iota(order.begin(), order.end(), low);
    std::swap(order.front(), order.back());
    vRowsMoved(CRowMove::Reorder(low, order));
    vFollowSumFormats();
    m_bLayoutValid = 0;
    vInvalidateCell(-1, a);
    vInvalidateCell(-1, b);
}

void CQorSheet::vSwapCols(long a, long b)
{
    (void)a;
    (void)b;
}

void CQorSheet::vTranspose()
{
    BOOL wasOn = bRedrawOff();
    long oldCols = m_lMaxCol, oldRows = m_lMaxRow;
    long cursorCol = m_lCursorCol, cursorRow = m_bound.lCursor;
    long n = std::max(oldCols, oldRows);
    vResize(n, n);
    for (long c = 0; c <= m_lAllocCols; ++c) {
        for (long r = 0; r < c; ++r) {
            QGS_CELLDATA below = m_cells.Get(c, r);
            m_cells.Put(c, r, m_cells.Get(r, c));
            m_cells.Put(r, c, below);
        }
        std::swap(m_colData[c], m_rowData[c]);
    }
    vResize(oldRows, oldCols);
    // The columns' sum types went to the rows and the rows' to the columns, with the cells.
    vRecountSums();
    m_lCursorCol = std::min(std::max(cursorRow, 1L), m_lAllocCols);
    m_bound.lCursor = std::min(std::max(cursorCol, 1L), m_lAllocRows);
    // The view goes back to (1, 1): the old first column and row shown may lie beyond the new
    // maxima.
    long oldBaseCol = m_lBaseCol, oldBaseRow = lGetBaseRow();
    m_lBaseCol = m_lBaseRow = 1;
    m_bLayoutValid = 0;
    if (oldBaseCol != 1)
        vPostToParentAndSelf(WM_SS_HSCROLL, 1);
    if (oldBaseRow != 1)
        vPostToParentAndSelf(WM_SS_VSCROLL, 1);
    vRedrawOn(wasOn);
    if (m_hWnd && wasOn)
        Invalidate();
}

// The rows the text names, in its order. Each part names the row with that user value that
// comes last among the rows not yet placed (the row sought from the last row upward, which
// is found only when it stands at or after the next free position).
std::vector<long> CQorSheet::PlacedRows(const CString& text, long last) const
{
    std::unordered_map<LONG_PTR, std::vector<long>> rowsOfValue;
    for (long r = 1; r <= last; ++r)
        rowsOfValue[m_rowData[r].lUserData].push_back(r);
    std::vector<long> placed;
    int start = 0;
    while (start <= text.GetLength()) {
        int stop = start;
        while (stop < text.GetLength() && text[stop] != ';' && text[stop] != ',')
            ++stop;
        CString part = text.Mid(start, stop - start);
        start = stop + 1;
        if (part.FindOneOf("0123456789") < 0)
            continue;
        auto found = rowsOfValue.find(atol(part));
        if (found == rowsOfValue.end() || found->second.empty())
            continue;
        placed.push_back(found->second.back());
        found->second.pop_back();
    }
    return placed;
}

void CQorSheet::vConfigureRowsPerString(CString text)
{
    long last = m_lMaxRow;
    if (text.IsEmpty()) {
        vShowRow(SS_ALLDATA, 1);
    } else {
        std::vector<long> order = PlacedRows(text, last);
        long next = (long)order.size() + 1;
        bool placed = next > 1;
        // The rest in their order, then by user value (ties keep their order).
        std::vector<char> isPlaced((size_t)last + 1, 0);
        for (long r : order)
            isPlaced[r] = 1;
        for (long r = 1; r <= last; ++r)
            if (!isPlaced[r])
                order.push_back(r);
        if (placed)
            std::stable_sort(order.begin() + (next - 1), order.end(),
                             [&](long a, long b) { return m_rowData[a].lUserData < m_rowData[b].lUserData; });
        vReorderRows(1, order);
        for (long r = 1; r <= last; ++r)
            vMarkRowsShown(r, r < next || !placed ? 1 : 0);
        // The cursor and the colours follow once the rows have their places.
        vMoveCursor(m_lCursorCol, m_bound.lCursor, 0, 0, 0);
        vRedrawZebra(1, 0);
    }
    m_bLayoutValid = 0;
    if (m_hWnd && IsWindowVisible()) {
        m_bound.lCursor = 1;
        Invalidate();
    }
}

void CQorSheet::vConfigureColsPerString(CString text)
{
    BOOL wasOn = bRedrawOff();
    vTranspose();
    vConfigureRowsPerString(text);
    vTranspose();
    vRedrawOn(wasOn);
    if (m_hWnd)
        Invalidate();
}

void CQorSheet::vCopyRowsTo(CQorSheet* pDest, long row, long last)
{
    if (pDest == NULL)
        return;
    Range rows = row == SS_ALL ? Range{0, m_lMaxRow} : row == SS_ALLDATA ? Range{1, m_lMaxRow} : Range{row, row};
    if (last != -1)
        rows.last = last;
    CQorSheet& d = *pDest;
    d.vResetAll();
    d.vSetLongFormat(-1, -1, SS_ALIGN_RIGHT);
    d.vSetMaxColRow(m_lMaxCol, rows.last - rows.first);
    for (long c = 0; c <= m_lAllocCols && c <= d.m_lAllocCols; ++c)
        d.m_colData[c] = m_colData[c];
    for (long r = rows.first; r <= rows.last; ++r) {
        long pos = lRowPos(r), to = r - rows.first;
        d.m_rowData[to] = m_rowData[pos];
        for (long c = 0; c <= m_lAllocCols && c <= d.m_lAllocCols; ++c) {
            QGS_CELLDATA cell = m_cells.Get(c, pos);
            if (cell.format.iType == SS_TYPE_STRING) {
                cell.value.lValue = d.m_pool.NewSlot(cell.format.iFormat);
                d.m_pool.Write(cell.value.lValue, cell.format.iFormat, m_pool.Read(m_cells.Value(c, pos).lValue, cell.format.iFormat));
            }
            d.m_cells.Put(c, to, cell);
        }
    }
    d.m_pool.Grow();
    d.vRecountSums();
    d.m_bLayoutValid = 0;
    if (d.m_hWnd)
        d.Invalidate();
}
