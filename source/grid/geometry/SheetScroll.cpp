// CQorSheet: scrolling to a column or row, the scroll bars' requests and the mouse wheel.
#include "grid/sheet/QorSheet.h"
#include "grid/sheet/SheetMessages.h"
#include <algorithm>

namespace {
const int kWheelRows = 3;
}

void CQorSheet::vPostToParentAndSelf(UINT message, LPARAM lParam)
{
    if (m_pParent && m_pParent->GetSafeHwnd())
        ::PostMessageA(m_pParent->GetSafeHwnd(), message, m_nId, lParam);
    if (m_hWnd)
        ::PostMessageA(m_hWnd, message, m_nId, lParam);
}

void CQorSheet::SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw)
{
    (void)minPos;
    (void)maxPos;
    bool rows = bar == SB_VERT;
    // A range that does not fit would show a bar the grid does not want.
    if (!m_hWnd || !(rows ? m_bVBarVisible : m_bHBarVisible))
        return;
    long count = rows ? (m_bPaging ? m_bound.lTotal : lLayoutRows()) : m_lMaxCol;
    long scrollMax = rows ? lVScrollMaxAbs() : m_lHScrollMax;
    long base = rows ? lGetBaseRow() : m_lBaseCol;
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 1;
    si.nMax = (int)std::max(count, 1L);
    si.nPage = (UINT)std::max(count - scrollMax + 1, 1L);
    si.nPos = (int)std::min(base, scrollMax);
    CWnd::SetScrollInfo(bar, &si, redraw);
    vBarsSet(redraw);
}

// A bar changed without being drawn: the next paint draws it, or the message posted here when
// no paint comes (a row inserted or deleted off the screen changes only the bar).
void CQorSheet::vBarsChanged()
{
    if (m_bBarsStale || !m_hWnd)
        return;
    m_bBarsStale = 1;
    ::PostMessageA(m_hWnd, s_nPaintBarsMessage, 0, 0);
}

// A bar set while the window is hidden (a host holding its own painting hides it) was not
// drawn either.
void CQorSheet::vBarsSet(BOOL drawn)
{
    if (!drawn || (m_hWnd && !::IsWindowVisible(m_hWnd)))
        vBarsChanged();
}

// Stale bars wait while the window is hidden: its next paint draws them.
void CQorSheet::vPaintStaleBars()
{
    if (!m_bBarsStale || !::IsWindowVisible(m_hWnd))
        return;
    m_bBarsStale = 0;
    SendMessage(WM_NCPAINT, 1, 0);
}

LRESULT CQorSheet::OnPaintBars(WPARAM, LPARAM)
{
    vPaintStaleBars();
    return 0;
}

void CQorSheet::vScrollToCol(long col)
{
    if (!m_hWnd || m_bFitColsToFrame)
        return;
    bCalcColRowPixels();
    col = std::max(std::min(col, m_lHScrollMax), 1L);
    long old = m_lBaseCol;
    if (col == old)
        return;
    long distance = m_colData[old].lBegin - m_colData[col].lBegin;
    if (old > m_lHScrollMax || (m_lVarCol > 0 && col == 1) || labs(distance) >= m_lClientWidth) {
        Invalidate();
    } else {
        CRect area(m_colData[1].lScreenBegin, 0, m_lClientWidth, m_lClientHeight);
        ::ScrollWindowEx(m_hWnd, (int)distance, 0, &area, &area, NULL, NULL, SW_INVALIDATE | SW_ERASE);
    }
    m_lBaseCol = col;
    m_bLayoutValid = 0;
    bCalcColRowPixels();
    CWnd::SetScrollPos(SB_HORZ, (int)col);
    vBarsSet(TRUE);
    vPostToParentAndSelf(WM_SS_HSCROLL, col);
    UpdateWindow();
    vFollowEdit();
    if (m_pSumsFooter && m_pSumsFooter->m_hWnd)
        m_pSumsFooter->UpdateWindow();
}

// Paging mode: the row and the last row that will be visible below it are brought into the
// window; returns the row's window position.
long CQorSheet::lPageInView(long row)
{
    row = std::max(std::min(row, m_bound.lTotal), 1L);
    if (row <= m_lFrozenRows)
        return row;
    long pos = lRowPos(row);
    bCalcColRowPixels();
    long avail = m_lClientHeight - m_rowData[std::min(m_lFrozenRows, lLayoutRows()) + 1].lScreenBegin;
    long last = pos, used = 0;
    while (last <= m_lMaxRow && used + lRowPixels(last) <= avail)
        used += lRowPixels(last++);
    // Beyond the window the rows are taken as high as the row itself.
    long height = std::max(lRowPixels(pos), 1L);
    long lastRow = row + (last - pos) + (last > m_lMaxRow ? (avail - used) / height : 0);
    lRowPos(std::min(lastRow, m_bound.lTotal));
    return row - m_lWindowOffset;
}

// The vertical scroll maximum as an absolute row: in paging mode the window's maximum moved to
// the end of the list.
long CQorSheet::lVScrollMaxAbs() const
{
    return m_bPaging ? std::max(m_lVScrollMax + m_bound.lTotal - m_lMaxRow, 1L) : m_lVScrollMax;
}

void CQorSheet::vScrollToRow(long row)
{
    vScrollRowsTo(row, true);
}

