// Paging mode: the host's fill callback is asked for the right absolute row ranges as rows
// outside the window are addressed, and the window holds at most 300 rows.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>
#include "grid/sheet/QorSheet.h"

namespace {
std::vector<std::pair<long, long>> g_asked;
long g_listSize = 0;

// Fills each row's column 1 with its absolute number, up to the list's size.
long FillList(CQorSheet* sheet, long first, long last)
{
    g_asked.push_back({first, last});
    long end = std::min(last, g_listSize);
    for (long r = first; r <= end; ++r)
        sheet->vSetLongData(1, r, r);
    return end < first ? 0 : end;
}

class Paging : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_asked.clear();
        sheet.vSetMaxCol(2);
        sheet.vSetLongFormat(-1, -1, SS_ALIGN_RIGHT);
    }
    long Value(long row)
    {
        long value = -1;
        sheet.bGetLongData(1, row, value);
        return value;
    }
    CQorSheet sheet;
};

typedef std::vector<std::pair<long, long>> Asked;

TEST_F(Paging, AnEmptyListAsksNothing)
{
    g_listSize = 0;
    sheet.vSetCallbackMode(FillList, 0);
    EXPECT_EQ(0, sheet.lGetMaxRow());
    EXPECT_TRUE(g_asked.empty());
    EXPECT_EQ(1, sheet.bIsPaging());
}

TEST_F(Paging, AKnownTotalFillsTheFirstWindow)
{
    g_listSize = 1000;
    sheet.vSetCallbackMode(FillList, 1000);
    EXPECT_EQ(300, sheet.lGetMaxRow());
    EXPECT_EQ((Asked{{1, 300}}), g_asked);
    EXPECT_EQ(300, Value(300));
}

TEST_F(Paging, AnUnknownTotalIsFixedByAShortFirstFill)
{
    g_listSize = 120;
    sheet.vSetCallbackMode(FillList, -1);
    EXPECT_EQ((Asked{{1, 300}}), g_asked);
    EXPECT_EQ(1, sheet.bIsTotalKnown());
    EXPECT_EQ(120, sheet.lGetTotalRows());
}

TEST_F(Paging, ScrollingDownAndUpMovesHalfAWindow)
{
    g_listSize = 1000000000;
    sheet.vSetCallbackMode(FillList, -1);
    EXPECT_EQ(0, sheet.bIsTotalKnown());
    sheet.vSetRowUserData(299, 77);
    g_asked.clear();
    EXPECT_EQ(1000, Value(1000));
    EXPECT_EQ(850, sheet.lGetWindowOffset());
    EXPECT_EQ((Asked{{851, 1150}}), g_asked);
    EXPECT_EQ(1150, Value(1150));
    EXPECT_EQ(1u, g_asked.size());   // already in the window

    // A step of one row past the end moves by 150 and asks only for the new rows.
    g_asked.clear();
    EXPECT_EQ(1151, Value(1151));
    EXPECT_EQ(1001, sheet.lGetWindowOffset());
    EXPECT_EQ((Asked{{1150 + 1, 1301}}), g_asked);
    EXPECT_EQ(1100, Value(1100));   // kept, not asked again
    EXPECT_EQ(1u, g_asked.size());

    // Back up: the rows still in the window move down and keep their values.
    g_asked.clear();
    EXPECT_EQ(900, Value(900));
    EXPECT_EQ(750, sheet.lGetWindowOffset());
    EXPECT_EQ((Asked{{751, 1001}}), g_asked);
    EXPECT_EQ(1050, Value(1050));
    EXPECT_EQ(0, sheet.lGetRowUserData(299));
}

TEST_F(Paging, UserValuesMoveWithTheirRows)
{
    g_listSize = 2000;
    sheet.vSetCallbackMode(FillList, 2000);
    sheet.vSetRowUserData(280, 42);
    sheet.vSetRowUserData(300, 43);
    Value(400);
    EXPECT_EQ(250, sheet.lGetWindowOffset());
    EXPECT_EQ(0, sheet.lGetRowUserData(100));   // outside the window
    EXPECT_EQ(42, sheet.lGetRowUserData(280));
    EXPECT_EQ(43, sheet.lGetRowUserData(300));
    // Rows that came in carry no user value of the rows that left.
    for (long r = 301; r <= 550; ++r)
        ASSERT_EQ(0, sheet.lGetRowUserData(r)) << r;
}

TEST_F(Paging, AUserValueOutsideTheWindowIsNotStored)
{
    g_listSize = 2000;
    sheet.vSetCallbackMode(FillList, 2000);
    g_asked.clear();
    sheet.vSetRowUserData(1500, 9);
    EXPECT_TRUE(g_asked.empty());
    EXPECT_EQ(0, sheet.lGetWindowOffset());
    EXPECT_EQ(0, sheet.lGetRowUserData(1500));
    sheet.vSetRowUserData(-2, 4);   // every row of the window
    EXPECT_EQ(4, sheet.lGetRowUserData(1));
    EXPECT_EQ(4, sheet.lGetRowUserData(300));
}

TEST_F(Paging, AKnownTotalEndsTheWindowAtTheLastRow)
{
    g_listSize = 1000;
    sheet.vSetCallbackMode(FillList, 1000);
    g_asked.clear();
    EXPECT_EQ(990, Value(990));
    EXPECT_EQ(700, sheet.lGetWindowOffset());
    EXPECT_EQ((Asked{{701, 1000}}), g_asked);
    EXPECT_EQ(1000, Value(1000));
}

