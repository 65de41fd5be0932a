// CQorSheet: sorting by a click on a column header: a new column sorts ascending, the same
// column again turns the direction round; the header shows the sort mark.
#include "grid/sheet/QorSheet.h"
#include "grid/sheet/SheetMessages.h"

long CQorSheet::lHeaderSortCol(CPoint point)
{
    if (!m_bAutoSortOnHeaderClick || !m_hWnd)
        return -1;
    CRect client;
    ::GetClientRect(m_hWnd, &client);
    if (!client.PtInRect(point) || lGetScreenRow(point.y) != 0)
        return -1;
    long col = lGetColFromPixel(point.x);
    return col >= 1 && col <= m_lMaxCol ? col : -1;
}

void CQorSheet::vHeaderClickSort(long col)
{
    if (col != m_lDepressedCol)
        m_bLastSortAscending = 0;
    vSortByHeader(col, m_bLastSortAscending ? 0 : 1);
}

void CQorSheet::vSortByHeader(long col, short ascending)
{
    vSortRows(col, ascending);
    vDepressColHeader(col);
    Invalidate();
    lSendNotice(WM_SS_SORTED, col);
}