void CQorSheet::vScrollRowsTo(long row, bool paintNow)
{
    long oldOffset = m_lWindowOffset;
    long pos = m_bPaging ? lPageInView(row) : row;
    if (!m_hWnd || m_bFitRowsToFrame)
        return;
    bCalcColRowPixels();
    if (m_bPaging && pos > m_lFrozenRows) {
        long excess = std::max(pos + m_lWindowOffset - lVScrollMaxAbs(), 0L);
        pos = std::min(pos - excess, m_lMaxRow);
    } else {
        pos = std::min(pos, m_lVScrollMax);
    }
    pos = std::max(pos, m_lFrozenRows + 1);
    long old = m_lBaseRow;
    bool paged = m_lWindowOffset != oldOffset;
    if (pos == old && !paged)
        return;
    long distance = m_rowData[old].lBegin - m_rowData[pos].lBegin;
    if (paintNow && !paged && labs(distance) < m_lClientHeight && m_lFrozenRows == 0) {
        CRect area(0, m_rowData[1].lScreenBegin, m_lClientWidth, m_lClientHeight);
        ::ScrollWindowEx(m_hWnd, 0, (int)distance, &area, &area, NULL, NULL, SW_INVALIDATE | SW_ERASE);
    } else {
        Invalidate();
    }
    m_lBaseRow = pos;
    m_bLayoutValid = 0;
    bCalcColRowPixels();
    CWnd::SetScrollPos(SB_VERT, (int)lGetBaseRow(), paintNow);
    vBarsSet(paintNow);
    vPostToParentAndSelf(WM_SS_VSCROLL, lGetBaseRow());
    if (paintNow)
        UpdateWindow();
    vFollowEdit();
}

// The column scroll is not painted by itself: with painting held it reaches neither the window
// nor its bar, so a new base column has the whole window and the bars painted afterwards.
void CQorSheet::vScrollToCell(long col, long row)
{
    long oldCol = m_lBaseCol;
    BOOL wasOn = bRedrawOff();
    vScrollToCol(col);
    vRedrawOn(wasOn);
    if (m_lBaseCol != oldCol) {
        Invalidate();
        vBarsChanged();
    }
    vScrollToRow(row);
    if (wasOn && m_hWnd)
        UpdateWindow();
}

// Walking back from the base, as many columns (rows) as fit into the client extent after the
// header; the walk ends at the first one that no longer fits.
long CQorSheet::lPageBack(bool rows) const
{
    const std::vector<QGS_COLROWDATA>& records = rows ? m_rowData : m_colData;
    long base = rows ? m_lBaseRow : m_lBaseCol;
    long first = rows ? m_lFrozenRows + 1 : 1;
    long avail = rows ? m_lClientHeight - records[first].lScreenBegin : m_lClientWidth - records[1].lScreenBegin;
    long index = base;
    while (index > first && records[base].lBegin - records[index - 1].lBegin <= avail)
        --index;
    if (index > first)
        --index;
    return index + (rows && m_bPaging ? m_lWindowOffset : 0);
}

long CQorSheet::lScrollTarget(bool rows, UINT code, UINT pos)
{
    bCalcColRowPixels();
    long base = rows ? lGetBaseRow() : m_lBaseCol;
    long last = rows ? (m_bPaging ? m_bound.lTotal : lLayoutRows()) : m_lMaxCol;
    switch (code) {
    case SB_LINEUP:
        return std::max(base - 1, 1L);
    case SB_LINEDOWN:
        return std::min(base + 1, last);
    case SB_PAGEUP:
        if (rows && m_bPaging)
            return std::max(2 * base - lGetLastVisibleRow() - 1, 1L);
        return lPageBack(rows);
    case SB_PAGEDOWN: {
        long lastShown = rows ? lGetLastVisibleRow() : lGetLastVisibleCol();
        const std::vector<QGS_COLROWDATA>& records = rows ? m_rowData : m_colData;
        long screen = rows ? lTableToScreenRow(lastShown) : lTableToScreenCol(lastShown);
        long extent = rows ? m_lClientHeight : m_lClientWidth;
        bool whole = records[screen + 1].lScreenBegin <= extent;
        return std::max(whole ? lastShown + 1 : lastShown, base + 1);
    }
    case SB_TOP:
        return 1;
    case SB_BOTTOM:
        return last;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The message carries 16 bits; the bar knows the whole track position.
        SCROLLINFO si = {};
        si.cbSize = sizeof si;
        CWnd::GetScrollInfo(rows ? SB_VERT : SB_HORZ, &si, SIF_TRACKPOS);
        long target = (UINT)(si.nTrackPos & 0xFFFF) == pos ? si.nTrackPos : (long)pos;
        if (rows) {
            CWnd::SetScrollPos(SB_VERT, (int)target);
            vBarsSet(TRUE);
        }
        return target;
    }
    default:
        return -1;
    }
}

void CQorSheet::OnHScroll(UINT code, UINT pos, CScrollBar* pBar)
{
    (void)pBar;
    long target = lScrollTarget(false, code, pos);
    if (target > 0)
        vScrollToCol(target);
}

void CQorSheet::OnVScroll(UINT code, UINT pos, CScrollBar* pBar)
{
    (void)pBar;
    long target = lScrollTarget(true, code, pos);
    if (target > 0)
        vScrollToRow(target);
}

BOOL CQorSheet::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    (void)flags;
    (void)point;
    bCalcColRowPixels();
    long rows = -(long)delta * kWheelRows / WHEEL_DELTA;
    long maxRow = lVScrollMaxAbs();
    vScrollToRow(std::max(std::min(lGetBaseRow() + rows, maxRow), 1L));
    return TRUE;
}

LRESULT CQorSheet::OnRegisteredMouseWheel(WPARAM wParam, LPARAM lParam)
{
    OnMouseWheel(0, (short)wParam, CPoint((short)LOWORD(lParam), (short)HIWORD(lParam)));
    return 0;
}
