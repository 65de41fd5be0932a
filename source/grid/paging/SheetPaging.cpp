// CQorSheet: paging mode. The grid's rows after the frozen ones are a window of at most 300 rows
// over a list the host fills on demand; absolute row = window position + offset. Outside paging
// mode a row's window position is the row itself.
#include "grid/sheet/QorSheet.h"
#include <algorithm>
#include <map>

namespace {
const long kWindowRows = 300;
}

// The host fills with painting held: the window is painted once when its rows are in, and what
// the rows set off elsewhere is done once (m_pfnRowsFilled). The records kept for bound rows
// learn which of them the rows show, and a value that waits for its notice goes back into its
// record's row.
long CQorSheet::lFillRows(long first, long last)
{
    if (!m_pfnFill)
        return last;
    BOOL redraw = m_bRedraw;
    m_bRedraw = FALSE;
    ++m_nHostFills;
    long filled = m_pfnFill(this, first, last);
    if (--m_nHostFills == 0 && m_pfnRowsFilled)
        m_pfnRowsFilled(this);
    m_bound.vRowsFilled(first, std::min(filled, last), m_lWindowOffset);
    vRestoreWaitingValue(first, std::min(filled, last));
    vAimNotice();
    m_bRedraw = redraw;
    return filled;
}

// An open editor closes first, while the rows still follow the list they showed: in paging mode
// its value then waits for its notice (vKeepWaitingValue), and goes into its record's row of the
// list the grid starts over; the notice names that row where the window holds the record, else
// the record by its row value.
void CQorSheet::vSetCallbackMode(SS_FILLPROC pfnFill, long total)
{
    vCloseEdit();
    CWaitingValue waiting = m_bound.waiting;
    SS_CELLNOTIFY notice = m_bound.notice;
    if (m_bPaging) {
        m_bPaging = 0;
        m_bound.bTotalKnown = 0;
        m_bound.lTotal = 0;
        m_lWindowOffset = 0;
        if (m_lMaxRow > 1) {
            vScrollToRow(1);
            vScrollToCol(1);
            vMoveCursor(1, 1, 0, 0, 0);
            vSetMaxRow(1);
        }
    }
    m_bound.vForgetOutside();
    m_bound.waiting = CWaitingValue();
    m_bound.bTotalKnown = total >= 0;
    m_bound.lTotal = m_bound.bTotalKnown ? total : CBoundRows::kUnknownTotal;
    vSetMaxRow(m_bound.bTotalKnown ? std::min(total, kWindowRows) : kWindowRows);
    m_bLayoutValid = 0;
    m_lWindowOffset = 0;
    m_lTailFilled = m_lHeadFilled = 0;
    m_bListOutOfStep = false;
    m_pfnFill = pfnFill;
    if (pfnFill) {
        m_bPaging = 1;
        if (waiting.bWaiting) {
            m_bound.waiting = waiting;
            m_bound.notice = notice;
        }
        long n = m_lMaxRow;
        if (n >= 1) {
            long filled = lFillRows(1, n);
            if (filled < n)
                vTakeShortTotal(std::max(filled, 0L));
        }
        vAimNotice();
    }
    if (m_hWnd)
        Invalidate();
}

// The first fill gave fewer rows than the window holds: that is the whole list, and the
// window ends with it.
void CQorSheet::vTakeShortTotal(long total)
{
    m_bound.lTotal = total;
    m_bound.bTotalKnown = 1;
    vSetWindowRows(total);
}

// The window holds rows rows from its start on; the host's list and what is bound to its rows
// stay. Rows that come in at its end take their marks, rows that leave put theirs aside.
void CQorSheet::vSetWindowRows(long rows)
{
    long size = m_lMaxRow;
    if (rows > size) {
        vAddLines(true, size + 1, rows - size);
        m_bound.vMarksEnterWindow(size + 1, rows, m_lWindowOffset);
    } else if (rows < size) {
        m_lTailFilled = std::max(m_lTailFilled - (size - rows), 0L);
        m_lHeadFilled = std::min(m_lHeadFilled, std::max(rows - m_lFrozenRows, 0L));
        vCloseEditBefore(true, rows + 1);
        m_bound.vMarksLeaveWindow(rows + 1, size, m_lWindowOffset);
        vDropLines(true, rows + 1, size - rows);
    }
}

void CQorSheet::vRowsMoved(const CRowMove& move)
{
    m_bound.vFollow(move, m_bPaging != 0);
}

