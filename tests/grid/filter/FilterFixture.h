#pragma once
// The small grid the filter tests search: four bookings of one to three rows with a text, a
// long, a double, a date and a check column, striped per booking.
#include "grid/sheet/QorSheet.h"

const COLORREF kZebraA = RGB(240, 240, 240), kZebraB = RGB(224, 255, 224);

struct FixtureRow {
    long index;
    const char* name;
    long number;
    double amount;
    const char* date;   // dd.mm.yy, "" missing
    short check;
};

// Bookings 10 (two rows), 20, 30 (three rows) and 40; the rows striped per booking.
const FixtureRow kRows[] = {
    {10, "Meier", 100, 12.5, "31.01.09", 1},
    {10, "Meier Zusatz", 5, 3.0, "01.02.09", 0},
    {20, "Schulz", 250, 100.0, "15.03.09", 0},
    {30, "O'Neil", 12, 12.0, "31.12.09", 1},
    {30, "M\xFCller", 7, 99.99, "01.01.10", 0},
    {30, "x' OR '1'='1", -3, 0.5, "", 0},
    {40, "12", 15, 20.0, "20.06.09", 0},
};

inline void FillFixture(CQorSheet& sheet)
{
    const long rows = sizeof(kRows) / sizeof(kRows[0]);
    sheet.vSetMaxColRow(5, rows);
    sheet.vSetColWidthInPixels(0, 0);
    const char* titles[] = {"", "Name", "Nummer", "Betrag", "Datum", "Erledigt"};
    for (long col = 0; col <= 5; ++col)
        sheet.vSetStringData(col, 0, titles[col]);
    sheet.vSetStringFormat(1, -2, 40, SS_ALIGN_LEFT);
    sheet.vSetLongFormat(2, -2, SS_ALIGN_RIGHT);
    sheet.vSetDoubleFormat(3, -2, 2, SS_ALIGN_RIGHT);
    sheet.vSetCDateFormat(4, -2, 0, SS_ALIGN_LEFT);
    sheet.vSetCheckFormat(5, -2, SS_ALIGN_CENTER);
    for (long row = 1; row <= rows; ++row) {
        const FixtureRow& r = kRows[row - 1];
        sheet.vSetRowUserData(row, r.index);
        sheet.vSetStringData(1, row, r.name);
        sheet.vSetLongData(2, row, r.number);
        sheet.vSetDoubleData(3, row, r.amount);
        if (*r.date) {
            CString d = r.date;
            sheet.vSetCDateData(4, row, CDate((short)atoi(d.Left(2)), (short)atoi(d.Mid(3, 2)),
                                               (short)(2000 + atoi(d.Mid(6, 2)))));
        } else {
            sheet.vSetMissing(4, row);
        }
        sheet.vSetCheckData(5, row, r.check);
        sheet.vSetColor(-2, row, (r.index / 10) % 2 ? kZebraA : kZebraB, 0);
    }
}
