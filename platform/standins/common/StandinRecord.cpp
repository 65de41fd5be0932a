#include "StandinRecord.h"

void StandinRecord(const char* variable, const std::wstring& line)
{
    char path[MAX_PATH];
    DWORD length = GetEnvironmentVariableA(variable, path, sizeof(path));
    // When the variable is unset, 0 is returned; when the path does not fit, the needed size is
    // returned. Either way nothing is written.
    if (length == 0 || length >= sizeof(path))
        return;
    std::string text = StandinAnsi(line + L"\r\n");
    // The file is opened and closed for every line, created when missing, and shared for reading
    // and writing so other processes can keep it open.
    HANDLE file = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, text.data(), (DWORD)text.size(), &written, NULL);
    CloseHandle(file);
}

std::wstring StandinWide(const std::string& ansi)
{
    // The first call measures the UTF-16 length and the second fills the string of that length.
    std::wstring wide(MultiByteToWideChar(CP_ACP, 0, ansi.data(), (int)ansi.size(), NULL, 0), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), (int)ansi.size(), &wide[0], (int)wide.size());
    return wide;
}

std::string StandinAnsi(const std::wstring& text)
{
    std::string ansi(WideCharToMultiByte(CP_ACP, 0, text.data(), (int)text.size(), NULL, 0, NULL, NULL), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), (int)text.size(), &ansi[0], (int)ansi.size(), NULL, NULL);
    return ansi;
}

bool StandinSwitch(const char* variable)
{
    return GetEnvironmentVariableA(variable, NULL, 0) != 0;
}

std::wstring StandinText(BSTR text)
{
    return text != NULL ? std::wstring(text, SysStringLen(text)) : std::wstring();
}

std::vector<std::string> StandinLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // For example, "a\r\nb\n" gives "a" and "b": a final line end adds no empty line, while
    // "a\n\nb" keeps the empty middle line.
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

long StandinFailingCall(const std::string& setting, long objectCall)
{
    // These statics are shared by every object in the process; the count restarts whenever a
    // different setting text arrives.
    static std::string countedFor;
    static long processCalls = 0;
    // The number is the text before "@", or the whole setting when there is no mark.
    const size_t mark = setting.find('@');
    const std::string number = setting.substr(0, mark);
    long call = objectCall;
    if (mark != std::string::npos) {
        if (setting != countedFor) {
            countedFor = setting;
            processCalls = 0;
        }
        call = ++processCalls;
    }
    // atol stops at the "-", so "3-" gives 3. With "3-", own call 5 fails and 5 is returned. With
    // "3", call 5 gives 0. With "2@x", the second call counted in the process fails. An empty
    // number never fails.
    const long n = atol(number.c_str());
    const bool fails = !number.empty() && (call == n || (number.back() == '-' && call > n));
    return fails ? call : 0;
}

HRESULT StandinError(const wchar_t* source, const std::wstring& text, HRESULT code)
{
    // If no error object can be created, the code is still returned, only without error
    // information.
    ICreateErrorInfo* create = NULL;
    if (SUCCEEDED(CreateErrorInfo(&create))) {
        create->SetSource(const_cast<LPOLESTR>(source));
        create->SetDescription(const_cast<LPOLESTR>(text.c_str()));
        IErrorInfo* info = NULL;
        if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, (void**)&info))) {
            SetErrorInfo(0, info);
            info->Release();
        }
        create->Release();
    }
    return code;
}
