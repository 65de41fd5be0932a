// The sizes of the project's DLLs this program loads, and the start-up time of a process that
// loads them: the program starts itself with the argument "nothing", which returns at once,
// a number of times and prints the median and the fastest start.
#include "framework.h"
#include "GridBench.h"

#include <algorithm>
#include <stdio.h>
#include <string>
#include <vector>

namespace {

const int kStarts = 21;
const char* const kModules[] = {"Framework.dll", "QvUISettings.dll", "QvTool.dll"};

void PrintModuleSizes()
{
    for (const char* name : kModules) {
        HMODULE module = ::GetModuleHandleA(name);
        char path[MAX_PATH] = "";
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        if (module == NULL || ::GetModuleFileNameA(module, path, sizeof path) == 0 ||
            !::GetFileAttributesExA(path, GetFileExInfoStandard, &data)) {
            printf("%-17s not loaded\n", name);
            continue;
        }
        ULONGLONG bytes = ((ULONGLONG)data.nFileSizeHigh << 32) | data.nFileSizeLow;
        printf("%-17s %8.2f MB\n", name, bytes / (1024.0 * 1024.0));
    }
}

// One start of this program that does nothing; -1 when it cannot be started.
double StartOnce(const std::string& self)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::string command = "\"" + self + "\" nothing";
    LARGE_INTEGER t0 = BenchNow();
    if (!::CreateProcessA(NULL, &command[0], NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process))
        return -1;
    ::WaitForSingleObject(process.hProcess, INFINITE);
    LARGE_INTEGER t1 = BenchNow();
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return BenchMilliseconds(t0, t1);
}

}

void MeasureStartup()
{
    PrintModuleSizes();
    char self[MAX_PATH] = "";
    ::GetModuleFileNameA(NULL, self, sizeof self);
    std::vector<double> times;
    for (int i = 0; i < kStarts; ++i) {
        double ms = StartOnce(self);
        if (ms < 0) {
            printf("start-up: the program could not start itself (error %lu)\n", ::GetLastError());
            return;
        }
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    printf("start-up of a process loading them: median %6.1f ms, fastest %6.1f ms (%d starts)\n",
           times[times.size() / 2], times.front(), kStarts);
}
