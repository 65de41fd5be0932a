// CQorSheet: sizes of the store, inserting, deleting, clearing and resetting.
#include "grid/sheet/QorSheet.h"
#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

namespace {
QGS_COLROWDATA ZeroRecord()
{
    QGS_COLROWDATA record;
    memset(&record, 0, sizeof record);
    return record;
}
}

void CQorSheet::vAllocateBlocks(long cols, long rows)
{
    try {
        m_cells.Reset(cols, rows);
        m_colData.assign((size_t)cols + 3, ZeroRecord());
        m_rowData.assign((size_t)rows + 3, ZeroRecord());
    } catch (const std::bad_alloc&) {
        AfxThrowMemoryException();
    }
    m_pool.Reset();
    m_lAllocCols = m_lOldAllocCols = cols;
    m_lAllocRows = rows;
}

void CQorSheet::vReleaseAllMemory()
{
    m_cells.Reset(-1, -1);
    std::vector<QGS_COLROWDATA>().swap(m_colData);
    std::vector<QGS_COLROWDATA>().swap(m_rowData);
    m_pool.Reset();
}

void CQorSheet::vReleaseLabelLists()
{
    m_labels.Reset();
}

// What is waiting to be painted is painted by the next WM_PAINT from the resized store, so
// that rows added and filled one by one are painted once.
void CQorSheet::vResize(long cols, long rows)
{
    long oldCols = m_lAllocCols, oldRows = m_lAllocRows, oldMaxCol = m_lMaxCol, oldMaxRow = m_lMaxRow;
    // The sums count again when cells are cut off here (not taken out before, as deleting lines
    // does), when columns come or go, and when the table's first row comes or its last goes.
    bool cut = m_cells.MaxRow() > std::max(rows, 1L) || m_cells.MaxCol() > std::max(cols, 1L);
    bool recount = cut || cols != oldMaxCol || (rows != oldMaxRow && std::min(rows, oldMaxRow) == 0);
    m_lMaxCol = cols;
    m_lMaxRow = rows;
    long allocCols = std::max(cols, 1L), allocRows = std::max(rows, 1L);
    try {
        m_colData.resize((size_t)allocCols + 3, ZeroRecord());
        m_rowData.resize((size_t)allocRows + 3, ZeroRecord());
        m_cells.Resize(allocCols, allocRows);
    } catch (const std::bad_alloc&) {
        m_lMaxCol = oldCols;
        m_lMaxRow = oldRows;
        AfxThrowMemoryException();
    }
    m_lOldAllocCols = oldCols;
    m_lAllocCols = allocCols;
    m_lAllocRows = allocRows;
    m_bLayoutValid = 0;
    m_lCursorCol = std::min(m_lCursorCol, m_lAllocCols);
    // In paging mode the cursor and the anchor are rows of the list, not of the window: only a
    // known total holds them.
    long last = m_bPaging ? (m_bound.bTotalKnown ? std::max(lLastRow(), 1L) : LONG_MAX) : m_lAllocRows;
    m_bound.lCursor = std::min(m_bound.lCursor, last);
    m_bound.lAnchor = std::min(m_bound.lAnchor, last);
    if (recount || allocCols != oldCols)
        vRecountSums();
}

long CQorSheet::lCalcOldIndex(long col, long row) const
{
    return col + row * (m_lOldAllocCols + 1);
}

void CQorSheet::vCalcFirstLastCol(long col, long& first, long& last) const
{
    Range range = ColRange(col);
    first = range.first;
    last = range.last;
}

void CQorSheet::vCalcFirstLastRow(long row, long& first, long& last)
{
    Range range = RowRange(row);
    first = range.first;
    last = range.last;
}

long CQorSheet::lGetNewStringIndex(short capacity)
{
    return m_pool.NewSlot(capacity);
}

void CQorSheet::vSetNewStringArraySize()
{
    m_pool.Grow();
}

