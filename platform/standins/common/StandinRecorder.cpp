/*
 * Writes one dispatch call line to the file named by the identity's log variable, and converts
 * text into a chosen code page.
 */
#include "StandinRecorder.h"
#include "StandinDispatch.h"

std::string ToCodePage(const std::wstring& text, unsigned codePage)
{
    // Handled first because measuring an empty text gives no size to allocate from.
    if (text.empty())
        return std::string();
    int size = WideCharToMultiByte(codePage, 0, text.data(), (int)text.size(), NULL, 0, NULL, NULL);
    std::string result(size, '\0');
    WideCharToMultiByte(codePage, 0, text.data(), (int)text.size(), &result[0], size, NULL, NULL);
    return result;
}

// Lines end with LF alone (the word processor's record has always been read so).
void RecordCall(const std::wstring& line)
{
    char path[MAX_PATH];
    DWORD length = GetEnvironmentVariableA(g_standinIdentity.logVariable, path, sizeof(path));
    if (length == 0 || length >= sizeof(path))
        return;
    HANDLE file = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ, NULL, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return;
    // The text goes through StandinAnsi into the ANSI code page and ends with LF, unlike
    // StandinRecord's CR LF.
    std::string bytes = ToAnsi(line) + "\n";
    DWORD written = 0;
    WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, NULL);
    CloseHandle(file);
}
