#include "controls/calendar/MonthCalendar.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

CDate CMonthCalendar::m_dateMin(1, 1, 1900);
CDate CMonthCalendar::m_dateMax(31, 12, 2999);

BEGIN_MESSAGE_MAP(CMonthCalendar, CWnd)
    ON_MESSAGE(WM_CREATE, OnCreateMsg)
    ON_MESSAGE(WM_SETFONT, OnSetFontMsg)
    ON_MESSAGE(WM_SIZE, OnSizeMsg)
    ON_MESSAGE(UWM_MONTHCAL_RESIZE, OnResizeMsg)
    ON_MESSAGE(WM_STYLECHANGED, OnStyleChangedMsg)
    ON_MESSAGE(WM_ENABLE, OnEnableMsg)
    ON_MESSAGE(WM_ERASEBKGND, OnEraseBkgndMsg)
    ON_MESSAGE(WM_PAINT, OnPaintMsg)
    ON_MESSAGE(WM_THEMECHANGED, OnThemeChangedMsg)
    ON_MESSAGE(WM_SHOWWINDOW, OnShowWindowMsg)
    ON_MESSAGE(WM_ACTIVATE, OnActivateMsg)
    ON_MESSAGE(WM_TIMER, OnTimerMsg)
    ON_MESSAGE(WM_KEYDOWN, OnKeyDownMsg)
    ON_MESSAGE(WM_KEYUP, OnKeyUpMsg)
    ON_MESSAGE(WM_LBUTTONDOWN, OnLButtonDownMsg)
    ON_MESSAGE(WM_MOUSEMOVE, OnMouseMoveMsg)
    ON_MESSAGE(WM_LBUTTONUP, OnLButtonUpMsg)
    ON_MESSAGE(WM_CONTEXTMENU, OnContextMenuMsg)
    ON_MESSAGE(WM_NOTIFY, OnNotifyMsg)
    ON_MESSAGE(MCM_SETCURSEL, OnSetCurSel)
    ON_MESSAGE(MCM_GETMINREQRECT, OnGetMinReqRect)
    ON_MESSAGE(MCM_SETTODAY, OnSetToday)
    ON_MESSAGE(MCM_SETRANGE, OnSetRange)
    ON_MESSAGE(MCM_GETMAXTODAYWIDTH, OnGetMaxTodayWidth)
END_MESSAGE_MAP()

namespace {
// Orders by year, month and day only.
int Compare(const SYSTEMTIME& a, const SYSTEMTIME& b)
{
    if (a.wYear != b.wYear)
        return a.wYear < b.wYear ? -1 : 1;
    if (a.wMonth != b.wMonth)
        return a.wMonth < b.wMonth ? -1 : 1;
    if (a.wDay != b.wDay)
        return a.wDay < b.wDay ? -1 : 1;
    return 0;
}

CDate ToDate(const SYSTEMTIME& st)
{
    return CDate((short)st.wDay, (short)st.wMonth, (short)st.wYear);
}

// Sets year, month and day of a record and its weekday (Sunday 0); the time stays.
void SetDay(SYSTEMTIME& st, int year, int month, int day)
{
    st.wYear = (WORD)year;
    st.wMonth = (WORD)month;
    st.wDay = (WORD)day;
    st.wDayOfWeek = (WORD)(ToDate(st).Wochentag() % 7);
}

void SetDay(SYSTEMTIME& st, const CDate& date)
{
    SetDay(st, date.m_uiJahr, date.m_bMonat, date.m_bTag);
}

int MonthLength(int year, int month)
{
    return TageProMonat((WORD)year, (BYTE)month);
}

void FillSolid(HDC dc, const RECT& rect, COLORREF colour)
{
    COLORREF old = ::SetBkColor(dc, colour);
    ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, NULL, 0, NULL);
    ::SetBkColor(dc, old);
}

void DrawTextIn(HDC dc, const char* text, RECT rect, UINT format)
{
    ::DrawTextA(dc, text, -1, &rect, format);
}
}

CMonthCalendar::CMonthCalendar(CWnd* /*parent*/)
    : m_nId(0), m_hParent(NULL), m_nTitleLeft(0), m_nMonthStart(0), m_nMonthEnd(0), m_nYearStart(0),
      m_nYearEnd(0), m_nPrevMonthDays(0), m_nMonthDays(0), m_nNextMonthDays(0), m_nLeading(0),
      m_nTodayRow(0), m_nTodayCol(0), m_hTheme(NULL), m_hRedBrush(NULL), m_hFont(NULL), m_hBoldFont(NULL),
      m_clrErase(0), m_clrBack(0), m_clrText(0), m_clrTitle(0), m_clrTitleText(0), m_clrGray(0), m_clrWeek(0),
      m_nYearWidth(0), m_nButtonInset(0), m_nTodayWidth(0), m_nTodayHeight(0), m_nMonthWidth(0),
      m_nMonthHeight(0), m_nCellWidth(0), m_nCellHeight(0), m_nButtonWidth(0), m_nButtonHeight(0),
      m_bCtrl(false), m_bShift(false), m_bEnabled(true), m_bButtonDown(false), m_bNoNotify(false),
      m_bBackwards(false), m_bFocusRect(false), m_bTodayShown(false), m_bTodayFixed(false), m_bMinSet(false),
      m_bMaxSet(false), m_bScrolling(false), m_hYearEdit(NULL)
{
    memset(m_szMonthNames, 0, sizeof(m_szMonthNames));
    memset(m_szDayNames, 0, sizeof(m_szDayNames));
    memset(&m_stMin, 0, sizeof(SYSTEMTIME));
    m_stMax = m_stToday = m_stSel = m_stShown = m_stMin;
}

CMonthCalendar::~CMonthCalendar()
{
    FinalizeTheme();
    if (m_hFont)
        ::DeleteObject(m_hFont);
    if (m_hBoldFont)
        ::DeleteObject(m_hBoldFont);
    if (m_hRedBrush)
        ::DeleteObject(m_hRedBrush);
}

int CMonthCalendar::Create(DWORD style, CRect& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, style, rect, parent, id);
}