// A copied string cell gets a slot of its own with the text, so that writing one of the two
// cells leaves the other as it is.
void CQorSheet::vCopyCell(long fromCol, long fromRow, long toCol, long toRow)
{
    m_cells.CopyCell(fromCol, fromRow, toCol, toRow);
    const QGS_CELLFORMAT& format = m_cells.Attr(toCol, toRow).format;
    if (format.iType != SS_TYPE_STRING)
        return;
    QGS_VALUE value = m_cells.Value(toCol, toRow);
    CString text = m_pool.Read(value.lValue, format.iFormat);
    value.lValue = m_pool.NewSlot(format.iFormat);
    m_pool.Write(value.lValue, format.iFormat, text);
    m_cells.SetValue(toCol, toRow, value);
}

void CQorSheet::vCopyColData(long fromCol, long toCol)
{
    if (!bColInStore(fromCol) || !bColInStore(toCol))
        return;
    m_colData[toCol] = m_colData[fromCol];
    for (long r = 0; r <= m_lAllocRows; ++r)
        vCopyCell(fromCol, r, toCol, r);
    m_pool.Grow();
    // The column takes the other's sum type too.
    vRecountSum(toCol);
}

void CQorSheet::vCopyRowData(long fromRow, long toRow)
{
    if (!bRowPosInStore(fromRow) || !bRowPosInStore(toRow))
        return;
    CSumsFollow follow(*this, ColRange(SS_ALL), Range{toRow, toRow});
    m_rowData[toRow] = m_rowData[fromRow];
    for (long c = 0; c <= m_lAllocCols; ++c)
        vCopyCell(c, fromRow, c, toRow);
    m_pool.Grow();
}

void CQorSheet::vSetMaxColRow(long cols, long rows)
{
    bool wasEmpty = m_lMaxCol == 0 || m_lMaxRow == 0;
    if (cols > m_lMaxCol)
        vInsertCols(m_lMaxCol + 1, cols - m_lMaxCol);
    else if (cols < m_lMaxCol)
        vDeleteCols(cols + 1, m_lMaxCol - cols);
    // The size of a paging window is not a change of the host's list.
    if (m_bPaging)
        vSetWindowRows(rows);
    else if (rows > m_lMaxRow)
        vInsertRows(m_lMaxRow + 1, rows - m_lMaxRow);
    else if (rows < m_lMaxRow)
        vDeleteLines(true, rows + 1, m_lMaxRow - rows);
    if (wasEmpty && m_lMaxCol != 0 && m_lMaxRow != 0 && m_hWnd) {
        m_bLayoutValid = 0;
        Invalidate();
        UpdateWindow();
    }
}

void CQorSheet::vSetMaxCol(long cols)
{
    vSetMaxColRow(cols, m_lMaxRow);
}

void CQorSheet::vSetMaxRow(long rows)
{
    vSetMaxColRow(m_lMaxCol, rows);
}

// New rows at..at + count - 1 take the template row's record (not its selection mark) and
// formats, with every cell missing, string cells in new slots, and push buttons and bitmaps
// only on cycle cells.
void CQorSheet::vTemplateRow(long at, long count)
{
    long from = at > 1 ? at - 1 : 1 + count;
    QGS_COLROWDATA record = m_rowData[from];
    record.lUserData = 0;
    record.bSelected = 0;
    record.bHidden = 0;
    record.bDeactivated = 0;
    record.lAutoHeight = 0;
    record.iSumType = SUM_NONE;
    for (long r = at; r < at + count; ++r) {
        m_rowData[r] = record;
        for (long c = 0; c <= m_lAllocCols; ++c) {
            QGS_CELLDATA cell = m_cells.Get(c, from);
            cell.bMissing = 1;
            if (cell.format.iType == SS_TYPE_STRING)
                cell.value.lValue = m_pool.NewSlot(cell.format.iFormat);
            if (cell.iCycleList == 0) {
                cell.wButtonId = 0;
                cell.hBitmap = NULL;
            }
            m_cells.Put(c, r, cell);
        }
    }
}

