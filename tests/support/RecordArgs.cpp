// A program for tests that start programs: appends "<own path>\t<command line>\n" to the file
// named by the environment variable QV_RECORD_ARGS, and ends. It is built as a Windows program
// and shows no window, so that it never takes the foreground from the test that started it.
#include <windows.h>

int main()
{
    char logPath[MAX_PATH] = "";
    if (::GetEnvironmentVariableA("QV_RECORD_ARGS", logPath, sizeof logPath) == 0)
        return 1;
    char self[MAX_PATH] = "";
    ::GetModuleFileNameA(NULL, self, sizeof self);
    HANDLE log = ::CreateFileA(logPath, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, NULL);
    if (log == INVALID_HANDLE_VALUE)
        return 2;
    const char* commandLine = ::GetCommandLineA();
    DWORD written = 0;
    ::WriteFile(log, self, (DWORD)lstrlenA(self), &written, NULL);
    ::WriteFile(log, "\t", 1, &written, NULL);
    ::WriteFile(log, commandLine, (DWORD)lstrlenA(commandLine), &written, NULL);
    ::WriteFile(log, "\n", 1, &written, NULL);
    ::CloseHandle(log);
    return 0;
}
