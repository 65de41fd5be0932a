// Zebra-coloured grids rearranged as a whole: the grid refilled with the bookings a search
// found (groups of three rows, some inactive) and rows arranged by a text of user values
// (every second row named, last first). Both recolour the rows once, so the time grows with
// the rows, not with their square.
#include "framework.h"
#include "grid/filter/FilterSearch.h"
#include "grid/sheet/QorSheet.h"
#include "GridBench.h"

#include <stdio.h>
#include <string>

namespace {

const COLORREF kZebraA = RGB(247, 247, 247), kZebraB = RGB(255, 255, 255);

void FillBookings(CQorSheet& sheet, long rows)
{
    sheet.vSetMaxColRow(3, rows);
    sheet.vSetStringFormat(1, -2, 40, SS_ALIGN_LEFT);
    sheet.vSetLongFormat(2, -2, SS_ALIGN_RIGHT);
    sheet.vSetDoubleFormat(3, -2, 2, SS_ALIGN_RIGHT);
    for (long row = 1; row <= rows; ++row) {
        char text[48];
        snprintf(text, sizeof text, "Kunde %ld Meier", row);
        sheet.vSetRowUserData(row, (row + 2) / 3);
        sheet.vSetStringData(1, row, text);
        sheet.vSetLongData(2, row, row % 1000);
        sheet.vSetDoubleData(3, row, row / 4.0);
    }
}

void MeasureRefill(long rows)
{
    HWND host = ::CreateWindowExA(0, "STATIC", "Zebra", WS_POPUP, 0, 0, 900, 600, NULL, NULL, NULL, NULL);
    CQorSheet sheet;
    sheet.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 880, 580), CWnd::FromHandle(host), 1);
    FillBookings(sheet, rows);
    sheet.vSetZebraColors(kZebraA, 0, kZebraB, 0);
    sheet.CreateFilterXml("Zebra");
    FilterSearchResult found = StdFilterSearch(*sheet.pGetFilterTable(), "meier");
    LARGE_INTEGER t0 = BenchNow();
    sheet.ShowFilterResult(found);
    LARGE_INTEGER t1 = BenchNow();
    printf("zebra  %7ld rows: search result refilled in %9.1f ms (%zu bookings)\n", rows, BenchMilliseconds(t0, t1),
           found.bookings.size());
    sheet.DestroyWindow();
    ::DestroyWindow(host);
}

void MeasureRowsPerString(long rows)
{
    HWND host = ::CreateWindowExA(0, "STATIC", "Zebra", WS_POPUP, 0, 0, 900, 600, NULL, NULL, NULL, NULL);
    CQorSheet sheet;
    sheet.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 880, 580), CWnd::FromHandle(host), 1);
    FillBookings(sheet, rows);
    for (long row = 1; row <= rows; ++row)
        sheet.vSetRowUserData(row, row);
    sheet.vSetZebraColors(kZebraA, 0, kZebraB, 0);
    std::string text;
    for (long row = rows; row >= 2; row -= 2)
        text += std::to_string(row) + ";";
    LARGE_INTEGER t0 = BenchNow();
    sheet.vConfigureRowsPerString(text.c_str());
    LARGE_INTEGER t1 = BenchNow();
    printf("zebra  %7ld rows: rows arranged by %ld user values in %9.1f ms\n", rows, rows / 2,
           BenchMilliseconds(t0, t1));
    sheet.DestroyWindow();
    ::DestroyWindow(host);
}

}

void MeasureZebra(long rows)
{
    ::CoInitialize(NULL);
    MeasureRefill(rows);
    MeasureRowsPerString(rows);
    ::CoUninitialize();
}
