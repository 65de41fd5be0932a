// What code changes in a shown grid is painted by the next WM_PAINT, all of it at once: rows
// added and filled one by one, marks cleared, rows sorted and rows deleted paint nothing while
// the calls run, and one paint then shows the whole change. A cell changed off the screen
// waits for the scroll that shows it.
#include "../GridTestHost.h"
#include "../PaintCounting.h"
#include <functional>
#include <string>

namespace {

using CountingSheet = PaintCounting<CQorSheet>;

void AddRows(CQorSheet& sheet, long count)
{
    for (long i = 0; i < count; ++i) {
        long row = sheet.lGetMaxRow() + 1;
        sheet.vSetMaxRow(row);
        sheet.vSetStringData(1, row, (std::string("Kunde ") + std::to_string(37 * row % 11)).c_str());
        sheet.vSetLongData(2, row, 37 * row % 7);
        sheet.vSetRowUserData(row, row);
    }
}

struct ChangeSet {
    const char* name;
    std::function<void(CQorSheet&)> change;
};

class SheetPaintOnce : public GridTestHost {};

TEST_F(SheetPaintOnce, EachChangeSetIsPaintedOnceByTheNextPaint)
{
    CountingSheet sheet;
    CreateGrid(sheet, 600, 300);
    sheet.vSetClickSelect(3);
    sheet.vSetMaxColRow(2, 1);
    sheet.vSetStringFormat(1, -2, 20, SS_ALIGN_LEFT);
    sheet.vSetLongFormat(2, -2, SS_ALIGN_RIGHT);
    sheet.vSetZebraColors(RGB(230, 240, 250), 0, RGB(255, 255, 240), 0);
    AddRows(sheet, 3);
    sheet.UpdateWindow();

    const ChangeSet changes[] = {
        {"Zeilen angehaengt und gefuellt", [](CQorSheet& s) { AddRows(s, 8); }},
        {"Zeile markiert", [](CQorSheet& s) { s.vSetCurSel(4, 1); }},
        {"Markierungen geloescht", [](CQorSheet& s) { s.vSetCurSel(-1, 1); }},
        {"sortiert", [](CQorSheet& s) { s.vSortRows(1, 1); }},
        {"angehaengt und neu sortiert",
         [](CQorSheet& s) {
             for (int i = 0; i < 4; ++i) {
                 AddRows(s, 1);
                 s.vSortRows(1, 1);
             }
         }},
        {"Zeilen geloescht", [](CQorSheet& s) { s.vDeleteRows(2, 3); }},
    };
    for (const ChangeSet& c : changes) {
        sheet.paints = 0;
        c.change(sheet);
        EXPECT_EQ(0, sheet.paints) << c.name;
        EXPECT_TRUE(::GetUpdateRect(sheet.m_hWnd, NULL, FALSE)) << c.name;
        sheet.UpdateWindow();
        EXPECT_EQ(1, sheet.paints) << c.name;
        EXPECT_FALSE(::GetUpdateRect(sheet.m_hWnd, NULL, FALSE)) << c.name;
    }
}

TEST_F(SheetPaintOnce, OnlyCellsOnTheScreenWaitForThePaint)
{
    CountingSheet sheet;
    CreateGrid(sheet, 600, 300);
    sheet.vSetMaxColRow(2, 1);
    sheet.vSetStringFormat(1, -2, 20, SS_ALIGN_LEFT);
    sheet.vSetLongFormat(2, -2, SS_ALIGN_RIGHT);
    AddRows(sheet, 100);
    sheet.UpdateWindow();
    ASSERT_LT(sheet.lGetLastVisibleRow(), 90);

    sheet.vSetLongData(2, 90, 4711);
    EXPECT_FALSE(::GetUpdateRect(sheet.m_hWnd, NULL, FALSE));

    sheet.vSetLongData(2, 3, 4711);
    CRect cell, waiting;
    sheet.vGetCellRect(2, 3, cell);
    cell.InflateRect(1, 1);
    ASSERT_TRUE(::GetUpdateRect(sheet.m_hWnd, &waiting, FALSE));
    EXPECT_EQ(cell, waiting);
    sheet.UpdateWindow();

    // Scrolled into view, the changed cell is painted with the rows that come in.
    sheet.paints = 0;
    sheet.vScrollToRow(85);
    EXPECT_EQ(1, sheet.paints);
    long value = 0;
    ASSERT_TRUE(sheet.bGetLongData(2, 90, value));
    EXPECT_EQ(4711, value);
    CRect shown;
    sheet.vGetCellRect(2, 90, shown);
    EXPECT_FALSE(shown.IsRectEmpty());
}

} // namespace
