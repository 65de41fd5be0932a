// CQorSheet: what the input needs of the layout: the base cell, following the cursor, the
// lines of a page and the cell under a point. Cells count as equally sized lines of the
// grid's font here.
#include "grid/sheet/QorSheet.h"

namespace {
// Pixel size of one column (x) and one row (y) in the font.
CSize LineSize(HWND hwnd, HFONT font)
{
    TEXTMETRICA tm = {};
    HDC dc = ::GetDC(hwnd);
    HGDIOBJ old = ::SelectObject(dc, font);
    ::GetTextMetricsA(dc, &tm);
    ::SelectObject(dc, old);
    ::ReleaseDC(hwnd, dc);
    return CSize(tm.tmAveCharWidth * 10 + 4, tm.tmHeight + 4);
}
}

long CQorSheet::lBaseCol()
{
    return 1;
}

long CQorSheet::lBaseRow()
{
    return 1 + (m_bPaging ? m_lWindowOffset : 0);
}

void CQorSheet::vFollowCursor()
{
    vInvalidateCell(m_lCursorCol, m_lCursorRow);
}

long CQorSheet::lPageLines(bool rows)
{
    CRect client;
    ::GetClientRect(m_hWnd, &client);
    CSize line = LineSize(m_hWnd, m_hDefaultFont);
    long lines = rows ? client.Height() / line.cy - 1 : client.Width() / line.cx - 1;
    return lines < 1 ? 1 : lines;
}

bool CQorSheet::bCellAtPoint(CPoint point, long& col, long& row)
{
    CSize line = LineSize(m_hWnd, m_hDefaultFont);
    col = point.x / line.cx;
    row = point.y / line.cy;
    return point.x >= 0 && point.y >= 0 && col <= m_lMaxCol && row <= m_lMaxRow;
}

bool CQorSheet::bCellRect(long col, long row, CRect& rect)
{
    CSize line = LineSize(m_hWnd, m_hDefaultFont);
    rect.SetRect(col * line.cx, row * line.cy, (col + 1) * line.cx, (row + 1) * line.cy);
    return col >= 0 && row >= 0 && col <= m_lMaxCol && row <= m_lMaxRow;
}
