// CQorSheet: the text form of a cell and the reading of a typed text into a cell.
#include "grid/sheet/QorSheet.h"

// A missing cell reads as an empty text whatever its type. Otherwise the format's iType picks the
// converter, and iFormat means something different per type: the slot capacity for strings, the
// decimals or date format code for numbers and dates, the label list number for lists.
CString CQorSheet::CellText(long col, long pos)
{
    if (m_cells.IsMissing(col, pos))
        return CString();
    const QGS_CELLFORMAT& format = m_cells.Attr(col, pos).format;
    QGS_VALUE value = m_cells.Value(col, pos);
    switch (format.iType) {
    case SS_TYPE_STRING:
        return m_pool.Read(value.lValue, format.iFormat);
    case SS_TYPE_LONG:
        return SheetText::FromLong(value.lValue);
    case SS_TYPE_DOUBLE:
        return SheetText::FromDouble(value.dValue, format.iFormat, m_sep);
    case SS_TYPE_CDATE:
        return SheetText::FromDate(value.dwValue, format.iFormat, m_sep);
    case SS_TYPE_KTONR:
        // Account numbers of 1 and above show as digits, a negative value shows m_strKtoText, and
        // 0 shows nothing.
        return value.lValue >= 1 ? SheetText::FromLong(value.lValue) : value.lValue < 0 ? m_strKtoText : CString();
    case SS_TYPE_LIST: {
        short list = format.iFormat;
        // A list that does not exist or has no labels throws; a value not among the labels shows
        // the text of the first label (index 0).
        if (!m_labels.Exists(list) || m_labels.Count(list) == 0)
            AfxThrowInvalidArgException();
        int index = m_labels.FindValue(list, value.lValue);
        return m_labels.Item(list, index < 0 ? 0 : index).strText;
    }
    case SS_TYPE_CHECK:
        return SheetText::FromCheck(value.iValue);
    case SS_TYPE_TIME:
        return SheetText::FromTime(value.dwValue, m_sep);
    default:
        return CString();
    }
}

void CQorSheet::vDataToString(long cellIndex, CString& text)
{
    // The index counts along rows of width m_lAllocCols + 1, the same layout as lCalcOldIndex but
    // with the current width. With 4 allocated columns the width is 5, so index 12 is column 2 of
    // row 2.
    long width = m_lAllocCols + 1;
    text = CellText(cellIndex % width, cellIndex / width);
}

// Returns 0 only when the reader for the cell's type refuses the text. An empty text makes the
// cell missing, and types without a reader here (list, check, account number) return 1 with the
// cell left unchanged.
short CQorSheet::bStringToData(CString text, long col, long row)
{
    if (text.IsEmpty()) {
        vSetMissing(col, row);
        return 1;
    }
    // The type is read at the store position lRowPos(row), while the setters take row as it was
    // given.
    short type = m_cells.Attr(col, lRowPos(row)).format.iType;
    switch (type) {
    case SS_TYPE_STRING:
        vSetStringData(col, row, text);
        return 1;
    case SS_TYPE_LONG: {
        long value = 0;
        if (!SheetText::ToLong(text, value))
            return 0;
        vSetLongData(col, row, value);
        return 1;
    }
    case SS_TYPE_DOUBLE: {
        double value = 0;
        if (!SheetText::ToDouble(text, m_sep, value))
            return 0;
        vSetDoubleData(col, row, value);
        return 1;
    }
    case SS_TYPE_CDATE: {
        CDate date;
        if (!SheetText::ToDate(text, m_sep, date))
            return 0;
        vSetCDateData(col, row, date);
        return 1;
    }
    case SS_TYPE_TIME: {
        QV_TIME time;
        if (!SheetText::ToTime(text, m_sep, time.dwTime))
            return 0;
        vSetTimeData(col, row, time);
        return 1;
    }
    default:
        return 1;
    }
}
