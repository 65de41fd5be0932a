// CVarSheet: filling, inserting, updating and deleting the rows of records.
#include "grid/varsheet/VarSheet.h"
#include "frames/bars/SummenBar.h"
#include <algorithm>

namespace {
const long kMaxRows = 32767;
const char kMaxRowsText[] = "\n\nDie maximale Zeilenanzahl wurde erreicht!";
}

bool CVarSheet::bRowAllowed(long row)
{
    if (bIsPaging() || row <= kMaxRows)
        return true;
    AfxMessageBox(kMaxRowsText, MB_OK);
    return false;
}

short CVarSheet::FillRow(long row, long rowValue, int select, void* data, long size, HBITMAP hBitmap)
{
    return nFillRow(row, rowValue, select, data, size, hBitmap, false);
}

// Replacing a row takes each rewritten value out of the sums first; a cell GetVar leaves
// untouched keeps its value and its share of the sums.
short CVarSheet::nFillRow(long row, long rowValue, int select, void* data, long size, HBITMAP hBitmap,
                          bool replacing)
{
    if (!bRowAllowed(row))
        return -1;
    char buffer[kVarBufferSize];
    for (long col = 1; col <= lGetMaxCol(); ++col) {
        long k = GetDefOfCol(col);
        if (k < 0)
            continue;
        memset(buffer, 0, sizeof buffer);
        if (GetVar(data, size, buffer, k) != 0)
            continue;
        buffer[kVarBufferSize - 1] = 0;
        if (replacing)
            vSumCell(col, row, -1);
        vSetCell(col, row, m_pColDef[k], buffer, hBitmap);
    }
    vSetRowUserData(row, rowValue);
    if (select)
        vSetCurSel(row, 0);
    return 0;
}

// One cell from GetVar's buffer by the definition's type; a summed value goes into its field.
void CVarSheet::vSetCell(long col, long row, const VARSHEET_COLDEF& def, const char* buffer, HBITMAP hRowBitmap)
{
    bool zeroEmpty = (def.lFlags & VS_FLAG_ZERO_EMPTY) != 0;
    short align = (short)LOWORD(def.lAlign);
    switch (def.lType) {
    case VS_TYPE_LONG: {
        long value = *reinterpret_cast<const long*>(buffer);
        if ((zeroEmpty && value == 0) || value == VS_NO_LONG)
            vSetMissing(col, row);
        else
            vSetLongData(col, row, value);
        break;
    }
    case VS_TYPE_NUMBER:
    case VS_TYPE_AMOUNT: {
        double value = *reinterpret_cast<const double*>(buffer);
        if ((zeroEmpty && value == 0.0) || value == VS_NO_DOUBLE)
            vSetMissing(col, row);
        else
            vSetDoubleData(col, row, value);
        break;
    }
    case VS_TYPE_DATE: {
        QV_DATE date = *reinterpret_cast<const QV_DATE*>(buffer);
        if (date == 0)
            vSetMissing(col, row);
        else
            vSetCDateData(col, row, CDate(date));
        break;
    }
    case VS_TYPE_KTONR: vSetKtoNrData(col, row, *reinterpret_cast<const long*>(buffer)); break;
    case VS_TYPE_BITMAP: {
        HBITMAP bitmap = *reinterpret_cast<const HBITMAP*>(buffer);
        if (hRowBitmap)
            vSetPushButton(col, row, 0, 0, hRowBitmap, align, align, 0);
        else if (bitmap)
            vSetPushButton(col, row, (WORD)def.lParam, 0, bitmap, align, align, 0);
        else
            vSetPushButton(col, row, 0, 0, NULL, SS_ALIGN_CENTER, SS_ALIGN_CENTER, 1);
        break;
    }
    case VS_TYPE_CHECK: vSetCheckData(col, row, *reinterpret_cast<const short*>(buffer)); break;
    case VS_TYPE_TEXT:
    case VS_TYPE_TEXT2: vSetStringData(col, row, buffer); break;
    default: break;
    }
    if (def.lType == VS_TYPE_LONG || def.lType == VS_TYPE_NUMBER || def.lType == VS_TYPE_AMOUNT)
        vSumCell(col, row, 1);
}

short CVarSheet::ExtFillRow(eEXT_VAR_SHEET_TARGET target, long row, long rowValue, int select, void* data, long size,
                            HBITMAP hBitmap)
{
    switch (target) {
    case eVarSheetExcel: return FillExcelRow(row, data, size);
    case eVarSheetXML: return FillXMLRow(row, data, size);
    default: return FillRow(row, rowValue, select, data, size, hBitmap);
    }
}

long CVarSheet::lWindowRowOf(long rowValue)
{
    long offset = bIsPaging() ? lGetWindowOffset() : 0;
    for (long row = offset + 1; row <= offset + lGetMaxRow(); ++row)
        if (lGetRowUserData(row) == rowValue)
            return row;
    return 0;
}

