// Showing an error report.
#include "foundation/app/QvErrorReport.h"
#include "foundation/app/QvToolLib.h"
#include "foundation/shell/QvSafeLoad.h"

namespace {

typedef int(__cdecl* SHOW_ERROR_DIALOG)(long errorNumber, const char* message, const char* details);

// The system's text of an error code; the IDispatch and unknown-error forms without one.
CString SystemText(long code)
{
    char* buffer = NULL;
    DWORD length = ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                        FORMAT_MESSAGE_IGNORE_INSERTS,
                                    NULL, (DWORD)code, LANG_USER_DEFAULT, (LPSTR)&buffer, 0, NULL);
    CString text;
    if (length != 0 && buffer != NULL) {
        text = buffer;
        ::LocalFree(buffer);
        if (text.Right(2) == "\r\n")
            text = text.Left(text.GetLength() - 2);
        else if (text.Right(1) == "\n")
            text = text.Left(text.GetLength() - 1);
        return text;
    }
    DWORD value = (DWORD)code;
    if (value >= 0x80040200 && value <= 0x8004FFFF)
        text.Format("IDispatch error #%d", (int)(value - 0x80040200));
    else
        text.Format("Unknown error 0x%0lX", (unsigned long)value);
    return text;
}

} // namespace

int ErrorReport::Show() const
{
    int result = ShowErrorDialog();
    return result != -1 ? result : ShowMessageBox();
}

CString ErrorReport::DialogDetails() const
{
    CString text;
    if (code < 0) {
        text.Format("Code: 0x%x - %s\n%s\n\nDatei: %s\nFunktion: %s\nLine: %ld", (unsigned)code,
                    (const char*)SystemText(code), (const char*)details, (const char*)file, (const char*)function,
                    line);
    } else {
        text.Format("Code: %ld\n%s\n\nDatei: %s\nFunktion: %s\nLine: %ld", code, (const char*)details,
                    (const char*)file, (const char*)function, line);
    }
    return text;
}

// The error-dialog library counts only in the tools library's or the program's folder.
int ErrorReport::ShowErrorDialog() const
{
    HMODULE library = QvLoadLibraryBeside("QvBasics80VC8.dll", GetQvToolDll());
    if (library == NULL)
        return -1;
    SHOW_ERROR_DIALOG show = (SHOW_ERROR_DIALOG)::GetProcAddress(library, "ShowErrorDialog");
    int result = -1;
    if (show != NULL)
        result = show(errorNumber, message, DialogDetails());
    ::FreeLibrary(library);
    return result;
}

int ErrorReport::ShowMessageBox() const
{
    CString text;
    text.Format("Fehler: #%ld\n%s\n\nDetailinformationen:\nCode: %ld\n%s\n\nDatei: %s\nFunktion: %s\nLine: %ld",
                errorNumber, (const char*)message, code, (const char*)details, (const char*)file,
                (const char*)function, line);
    return ::MessageBoxA(NULL, text, "Fehlermeldung", MB_OK | MB_ICONERROR);
}
