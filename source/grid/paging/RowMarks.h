#pragma once
// CRowMarks: the selection marks of rows a paging grid does not hold in its window, by absolute
// row number. Marked rows are kept as ranges, so that a Shift range over millions of rows
// costs a few entries.
#include <map>
#include <utility>
#include <vector>
#include "qvtool_export.h"

class QVTOOL_API CRowMarks {
public:
    // Marks or unmarks the rows first..last (in either order).
    void Set(long first, long last, bool marked);
    bool Has(long row) const;
    long Count() const;
    // The marked rows in ascending order, appended.
    void AppendRows(std::vector<long>& rows) const;
    // The marked ranges (first and last row) in ascending order.
    std::vector<std::pair<long, long>> Ranges() const { return {m_ranges.begin(), m_ranges.end()}; }
    void Clear() { m_ranges.clear(); }
    // Rows were inserted before row at (count of them) or the rows at..at + count - 1 deleted:
    // the marks of the rows after them follow their rows.
    void Insert(long at, long count);
    void Erase(long at, long count);

private:
    void vCut(long first, long last);
    // Moves every range from row at on by the distance (a range holding at is split there).
    void vMoveFrom(long at, long distance);
    std::map<long, long> m_ranges;   // first row of a range -> its last row; ranges never touch
};
