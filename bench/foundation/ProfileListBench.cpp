// Time of the application base's number-list calls for lists of growing length, read from and
// written to the current user's registry.
#include "FoundationBench.h"

#include <stdio.h>

namespace {

const char kProfileName[] = "ProfileListBench";

// Writes a list of count values and reads it back; prints both times.
bool MeasureWordList(int count)
{
    CWordArray list;
    for (int i = 0; i < count; i++)
        list.Add((WORD)(i * 7));
    LARGE_INTEGER start, written, read;
    ::QueryPerformanceCounter(&start);
    BenchApp().WriteProfileWordArray("Listen", "Worte", list, 0);
    ::QueryPerformanceCounter(&written);
    CWordArray back;
    int result = BenchApp().GetProfileWordArray("Listen", "Worte", back, 0, 0);
    ::QueryPerformanceCounter(&read);
    printf("%7d values: write %9.1f ms, read %9.1f ms\n", count, BenchMilliseconds(start, written),
           BenchMilliseconds(written, read));
    return result == 1 && back.GetSize() == count;
}

// A stored count far beyond the values that follow it.
void MeasureDamagedCount()
{
    BenchApp().WriteProfileStringA("Listen", "Kaputt", "100000000, 1, 2", 0);
    LARGE_INTEGER start, end;
    CWordArray list;
    ::QueryPerformanceCounter(&start);
    int result = BenchApp().GetProfileWordArray("Listen", "Kaputt", list, 0, 0);
    ::QueryPerformanceCounter(&end);
    printf("count 100000000 with 2 values: %9.1f ms, result %d, %d elements\n", BenchMilliseconds(start, end), result,
           (int)list.GetSize());
}

} // namespace

bool MeasureProfileLists()
{
    BenchApp().SetProfileName("QuorvelBench", kProfileName, 0);
    bool ok = true;
    printf("GetProfileWordArray / WriteProfileWordArray:\n");
    for (int count : { 1000, 10000, 30000, 100000 })
        ok = MeasureWordList(count) && ok;
    MeasureDamagedCount();
    ::RegDeleteTreeA(HKEY_CURRENT_USER, (CString("Software\\Quorvel\\") + kProfileName).GetString());
    return ok;
}
