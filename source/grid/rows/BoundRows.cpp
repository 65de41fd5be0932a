#include "grid/rows/BoundRows.h"
#include <algorithm>

long CRowMove::lNewRow(long row) const
{
    if (row < first)
        return row;
    switch (kind) {
    case kInsert: return row + count;
    case kErase: return row < first + count ? 0 : row - count;
    default: break;
    }
    if (row >= first + count)
        return row;
    auto moved = std::find(pOrder->begin(), pOrder->end(), row);
    return moved == pOrder->end() ? row : first + (long)(moved - pOrder->begin());
}

// An anchor on an erased row goes to the row that took its place.
long CBoundRows::lFollowingRow(const CRowMove& move, long row)
{
    long moved = move.lNewRow(row);
    return moved > 0 ? moved : std::max(move.first, 1L);
}

// The cursor moves up by the count when rows in front of it are erased (from an erased row
// other than the first one onto a row in front of them).
long CBoundRows::lCursorAfter(const CRowMove& move) const
{
    if (move.kind == CRowMove::kErase)
        return lCursor > move.first ? std::max(lCursor - move.count, 1L) : lCursor;
    return move.lNewRow(lCursor);
}

void CBoundRows::vFollow(const CRowMove& move, bool listTotal)
{
    bool erase = move.kind == CRowMove::kErase;
    lCursor = lCursorAfter(move);
    lAnchor = lFollowingRow(move, lAnchor);
    if (lEdit > 0)
        lEdit = move.lNewRow(lEdit);
    if (notice.lRow > 0)
        notice.lRow = move.lNewRow(notice.lRow);
    if (move.kind == CRowMove::kInsert)
        outside.Insert(move.first, move.count);
    else if (erase)
        outside.Erase(move.first, move.count);
    if (listTotal && bTotalKnown && move.kind != CRowMove::kReorder)
        lTotal = std::max(lTotal + (erase ? -move.count : move.count), 0L);
}

void CBoundRows::vMarksLeaveWindow(long first, long last, long offset)
{
    for (long pos = first; pos <= last; ++pos)
        outside.Set(pos + offset, pos + offset, m_records[pos].bSelected != 0);
}

void CBoundRows::vMarksEnterWindow(long first, long last, long offset)
{
    for (long pos = first; pos <= last; ++pos) {
        long row = pos + offset;
        m_records[pos].bSelected = outside.Has(row) ? 1 : 0;
        outside.Set(row, row, false);
    }
}