void CQorSheet::vTemplateCol(long at, long count)
{
    long from = at > 1 ? at - 1 : 1 + count;
    QGS_COLROWDATA record = m_colData[from];
    record.lUserData = 0;
    record.bSelected = 0;
    record.bHidden = 0;
    record.iSumType = SUM_NONE;   // a new column is not summed
    for (long c = at; c < at + count; ++c) {
        m_colData[c] = record;
        for (long r = 0; r <= m_lAllocRows; ++r) {
            QGS_CELLDATA cell = m_cells.Get(from, r);
            cell.bMissing = 1;
            if (cell.format.iType == SS_TYPE_STRING)
                cell.value.lValue = m_pool.NewSlot(cell.format.iFormat);
            cell.wButtonId = 0;
            cell.iCycleList = 0;
            cell.hBitmap = NULL;
            m_cells.Put(c, r, cell);
        }
    }
}

void CQorSheet::vRefreshAfterInsert(bool rows, long at, long count)
{
    m_pool.Grow();
    m_bLayoutValid = 0;
    bool appendedRow = rows && count == 1 && at == m_lMaxRow && !m_bFitRowsToFrame;
    long row = at + (m_bPaging ? m_lWindowOffset : 0);
    if (appendedRow)
        vInvalidateRows(row, row);
    else if (m_hWnd)
        Invalidate();
}

void CQorSheet::vEraseLines(bool rows, long at, long count)
{
    std::vector<QGS_COLROWDATA>& records = rows ? m_rowData : m_colData;
    if (rows)
        m_cells.EraseRows(at, count);
    else
        m_cells.EraseCols(at, count);
    records.erase(records.begin() + at, records.begin() + at + count);
}

// Positions outside the table change nothing, as the cell setters leave cells outside the store.
bool CQorSheet::bLinesInTable(bool rows, long at, long count, bool insert) const
{
    long last = rows ? m_lMaxRow : m_lMaxCol;
    if (count <= 0 || at < 1)
        return false;
    return insert ? at <= last + 1 : count <= last - at + 1;
}

void CQorSheet::vInsertLines(bool rows, long at, long count)
{
    if (!bLinesInTable(rows, at, count, true))
        return;
    at = lCloseEditBeforeLines(rows, at, count, true);
    // Rows appended to a table have no rows behind them to follow; in paging mode the list goes
    // on behind the window.
    bool rowsBehind = m_bPaging || at <= m_lMaxRow;
    vAddLines(rows, at, count);
    if (rows && rowsBehind)
        vRowsMoved(CRowMove::Insert(lListRow(at), count));
    else if (!rows)
        m_bound.vNoticeFollowsCols([=](long c) { return c >= at ? c + count : c; });
}

// The editor's value may page its row into a paging window, which moves the window: at is then
// taken again for the same row of the list, which is paged back in with the lines from it.
long CQorSheet::lCloseEditBeforeLines(bool rows, long at, long count, bool insert)
{
    long first = lListRow(at), last = first + count - 1;
    if (insert)
        vCloseEditBefore(rows, at);
    else
        vCloseEdit();
    if (!rows || !m_bPaging || lListRow(at) == first)
        return at;
    if (insert)
        bPageInRows(std::max(first - 1, 1L), first);
    else
        bPageInRows(first, last);
    return first - m_lWindowOffset;
}

void CQorSheet::vAddLines(bool rows, long at, long count)
{
    vInsertIntoStore(rows, at, count);
    vRefreshAfterInsert(rows, at, count);
    if (rows)
        vRedrawZebra(lListRow(at), count % 2 == 0 ? count : 0);
}

void CQorSheet::vInsertIntoStore(bool rows, long at, long count)
{
    std::vector<QGS_COLROWDATA>& records = rows ? m_rowData : m_colData;
    long newMax = (rows ? m_lMaxRow : m_lMaxCol) + count;
    try {
        if (rows)
            m_cells.InsertRows(at, count);
        else
            m_cells.InsertCols(at, count);
        records.insert(records.begin() + at, (size_t)count, ZeroRecord());
    } catch (const std::bad_alloc&) {
        AfxThrowMemoryException();
    }
    // The template is read before the store is cut to its new size: in an empty grid it is
    // the allocated row (column) that moved behind the new ones.
    try {
        if (rows)
            vTemplateRow(at, count);
        else
            vTemplateCol(at, count);
    } catch (CMemoryException*) {
        vEraseLines(rows, at, count);
        throw;
    }
    vResize(rows ? m_lMaxCol : newMax, rows ? newMax : m_lMaxRow);
}

