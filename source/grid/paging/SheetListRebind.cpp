// CQorSheet: a paging list whose host took records out of its list before it told the grid which,
// where the grid cannot place them: a record outside the window, or several records at once. The
// grid knows the records of the window's rows and of the bound rows outside it (by their row
// values); it looks them up in the host's list, and what is bound to rows goes with its record.
#include "grid/sheet/QorSheet.h"
#include "grid/rows/RowMap.h"
#include <algorithm>
#include <climits>
#include <set>

// A record kept for a bound row wins over what the row shows (the host filled it while its list
// and the grid disagreed). Of a record shown at two rows only the later counts: the earlier one
// came in at the window's start from a list that already lacked a record above it.
std::vector<std::pair<long, long>> CQorSheet::KnownRecords() const
{
    std::map<long, long> known;
    std::map<long, long> rowOf;
    for (long pos = m_lFrozenRows + 1; pos <= m_lMaxRow; ++pos) {
        long record = m_rowData[pos].lUserData;
        if (record == 0)
            continue;
        auto seen = rowOf.find(record);
        if (seen != rowOf.end())
            known.erase(seen->second);
        known[lListRow(pos)] = rowOf[record] = record;
    }
    for (const auto& record : m_bound.records)
        known[record.first] = record.second;
    return {known.begin(), known.end()};
}

// The window pages through the list a whole window at a time, so that the host fills every row
// read; the rows the window held at its start are filled again, as the host's list may have
// changed under them. The list's length is found anew at its end (a list shorter than the window
// ends with the first fill). A record met twice has the row -1. A window without rows (an empty
// list) has nothing to walk.
long CQorSheet::lWalkList(long value, std::map<long, long>& rows)
{
    long found = 0, size = m_lMaxRow - m_lFrozenRows;
    if (size <= 0)
        return 0;
    m_bound.bTotalKnown = 0;
    m_bound.lTotal = CBoundRows::kUnknownTotal;
    vPageWindowTo(0);
    long first = lListRow(m_lFrozenRows + 1), filled = lFillRows(first, lListRow(m_lMaxRow));
    if (filled < lListRow(m_lMaxRow)) {
        m_bound.lTotal = std::max(filled, first - 1);
        m_bound.bTotalKnown = 1;
    }
    for (long offset = 0; size > 0; offset += size) {
        vPageWindowTo(offset);
        for (long pos = m_lFrozenRows + 1; pos <= m_lMaxRow && lListRow(pos) <= lLastRow(); ++pos) {
            long record = m_rowData[pos].lUserData;
            if (found == 0 && value != 0 && record == value)
                found = lListRow(pos);
            auto asked = rows.find(record);
            if (asked != rows.end())
                asked->second = asked->second == 0 ? lListRow(pos) : -1;
        }
        if (m_bound.bTotalKnown && lListRow(m_lMaxRow) >= m_bound.lTotal)
            break;
    }
    return found;
}

