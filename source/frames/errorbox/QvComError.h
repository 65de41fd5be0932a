#pragma once
// The COM error report: a German error box of the library's own (built from an in-memory
// dialog template) that names a failed COM call's error, HRESULT and facility, its source and
// description and where it was caught, and copies all of it together with the system
// information and the loaded modules to the clipboard. "Abbrechen" ends the process.
#include "framework.h"
#include "qvtool_export.h"

#include <comdef.h>
#include <shlwapi.h>
#include <cstdarg>

// Box flags beside the system message box's button and icon bits.
#define QV_MB_COPYBUTTON 0x1000000  // adds "Kopieren" (id 131)
#define QV_MB_HINTS 0x2000000       // hint line for the buttons
#define QV_MB_COPYSYSINFO 0x4000000 // "Kopieren" with the system information
#define QV_MB_ERRORREPORT 0x600000E // the error report: Kopieren, Abbrechen, Ignorieren

#define IDC_QV_ERRBOX_ICON 128
#define IDC_QV_ERRBOX_TEXT 129
#define IDC_QV_ERRBOX_HINT 130
#define IDC_QV_ERRBOX_COPY 131

// A COM error that knows where it was raised.
class QVTOOL_API CQvComError : public _com_error {
public:
    CQvComError(HRESULT hr, const char* file, int line, const char* text = NULL);

    CString m_strFile;
    int m_nLine;
    CString m_strText;
};

// Shows the box (the text formatted, at most 2047 characters); returns the pressed button's id.
QVTOOL_API int ErrorMessageBox(DWORD flags, const char* caption, const char* format, va_list args);
QVTOOL_API int ErrorMessageBoxV(const char* caption, const char* format, ...);
// The error report; Abbrechen ends the process with exit code -1, else the button id returns.
QVTOOL_API int ReportComError(const char* sourceFile, int line, const _com_error& error, const char* format = NULL, ...);

// The text of the report for the given error (without showing it); the caption goes to *caption.
QVTOOL_API CString ComErrorReportText(const char* sourceFile, int line, const _com_error& error, const char* callerText,
                                      CString* caption);
QVTOOL_API CString ComErrorHResultText(HRESULT hr);

// kind: 0 unknown, 1 Windows 95, 2 Windows 98, 3 NT up to 4, 4 Windows 2000.
QVTOOL_API CString GetOSDescription(int* kind = NULL);
// Minor version in the high word, major in the low word; 0 when nothing could be read.
QVTOOL_API DWORD GetDllVersion(const char* path, DLLVERSIONINFO* version = NULL);
// The modules of the process (at most 256); *count receives their number. Caller frees with delete[].
QVTOOL_API HMODULE* GetModuleList(int* count);
