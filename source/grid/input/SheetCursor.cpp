// CQorSheet: the cursor, the selection in the click-selection modes, the marks of columns
// and rows, and the notices that go with a cursor move.
#include "grid/sheet/QorSheet.h"
#include <algorithm>
#include "grid/sheet/SheetMessages.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

HWND CQorSheet::hHost() const
{
    if (m_pParent && m_pParent->GetSafeHwnd())
        return m_pParent->GetSafeHwnd();
    return m_hWnd ? ::GetParent(m_hWnd) : NULL;
}

bool CQorSheet::bInDialog() const
{
    char name[16] = "";
    HWND host = hHost();
    return host && ::GetClassNameA(host, name, sizeof name) && strcmp(name, "#32770") == 0;
}

LRESULT CQorSheet::lSendNotice(UINT message, LPARAM lParam)
{
    LRESULT reply = ::SendMessageA(hHost(), message, m_nId, lParam);
    if (m_hWnd)
        ::SendMessageA(m_hWnd, message, m_nId, lParam);
    return reply;
}

LRESULT CQorSheet::lSendCellNotice(UINT message, long col, long row, long a, long b, long c, bool hostOnly)
{
    SS_CELLNOTIFY notify = {col, row, a, b, c};
    LRESULT reply = ::SendMessageA(hHost(), message, m_nId, (LPARAM)&notify);
    if (!hostOnly && m_hWnd)
        ::SendMessageA(m_hWnd, message, m_nId, (LPARAM)&notify);
    return reply;
}

bool CQorSheet::bAddRule() const
{
    return (m_iMultiSelect & kMultiKeepMarks) || ((m_iMultiSelect & kMultiCtrlAdds) && m_bCtrlDown);
}

// A column or row outside the store has no mark: it reads 0, and what is written to it is lost.
short& CQorSheet::Mark(bool rows, long index)
{
    static short outside;
    outside = 0;
    long pos = rows ? lRowPos(index) : index;
    if (rows ? !bRowPosInStore(pos) : !bColInStore(pos))
        return outside;
    return rows ? m_rowData[pos].bSelected : m_colData[pos].bSelected;
}

// Walks the records of the store (window positions in paging mode, so that no row is paged
// in) and paints once.
void CQorSheet::vClearMarks(bool rows)
{
    long max = rows ? m_lMaxRow : m_lMaxCol;
    bool cleared = false;
    for (long i = 1; i <= max; ++i) {
        short& mark = rows ? m_rowData[i].bSelected : m_colData[i].bSelected;
        cleared = cleared || mark != 0;
        mark = 0;
    }
    if (rows) {
        m_bound.outside.Clear();
        m_bound.pinned.clear();
    }
    if (cleared && m_hWnd && m_bRedraw)
        Invalidate();
}

void CQorSheet::vToggleMark(bool rows, long index)
{
    short& mark = Mark(rows, index);
    short before = mark;
    mark = !mark;
    if (rows)
        vPinMark(lWindowPos(index), before);
    vInvalidateCell(rows ? -1 : index, rows ? index : -1);
    const short firstOnly = kMultiKeepMarks | kMultiFirstOnly;
    if (mark && (m_iMultiSelect & firstOnly) == firstOnly) {
        m_iMultiSelect = 0;
        vClearMarks(rows);
        Mark(rows, index) = 1;
    }
}

// A record of a paging window marked or unmarked where the window shows it (window position; the
// row's mark was before): the mark is the shown record's. Where the window shows a list the host
// changed before it told the grid, the grid may count the record at another row: the mark goes
// there, and the row keeps its mark for the record kept for it (one the row showed before the
// host filled it from the changed list). Otherwise the row's mark is the shown record's now.
void CQorSheet::vPinMark(long pos, short before)
{
    if (!m_bPaging || pos <= m_lFrozenRows || pos > m_lMaxRow || m_rowData[pos].lUserData == 0)
        return;
    long row = lListRow(pos), record = m_rowData[pos].lUserData, counted = lCountedRow(record, row);
    short mark = m_rowData[pos].bSelected;
    if (counted != row) {
        m_rowData[pos].bSelected = before;
        long at = lWindowPos(counted);
        if (at >= 1)
            m_rowData[at].bSelected = mark;
        else
            m_bound.outside.Set(counted, counted, mark != 0);
        m_bound.records[counted] = record;
    } else {
        m_bound.records.erase(row);
    }
    if (mark)
        m_bound.pinned.insert(record);
    else
        m_bound.pinned.erase(record);
}

