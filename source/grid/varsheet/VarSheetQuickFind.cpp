// CVarSheet: quick find: the characters typed select the first row of the sorted column that
// begins with them (texts) or reaches them (numbers, dates); a pause forgets them.
#include "grid/varsheet/VarSheet.h"
#include "controls/tips/TipWnd.h"
#include "grid/sheet/SheetMessages.h"

namespace {

const UINT kQuickFindDelay = 3600;

bool IsTextType(int type)
{
    return type == VS_TYPE_TEXT || type == VS_TYPE_TEXT2;
}

// Characters quick find takes: printable ASCII without "+" and "-", and the German letters.
bool IsSearchChar(UINT ch)
{
    static const char kUmlauts[] = "\xE4\xF6\xFC\xC4\xD6\xDC\xDF";
    if (ch == '+' || ch == '-')
        return false;
    if (ch >= 0x20 && ch < 0x7F)
        return true;
    return ch < 0x100 && ch != 0 && strchr(kUmlauts, (int)ch) != NULL;
}

// The typed amount: digits and the decimal separator in order, a "-" anywhere as the sign.
double TypedAmount(const CString& text, char decimal)
{
    CString number;
    bool negative = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        char c = text[i];
        if (c == '-')
            negative = true;
        else if ((c >= '0' && c <= '9') || c == decimal)
            number += c;
    }
    int last = number.ReverseFind(decimal);
    if (last >= 0)
        number.SetAt(last, '.');
    double value = strtod(number, NULL);
    return negative ? -value : value;
}

// The typed date (day, month and year with "." between them); false when the text is none.
bool TypedDate(const CString& text, QV_DATE& date)
{
    CDate typed;
    tagDATEFORMAT format = {0, '.', QV_DATE_DMY, 0};
    if (!typed.DateFromString(text, &format, 99, 2049))
        return false;
    date = (QV_DATE)typed;
    return true;
}

} // namespace

// A character that comes while an editor is open is the one that opened it: the editor types it.
void CVarSheet::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (bTakePacketChar(nChar))
        return;
    if (m_bNoSort || m_pEdit != NULL) {
        CQorSheet::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    switch (nChar) {
    case VK_BACK:
        if (m_strQuickFind.GetLength() > 1) {
            m_strQuickFind = m_strQuickFind.Left(m_strQuickFind.GetLength() - 1);
            QuickFind(NULL);
        } else {
            ResetQuickFind();
        }
        return;
    case VK_TAB:
    case VK_ESCAPE: return;
    case VK_RETURN: {
        SS_CELLNOTIFY notify = {lGetBaseCol(), lGetCursorRow(), 0, 0, 0};
        CWnd* parent = GetParent();
        if (parent)
            parent->SendMessage(WM_SS_DBLCLICKED, 0, (LPARAM)&notify);
        CQorSheet::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    default: break;
    }
    if (!IsSearchChar(nChar & 0xFF) || nChar > 0xFF)
        return;
    m_strQuickFind += (char)nChar;
    QuickFind(NULL);
}

void CVarSheet::ResetQuickFind()
{
    m_strQuickFind.Empty();
    if (m_hWnd)
        KillTimer(kQuickFindTimer);
    if (m_pQuickFindTip && m_pQuickFindTip->m_hWnd)
        m_pQuickFindTip->HideTip();
}

void CVarSheet::CalcQuickFind()
{
    if (m_pQuickFindTip == NULL || m_pQuickFindTip->m_hWnd == NULL || !m_hWnd || ::GetFocus() != m_hWnd)
        return;
    long x = 0, width = 0;
    for (long col = lGetBaseCol(); col <= m_lLastSortCol && col <= lGetMaxCol(); ++col) {
        long w = bIsColShown(col) ? iGetColWidthInPixels(col) : 0;
        if (col == m_lLastSortCol)
            width = w;
        else
            x += w;
    }
    x += iGetColWidthInPixels(0);
    CRect window;
    CWnd::GetWindowRect(&window);
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    m_pQuickFindTip->SetPos(client.left + x - 1, window.top - 3, width + 1, 1, 0, 0);
}

void CVarSheet::QuickFind(const char* text)
{
    long k = m_nSortIndex;
    const VARSHEET_COLDEF* def = pDef(k);
    if (m_bNoSort || lGetMaxRow() < 1 || def == NULL || def->lType < VS_TYPE_TEXT || def->lType > VS_TYPE_KTONR)
        return;
    long column = m_lLastSortCol;
    if (column >= 1 && column <= lGetMaxCol() && (column < lGetBaseCol() || column > lGetLastVisibleCol()))
        vScrollToCol(column);
    CalcQuickFind();
    if (text != NULL)
        m_strQuickFind = text;
    if (m_pQuickFindTip && m_pQuickFindTip->m_hWnd)
        m_pQuickFindTip->ShowTip(m_strQuickFind, -1);
    SetTimer(kQuickFindTimer, kQuickFindDelay, NULL);

    int type = (int)def->lType;
    long offset = lGetWindowOffset();
    long row = lQuickFindRow(column, type);
    if (row == 0 && !IsTextType(type))
        row = lLastRow();
    if (row == 0 && bIsPaging())
        vPageWindowTo(offset);
    if (row != 0 && row != lGetCursorRow())
        vSetCurSel(row, 0);
}

// The first row of the column that the typed text finds; 0 when none or when the current
// row's text or date already equals it. A paging sheet searches the host's whole list (one of
// unknown length up to where the host's rows end).
long CVarSheet::lQuickFindRow(long column, int type)
{
    const CString& typed = m_strQuickFind;
    if (column < 1 || column > lGetMaxCol() || typed.IsEmpty())
        return 0;
    if (IsTextType(type) || type == VS_TYPE_DATE) {
        CString current;
        long row = lGetCursorRow();
        if (row >= 1 && row <= lLastRow() && bGetCellText(column, row, current) && current.CompareNoCase(typed) == 0)
            return 0;
    }
    long wantedLong = atol(typed);
    double wantedDouble = TypedAmount(typed, m_sep.cDecimal);
    QV_DATE wantedDate = 0;
    if (type == VS_TYPE_DATE && !TypedDate(typed, wantedDate))
        return 0;
    for (long row = 1; row <= lLastRow() || (bIsPaging() && !bIsTotalKnown()); ++row) {
        lCalcIndex(0, row);
        if (row > lLastRow())
            break;
        if (bQuickFindHit(column, row, type, wantedLong, wantedDouble, wantedDate))
            return row;
    }
    return 0;
}

// Whether the row's cell in the column is what the typed text looks for: a text beginning with
// it in any case, a number or a date at or above the one typed.
bool CVarSheet::bQuickFindHit(long column, long row, int type, long wantedLong, double wantedDouble,
                              QV_DATE wantedDate)
{
    switch (type) {
    case VS_TYPE_TEXT:
    case VS_TYPE_TEXT2: {
        const CString& typed = m_strQuickFind;
        CString text;
        return bGetStringData(column, row, text) && text.GetLength() >= typed.GetLength() &&
               text.Left(typed.GetLength()).CompareNoCase(typed) == 0;
    }
    case VS_TYPE_LONG:
    case VS_TYPE_KTONR: {
        long value = 0;
        return bGetLongData(column, row, value) && value >= wantedLong;
    }
    case VS_TYPE_NUMBER:
    case VS_TYPE_AMOUNT: {
        double value = 0;
        return bGetDoubleData(column, row, value) && value >= wantedDouble;
    }
    case VS_TYPE_DATE: {
        QV_DATE value = 0;
        return bGetCDateData(column, row, &value) && value >= wantedDate;
    }
    default: return false;
    }
}
