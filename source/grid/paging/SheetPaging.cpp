// CQorSheet: paging mode. The grid's rows after the frozen ones are a window of at most 300 rows
// over a list the host fills on demand; absolute row = window position + offset. Outside paging
// mode a row's window position is the row itself.
#include "grid/sheet/QorSheet.h"
#include <algorithm>

namespace {
const long kWindowRows = 300;
const long kUnknownTotal = 1000000000;
}

// The host fills with painting held: the window is painted once when its rows are in.
long CQorSheet::lFillRows(long first, long last)
{
    if (!m_pfnFill)
        return last;
    BOOL redraw = m_bRedraw;
    m_bRedraw = FALSE;
    long filled = m_pfnFill(this, first, last);
    m_bRedraw = redraw;
    return filled;
}

void CQorSheet::vSetCallbackMode(SS_FILLPROC pfnFill, long total)
{
    if (m_bPaging) {
        m_bPaging = 0;
        m_bTotalKnown = 0;
        m_lTotalRows = 0;
        m_lWindowOffset = 0;
        if (m_lMaxRow > 1) {
            vScrollToRow(1);
            vScrollToCol(1);
            vMoveCursor(1, 1, 0, 0, 0);
            vSetMaxRow(1);
        }
    }
    m_pagedMarks.Clear();
    m_bTotalKnown = total >= 0;
    m_lTotalRows = m_bTotalKnown ? total : kUnknownTotal;
    vSetMaxRow(m_bTotalKnown ? std::min(total, kWindowRows) : kWindowRows);
    m_bLayoutValid = 0;
    m_lWindowOffset = 0;
    m_pfnFill = pfnFill;
    if (pfnFill) {
        m_bPaging = 1;
        long n = m_lMaxRow;
        if (n >= 1) {
            long filled = lFillRows(1, n);
            if (filled < n)
                vTakeShortTotal(std::max(filled, 0L));
        }
    }
    if (m_hWnd)
        Invalidate();
}

// The first fill gave fewer rows than the window holds: that is the whole list, and the
// window ends with it.
void CQorSheet::vTakeShortTotal(long total)
{
    m_lTotalRows = total;
    m_bTotalKnown = 1;
    m_bPaging = 0;
    vSetMaxRow(total);
    m_bPaging = 1;
}

// Moves the window by shift rows (negative: up the list) and lets the host fill the rows that
// came in. Cells, row user values and marks move; heights and hidden flags stay. Rows that
// come in start without a user value until the host gives them one, and with the mark they
// had when they left.
void CQorSheet::vShiftWindow(long shift)
{
    long size = m_lMaxRow;
    m_bPaging = 0;
    if (shift < 0) {
        long s = -shift;
        vPutMarksAside(std::max(size - s + 1, 1L), size, m_lWindowOffset + s);
        for (long r = size - s; r >= 1; --r) {
            m_cells.SwapRows(r, r + s);
            m_rowData[r + s].lUserData = m_rowData[r].lUserData;
            m_rowData[r + s].bSelected = m_rowData[r].bSelected;
        }
        for (long r = 1; r <= std::min(s, size); ++r)
            m_rowData[r].lUserData = 0;
        vTakeMarksBack(1, std::min(s, size));
        m_bPaging = 1;
        lFillRows(m_lWindowOffset + 1, std::min(m_lWindowOffset + s, m_lWindowOffset + size));
        vStripeWindow();
        return;
    }
    long t = shift;
    vPutMarksAside(1, std::min(t, size), m_lWindowOffset - t);
    for (long r = 1 + t; r <= size; ++r) {
        m_cells.SwapRows(r, r - t);
        m_rowData[r - t].lUserData = m_rowData[r].lUserData;
        m_rowData[r - t].bSelected = m_rowData[r].bSelected;
    }
    for (long r = std::max(size - t + 1, 1L); r <= size; ++r)
        m_rowData[r].lUserData = 0;
    vTakeMarksBack(std::max(size - t + 1, 1L), size);
    m_bPaging = 1;
    long first = std::max(m_lWindowOffset + size - t + 1, m_lWindowOffset + 1), last = m_lWindowOffset + size;
    long filled = lFillRows(first, last);
    if (filled <= 0) {
        m_lTotalRows = first - 1;
        m_bTotalKnown = 1;
    } else if (filled > m_lTotalRows) {
        m_lTotalRows = filled;
    } else if (filled < last) {
        m_lTotalRows = filled;
        m_bTotalKnown = 1;
    }
    vStripeWindow();
}

// Rows paged in take the zebra stripes of their place in the list.
void CQorSheet::vStripeWindow()
{
    if (m_bZebra && m_lMaxRow >= 1)
        vRedrawZebra(lListRow(1), 0);
}

void CQorSheet::vPutMarksAside(long first, long last, long offset)
{
    for (long pos = first; pos <= last; ++pos)
        m_pagedMarks.Set(pos + offset, pos + offset, m_rowData[pos].bSelected != 0);
}

void CQorSheet::vTakeMarksBack(long first, long last)
{
    for (long pos = first; pos <= last; ++pos) {
        long row = pos + m_lWindowOffset;
        m_rowData[pos].bSelected = m_pagedMarks.Has(row) ? 1 : 0;
        m_pagedMarks.Set(row, row, false);
    }
}

// A window left without rows leaves no row to mark: the marks outside it go too.
void CQorSheet::vMarksFollowDelete(long first, long count, long windowRows)
{
    if (windowRows > 0)
        m_pagedMarks.Erase(first, count);
    else
        m_pagedMarks.Clear();
}