void CQorSheet::vDeleteLines(bool rows, long at, long count)
{
    if (!bLinesInTable(rows, at, count, false))
        return;
    at = lCloseEditBeforeLines(rows, at, count, false);
    if (rows) {
        vRowsMoved(CRowMove::Erase(lListRow(at), count));
    } else {
        m_bound.vNoticeFollowsCols([=](long c) { return c < at ? c : (c < at + count ? 0 : c - count); });
        long newMax = m_lMaxCol - count;
        if (m_lCursorCol > newMax)
            m_lCursorCol = std::max(newMax, 1L);
        else if (m_lCursorCol > at)
            m_lCursorCol = std::max(m_lCursorCol - count, 1L);
    }
    vDropLines(rows, at, count);
}

void CQorSheet::vDropLines(bool rows, long at, long count)
{
    if (rows)
        vTallyCells(ColRange(SS_ALLDATA), Range{at, at + count - 1}, -1);
    long newMax = (rows ? m_lMaxRow : m_lMaxCol) - count;
    // The store keeps at least one data row (column): the first deleted one stays as that.
    if (newMax > 0)
        vEraseLines(rows, at, count);
    else
        vEraseLines(rows, at + 1, count - 1);
    vResize(rows ? m_lMaxCol : newMax, rows ? newMax : m_lMaxRow);
    if (newMax == 0) {
        Range across = rows ? ColRange(SS_ALL) : RowRange(SS_ALL);
        for (long i = across.first; i <= across.last; ++i)
            m_cells.SetMissing(rows ? i : 1, rows ? 1 : i, true);
    }
    // The rows' part left the sums above; columns move among the sums' records, so that every
    // column is counted again.
    if (rows)
        vShowSums();
    else
        vRecountSums();
    // The first row (column) shown stays within the table, and the stripes follow.
    long& base = rows ? m_lBaseRow : m_lBaseCol;
    base = std::max(std::min(base, newMax), rows ? m_lFrozenRows + 1 : 1L);
    m_bLayoutValid = 0;
    if (rows)
        vRedrawZebra(lListRow(at), 0);
    if (rows && m_hWnd)
        vScrollToRow(lGetBaseRow());
    if (m_hWnd)
        Invalidate();
    // A window left without rows leaves no row to mark: the marks outside it go too.
    if (rows && newMax == 0)
        m_bound.vForgetOutside();
}

void CQorSheet::vInsertRows(long at, long count)
{
    vInsertLines(true, at, count);
}

void CQorSheet::vInsertCols(long at, long count)
{
    vInsertLines(false, at, count);
}

// Rows the host deletes from the paging window are gone from its list: a known total drops
// with them.
void CQorSheet::vDeleteRows(long at, long count)
{
    vDeleteLines(true, at, count);
}

void CQorSheet::vDeleteCols(long at, long count)
{
    vDeleteLines(false, at, count);
}

// A paging window is emptied; the host's list, its total and the rest of what is bound to its
// rows stay.
void CQorSheet::vClear()
{
    vCloseEdit();
    if (m_bPaging)
        vSetWindowRows(0);
    else
        vDeleteLines(true, 1, m_lMaxRow);
}

