// CQorSheet: column widths and row heights, automatic heights, hidden columns and rows,
// fitting options, frozen rows, row groups and inactive rows.
#include "grid/sheet/QorSheet.h"
#include <algorithm>

namespace {
void SetSize(QGS_COLROWDATA& record, long tenths, long pixels)
{
    record.lTenths = tenths;
    record.lPixels = pixels;
}
}

// A size in one unit, -1 in the other; columns then let the automatic row heights follow.
void CQorSheet::vSetLineSize(bool rows, long index, long tenths, long pixels)
{
    // Each index the range covers gets the same size: one unit carries it and the other holds -1,
    // the marker lColPixels and lRowPixels test for tenths. For example, 85 tenths with a
    // character width of 8 lay out as 85 * 8 / 10 = 68 pixels.
    Range range = rows ? RowRange(index) : ColRange(index);
    for (long i = range.first; i <= range.last; ++i)
        SetSize(rows ? m_rowData[i] : m_colData[i], tenths, pixels);
    m_bLayoutValid = 0;
    // Without a window only the layout is marked stale; the automatic heights and the repaint
    // wait.
    if (!m_hWnd)
        return;
    if (!rows) {
        // A column's new width goes to the automatic row heights and then to the footer and filter
        // columns.
        vRecalcAutoHeight(-1);
        vColumnsLaidOut();
    }
    Invalidate();
}

void CQorSheet::vSetColWidthInTenthChars(long col, short tenths)
{
    vSetLineSize(false, col, tenths, -1);
}

void CQorSheet::vSetColWidthInPixels(long col, short pixels)
{
    vSetLineSize(false, col, -1, pixels);
}

void CQorSheet::vSetRowHeightInTenthLines(long row, short tenths)
{
    vSetLineSize(true, row, tenths, -1);
}

void CQorSheet::vSetRowHeightInPixels(long row, short pixels)
{
    vSetLineSize(true, row, -1, pixels);
}

void CQorSheet::vLayoutOption(short& option, short value)
{
    option = value;
    m_bLayoutValid = 0;
}

// Reads the laid-out width, so scaling and the free width given to the variable column count. An
// index outside 0..m_lMaxCol gives 0.
short CQorSheet::iGetColWidthInPixels(long col)
{
    bCalcColRowPixels();
    if (col < 0 || col > m_lMaxCol)
        return 0;
    return (short)(m_colData[col + 1].lBegin - m_colData[col].lBegin);
}

short CQorSheet::iGetRowHeightInPixels(long row)
{
    bCalcColRowPixels();
    // The row is mapped to its stored position first; a position outside 0..lLayoutRows() gives 0.
    long pos = lRowPos(row);
    if (pos < 0 || pos > lLayoutRows())
        return 0;
    return (short)(m_rowData[pos + 1].lBegin - m_rowData[pos].lBegin);
}

void CQorSheet::vSetAutoHeight(long row, int on)
{
    Range rows = RowRange(row);
    for (long r = rows.first; r <= rows.last; ++r) {
        QGS_COLROWDATA& record = m_rowData[r];
        // Keeps the height to restore later: the pixel size when one is set, otherwise 1.
        // Switching off stores 0.
        record.lAutoHeight = on ? (record.lPixels > 0 ? record.lPixels : 1) : 0;
    }
    m_bLayoutValid = 0;
}

void CQorSheet::vRecalcAutoHeight(long row)
{
    // Paging mode leaves the heights as they are.
    if (m_bPaging)
        return;
    Range rows = row == -1 || row == -2 ? RowRange(row) : Range{row, row};
    // The range is clamped to the stored records, so rows past the store are skipped.
    for (long r = std::max(rows.first, 0L); r <= rows.last && r < (long)m_rowData.size(); ++r)
        if (m_rowData[r].lAutoHeight != 0) {
            // Each automatic row is set back to its stored pixel height, in pixels only.
            SetSize(m_rowData[r], -1, m_rowData[r].lAutoHeight);
            m_bLayoutValid = 0;
        }
}

void CQorSheet::vShowCol(long col, short show)
{
    Range cols = ColRange(col);
    for (long c = cols.first; c <= cols.last; ++c)
        if ((m_colData[c].bHidden == 0) != (show != 0)) {
            m_colData[c].bHidden = show ? 0 : 1;
            m_bLayoutValid = 0;
        }
    // After the change the cursor is passed again to vMoveCursor at its current column and row.
    vMoveCursor(m_lCursorCol, m_bound.lCursor, 0, 0, 0);
    vColumnsLaidOut();
    Invalidate();
}