int CMonthCalendar::CreateEx(DWORD exStyle, DWORD style, CRect& rect, CWnd* parent, UINT id)
{
    m_hParent = parent ? parent->m_hWnd : NULL;
    m_nId = id;
    LPCTSTR cls = AfxRegisterWndClass(CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(NULL, IDC_ARROW), 0, 0);
    // A pop-up's menu slot is no control id.
    UINT childId = (style & WS_CHILD) ? id : 0;
    return CWnd::CreateEx(exStyle, cls, "", style, rect, parent, childId);
}

// ---- set-up ------------------------------------------------------------------------------

LRESULT CMonthCalendar::OnCreateMsg(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

void CMonthCalendar::OnInitialUpdate()
{
    InitColors();
    UpdateLocaleInfo();
    m_bEnabled = (GetStyle() & WS_DISABLED) == 0;
    m_hRedBrush = ::CreateSolidBrush(0x0000FF);
    SetDay(m_stMin, m_dateMin);
    SetDay(m_stMax, m_dateMax);
    m_bMinSet = m_bMaxSet = true;
    ::GetLocalTime(&m_stToday);
    m_stSel = m_stToday;
    ClampToRange(m_stSel);
    m_stShown = m_stSel;
    HFONT font = m_hParent ? (HFONT)::SendMessageA(m_hParent, WM_GETFONT, 0, 0) : NULL;
    SendMessage(WM_SETFONT, (WPARAM)font, 0);
    if (m_stSel.wMonth < 1)
        m_stSel.wMonth = 1;
    UpdateStartEndDates(m_stSel);
    SetTimer(eTimerToday, eTodayMs);
}

void CMonthCalendar::InitColors()
{
    m_clrErase = ::GetSysColor(COLOR_WINDOW);
    m_clrBack = ::GetSysColor(COLOR_WINDOW);
    m_clrText = ::GetSysColor(COLOR_WINDOWTEXT);
    m_clrTitle = ::GetSysColor(COLOR_ACTIVECAPTION);
    m_clrTitleText = ::GetSysColor(COLOR_CAPTIONTEXT);
    m_clrGray = ::GetSysColor(COLOR_GRAYTEXT);
    m_clrWeek = ::GetSysColor(COLOR_3DDKSHADOW);
}

void CMonthCalendar::UpdateLocaleInfo()
{
    LCID lcid = ::GetUserDefaultLCID();
    for (int i = 0; i < 12; ++i)
        if (!::GetLocaleInfoA(lcid, LOCALE_SMONTHNAME1 + i, m_szMonthNames[i], sizeof(m_szMonthNames[i])))
            return;
    for (int i = 0; i < 7; ++i)
        if (!::GetLocaleInfoA(lcid, LOCALE_SABBREVDAYNAME1 + i, m_szDayNames[i], sizeof(m_szDayNames[i])))
            return;
}

void CMonthCalendar::InitTheme()
{
    if (!m_hTheme && m_theme.IsThemed())
        m_hTheme = m_theme.OpenThemeData(m_hWnd, "SCROLLBAR");
}

void CMonthCalendar::FinalizeTheme()
{
    if (m_hTheme)
        m_theme.CloseThemeData(m_hTheme);
    m_hTheme = NULL;
}

void CMonthCalendar::GetTextExtent(CDC* dc, const char* text, long length, long* width, long* height)
{
    GetTextExtent(dc->m_hDC, text, length, width, height);
}

void CMonthCalendar::GetTextExtent(HDC dc, const char* text, long length, long* width, long* height)
{
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(dc, text, length < 0 ? (int)strlen(text) : (int)length, &size);
    if (width)
        *width = size.cx;
    if (height)
        *height = size.cy;
}

CString CMonthCalendar::TodayText() const
{
    char date[64] = "";
    ::GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &m_stToday, NULL, date, sizeof(date));
    CString text;
    text.Format("%s %s", "Heute:", date);
    return text;
}

LRESULT CMonthCalendar::OnSetFontMsg(WPARAM wParam, LPARAM lParam)
{
    HFONT given = wParam ? (HFONT)wParam : (HFONT)::GetStockObject(SYSTEM_FONT);
    LOGFONTA lf;
    if (!::GetObjectA(given, sizeof(lf), &lf))
        return 0;
    if (m_hFont)
        ::DeleteObject(m_hFont);
    if (m_hBoldFont)
        ::DeleteObject(m_hBoldFont);
    m_hFont = ::CreateFontIndirectA(&lf);
    lf.lfWeight = lf.lfWeight < 700 ? 800 : 1000;
    m_hBoldFont = ::CreateFontIndirectA(&lf);
    RecalcDimensions();
    if (lParam) {
        Invalidate();
        UpdateWindow();
    }
    return 0;
}

void CMonthCalendar::RecalcDimensions()
{
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ oldFont = ::SelectObject(dc, m_hBoldFont);
    const int b = ::GetSystemMetrics(SM_CXBORDER);
    NONCLIENTMETRICSA ncm = {};
    ncm.cbSize = sizeof(ncm);
    ::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0);
    const int s = ncm.iScrollHeight;
    long w0, h0, yearWidth, tw, th;
    GetTextExtent(dc, "00", -1, &w0, &h0);
    GetTextExtent(dc, "0000", -1, &yearWidth, NULL);
    m_nYearWidth = yearWidth;
    CString today = TodayText();
    GetTextExtent(dc, today, -1, &tw, &th);
    m_nTodayHeight = th + 4;
    m_nButtonInset = 5 * b;
    m_nButtonHeight = s;
    m_nButtonWidth = s * 4 / 3;
    const int columns = (GetStyle() & MCS_WEEKNUMBERS) ? 8 : 7;
    long W = w0;
    for (int i = 0; i < 12; ++i) {
        CString title;
        title.Format("%s %s", m_szMonthNames[i], "0000");
        long w;
        GetTextExtent(dc, title, -1, &w, NULL);
        W = std::max(W, (long)((w + 2 * (m_nButtonWidth + 7 * b)) / columns));
    }
    ::SelectObject(dc, m_hFont);
    long H = h0;
    for (int i = 0; i < 7; ++i) {
        long w, h;
        GetTextExtent(dc, m_szDayNames[i], -1, &w, &h);
        W = std::max(W, w);
        H = std::max(H, h);
    }
    H = std::max(H, (long)(s / 2));
    ::SelectObject(dc, oldFont);
    ::ReleaseDC(m_hWnd, dc);

    const int cw = W + 2, ch = H + 2;
    m_nCellWidth = cw;
    m_nCellHeight = ch;
    m_nMonthWidth = columns * cw + 1;
    m_nMonthHeight = 9 * ch + 1;
    m_nTodayWidth = std::max((int)(tw + W + 14), m_nMonthWidth);
    const int x0 = columns == 8 ? cw : 0;
    m_rcTitle = CRect(0, 0, m_nMonthWidth, 2 * ch);
    m_rcWeekdays = CRect(x0, 2 * ch, m_nMonthWidth, 3 * ch);
    m_rcWeekNumbers = CRect(0, 3 * ch, cw, m_nMonthHeight);
    m_rcDays = CRect(x0, 3 * ch, x0 + 7 * cw, m_nMonthHeight);
    CRect client;
    GetClientRect(&client);
    RecomputeSizing(client);
}