// The rows in the window first, without asking the host; in paging mode then the rest of the
// list (lScanList).
long CVarSheet::lFindRow(long rowValue)
{
    long found = lWindowRowOf(rowValue);
    if (found != 0 || !bIsPaging())
        return found;
    return lScanList(rowValue, 0);
}

// Where the window shows the value, a row before the window may carry it too (rows of a paging
// list may share a row value): the rows before the window are looked at.
long CVarSheet::lFirstRowOf(long rowValue)
{
    long found = lWindowRowOf(rowValue);
    if (!bIsPaging() || (found != 0 && lGetWindowOffset() == 0))
        return found;
    long before = lScanList(rowValue, found != 0 ? lGetWindowOffset() : 0);
    return before != 0 ? before : found;
}

// The host's list from row 1 up to the row last (0: the list's end; a list of unknown length up
// to where the host's rows end), each row paged in before its value is read. When no row carries
// the value, the window goes back to where it stood, with its marks.
long CVarSheet::lScanList(long rowValue, long last)
{
    long offset = lGetWindowOffset();
    for (long row = 1; last != 0 ? row <= last : (row <= lLastRow() || !bIsTotalKnown()); ++row) {
        lCalcIndex(0, row);
        if (lGetRowUserData(row) == rowValue)
            return row;
    }
    vPageWindowTo(offset);
    return 0;
}

long CVarSheet::SelectItemData(long rowValue, short flag)
{
    return lSelectRow(lFirstRowOf(rowValue), flag);
}

long CVarSheet::lSelectRow(long row, short flag)
{
    if (row != 0)
        vSetCurSel(row, flag);
    return row;
}

// The row just filled is selected: the window's row that carries the value, where it shows one.
void CVarSheet::vResortAndSelect(long rowValue, int select)
{
    if (!m_bNoSort && m_lLastSortCol >= 1 && m_lLastSortCol <= lGetMaxCol())
        SortSheet(m_lLastSortCol);
    if (select)
        lSelectRow(lFindRow(rowValue), 0);
}

short CVarSheet::InsertRow(long rowValue, int select, void* data, long size)
{
    if (bIsPaging())
        return nAppendListRow(rowValue, select, data, size);
    long row = lGetMaxRow() + 1;
    if (!bRowAllowed(row))
        return -1;
    vSetMaxRow(row);
    short result = FillRow(row, rowValue, 0, data, size, NULL);
    if (result != -1)
        vResortAndSelect(rowValue, select);
    return result;
}

// In paging mode the record joins the end of the host's list (the window holds only a part of
// it): the total grows, and the row is filled when the window holds it. A list of unknown length
// has no known end: the host's fill brings the record when the window gets there.
short CVarSheet::nAppendListRow(long rowValue, int select, void* data, long size)
{
    if (bIsTotalKnown()) {
        long row = lGetTotalRows() + 1;
        vInsertListRow(row);
        if (row > lGetWindowOffset() && row <= lGetWindowOffset() + lGetMaxRow())
            FillRow(row, rowValue, 0, data, size, NULL);
    }
    vResortAndSelect(rowValue, select);
    return 0;
}

short CVarSheet::UpdateRow(long rowValue, int select, void* data, long size)
{
    long row = lFindRow(rowValue);
    if (row == 0)
        return -1;
    short result = nFillRow(row, rowValue, 0, data, size, NULL, true);
    if (result != -1)
        vResortAndSelect(rowValue, select);
    return result;
}

// In paging mode a record the window does not show is looked for through the host's whole list.
// A host that takes records out of its list before it tells the sheet (the usual order) may have
// taken out this one and others: what is bound to the records the sheet knows then goes to their
// rows in the host's list, and a value the list no longer has is not deleted again. The view
// stays on its rows. A window that paged in rows from the host's list after the host took the
// record out shows them a row off once the record's row is deleted: then the sheet goes through
// the host's list, what is bound to rows staying with the rows the sheet counts.
short CVarSheet::DeleteRow(long rowValue, int select)
{
    long row = bIsPaging() ? lWindowRowOf(rowValue) : lFindRow(rowValue);
    if (row == 0 && bIsPaging())
        row = lRebindToList(rowValue);
    if (row == 0)
        return -1;
    CListDelete deleting(*this);
    long base = lGetBaseRow();
    bool outOfStep = m_bListOutOfStep;
    SubtractRow(row);
    vDeleteListRow(row);
    if (outOfStep)
        lRebindToList(0);
    if (bIsPaging() && lGetBaseRow() != base)
        vScrollToRow(base);
    if (select && lGetMaxRow() >= 1)
        vSetCurSel(std::min(row, lLastRow()), 0);
    return 0;
}
