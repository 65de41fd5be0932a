#pragma once
// Basic types, system headers and diagnostic macros of the framework layer.
#include "../fw_export.h"

#include <windows.h>
#include <commctrl.h>
#include <ole2.h>
#include <oleauto.h>
#include <olectl.h>
#include <shlobj.h>
#include <shellapi.h>
#include <shlwapi.h>
#include <tchar.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <new>

// A CString (or any other object with a copy constructor) passed through "..." arrives as
// the address of a temporary under this compiler's ABI, not as its text pointer: pass
// (LPCTSTR)str or str.GetString() to Format, TRACE, printf and InvokeHelper. The mistake is
// made a compile error. The same diagnostic covers casts between function and object
// pointers: cast a FARPROC straight to the function pointer type instead of through void*.
#pragma GCC diagnostic error "-Wconditionally-supported"

#ifndef AFXAPI
#define AFXAPI __stdcall
#endif
#define AFX_CDECL __cdecl
#define AFX_NOVTABLE

// Iteration position of lists and maps.
struct __POSITION {};
typedef __POSITION* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)

FW_API void AFX_CDECL AfxTrace(LPCTSTR lpszFormat, ...);
FW_API BOOL AFXAPI AfxAssertFailedLine(LPCSTR lpszFileName, int nLine);
FW_API BOOL AFXAPI AfxIsValidAddress(const void* p, UINT_PTR nBytes, BOOL bReadWrite = TRUE);
FW_API BOOL AFXAPI AfxIsValidString(LPCSTR psz, int nLength = -1);
FW_API BOOL AFXAPI AfxIsValidString(LPCWSTR psz, int nLength = -1);

// Failed assertions are traced to the debugger output and execution continues.
#define ASSERT(f) ((void)((f) || (AfxAssertFailedLine(__FILE__, __LINE__), 0)))
#define VERIFY(f) ASSERT(f)
#define ASSERT_POINTER(p, type) ASSERT(((p) != NULL) && AfxIsValidAddress((p), sizeof(type), FALSE))
#define ASSERT_NULL_OR_POINTER(p, type) ASSERT(((p) == NULL) || AfxIsValidAddress((p), sizeof(type), FALSE))
#define TRACE AfxTrace
#define TRACE0(sz) AfxTrace(_T("%s"), _T(sz))
#define TRACE1(sz, p1) AfxTrace(_T(sz), p1)
#define TRACE2(sz, p1, p2) AfxTrace(_T(sz), p1, p2)
#define TRACE3(sz, p1, p2, p3) AfxTrace(_T(sz), p1, p2, p3)
#define DEBUG_NEW new
#define UNUSED(x) ((void)(x))
#define UNUSED_ALWAYS(x) ((void)(x))

#ifndef _countof
#define _countof(a) (sizeof(a) / sizeof((a)[0]))
#endif
