#include "grid/paging/RowMarks.h"
#include <iterator>
#include <utility>

void CRowMarks::Set(long first, long last, bool marked)
{
    if (first > last)
        std::swap(first, last);
    vCut(first, last);
    if (!marked)
        return;
    // Ranges that touch the new one merge with it.
    auto next = m_ranges.find(last + 1);
    if (next != m_ranges.end()) {
        last = next->second;
        m_ranges.erase(next);
    }
    auto before = m_ranges.lower_bound(first);
    if (before != m_ranges.begin() && std::prev(before)->second == first - 1) {
        --before;
        first = before->first;
        m_ranges.erase(before);
    }
    m_ranges[first] = last;
}

// Takes the rows first..last out of every range.
void CRowMarks::vCut(long first, long last)
{
    auto it = m_ranges.lower_bound(first);
    if (it != m_ranges.begin() && std::prev(it)->second >= first)
        --it;
    while (it != m_ranges.end() && it->first <= last) {
        long from = it->first, to = it->second;
        it = m_ranges.erase(it);
        if (from < first)
            m_ranges[from] = first - 1;
        if (to > last) {
            m_ranges[last + 1] = to;
            break;
        }
    }
}

bool CRowMarks::Has(long row) const
{
    auto it = m_ranges.upper_bound(row);
    return it != m_ranges.begin() && std::prev(it)->second >= row;
}

long CRowMarks::Count() const
{
    long count = 0;
    for (const auto& range : m_ranges)
        count += range.second - range.first + 1;
    return count;
}

void CRowMarks::AppendRows(std::vector<long>& rows) const
{
    for (const auto& range : m_ranges)
        for (long row = range.first; row <= range.second; ++row)
            rows.push_back(row);
}

void CRowMarks::vMoveFrom(long at, long distance)
{
    auto it = m_ranges.lower_bound(at);
    if (it != m_ranges.begin() && std::prev(it)->second >= at) {
        auto held = std::prev(it);
        long last = held->second;
        held->second = at - 1;
        it = m_ranges.emplace_hint(it, at, last);
    }
    std::map<long, long> moved(m_ranges.begin(), it);
    for (; it != m_ranges.end(); ++it)
        moved.emplace_hint(moved.end(), it->first + distance, it->second + distance);
    m_ranges.swap(moved);
}

void CRowMarks::Insert(long at, long count)
{
    if (count > 0)
        vMoveFrom(at, count);
}

void CRowMarks::Erase(long at, long count)
{
    if (count <= 0)
        return;
    vCut(at, at + count - 1);
    vMoveFrom(at + count, -count);
    // The ranges on both sides of the gap may touch now.
    auto after = m_ranges.find(at);
    if (after != m_ranges.end() && after != m_ranges.begin() && std::prev(after)->second == at - 1) {
        std::prev(after)->second = after->second;
        m_ranges.erase(after);
    }
}
