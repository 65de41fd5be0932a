// Times of the grid's search: building the mirror (XML document and typed table) of a grid
// with a text, a long, a double and a date column, bookings of three rows, and searches in
// standard and advanced mode over it.
#include "framework.h"
#include "grid/filter/FilterSearch.h"
#include "grid/sheet/QorSheet.h"
#include "GridBench.h"

#include <stdio.h>

namespace {

void Fill(CQorSheet& sheet, long rows)
{
    // Column 0 gets width 0, so only columns 1 to 4 are shown; those four carry the text, long,
    // double and date cells.
    sheet.vSetMaxColRow(4, rows);
    sheet.vSetColWidthInPixels(0, 0);
    sheet.vSetStringFormat(1, -2, 40, SS_ALIGN_LEFT);
    sheet.vSetLongFormat(2, -2, SS_ALIGN_RIGHT);
    sheet.vSetDoubleFormat(3, -2, 2, SS_ALIGN_RIGHT);
    sheet.vSetCDateFormat(4, -2, 0, SS_ALIGN_LEFT);
    for (long row = 1; row <= rows; ++row) {
        char text[48];
        // The multiplier scatters the customer numbers over the rows; for example, with 10,000
        // rows, row 1 gets "Kunde 7919 Meier".
        snprintf(text, sizeof text, "Kunde %ld Meier", row * 7919 % rows);
        // (row + 2) / 3 gives rows 1–3 the value 1 and rows 4–6 the value 2, so each three
        // consecutive rows share one user-data value.
        sheet.vSetRowUserData(row, (row + 2) / 3);
        sheet.vSetStringData(1, row, text);
        // The values run 0 to 999, so ">=990" matches the ten rows in every thousand whose
        // remainder is 990 to 999.
        sheet.vSetLongData(2, row, row % 1000);
        sheet.vSetDoubleData(3, row, (row % 5000) / 4.0);
        // The day comes from row % 28 and the month from row % 12; "15.03.09" matches rows with
        // row % 28 == 14 and row % 12 == 2.
        sheet.vSetCDateData(4, row, CDate((short)(row % 28 + 1), (short)(row % 12 + 1), 2009));
    }
}

// The parameter is a plain function pointer, so callers pass lambdas without captures, which
// convert to it.
void Search(const CFilterTable& table, const char* label, FilterSearchResult (*run)(const CFilterTable&))
{
    LARGE_INTEGER t0 = BenchNow();
    FilterSearchResult result = run(table);
    LARGE_INTEGER t1 = BenchNow();
    printf("     %-44s %8.1f ms, %6zu bookings\n", label, BenchMilliseconds(t0, t1), result.bookings.size());
}

}

void MeasureFilterSearch(long rows)
{
    ::CoInitialize(NULL);
    {
        CQorSheet sheet;
        Fill(sheet, rows);
        LARGE_INTEGER t0 = BenchNow();
        sheet.CreateFilterXml("Bench");
        LARGE_INTEGER t1 = BenchNow();
        printf("search mirror %7ld rows x 4 cols: built in %8.1f ms\n", rows, BenchMilliseconds(t0, t1));
        const CFilterTable& table = *sheet.pGetFilterTable();
        Search(table, "text \"4711 meier\"", [](const CFilterTable& t) { return StdFilterSearch(t, "4711 meier"); });
        Search(table, "text \"zzz\" (nothing found)", [](const CFilterTable& t) { return StdFilterSearch(t, "zzz"); });
        Search(table, "number \">=990\"", [](const CFilterTable& t) { return StdFilterSearch(t, ">=990"); });
        Search(table, "range \"[10;20]\"", [](const CFilterTable& t) { return StdFilterSearch(t, "[10;20]"); });
        Search(table, "date \"15.03.09\"", [](const CFilterTable& t) { return StdFilterSearch(t, "15.03.09"); });
        Search(table, "advanced: text, number and date range", [](const CFilterTable& t) {
            // One pair of operator and text for each of columns 1 to 4, in column order.
            return AdvFilterSearch(t, {{"=", "meier"}, {">", "500"}, {"=", ""}, {"=", "[01.03.09;31.03.09]"}});
        });
        LARGE_INTEGER t2 = BenchNow();
        sheet.ShowFilterResult(StdFilterSearch(table, ">=990"));
        LARGE_INTEGER t3 = BenchNow();
        printf("     grid refilled with %ld rows in %8.1f ms\n", sheet.lGetMaxRow(), BenchMilliseconds(t2, t3));
    }
    ::CoUninitialize();
}
