// COleDateTime and COleDateTimeSpan: OLE dates (days since 30.12.1899) and their parts.
#include "core/core.h"
#include <math.h>

namespace {

const double kMinDate = -657434.0;  // 1.1.100
const double kMaxDate = 2958465.99999; // 31.12.9999 23:59:59

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m)
{
    static const int s_days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : s_days[m - 1];
}

// Days from 1.1.0001 to the given date.
LONG DaysFromCivil(int y, int m, int d)
{
    LONG nDays = 365L * (y - 1) + (y - 1) / 4 - (y - 1) / 100 + (y - 1) / 400;
    for (int i = 1; i < m; ++i)
        nDays += DaysInMonth(y, i);
    return nDays + d - 1;
}

// Days from 1.1.0001 to the OLE date's day 0, 30.12.1899.
const LONG kDaysTo18991230 = DaysFromCivil(1899, 12, 30);

void CivilFromDays(LONG nDays, int& y, int& m, int& d)
{
    y = (int)(nDays / 366) + 1; // never too late
    while (DaysFromCivil(y + 1, 1, 1) <= nDays)
        ++y;
    nDays -= DaysFromCivil(y, 1, 1);
    for (m = 1; nDays >= DaysInMonth(y, m); ++m)
        nDays -= DaysInMonth(y, m);
    d = (int)nDays + 1;
}

} // namespace

void COleDateTimeSpan::SetDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs)
{
    m_span = lDays + ((double)nHours + ((double)nMins + (double)nSecs / 60) / 60) / 24;
    m_status = valid;
}

LONG COleDateTimeSpan::TotalSecondsRounded() const
{
    double dSeconds = (m_span - (LONG)m_span) * 24 * 60 * 60;
    return (LONG)(dSeconds < 0 ? dSeconds - 0.5 : dSeconds + 0.5);
}

LONG COleDateTimeSpan::GetHours() const { return TotalSecondsRounded() / 3600; }
LONG COleDateTimeSpan::GetMinutes() const { return TotalSecondsRounded() / 60 % 60; }
LONG COleDateTimeSpan::GetSeconds() const { return TotalSecondsRounded() % 60; }

COleDateTime PASCAL COleDateTime::GetCurrentTime()
{
    SYSTEMTIME st;
    GetLocalTime(&st);
    return COleDateTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond);
}

COleDateTime::COleDateTime(const VARIANT& varSrc) : m_dt(0), m_status(valid)
{
    VARIANT varDate;
    VariantInit(&varDate);
    if (FAILED(VariantChangeType(&varDate, const_cast<VARIANT*>(&varSrc), 0, VT_DATE))) {
        m_status = invalid;
        return;
    }
    m_dt = V_DATE(&varDate);
}

COleDateTime::COleDateTime(__time64_t timeSrc) : m_dt(0), m_status(valid)
{
    SYSTEMTIME st;
    if (!CTime(timeSrc).GetAsSystemTime(st))
        m_status = invalid;
    else
        SetDateTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond);
}

COleDateTime::COleDateTime(const SYSTEMTIME& st) : m_dt(0), m_status(valid)
{
    SetDateTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond);
}

COleDateTime::COleDateTime(const FILETIME& ft) : m_dt(0), m_status(valid)
{
    FILETIME ftLocal;
    SYSTEMTIME st;
    if (FileTimeToLocalFileTime(&ft, &ftLocal) && FileTimeToSystemTime(&ftLocal, &st))
        SetDateTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond);
    else
        m_status = invalid;
}

COleDateTime::COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) : m_dt(0), m_status(valid)
{
    SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
}

int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
{
    if (nYear < 100 || nYear > 9999 || nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > DaysInMonth(nYear, nMonth) ||
        nHour < 0 || nHour > 23 || nMin < 0 || nMin > 59 || nSec < 0 || nSec > 59) {
        m_dt = 0;
        m_status = invalid;
        return 1;
    }
    LONG nDays = DaysFromCivil(nYear, nMonth, nDay) - kDaysTo18991230;
    double dTime = (nHour * 3600 + nMin * 60 + nSec) / 86400.0;
    m_dt = nDays >= 0 ? nDays + dTime : nDays - dTime; // before 1899 the time still counts forwards
    m_status = valid;
    return 0;
}

bool COleDateTime::ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags, LCID lcid)
{
    BSTR bstr = CString(lpszDate).AllocSysString();
    DATE dt;
    HRESULT hr = VarDateFromStr(bstr, lcid, dwFlags, &dt);
    SysFreeString(bstr);
    if (FAILED(hr)) {
        m_dt = 0;
        m_status = invalid;
        return false;
    }
    m_dt = dt;
    m_status = valid;
    return true;
}