void CQorSheet::vPageWindowTo(long offset)
{
    if (!m_bPaging || offset == m_lWindowOffset)
        return;
    long shift = offset - m_lWindowOffset;
    m_lWindowOffset = offset;
    vShiftWindow(shift);
    vWindowMoved();
}

// A move that paged the window keeps the view on the absolute row it showed first, as far as
// the window still holds it, so that the view follows the cursor from where the user saw it.
void CQorSheet::vKeepBaseRow(long baseRow)
{
    long pos = baseRow - m_lWindowOffset;
    if (!m_bPaging || pos == m_lBaseRow || pos <= m_lFrozenRows || pos > m_lMaxRow)
        return;
    m_lBaseRow = pos;
    m_bLayoutValid = 0;
}

long CQorSheet::lWindowPos(long row) const
{
    if (!m_bPaging || row <= lFrozenRows())
        return row;
    long p = row - m_lWindowOffset;
    return p >= 1 && p <= m_lMaxRow ? p : -1;
}

long CQorSheet::lRowPos(long row)
{
    if (!m_bPaging || row <= lFrozenRows())
        return row;
    long size = m_lMaxRow, p = row - m_lWindowOffset;
    if (p >= 1 && p <= size)
        return p;
    long half = size / 2;
    if (p <= 0) {
        long s = std::min(half - p, m_lWindowOffset);
        m_lWindowOffset -= s;
        vShiftWindow(-s);
    } else {
        long t = p - half;
        long excess = m_bTotalKnown ? std::max(m_lWindowOffset + t + size - m_lTotalRows, 0L) : 0;
        t -= excess;
        m_lWindowOffset += t;
        vShiftWindow(t);
    }
    vWindowMoved();
    return row - m_lWindowOffset;
}

// Other rows are on screen now, and the scroll range follows a total the fill has fixed.
void CQorSheet::vWindowMoved()
{
    m_bLayoutValid = 0;
    Invalidate();
}

bool CQorSheet::bPageInRows(long lo, long hi)
{
    if (!m_bPaging || lo <= lFrozenRows()) {
        lRowPos(hi);
        return true;
    }
    if (hi - lo >= m_lMaxRow)
        return false;
    lRowPos(lo);
    long t = hi - m_lWindowOffset - m_lMaxRow;
    if (t > 0) {
        m_lWindowOffset += t;
        vShiftWindow(t);
        vWindowMoved();
    }
    return true;
}

// One row of the list (absolute row) is gone. In paging mode its window position is deleted
// (the known total drops by one with it) and the host fills the row that moves up into the
// window's end (when it has one) with the mark it had outside the window; the marks of rows
// after it follow their rows, and the cursor stays on its row.
void CQorSheet::vDeleteListRow(long row)
{
    if (!m_bPaging) {
        vDeleteRows(row, 1);
        return;
    }
    long pos = lRowPos(row);
    if (pos < 1 || pos > m_lMaxRow)
        return;
    long cursor = m_lCursorRow;
    vDeleteRows(pos, 1);
    long end = m_lWindowOffset + m_lMaxRow;
    if (m_lMaxRow < kWindowRows && end < m_lTotalRows) {
        m_bPaging = 0;
        vSetMaxRow(m_lMaxRow + 1);
        m_bPaging = 1;
        vTakeMarksBack(m_lMaxRow, m_lMaxRow);
        // A host without that row ends the list with the window (a total not known before).
        if (lFillRows(end + 1, end + 1) < end + 1) {
            m_lTotalRows = end;
            m_bTotalKnown = 1;
            m_bPaging = 0;
            vSetMaxRow(m_lMaxRow - 1);
            m_bPaging = 1;
        }
    }
    if (m_lMaxRow < kWindowRows && m_lWindowOffset > 0 && m_lWindowOffset + m_lMaxRow >= m_lTotalRows)
        vGrowWindowUp();
    m_lCursorRow = std::max(std::min(cursor > row ? cursor - 1 : cursor, lLastRow()), 1L);
}

// The host's list lost a row above the window, which the window's rows followed up: the window
// moves up by one with its rows, so that they, their marks, the cursor and the view stay with
// their records. Which row went is not known; the row just above the window is taken for it.
void CQorSheet::vListRowGoneAbove()
{
    if (!m_bPaging || m_lWindowOffset < 1)
        return;
    m_pagedMarks.Erase(m_lWindowOffset, 1);
    if (m_lCursorRow > m_lWindowOffset)
        --m_lCursorRow;
    --m_lWindowOffset;
    lFillRows(lListRow(m_lFrozenRows + 1), m_lWindowOffset + m_lMaxRow);
    vStripeWindow();
    vWindowMoved();
}

// The window that ends with the list lost a row: the row before the window comes in at its
// start, so that the window stays full while the list has the rows (a window emptied at the
// list's end could not page back). It comes in with its mark. The rows of the list keep their
// numbers: the cursor, the anchor of a Shift range, an open editor and a change notice stay on
// their rows, and the view stays on its rows.
void CQorSheet::vGrowWindowUp()
{
    long at = m_lFrozenRows + 1, cursor = m_lCursorRow;
    vInsertIntoStore(true, at, 1);
    --m_lWindowOffset;
    vRefreshAfterInsert(true, at, 1);
    vTakeMarksBack(at, at);
    m_lCursorRow = cursor;
    if (m_lBaseRow >= at)
        m_lBaseRow = std::min(m_lBaseRow + 1, m_lMaxRow);
    lFillRows(m_lWindowOffset + at, m_lWindowOffset + at);
    vStripeWindow();
    vWindowMoved();
    if (m_hWnd)
        vScrollToRow(lGetBaseRow());
}

long CQorSheet::lCalcIndex(long col, long row)
{
    return lCellIndex(col, lRowPos(row));
}
