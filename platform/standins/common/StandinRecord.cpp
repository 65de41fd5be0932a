#include "StandinRecord.h"

void StandinRecord(const char* variable, const std::wstring& line)
{
    char path[MAX_PATH];
    DWORD length = GetEnvironmentVariableA(variable, path, sizeof(path));
    if (length == 0 || length >= sizeof(path))
        return;
    std::wstring wide = line + L"\r\n";
    std::string text(WideCharToMultiByte(CP_ACP, 0, wide.data(), (int)wide.size(), NULL, 0, NULL, NULL), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), (int)wide.size(), &text[0], (int)text.size(), NULL, NULL);
    HANDLE file = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, text.data(), (DWORD)text.size(), &written, NULL);
    CloseHandle(file);
}

bool StandinSwitch(const char* variable)
{
    return GetEnvironmentVariableA(variable, NULL, 0) != 0;
}

std::wstring StandinText(BSTR text)
{
    return text != NULL ? std::wstring(text, SysStringLen(text)) : std::wstring();
}
