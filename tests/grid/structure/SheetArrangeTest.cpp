// Swapping, transposing, arranging rows by user values and copying rows into another grid.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "../GridTestHost.h"
#include "grid/sheet/QorSheet.h"
#include "../GridReadBack.h"

namespace {
// Rows 1..rows of string cells "c<col>r<row>", row user values 10 x row.
void Fill(CQorSheet& sheet, long cols, long rows)
{
    sheet.vSetMaxColRow(cols, rows);
    sheet.vSetStringFormat(-1, -1, 10, SS_ALIGN_LEFT);
    for (long c = 0; c <= cols; ++c)
        for (long r = 0; r <= rows; ++r)
            sheet.vSetStringData(c, r, ("c" + std::to_string(c) + "r" + std::to_string(r)).c_str());
    for (long r = 1; r <= rows; ++r)
        sheet.vSetRowUserData(r, 10 * r);
}

std::vector<long> UserValues(CQorSheet& sheet)
{
    std::vector<long> values;
    for (long r = 1; r <= sheet.lGetMaxRow(); ++r)
        values.push_back(sheet.lGetRowUserData(r));
    return values;
}

std::vector<short> Hidden(CQorSheet& sheet)
{
    std::vector<short> hidden;
    for (long r = 1; r <= sheet.lGetMaxRow(); ++r)
        hidden.push_back(sheet.RowRecord(r).bHidden);
    return hidden;
}

TEST(SheetArrange, SwapRowsExchangesCellsAndRecords)
{
    CQorSheet sheet;
    Fill(sheet, 2, 3);
    sheet.RowRecord(1).lPixels = 33;
    sheet.vSwapRows(1, 3);
    EXPECT_EQ("c1r3", CellText(sheet, 1, 1));
    EXPECT_EQ("c2r1", CellText(sheet, 2, 3));
    EXPECT_EQ((std::vector<long>{30, 20, 10}), UserValues(sheet));
    EXPECT_EQ(33, sheet.RowRecord(3).lPixels);
    EXPECT_EQ(3, sheet.lGetCursorRow());   // the cursor was on row 1
}

TEST(SheetArrange, SwapColsHasNoEffect)
{
    CQorSheet sheet;
    Fill(sheet, 2, 2);
    sheet.vSwapCols(1, 2);
    EXPECT_EQ("c1r1", CellText(sheet, 1, 1));
    EXPECT_EQ("c2r2", CellText(sheet, 2, 2));
}

TEST(SheetArrange, TransposeExchangesRowsAndColumns)
{
    CQorSheet sheet;
    Fill(sheet, 3, 2);
    sheet.vSetColUserData(3, 7);
    sheet.vTranspose();
    EXPECT_EQ(2, sheet.lGetMaxCol());
    EXPECT_EQ(3, sheet.lGetMaxRow());
    for (long c = 0; c <= 3; ++c)
        for (long r = 0; r <= 2; ++r)
            EXPECT_EQ("c" + std::to_string(c) + "r" + std::to_string(r), CellText(sheet, r, c));
    EXPECT_EQ(7, sheet.lGetRowUserData(3));
    EXPECT_EQ(20, sheet.lGetColUserData(2));
}

// A grid scrolled far down and right shows (1, 1) after transposing: the old first column
// and row shown lie beyond the new maxima.
TEST(SheetArrange, TransposeScrollsBackToTheFirstCell)
{
    HWND host = ::CreateWindowExA(0, "STATIC", "Gastgeber", WS_POPUP | WS_VISIBLE, 0, 0, 500, 300, NULL, NULL, NULL,
                                  NULL);
    ASSERT_TRUE(host != NULL);
    CQorSheet sheet;
    ASSERT_EQ(1, sheet.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(host), 5));
    Fill(sheet, 12, 60);
    sheet.vScrollToCell(9, 50);
    ASSERT_GT(sheet.lGetBaseCol(), 5);
    ASSERT_GT(sheet.lGetBaseRow(), 40);
    sheet.vTranspose();
    EXPECT_EQ(1, sheet.lGetBaseCol());
    EXPECT_EQ(1, sheet.lGetBaseRow());
    // The first data cell sits right below the header row and right of the header column.
    CRect first;
    sheet.vGetCellRect(1, 1, first);
    EXPECT_FALSE(first.IsRectEmpty());
    EXPECT_EQ(sheet.iGetColWidthInPixels(0), first.left);
    EXPECT_EQ(sheet.iGetRowHeightInPixels(0), first.top);
    EXPECT_EQ("c1r1", CellText(sheet, 1, 1));
    EXPECT_EQ("c12r50", CellText(sheet, 50, 12));
    sheet.DestroyWindow();
    ::DestroyWindow(host);
}

