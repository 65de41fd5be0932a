// Running child programs, read and ended.
#include "ChildPrograms.h"

#include <windows.h>
#include <tlhelp32.h>

namespace {

// The program's path, then the process is ended; "" when it could not be opened.
std::string PathAndEnd(DWORD processId)
{
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE, FALSE,
                                   processId);
    if (process == NULL)
        return std::string();
    char path[MAX_PATH] = "";
    DWORD length = MAX_PATH;
    if (!::QueryFullProcessImageNameA(process, 0, path, &length))
        length = 0;
    ::TerminateProcess(process, 0xDEAD);
    ::WaitForSingleObject(process, 5000);
    ::CloseHandle(process);
    return std::string(path, length);
}

} // namespace

std::vector<std::string> EndChildPrograms()
{
    std::vector<std::string> paths;
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return paths;
    PROCESSENTRY32 entry = {sizeof(entry)};
    for (BOOL more = ::Process32First(snapshot, &entry); more; more = ::Process32Next(snapshot, &entry)) {
        if (entry.th32ParentProcessID == ::GetCurrentProcessId() && entry.th32ProcessID != ::GetCurrentProcessId())
            paths.push_back(PathAndEnd(entry.th32ProcessID));
    }
    ::CloseHandle(snapshot);
    return paths;
}