void CQorSheet::vShowRow(long row, short show)
{
    vMarkRowsShown(row, show);
    vMoveCursor(m_lCursorCol, m_bound.lCursor, 0, 0, 0);
    vRedrawZebra(1, 0);
    Invalidate();
}

void CQorSheet::vMarkRowsShown(long row, short show)
{
    Range rows = RowRange(row);
    for (long r = rows.first; r <= rows.last; ++r)
        if ((m_rowData[r].bHidden == 0) != (show != 0)) {
            m_rowData[r].bHidden = show ? 0 : 1;
            m_bLayoutValid = 0;
        }
}

short CQorSheet::bIsColShown(long col)
{
    if (!bColInStore(col))
        return 0;
    return m_colData[col].bHidden ? 0 : 1;
}

short CQorSheet::bIsRowShown(long row)
{
    long pos = lRowPos(row);
    if (!bRowPosInStore(pos))
        return 0;
    return m_rowData[pos].bHidden ? 0 : 1;
}

void CQorSheet::vSetVarCol(long col)
{
    // vAddVarColWidth uses the column only from 1 to m_lMaxCol, so any other value adds no free
    // width.
    m_lVarCol = col;
    m_bLayoutValid = 0;
}

void CQorSheet::vFitColsToFrame(short fit, short alsoRows)
{
    // This flag only matters while the rows are not fitted themselves; then the row scale copies
    // the column scale.
    m_bFitColsAlsoRows = alsoRows;
    vLayoutOption(m_bFitColsToFrame, fit);
}

void CQorSheet::vFitRowsToFrame(short fit, short alsoCols)
{
    m_bFitRowsAlsoCols = alsoCols;
    vLayoutOption(m_bFitRowsToFrame, fit);
}

void CQorSheet::vFitFrameToCols(short fit)
{
    vLayoutOption(m_bFitFrameToCols, fit);
}

void CQorSheet::vFitFrameToRows(short fit)
{
    vLayoutOption(m_bFitFrameToRows, fit);
}

void CQorSheet::vScaleFont(short flags)
{
    // Bit 1 lets fonts grow with the layout scale and bit 2 lets them shrink; without the bit the
    // font scale stays 1:1.
    vLayoutOption(m_iScaleFont, flags);
}

void CQorSheet::vFreezeRows(long rows)
{
    // A negative count is taken as 0; the next layout lifts the base row to at least one below the
    // frozen rows.
    m_lFrozenRows = std::max(rows, 0L);
    m_bLayoutValid = 0;
}

void CQorSheet::vAllowHorzScrollBar(short allow)
{
    vLayoutOption(m_bAllowHBar, allow);
}

void CQorSheet::vAllowVertScrollBar(short allow)
{
    vLayoutOption(m_bAllowVBar, allow);
}

void CQorSheet::vGroupRows(long row, long count)
{
    vMarkGroup(row, count);
    vRedrawZebra(row, 0);
    Invalidate();
}

// With a sums footer, the values of rows that become group members leave the sums and those
// of a row that stops being a member enter them.
void CQorSheet::vMarkGroup(long row, long count)
{
    long first = lRowPos(row);
    if (first < 0)
        return;
    // A count of 0 or less leaves last before first, so no row is marked. With count 3 from
    // position 10, position 10 gets state 1 and positions 11 and 12 get state 2.
    long last = std::min(first + count - 1, m_lAllocRows);
    CSumsFollow follow(*this, ColRange(SS_ALLDATA), Range{first, last});
    for (long r = first; r <= last; ++r)
        m_rowData[r].iGroupState = r == first ? 1 : 2;
}

void CQorSheet::vDeactivateRow(long row, int deactivate)
{
    vMarkDeactivated(row, deactivate);
    // A negative row starts the zebra redraw at row 1.
    vRedrawZebra(row < 0 ? 1 : row, 0);
    Invalidate();
}

void CQorSheet::vMarkDeactivated(long row, int deactivate)
{
    Range rows = RowRange(row);
    for (long r = rows.first; r <= rows.last; ++r)
        m_rowData[r].bDeactivated = deactivate ? 1 : 0;
}
