// Libraries and system programs by their full path.
#include "foundation/shell/QvSafeLoad.h"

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
    CString folders[] = {module != NULL ? ModuleFolder(module) : CString(), ModuleFolder(NULL)};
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
    char systemFolder[MAX_PATH] = "", windowsFolder[MAX_PATH] = "";
    UINT systemLength = ::GetSystemDirectoryA(systemFolder, MAX_PATH);
    UINT windowsLength = ::GetWindowsDirectoryA(windowsFolder, MAX_PATH);
    CString folders[] = {systemLength > 0 && systemLength < MAX_PATH ? WithBackslash(systemFolder) : CString(),
                         windowsLength > 0 && windowsLength < MAX_PATH ? WithBackslash(windowsFolder) : CString()};
    for (const CString& folder : folders) {
        if (!folder.IsEmpty() && IsFile(folder + fileName))
            return StartProgram(folder + fileName, show) ? 1 : 0;
    }
    return 0;
}

void QvMakeDllSearchSafe()
{
    typedef BOOL(WINAPI * SetDefaultDllDirectoriesFn)(DWORD);
    typedef BOOL(WINAPI * SetDllDirectoryFn)(LPCSTR);
    HMODULE kernel = ::GetModuleHandleA("kernel32.dll");
    SetDefaultDllDirectoriesFn setDefaultDirectories =
        (SetDefaultDllDirectoriesFn)(void*)::GetProcAddress(kernel, "SetDefaultDllDirectories");
    SetDllDirectoryFn setDllDirectory = (SetDllDirectoryFn)(void*)::GetProcAddress(kernel, "SetDllDirectoryA");
    // The program's folder, the system folder and folders added on purpose: neither the current
    // folder nor the PATH.
    if (setDefaultDirectories != NULL && setDefaultDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS))
        return;
    // Older systems: an empty text at least removes the current folder from the search.
    if (setDllDirectory != NULL)
        setDllDirectory("");
}
