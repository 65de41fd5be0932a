#pragma once
// CBoundRows: what the grid keeps on rows of its list, by row number: the cursor row, the
// anchor of a Shift range, the row of the open editor and of the last editor's change notice,
// the row marks (in the row records of the rows the store holds, in a range list for the rows
// a paging window does not hold) and the list's total. Every path that moves rows of the list
// hands the move to vFollow, so that all of them move together; paging the window over an
// unchanged list moves only marks between the row records and the range list.
#include <vector>
#include "qvtool_export.h"
#include "grid/paging/RowMarks.h"
#include "grid/store/QorSheetTypes.h"

// How the rows of a list moved: count rows inserted in front of row first, the rows
// first..first + count - 1 erased, or the rows from first on rearranged (row first + i then
// holds the row that order[i] was).
struct QVTOOL_API CRowMove {
    enum Kind { kInsert, kErase, kReorder };
    Kind kind;
    long first;
    long count;
    const std::vector<long>* pOrder;

    static CRowMove Insert(long first, long count) { return {kInsert, first, count, nullptr}; }
    static CRowMove Erase(long first, long count) { return {kErase, first, count, nullptr}; }
    static CRowMove Reorder(long first, const std::vector<long>& order)
    {
        return {kReorder, first, (long)order.size(), &order};
    }
    // The number a row has after the move; 0 for an erased row.
    long lNewRow(long row) const;
};

class QVTOOL_API CBoundRows {
public:
    // records: the row records of the store (window positions), whose marks are the rows'.
    explicit CBoundRows(std::vector<QGS_COLROWDATA>& records) : m_records(records) {}

    // Everything follows the move. The cursor moves up by the count when rows in front of it
    // are erased; an anchor on an erased row
    // goes to the row that took its place; an editor's or a notice's erased row becomes 0. A
    // known total follows when the list is paged (listTotal).
    void vFollow(const CRowMove& move, bool listTotal);
    // Window positions first..last (absolute row = position + offset) leave the window: their
    // marks wait in the range list; or they came in: they take their marks from it.
    void vMarksLeaveWindow(long first, long last, long offset);
    void vMarksEnterWindow(long first, long last, long offset);
    // Columns moved: the column the notice names follows its column (0 for a deleted one).
    template <class Fn> void vNoticeFollowsCols(Fn newCol)
    {
        if (notice.lCol > 0)
            notice.lCol = newCol(notice.lCol);
    }

    long lCursor = 1;
    long lAnchor = 1;
    long lEdit = 0;                 // the open editor's row; 0 without one or when it was erased
    SS_CELLNOTIFY notice = {};      // what WM_SS_CELLCHANGE of an editor points to
    CRowMarks outside;              // marks of rows a paging window does not hold
    long lTotal = 0;                // rows of a paged list (1,000,000,000 while not known)
    int bTotalKnown = 0;

private:
    static long lFollowingRow(const CRowMove& move, long row);
    long lCursorAfter(const CRowMove& move) const;
    std::vector<QGS_COLROWDATA>& m_records;
};
