// CQorSheet: writing and reading cell values.
#include "grid/sheet/QorSheet.h"
#include <cstring>

void CQorSheet::vStoreValue(long col, long row, const QGS_VALUE& value)
{
    // CSumsFollow is built with the ranges before the writes and ends at the inner closing brace,
    // ahead of vInvalidateCell.
    Range cols = ColRange(col), rows = RowRange(row);
    {
        CSumsFollow follow(*this, cols, rows);
        for (long c = cols.first; c <= cols.last; ++c)
            for (long r = rows.first; r <= rows.last; ++r) {
                // The same value goes into every cell of the range, and clearing the missing flag
                // makes it readable through bPresentValue.
                m_cells.SetValue(c, r, value);
                m_cells.SetMissing(c, r, false);
            }
    }
    vInvalidateCell(col, row);
}

void CQorSheet::vSetStringData(long col, long row, CString text)
{
    Range cols = ColRange(col), rows = RowRange(row);
    {
        CSumsFollow follow(*this, cols, rows);
        for (long c = cols.first; c <= cols.last; ++c)
            for (long r = rows.first; r <= rows.last; ++r) {
                const QGS_CELLFORMAT& format = m_cells.Attr(c, r).format;
                // Only string cells are written. Cells of any other type in the range are skipped
                // without notice.
                if (format.iType != SS_TYPE_STRING)
                    continue;
                // The text goes into the cell's existing slot, cut to its capacity iFormat. For
                // example, with capacity 5, "Hello world" is stored as "Hello" with no terminator.
                m_pool.Write(m_cells.Value(c, r).lValue, format.iFormat, text);
                m_cells.SetMissing(c, r, false);
            }
    }
    // vRecalcAutoHeight gets the caller's row argument, not the store position.
    vRecalcAutoHeight(row);
    vInvalidateCell(col, row);
}

void CQorSheet::vSetResStringData(long col, long row, WORD nId)
{
    CString text;
    text.LoadString(nId);
    vSetStringData(col, row, text);
}

void CQorSheet::vSetLongData(long col, long row, long value)
{
    // The union is zeroed first, so bytes beyond the member written stay 0.
    QGS_VALUE v = {};
    v.lValue = value;
    vStoreValue(col, row, v);
}

void CQorSheet::vSetDoubleData(long col, long row, double value)
{
    QGS_VALUE v = {};
    v.dValue = value;
    vStoreValue(col, row, v);
}

void CQorSheet::vSetCDateData(long col, long row, CDate date)
{
    QGS_VALUE v = {};
    v.dwValue = (QV_DATE)date;
    // A packed date of 0 counts as no date and marks the cell missing instead of storing it.
    if (v.dwValue == 0)
        vSetMissing(col, row);
    else
        vStoreValue(col, row, v);
}

void CQorSheet::vSetKtoNrData(long col, long row, long value)
{
    QGS_VALUE v = {};
    v.lValue = value;
    // A value of 0 likewise marks the cell missing instead of storing 0.
    if (value == 0)
        vSetMissing(col, row);
    else
        vStoreValue(col, row, v);
}

void CQorSheet::vSetKtoText(CString text)
{
    m_strKtoText = text;
}

void CQorSheet::vSetListData(long col, long row, long value)
{
    QGS_VALUE v = {};
    v.lValue = value;
    // The value is stored as given and is not checked against the cell's list.
    vStoreValue(col, row, v);
    vRecalcAutoHeight(row);
}

void CQorSheet::vSetListDataString(long col, long row, CString text)
{
    Range cols = ColRange(col), rows = RowRange(row);
    {
        CSumsFollow follow(*this, cols, rows);
        for (long c = cols.first; c <= cols.last; ++c)
            for (long r = rows.first; r <= rows.last; ++r) {
                short list = m_cells.Attr(c, r).format.iFormat;
                // A cell whose iFormat names no list with items ends the whole method at once.
                if (!m_labels.Exists(list) || m_labels.Count(list) == 0)
                    return;
                int index = m_labels.FindText(list, text);
                QGS_VALUE v = {};
                // Text that is not found in the list selects the list's first item.
                v.lValue = m_labels.Item(list, index < 0 ? 0 : index).lValue;
                m_cells.SetValue(c, r, v);
                m_cells.SetMissing(c, r, false);
            }
    }
    vRecalcAutoHeight(row);
    vInvalidateCell(col, row);
}

void CQorSheet::vSetListDataIndex(long col, long row, int index)
{
    Range cols = ColRange(col), rows = RowRange(row);
    {
        CSumsFollow follow(*this, cols, rows);
        for (long c = cols.first; c <= cols.last; ++c)
            for (long r = rows.first; r <= rows.last; ++r) {
                QGS_VALUE v = {};
                // The index is looked up in the list named by each cell's own iFormat.
                v.lValue = m_labels.Item(m_cells.Attr(c, r).format.iFormat, index).lValue;
                m_cells.SetValue(c, r, v);
                m_cells.SetMissing(c, r, false);
            }
    }
    vInvalidateCell(col, row);
}

void CQorSheet::vSetCheckData(long col, long row, short value)
{
    QGS_VALUE v = {};
    v.iValue = value;
    vStoreValue(col, row, v);
}

