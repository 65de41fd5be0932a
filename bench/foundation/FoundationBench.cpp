// The foundation's benchmark program. With the argument "ini" only the INI profile figures are
// measured, with "lists" only the number-list figures.
#include "FoundationBench.h"

#include <string.h>

namespace {

class CBenchApp : public CQVAppBase {};
CBenchApp theApp;

} // namespace

CQVAppBase& BenchApp()
{
    return theApp;
}

LARGE_INTEGER BenchNow()
{
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    return now;
}

double BenchMilliseconds(LARGE_INTEGER start, LARGE_INTEGER end)
{
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return (end.QuadPart - start.QuadPart) * 1000.0 / frequency.QuadPart;
}

int main(int argc, char** argv)
{
    char commandLine[] = "";
    if (!AfxWinInit(::GetModuleHandleA(NULL), NULL, commandLine, SW_HIDE) || !theApp.InitApplication())
        return 2;
    const char* only = argc > 1 ? argv[1] : "";
    bool ok = true;
    if (strcmp(only, "ini") != 0)
        ok = MeasureProfileLists() && ok;
    if (strcmp(only, "lists") != 0)
        ok = MeasureIniProfile() && ok;
    return ok ? 0 : 1;
}
