// Times of the grid's cell store for 20 columns of mixed cells (text, long, double, date) at
// 10,000 and 100,000 rows: filling through the setters, reading every cell's text, inserting
// and deleting single rows in the middle; the memory per cell; and, as a reference, filling a
// list-view control in report mode with the same texts. Then sorting by a text and by a numeric
// column, and a column rewritten while a sums footer follows. Paging: GridPagingBench.cpp;
// the search over the mirror of a 100,000-row grid: FilterSearchBench.cpp.
#include "framework.h"
#include "GridBench.h"

#include <commctrl.h>
#include <algorithm>
#include <vector>
#include <psapi.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

double BenchMilliseconds(LARGE_INTEGER start, LARGE_INTEGER end)
{
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return (end.QuadPart - start.QuadPart) * 1000.0 / frequency.QuadPart;
}

LARGE_INTEGER BenchNow()
{
    LARGE_INTEGER t;
    ::QueryPerformanceCounter(&t);
    return t;
}

void FormatBenchColumns(CQorSheet& sheet)
{
    for (long col = 1; col <= kBenchCols; ++col) {
        switch ((col - 1) / 5) {
        case 0: sheet.vSetStringFormat(col, -2, 20, SS_ALIGN_LEFT); break;
        case 1: sheet.vSetLongFormat(col, -2, SS_ALIGN_RIGHT); break;
        case 2: sheet.vSetDoubleFormat(col, -2, 2, SS_ALIGN_RIGHT); break;
        default: sheet.vSetCDateFormat(col, -2, QV_DATE_FULLYEAR, SS_ALIGN_RIGHT); break;
        }
    }
}

void FillBenchRow(CQorSheet& sheet, long row)
{
    char text[24];
    for (long col = 1; col <= kBenchCols; ++col) {
        switch ((col - 1) / 5) {
        case 0:
            snprintf(text, sizeof text, "Name %ld-%ld", row, col);
            sheet.vSetStringData(col, row, text);
            break;
        case 1: sheet.vSetLongData(col, row, row * 31 + col); break;
        case 2: sheet.vSetDoubleData(col, row, row * 1.25 + col); break;
        default: sheet.vSetCDateData(col, row, CDate((short)(1 + row % 28), (short)(1 + col % 12), 2026)); break;
        }
    }
}

