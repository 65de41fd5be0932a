#pragma once
// CRowMap: how the rows of a paging list map onto the host's list when the host took records out
// of it without telling the grid which. It is built from the rows whose records the grid knows
// (by their row values) and the rows the host's list has for them now: a known row whose record
// the list no longer has is gone; every other row moves like the nearest known row before it
// (rows after a gone row move up by one more). A known row that moved up by less than the rows
// before it shows a record the host's list has further down than the grid's numbering (the grid
// filled it while the two disagreed): what is bound to it goes to its record's row, and the rows
// after it move like the known rows before it. A known row whose record the list has further down
// than the row itself follows the rows before it: the host inserted records above it that the
// grid is still to be told of.
#include <map>
#include <set>
#include <utility>
#include <vector>
#include "qvtool_export.h"

class QVTOOL_API CRowMap {
public:
    // known: (row, its row in the host's list now or 0 when the list lost its record), in
    // ascending order of rows.
    explicit CRowMap(const std::vector<std::pair<long, long>>& known);
    // The row's number in the host's list; 0 for a gone row.
    long lNewRow(long row) const;
    // The row that takes the row's place: for a gone row, the row after it.
    long lFollowingRow(long row) const;
    // The last row from row on that moves by the same amount as row.
    long lPieceEnd(long row) const;

private:
    long lShiftAt(long row) const;
    std::map<long, long> m_shift;   // from this row on, rows move up by the amount
    std::set<long> m_gone;
    std::map<long, long> m_apart;   // known rows out of step with the rows before them: their rows
};
