// CQorSheet: background painting and invalidation. The painting of the cells, the layout and
// the looks belong here.
#include "grid/sheet/QorSheet.h"

BOOL CQorSheet::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    HBRUSH brush = ::CreateSolidBrush(m_crBkGnd);
    ::FillRect(pDC->GetSafeHdc(), &client, brush);
    ::DeleteObject(brush);
    return TRUE;
}

void CQorSheet::OnPaint()
{
    PAINTSTRUCT ps;
    ::BeginPaint(m_hWnd, &ps);
    ::EndPaint(m_hWnd, &ps);
}

void CQorSheet::Invalidate(int bErase)
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, NULL, bErase);
}

void CQorSheet::vInvalidateCell(long col, long row)
{
    (void)col;
    (void)row;
    if (m_bRedraw)
        Invalidate();
}

void CQorSheet::vRecalcAutoHeight(long row)
{
    if (m_bPaging)
        return;
    Range rows = row == -1 || row == -2 ? RowRange(row) : Range{row, row};
    for (long r = rows.first; r <= rows.last && r < (long)m_rowData.size(); ++r)
        if (m_rowData[r].lAutoHeight != 0) {
            m_rowData[r].lPixels = m_rowData[r].lAutoHeight;
            m_rowData[r].lTenths = -1;
            m_bLayoutValid = 0;
        }
}

void CQorSheet::vLoadResources()
{
    // The grid's bitmaps are loaded here once painting uses them.
}

LRESULT CQorSheet::OnSetRedrawMsg(WPARAM wParam, LPARAM lParam)
{
    m_bRedraw = wParam != 0;
    (void)lParam;
    return Default();
}