// In paging mode the rows outside the window are marked where their marks wait for them,
// without paging them in.
void CQorSheet::vMarkRange(long from, long to, bool rows, short mark)
{
    long low = from < to ? from : to, high = from < to ? to : from;
    for (long i = low; i <= high; ++i) {
        if (rows && m_bPaging && lWindowPos(i) < 0) {
            long last = i <= m_lWindowOffset && high > m_lWindowOffset ? m_lWindowOffset : high;
            m_bound.outside.Set(i, last, mark != 0);
            i = last;
            continue;
        }
        short& current = Mark(rows, i);
        if (current != mark) {
            short before = current;
            current = mark;
            if (rows)
                vPinMark(lWindowPos(i), before);
            vInvalidateCell(rows ? -1 : i, rows ? i : -1);
        }
    }
}

namespace {
long Clamp(long value, long low, long high)
{
    return value < low ? low : (value > high ? high : value);
}
}

void CQorSheet::vLimitTarget(long& col, long& row)
{
    col = Clamp(col, 1, m_lMaxCol < 1 ? 1 : m_lMaxCol);
    row = Clamp(row, 1, lLastRow() < 1 ? 1 : lLastRow());
    if (m_lMaxCol >= 1)
        col = lFindVisibleCol(col);
    if (m_lMaxRow >= 1)
        row = lFindVisibleRow(row);
}

// Row mode with Shift: rows between the previous moving end and the anchor that fall out of
// the range anchor..target lose their marks; the rows from the anchor to the target get one.
void CQorSheet::vShiftRows(long target)
{
    long anchor = m_bound.lAnchor, end = m_bound.lCursor;
    long low = anchor < target ? anchor : target;
    long high = anchor < target ? target : anchor;
    if (end < low)
        vMarkRange(end, low - 1, true, 0);
    else if (end > high)
        vMarkRange(high + 1, end, true, 0);
    if (target != anchor)
        vMarkRange(anchor + (target > anchor ? 1 : -1), target, true, 1);
}

void CQorSheet::vCursorOnto(long row)
{
    long pos = lWindowPos(row);
    m_bound.vCursorOnto(row, pos >= 1 && pos <= m_lMaxRow ? m_rowData[pos].lUserData : 0);
}

void CQorSheet::vMoveInMode(long col, long row, long extCols, long extRows)
{
    bool shiftExtends = m_bShiftDown && (m_iMultiSelect & kMultiShift);
    short mode = iSelMode();
    bool rows = mode == kSelRow;
    vInvalidateCursorFrame();
    if (mode == kSelCell) {
        if (shiftExtends) {
            m_lSelExtentCol = col - m_lCursorCol;
            m_lSelExtentRow = row - m_bound.lCursor;
            return;
        }
        m_lSelExtentCol = extCols;
        m_lSelExtentRow = extRows;
    } else if (mode == kSelCol || mode == kSelRow) {
        long target = rows ? row : col;
        if (shiftExtends && rows) {
            vShiftRows(row);
        } else if (shiftExtends) {
            long end = m_lCursorCol + m_lSelExtentCol;
            vMarkRange(end, col, false, 1);
        } else if (m_bMousePress) {
            if (!bAddRule())
                vClearMarks(rows);
            vToggleMark(rows, target);
        } else if (!(m_iMultiSelect & kMultiKeepMarks)) {
            vClearMarks(rows);
            vToggleMark(rows, target);
        }
        if (rows && !shiftExtends)
            m_bound.lAnchor = row;
        m_lSelExtentRow = 0;
        m_lSelExtentCol = (!rows && shiftExtends) ? col - m_lCursorCol : 0;
        if (!rows && shiftExtends) {
            vCursorOnto(row);
            return;
        }
    }
    m_lCursorCol = col;
    vCursorOnto(row);
}

// In paging mode the rows a view of the target row can show, with the target at its top or at
// its bottom, are paged in before the move marks the target: the window keeps its marks by
// position, so a window paged only to follow the cursor would leave the mark on another row.
void CQorSheet::vPageInCursorView(long row)
{
    if (!m_bPaging || !m_hWnd || row <= m_lFrozenRows)
        return;
    long lines = lPageLines(true) + 1;
    bPageInRows(std::max(row - lines, m_lFrozenRows + 1), std::min(row + lines, std::max(lLastRow(), 1L)));
}

void CQorSheet::vMoveCursor(long col, long row, long extCols, long extRows, short quiet)
{
    if (m_pEdit)
        return;
    if (!quiet) {
        int veto = 0;
        ::SendMessageA(hHost(), WM_SS_CURSORCHANGING, m_nId, (LPARAM)&veto);
        if (veto)
            return;
    }
    long baseRow = lGetBaseRow();
    vLimitTarget(col, row);
    vPageInCursorView(row);
    vMoveInMode(col, row, extCols, extRows);
    vKeepBaseRow(baseRow);
    vFollowCursor();
    if (quiet)
        return;
    lSendNotice(WM_SS_CURSORCHANGED, 0);
    vPostToParentAndSelf(WM_SS_CURSORMOVED, 0);
}

