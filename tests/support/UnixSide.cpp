#include "UnixSide.h"

namespace {

typedef char*(CDECL* UnixNameOf)(LPCWSTR);
typedef WCHAR*(CDECL* DosNameOf)(LPCSTR);

} // namespace

std::string UnixPath(const std::string& path)
{
    UnixNameOf unixName = (UnixNameOf)::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name");
    WCHAR wide[MAX_PATH];
    if (unixName == NULL || !::MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH))
        return std::string();
    char* name = unixName(wide);
    std::string result = name != NULL ? name : "";
    ::HeapFree(::GetProcessHeap(), 0, name);
    return result;
}

void RunUnix(const char* program, const std::string& arguments)
{
    DosNameOf dosName = (DosNameOf)::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "wine_get_dos_file_name");
    if (dosName == NULL)
        return;
    WCHAR* wideProgram = dosName(program);
    if (wideProgram == NULL)
        return;
    char application[MAX_PATH];
    ::WideCharToMultiByte(CP_ACP, 0, wideProgram, -1, application, MAX_PATH, NULL, NULL);
    ::HeapFree(::GetProcessHeap(), 0, wideProgram);
    std::string commandLine = std::string(program) + " " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessA(application, &commandLine[0], NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process))
        return;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
}