// ---- layout --------------------------------------------------------------------------------

void CMonthCalendar::UpdateStartEndDates(SYSTEMTIME date)
{
    if (Compare(date, m_stMin) < 0)
        date = m_stMin;
    SetDay(m_stShown, date.wYear, date.wMonth, 1);
    if (Compare(m_stShown, m_stMin) < 0)
        SetDay(m_stShown, date.wYear, date.wMonth, m_stMin.wDay);
    SYSTEMTIME last = m_stShown;
    SetDay(last, date.wYear, date.wMonth, MonthLength(date.wYear, date.wMonth));
    if (m_bMaxSet && Compare(last, m_stMax) > 0)
        SetDay(m_stShown, m_stMax.wYear, m_stMax.wMonth, m_stMax.wDay);
    const int y = m_stShown.wYear, m = m_stShown.wMonth;
    m_nPrevMonthDays = m == 1 ? 31 : MonthLength(y, m - 1);
    m_nMonthDays = MonthLength(y, m);
    m_nNextMonthDays = m == 12 ? 31 : MonthLength(y, m + 1);
    m_nLeading = CDate(1, (short)m, (short)y).Wochentag() - 1;
    if (m_nLeading == 0)
        m_nLeading = 7;
    m_rcCurrentDay = GetDayRect(m_stSel.wDay);
    UpdateToday();
    UpdateMonthNamePos();
}

void CMonthCalendar::UpdateToday()
{
    if (GetStyle() & MCS_NOTODAYCIRCLE)
        return;
    m_bTodayShown = m_stToday.wYear == m_stShown.wYear && m_stToday.wMonth == m_stShown.wMonth;
    const int k = m_stToday.wDay + m_nLeading - 1;
    m_nTodayRow = k / 7;
    m_nTodayCol = k % 7;
}

CString CMonthCalendar::GetMonthFormat(const SYSTEMTIME& date, int positions[4]) const
{
    char month[64] = "", year[16] = "";
    ::GetDateFormatA(LOCALE_USER_DEFAULT, 0, &date, "MMMM", month, sizeof(month));
    ::GetDateFormatA(LOCALE_USER_DEFAULT, 0, &date, "yyyy", year, sizeof(year));
    CString title;
    title.Format("%s %s", month, year);
    positions[0] = 0;
    positions[1] = (int)strlen(month);
    positions[2] = positions[1] + 1;
    positions[3] = title.GetLength();
    return title;
}

void CMonthCalendar::UpdateMonthNamePos()
{
    int positions[4];
    CString title = GetMonthFormat(m_stShown, positions);
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ oldFont = ::SelectObject(dc, m_hBoldFont);
    long width;
    GetTextExtent(dc, title, -1, &width, NULL);
    m_nTitleLeft = (m_nMonthWidth - width) / 2;
    int* targets[4] = {&m_nMonthStart, &m_nMonthEnd, &m_nYearStart, &m_nYearEnd};
    for (int i = 0; i < 4; ++i) {
        long w;
        GetTextExtent(dc, title, positions[i], &w, NULL);
        *targets[i] = m_nTitleLeft + w;
    }
    ::SelectObject(dc, oldFont);
    ::ReleaseDC(m_hWnd, dc);
}

void CMonthCalendar::RecomputeSizing(const CRect& client)
{
    m_rcClient = client;
    int left = std::max(0, (client.Width() - m_nMonthWidth) / 2);
    int top = std::max(0, (client.Height() - m_nMonthHeight - m_nTodayHeight) / 2);
    m_rcMonth = CRect(left, top, left + m_nMonthWidth, top + m_nMonthHeight + m_nTodayHeight);
    const int buttonTop = top + (2 * m_nCellHeight - m_nButtonHeight) / 2;
    m_rcPrev = CRect(left + m_nButtonInset, buttonTop, left + m_nButtonInset + m_nButtonWidth,
                     buttonTop + m_nButtonHeight);
    m_rcNext = CRect(m_rcMonth.right - m_nButtonInset - m_nButtonWidth, buttonTop,
                     m_rcMonth.right - m_nButtonInset, buttonTop + m_nButtonHeight);
}

void CMonthCalendar::DoOnSize(const CRect& client)
{
    RecomputeSizing(client);
    m_rcCurrentDay = GetDayRect(m_stSel.wDay);
    Invalidate(TRUE);
    UpdateWindow();
}

LRESULT CMonthCalendar::OnSizeMsg(WPARAM, LPARAM lParam)
{
    DoOnSize(CRect(0, 0, LOWORD(lParam), HIWORD(lParam)));
    return 0;
}

LRESULT CMonthCalendar::OnResizeMsg(WPARAM, LPARAM)
{
    CRect client;
    GetClientRect(&client);
    DoOnSize(client);
    return 0;
}

