// Paging figures: a grid in a window over lists of 100,000 to 1,000,000,000 rows that the fill
// callback supplies (20 columns of mixed cells), scrolled row by row, page by page and by
// jumps to far rows; the time per step, how often the host is asked and for how many rows,
// and the rows the grid holds. The work per step does not depend on the list's size.
#include "GridBench.h"

#include <stdio.h>

namespace {
long g_calls = 0;
long g_rowsFilled = 0;
long g_listRows = 0;

long FillFromList(CQorSheet* sheet, long first, long last)
{
    ++g_calls;
    long end = last < g_listRows ? last : g_listRows;
    for (long row = first; row <= end; ++row)
        FillBenchRow(*sheet, row);
    g_rowsFilled += end - first + 1;
    return end;
}

struct Walk {
    const char* name;
    int steps;
};

void MeasureList(long listRows)
{
    g_listRows = listRows;
    HWND host = ::CreateWindowExA(0, "STATIC", "Blaettern", WS_POPUP, 0, 0, 900, 600, NULL, NULL, NULL, NULL);
    CQorSheet sheet;
    sheet.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 880, 580), CWnd::FromHandle(host), 1);
    sheet.vSetMaxCol(kBenchCols);
    FormatBenchColumns(sheet);
    g_calls = g_rowsFilled = 0;
    LARGE_INTEGER t0 = BenchNow();
    sheet.vSetCallbackMode(FillFromList, listRows);
    LARGE_INTEGER t1 = BenchNow();
    printf("paging %10ld rows: start %6.2f ms (%ld rows asked)\n", listRows, BenchMilliseconds(t0, t1), g_rowsFilled);
    const Walk walks[] = {{"row by row", 1500}, {"page by page", 300}, {"jumps", 300}};
    unsigned seed = 12345;
    for (const Walk& walk : walks) {
        g_calls = g_rowsFilled = 0;
        sheet.vScrollToRow(1);
        LARGE_INTEGER start = BenchNow();
        for (int i = 0; i < walk.steps; ++i) {
            if (walk.name[0] == 'r')
                sheet.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
            else if (walk.name[0] == 'p')
                sheet.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
            else {
                seed = seed * 1103515245u + 12345u;
                sheet.vScrollToRow(1 + (long)((seed >> 1) % (unsigned)listRows));
            }
        }
        LARGE_INTEGER end = BenchNow();
        printf("     %-12s %6d steps: %7.3f ms per step, host asked %5ld times for %8ld rows, base row %ld, "
               "grid holds %ld rows\n",
               walk.name, walk.steps, BenchMilliseconds(start, end) / walk.steps, g_calls, g_rowsFilled,
               sheet.lGetBaseRow(), sheet.lGetMaxRow());
        if (walk.name[0] == 'j')
            printf("     (target: a jump within 5 ms)\n");
    }
    sheet.DestroyWindow();
    ::DestroyWindow(host);
}
}

void MeasurePaging()
{
    for (long rows : {100000L, 10000000L, 1000000000L})
        MeasureList(rows);
}
