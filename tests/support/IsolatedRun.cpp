// IsolatedRun <program> [arguments]: runs a test program on a window station and desktop of
// its own, so that parallel test processes never share a foreground window, focus or
// clipboard. Returns the program's exit code.
#include <windows.h>
#include <cstdio>
#include <string>

namespace {
// The command line after our own program name.
const char* ChildCommandLine()
{
    const char* cmd = GetCommandLineA();
    if (*cmd == '"') {
        cmd = strchr(cmd + 1, '"');
        cmd = cmd ? cmd + 1 : "";
    } else {
        while (*cmd && *cmd != ' ' && *cmd != '\t')
            ++cmd;
    }
    while (*cmd == ' ' || *cmd == '\t')
        ++cmd;
    return cmd;
}

// Creates "<station>\<desktop>" for this run; empty on failure.
std::string CreateIsolatedDesktop()
{
    char station[64];
    snprintf(station, sizeof station, "QvTest%lu", GetCurrentProcessId());
    HWINSTA own = GetProcessWindowStation();
    HWINSTA isolated = CreateWindowStationA(station, 0, WINSTA_ALL_ACCESS, nullptr);
    if (!isolated)
        return std::string();
    SetProcessWindowStation(isolated);
    HDESK desktop = CreateDesktopA("Default", nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    SetProcessWindowStation(own);
    return desktop ? std::string(station) + "\\Default" : std::string();
}

// Starts the program. Under heavy load Wine now and then fails to bring a new process up and
// reports ERROR_INTERNAL_ERROR before the program ran at all; such a start is tried again.
bool StartChild(std::string commandLine, STARTUPINFOA& startup, PROCESS_INFORMATION& process)
{
    const int kAttempts = 5;
    for (int attempt = 1;; ++attempt) {
        if (CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                           &process))
            return true;
        if (GetLastError() != ERROR_INTERNAL_ERROR || attempt == kAttempts)
            return false;
        Sleep(1000 * attempt);
    }
}
}

int main()
{
    std::string commandLine = ChildCommandLine();
    if (commandLine.empty()) {
        fprintf(stderr, "usage: IsolatedRun <program> [arguments]\n");
        return 2;
    }
    std::string desktop = CreateIsolatedDesktop();
    if (desktop.empty()) {
        fprintf(stderr, "IsolatedRun: no window station of its own (error %lu)\n", GetLastError());
        return 2;
    }
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.lpDesktop = &desktop[0];
    PROCESS_INFORMATION process = {};
    if (!StartChild(commandLine, startup, process)) {
        fprintf(stderr, "IsolatedRun: cannot start %s (error %lu)\n", commandLine.c_str(), GetLastError());
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}
