// Diagnostic helpers: trace output and assertion reports to the debugger.
#include "core/core.h"

void AFX_CDECL AfxTrace(LPCTSTR lpszFormat, ...)
{
    char szBuffer[1024];
    va_list args;
    va_start(args, lpszFormat);
    _vsnprintf(szBuffer, sizeof(szBuffer) - 1, lpszFormat, args);
    va_end(args);
    szBuffer[sizeof(szBuffer) - 1] = '\0';
    OutputDebugStringA(szBuffer);
}

BOOL AFXAPI AfxAssertFailedLine(LPCSTR lpszFileName, int nLine)
{
    AfxTrace("Assertion failed: %s(%d)\n", lpszFileName ? lpszFileName : "?", nLine);
    if (IsDebuggerPresent())
        DebugBreak();
    return FALSE;
}

BOOL AFXAPI AfxIsValidAddress(const void* p, UINT_PTR nBytes, BOOL bReadWrite)
{
    UNUSED(bReadWrite);
    return p != NULL || nBytes == 0;
}

BOOL AFXAPI AfxIsValidString(LPCSTR psz, int nLength)
{
    UNUSED(nLength);
    return psz != NULL;
}

BOOL AFXAPI AfxIsValidString(LPCWSTR psz, int nLength)
{
    UNUSED(nLength);
    return psz != NULL;
}
