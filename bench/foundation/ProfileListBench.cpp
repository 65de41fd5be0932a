// Time of the application base's number-list calls for lists of growing length, read from and
// written to the current user's registry.
#include "framework.h"
#include "foundation/app/QVAPPBAS.h"

#include <stdio.h>

namespace {

class CBenchApp : public CQVAppBase {};
CBenchApp theApp;

const char kProfileName[] = "ProfileListBench";

double Milliseconds(LARGE_INTEGER start, LARGE_INTEGER end)
{
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return (end.QuadPart - start.QuadPart) * 1000.0 / frequency.QuadPart;
}

// Writes a list of count values and reads it back; prints both times.
bool MeasureWordList(int count)
{
    CWordArray list;
    for (int i = 0; i < count; i++)
        list.Add((WORD)(i * 7));
    LARGE_INTEGER start, written, read;
    ::QueryPerformanceCounter(&start);
    theApp.WriteProfileWordArray("Listen", "Worte", list, 0);
    ::QueryPerformanceCounter(&written);
    CWordArray back;
    int result = theApp.GetProfileWordArray("Listen", "Worte", back, 0, 0);
    ::QueryPerformanceCounter(&read);
    printf("%7d values: write %9.1f ms, read %9.1f ms\n", count, Milliseconds(start, written),
           Milliseconds(written, read));
    return result == 1 && back.GetSize() == count;
}

// A stored count far beyond the values that follow it.
void MeasureDamagedCount()
{
    theApp.WriteProfileStringA("Listen", "Kaputt", "100000000, 1, 2", 0);
    LARGE_INTEGER start, end;
    CWordArray list;
    ::QueryPerformanceCounter(&start);
    int result = theApp.GetProfileWordArray("Listen", "Kaputt", list, 0, 0);
    ::QueryPerformanceCounter(&end);
    printf("count 100000000 with 2 values: %9.1f ms, result %d, %d elements\n", Milliseconds(start, end), result,
           (int)list.GetSize());
}

} // namespace

int main()
{
    char commandLine[] = "";
    if (!AfxWinInit(::GetModuleHandleA(NULL), NULL, commandLine, SW_HIDE) || !theApp.InitApplication())
        return 2;
    theApp.SetProfileName("QuorvelBench", kProfileName, 0);
    bool ok = true;
    printf("GetProfileWordArray / WriteProfileWordArray:\n");
    for (int count : { 1000, 10000, 30000, 100000 })
        ok = MeasureWordList(count) && ok;
    MeasureDamagedCount();
    ::RegDeleteTreeA(HKEY_CURRENT_USER, (CString("Software\\Quorvel\\") + kProfileName).GetString());
    return ok ? 0 : 1;
}
