#include "grid/rows/BoundRows.h"
#include <algorithm>
#include <iterator>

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
    long cursor = lCursor;
    lCursor = lCursorAfter(move);
    lCursorRecordRow = lCursorRecordRow == cursor && move.lNewRow(cursor) == lCursor ? lCursor : 0;
    lAnchor = lFollowingRow(move, lAnchor);
    if (lEdit > 0)
        lEdit = move.lNewRow(lEdit);
    if (notice.lRow > 0)
        notice.lRow = move.lNewRow(notice.lRow);
    vWaitingAt(move.lNewRow(waiting.lRow));
    vRecordsFollow(move);
    if (move.kind == CRowMove::kInsert)
        outside.Insert(move.first, move.count);
    else if (erase)
        outside.Erase(move.first, move.count);
    if (listTotal && bTotalKnown && move.kind != CRowMove::kReorder)
        lTotal = std::max(lTotal + (erase ? -move.count : move.count), 0L);
}

void CBoundRows::vRecordsFollow(const CRowMove& move)
{
    std::map<long, long> moved;
    for (const auto& record : records) {
        long row = move.lNewRow(record.first);
        if (row > 0)
            moved[row] = record.second;
    }
    records.swap(moved);
}

void CBoundRows::vMarksLeaveWindow(long first, long last, long offset)
{
    for (long pos = first; pos <= last; ++pos) {
        long row = pos + offset;
        bool marked = m_records[pos].bSelected != 0;
        outside.Set(row, row, marked);
        if ((marked || bBound(row)) && m_records[pos].lUserData != 0)
            records.emplace(row, m_records[pos].lUserData);
    }
}

void CBoundRows::vMarksEnterWindow(long first, long last, long offset)
{
    for (long pos = first; pos <= last; ++pos) {
        long row = pos + offset;
        m_records[pos].bSelected = outside.Has(row) ? 1 : 0;
        outside.Set(row, row, false);
    }
}

void CBoundRows::vRowsFilled(long first, long last, long offset)
{
    for (auto it = records.lower_bound(first); it != records.end() && it->first <= last;) {
        long pos = it->first - offset;
        bool shown = pos >= 1 && pos < (long)m_records.size() && m_records[pos].lUserData == it->second;
        it = shown ? records.erase(it) : std::next(it);
    }
}

void CBoundRows::vRemap(const CRowMap& map)
{
    lCursor = std::max(map.lFollowingRow(lCursor), 1L);
    lAnchor = std::max(map.lFollowingRow(lAnchor), 1L);
    if (lEdit > 0)
        lEdit = map.lNewRow(lEdit);
    if (notice.lRow > 0)
        notice.lRow = map.lNewRow(notice.lRow);
    if (waiting.lRecord == 0)
        vWaitingAt(notice.lRow);
    std::vector<std::pair<long, long>> ranges = outside.Ranges();
    outside.Clear();
    for (const auto& range : ranges)
        for (long row = range.first; row <= range.second;) {
            long end = std::min(range.second, map.lPieceEnd(row)), moved = map.lNewRow(row);
            if (moved > 0)
                outside.Set(moved, moved + (end - row), true);
            row = end + 1;
        }
}

void CBoundRows::vWaitingAt(long row)
{
    if (!waiting.bWaiting)
        return;
    if (row > 0) {
        waiting.lRow = row;
        return;
    }
    waiting.bWaiting = false;
    waiting.bLost = true;
    notice.lRow = notice.lKeys = 0;
}

void CBoundRows::vForgetOutside()
{
    outside.Clear();
    records.clear();
    pinned.clear();
    lCursorRecordRow = 0;
}
