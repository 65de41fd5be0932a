// CQorSheet: resolving column and row arguments (single indices and the wildcards).
#include "grid/sheet/QorSheet.h"

// SS_ALL spans columns 0 to m_lAllocCols and SS_ALLDATA spans 1 to m_lAllocCols. A single column
// outside the store yields {1, 0}, an empty range, so the callers' loops from first to last run
// zero times.
CQorSheet::Range CQorSheet::ColRange(long col) const
{
    if (col == SS_ALL)
        return {0, m_lAllocCols};
    if (col == SS_ALLDATA)
        return {1, m_lAllocCols};
    if (!bColInStore(col))
        return {1, 0};
    return {col, col};
}

CQorSheet::Range CQorSheet::RowRange(long row)
{
    return RowRangeOf(row, true);
}

CQorSheet::Range CQorSheet::WindowRowRange(long row)
{
    return RowRangeOf(row, false);
}

// pageIn picks lRowPos (RowRange) or lWindowPos (WindowRowRange) to turn the row into a store
// position. The wildcards and the empty {1, 0} result follow the same rules as ColRange.
CQorSheet::Range CQorSheet::RowRangeOf(long row, bool pageIn)
{
    if (row == SS_ALL)
        return {0, m_lAllocRows};
    if (row == SS_ALLDATA)
        return {1, m_lAllocRows};
    long pos = pageIn ? lRowPos(row) : lWindowPos(row);
    if (!bRowPosInStore(pos))
        return {1, 0};
    return {pos, pos};
}

// Returns the redraw state from before the call, so nested off/on pairs stay off until the
// outermost pair ends. When redraw was on and a window exists, the pending update rectangle is
// saved before WM_SETREDRAW FALSE so vRedrawOn can repaint it later.
BOOL CQorSheet::bRedrawOff()
{
    BOOL wasOn = m_bRedraw;
    if (wasOn && m_hWnd) {
        if (!::GetUpdateRect(m_hWnd, &m_rcPendingPaint, FALSE))
            m_rcPendingPaint.SetRectEmpty();
        SendMessage(WM_SETREDRAW, FALSE);
    }
    m_bRedraw = FALSE;
    return wasOn;
}

// A FALSE wasOn makes this a no-op, so an inner pair leaves redraw off for the outer one.
// Otherwise redraw is turned back on, the saved rectangle is invalidated with erase, and it is
// cleared for the next bRedrawOff.
void CQorSheet::vRedrawOn(BOOL wasOn)
{
    if (!wasOn)
        return;
    if (m_hWnd)
        SendMessage(WM_SETREDRAW, TRUE);
    m_bRedraw = TRUE;
    if (m_hWnd && !m_rcPendingPaint.IsRectEmpty())
        ::InvalidateRect(m_hWnd, &m_rcPendingPaint, TRUE);
    m_rcPendingPaint.SetRectEmpty();
}
