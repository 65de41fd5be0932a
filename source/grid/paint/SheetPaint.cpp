// CQorSheet: painting. OnPaint lets the parent prepare the device context and has OnDraw
// paint the update rectangle cell by cell (rows top to bottom, columns right to left), then
// the selection and cursor highlights, then the bitmaps of data cells, which are thus never
// inverted.
#include "grid/sheet/QorSheet.h"
#include "controls/menus/DrawBitmap.h"
#include <algorithm>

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
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    m_bAllInvalid = false;
    if (!bCalcColRowPixels()) {
        if (HWND parent = ::GetParent(m_hWnd))
            ::SendMessageA(parent, WM_CTLCOLOREDIT, (WPARAM)dc, (LPARAM)m_hWnd);
        OnDraw(CDC::FromHandle(dc), CRect(ps.rcPaint));
    }
    ::EndPaint(m_hWnd, &ps);
    vPaintStaleBars();
}

void CQorSheet::OnDraw(CDC* pDC, CRect rect)
{
    OpenThemes();
    bCalcColRowPixels();
    HDC dc = pDC->GetSafeHdc();
    long firstCol = lGetScreenCol(rect.left), lastCol = std::min(lGetScreenCol(rect.right - 1), m_lScreenCols);
    long firstRow = lGetScreenRow(rect.top), lastRow = std::min(lGetScreenRow(rect.bottom - 1), m_lScreenRows);
    int oldMode = ::SetBkMode(dc, TRANSPARENT);
    std::vector<DeferredBitmap> deferred;
    m_bPainting = 1;
    for (long sr = firstRow; sr <= lastRow; ++sr)
        for (long sc = lastCol; sc >= firstCol; --sc) {
            CRect cell;
            vCalcScreenRect(cell, sc, sr);
            if (cell.IsRectEmpty())
                continue;
            long row = lScreenToTableRow(sr);
            vDrawCell(dc, lScreenToTableCol(sc), row, lRowPos(row), cell, deferred);
        }
    if (!m_bSuppressSelection)
        vXORSelectionInDCRect(pDC, rect);
    for (const DeferredBitmap& item : deferred)
        vDrawPlacedBitmap(dc, item.hBitmap, item.rect, item.horz, item.vert);
    m_bPainting = 0;
    ::SetBkMode(dc, oldMode);
}

void CQorSheet::OwnerDraw(long row, long col, CDC* pDC, CRect rect)
{
    (void)row;
    (void)col;
    (void)pDC;
    (void)rect;
}

// Whether the whole client area waits for a paint, as far as the grid knows without asking
// the window. The system drops what is invalidated while the window is hidden (a host holding
// its own painting hides it), so the mark holds only while the window stays as visible or as
// hidden as it was when the mark was set.
bool CQorSheet::bAllWaitingForPaint()
{
    if (m_bAllInvalid && (::IsWindowVisible(m_hWnd) != FALSE) != m_bAllInvalidShown)
        m_bAllInvalid = false;
    return m_bAllInvalid;
}

// A request to repaint the whole shown window asks the window itself whether all of it still
// waits: a host that switched its own painting off meanwhile has validated the grid with it.
void CQorSheet::Invalidate(int bErase)
{
    if (!m_hWnd)
        return;
    if (bErase && bAllWaitingForPaint()) {
        CRect waiting, client;
        ::GetClientRect(m_hWnd, &client);
        if (!m_bAllInvalidShown || (::GetUpdateRect(m_hWnd, &waiting, FALSE) && waiting == client))
            return;
    }
    ::InvalidateRect(m_hWnd, NULL, bErase);
    m_bAllInvalid = m_bRedraw && bErase;
    m_bAllInvalidShown = ::IsWindowVisible(m_hWnd) != FALSE;
}

void CQorSheet::vInvalidateRows(long first, long last)
{
    if (!m_hWnd || !m_bRedraw || bAllWaitingForPaint())
        return;
    if (first <= m_lFrozenRows) {
        Invalidate();
        return;
    }
    bCalcColRowPixels();
    long top = lTableToScreenRow(std::max(first, lGetBaseRow()));
    long bottom = std::min(lTableToScreenRow(last), m_lScreenRows);
    if (top > bottom)
        return;
    CRect rows(0, m_rowData[top].lScreenBegin, m_lClientWidth,
               std::min(m_rowData[bottom + 1].lScreenBegin, m_lClientHeight));
    if (!rows.IsRectEmpty())
        ::InvalidateRect(m_hWnd, &rows, TRUE);
}

// The block's rectangle waits for the next WM_PAINT. A single cell off the screen needs no
// paint (filling a long list touches the window only for the rows it shows); a block that
// reaches off the screen is painted whole, as far as it lies in the client area. A row
// outside the paging window is not on the screen either: it is not paged in for this.
void CQorSheet::vInvalidateCell(long col, long row)
{
    if (!m_hWnd || !m_bRedraw || bAllWaitingForPaint())
        return;
    Range cols = ColRange(col), rows = WindowRowRange(row);
    if (cols.first > cols.last || rows.first > rows.last)
        return;
    CRect first, last;
    vGetCellRect(cols.first, rows.first + (m_bPaging ? m_lWindowOffset : 0), first);
    vGetCellRect(cols.last, rows.last + (m_bPaging ? m_lWindowOffset : 0), last);
    CRect block;
    if (first.IsRectEmpty() || last.IsRectEmpty()) {
        if (cols.first == cols.last && rows.first == rows.last)
            return;
        GetClientRect(&block);
    } else {
        block.UnionRect(&first, &last);
        block.InflateRect(1, 1);
    }
    // Rows laid out below the client area are not on the screen either.
    CRect client(0, 0, m_lClientWidth, m_lClientHeight);
    if (block.IntersectRect(&block, &client))
        ::InvalidateRect(m_hWnd, &block, TRUE);
}

// Pixels of the key colour leave the target unchanged: the bitmap is combined by XOR, its
// mask by AND, and the bitmap by XOR again.
void CQorSheet::DrawBitmapTransparent(CDC* pTarget, int x, int y, CDC* pSource, COLORREF key)
{
    if (pTarget == NULL || pSource == NULL)
        return;
    QvBitmapDraw::DrawTransparentBitmap(pTarget, x, y, pSource, key);
}

LRESULT CQorSheet::OnSetRedraw(WPARAM wParam, LPARAM lParam)
{
    m_bRedraw = wParam != 0;
    m_bAllInvalid = false;
    (void)lParam;
    LRESULT result = Default();
    if (m_pSumsFooter && m_pSumsFooter->m_hWnd) {
        m_pSumsFooter->SendMessage(WM_SETREDRAW, wParam, 0);
        if (wParam)
            m_pSumsFooter->Invalidate();
    }
    return result;
}