TEST_F(Paging, ANullCallbackEndsPagingWithOneRow)
{
    g_listSize = 1000;
    sheet.vSetCallbackMode(FillList, 1000);
    Value(600);
    sheet.vSetCallbackMode(NULL, 5);
    EXPECT_EQ(0, sheet.bIsPaging());
    EXPECT_EQ(0, sheet.lGetWindowOffset());
    EXPECT_EQ(5, sheet.lGetMaxRow());
    EXPECT_EQ(1, sheet.lGetCursorRow());
}

// Paging the second row in would move the first one out of the window: both are brought in
// together, and the cursor (an absolute row) follows the row it was on.
TEST_F(Paging, SwappingRowsBringsBothIntoTheWindow)
{
    g_listSize = 2000;
    sheet.vSetCallbackMode(FillList, 2000);
    sheet.vSetRowUserData(200, 7);
    sheet.vMoveCursor(1, 200, 0, 0, 1);
    ASSERT_EQ(200, sheet.lGetCursorRow());
    sheet.vSwapRows(200, 450);
    long offset = sheet.lGetWindowOffset();
    ASSERT_LT(offset, 200);
    ASSERT_GE(offset + sheet.lGetMaxRow(), 450);
    g_asked.clear();
    EXPECT_EQ(450, Value(200));
    EXPECT_EQ(200, Value(450));
    EXPECT_EQ(offset + 100, Value(offset + 100));
    EXPECT_EQ(0, sheet.lGetRowUserData(200));
    EXPECT_EQ(7, sheet.lGetRowUserData(450));
    EXPECT_EQ(450, sheet.lGetCursorRow());
    EXPECT_TRUE(g_asked.empty());   // nothing was paged while reading
}

TEST_F(Paging, RowsTooFarApartForTheWindowAreNotSwapped)
{
    g_listSize = 2000;
    sheet.vSetCallbackMode(FillList, 2000);
    g_asked.clear();
    sheet.vSwapRows(10, 1000);
    EXPECT_EQ(0, sheet.lGetWindowOffset());
    EXPECT_TRUE(g_asked.empty());
    EXPECT_EQ(10, Value(10));
    EXPECT_EQ(1000, Value(1000));
    EXPECT_EQ(860, Value(860));
}

// Rows the host deletes from the window are gone from its list: a known total drops with them,
// so that the list ends where the host's list ends; a total still open stays open.
TEST_F(Paging, RowsTheHostDeletesFromTheWindowLeaveTheKnownTotal)
{
    const struct {
        long total;   // given to vSetCallbackMode
        long at, count;
        long totalAfter;
        int knownAfter;
    } cases[] = {{1000, 10, 3, 997, 1}, {1000, 298, 3, 997, 1}, {-1, 10, 3, 1000000000, 0}};
    for (const auto& c : cases) {
        std::string name = "Gesamtzahl " + std::to_string(c.total) + ", geloescht ab " + std::to_string(c.at);
        g_listSize = 1000;
        sheet.vSetCallbackMode(FillList, c.total);
        sheet.lCalcIndex(0, 600);
        long offset = sheet.lGetWindowOffset();
        g_listSize -= c.count;
        sheet.vDeleteRows(c.at, c.count);
        EXPECT_EQ(c.totalAfter, sheet.lGetTotalRows()) << name;
        EXPECT_EQ(c.knownAfter, sheet.bIsTotalKnown()) << name;
        EXPECT_EQ(offset, sheet.lGetWindowOffset()) << name;
        if (c.knownAfter) {
            // Paged to the list's end, the window ends with the host's last row.
            EXPECT_EQ(997, Value(997)) << name;
            EXPECT_EQ(997, sheet.lGetWindowOffset() + sheet.lGetMaxRow()) << name;
        }
    }
}

// Rows the host inserts into the window are new rows of its list: a known total grows with them,
// so that the list's last rows can still be paged in; a total still open stays open.
TEST_F(Paging, RowsTheHostInsertsIntoTheWindowRaiseTheKnownTotal)
{
    const struct {
        long total;   // given to vSetCallbackMode
        long at, count;
        long totalAfter;
        int knownAfter;
    } cases[] = {{1000, 10, 3, 1003, 1}, {1000, 301, 2, 1002, 1}, {-1, 10, 3, 1000000000, 0}};
    for (const auto& c : cases) {
        std::string name = "Gesamtzahl " + std::to_string(c.total) + ", eingefuegt bei " + std::to_string(c.at);
        g_listSize = 1000;
        sheet.vSetCallbackMode(FillList, c.total);
        sheet.lCalcIndex(0, 600);
        long offset = sheet.lGetWindowOffset();
        g_listSize += c.count;
        sheet.vInsertRows(c.at, c.count);
        EXPECT_EQ(c.totalAfter, sheet.lGetTotalRows()) << name;
        EXPECT_EQ(c.knownAfter, sheet.bIsTotalKnown()) << name;
        EXPECT_EQ(offset, sheet.lGetWindowOffset()) << name;
        if (c.knownAfter) {
            // Paged to the list's end, the window ends with the host's last row.
            EXPECT_EQ(g_listSize, Value(g_listSize)) << name;
            EXPECT_EQ(g_listSize, sheet.lGetWindowOffset() + sheet.lGetMaxRow()) << name;
        }
    }
}
}