namespace {
const int kInserts = 200;

SIZE_T CommittedBytes()
{
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof counters;
    ::GetProcessMemoryInfo(::GetCurrentProcess(), (PROCESS_MEMORY_COUNTERS*)&counters, sizeof counters);
    return counters.PagefileUsage;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Sorting by a text column and by a numeric column (each both ways, five rounds, medians), and
// writing a double column again while a sums footer follows every value.
void MeasureSortAndSums(CQorSheet& sheet, long rows)
{
    const long textCol = 1, longCol = 6;
    const int kRounds = 5;
    std::vector<double> textDown, textUp, longDown, longUp;
    for (int round = 0; round < kRounds; ++round) {
        LARGE_INTEGER t0 = BenchNow();
        sheet.vSortRows(textCol, 0);
        LARGE_INTEGER t1 = BenchNow();
        sheet.vSortRows(textCol, 1);
        LARGE_INTEGER t2 = BenchNow();
        sheet.vSortRows(longCol, 0);
        LARGE_INTEGER t3 = BenchNow();
        sheet.vSortRows(longCol, 1);
        LARGE_INTEGER t4 = BenchNow();
        textDown.push_back(BenchMilliseconds(t0, t1));
        textUp.push_back(BenchMilliseconds(t1, t2));
        longDown.push_back(BenchMilliseconds(t2, t3));
        longUp.push_back(BenchMilliseconds(t3, t4));
    }
    printf("     sort by text column: descending %8.1f ms, ascending %8.1f ms (medians of %d)\n", Median(textDown),
           Median(textUp), kRounds);
    printf("     sort by long column: descending %8.1f ms, ascending %8.1f ms\n", Median(longDown), Median(longUp));
    printf("     text sort %.1f times the number sort (target: within 3 times)\n",
           (Median(textDown) + Median(textUp)) / (Median(longDown) + Median(longUp)));
    sheet.vAddSumsFooter();
    sheet.vSetSumType(11, SUM_SUM);
    LARGE_INTEGER t5 = BenchNow();
    for (long row = 1; row <= rows; ++row)
        sheet.vSetDoubleData(11, row, row * 0.5);
    LARGE_INTEGER t6 = BenchNow();
    CString sum;
    sheet.pGetSumsFooter()->bGetCellText(11, 2, sum);
    printf("     double column rewritten with a sums footer: %8.1f ms (%.2f us/cell), sum %s\n",
           BenchMilliseconds(t5, t6), BenchMilliseconds(t5, t6) * 1000.0 / rows, (const char*)sum);
}

void MeasureGrid(long rows)
{
    SIZE_T before = CommittedBytes();
    CQorSheet* sheet = new CQorSheet;
    LARGE_INTEGER t0 = BenchNow();
    sheet->vSetMaxColRow(kBenchCols, rows);
    FormatBenchColumns(*sheet);
    LARGE_INTEGER t1 = BenchNow();
    for (long row = 1; row <= rows; ++row)
        FillBenchRow(*sheet, row);
    LARGE_INTEGER t2 = BenchNow();
    SIZE_T filled = CommittedBytes();
    size_t length = 0;
    CString text;
    for (long row = 1; row <= rows; ++row)
        for (long col = 1; col <= kBenchCols; ++col) {
            sheet->bGetCellText(col, row, text);
            length += (size_t)text.GetLength();
        }
    LARGE_INTEGER t3 = BenchNow();
    for (int i = 0; i < kInserts; ++i)
        sheet->vInsertRows(rows / 2, 1);
    LARGE_INTEGER t4 = BenchNow();
    for (int i = 0; i < kInserts; ++i)
        sheet->vDeleteRows(rows / 2, 1);
    LARGE_INTEGER t5 = BenchNow();
    double cells = (double)rows * kBenchCols;
    printf("grid %7ld rows x %ld cols: size+format %8.1f ms, fill %8.1f ms (%.2f us/cell), read %8.1f ms "
           "(%zu chars)\n",
           rows, kBenchCols, BenchMilliseconds(t0, t1), BenchMilliseconds(t1, t2),
           BenchMilliseconds(t1, t2) * 1000.0 / cells, BenchMilliseconds(t2, t3), length);
    printf("     insert row in the middle %.3f ms, delete %.3f ms (each, average of %d)\n",
           BenchMilliseconds(t3, t4) / kInserts, BenchMilliseconds(t4, t5) / kInserts, kInserts);
    printf("     memory: %.1f bytes per cell in the process (slot %u bytes, %u attribute records, string pool %ld "
           "bytes)\n",
           (double)(filled - before) / cells, (unsigned)CCellStore::BytesPerCell(),
           (unsigned)sheet->Cells().AttrCount(), sheet->Pool().Used());
    MeasureSortAndSums(*sheet, rows);
    delete sheet;
}

void MeasureListView(long rows)
{
    HWND list = ::CreateWindowExA(0, WC_LISTVIEWA, "", WS_POPUP | LVS_REPORT, 0, 0, 800, 600, NULL, NULL,
                                  ::GetModuleHandleA(NULL), NULL);
    for (long col = 0; col < kBenchCols; ++col) {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = 60;
        column.pszText = const_cast<char*>("Spalte");
        ::SendMessageA(list, LVM_INSERTCOLUMNA, (WPARAM)col, (LPARAM)&column);
    }
    LARGE_INTEGER t0 = BenchNow();
    char text[24];
    for (long row = 0; row < rows; ++row) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        snprintf(text, sizeof text, "Name %ld-1", row + 1);
        item.pszText = text;
        int index = (int)::SendMessageA(list, LVM_INSERTITEMA, 0, (LPARAM)&item);
        for (long col = 1; col < kBenchCols; ++col) {
            snprintf(text, sizeof text, "%ld", row * 31 + col);
            item.iSubItem = col;
            item.pszText = text;
            ::SendMessageA(list, LVM_SETITEMTEXTA, (WPARAM)index, (LPARAM)&item);
        }
    }
    LARGE_INTEGER t1 = BenchNow();
    printf("list view %7ld rows x %ld cols: fill %8.1f ms\n", rows, kBenchCols, BenchMilliseconds(t0, t1));
    ::DestroyWindow(list);
}
}

// With the argument "paging" only the paging figures are measured; with "zebra" only the
// zebra figures, at the number of rows given after it (100,000 without); with "speed" only
// the figures of grids that are shown; with "host" only the inserts into the configurable
// sheet of a host's set-up; with "store" only the store and sort figures of
// this file; with "startup" only the DLL sizes and the start-up time ("nothing" is the start
// that is timed).
int main(int argc, char** argv)
{
    if (argc > 1 && strcmp(argv[1], "nothing") == 0)
        return 0;
    if (argc > 1 && strcmp(argv[1], "store") == 0) {
        MeasureGrid(10000);
        MeasureGrid(100000);
        return 0;
    }
    if (argc > 1 && strcmp(argv[1], "startup") == 0) {
        MeasureStartup();
        return 0;
    }
    if (argc > 1 && strcmp(argv[1], "paging") == 0) {
        MeasurePaging();
        return 0;
    }
    if (argc > 1 && strcmp(argv[1], "zebra") == 0) {
        MeasureZebra(argc > 2 ? atol(argv[2]) : 100000);
        return 0;
    }
    if (argc > 1 && strcmp(argv[1], "speed") == 0) {
        MeasureSpeed();
        return 0;
    }
    if (argc > 1 && strcmp(argv[1], "host") == 0) {
        MeasureHostSheet();
        return 0;
    }
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&icc);
    MeasureGrid(10000);
    MeasureGrid(100000);
    MeasureListView(10000);
    MeasureListView(100000);
    MeasurePaging();
    MeasureFilterSearch(100000);
    MeasureZebra(100000);
    MeasureSpeed();
    MeasureHostSheet();
    MeasureStartup();
    return 0;
}