// Construction defaults of the whole store: sizes, formats, header formats, nothing editable,
// negative numbers allowed, every cell missing.
void CQorSheet::vApplyDefaults(long col, long row)
{
    for (size_t c = 0; c < m_colData.size(); ++c) {
        m_colData[c].lTenths = 100;
        m_colData[c].lPixels = -1;
    }
    for (size_t r = 0; r < m_rowData.size(); ++r) {
        m_rowData[r].lTenths = 20;
        m_rowData[r].lPixels = -1;
    }
    QGS_CELLDATA data;
    memset(&data, 0, sizeof data);
    data.format.hFont = m_hDefaultFont;
    data.format.crText = RGB(0, 0, 0);
    data.format.crBack = ::GetSysColor(COLOR_WINDOW);
    data.format.iAlign = SS_ALIGN_RIGHT;
    data.format.iType = SS_TYPE_LONG;
    data.iHorzPlace = data.iVertPlace = 2;
    data.bAllowNegative = 1;
    data.bMissing = 1;
    QGS_CELLDATA header = data;
    header.format.crBack = ::GetSysColor(COLOR_BTNFACE);
    header.format.iAlign = SS_ALIGN_CENTER;
    header.format.iType = SS_TYPE_STRING;
    header.format.iFormat = 40;
    vForBlock(col, row, [&](QGS_CELLDATA& cell, long c, long r) {
        cell = (c == 0 || r == 0) ? header : data;
        if (cell.format.iType == SS_TYPE_STRING)
            cell.value.lValue = m_pool.NewSlot(cell.format.iFormat);
        return true;
    });
    m_pool.Grow();
}

void CQorSheet::vResetAll()
{
    m_bound.vForgetOutside();
    m_lMaxCol = m_lMaxRow = 1;
    vSetMissing(-1, -1);
    if (m_hWnd)
        UpdateWindow();
    vReleaseAllMemory();
    vReleaseLabelLists();
    vAllocateBlocks(1, 1);
    m_lMaxCol = m_lMaxRow = 1;
    BOOL wasOn = bRedrawOff();
    vApplyDefaults(-1, -1);
    vRedrawOn(wasOn);
    vRecountSums();
    if (m_hWnd)
        Invalidate();
}

// Whole areas (all cells, all data columns, all data rows) compact the string pool: every
// string cell of the block gets a fresh slot, and the string cells outside the block (the
// header column and/or row) get fresh slots with their texts written back.
void CQorSheet::vSetMissing(long col, long row)
{
    bool allCols = col == -1 || col == -2, allRows = row == -1 || row == -2;
    bool rebuild = (col == -1 && row == -1) || (col == -2 && allRows) || (row == -2 && allCols);
    Range cols = ColRange(col), rows = RowRange(row);
    struct Saved {
        long col, row;
        CString text;
    };
    std::vector<Saved> saved;
    {
        // Before the pool is emptied: the block's texts leave the sums as they were.
        CSumsFollow follow(*this, cols, rows);
        if (rebuild) {
            for (long c = 0; c <= m_lAllocCols; ++c)
                for (long r = 0; r <= m_lAllocRows; ++r) {
                    bool inBlock = c >= cols.first && c <= cols.last && r >= rows.first && r <= rows.last;
                    if (!inBlock && m_cells.Attr(c, r).format.iType == SS_TYPE_STRING)
                        saved.push_back({c, r, m_cells.IsMissing(c, r) ? CString() : CellText(c, r)});
                }
            m_pool.Reset();
        }
        for (long c = cols.first; c <= cols.last; ++c)
            for (long r = rows.first; r <= rows.last; ++r) {
                m_cells.SetMissing(c, r, true);
                if (rebuild && m_cells.Attr(c, r).format.iType == SS_TYPE_STRING) {
                    QGS_VALUE value = m_cells.Value(c, r);
                    value.lValue = m_pool.NewSlot(m_cells.Attr(c, r).format.iFormat);
                    m_cells.SetValue(c, r, value);
                }
            }
    }
    if (!saved.empty()) {
        BOOL wasOn = bRedrawOff();
        for (const Saved& s : saved) {
            short capacity = m_cells.Attr(s.col, s.row).format.iFormat;
            QGS_VALUE value = m_cells.Value(s.col, s.row);
            value.lValue = m_pool.NewSlot(capacity);
            m_cells.SetValue(s.col, s.row, value);
            m_pool.Write(value.lValue, capacity, s.text);
        }
        vRedrawOn(wasOn);
    }
    m_pool.Grow();
    vInvalidateCell(col, row);
}
