// CString formatting (printf and "%1" inserts) and loading from string resources.
#include "core/core.h"
#include <utility>

namespace {

// printf into a new string; the arguments may refer to the string being formatted.
CString FormatToString(LPCTSTR pszFormat, va_list args)
{
    CString str;
    if (pszFormat == NULL)
        AfxThrowInvalidArgException();
    va_list argsCopy;
    va_copy(argsCopy, args);
    int nLength = vsnprintf(NULL, 0, pszFormat, argsCopy);
    va_end(argsCopy);
    if (nLength > 0) {
        vsnprintf(str.GetBuffer(nLength), nLength + 1, pszFormat, args);
        str.ReleaseBuffer(nLength);
    }
    return str;
}

} // namespace

void CString::FormatV(LPCTSTR pszFormat, va_list args)
{
    *this = FormatToString(pszFormat, args);
}

void CString::AppendFormatV(LPCTSTR pszFormat, va_list args)
{
    *this += FormatToString(pszFormat, args);
}

void AFX_CDECL CString::Format(LPCTSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

void AFX_CDECL CString::Format(UINT nFormatID, ...)
{
    CString strFormat;
    strFormat.LoadString(nFormatID);
    va_list args;
    va_start(args, nFormatID);
    FormatV(strFormat, args);
    va_end(args);
}

void AFX_CDECL CString::AppendFormat(LPCTSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    AppendFormatV(pszFormat, args);
    va_end(args);
}

void AFX_CDECL CString::FormatMessage(LPCTSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    LPSTR pszResult = NULL;
    DWORD nLength = ::FormatMessageA(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER, pszFormat,
                                     0, 0, (LPSTR)&pszResult, 0, &args);
    va_end(args);
    if (nLength == 0 && GetLastError() == ERROR_NOT_ENOUGH_MEMORY)
        AfxThrowMemoryException();
    *this = pszResult ? pszResult : "";
    LocalFree(pszResult);
}

BOOL CString::LoadString(HINSTANCE hInstance, UINT nID)
{
    // A string table entry is counted UTF-16 text; read it directly, so that length is unlimited.
    HRSRC hRes = FindResourceA(hInstance, MAKEINTRESOURCEA((nID >> 4) + 1), (LPCSTR)RT_STRING);
    HGLOBAL hData = hRes ? LoadResource(hInstance, hRes) : NULL;
    const WORD* p = hData ? (const WORD*)LockResource(hData) : NULL;
    if (p == NULL)
        return FALSE;
    for (UINT i = 0; i < (nID & 15); ++i)
        p += 1 + *p;
    if (*p == 0)
        return FALSE;
    *this = CString((LPCWSTR)(p + 1), (int)*p);
    return TRUE;
}

BOOL CString::LoadString(UINT nID)
{
    HINSTANCE hInstance = AfxFindStringResourceHandle(nID);
    return hInstance != NULL && LoadString(hInstance, nID);
}

void AFXAPI AfxFormatStrings(CString& rString, LPCTSTR lpszFormat, LPCTSTR const* rglpsz, int nString)
{
    CString strResult;
    for (LPCTSTR p = lpszFormat; p && *p; ++p) {
        int nIndex = p[0] == '%' && p[1] >= '1' && p[1] <= '9' ? p[1] - '1' : -1;
        if (nIndex >= 0 && nIndex < nString) {
            strResult += rglpsz[nIndex] ? rglpsz[nIndex] : "";
            ++p;
        } else {
            strResult += *p;
        }
    }
    rString = std::move(strResult);
}

void AFXAPI AfxFormatStrings(CString& rString, UINT nIDS, LPCTSTR const* rglpsz, int nString)
{
    CString strFormat;
    if (!strFormat.LoadString(nIDS))
        TRACE("AfxFormatStrings: string %u not found\n", nIDS);
    AfxFormatStrings(rString, strFormat, rglpsz, nString);
}

void AFXAPI AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1)
{
    AfxFormatStrings(rString, nIDS, &lpsz1, 1);
}

void AFXAPI AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2)
{
    LPCTSTR rglpsz[2] = {lpsz1, lpsz2};
    AfxFormatStrings(rString, nIDS, rglpsz, 2);
}
