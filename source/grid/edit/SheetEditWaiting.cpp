// CQorSheet: the value an editor closed with, while its posted change notice waits for the host.
// In paging mode the row may leave the window before the notice arrives (the host inserts a
// record above it, or the window pages away), and the host that reads the cell then has the row
// filled anew with its old value. The value is kept aside, and whenever the host fills the row of
// its record it goes back over what the host filled, until the grid has its own copy of the
// notice (the host's came first).
#include "grid/sheet/QorSheet.h"

// The value belongs to the record the editor was opened on. When the editor's row came into the
// window only to take the value, from a host's list that already lacks records the grid has not
// been told of, the row shows another record: it shows that one again, and the value waits for
// its own record's row.
void CQorSheet::vKeepWaitingValue()
{
    CWaitingValue& waiting = m_bound.waiting;
    long col = m_bound.notice.lCol, row = m_bound.notice.lRow, pos = lWindowPos(row);
    waiting.bWaiting = m_bPaging && row > lFrozenRows() && pos >= 1;
    if (!waiting.bWaiting)
        return;
    waiting.lRecord = m_bound.lEditRecord;
    waiting.cell = Cell(col, pos);
    CString text;
    bool isText = waiting.cell.format.iType == SS_TYPE_STRING && bGetStringData(col, row, text);
    waiting.text = isText ? (const char*)text : "";
    long shown = m_rowData[pos].lUserData;
    if (waiting.lRecord != 0 && shown != 0 && shown != waiting.lRecord)
        lFillRows(row, row);
}

// The row of the waiting value's record among the rows first..last of the window: the notice's
// row while it carries the record's row value (or the rows carry none; rows may share a row
// value), else the row that carries it.
long CQorSheet::lWaitingRow(long first, long last) const
{
    long record = m_bound.waiting.lRecord, row = m_bound.notice.lRow;
    bool held = row >= first && row <= last && lWindowPos(row) >= 1;
    if (record == 0 || (held && m_rowData[lWindowPos(row)].lUserData == record))
        return held ? row : 0;
    for (row = first; row <= last; ++row) {
        long pos = lWindowPos(row);
        if (pos >= 1 && m_rowData[pos].lUserData == record)
            return row;
    }
    return 0;
}

// The list the grid started over may hold the record at another row: the notice names the row the
// window shows it at (where it does not, the value goes into no other record).
void CQorSheet::vNoticeOnWaitingRecord()
{
    long row = m_bound.waiting.bWaiting ? lWaitingRow(lListRow(m_lFrozenRows + 1), lListRow(m_lMaxRow)) : 0;
    if (row != 0)
        m_bound.notice.lRow = row;
}

void CQorSheet::vRestoreWaitingValue(long first, long last)
{
    const CWaitingValue& waiting = m_bound.waiting;
    long row = waiting.bWaiting ? lWaitingRow(first, last) : 0;
    if (row == 0)
        return;
    long col = m_bound.notice.lCol;
    const QGS_CELLDATA& kept = waiting.cell;
    if (Cell(col, lWindowPos(row)).format.iType != kept.format.iType)
        return;
    if (kept.bMissing)
        vSetMissing(col, row);
    else if (kept.format.iType == SS_TYPE_STRING)
        vSetStringData(col, row, waiting.text.c_str());
    else if (kept.format.iType == SS_TYPE_LONG)
        vStoreAndAdjust(col, row, kept.value, (double)kept.value.lValue);
    else if (kept.format.iType == SS_TYPE_DOUBLE)
        vStoreAndAdjust(col, row, kept.value, kept.value.dValue);
    else
        vStoreValue(col, row, kept.value);
}