CRect CMonthCalendar::GetCellRect(int row, int col) const
{
    const int x = m_rcDays.left + m_rcMonth.left + col * m_nCellWidth;
    const int y = m_rcDays.top + m_rcMonth.top + row * m_nCellHeight;
    return CRect(x, y, x + m_nCellWidth, y + m_nCellHeight);
}

CRect CMonthCalendar::GetDayRect(int day) const
{
    const int k = day + m_nLeading - 1;
    return GetCellRect(k / 7, k % 7);
}

CRect CMonthCalendar::GetTodayButtonRect() const
{
    CRect rc(m_rcMonth.left + 1, m_rcMonth.bottom - m_nTodayHeight, m_rcMonth.right - 1, m_rcMonth.bottom);
    if (m_rcMonth.Width() < m_nTodayWidth) {
        rc.left = m_rcClient.left + 1;
        rc.right = m_rcClient.right - 1;
    }
    if (m_rcClient.Width() >= m_nTodayWidth) {
        const int grow = 1 - (m_nMonthWidth - m_nTodayWidth) / 2;
        rc.left -= grow;
        rc.right += grow;
    }
    return rc;
}

void CMonthCalendar::GetTitleRectsForMonthYear(CRect& month, CRect& year) const
{
    const int top = m_rcMonth.top + m_nCellHeight / 2;
    month = CRect(m_rcMonth.left + m_nMonthStart, top, m_rcMonth.left + m_nMonthEnd, top + m_nCellHeight);
    year = CRect(m_rcMonth.left + m_nYearStart, top, m_rcMonth.left + m_nYearEnd, top + m_nCellHeight);
}

int CMonthCalendar::GetRowColForPoint(CPoint point, int& row, int& col) const
{
    if (!m_rcMonth.PtInRect(point))
        return 0;
    CPoint p(point.x - m_rcMonth.left, point.y - m_rcMonth.top);
    if (!m_rcDays.PtInRect(p))
        return 0;
    row = (p.y - m_rcDays.top) / m_nCellHeight;
    col = (p.x - m_rcDays.left) / m_nCellWidth;
    return row < eRows && col < eDays;
}

int CMonthCalendar::GetDateForPoint(CPoint point, SYSTEMTIME& date) const
{
    int row, col;
    if (!GetRowColForPoint(point, row, col))
        return 0;
    const int n = 7 * row + col - m_nLeading + 1;
    const int y = m_stShown.wYear, m = m_stShown.wMonth;
    date = m_stSel;
    date.wHour = date.wMinute = date.wSecond = date.wMilliseconds = 0;
    if (n <= 0)
        SetDay(date, m == 1 ? y - 1 : y, m == 1 ? 12 : m - 1, n + m_nPrevMonthDays);
    else if (n > m_nMonthDays)
        SetDay(date, m == 12 ? y + 1 : y, m == 12 ? 1 : m + 1, n - m_nMonthDays);
    else
        SetDay(date, y, m, n);
    return 1;
}

int CMonthCalendar::UpdateCurrentDayRect(CPoint point)
{
    SYSTEMTIME date;
    int row = 0, col = 0;
    if (!GetDateForPoint(point, date) || Compare(date, m_stMin) < 0 || Compare(date, m_stMax) > 0)
        return 0;
    GetRowColForPoint(point, row, col);
    m_rcCurrentDay = GetCellRect(row, col);
    return 1;
}

int CMonthCalendar::IsSelectedDate(const SYSTEMTIME& date) const
{
    return Compare(date, m_stSel) == 0;
}

int CMonthCalendar::WeekNumberOfRow(int row) const
{
    CDate first(1, (short)m_stShown.wMonth, (short)m_stShown.wYear);
    first -= (short)m_nLeading;
    first += (short)(7 * row);
    return first.Kalenderwoche();
}

// ---- selection -----------------------------------------------------------------------------

void CMonthCalendar::ClampToRange(SYSTEMTIME& date) const
{
    if (Compare(date, m_stMin) < 0)
        SetDay(date, m_stMin.wYear, m_stMin.wMonth, m_stMin.wDay);
    else if (Compare(date, m_stMax) > 0)
        SetDay(date, m_stMax.wYear, m_stMax.wMonth, m_stMax.wDay);
}

int CMonthCalendar::SetDate(const SYSTEMTIME& date)
{
    if (Compare(date, m_stMin) < 0 || Compare(date, m_stMax) > 0)
        return 1;
    m_stSel = date;
    if (m_stSel.wYear != m_stShown.wYear || m_stSel.wMonth != m_stShown.wMonth)
        ScrollIntoView();
    NotifySelChange(MCN_SELCHANGE);
    m_rcCurrentDay = GetDayRect(m_stSel.wDay);
    return 0;
}

void CMonthCalendar::ScrollIntoView()
{
    const int diff = ((int)m_stSel.wYear - (int)m_stShown.wYear) * 12 + (int)m_stSel.wMonth - (int)m_stShown.wMonth;
    IncreaseStartMonth(diff, 1);
}

int CMonthCalendar::IncreaseStartMonth(int months, int keepSelection)
{
    const SYSTEMTIME old = m_stShown;
    CDate shown = ToDate(m_stShown);
    shown.AddMonat((short)months);
    SYSTEMTIME target = m_stShown;
    SetDay(target, shown);
    UpdateStartEndDates(target);
    if (!keepSelection) {
        const int y = m_stShown.wYear, m = m_stShown.wMonth;
        SetDay(m_stSel, y, m, std::min((int)m_stSel.wDay, MonthLength(y, m)));
        // Moving the month never leaves the selection outside the range.
        ClampToRange(m_stSel);
        if (m_stSel.wYear != y || m_stSel.wMonth != m)
            UpdateStartEndDates(m_stSel);
        m_rcCurrentDay = GetDayRect(m_stSel.wDay);
    }
    InvalidateRect(&m_rcMonth, TRUE);
    return ((int)m_stShown.wYear - (int)old.wYear) * 12 + (int)m_stShown.wMonth - (int)old.wMonth;
}

