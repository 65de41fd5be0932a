// Test host: application object, the host's status dialog code and file helpers.
#include "FilesHost.h"

#include <gtest/gtest.h>
#include "FrameworkHost.h"
#include "UnixSide.h"

#include <algorithm>

CFilesTestApp theApp;

// The host's code of the status dialog's operations.
int CQVCopyStatusDialog::StartCopyStatus() { return 1; }
int CQVCopyStatusDialog::IsCopyCancelled() { return 0; }
void CQVCopyStatusDialog::ReportCopyAction(int, const char*, const char*) {}

namespace {

::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));

// A caption-less popup dialog template without controls.
struct EmptyTemplate {
    DLGTEMPLATE head;
    WORD menu;
    WORD windowClass;
    WORD title;
};

} // namespace

RecordingStatusDialog::RecordingStatusDialog() {}

RecordingStatusDialog::~RecordingStatusDialog()
{
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

bool RecordingStatusDialog::CreateWindowForTest()
{
    static EmptyTemplate dialogTemplate = {{WS_POPUP | WS_CAPTION, 0, 0, 0, 0, 100, 40}, 0, 0, 0};
    return CreateIndirect(&dialogTemplate.head) != FALSE;
}

int RecordingStatusDialog::StartCopyStatus()
{
    startCalls++;
    return startResult;
}

int RecordingStatusDialog::IsCopyCancelled()
{
    cancelQuestions++;
    return cancelAtQuestion != 0 && cancelQuestions >= cancelAtQuestion;
}

void RecordingStatusDialog::ReportCopyAction(int action, const char* first, const char* second)
{
    Action record{action, first ? first : "<null>", second ? second : "<null>"};
    char title[100] = {};
    ::GetWindowTextA(GetSafeHwnd(), title, sizeof title);
    titlesSeen.push_back(title);
    actions.push_back(record);
    if (action == ActionCopy && onCopy)
        onCopy(record);
}

DWORD Attributes(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str());
}

bool IsFile(const std::string& path)
{
    DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsDirectory(const std::string& path)
{
    DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return (char)toupper(c); });
    return text;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return (char)tolower(c); });
    return text;
}

std::vector<std::string> ListNames(const std::string& directory)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    HANDLE search = ::FindFirstFileA((directory + "\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        std::string name = entry.cFileName;
        if (name != "." && name != "..")
            names.push_back(Lower(name));
    } while (::FindNextFileA(search, &entry));
    ::FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

std::string CurrentDirectory()
{
    char buffer[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, buffer);
    return buffer;
}

std::string Printable(const char* text)
{
    std::string result = "\"";
    for (const char* p = text; p && *p; p++) {
        unsigned char c = (unsigned char)*p;
        char escaped[8];
        snprintf(escaped, sizeof escaped, "\\x%02X", c);
        result += (c < 0x20 || c >= 0x7F) ? std::string(escaped) : std::string(1, (char)c);
    }
    return result + "\"";
}

namespace {

bool IsReparsePoint(const std::string& path)
{
    DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

} // namespace

DirLink::DirLink(const std::string& link, const std::string& target) : m_link(link)
{
    ::CreateSymbolicLinkA(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY);
    if (IsReparsePoint(link) || UnixPath(link).empty())
        return;
    RunUnix("/bin/ln", "-s \"" + UnixPath(target) + "\" \"" + UnixPath(link) + "\"");
    WaitFor([&] { return Made(); });
}

DirLink::~DirLink()
{
    std::string unixLink = UnixPath(m_link);
    if (!unixLink.empty()) {
        RunUnix("/bin/rm", "-f \"" + unixLink + "\"");
        WaitFor([&] { return !Made(); });
    } else if (Made())
        ::RemoveDirectoryA(m_link.c_str());
}

bool DirLink::Made() const
{
    return IsReparsePoint(m_link);
}

HWND CreateProbeWindow(const char* className, WNDPROC procedure)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ::GetModuleHandleA(NULL);
    windowClass.lpszClassName = className;
    ::RegisterClassA(&windowClass);
    return ::CreateWindowA(className, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, windowClass.hInstance, NULL);
}
