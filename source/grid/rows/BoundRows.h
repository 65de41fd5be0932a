#pragma once
// CBoundRows: what the grid keeps on rows of its list, by row number: the cursor row, the
// anchor of a Shift range, the row of the open editor and of the last editor's change notice,
// the row marks (in the row records of the rows the store holds, in a range list for the rows
// a paging window does not hold) and the list's total. Every path that moves rows of the list
// hands the move to vFollow, so that all of them move together; paging the window over an
// unchanged list moves only marks between the row records and the range list.
// A row's number names its record only while the host's list and the grid agree. So that what
// is bound to rows outside a paging window can find its records again when they do not, the
// row values those rows showed when they left the window are kept with them (records), and a
// host's list that changed behind the grid's back is mapped onto the rows by vRemap.
#include <map>
#include <set>
#include <string>
#include <vector>
#include "qvtool_export.h"
#include "grid/paging/RowMarks.h"
#include "grid/rows/RowMap.h"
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

// The value the last editor closed with while its posted change notice waits for the host: a
// paging window that lets the row go before the notice arrives has the host fill it anew, and
// the value goes back over what the host filled. It belongs to its record (its row value): the
// row is only where the grid last knew the record.
struct CWaitingValue {
    bool bWaiting = false;
    bool bLost = false;         // the record went from the list before the notice arrived
    long lRecord = 0;           // the row value of the edited row (0: the rows carry none)
    long lRow = 0;              // the record's row as the grid counts its list
    QGS_CELLDATA cell = {};     // the cell's format and value
    std::string text;           // a text cell's text
};

class QVTOOL_API CBoundRows {
public:
    // store: the row records of the store (window positions), whose marks are the rows'.
    explicit CBoundRows(std::vector<QGS_COLROWDATA>& store) : m_records(store) {}

    // Everything follows the move. The cursor moves up by the count when rows in front of it
    // are erased; an anchor on an erased row
    // goes to the row that took its place; an editor's or a notice's erased row becomes 0. A
    // known total follows when the list is paged (listTotal).
    void vFollow(const CRowMove& move, bool listTotal);
    // Window positions first..last (absolute row = position + offset) leave the window: their
    // marks wait in the range list; or they came in: they take their marks from it.
    // Rows that leave keep the row values of the rows anything is bound to (records).
    void vMarksLeaveWindow(long first, long last, long offset);
    void vMarksEnterWindow(long first, long last, long offset);
    // The host filled the rows first..last of the window: a row that shows the record kept for
    // it no longer needs it kept. One that shows another record keeps it: the host's list then
    // lacks records the grid was not told of, and what is bound to the row is the kept record's.
    void vRowsFilled(long first, long last, long offset);
    // The host's list changed without telling the grid: everything moves onto the rows the map
    // gives; what was bound to a gone row goes (the cursor and the anchor to the row after it).
    void vRemap(const CRowMap& map);
    // No row outside the window is marked or known any more, nor the cursor's record, nor a
    // record marked where the window showed it.
    void vForgetOutside();
    // The waiting value's record is at the row now (0: it went from the list, and so does the
    // value; the notice then names nothing).
    void vWaitingAt(long row);
    // The cursor goes onto the row, which shows the record with the row value (0: none).
    void vCursorOnto(long row, long record)
    {
        lCursor = lCursorRecordRow = row;
        lCursorRecord = record;
    }
    // Whether the row outside a paging window is marked, or the cursor, the anchor, the editor or
    // the notice is on it.
    bool bHeldOutside(long row) const { return outside.Has(row) || bBound(row); }
    // The row value of the record the cursor went onto, while the cursor stays with it (0: none).
    long lCursorRecordNow() const { return lCursorRecordRow == lCursor ? lCursorRecord : 0; }
    // Columns moved: the column the notice names follows its column (0 for a deleted one).
    template <class Fn> void vNoticeFollowsCols(Fn newCol)
    {
        if (notice.lCol > 0)
            notice.lCol = newCol(notice.lCol);
    }

    long lCursor = 1;
    long lAnchor = 1;
    long lCursorRecord = 0;         // the row value the cursor's row showed when the cursor went there
    long lCursorRecordRow = 0;      // that row, as it followed the moves of the list (0: lost)
    long lEdit = 0;                 // the open editor's row; 0 without one or when it was erased
    long lEditRecord = 0;           // the row value that row carried when the editor opened
    SS_CELLNOTIFY notice = {};      // what WM_SS_CELLCHANGE of an editor points to
    CRowMarks outside;              // marks of rows a paging window does not hold
    std::map<long, long> records;   // row values of bound rows a paging window does not show
    // Row values of the records the user marked where the window showed them: their marks belong
    // to the records. A mark given to a row the window did not hold (a Shift range) belongs to the
    // row as the grid counts the list.
    std::set<long> pinned;
    CWaitingValue waiting;          // the value behind the posted notice
    static constexpr long kUnknownTotal = 1000000000;
    long lTotal = 0;                // rows of a paged list (kUnknownTotal while not known)
    int bTotalKnown = 0;

private:
    static long lFollowingRow(const CRowMove& move, long row);
    bool bBound(long row) const { return row == lCursor || row == lAnchor || row == lEdit || row == notice.lRow; }
    void vRecordsFollow(const CRowMove& move);
    long lCursorAfter(const CRowMove& move) const;
    std::vector<QGS_COLROWDATA>& m_records;
};