void CMonthCalendar::NotifySelChange(int code)
{
    if (!m_hParent || m_bNoNotify)
        return;
    NMSELCHANGE note;
    memset(&note, 0, sizeof(note));
    note.nmhdr.hwndFrom = m_hWnd;
    note.nmhdr.idFrom = m_nId;
    note.nmhdr.code = (UINT)code;
    note.stSelStart = m_stSel;
    ::SendMessageA(m_hParent, WM_NOTIFY, m_nId, (LPARAM)&note);
}

void CMonthCalendar::InvalidateCell(const CRect& cell)
{
    InvalidateRect(&cell, TRUE);
}

void CMonthCalendar::SetToday(const SYSTEMTIME* today)
{
    const SYSTEMTIME old = m_stToday;
    if (today) {
        m_stToday = *today;
        m_bTodayFixed = true;
    } else {
        ::GetLocalTime(&m_stToday);
        m_bTodayFixed = false;
    }
    if (Compare(old, m_stToday) == 0)
        return;
    if (m_bTodayShown)
        InvalidateCell(GetCellRect(m_nTodayRow, m_nTodayCol));
    if (!(GetStyle() & MCS_NOTODAY)) {
        CRect line = GetTodayButtonRect();
        InvalidateCell(line);
    }
    UpdateToday();
    if (m_bTodayShown)
        InvalidateCell(GetCellRect(m_nTodayRow, m_nTodayCol));
    UpdateWindow();
}

void CMonthCalendar::GotoToday()
{
    InvalidateCell(m_rcCurrentDay);
    SYSTEMTIME today = m_stToday;
    SetDate(today);
    NotifySelChange(MCN_SELECT);
    InvalidateCell(m_rcCurrentDay);
    UpdateWindow();
}

// ---- painting ------------------------------------------------------------------------------

LRESULT CMonthCalendar::OnEraseBkgndMsg(WPARAM wParam, LPARAM)
{
    HDC dc = (HDC)wParam;
    RECT clip;
    ::GetClipBox(dc, &clip);
    FillSolid(dc, clip, m_clrErase);
    return 1;
}

LRESULT CMonthCalendar::OnPaintMsg(WPARAM, LPARAM)
{
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    FillSolid(dc, m_rcMonth, m_clrBack);
    HPEN pen = ::CreatePen(PS_SOLID, 1, m_clrText);
    HGDIOBJ oldPen = ::SelectObject(dc, pen);
    HGDIOBJ oldFont = ::SelectObject(dc, m_hFont);
    ::SetBkMode(dc, TRANSPARENT);
    if (::RectVisible(dc, &m_rcMonth))
        DrawMonth(dc);
    ::SelectObject(dc, oldFont);
    ::SelectObject(dc, oldPen);
    ::DeleteObject(pen);
    ::FrameRect(dc, &m_rcClient, (HBRUSH)::GetStockObject(BLACK_BRUSH));
    ::EndPaint(m_hWnd, &ps);
    return 0;
}

