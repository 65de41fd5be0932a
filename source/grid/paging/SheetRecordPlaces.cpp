// CQorSheet: rows of a paging window read again from the host's list may show other records than
// before (the window paged in rows from a list the host had changed before it told the grid).
// What the user gave the records (marks given where the window showed them, the cursor, the Shift
// anchor, the editor's row) goes with the records to the rows that show them now; the waiting
// value's notice follows its record by itself (vAimNotice).
#include "grid/sheet/QorSheet.h"
#include <algorithm>
#include <map>

// A row that came into the window with the mark of a record it does not show (the window showed
// a list the host had changed) keeps that record for its mark.
void CQorSheet::vRereadRows(long first, long last)
{
    std::vector<long> before, owners;
    for (long pos = m_lFrozenRows + 1; pos <= m_lMaxRow; ++pos) {
        auto kept = m_bound.records.find(lListRow(pos));
        before.push_back(m_rowData[pos].lUserData);
        owners.push_back(kept != m_bound.records.end() ? kept->second : before.back());
    }
    lFillRows(lListRow(first), lListRow(last));
    vPlaceOnRecords(before, owners);
}

// Where rows share a row value, the n-th row showing it before is the n-th row showing it now,
// as the host's list orders them. 0: the record is no longer in the window.
std::vector<long> CQorSheet::PlacesNow(const std::vector<long>& before) const
{
    long first = m_lFrozenRows + 1;
    std::map<long, std::vector<long>> now;
    for (long pos = first; pos <= m_lMaxRow; ++pos)
        if (m_rowData[pos].lUserData != 0)
            now[m_rowData[pos].lUserData].push_back(pos);
    std::map<long, size_t> met;
    std::vector<long> places(before.size(), 0);
    for (size_t i = 0; i < before.size(); ++i) {
        auto shown = now.find(before[i]);
        size_t n = before[i] != 0 ? met[before[i]]++ : 0;
        if (shown != now.end() && n < shown->second.size())
            places[i] = shown->second[n];
    }
    return places;
}

// before: the row values of the window's rows (from its first row after the frozen ones) before
// they were read again; owners: the records their marks belong to.
void CQorSheet::vPlaceOnRecords(const std::vector<long>& before, const std::vector<long>& owners)
{
    long first = m_lFrozenRows + 1, count = std::min((long)before.size(), m_lMaxRow - m_lFrozenRows);
    std::vector<long> places = PlacesNow(before);
    bool moved = false;
    for (long i = 0; i < count; ++i)
        moved = moved || (places[i] != 0 && places[i] != first + i);
    if (!moved)
        return;
    // A mark the user gave a record where the window showed it goes with the record (to the row
    // that shows it now, or outside the window); other marks stay with their rows. A record the
    // window showed twice before (a row inserted into a window already paged in from the changed
    // list shows the record its next row shows too) and once now keeps its mark at that row.
    std::vector<int> placed(count), pinned(count);
    for (long i = 0; i < count; ++i) {
        int mark = m_rowData[first + i].bSelected;
        pinned[i] = mark && owners[i] != 0 && m_bound.pinned.count(owners[i]) != 0;
        placed[i] = pinned[i] ? 0 : mark;
    }
    for (long i = 0; i < count; ++i) {
        if (!pinned[i])
            continue;
        long place = owners[i] == before[i] && places[i] != 0
                         ? places[i]
                         : lWindowPos(lShownRowNear(owners[i], lListRow(first + i)));
        if (place >= first && place - first < count)
            placed[place - first] = 1;
        else
            vMarkLeftWindow(i, places, owners[i]);
    }
    for (long i = 0; i < count; ++i)
        m_rowData[first + i].bSelected = placed[i];
    // The cursor goes with the record it went onto and the editor's row with the record it was
    // opened on; the anchor of a Shift range with the record its row showed.
    long cursor = lShownRowNear(m_bound.lCursorRecordNow(), m_bound.lCursor);
    if (cursor != 0)
        m_bound.vCursorOnto(cursor, m_bound.lCursorRecord);
    long anchor = lWindowPos(m_bound.lAnchor);
    if (anchor >= first && anchor - first < count && places[anchor - first] != 0)
        m_bound.lAnchor = lListRow(places[anchor - first]);
    long edit = m_bound.lEdit > 0 ? lShownRowNear(m_bound.lEditRecord, m_bound.lEdit) : 0;
    if (edit != 0 && edit != m_bound.lEdit) {
        m_bound.lEdit = edit;
        vFollowEdit();
    }
    if (m_hWnd)
        Invalidate();
}

