// The speed figures of a grid that is shown: a 1,000-row fill into a visible window against the
// same fill with painting held; a configurable sheet of 1,000 and of 2,000 rows filled and
// sorted for the first time, and filled again row by row with InsertRow into the sorted sheet.
// Each figure is printed with its target where there is one (the sort of a text column against
// a number column: GridStoreBench.cpp).
#include "framework.h"
#include "grid/varsheet/VarSheet.h"
#include "GridBench.h"

#include <stdio.h>
#include <string.h>
#include <vector>

namespace {

const long kShownRows = 1000;
const long kSheetRows = 2000;   // the size the targets are given for

HWND BenchHost()
{
    return ::CreateWindowExA(0, "STATIC", "Tempo", WS_POPUP | WS_VISIBLE, 0, 0, 900, 600, NULL, NULL, NULL, NULL);
}

// One fill of 1,000 rows into a grid on screen, painted once afterwards; held: with
// WM_SETREDRAW off during the fill.
double ShownFill(bool held)
{
    HWND host = BenchHost();
    CQorSheet sheet;
    sheet.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 880, 580), CWnd::FromHandle(host), 1);
    sheet.vSetMaxColRow(kBenchCols, kShownRows);
    FormatBenchColumns(sheet);
    ::UpdateWindow(host);
    LARGE_INTEGER t0 = BenchNow();
    if (held)
        sheet.SetRedraw(FALSE);
    for (long row = 1; row <= kShownRows; ++row)
        FillBenchRow(sheet, row);
    if (held) {
        sheet.SetRedraw(TRUE);
        sheet.Invalidate();
    }
    sheet.UpdateWindow();
    LARGE_INTEGER t1 = BenchNow();
    sheet.DestroyWindow();
    ::DestroyWindow(host);
    return BenchMilliseconds(t0, t1);
}

struct Record {
    char name[32];
    long number;
    double amount;
};

VARSHEET_COLDEF g_defs[] = {
    {1, -1, 30, 20, 1, VS_TYPE_TEXT, SS_ALIGN_LEFT, 0},
    {2, -1, 0, 8, 0, VS_TYPE_LONG, SS_ALIGN_RIGHT, 0},
    {3, -1, 2, 10, 0, VS_TYPE_AMOUNT, SS_ALIGN_RIGHT, 0},
};

class CBenchVarSheet : public CVarSheet {
public:
    short GetVar(void* data, long size, void* out, long definition) override
    {
        static const char* const titles[] = {"Name", "Nummer", "Betrag"};
        if (data == NULL) {
            strcpy(static_cast<char*>(out), titles[definition]);
            return 0;
        }
        const Record& record = *static_cast<const Record*>(data);
        (void)size;
        switch (definition) {
        case 0: strcpy(static_cast<char*>(out), record.name); break;
        case 1: *static_cast<long*>(out) = record.number; break;
        default: *static_cast<double*>(out) = record.amount; break;
        }
        return 0;
    }
};

std::vector<Record> SheetRecords(long rows)
{
    static const char* const names[] = {"M\xfcller", "Meier", "\xd6zdemir", "Stra\xdf" "er", "Zander", "Adler"};
    std::vector<Record> records(rows);
    unsigned seed = 4711;
    for (long i = 0; i < rows; ++i) {
        seed = seed * 1103515245u + 12345u;
        snprintf(records[i].name, sizeof records[i].name, "%s %u", names[(seed >> 8) % 6], (seed >> 12) % 500);
        records[i].number = (long)((seed >> 4) % 10000);
        records[i].amount = (seed >> 6) % 100000 / 100.0;
    }
    return records;
}

const char* Target(long rows, const char* target)
{
    return rows == kSheetRows ? target : "";
}

void MeasureSheet(long rows)
{
    std::vector<Record> records = SheetRecords(rows);
    HWND host = BenchHost();
    CBenchVarSheet sheet;
    sheet.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 880, 580), CWnd::FromHandle(host), 1);
    sheet.vSetClickSelect(3);
    sheet.SetColDef(g_defs, 3, 0, 0);
    CWordArray all;
    for (WORD k = 0; k < 3; ++k)
        all.Add(k);
    sheet.SetCols(&all);
    LARGE_INTEGER t0 = BenchNow();
    sheet.vSetMaxRow(rows);
    for (long i = 0; i < rows; ++i)
        sheet.FillRow(i + 1, i, 0, &records[i], sizeof(Record), NULL);
    sheet.Sortieren(1);
    sheet.UpdateWindow();
    LARGE_INTEGER t1 = BenchNow();
    printf("configurable sheet %ld rows: fill + first Sortieren %8.1f ms%s\n", rows, BenchMilliseconds(t0, t1),
           Target(rows, " (target: within 200 ms)"));
    sheet.vSetMaxRow(0);
    LARGE_INTEGER t2 = BenchNow();
    for (long i = 0; i < rows; ++i)
        sheet.InsertRow(i, 0, &records[i], sizeof(Record));
    sheet.UpdateWindow();
    LARGE_INTEGER t3 = BenchNow();
    printf("configurable sheet %ld rows: InsertRow one by one into the sorted sheet %8.1f ms%s\n", rows,
           BenchMilliseconds(t2, t3), Target(rows, " (target: within 1000 ms)"));
    sheet.DestroyWindow();
    ::DestroyWindow(host);
}

}

void MeasureSpeed()
{
    double shown = ShownFill(false), held = ShownFill(true);
    printf("shown grid %ld rows x %ld cols: fill %8.1f ms, with painting held %8.1f ms = %.1f times "
           "(target: within 2 times)\n",
           kShownRows, kBenchCols, shown, held, shown / held);
    MeasureSheet(kSheetRows / 2);
    MeasureSheet(kSheetRows);
}
