/*
 * Turns known rows and their present list rows into a piecewise upward shift: the constructor
 * records where the shift changes, which rows are gone and which stand apart; lookups take a row's
 * shift from the last change at or before it.
 */
#include "grid/rows/RowMap.h"
#include <algorithm>
#include <climits>
#include <iterator>

CRowMap::CRowMap(const std::vector<std::pair<long, long>>& known)
{
    long shift = 0;
    for (const auto& row : known) {
        if (row.second == 0) {
            m_gone.insert(row.first);
            // Gone row 5 at shift 0: rows from 6 on move up by 1.
            m_shift[row.first + 1] = ++shift;
            continue;
        }
        long moved = row.first - row.second;
        // Shift 2 and (9, 8): moved 1, so row 9 alone maps to 8 and the shift stays.
        if (moved < shift) {
            if (moved >= 0)
                m_apart[row.first] = row.second;
            continue;
        }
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
    auto apart = m_apart.find(row);
    return apart != m_apart.end() ? apart->second : row - lShiftAt(row);
}

long CRowMap::lPieceEnd(long row) const
{
    if (m_gone.count(row) || m_apart.count(row))
        return row;
    long end = LONG_MAX;
    auto shift = m_shift.upper_bound(row);
    if (shift != m_shift.end())
        end = shift->first - 1;
    auto gone = m_gone.upper_bound(row);
    if (gone != m_gone.end())
        end = std::min(end, *gone - 1);
    auto apart = m_apart.upper_bound(row);
    if (apart != m_apart.end())
        end = std::min(end, apart->first - 1);
    return end;
}
