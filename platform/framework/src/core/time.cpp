// CTime: conversions between 64-bit calendar time, local time parts and system times.
#include "core/core.h"

namespace {

const LONGLONG kFileTimeEpoch = 116444736000000000LL; // 1.1.1970 in 100 ns since 1601

CString FormatTm(LPCTSTR pszFormat, const struct tm& tmValue)
{
    char szBuffer[256];
    size_t n = pszFormat ? strftime(szBuffer, sizeof(szBuffer), pszFormat, &tmValue) : 0;
    return CString(szBuffer, (int)n);
}

} // namespace

CTime PASCAL CTime::GetCurrentTime() { return CTime(_time64(NULL)); }

BOOL PASCAL CTime::IsValidFILETIME(const FILETIME& ft)
{
    ULONGLONG ull = ((ULONGLONG)ft.dwHighDateTime << 32) | ft.dwLowDateTime;
    return ull >= (ULONGLONG)kFileTimeEpoch;
}

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    SetLocal(nYear, nMonth, nDay, nHour, nMin, nSec, nDST);
}

CTime::CTime(WORD wDosDate, WORD wDosTime, int nDST)
{
    SetLocal((wDosDate >> 9) + 1980, (wDosDate >> 5) & 0xF, wDosDate & 0x1F, wDosTime >> 11,
             (wDosTime >> 5) & 0x3F, (wDosTime & 0x1F) * 2, nDST);
}

CTime::CTime(const SYSTEMTIME& st, int nDST)
{
    SetLocal(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, nDST);
}

// A file time is UTC: it converts without the detour through local parts.
CTime::CTime(const FILETIME& ft, int nDST)
{
    UNUSED(nDST);
    ULONGLONG ull = ((ULONGLONG)ft.dwHighDateTime << 32) | ft.dwLowDateTime;
    m_time = ((LONGLONG)ull - kFileTimeEpoch) / 10000000LL;
}

void CTime::SetLocal(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    if (nYear < 1900 || nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > 31 || nHour < 0 || nHour > 23 ||
        nMin < 0 || nMin > 59 || nSec < 0 || nSec > 59)
        AfxThrowInvalidArgException();
    struct tm atm = {};
    atm.tm_sec = nSec;
    atm.tm_min = nMin;
    atm.tm_hour = nHour;
    atm.tm_mday = nDay;
    atm.tm_mon = nMonth - 1;
    atm.tm_year = nYear - 1900;
    atm.tm_isdst = nDST;
    m_time = _mktime64(&atm);
    if (m_time == -1)
        AfxThrowInvalidArgException();
}

struct tm CTime::LocalTm() const
{
    struct tm atm = {};
    GetLocalTm(&atm);
    return atm;
}

struct tm* CTime::GetLocalTm(struct tm* ptm) const
{
    struct tm* p = _localtime64(&m_time);
    if (p == NULL || ptm == NULL)
        return NULL;
    *ptm = *p;
    return ptm;
}

struct tm* CTime::GetGmtTm(struct tm* ptm) const
{
    struct tm* p = _gmtime64(&m_time);
    if (p == NULL || ptm == NULL)
        return NULL;
    *ptm = *p;
    return ptm;
}

BOOL CTime::GetAsSystemTime(SYSTEMTIME& st) const
{
    struct tm atm;
    if (GetLocalTm(&atm) == NULL)
        return FALSE;
    st.wYear = (WORD)(atm.tm_year + 1900);
    st.wMonth = (WORD)(atm.tm_mon + 1);
    st.wDay = (WORD)atm.tm_mday;
    st.wHour = (WORD)atm.tm_hour;
    st.wMinute = (WORD)atm.tm_min;
    st.wSecond = (WORD)atm.tm_sec;
    st.wDayOfWeek = (WORD)atm.tm_wday;
    st.wMilliseconds = 0;
    return TRUE;
}

int CTime::GetYear() const { return LocalTm().tm_year + 1900; }
int CTime::GetMonth() const { return LocalTm().tm_mon + 1; }
int CTime::GetDay() const { return LocalTm().tm_mday; }
int CTime::GetHour() const { return LocalTm().tm_hour; }
int CTime::GetMinute() const { return LocalTm().tm_min; }
int CTime::GetSecond() const { return LocalTm().tm_sec; }
int CTime::GetDayOfWeek() const { return LocalTm().tm_wday + 1; }

CString CTime::Format(LPCTSTR pszFormat) const
{
    struct tm atm;
    return GetLocalTm(&atm) ? FormatTm(pszFormat, atm) : CString();
}

CString CTime::FormatGmt(LPCTSTR pszFormat) const
{
    struct tm atm;
    return GetGmtTm(&atm) ? FormatTm(pszFormat, atm) : CString();
}

CArchive& AFXAPI operator<<(CArchive& ar, CTime time) { return ar << (LONGLONG)time.GetTime(); }

CArchive& AFXAPI operator>>(CArchive& ar, CTime& rtime)
{
    LONGLONG t;
    ar >> t;
    rtime = CTime(t);
    return ar;
}

CArchive& AFXAPI operator<<(CArchive& ar, CTimeSpan span) { return ar << (LONGLONG)span.GetTimeSpan(); }

CArchive& AFXAPI operator>>(CArchive& ar, CTimeSpan& rspan)
{
    LONGLONG t;
    ar >> t;
    rspan = CTimeSpan(t);
    return ar;
}