// Of the window's rows that show the record (rows may share a row value), the one nearest to the
// row (absolute); 0 when the window shows it nowhere or the record is 0.
long CQorSheet::lShownRowNear(long record, long row) const
{
    long best = 0;
    for (long pos = m_lFrozenRows + 1; record != 0 && pos <= m_lMaxRow; ++pos) {
        long shown = lListRow(pos);
        if (m_rowData[pos].lUserData == record && (best == 0 || labs(shown - row) < labs(best - row)))
            best = shown;
    }
    return best;
}

// The row the grid counts a record at that the window shows at the row (absolute): a row whose
// mark or binding is kept for the record (the nearest), else, where the window shows the record
// kept for the row at another row, the row moved back by as much (the window shows the host's
// list moved by as many rows there, before the host told the grid), else the row itself. A row
// kept for another record is not taken.
long CQorSheet::lCountedRow(long record, long row) const
{
    long kept = 0;
    for (const auto& entry : m_bound.records)
        if (entry.second == record && entry.first != row && (kept == 0 || labs(entry.first - row) < labs(kept - row)))
            kept = entry.first;
    if (kept != 0)
        return kept;
    auto held = m_bound.records.find(row);
    long shown = held != m_bound.records.end() && held->second != record ? lShownRowNear(held->second, row) : 0;
    long counted = shown != 0 ? 2 * row - shown : row;
    return counted >= 1 && m_bound.records.count(counted) == 0 ? counted : row;
}

// Whether anything the user gave a record is kept outside the window with its record.
bool CQorSheet::bRecordsOutside() const
{
    return !m_bound.records.empty() || (m_bound.lCursorRecordNow() != 0 && lWindowPos(m_bound.lCursor) < 1);
}

// The records a mark, the cursor, the anchor, the editor, the notice or the waiting value is bound to
// where the window does not show them, at rows from the row (absolute) on: (row, row value). A
// record kept for a row nothing is bound to any more does not count.
std::vector<std::pair<long, long>> CQorSheet::RecordsBoundOutside(long from) const
{
    std::vector<std::pair<long, long>> bound;
    for (auto kept = m_bound.records.lower_bound(from); kept != m_bound.records.end(); ++kept)
        if (lWindowPos(kept->first) < 1 && m_bound.bHeldOutside(kept->first))
            bound.push_back(*kept);
    const CWaitingValue& waiting = m_bound.waiting;
    if (waiting.bWaiting && waiting.lRecord != 0 && lWindowPos(waiting.lRow) < 1 && waiting.lRow >= from)
        bound.emplace_back(waiting.lRow, waiting.lRecord);
    long cursor = m_bound.lCursor;
    if (m_bound.lCursorRecordNow() != 0 && lWindowPos(cursor) < 1 && cursor >= from)
        bound.emplace_back(cursor, m_bound.lCursorRecordNow());
    return bound;
}

// Whether the host's list has each record bound outside the window from the row on at the row the
// grid counts it at. The window pages to the rows of those records and back, and reads no more;
// a list with fewer windows than such records is cheaper to walk through (false then).
bool CQorSheet::bBoundRecordsInStep(long from)
{
    std::vector<std::pair<long, long>> bound = RecordsBoundOutside(from);
    if ((long)bound.size() * m_lMaxRow > m_bound.lTotal)
        return false;
    std::sort(bound.begin(), bound.end());
    long offset = m_lWindowOffset;
    bool inStep = true;
    for (size_t i = 0; i < bound.size() && inStep; ++i) {
        long pos = lRowPos(bound[i].first);
        inStep = pos == lWindowPos(bound[i].first) && pos >= 1 && m_rowData[pos].lUserData == bound[i].second;
    }
    vPageWindowTo(offset);
    return inStep;
}

// A marked record that the rows read again no longer bring into the window keeps its mark outside
// it, at the row the nearest record placed again tells.
void CQorSheet::vMarkLeftWindow(long index, const std::vector<long>& places, long record)
{
    long first = m_lFrozenRows + 1, shift = 0, nearest = -1;
    for (long i = 0; i < (long)places.size(); ++i)
        if (places[i] != 0 && (nearest < 0 || labs(i - index) < labs(nearest - index))) {
            nearest = i;
            shift = places[i] - (first + i);
        }
    long row = lListRow(first + index) + shift;
    if (row >= 1 && lWindowPos(row) < 1) {
        m_bound.outside.Set(row, row, true);
        m_bound.records[row] = record;
    }
}
