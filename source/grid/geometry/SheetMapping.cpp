// CQorSheet: mapping between client offsets, screen indices and table indices, and cell
// rectangles. Every query brings the layout up to date first.
#include "grid/sheet/QorSheet.h"
#include <algorithm>

long CQorSheet::lScreenToTableCol(long screenCol) const
{
    return screenCol == 0 ? 0 : m_lBaseCol + screenCol - 1;
}

long CQorSheet::lTableToScreenCol(long col) const
{
    return col == 0 ? 0 : col - m_lBaseCol + 1;
}

long CQorSheet::lScreenToTableRow(long screenRow) const
{
    if (screenRow <= m_lFrozenRows)
        return screenRow;
    long pos = m_lBaseRow + screenRow - m_lFrozenRows - 1;
    return pos + (m_bPaging ? m_lWindowOffset : 0);
}

long CQorSheet::lTableToScreenRow(long row) const
{
    if (row <= m_lFrozenRows)
        return row;
    long pos = row - (m_bPaging ? m_lWindowOffset : 0);
    return pos - m_lBaseRow + m_lFrozenRows + 1;
}

namespace {
// The screen position whose pixel range holds the offset (positions of width 0 never do);
// past the last position the sentinel position.
long ScreenIndexAt(const std::vector<QGS_COLROWDATA>& records, long positions, long offset)
{
    if (positions < 0)
        return 0;
    for (long pos = 0; pos <= positions; ++pos)
        if (offset < records[pos + 1].lScreenBegin)
            return pos;
    return positions + 1;
}
}

long CQorSheet::lGetScreenCol(long x)
{
    bCalcColRowPixels();
    return ScreenIndexAt(m_colData, m_lScreenCols, x);
}

long CQorSheet::lGetScreenRow(long y)
{
    bCalcColRowPixels();
    return ScreenIndexAt(m_rowData, m_lScreenRows, y);
}

void CQorSheet::vCalcScreenRect(CRect& rect, long screenCol, long screenRow)
{
    bCalcColRowPixels();
    if (screenCol < 0 || screenCol > m_lScreenCols || screenRow < 0 || screenRow > m_lScreenRows) {
        rect.SetRectEmpty();
        return;
    }
    rect.SetRect(m_colData[screenCol].lScreenBegin, m_rowData[screenRow].lScreenBegin,
                 m_colData[screenCol + 1].lScreenBegin, m_rowData[screenRow + 1].lScreenBegin);
}

void CQorSheet::vGetCellRect(long col, long row, CRect& rect)
{
    bCalcColRowPixels();
    if (!bColInStore(col)) {
        rect.SetRectEmpty();
        return;
    }
    long screenCol = lTableToScreenCol(col), screenRow = lTableToScreenRow(row);
    bool colShown = col == 0 || (col >= m_lBaseCol && screenCol <= m_lScreenCols);
    bool rowShown = screenRow >= 0 && screenRow <= m_lScreenRows &&
                    lScreenToTableRow(screenRow) == row && (row <= m_lFrozenRows || screenRow > m_lFrozenRows);
    if (!colShown || !rowShown || m_colData[col].bHidden || m_rowData[lRowPos(row)].bHidden) {
        rect.SetRectEmpty();
        return;
    }
    vCalcScreenRect(rect, screenCol, screenRow);
}

long CQorSheet::lGetColFromPixel(long x)
{
    long screenCol = lGetScreenCol(x);
    if (screenCol > m_lScreenCols)
        return -1;
    return lScreenToTableCol(screenCol);
}

long CQorSheet::lGetRowFromPixel(long y)
{
    long screenRow = lGetScreenRow(y);
    if (screenRow > m_lScreenRows)
        return -1;
    return lScreenToTableRow(screenRow);
}

// The rows scrolled away are the rows from the first data row below the frozen ones up to
// the base row; the offset lies below the last row when it reaches the total height less
// their heights.
long CQorSheet::lGetRowFromPixelExt(long y)
{
    bCalcColRowPixels();
    long count = lLayoutRows();
    long scrolledAway = m_rowData[m_lBaseRow].lBegin - m_rowData[m_lFrozenRows + 1].lBegin;
    if (y >= m_rowData[count + 1].lBegin - scrolledAway)
        return -1;
    return lGetRowFromPixel(y);
}

// The last column (row) whose start lies inside the client area.
long CQorSheet::lLastVisible(bool rows)
{
    bCalcColRowPixels();
    const std::vector<QGS_COLROWDATA>& records = rows ? m_rowData : m_colData;
    long positions = rows ? m_lScreenRows : m_lScreenCols;
    long extent = rows ? m_lClientHeight : m_lClientWidth;
    long pos = 0;
    while (pos < positions && records[pos + 1].lScreenBegin < extent)
        ++pos;
    return rows ? lScreenToTableRow(pos) : lScreenToTableCol(pos);
}

long CQorSheet::lGetLastVisibleCol()
{
    return lLastVisible(false);
}

long CQorSheet::lGetLastVisibleRow()
{
    return lLastVisible(true);
}

namespace {
// From index in the direction, over hidden records; turns round once at the range's end;
// 1 when both directions fail.
long FindShown(const std::vector<QGS_COLROWDATA>& records, long index, long max, bool backwards)
{
    for (int turn = 0; turn < 2; ++turn, backwards = !backwards)
        for (long i = index; i >= 1 && i <= max; i += backwards ? -1 : 1)
            if (!records[i].bHidden)
                return i;
    return 1;
}
}

long CQorSheet::lFindVisibleCol(long col)
{
    return FindShown(m_colData, col, m_lMaxCol, col == m_lMaxCol || col < m_lCursorCol);
}

long CQorSheet::lFindVisibleRow(long row)
{
    long pos = lRowPos(row);
    long found = FindShown(m_rowData, pos, lLayoutRows(), pos == lLayoutRows() || row < m_bound.lCursor);
    return found + (m_bPaging ? m_lWindowOffset : 0);
}
