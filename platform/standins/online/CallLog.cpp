#include "CallLog.h"
#include <windows.h>

std::string StandinSetting(const char* name)
{
    char value[1024];
    DWORD length = GetEnvironmentVariableA(name, value, sizeof(value));
    // A result of zero means unset or empty. A value too long for the buffer returns its needed
    // size, so it is treated as unset too.
    if (length == 0 || length >= sizeof(value))
        return std::string();
    return std::string(value, length);
}

void RecordCall(const std::string& line)
{
    std::string path = StandinSetting("ONLINE_STANDIN_LOG");
    if (path.empty())
        return;
    HANDLE file = CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return;
    std::string bytes = line + "\n";
    DWORD written = 0;
    WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, NULL);
    CloseHandle(file);
}
