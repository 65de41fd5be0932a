// CQorSheet: the diagnostic commands of WM_SS_TEST (command in wParam, argument in lParam).
#include "grid/sheet/QorSheet.h"
#include "grid/sheet/SheetMessages.h"
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {
enum {
    kTestAlive, kTestMaxCol, kTestMaxRow, kTestCursorCol, kTestCursorRow, kTestCopyColHeader, kTestCopyRowHeader,
    kTestSortAscending, kTestSortDescending, kTestCursorToCol, kTestCursorToRow, kTestCopyCursorCell,
    kTestDoubleClick, kTestButton, kTestPaste
};
const LRESULT kAliveAnswer = 99;

CString ClipboardText(HWND owner)
{
    CString text;
    if (!::OpenClipboard(owner))
        return text;
    HANDLE data = ::GetClipboardData(CF_TEXT);
    const char* chars = data ? (const char*)::GlobalLock(data) : NULL;
    if (chars) {
        text = chars;
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return text;
}

// The decimal value at the start of the text; false when there is none or a long cannot
// hold it (strtoll saturates far beyond a long's range).
bool ParsePastedLong(const CString& text, long& value)
{
    const char* start = text;
    char* end = NULL;
    long long number = strtoll(start, &end, 10);
    if (end == start || number < LONG_MIN || number > LONG_MAX)
        return false;
    value = (long)number;
    return true;
}

// An amount written with "." between thousands and "," before the decimals: the value at the
// start of the text; false when the text does not start with one.
bool ParsePastedAmount(const CString& text, double& value)
{
    CString number = text;
    number.Remove('.');
    number.Replace(',', '.');
    const char* start = number;
    char* end = NULL;
    double parsed = strtod(start, &end);
    if (end == start || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}
}

// The argument comes with a window message, from anywhere: a column or row outside the grid
// makes the command do nothing.
LRESULT CQorSheet::OnTest(WPARAM wParam, LPARAM lParam)
{
    long argument = (long)lParam;
    bool column = argument >= 0 && argument <= m_lMaxCol, row = argument >= 0 && argument <= lLastRow();
    if ((wParam == kTestCopyColHeader || wParam == kTestSortAscending || wParam == kTestSortDescending) && !column)
        return 0;
    if (wParam == kTestCopyRowHeader && !row)
        return 0;
    switch (wParam) {
    case kTestAlive: return kAliveAnswer;
    case kTestMaxCol: return m_lMaxCol;
    case kTestMaxRow: return m_lMaxRow;
    case kTestCursorCol: return m_lCursorCol;
    case kTestCursorRow: return m_bound.lCursor;
    case kTestCopyColHeader: bCopyToClipboard(argument, 0, argument, 0, ' '); break;
    case kTestCopyRowHeader: bCopyToClipboard(0, argument, 0, argument, ' '); break;
    case kTestSortAscending: vSortByHeader(argument, 1); break;
    case kTestSortDescending: vSortByHeader(argument, 0); break;
    case kTestCursorToCol: vMoveCursor(argument, m_bound.lCursor, 0, 0, 0); break;
    case kTestCursorToRow: vMoveCursor(m_lCursorCol, argument, 0, 0, 0); break;
    case kTestCopyCursorCell: bCopyToClipboard(m_lCursorCol, m_bound.lCursor, m_lCursorCol, m_bound.lCursor, ' '); break;
    case kTestDoubleClick: lSendCellNotice(WM_SS_DBLCLICKED, m_lCursorCol, m_bound.lCursor, 0, 0, 0); break;
    case kTestButton: vPostButton(m_lCursorCol, m_bound.lCursor); break;
    case kTestPaste: vPasteIntoCursorCell(ClipboardText(m_hWnd)); break;
    default: break;
    }
    return 0;
}

// Clipboard text into the cursor cell by its type; a read-only cell, and a text the type
// cannot take (a negative number where the cell allows none), leave the cell as it was.
void CQorSheet::vPasteIntoCursorCell(const CString& text)
{
    long col = m_lCursorCol, row = m_bound.lCursor;
    if (!bCellEditable(col, row))
        return;
    QGS_CELLDATA cell = Cell(col, lRowPos(row));
    bool negative = cell.bAllowNegative != 0;
    switch (cell.format.iType) {
    case SS_TYPE_STRING: vSetStringData(col, row, text); break;
    case SS_TYPE_LONG: {
        long value = 0;
        if (ParsePastedLong(text, value) && (negative || value >= 0))
            vSetLongData(col, row, value);
        break;
    }
    case SS_TYPE_DOUBLE: {
        double value = 0;
        if (ParsePastedAmount(text, value) && (negative || value >= 0))
            vSetDoubleData(col, row, value);
        break;
    }
    case SS_TYPE_CDATE: {
        // Read as the editor reads a date (blanks and a line end around it left aside): a
        // two-digit year, the grid's standard form, lies in today's century, and a missing
        // year or month is today's. An empty text leaves the cell.
        CString trimmed = text;
        trimmed.Trim(" \t\r\n");
        CDate date;
        if (!trimmed.IsEmpty() && SheetText::ToDate(trimmed, m_sep, date))
            vSetCDateData(col, row, date);
        break;
    }
    case SS_TYPE_LIST: {
        short list = cell.format.iFormat;
        for (int i = m_labels.Exists(list) ? m_labels.Count(list) - 1 : -1; i >= 0; --i)
            if (m_labels.Item(list, i).strText == text) {
                vSetListData(col, row, m_labels.Item(list, i).lValue);
                break;
            }
        break;
    }
    default: break;
    }
    vInvalidateCell(col, row);
}
