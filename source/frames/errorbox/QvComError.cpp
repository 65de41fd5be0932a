// The COM error report: its text, its caption and the end of the process on "Abbrechen".
#include "QvComError.h"

#include <vector>

namespace {

// Indexed by an HRESULT's facility; only facilities 0 to 15 are named, and the NULL slots 5 and 6
// add no name to the text.
const char* const kFacilityNames[16] = {"FACILITY_NULL", "FACILITY_RPC", "FACILITY_DISPATCH", "FACILITY_STORAGE",
                                        "FACILITY_ITF", NULL, NULL, "FACILITY_WIN32", "FACILITY_WINDOWS",
                                        "FACILITY_SSPI", "FACILITY_CONTROL", "FACILITY_CERT", "FACILITY_INTERNET",
                                        "FACILITY_MEDIASERVER", "FACILITY_MSMQ", "FACILITY_SETUPAPI"};

// File name and extension of a path.
CString FileNameOf(const char* path)
{
    // NULL gives an empty name; otherwise the text after the last backslash, slash or colon is
    // kept, e.g. "C:\src\a.cpp" gives "a.cpp".
    if (path == NULL)
        return CString();
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (*p == '\\' || *p == '/' || *p == ':')
            name = p + 1;
    return name;
}

CString SystemMessage(HRESULT hr)
{
    // The system allocates the buffer and stores its address here; LocalFree below releases it
    // whenever it was set.
    char* buffer = NULL;
    DWORD length = ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                        FORMAT_MESSAGE_IGNORE_INSERTS,
                                    NULL, (DWORD)hr, 0, (LPSTR)&buffer, 0, NULL);
    CString text;
    if (length > 0 && buffer != NULL) {
        text = buffer;
        // Trailing line breaks and spaces are cut so nothing trails the message on the report's
        // "Fehler:" line.
        text.TrimRight("\r\n ");
    } else {
        text.Format("Unbekannter Fehler 0x%08lx", (unsigned long)hr);
    }
    if (buffer != NULL)
        ::LocalFree(buffer);
    return text;
}

CString ErrorText(HRESULT hr)
{
    // Interface-facility codes above 0x200 get a fixed label instead of a system lookup.
    if (HRESULT_FACILITY(hr) == FACILITY_ITF && HRESULT_CODE(hr) > 0x200)
        return "Facility Interface";
    return SystemMessage(hr);
}

CString WideText(const _bstr_t& text)
{
    const char* narrow = text.length() > 0 ? (const char*)text : NULL;
    return narrow != NULL ? CString(narrow) : CString();
}

} // namespace

CQvComError::CQvComError(HRESULT hr, const char* file, int line, const char* text)
    : _com_error(hr), m_strFile(file != NULL ? file : ""), m_nLine(line), m_strText(text != NULL ? text : "")
{
}

CString ComErrorHResultText(HRESULT hr)
{
    // Same field as HRESULT_FACILITY: e.g. 0x80070005 has facility 7 and prints as "0x80070005
    // (FACILITY_WIN32)".
    unsigned facility = ((unsigned long)hr >> 16) & 0x1FFF;
    CString text;
    text.Format("0x%08lx", (unsigned long)hr);
    if (facility < 16 && kFacilityNames[facility] != NULL)
        text += CString(" (") + kFacilityNames[facility] + ")";
    return text;
}

CString ComErrorReportText(const char* sourceFile, int line, const _com_error& error, const char* callerText,
                           CString* caption)
{
    if (caption != NULL) {
        char program[MAX_PATH] = {};
        ::GetModuleFileNameA(NULL, program, MAX_PATH);
        caption->Format("%s - Fehler in Anwendung", (LPCTSTR)FileNameOf(program));
    }
    CString location;
    location.Format("File: %s, Line: %d", (LPCTSTR)FileNameOf(sourceFile), line);
    // dynamic_cast finds out whether the error also knows where it was raised; a plain _com_error
    // gets "throw_error: -".
    const CQvComError* raised = dynamic_cast<const CQvComError*>(&error);
    CString raise = "\nthrow_error: -";
    if (raised != NULL)
        raise.Format("\nthrow_error: %s, Line: %d", (LPCTSTR)FileNameOf(raised->m_strFile), raised->m_nLine);

    // Description, the raiser's text and the caller's text go on separate lines; the closing blank
    // line is added only when any of them is there.
    CString details = WideText(error.Description());
    if (raised != NULL && !raised->m_strText.IsEmpty())
        details += "\n" + raised->m_strText;
    if (callerText != NULL && *callerText != '\0')
        details += CString("\n\n") + callerText;
    if (!details.IsEmpty())
        details += "\n\n";

    CString text;
    text.Format("Fehler: %s\nHRESULT: %s\nQuelle: %s\n\n%s%s%s", (LPCTSTR)ErrorText(error.Error()),
                (LPCTSTR)ComErrorHResultText(error.Error()), (LPCTSTR)WideText(error.Source()), (LPCTSTR)details,
                (LPCTSTR)location, (LPCTSTR)raise);
    return text;
}

int ReportComError(const char* sourceFile, int line, const _com_error& error, const char* format, ...)
{
    CString callerText;
    if (format != NULL) {
        std::vector<char> buffer(1025);
        va_list args;
        va_start(args, format);
        // Cut to 1024 characters; _vsnprintf leaves a cut-off buffer unterminated, so the last
        // byte is set below.
        _vsnprintf(buffer.data(), 1024, format, args);
        va_end(args);
        buffer[1024] = '\0';
        callerText = buffer.data();
    }
    CString caption;
    CString text = ComErrorReportText(sourceFile, line, error, callerText, &caption);
    // The report goes in as the argument of "%s" so percent signs in it are not read as format
    // directives.
    int result = ErrorMessageBoxV(caption, "%s", (LPCTSTR)text);
    // 3 is the Abbrechen button's id in the report's button set; the process then ends with exit
    // code -1 and the call never returns.
    if (result == 3)
        ::ExitProcess((UINT)-1);
    return result;
}
