// CQorSheet: the value an editor closed with, while its posted change notice waits for the host.
// In paging mode the row may leave the window before the notice arrives (the host inserts a
// record above it, or the window pages away), and the host that reads the cell then has the row
// filled anew with its old value. The value is kept aside with its record (the row value), and
// whenever the host fills the record's row it goes back over what the host filled, until the grid
// has its own copy of the notice (the host's came first). The notice names the row the window
// shows the record at; a record the window does not show is named by its row value too (in
// lKeys, with the row the grid counts it at), as only the host's list knows its row for sure; a
// record gone from the list names nothing, and the user is told that the value was not saved.
#include "grid/sheet/QorSheet.h"
#include <cstdlib>

namespace {
const char kValueLost[] = "Der eingegebene Wert wurde nicht gespeichert: der Datensatz ist nicht mehr in der Liste.";
}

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
    waiting.bLost = false;
    waiting.lRecord = m_bound.lEditRecord;
    waiting.lRow = row;
    waiting.cell = Cell(col, pos);
    CString text;
    bool isText = waiting.cell.format.iType == SS_TYPE_STRING && bGetStringData(col, row, text);
    waiting.text = isText ? (const char*)text : "";
    long shown = m_rowData[pos].lUserData;
    if (waiting.lRecord != 0 && shown != 0 && shown != waiting.lRecord)
        lFillRows(row, row);
    vAimNotice();
}

// The row of the waiting value's record in the window: without row values the notice's row; else
// of the rows that carry the record's row value (rows may share one) the one nearest to the row
// the grid last knew the record at.
long CQorSheet::lWaitingRow() const
{
    long record = m_bound.waiting.lRecord, row = m_bound.notice.lRow;
    if (record != 0)
        return lShownRowNear(record, m_bound.waiting.lRow);
    return lWindowPos(row) >= 1 ? row : 0;
}

// The notice names the record's row where the window shows it, else the row the grid counts the
// record at and its row value.
void CQorSheet::vAimNotice()
{
    const CWaitingValue& waiting = m_bound.waiting;
    if (!m_bPaging || !waiting.bWaiting || waiting.lRecord == 0)
        return;
    long row = lWaitingRow();
    m_bound.notice.lRow = row != 0 ? row : waiting.lRow;
    m_bound.notice.lKeys = row != 0 ? 0 : waiting.lRecord;
    if (row != 0)
        m_bound.waiting.lRow = row;
}

// The grid's own copy of the notice: the value no longer waits; where its record went from the
// list before, the user learns that it was not saved.
void CQorSheet::vNoticeArrived()
{
    bool lost = m_bound.waiting.bLost;
    m_bound.waiting.bWaiting = m_bound.waiting.bLost = false;
    if (lost)
        vTellValueLost();
}

void CQorSheet::vTellValueLost()
{
    ::MessageBoxA(m_hWnd, kValueLost, "", MB_OK | MB_ICONEXCLAMATION);
}

void CQorSheet::vRestoreWaitingValue(long first, long last)
{
    const CWaitingValue& waiting = m_bound.waiting;
    long row = waiting.bWaiting ? lWaitingRow() : 0;
    if (row < first || row > last)
        return;
    vAimNotice();
    long col = m_bound.notice.lCol;
    const QGS_CELLDATA& kept = waiting.cell;
    if (Cell(col, lWindowPos(row)).format.iType != kept.format.iType)
        return;
    if (kept.bMissing)
        vSetMissing(col, row);
    else if (kept.format.iType == SS_TYPE_STRING)
        vSetStringData(col, row, waiting.text.c_str());
    else
        vStoreValue(col, row, kept.value);
}
