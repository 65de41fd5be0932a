// CQorSheet: what the input needs of the layout: following the cursor with the view, the
// lines of a page and the cell under a point.
#include "grid/sheet/QorSheet.h"

// The smallest base column (row position) with which index is still fully visible as the
// last one; frozen rows stay where they are.
long CQorSheet::lBaseShowing(bool rows, long index) const
{
    const std::vector<QGS_COLROWDATA>& records = rows ? m_rowData : m_colData;
    long first = rows ? m_lFrozenRows + 1 : 1;
    long avail = (rows ? m_lClientHeight : m_lClientWidth) - records[first].lScreenBegin;
    long base = index;
    while (base > first && records[index + 1].lBegin - records[base - 1].lBegin <= avail)
        --base;
    return base;
}

void CQorSheet::vFollowCursor(bool paintNow)
{
    vInvalidateCursorFrame();
    if (!m_hWnd)
        return;
    bCalcColRowPixels();
    long col = m_lCursorCol + m_lSelExtentCol;
    if (col >= 1 && col <= m_lMaxCol) {
        if (col < lGetBaseCol())
            vScrollToCol(col);
        else if (col >= lGetLastVisibleCol() && lBaseShowing(false, col) > lGetBaseCol())
            vScrollToCol(lBaseShowing(false, col));
    }
    long row = m_bound.lCursor + m_lSelExtentRow;
    long offset = m_bPaging ? m_lWindowOffset : 0;
    long pos = row - offset;
    if (pos <= m_lFrozenRows || pos > m_lMaxRow)
        return;
    if (row < lGetBaseRow())
        vScrollRowsTo(row, paintNow);
    else if (row >= lGetLastVisibleRow() && lBaseShowing(true, pos) + offset > lGetBaseRow())
        vScrollRowsTo(lBaseShowing(true, pos) + offset, paintNow);
}

// The columns (rows) that fit fully into the client area from the base on, at least one.
long CQorSheet::lPageLines(bool rows)
{
    bCalcColRowPixels();
    const std::vector<QGS_COLROWDATA>& records = rows ? m_rowData : m_colData;
    long first = rows ? m_lFrozenRows + 1 : 1;
    long avail = (rows ? m_lClientHeight : m_lClientWidth) - records[first].lScreenBegin;
    long base = rows ? m_lBaseRow : m_lBaseCol, last = rows ? m_lMaxRow : m_lMaxCol;
    long lines = 0;
    while (base + lines <= last && records[base + lines + 1].lBegin - records[base].lBegin <= avail)
        ++lines;
    return lines < 1 ? 1 : lines;
}

bool CQorSheet::bCellAtPoint(CPoint point, long& col, long& row)
{
    CRect client;
    ::GetClientRect(m_hWnd, &client);
    if (!client.PtInRect(point))
        return false;
    col = lGetColFromPixel(point.x);
    row = lGetRowFromPixelExt(point.y);
    return col >= 0 && row >= 0;
}

bool CQorSheet::bCellRect(long col, long row, CRect& rect)
{
    vGetCellRect(col, row, rect);
    return !rect.IsRectEmpty();
}