void CMonthCalendar::DrawMonth(HDC dc)
{
    const DWORD style = GetStyle();
    const CPoint origin = m_rcMonth.TopLeft();
    const int cw = m_nCellWidth, ch = m_nCellHeight;
    CRect title = m_rcTitle + origin;
    if (::RectVisible(dc, &title)) {
        FillSolid(dc, title, m_clrTitle);
        int positions[4];
        ::SelectObject(dc, m_hBoldFont);
        ::SetTextColor(dc, m_clrTitleText);
        DrawTextIn(dc, GetMonthFormat(m_stShown, positions), title,
                   DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
        ::SelectObject(dc, m_hFont);
    }
    CRect weekdays = m_rcWeekdays + origin;
    if (::RectVisible(dc, &weekdays)) {
        ::MoveToEx(dc, weekdays.left + 4, weekdays.bottom - 1, NULL);
        ::LineTo(dc, weekdays.right - 4, weekdays.bottom - 1);
        for (int i = 0; i < 7; ++i) {
            ::SetTextColor(dc, i == 6 ? RGB(255, 0, 0) : m_clrTitle);
            CRect cell(weekdays.left + i * cw, weekdays.top, weekdays.left + (i + 1) * cw, weekdays.bottom);
            DrawTextIn(dc, m_szDayNames[i], cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
        }
    }
    CRect weeks = m_rcWeekNumbers + origin;
    if ((style & MCS_WEEKNUMBERS) && ::RectVisible(dc, &weeks)) {
        ::SetTextColor(dc, m_clrWeek);
        for (int r = 0; r < eRows; ++r) {
            char number[8];
            sprintf(number, "%d", WeekNumberOfRow(r));
            CRect cell(weeks.left, weeks.top + r * ch, weeks.right, weeks.top + (r + 1) * ch);
            DrawTextIn(dc, number, cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
        }
    }
    CDate day(1, (short)m_stShown.wMonth, (short)m_stShown.wYear);
    day -= (short)m_nLeading;
    for (int k = 0; k < eCells; ++k, day += 1) {
        CRect cell = GetCellRect(k / 7, k % 7);
        if (!::RectVisible(dc, &cell))
            continue;
        SYSTEMTIME date = m_stSel;
        SetDay(date, day);
        const bool inMonth = day.m_bMonat == m_stShown.wMonth;
        const bool sunday = inMonth && k % 7 == 6;
        COLORREF colour = !inMonth ? m_clrGray : sunday ? RGB(255, 0, 0) : m_clrText;
        if (IsSelectedDate(date)) {
            FillSolid(dc, cell, m_clrTitle);
            colour = sunday ? RGB(255, 0, 0) : m_clrTitleText;
        }
        if (!(style & MCS_NOTODAYCIRCLE) && m_bTodayShown && k == m_nTodayRow * 7 + m_nTodayCol)
            ::FrameRect(dc, &cell, m_hRedBrush);
        char number[4];
        sprintf(number, "%d", day.m_bTag);
        ::SetTextColor(dc, colour);
        DrawTextIn(dc, number, cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    }
    if (!(style & MCS_NOTODAY)) {
        CRect line = GetTodayButtonRect();
        int textLeft = line.left + 4;
        if (!(style & MCS_NOTODAYCIRCLE)) {
            CRect mark(line.left + 4, line.top + 2, line.left + cw + 2, line.bottom - 2);
            ::FrameRect(dc, &mark, m_hRedBrush);
            textLeft = mark.right + 2;
        }
        ::SelectObject(dc, m_hBoldFont);
        ::SetTextColor(dc, m_clrText);
        DrawTextIn(dc, TodayText(), CRect(textLeft, line.top, line.right - 2, line.bottom),
                   DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
        ::SelectObject(dc, m_hFont);
    }
    DrawMonthButton(dc, 0);
    DrawMonthButton(dc, 1);
}

void CMonthCalendar::DrawMonthButton(HDC dc, int next)
{
    const CRect& rc = next ? m_rcNext : m_rcPrev;
    if (!::RectVisible(dc, &rc))
        return;
    const bool pressed = m_bScrolling && (next ? !m_bBackwards : m_bBackwards);
    InitTheme();
    if (m_hTheme) {
        const int base = next ? 13 : 9;
        const int state = !m_bEnabled ? base + 3 : pressed ? base + 2 : base;
        m_theme.DrawThemeBackground(m_hTheme, dc, 1, state, &rc, NULL);
        return;
    }
    UINT flags = next ? DFCS_SCROLLRIGHT : DFCS_SCROLLLEFT;
    if (!m_bEnabled)
        flags |= DFCS_INACTIVE;
    else if (pressed)
        flags |= DFCS_PUSHED | DFCS_FLAT;
    RECT r = rc;
    ::DrawFrameControl(dc, &r, DFC_SCROLL, flags);
}

void CMonthCalendar::DrawFocusRect()
{
    HDC dc = ::GetDC(m_hWnd);
    ::DrawFocusRect(dc, &m_rcCurrentDay);
    ::ReleaseDC(m_hWnd, dc);
}

// ---- window state --------------------------------------------------------------------------

LRESULT CMonthCalendar::OnStyleChangedMsg(WPARAM wParam, LPARAM lParam)
{
    if ((int)wParam != GWL_STYLE)
        return 0;
    const STYLESTRUCT* ss = reinterpret_cast<const STYLESTRUCT*>(lParam);
    const DWORD changed = ss->styleOld ^ ss->styleNew;
    if (changed & MCS_WEEKNUMBERS) {
        RecalcDimensions();
        m_rcCurrentDay = GetDayRect(m_stSel.wDay);
    }
    if (changed & (MCS_WEEKNUMBERS | MCS_NOTODAYCIRCLE | MCS_NOTODAY))
        UpdateToday();
    if (changed & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME))
        PostMessage(UWM_MONTHCAL_RESIZE);
    Invalidate(TRUE);
    return 0;
}

LRESULT CMonthCalendar::OnEnableMsg(WPARAM wParam, LPARAM)
{
    m_bEnabled = wParam != 0;
    Invalidate(TRUE);
    return Default();
}

LRESULT CMonthCalendar::OnThemeChangedMsg(WPARAM, LPARAM)
{
    InitColors();
    FinalizeTheme();
    InitTheme();
    return 1;
}

LRESULT CMonthCalendar::OnShowWindowMsg(WPARAM wParam, LPARAM)
{
    if (!wParam && m_bScrolling)
        StopScroll();
    return Default();
}

LRESULT CMonthCalendar::OnActivateMsg(WPARAM wParam, LPARAM)
{
    if (LOWORD(wParam) == WA_INACTIVE) {
        ShowWindow(SW_HIDE);
        if (m_hParent)
            ::PostMessageA(m_hParent, WM_NCLBUTTONDOWN, HTNOWHERE, (LPARAM)-1);
    }
    return Default();
}

// ---- mouse and timers ----------------------------------------------------------------------

void CMonthCalendar::StartScroll(int backwards)
{
    m_bBackwards = backwards != 0;
    SendMessage(WM_TIMER, eTimerScroll, 0);
}

void CMonthCalendar::StopScroll()
{
    KillTimer(eTimerScroll);
    m_bScrolling = false;
    InvalidateRect(&m_rcPrev, FALSE);
    InvalidateRect(&m_rcNext, FALSE);
    UpdateWindow();
}

LRESULT CMonthCalendar::OnTimerMsg(WPARAM wParam, LPARAM)
{
    if (wParam == eTimerScroll) {
        if (!m_bScrolling) {
            SetTimer(eTimerScroll, eScrollMs);
            m_bScrolling = true;
        }
        IncreaseStartMonth(m_bBackwards ? -1 : 1, 0);
        m_rcPrevCurrentDay = m_rcCurrentDay;
        UpdateWindow();
        NotifySelChange(MCN_SELCHANGE);
        return 0;
    }
    if (wParam == eTimerToday && !m_bTodayFixed)
        SetToday(NULL);
    NotifySelChange(MCN_SELCHANGE);
    return 0;
}

LRESULT CMonthCalendar::OnLButtonDownMsg(WPARAM, LPARAM lParam)
{
    if (!m_bEnabled || m_bButtonDown)
        return 0;
    CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    SetCapture();
    m_bButtonDown = true;
    if (m_rcPrev.PtInRect(point) || m_rcNext.PtInRect(point)) {
        StartScroll(m_rcPrev.PtInRect(point));
        return 0;
    }
    m_rcPrevCurrentDay = m_rcCurrentDay;
    if (UpdateCurrentDayRect(point)) {
        DrawFocusRect();
        m_bFocusRect = true;
        return 0;
    }
    CRect month, year;
    GetTitleRectsForMonthYear(month, year);
    const bool onToday = !(GetStyle() & MCS_NOTODAY) && GetTodayButtonRect().PtInRect(point);
    if (!onToday && !month.PtInRect(point) && !year.PtInRect(point))
        return 0;
    m_bButtonDown = false;
    ::ReleaseCapture();
    if (onToday)
        GotoToday();
    else if (month.PtInRect(point))
        ChooseMonthFromMenu(point);
    else
        RunYearField();
    return 0;
}

LRESULT CMonthCalendar::OnMouseMoveMsg(WPARAM, LPARAM lParam)
{
    if (!m_bButtonDown)
        return 0;
    CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    const bool onPrev = m_rcPrev.PtInRect(point), onNext = m_rcNext.PtInRect(point);
    if (onPrev || onNext) {
        if (!m_bScrolling)
            StartScroll(onPrev);
        return 0;
    }
    if (m_bScrolling)
        StopScroll();
    const CRect before = m_rcCurrentDay;
    if (UpdateCurrentDayRect(point)) {
        if (m_rcCurrentDay == before && m_bFocusRect)
            return 0;
        const CRect now = m_rcCurrentDay;
        if (m_bFocusRect) {
            m_rcCurrentDay = before;
            DrawFocusRect();
        }
        m_rcCurrentDay = now;
        DrawFocusRect();
        m_bFocusRect = true;
        return 0;
    }
    if (m_bFocusRect)
        DrawFocusRect();
    m_bFocusRect = false;
    m_rcCurrentDay = m_rcPrevCurrentDay;
    return 0;
}

LRESULT CMonthCalendar::OnLButtonUpMsg(WPARAM, LPARAM lParam)
{
    if (!m_bButtonDown)
        return 0;
    m_bButtonDown = false;
    ::ReleaseCapture();
    if (m_bScrolling) {
        StopScroll();
        return 0;
    }
    if (m_bFocusRect)
        DrawFocusRect();
    m_bFocusRect = false;
    CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    SYSTEMTIME date;
    if (!UpdateCurrentDayRect(point) || !GetDateForPoint(point, date)) {
        m_rcCurrentDay = m_rcPrevCurrentDay;
        return 0;
    }
    if (m_rcCurrentDay != m_rcPrevCurrentDay || !IsSelectedDate(date)) {
        InvalidateCell(m_rcPrevCurrentDay);
        InvalidateCell(m_rcCurrentDay);
        SetDate(date);
    }
    NotifySelChange(MCN_SELECT);
    UpdateWindow();
    return 0;
}

void CMonthCalendar::ChooseMonthFromMenu(CPoint point)
{
    HMENU menu = ::CreatePopupMenu();
    for (int i = 0; i < 12; ++i)
        ::AppendMenuA(menu, MF_STRING, i + 1, m_szMonthNames[i]);
    ClientToScreen(&point);
    const int chosen = ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, point.x, point.y,
                                        0, m_hWnd, NULL);
    ::DestroyMenu(menu);
    if (chosen < 1 || chosen == m_stShown.wMonth)
        return;
    IncreaseStartMonth(chosen - m_stShown.wMonth, 0);
    NotifySelChange(MCN_SELCHANGE);
    UpdateWindow();
}

LRESULT CMonthCalendar::OnContextMenuMsg(WPARAM, LPARAM lParam)
{
    if (!m_bEnabled || m_bButtonDown || (GetStyle() & MCS_NOTODAY))
        return 0;
    CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    if (point.x == -1 && point.y == -1) {
        point = m_rcCurrentDay.CenterPoint();
        ClientToScreen(&point);
    }
    HMENU menu = ::CreatePopupMenu();
    ::AppendMenuA(menu, MF_STRING, 1, "Gehe zu Heute");
    const int chosen = ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, point.x, point.y,
                                        0, m_hWnd, NULL);
    ::DestroyMenu(menu);
    if (chosen == 1)
        GotoToday();
    return 0;
}

// ---- year field ----------------------------------------------------------------------------

void CMonthCalendar::UpdateEditYear()
{
    if (!m_hYearEdit)
        return;
    char text[8];
    sprintf(text, "%.4d", m_stSel.wYear);
    ::SetWindowTextA(m_hYearEdit, text);
}

void CMonthCalendar::StepYear(int delta)
{
    const int year = std::max((int)m_stMin.wYear, std::min((int)m_stMax.wYear, (int)m_stSel.wYear + delta));
    const int change = year - (int)m_stSel.wYear;
    if (change != 0) {
        m_stSel.wYear = (WORD)year;
        IncreaseStartMonth(12 * change, 0);
        NotifySelChange(MCN_SELCHANGE);
    }
    UpdateEditYear();
}

LRESULT CMonthCalendar::OnNotifyMsg(WPARAM, LPARAM lParam)
{
    const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr->idFrom == eYearSpinId && hdr->code == (UINT)UDN_DELTAPOS)
        StepYear(-reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
    return 0;
}

namespace {
bool IsButtonPress(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN: case WM_NCMBUTTONDOWN:
        return true;
    }
    return false;
}

bool IsSystemKey(UINT message)
{
    return message == WM_SYSKEYDOWN || message == WM_SYSKEYUP || message == WM_SYSCHAR || message == WM_SYSDEADCHAR;
}

bool PointIn(HWND window, const MSG& msg)
{
    POINT pt = msg.pt;
    RECT rc;
    ::GetWindowRect(window, &rc);
    return ::PtInRect(&rc, pt) != 0;
}
}

void CMonthCalendar::RunYearField()
{
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_UPDOWN_CLASS};
    ::InitCommonControlsEx(&icc);
    CRect month, year;
    GetTitleRectsForMonthYear(month, year);
    year.InflateRect(0, 1);
    year.right = year.left + m_nYearWidth + 6;
    HINSTANCE inst = (HINSTANCE)::GetWindowLongPtrA(m_hWnd, GWLP_HINSTANCE);
    m_hYearEdit = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL,
                                    year.left, year.top, year.Width(), year.Height(), m_hWnd,
                                    (HMENU)eYearEditId, inst, NULL);
    ::SendMessageA(m_hYearEdit, WM_SETFONT, (WPARAM)m_hBoldFont, 0);
    ::SendMessageA(m_hYearEdit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(1, 1));
    HWND spin = ::CreateWindowExA(0, UPDOWN_CLASSA, "", WS_CHILD | WS_VISIBLE | WS_BORDER | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                                  year.right + 1, year.top, year.Height(), year.Height(), m_hWnd,
                                  (HMENU)eYearSpinId, inst, NULL);
    ::SetWindowLongPtrA(spin, GWLP_USERDATA, (LONG_PTR)m_hYearEdit);
    UpdateEditYear();
    HWND previousFocus = ::SetFocus(m_hYearEdit);
    while (::GetFocus() == m_hYearEdit) {
        MSG msg;
        if (!::PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE)) {
            ::WaitMessage();
            continue;
        }
        if (IsButtonPress(msg.message) && !PointIn(m_hYearEdit, msg) && !PointIn(spin, msg)) {
            CRect client;
            GetClientRect(&client);
            ClientToScreen(&client);
            if (client.PtInRect(msg.pt))
                ::PeekMessageA(&msg, msg.hwnd, msg.message, msg.message, PM_REMOVE);
            else if (m_hParent)
                ::PostMessageA(m_hParent, msg.message, msg.wParam, msg.lParam);
            break;
        }
        if (msg.message == WM_QUIT || (msg.message == WM_CHAR && msg.wParam == VK_ESCAPE))
            break;
        ::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE);
        if ((msg.message == WM_CHAR && msg.wParam == VK_RETURN) || IsSystemKey(msg.message)) {
            ::DispatchMessageA(&msg);
            break;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    UpdateWindow();
    ::SetFocus(previousFocus);
    ::DestroyWindow(spin);
    ::DestroyWindow(m_hYearEdit);
    m_hYearEdit = NULL;
}