void CQorSheet::vSetClickSelect(short mode)
{
    m_iClickSelect = mode & 0x0F;
    m_iHeaderClick = mode & 0xF0;
}

void CQorSheet::vSetListBoxMode(short mode)
{
    m_iClickSelect = kSelRow;
    m_iHeaderClick = 0;
    m_iListBoxMode = mode;
}

void CQorSheet::vSetCurSel(long index, short quiet)
{
    short mode = iSelMode();
    if (mode != kSelCol && mode != kSelRow)
        return;
    bool rows = mode == kSelRow;
    if (index < 0) {
        vClearMarks(rows);
        return;
    }
    if (rows)
        vMoveCursor(lGetBaseCol(), index, 0, 0, quiet);
    else
        vMoveCursor(index, lGetBaseRow(), 0, 0, quiet);
}

long CQorSheet::lGetCurSel()
{
    short mode = iSelMode();
    if (mode != kSelCol && mode != kSelRow)
        return 0;
    bool rows = mode == kSelRow;
    long index = rows ? m_bound.lCursor : m_lCursorCol;
    if (index < 1 || index > (rows ? m_lMaxRow + (m_bPaging ? m_lWindowOffset : 0) : m_lMaxCol))
        return -1;
    return Mark(rows, index) ? index : -1;
}

void CQorSheet::vSetSel(long index, short mark)
{
    short mode = iSelMode();
    if (mode == kSelCol) {
        Range cols = ColRange(index);
        for (long c = cols.first; c <= cols.last; ++c)
            m_colData[c].bSelected = mark;
    } else if (mode == kSelRow) {
        Range rows = RowRange(index);
        for (long r = rows.first; r <= rows.last; ++r) {
            short before = m_rowData[r].bSelected;
            m_rowData[r].bSelected = mark;
            vPinMark(r, before);
        }
        if (index < 0 && mark == 0) {
            m_bound.outside.Clear();
            m_bound.pinned.clear();
        }
    } else {
        return;
    }
    Invalidate();
}

short CQorSheet::bGetSel(long index)
{
    short mode = iSelMode();
    if (mode == kSelCol)
        return index >= 0 && index <= m_lMaxCol ? m_colData[index].bSelected : 0;
    if (mode == kSelRow) {
        if (m_bPaging && index > 0 && lWindowPos(index) < 0)
            return m_bound.outside.Has(index) ? 1 : 0;
        long pos = lRowPos(index);
        return pos >= 0 && pos <= m_lMaxRow ? m_rowData[pos].bSelected : 0;
    }
    return 0;
}

long CQorSheet::lGetSelCount()
{
    short mode = iSelMode();
    if (mode == kSelCell)
        return labs(m_lSelExtentRow) + 1;
    if (mode != kSelCol && mode != kSelRow)
        return 0;
    const std::vector<QGS_COLROWDATA>& records = mode == kSelRow ? m_rowData : m_colData;
    long max = mode == kSelRow ? m_lMaxRow : m_lMaxCol, count = 0;
    for (long i = 1; i <= max; ++i)
        count += records[i].bSelected ? 1 : 0;
    return count + (mode == kSelRow ? m_bound.outside.Count() : 0);
}

void CQorSheet::vGetSelItems(long* pItems)
{
    if (pItems == NULL)
        return;
    short mode = iSelMode();
    if (mode == kSelCell) {
        long step = m_lSelExtentRow < 0 ? -1 : 1;
        for (long i = 0; i <= labs(m_lSelExtentRow); ++i)
            *pItems++ = m_bound.lCursor + i * step;
        return;
    }
    if (mode != kSelCol && mode != kSelRow)
        return;
    const std::vector<QGS_COLROWDATA>& records = mode == kSelRow ? m_rowData : m_colData;
    long max = mode == kSelRow ? m_lMaxRow : m_lMaxCol;
    long offset = mode == kSelRow && m_bPaging ? m_lWindowOffset : 0;
    std::vector<long> items;
    for (long i = 1; i <= max; ++i)
        if (records[i].bSelected)
            items.push_back(i + offset);
    if (mode == kSelRow) {
        m_bound.outside.AppendRows(items);
        std::sort(items.begin(), items.end());
    }
    std::copy(items.begin(), items.end(), pItems);
}

void CQorSheet::vGetSelectRegion(long& cols, long& rows) const
{
    cols = m_lSelExtentCol < 0 ? m_lSelExtentCol - 1 : m_lSelExtentCol + 1;
    rows = m_lSelExtentRow < 0 ? m_lSelExtentRow - 1 : m_lSelExtentRow + 1;
}
