// Libraries and system programs by their full path.
#include "foundation/shell/QvSafeLoad.h"

#include <ctype.h>
#include <string.h>
#include <string>

namespace {

bool IsFile(const CString& path)
{
    DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The folder of a module (NULL: the program), with a trailing backslash; empty when unknown.
CString ModuleFolder(HMODULE module)
{
    char path[MAX_PATH] = "";
    DWORD length = ::GetModuleFileNameA(module, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return CString();
    CString folder(path);
    return folder.Left(folder.ReverseFind('\\') + 1);
}

CString WithBackslash(const char* folder)
{
    CString text(folder);
    if (!text.IsEmpty() && text[text.GetLength() - 1] != '\\')
        text += '\\';
    return text;
}

// The system folder with a trailing backslash; empty when unknown.
CString SystemFolder()
{
    char folder[MAX_PATH] = "";
    UINT length = ::GetSystemDirectoryA(folder, MAX_PATH);
    return length > 0 && length < MAX_PATH ? WithBackslash(folder) : CString();
}

// A folder given from a drive's root (C:\Ordner) or a server (\\Server\Freigabe): not one
// that the current folder or the current drive completes.
bool IsFullFolderPath(const std::string& entry)
{
    if (entry.size() >= 3 && isalpha((unsigned char)entry[0]) && entry[1] == ':' && (entry[2] == '\\' || entry[2] == '/'))
        return true;
    return entry.size() >= 3 && (entry[0] == '\\' || entry[0] == '/') && (entry[1] == '\\' || entry[1] == '/');
}

bool StartProgram(const CString& path, int show)
{
    STARTUPINFOA startup = {sizeof(startup)};
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = (WORD)show;
    PROCESS_INFORMATION process = {};
    std::string commandLine = "\"" + std::string((const char*)path) + "\"";
    if (!::CreateProcessA(path, &commandLine[0], NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process))
        return false;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
}

} // namespace

HMODULE QvLoadLibraryBeside(const char* fileName, HMODULE module)
{
    CString folders[] = {module != NULL ? ModuleFolder(module) : CString(), ModuleFolder(NULL), SystemFolder()};
    for (const CString& folder : folders) {
        if (folder.IsEmpty() || !IsFile(folder + fileName))
            continue;
        return ::LoadLibraryExA(folder + fileName, NULL, LOAD_WITH_ALTERED_SEARCH_PATH);
    }
    ::SetLastError(ERROR_MOD_NOT_FOUND);
    return NULL;
}

int QvStartSystemProgram(const char* fileName, int show)
{
    char windowsFolder[MAX_PATH] = "";
    UINT windowsLength = ::GetWindowsDirectoryA(windowsFolder, MAX_PATH);
    CString folders[] = {SystemFolder(),
                         windowsLength > 0 && windowsLength < MAX_PATH ? WithBackslash(windowsFolder) : CString()};
    for (const CString& folder : folders) {
        if (!folder.IsEmpty() && IsFile(folder + fileName))
            return StartProgram(folder + fileName, show) ? 1 : 0;
    }
    return 0;
}

CString QvSearchProgramPath(const char* fileName)
{
    char windowsFolder[MAX_PATH] = "";
    UINT windowsLength = ::GetWindowsDirectoryA(windowsFolder, MAX_PATH);
    CString folders = ModuleFolder(NULL) + ";" + SystemFolder() + ";" +
                      (windowsLength > 0 && windowsLength < MAX_PATH ? CString(windowsFolder) : CString());
    DWORD pathLength = ::GetEnvironmentVariableA("PATH", NULL, 0);
    std::string path(pathLength > 0 ? pathLength : 1, '\0');
    if (pathLength > 0 && ::GetEnvironmentVariableA("PATH", &path[0], pathLength) < pathLength) {
        path.resize(strlen(path.c_str()));
        size_t start = 0;
        while (start <= path.size()) {
            size_t end = path.find(';', start);
            std::string entry = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (entry.size() >= 2 && entry[0] == '"' && entry[entry.size() - 1] == '"')
                entry = entry.substr(1, entry.size() - 2);
            if (IsFullFolderPath(entry))
                folders += (";" + entry).c_str();
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    char found[MAX_PATH] = "";
    DWORD length = ::SearchPathA(folders, fileName, NULL, MAX_PATH, found, NULL);
    return length > 0 && length < MAX_PATH ? CString(found) : CString();
}

void QvMakeDllSearchSafe()
{
    typedef DWORD(WINAPI * GetDllDirectoryFn)(DWORD, LPSTR);
    typedef BOOL(WINAPI * SetDllDirectoryFn)(LPCSTR);
    HMODULE kernel = ::GetModuleHandleA("kernel32.dll");
    GetDllDirectoryFn getDllDirectory = (GetDllDirectoryFn)(void*)::GetProcAddress(kernel, "GetDllDirectoryA");
    SetDllDirectoryFn setDllDirectory = (SetDllDirectoryFn)(void*)::GetProcAddress(kernel, "SetDllDirectoryA");
    if (getDllDirectory == NULL || setDllDirectory == NULL)
        return;
    // A folder the host set already takes the current folder's place in the search: it stays.
    char hostFolder[MAX_PATH] = "";
    if (getDllDirectory(MAX_PATH, hostFolder) != 0)
        return;
    // A DLL folder takes the current folder's place in the search; the program's folder (searched
    // first anyway), the system folders and the PATH, where hosts keep their libraries and
    // servers, stay. The program's folder is named rather than an empty text, which not every
    // system takes as "no current folder".
    CString folder = ModuleFolder(NULL);
    if (folder.IsEmpty())
        folder = SystemFolder();
    if (folder.GetLength() > 3)
        folder = folder.Left(folder.GetLength() - 1);
    setDllDirectory(folder);
}