// ---- keyboard ------------------------------------------------------------------------------

LRESULT CMonthCalendar::OnKeyDownMsg(WPARAM wParam, LPARAM)
{
    if (wParam == VK_CONTROL || wParam == VK_SHIFT) {
        (wParam == VK_CONTROL ? m_bCtrl : m_bShift) = true;
        return 0;
    }
    CDate date = ToDate(m_stSel);
    switch (wParam) {
    case VK_LEFT: date -= 1; break;
    case VK_RIGHT: date += 1; break;
    case VK_UP: date -= 7; break;
    case VK_DOWN: date += 7; break;
    case VK_PRIOR: m_bCtrl ? date.AddJahr(-1) : date.AddMonat(-1); break;
    case VK_NEXT: m_bCtrl ? date.AddJahr(1) : date.AddMonat(1); break;
    case VK_HOME: date.m_bTag = 1; break;
    case VK_END: date.m_bTag = date.TageProMonat(); break;
    default: return 0;
    }
    SYSTEMTIME next = m_stSel;
    SetDay(next, date);
    const bool focus = m_bFocusRect;
    if (focus)
        DrawFocusRect();
    const CRect old = m_rcCurrentDay;
    if (SetDate(next) == 0) {
        InvalidateCell(old);
        InvalidateCell(m_rcCurrentDay);
        UpdateWindow();
    }
    if (focus) {
        const CRect now = m_rcCurrentDay;
        m_rcCurrentDay = old;
        DrawFocusRect();
        m_rcCurrentDay = now;
    }
    return 0;
}

