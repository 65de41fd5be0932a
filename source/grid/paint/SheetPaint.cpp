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

LRESULT CQorSheet::OnSetRedrawMsg(WPARAM wParam, LPARAM lParam)
{
    m_bRedraw = wParam != 0;
    (void)lParam;
    return Default();
}