// Moves the window by shift rows (negative: up the list) and lets the host fill the rows that
// came in. Cells, row user values and marks move; heights and hidden flags stay. Rows that
// come in start without a user value until the host gives them one, and with the mark they
// had when they left. An editor whose row leaves closes first.
void CQorSheet::vShiftWindow(long shift)
{
    vCloseEditLeaving(shift);
    long size = m_lMaxRow;
    bool deleting = m_nListDeletes > 0;
    m_lTailFilled = deleting ? std::min(std::max(m_lTailFilled + shift, 0L), size) : 0;
    m_lHeadFilled = deleting ? std::min(std::max(m_lHeadFilled - shift, 0L), size) : 0;
    m_bPaging = 0;
    if (shift < 0) {
        long s = -shift;
        m_bound.vMarksLeaveWindow(std::max(size - s + 1, 1L), size, m_lWindowOffset + s);
        vMoveWindowRows(shift);
        for (long r = 1; r <= std::min(s, size); ++r)
            m_rowData[r].lUserData = 0;
        m_bound.vMarksEnterWindow(1, std::min(s, size), m_lWindowOffset);
        m_bPaging = 1;
        long last = m_lWindowOffset + std::min(s, size);
        lFillPagedRows(m_lWindowOffset + 1, last, s < size ? last + 1 : 0);
        vStripeWindow();
        return;
    }
    long t = shift;
    m_bound.vMarksLeaveWindow(1, std::min(t, size), m_lWindowOffset - t);
    vMoveWindowRows(shift);
    for (long r = std::max(size - t + 1, 1L); r <= size; ++r)
        m_rowData[r].lUserData = 0;
    m_bound.vMarksEnterWindow(std::max(size - t + 1, 1L), size, m_lWindowOffset);
    m_bPaging = 1;
    long first = std::max(m_lWindowOffset + size - t + 1, m_lWindowOffset + 1), last = m_lWindowOffset + size;
    long filled = lFillPagedRows(first, last, t < size ? first - 1 : 0);
    // A list of unknown length ends where the host's rows end. A known length stays: a host whose
    // rows end before it has taken records out of its list that it has not told the grid of yet.
    if (filled > m_bound.lTotal) {
        m_bound.lTotal = filled;
    } else if (!m_bound.bTotalKnown && filled < last) {
        m_bound.lTotal = std::max(filled, first - 1);
        m_bound.bTotalKnown = 1;
    }
    vStripeWindow();
}

// The rows that stay in the window take their cells, row user values and marks shift places up
// (down for a negative shift). The cells move past the rows' group marks, which stay: the sums
// follow.
void CQorSheet::vMoveWindowRows(long shift)
{
    long size = m_lMaxRow;
    CSumsFollow follow(*this, ColRange(SS_ALLDATA), Range{1, size});
    auto move = [&](long r) {
        m_cells.SwapRows(r, r - shift);
        m_rowData[r - shift].lUserData = m_rowData[r].lUserData;
        m_rowData[r - shift].bSelected = m_rowData[r].bSelected;
    };
    if (shift < 0)
        for (long r = size + shift; r >= 1; --r)
            move(r);
    else
        for (long r = 1 + shift; r <= size; ++r)
            move(r);
}

// The kept row is not checked while the grid carries out a host's delete: the host's list may
// lack records the grid has not been told of yet then, and the rows filled are looked after by
// m_lTailFilled and m_lHeadFilled.
long CQorSheet::lFillPagedRows(long first, long last, long kept)
{
    long filled = lFillRows(first, last);
    if (kept != 0 && m_nListDeletes == 0 && !bRowInStep(kept))
        m_bListOutOfStep = true;
    return filled;
}

// A row the host's list no longer has, or that shows another record once the host filled it
// again, goes on carrying its own row value, so that a walk through the list places what is bound
// to it with its record. A row outside the window or without a row value tells nothing.
bool CQorSheet::bRowInStep(long row)
{
    long pos = lWindowPos(row);
    long record = pos > m_lFrozenRows ? m_rowData[pos].lUserData : 0;
    if (record == 0)
        return true;
    bool inStep = lFillRows(row, row) >= row && m_rowData[pos].lUserData == record;
    m_rowData[pos].lUserData = record;
    vAimNotice();
    return inStep;
}

// The caller has set the offset the shift leads to. An open editor whose row the shift lets go
// closes while the window still holds its row (with the offset it had), so that its value goes
// into the record it was typed into: the editor's row never leaves the window while it is open.
void CQorSheet::vCloseEditLeaving(long shift)
{
    long offset = m_lWindowOffset, pos = m_bound.lEdit - (offset - shift);
    bool leaves = shift > 0 ? pos <= shift : pos > m_lMaxRow + shift;
    if (m_pEdit == NULL || m_bound.lEdit <= m_lFrozenRows || !leaves)
        return;
    m_lWindowOffset = offset - shift;
    vCloseEdit();
    m_lWindowOffset = offset;
}