TEST(SheetArrange, RowsPerStringPlacesNamedRowsAndHidesTheRest)
{
    CQorSheet sheet;
    Fill(sheet, 1, 5);
    sheet.vSetRowUserData(2, 50);   // user values 10 50 30 40 50: the last 50 wins
    sheet.vConfigureRowsPerString("30;10");
    EXPECT_EQ((std::vector<long>{30, 10, 40, 50, 50}), UserValues(sheet));
    EXPECT_EQ((std::vector<short>{0, 0, 1, 1, 1}), Hidden(sheet));
    EXPECT_EQ("c1r3", CellText(sheet, 1, 1));
    EXPECT_EQ("c1r2", CellText(sheet, 1, 4));   // ties keep their order
    EXPECT_EQ("c1r5", CellText(sheet, 1, 5));
    sheet.vConfigureRowsPerString("");
    EXPECT_EQ((std::vector<short>{0, 0, 0, 0, 0}), Hidden(sheet));
}

TEST(SheetArrange, RowsPerStringReadsLeadingNumbersAndSkipsOthers)
{
    CQorSheet sheet;
    Fill(sheet, 1, 4);
    sheet.vConfigureRowsPerString("x, 40 Zeilen,,20;99");
    EXPECT_EQ((std::vector<long>{40, 20, 10, 30}), UserValues(sheet));
    EXPECT_EQ((std::vector<short>{0, 0, 1, 1}), Hidden(sheet));
    // Nothing named that exists: every row shown, order kept.
    sheet.vConfigureRowsPerString("77");
    EXPECT_EQ((std::vector<short>{0, 0, 0, 0}), Hidden(sheet));
    EXPECT_EQ((std::vector<long>{40, 20, 10, 30}), UserValues(sheet));
}

TEST(SheetArrange, ColsPerStringArrangesColumns)
{
    CQorSheet sheet;
    Fill(sheet, 3, 1);
    for (long c = 1; c <= 3; ++c)
        sheet.vSetColUserData(c, c);
    sheet.vConfigureColsPerString("3");
    EXPECT_EQ(3, sheet.lGetMaxCol());
    EXPECT_EQ(1, sheet.lGetMaxRow());
    EXPECT_EQ("c3r1", CellText(sheet, 1, 1));
    EXPECT_EQ("c1r1", CellText(sheet, 2, 1));
    EXPECT_EQ(3, sheet.lGetColUserData(1));
}

TEST(SheetArrange, CopyRowsToMakesTheFirstRowTheHeader)
{
    CQorSheet sheet, dest;
    Fill(sheet, 2, 6);
    sheet.vSetLongFormat(2, 4, SS_ALIGN_RIGHT);
    sheet.vSetLongData(2, 4, -17);
    sheet.vSetColUserData(2, 5);
    sheet.vCopyRowsTo(&dest, 3, 5);
    EXPECT_EQ(2, dest.lGetMaxCol());
    EXPECT_EQ(2, dest.lGetMaxRow());
    EXPECT_EQ("c1r3", CellText(dest, 1, 0));
    EXPECT_EQ("c1r4", CellText(dest, 1, 1));
    EXPECT_EQ("-17", CellText(dest, 2, 1));
    EXPECT_EQ("c2r5", CellText(dest, 2, 2));
    EXPECT_EQ(50, dest.lGetRowUserData(2));
    EXPECT_EQ(5, dest.lGetColUserData(2));
    // The copies have slots of their own in the destination's pool.
    dest.vSetStringData(1, 2, "neu");
    EXPECT_EQ("c1r5", CellText(sheet, 1, 5));
    sheet.vCopyRowsTo(NULL, 1, 2);
}

TEST(SheetArrange, CopyRowsToWithWildcardCopiesEverything)
{
    CQorSheet sheet, dest;
    Fill(sheet, 1, 3);
    sheet.vCopyRowsTo(&dest, -1, -1);
    EXPECT_EQ(3, dest.lGetMaxRow());
    EXPECT_EQ("c1r0", CellText(dest, 1, 0));
    EXPECT_EQ("c1r3", CellText(dest, 1, 3));
}
}

namespace {
class ArrangeInWindow : public GridTestHost {};
}

// Arranging many rows colours the zebra rows once they have their places, and tells the host
// of the cursor once, not once per row shown or hidden.
TEST_F(ArrangeInWindow, RowsPerStringRecoloursOnceAndSendsNoNoticePerRow)
{
    const COLORREF a = RGB(240, 240, 240), b = RGB(255, 255, 255);
    CQorSheet sheet;
    CreateGrid(sheet, 400, 200);
    Fill(sheet, 2, 300);
    sheet.vSetZebraColors(a, 0, b, 0);
    Pumped(0);
    Notes().clear();
    std::string text;
    for (long r = 300; r >= 2; r -= 2)
        text += std::to_string(10 * r) + ";";
    sheet.vConfigureRowsPerString(text.c_str());
    EXPECT_LE(Pumped(WM_SS_CURSORCHANGED).size(), 1u);
    for (long r = 1; r <= 300; ++r) {
        bool placed = r <= 150;
        ASSERT_EQ(placed ? 10 * (302 - 2 * r) : 10 * (2 * (r - 150) - 1), sheet.lGetRowUserData(r)) << r;
        ASSERT_EQ(placed ? 0 : 1, sheet.RowRecord(r).bHidden) << r;
        if (placed) {
            ASSERT_EQ(r % 2 ? a : b, sheet.Cells().Attr(1, r).format.crBack) << r;
        }
    }
}