long CQorSheet::lRebindToList(long value)
{
    std::vector<std::pair<long, long>> known = KnownRecords();
    std::map<long, long> records = m_bound.records;
    long first = lListRow(m_lFrozenRows + 1), base = lGetBaseRow();
    std::map<long, long> listRows;
    for (const auto& record : known)
        listRows.emplace(record.second, 0);
    long cursorRecord = m_bound.lCursorRecordNow();
    if (cursorRecord != 0)
        listRows.emplace(cursorRecord, 0);
    long anchorRecord = lKnownRecord(known, m_bound.lAnchor);
    if (anchorRecord != 0)
        listRows.emplace(anchorRecord, 0);
    const CWaitingValue& waiting = m_bound.waiting;
    long waitingRecord = waiting.bWaiting ? waiting.lRecord : 0;
    if (waitingRecord != 0)
        listRows.emplace(waitingRecord, 0);
    std::vector<std::pair<long, long>> marked;
    for (const auto& record : known)
        if (bRowMarked(record.first) && m_bound.pinned.count(record.second) != 0)
            marked.push_back(record);
    long found = lWalkList(value, listRows);
    // A row value the host's list carries at several rows names none of them.
    std::vector<std::pair<long, long>> placed;
    for (const auto& record : known)
        if (listRows[record.second] >= 0)
            placed.emplace_back(record.first, listRows[record.second]);
    CRowMap map(placed);
    // Every mark out of the window (by the grid's numbering), onto the host's rows, and into the
    // window as it stands after the walk.
    m_bound.vMarksLeaveWindow(m_lFrozenRows + 1, m_lMaxRow, m_lWindowOffset);
    m_bound.vRemap(map);
    vMarksOntoRecords(marked, map, listRows);
    if (anchorRecord != 0 && listRows[anchorRecord] > 0)
        m_bound.lAnchor = listRows[anchorRecord];
    // The waiting value goes with its record; one the host's list no longer has is lost.
    if (waitingRecord != 0) {
        long row = listRows[waitingRecord];
        m_bound.vWaitingAt(row >= 0 ? row : map.lNewRow(waiting.lRow));
    }
    // The cursor goes with the record it went onto (the row may have shown another one before).
    long cursorRow = cursorRecord != 0 ? listRows[cursorRecord] : 0;
    if (cursorRow > 0)
        m_bound.vCursorOnto(cursorRow, cursorRecord);
    m_bound.records.clear();
    for (const auto& record : records) {
        long row = map.lNewRow(record.first);
        if (row > 0 && row == listRows[record.second])
            m_bound.records[row] = record.second;
    }
    m_bound.vMarksEnterWindow(m_lFrozenRows + 1, m_lMaxRow, m_lWindowOffset);
    m_bound.vRowsFilled(lListRow(m_lFrozenRows + 1), lListRow(m_lMaxRow), m_lWindowOffset);
    vWindowOnRecords(map.lFollowingRow(first) - (m_lFrozenRows + 1), map.lFollowingRow(base));
    // The window shows the host's list as it is now, at the rows the grid counts.
    m_lTailFilled = m_lHeadFilled = 0;
    m_bListOutOfStep = false;
    return found;
}

// The record the grid knows at the row (0: none).
long CQorSheet::lKnownRecord(const std::vector<std::pair<long, long>>& known, long row)
{
    auto found = std::lower_bound(known.begin(), known.end(), std::make_pair(row, LONG_MIN));
    return found != known.end() && found->first == row ? found->second : 0;
}

bool CQorSheet::bRowMarked(long row) const
{
    long pos = lWindowPos(row);
    return pos >= 1 ? m_rowData[pos].bSelected != 0 : m_bound.outside.Has(row);
}

// The marks the user gave records the grid knows (where the window showed them) go to the rows the
// host's list has them at: the user marked the records, whatever rows the grid counted for them (a window paged in from a list the host had
// changed counts the change once more when the host tells of it). A record met twice keeps the
// row the map gives it.
void CQorSheet::vMarksOntoRecords(const std::vector<std::pair<long, long>>& marked, const CRowMap& map,
                                  std::map<long, long>& listRows)
{
    std::set<long> targets;
    for (const auto& record : marked)
        if (listRows[record.second] > 0)
            targets.insert(listRows[record.second]);
    for (const auto& record : marked) {
        long from = map.lNewRow(record.first), to = listRows[record.second];
        if (to > 0 && from > 0 && from != to && targets.count(from) == 0)
            m_bound.outside.Set(from, from, false);
    }
    for (long row : targets)
        m_bound.outside.Set(row, row, true);
}

// After a walk through the list: the window starts at offset (as far as the list's end allows)
// and the view at the row base.
void CQorSheet::vWindowOnRecords(long offset, long base)
{
    if (m_bound.bTotalKnown && m_bound.lTotal < m_lMaxRow) {
        vPageWindowTo(0);
        vSetWindowRows(m_bound.lTotal);
    }
    long last = m_bound.bTotalKnown ? std::max(m_bound.lTotal - m_lMaxRow, 0L) : LONG_MAX;
    vPageWindowTo(std::min(std::max(offset, 0L), last));
    vKeepBaseRow(base);
    vWindowMoved();
}
