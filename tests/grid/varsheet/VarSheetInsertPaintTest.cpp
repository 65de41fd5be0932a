// InsertRow into a shown sheet sorted by name: nothing is painted while the rows go in and one
// paint then shows them all; the selected row the sort moves is followed by the cursor and the
// view; the totals and the column widths stay as they were. A row that lands below the rows
// on the screen leaves the window as it is but for the scroll bar; a row that lands among them
// has the rows from its place down painted again.
#include "VarSheetHost.h"
#include "../PaintCounting.h"
#include "../StalePixels.h"
#include <string>
#include <vector>

namespace {

using CPaintCountingSheet = PaintCounting<CTestVarSheet>;

// Customers named by surname and number ("Müller 17"); the names live as long as the list.
struct CustomerList {
    std::vector<std::string> names;
    std::vector<TestRecord> records;
};

CustomerList Customers(long count)
{
    static const char* const surnames[] = {"M\xfcller", "Adler",  "Meier",  "\xd6zdemir",
                                           "Stra\xdf" "er", "Zander", "Schulz", "Wei\xdf"};
    CustomerList list;
    list.names.reserve(count);
    for (long i = 0; i < count; ++i)
        list.names.push_back(std::string(surnames[(i * 5) % 8]) + " " + std::to_string((i * 37) % 100));
    for (long i = 0; i < count; ++i)
        list.records.push_back({list.names[i].c_str(), "Bonn", i % 4, 1.25 * i, 0, 0, 0, NULL});
    return list;
}

bool InLocaleOrder(const std::string& a, const std::string& b)
{
    return ::CompareStringA(LOCALE_USER_DEFAULT, 0, a.c_str(), -1, b.c_str(), -1) != CSTR_GREATER_THAN;
}

// The pixel widths of the columns but the one that stretches (which gives way to the scroll
// bar once the rows no longer fit).
std::vector<short> PixelWidths(CQorSheet& sheet, long stretching)
{
    std::vector<short> widths;
    for (long col = 0; col <= sheet.lGetMaxCol(); ++col)
        if (col != stretching)
            widths.push_back(sheet.iGetColWidthInPixels(col));
    return widths;
}

} // namespace

// The sheet as SetColDef leaves it has one empty row; the sort selects it and keeps it last.
TEST_F(VarSheetTest, RowsInsertedIntoTheSortedSheetArePaintedOnceAfterwards)
{
    CPaintCountingSheet sheet;
    CreateSheet(sheet);
    sheet.Sortieren(1);
    ASSERT_EQ(1, sheet.lGetCurSel());
    std::vector<WORD> widthList = List(*sheet.GetColWidths());
    std::vector<short> widths = PixelWidths(sheet, Col(sheet, DEF_ORT));
    sheet.UpdateWindow();

    const long count = 40;
    CustomerList customers = Customers(count);
    double total = 0;
    sheet.paints = 0;
    for (long i = 0; i < count; ++i) {
        ASSERT_EQ(0, sheet.InsertRow(100 + i, 0, &customers.records[i], sizeof(TestRecord)));
        total += customers.records[i].betrag;
    }
    EXPECT_EQ(0, sheet.paints);
    EXPECT_TRUE(::GetUpdateRect(sheet.m_hWnd, NULL, FALSE));

    EXPECT_EQ(count + 1, sheet.lGetMaxRow());
    EXPECT_EQ(count + 1, sheet.lGetCurSel());
    EXPECT_EQ(count + 1, sheet.lGetCursorRow());
    EXPECT_EQ(0, sheet.lGetRowUserData(count + 1));
    EXPECT_GE(sheet.lGetLastVisibleRow(), count + 1);
    SCROLLINFO bar = {sizeof bar, SIF_POS};
    ASSERT_TRUE(::GetScrollInfo(sheet.m_hWnd, SB_VERT, &bar));
    EXPECT_EQ(sheet.lGetBaseRow(), bar.nPos);

    sheet.UpdateWindow();
    EXPECT_EQ(1, sheet.paints);
    EXPECT_FALSE(::GetUpdateRect(sheet.m_hWnd, NULL, FALSE));

    for (long row = 1; row < count; ++row)
        EXPECT_TRUE(InLocaleOrder(Text(sheet, 1, row), Text(sheet, 1, row + 1))) << "Zeile " << row;
    EXPECT_EQ("<missing>", Text(sheet, 1, count + 1));
    EXPECT_DOUBLE_EQ(total, SumOf(DEF_BETRAG));
    EXPECT_EQ(widthList, List(*sheet.GetColWidths()));
    EXPECT_EQ(widths, PixelWidths(sheet, Col(sheet, DEF_ORT)));
}

TEST_F(VarSheetTest, AnInsertedRowHasOnlyTheRowsFromItsPlaceDownPainted)
{
    CPaintCountingSheet sheet;
    CreateSheet(sheet);
    sheet.vSetMaxRow(0);
    sheet.Sortieren(1);
    std::vector<std::string> names;
    for (long i = 10; i < 40; ++i)
        names.push_back("Kunde " + std::to_string(i));
    names.push_back("Kunde 35a");
    names.push_back("Kunde 12a");
    std::vector<TestRecord> records;
    for (const std::string& name : names)
        records.push_back({name.c_str(), "Bonn", 1, 2.5, 0, 0, 0, NULL});
    for (long i = 0; i < 30; ++i)
        ASSERT_EQ(0, sheet.InsertRow(100 + i, 0, &records[i], sizeof(TestRecord)));
    sheet.UpdateWindow();
    ASSERT_LT(sheet.lGetLastVisibleRow(), 26);

    // "Kunde 35a" lands on row 27, below the rows on the screen.
    ASSERT_EQ(0, sheet.InsertRow(200, 0, &records[30], sizeof(TestRecord)));
    EXPECT_EQ("Kunde 35a", Text(sheet, 1, 27));
    EXPECT_FALSE(::GetUpdateRect(sheet.m_hWnd, NULL, FALSE));
    EXPECT_TRUE(ShowsWhatItHolds(sheet.m_hWnd, "Zeile_unter_dem_Fenster"));

    // "Kunde 12a" lands on row 4: rows 4 to the bottom of the window are painted again.
    ASSERT_EQ(0, sheet.InsertRow(201, 0, &records[31], sizeof(TestRecord)));
    EXPECT_EQ("Kunde 12a", Text(sheet, 1, 4));
    CRect row4, waiting, client;
    sheet.vGetCellRect(1, 4, row4);
    sheet.GetClientRect(&client);
    ASSERT_TRUE(::GetUpdateRect(sheet.m_hWnd, &waiting, FALSE));
    EXPECT_EQ(CRect(0, row4.top, client.right, client.bottom), waiting);
    sheet.paints = 0;
    sheet.UpdateWindow();
    EXPECT_EQ(1, sheet.paints);
    EXPECT_TRUE(ShowsWhatItHolds(sheet.m_hWnd, "Zeile_im_Fenster"));

    // Deleted again, below the screen and among its rows: the rows and the bar's thumb follow.
    for (long value : {200L, 201L}) {
        ASSERT_EQ(0, sheet.DeleteRow(value, 0));
        EXPECT_TRUE(ShowsWhatItHolds(sheet.m_hWnd, ("geloescht_" + std::to_string(value)).c_str()));
    }
    EXPECT_EQ(30, sheet.lGetMaxRow());
}