LRESULT CMonthCalendar::OnKeyUpMsg(WPARAM wParam, LPARAM)
{
    if (wParam == VK_CONTROL)
        m_bCtrl = false;
    else if (wParam == VK_SHIFT)
        m_bShift = false;
    return 0;
}

// ---- MCM messages --------------------------------------------------------------------------

LRESULT CMonthCalendar::OnSetCurSel(WPARAM, LPARAM lParam)
{
    const SYSTEMTIME* date = reinterpret_cast<const SYSTEMTIME*>(lParam);
    if (!date || !ToDate(*date).IstGueltig())
        return 0;
    if (Compare(*date, m_stSel) == 0)
        return 1;
    const CRect old = m_rcCurrentDay;
    m_bNoNotify = true;
    const int refused = SetDate(*date);
    m_bNoNotify = false;
    if (!refused) {
        InvalidateCell(old);
        InvalidateCell(m_rcCurrentDay);
    }
    UpdateWindow();
    return refused ? 0 : 1;
}

LRESULT CMonthCalendar::OnSetToday(WPARAM, LPARAM lParam)
{
    SetToday(reinterpret_cast<const SYSTEMTIME*>(lParam));
    return 0;
}

LRESULT CMonthCalendar::OnSetRange(WPARAM wParam, LPARAM lParam)
{
    const SYSTEMTIME* range = reinterpret_cast<const SYSTEMTIME*>(lParam);
    if (!range)
        return 0;
    if ((wParam & GDTR_MIN) && !ToDate(range[0]).IstGueltig())
        return 0;
    if ((wParam & GDTR_MAX) && !ToDate(range[1]).IstGueltig())
        return 0;
    SYSTEMTIME min = m_stMin, max = m_stMax;
    if (wParam & GDTR_MIN)
        min = range[0];
    else
        SetDay(min, m_dateMin);
    if (wParam & GDTR_MAX)
        max = range[1];
    else
        SetDay(max, m_dateMax);
    m_bMinSet = (wParam & GDTR_MIN) != 0;
    m_bMaxSet = (wParam & GDTR_MAX) != 0;
    if (m_bMinSet && m_bMaxSet && Compare(min, max) > 0)
        std::swap(min, max);
    m_stMin = min;
    m_stMax = max;
    return 1;
}

LRESULT CMonthCalendar::OnGetMinReqRect(WPARAM, LPARAM lParam)
{
    RECT* rect = reinterpret_cast<RECT*>(lParam);
    if (rect == NULL)
        return 0;
    const int todayHeight = (GetStyle() & MCS_NOTODAY) ? 0 : m_nTodayHeight;
    ::SetRect(rect, 0, 0, m_nMonthWidth, m_nMonthHeight + todayHeight);
    ::AdjustWindowRect(rect, GetStyle(), FALSE);
    ::OffsetRect(rect, -rect->left, -rect->top);
    return 1;
}

LRESULT CMonthCalendar::OnGetMaxTodayWidth(WPARAM, LPARAM)
{
    RECT rect = {0, 0, m_nTodayWidth, m_nTodayHeight};
    ::AdjustWindowRect(&rect, GetStyle(), FALSE);
    return rect.right - rect.left;
}