// Rows paged in take the zebra stripes of their place in the list.
void CQorSheet::vStripeWindow()
{
    if (m_bZebra && m_lMaxRow >= 1)
        vRedrawZebra(lListRow(1), 0);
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
        long excess = m_bound.bTotalKnown ? std::max(m_lWindowOffset + t + size - m_bound.lTotal, 0L) : 0;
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

// One row of the list (absolute row) is gone. In paging mode a row of the window has its window
// position deleted (the known total drops by one with it and what is bound to the rows after it
// follows them) and the host fills the row that moves up into the window's end, when it has
// one. A row outside the window is not paged in (the host's list no longer has it): what is
// bound to the rows after it follows them, and above the window the window moves up with its
// rows.
void CQorSheet::vDeleteListRow(long row)
{
    if (!m_bPaging) {
        vDeleteRows(row, 1);
        return;
    }
    CListDelete deleting(*this);
    long pos = lWindowPos(row);
    if (row < 1 || (m_bound.bTotalKnown && row > m_bound.lTotal))
        return;
    if (pos < 1) {
        if (row <= m_lWindowOffset + m_lFrozenRows)
            vRowGoneAbove(row);
        else
            vRowsMoved(CRowMove::Erase(row, 1));
        return;
    }
    if (pos > m_lMaxRow - m_lTailFilled)
        --m_lTailFilled;
    if (pos <= m_lFrozenRows + m_lHeadFilled)
        --m_lHeadFilled;
    vDeleteRows(pos, 1);
    vFillWindowEnd();
    vRereadStaleTail();
    if (m_lMaxRow < kWindowRows && m_lWindowOffset > 0 && m_lWindowOffset + m_lMaxRow >= m_bound.lTotal)
        vGrowWindowUp();
    vRereadHeadAhead();
}

// After a delete in the window the host's next row moves up into the window's end. A host without
// it ends a list of unknown length with the window.
void CQorSheet::vFillWindowEnd()
{
    long end = m_lWindowOffset + m_lMaxRow;
    if (m_lMaxRow >= kWindowRows || end >= m_bound.lTotal)
        return;
    vSetWindowRows(m_lMaxRow + 1);
    ++m_lTailFilled;
    if (lFillRows(end + 1, end + 1) < end + 1 && !m_bound.bTotalKnown) {
        m_bound.lTotal = end;
        m_bound.bTotalKnown = 1;
        vSetWindowRows(m_lMaxRow - 1);
    }
}

// A host that took several records out of its list before it tells the grid of each one fills
// the window's end from rows further down its list than the grid's numbering has got to: rows it
// has no record for stay empty, and a record shows twice, the one before it not at all. The empty
// rows are read again, and the rows from the earlier place of a doubled record on, until none
// doubles a row before it; once the grid is told of every record, they show what the list holds.
// Only rows filled at the end after deletes are read again: a record that doubles a row before
// them comes from a host whose list has a record the grid has not been told of yet (an insert
// it tells next, or a record it deletes after telling the grid), and reading the rows again
// from there would show the window's records at the wrong rows.
void CQorSheet::vRereadStaleTail()
{
    long pos = lLastFilledPos();
    if (pos > m_lFrozenRows && pos < m_lMaxRow) {
        lFillRows(lListRow(pos + 1), lListRow(m_lMaxRow));
        pos = lLastFilledPos();
    }
    while (pos > m_lFrozenRows + 1) {
        long record = m_rowData[pos].lUserData, twin = pos - 1;
        while (twin > m_lFrozenRows && m_rowData[twin].lUserData != record)
            --twin;
        if (record == 0 || twin <= std::max(m_lFrozenRows, m_lMaxRow - m_lTailFilled))
            return;
        lFillRows(lListRow(twin), lListRow(m_lMaxRow));
        pos = twin;
    }
}

// The last window position that carries a row value (the frozen rows' count when none does).
long CQorSheet::lLastFilledPos() const
{
    long pos = m_lMaxRow;
    while (pos > m_lFrozenRows && m_rowData[pos].lUserData == 0)
        --pos;
    return pos;
}

// One row of the list (absolute row) is new: the rows from it on move down with what is bound to
// them, and a known total grows. At a window position (or right behind the window's last row) it
// comes into the window, which the host fills, and the window keeps its size: the row pushed out
// of its end puts its mark aside. Above the window the window moves down with its rows.
// The window may have paged in rows from the host's list after the host put the row in and before
// it told the grid: they already count the row, and moved down once more. Then the window's rows
// are read again, and what the user gave the records goes with them to the rows that show them.
void CQorSheet::vInsertListRow(long row)
{
    if (!m_bPaging) {
        vInsertRows(row, 1);
        return;
    }
    if (row < 1 || (m_bound.bTotalKnown && row > m_bound.lTotal + 1))
        return;
    long pos = row - m_lWindowOffset;
    if (pos > m_lFrozenRows && (pos <= m_lMaxRow || (pos == m_lMaxRow + 1 && m_lMaxRow < kWindowRows))) {
        if (pos > m_lMaxRow - m_lTailFilled)
            ++m_lTailFilled;
        if (pos <= m_lFrozenRows + m_lHeadFilled)
            ++m_lHeadFilled;
        vInsertRows(pos, 1);
        if (m_lMaxRow > kWindowRows)
            vSetWindowRows(kWindowRows);
        lFillRows(row, row);
    } else {
        vRowsMoved(CRowMove::Insert(row, 1));
        if (pos <= m_lFrozenRows) {
            ++m_lWindowOffset;
            vStripeWindow();
            vWindowMoved();
        }
    }
    if (!bWindowInStepAfter(row)) {
        m_bListOutOfStep = false;
        vRereadRows(m_lFrozenRows + 1, m_lMaxRow);
        // What the user gave records outside the window may have left it while the window showed
        // the changed list, at the rows that list has them at: the host's list places them.
        if (bRecordsOutside())
            lRebindToList(0);
    } else if (!bBoundRecordsInStep(row + 1)) {
        // The window may have paged in the changed list, the user acted there and the window
        // paged on, before the host told of the insert: what is kept outside the window after the
        // row then already counted it. The host's list places it.
        lRebindToList(0);
    }
}

// Whether the window's rows after the row (absolute) follow the host's list: a window paged out
// of step says no; else the first of them and the window's last row, filled again, tell (rows
// paged in at either end, or the whole window).
bool CQorSheet::bWindowInStepAfter(long row)
{
    long after = std::max(row + 1, lListRow(m_lFrozenRows + 1)), last = lListRow(m_lMaxRow);
    return !m_bListOutOfStep && (after > last || (bRowInStep(after) && bRowInStep(last)));
}

// The host's list lost a row above the window, which the window's rows followed up: the window
// moves up by one with its rows, so that they and what is bound to them (and the view) stay
// with their records. Which row went is not known; the row just above the window is taken for
// it. A known total drops with it.
void CQorSheet::vListRowGoneAbove()
{
    if (m_bPaging && m_lWindowOffset >= 1)
        vRowGoneAbove(m_lWindowOffset);
}

// The window's rows keep what they show: a host that took further records out of its list before
// it tells the grid of them would fill them from rows its numbering has not got to. Only rows the
// host filled during deletes from a list that already lacked this row are read again: those at
// the window's end, and those at its start that show a record shown again further down.
void CQorSheet::vRowGoneAbove(long row)
{
    vRowsMoved(CRowMove::Erase(row, 1));
    --m_lWindowOffset;
    vRereadHeadAhead();
    if (m_lTailFilled > 0)
        lFillRows(lListRow(m_lMaxRow - m_lTailFilled + 1), lListRow(m_lMaxRow));
    vStripeWindow();
    vWindowMoved();
}

// The rows that came in at the window's start during deletes and show a record the window shows
// again further down are read again; those that still do stay counted (the host's list still
// lacks records above them that the grid has not been told of).
void CQorSheet::vRereadHeadAhead()
{
    long first = m_lFrozenRows + 1, head = lHeadAhead(m_lHeadFilled);
    if (head > 0)
        lFillRows(lListRow(first), lListRow(first + head - 1));
    m_lHeadFilled = lHeadAhead(head);
}

// Of the first count rows after the frozen ones, those up to the last one that shows a record the
// window shows again further down (a row that came in at the window's start from a list lacking
// records above it): their count.
long CQorSheet::lHeadAhead(long count) const
{
    if (count <= 0)
        return 0;
    std::map<long, long> shown;
    for (long pos = m_lFrozenRows + 1; pos <= m_lMaxRow; ++pos)
        ++shown[m_rowData[pos].lUserData];
    long ahead = 0;
    for (long n = 1; n <= count && m_lFrozenRows + n <= m_lMaxRow; ++n) {
        long record = m_rowData[m_lFrozenRows + n].lUserData;
        if (record != 0 && --shown[record] > 0)
            ahead = n;
    }
    return ahead;
}

// The window that ends with the list lost a row: the row before the window comes in at its
// start, so that the window stays full while the list has the rows (a window emptied at the
// list's end could not page back). It comes in with its mark. The rows of the list keep their
// numbers, and the view stays on its rows.
void CQorSheet::vGrowWindowUp()
{
    long at = m_lFrozenRows + 1;
    vInsertIntoStore(true, at, 1);
    --m_lWindowOffset;
    vRefreshAfterInsert(true, at, 1);
    m_bound.vMarksEnterWindow(at, at, m_lWindowOffset);
    if (m_lBaseRow >= at)
        m_lBaseRow = std::min(m_lBaseRow + 1, m_lMaxRow);
    ++m_lHeadFilled;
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
