// CQorSheet: the caller's values per column and per row, and the column index.
#include "grid/sheet/QorSheet.h"

void CQorSheet::vSetColUserData(long col, LONG_PTR value)
{
    Range cols = ColRange(col);
    for (long c = cols.first; c <= cols.last; ++c)
        m_colData[c].lUserData = value;
}

LONG_PTR CQorSheet::lGetColUserData(long col)
{
    if (!bColInStore(col))
        return 0;
    return m_colData[col].lUserData;
}

// In paging mode a single row is addressed by its absolute number and kept only while it lies
// in the window: a row outside it is neither paged in nor stored.
void CQorSheet::vSetRowUserData(long row, LONG_PTR value)
{
    if (m_bPaging && row > lFrozenRows() && (row - m_lWindowOffset < 1 || row - m_lWindowOffset > m_lMaxRow))
        return;
    Range rows = RowRange(row);
    for (long r = rows.first; r <= rows.last; ++r)
        m_rowData[r].lUserData = value;
}

LONG_PTR CQorSheet::lGetRowUserData(long row)
{
    long pos = row - (m_bPaging ? m_lWindowOffset : 0);
    if (!bRowPosInStore(pos))
        return 0;
    return m_rowData[pos].lUserData;
}

void CQorSheet::vSetColIndex(CWordArray* pIndex)
{
    if (pIndex != NULL)
        m_colIndex.Copy(*pIndex);
}