bool COleDateTime::GetParts(SYSTEMTIME& st) const
{
    if (m_status != valid || m_dt < kMinDate || m_dt > kMaxDate)
        return false;
    LONG nDays = (LONG)m_dt; // towards zero: the fraction is the time in both directions
    LONG nSeconds = (LONG)floor(fabs(m_dt - nDays) * 86400.0 + 0.5);
    if (nSeconds >= 86400) {
        nSeconds -= 86400;
        nDays += 1;
    }
    int y, m, d;
    CivilFromDays(nDays + kDaysTo18991230, y, m, d);
    st.wYear = (WORD)y;
    st.wMonth = (WORD)m;
    st.wDay = (WORD)d;
    st.wHour = (WORD)(nSeconds / 3600);
    st.wMinute = (WORD)(nSeconds / 60 % 60);
    st.wSecond = (WORD)(nSeconds % 60);
    st.wMilliseconds = 0;
    st.wDayOfWeek = (WORD)((nDays + kDaysTo18991230 + 1) % 7); // 1.1.0001 was a Monday
    return true;
}

int COleDateTime::GetPart(WORD SYSTEMTIME::*pPart) const
{
    SYSTEMTIME st;
    return GetParts(st) ? st.*pPart : -1;
}

int COleDateTime::GetYear() const { return GetPart(&SYSTEMTIME::wYear); }
int COleDateTime::GetMonth() const { return GetPart(&SYSTEMTIME::wMonth); }
int COleDateTime::GetDay() const { return GetPart(&SYSTEMTIME::wDay); }
int COleDateTime::GetHour() const { return GetPart(&SYSTEMTIME::wHour); }
int COleDateTime::GetMinute() const { return GetPart(&SYSTEMTIME::wMinute); }
int COleDateTime::GetSecond() const { return GetPart(&SYSTEMTIME::wSecond); }

int COleDateTime::GetDayOfWeek() const
{
    int n = GetPart(&SYSTEMTIME::wDayOfWeek);
    return n < 0 ? -1 : n + 1;
}

int COleDateTime::GetDayOfYear() const
{
    SYSTEMTIME st;
    if (!GetParts(st))
        return -1;
    return (int)(DaysFromCivil(st.wYear, st.wMonth, st.wDay) - DaysFromCivil(st.wYear, 1, 1)) + 1;
}

bool COleDateTime::GetAsSystemTime(SYSTEMTIME& st) const { return GetParts(st); }

CString COleDateTime::Format(LPCTSTR lpszFormat) const
{
    SYSTEMTIME st;
    if (lpszFormat == NULL || !GetParts(st))
        return CString();
    struct tm atm = {};
    atm.tm_year = st.wYear - 1900;
    atm.tm_mon = st.wMonth - 1;
    atm.tm_mday = st.wDay;
    atm.tm_hour = st.wHour;
    atm.tm_min = st.wMinute;
    atm.tm_sec = st.wSecond;
    atm.tm_wday = st.wDayOfWeek;
    atm.tm_yday = GetDayOfYear() - 1;
    atm.tm_isdst = -1;
    char szBuffer[256];
    size_t n = strftime(szBuffer, sizeof(szBuffer), lpszFormat, &atm);
    return CString(szBuffer, (int)n);
}

CString COleDateTime::Format(DWORD dwFlags, LCID lcid) const
{
    if (m_status != valid)
        return CString();
    BSTR bstr = NULL;
    if (FAILED(VarBstrFromDate(m_dt, lcid, dwFlags, &bstr)))
        return CString();
    CString str(bstr);
    SysFreeString(bstr);
    return str;
}

namespace {
// Dates before 1899 store the time as a positive fraction; compare on a linear scale.
double Linear(DATE dt)
{
    double dDays = (double)(LONG)dt;
    return dt >= 0 ? dt : dDays + (dDays - dt);
}

DATE FromLinear(double d)
{
    double dDays = floor(d);
    double dTime = d - dDays;
    return dDays >= 0 ? d : dDays - dTime;
}
} // namespace

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const
{
    COleDateTime result(FromLinear(Linear(m_dt) + span.m_span));
    if (m_status != valid || span.m_status != COleDateTimeSpan::valid)
        result.m_status = m_status != valid ? m_status : invalid;
    return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const
{
    COleDateTimeSpan negative(-span.m_span);
    negative.m_status = span.m_status;
    return *this + negative;
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& date) const
{
    COleDateTimeSpan span(Linear(m_dt) - Linear(date.m_dt));
    if (m_status != valid || date.m_status != valid)
        span.m_status = COleDateTimeSpan::invalid;
    return span;
}

bool COleDateTime::operator==(const COleDateTime& date) const
{
    return m_status == date.m_status && (m_status != valid || m_dt == date.m_dt);
}

bool COleDateTime::operator<(const COleDateTime& date) const { return Linear(m_dt) < Linear(date.m_dt); }
