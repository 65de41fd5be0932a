#include "grid/rows/RowMap.h"
#include <climits>
#include <iterator>

CRowMap::CRowMap(const std::vector<std::pair<long, long>>& known)
{
    long shift = 0;
    for (const auto& row : known) {
        if (row.second == 0) {
            m_gone.insert(row.first);
            m_shift[row.first + 1] = ++shift;
            continue;
        }
        long moved = row.first - row.second;
        if (moved < shift)
            continue;
        if (moved != shift)
            m_shift[row.first] = shift = moved;
    }
}

long CRowMap::lShiftAt(long row) const
{
    auto next = m_shift.upper_bound(row);
    return next == m_shift.begin() ? 0 : std::prev(next)->second;
}

long CRowMap::lNewRow(long row) const
{
    return m_gone.count(row) ? 0 : lFollowingRow(row);
}

long CRowMap::lFollowingRow(long row) const
{
    return row - lShiftAt(row);
}

long CRowMap::lPieceEnd(long row) const
{
    if (m_gone.count(row))
        return row;
    long end = LONG_MAX;
    auto shift = m_shift.upper_bound(row);
    if (shift != m_shift.end())
        end = shift->first - 1;
    auto gone = m_gone.upper_bound(row);
    if (gone != m_gone.end() && *gone - 1 < end)
        end = *gone - 1;
    return end;
}