void CQorSheet::vSetTimeData(long col, long row, QV_TIME time)
{
    QGS_VALUE v = {};
    v.dwValue = time.dwTime;
    vStoreValue(col, row, v);
}

void CQorSheet::vSetDateTimeData(long col, long row, CTime time)
{
    QGS_VALUE v = {};
    v.tValue = time.GetTime();
    vStoreValue(col, row, v);
}

bool CQorSheet::bPresentValue(long col, long row, QGS_VALUE& value)
{
    long pos = lRowPos(row);
    // The value is zeroed first, so a missing cell hands back all-zero members and false.
    memset(&value, 0, sizeof value);
    if (m_cells.IsMissing(col, pos))
        return false;
    value = m_cells.Value(col, pos);
    return true;
}

short CQorSheet::bGetStringData(long col, long row, CString& text)
{
    long pos = lRowPos(row);
    text.Empty();
    if (m_cells.IsMissing(col, pos))
        return 0;
    // This is reached only for present cells, and the text comes from CellText at the store
    // position.
    text = CellText(col, pos);
    return 1;
}

short CQorSheet::bGetStringData(long col, long row, char* pBuffer)
{
    CString text;
    short present = bGetStringData(col, row, text);
    // The buffer must hold the text's length plus one, because the terminator is copied too.
    if (pBuffer)
        memcpy(pBuffer, (const char*)text, (size_t)text.GetLength() + 1);
    return present;
}

short CQorSheet::bGetLongData(long col, long row, long& value)
{
    QGS_VALUE v;
    short present = bPresentValue(col, row, v);
    value = v.lValue;
    return present;
}

short CQorSheet::bGetLongData(long col, long row, short& value)
{
    long full = 0;
    short present = bGetLongData(col, row, full);
    // The long is cut to a short. For example, 70000 becomes 4464.
    value = (short)full;
    return present;
}

short CQorSheet::bGetLongData(long col, long row, unsigned short& value)
{
    long full = 0;
    short present = bGetLongData(col, row, full);
    value = (unsigned short)full;
    return present;
}

short CQorSheet::bGetDoubleData(long col, long row, double& value)
{
    QGS_VALUE v;
    short present = bPresentValue(col, row, v);
    value = v.dValue;
    return present;
}

short CQorSheet::bGetCDateData(long col, long row, CDate& date)
{
    QV_DATE packed = 0;
    short present = bGetCDateData(col, row, &packed);
    // A missing cell leaves packed at 0, so date becomes CDate(0).
    date = CDate(packed);
    return present;
}

short CQorSheet::bGetCDateData(long col, long row, QV_DATE* pDate)
{
    QGS_VALUE v;
    short present = bPresentValue(col, row, v);
    if (pDate)
        *pDate = v.dwValue;
    return present;
}

short CQorSheet::bGetCheckData(long col, long row, short& value)
{
    QGS_VALUE v;
    short present = bPresentValue(col, row, v);
    value = v.iValue;
    return present;
}

short CQorSheet::bGetTimeData(long col, long row, QV_TIME* pTime)
{
    // A null pointer returns 0 without reading the cell.
    if (pTime == NULL)
        return 0;
    QGS_VALUE v;
    short present = bPresentValue(col, row, v);
    pTime->dwTime = v.dwValue;
    return present;
}

short CQorSheet::bGetDateTimeData(long col, long row, CTime& time)
{
    QGS_VALUE v;
    short present = bPresentValue(col, row, v);
    time = CTime(v.tValue);
    return present;
}

short CQorSheet::bGetListDataIndex(long col, long row, int& index)
{
    long pos = lRowPos(row);
    // index stays -1 for a missing cell. A present value not found in the list still returns 1,
    // with whatever FindValue reports.
    index = -1;
    if (m_cells.IsMissing(col, pos))
        return 0;
    index = m_labels.FindValue(m_cells.Attr(col, pos).format.iFormat, m_cells.Value(col, pos).lValue);
    return 1;
}

short CQorSheet::bGetCellText(long col, long row, CString& text)
{
    long pos = lRowPos(row);
    // The text is fetched even for a missing cell, and only the return value tells whether the
    // cell is present.
    text = CellText(col, pos);
    return m_cells.IsMissing(col, pos) ? 0 : 1;
}

short CQorSheet::bGetCellBitmap(long col, long row, HBITMAP& hBitmap)
{
    long pos = lRowPos(row);
    const QGS_CELLDATA& attr = m_cells.Attr(col, pos);
    hBitmap = attr.hBitmap;
    // The bitmap is hidden only when the cell asks for it and its value is missing.
    if (hBitmap != NULL && attr.bHideBitmapIfMissing && m_cells.IsMissing(col, pos))
        hBitmap = NULL;
    return hBitmap != NULL ? 1 : 0;
}

long CQorSheet::lGetCycleData(long col, long row)
{
    // The cycle value is read directly, with no missing check.
    return m_cells.Attr(col, lRowPos(row)).lCycleValue;
}

void CQorSheet::vSetCycleData(long col, long row, long value)
{
    vForBlock(col, row, [&](QGS_CELLDATA& cell, long, long) {
        cell.lCycleValue = value;
        return true;
    });
    vInvalidateCell(col, row);
}
