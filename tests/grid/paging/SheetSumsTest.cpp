// The sums footer: a real footer window below a grid in a host window; sums, counts and
// averages follow the setters, missing values, deleted rows and group members, formats, and
// columns inserted, deleted and moved.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "FooterTexts.h"

namespace {

class SumsFooter : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = ::CreateWindowExA(0, "STATIC", "Gastgeber", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 500, 400, NULL,
                                 NULL, NULL, NULL);
        ASSERT_TRUE(host != NULL);
        ASSERT_EQ(1, grid.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 405, 205), CWnd::FromHandle(host), 100));
        grid.vSetMaxColRow(3, 4);
        grid.vSetLongFormat(1, -2, SS_ALIGN_RIGHT);
        grid.vSetDoubleFormat(2, -2, 2, SS_ALIGN_RIGHT);
        footer = grid.vAddSumsFooter();
        ASSERT_TRUE(footer != NULL);
    }
    void TearDown() override
    {
        grid.DestroyWindow();
        ::DestroyWindow(host);
    }
    HWND host = NULL;
    CQorSheet grid;
    CQorSheet* footer = NULL;
};

TEST_F(SumsFooter, IsAChildWindowBelowTheGridShowingOnlyItsValueRow)
{
    ASSERT_TRUE(footer->GetSafeHwnd() != NULL);
    EXPECT_EQ(host, ::GetParent(footer->m_hWnd));
    EXPECT_TRUE(footer->IsWindowVisible());
    // A partner below: the grid's window gives up the footer's height, its outer rectangle
    // stays where it was created.
    CRect gridRect, footerRect, outerRect;
    ::GetWindowRect(grid.m_hWnd, &gridRect);
    ::GetWindowRect(footer->m_hWnd, &footerRect);
    grid.GetWindowRect(&outerRect);
    EXPECT_EQ(gridRect.bottom, footerRect.top);
    EXPECT_EQ(outerRect.bottom, footerRect.bottom);
    EXPECT_EQ(200, outerRect.Height());
    EXPECT_EQ(gridRect.left, footerRect.left);
    EXPECT_GT(footerRect.Height(), 10);
    EXPECT_EQ(4, footer->lGetMaxCol());
    EXPECT_EQ(2, footer->lGetMaxRow());
    EXPECT_EQ(1, footer->RowRecord(1).bHidden);
    EXPECT_EQ(0, footer->RowRecord(2).bHidden);
    EXPECT_EQ(footer, grid.vAddSumsFooter());   // a second call reuses it
}

TEST_F(SumsFooter, SumFollowsValuesAndClearingBringsItBackToZero)
{
    grid.vSetSumType(2, SUM_SUM);
    grid.vSetDoubleData(2, 1, 1234.5);
    grid.vSetDoubleData(2, 2, 0.25);
    EXPECT_EQ("1.234,75", FooterText(grid, 2));
    grid.vSetDoubleData(2, 1, 1000.0);   // replaces, does not add
    EXPECT_EQ("1.000,25", FooterText(grid, 2));
    grid.vSetMissing(2, 2);
    EXPECT_EQ("1.000,00", FooterText(grid, 2));
    grid.vSetMissing(2, -2);
    EXPECT_EQ("0,00", FooterText(grid, 2));
    grid.vSetSumType(2, SUM_COUNT);
    EXPECT_EQ("N=0", FooterText(grid, 2));
}

TEST_F(SumsFooter, CountAverageAndLongSums)
{
    grid.vSetSumType(1, SUM_COUNT);
    grid.vSetLongData(1, 1, 4);
    grid.vSetLongData(1, 3, 8);
    grid.vSetLongData(1, 3, 9);
    grid.vSetLongData(1, 0, 500);   // the header row is never counted
    EXPECT_EQ("N=2", FooterText(grid, 1));
    grid.vSetSumType(1, SUM_AVERAGE);
    EXPECT_EQ("\xD8 6,50", FooterText(grid, 1));
    grid.vSetSumType(1, SUM_SUM);
    EXPECT_EQ("13", FooterText(grid, 1));
    grid.vDeleteRows(1, 1);
    EXPECT_EQ("9", FooterText(grid, 1));
    grid.vSetSumType(1, SUM_NONE);
    EXPECT_EQ("", FooterText(grid, 1));
}

TEST_F(SumsFooter, AverageOfNoValuesShowsNothing)
{
    grid.vSetSumType(2, SUM_AVERAGE);
    grid.vSetDoubleData(2, 1, 3.0);
    EXPECT_EQ("\xD8 3,00", FooterText(grid, 2));
    grid.vSetMissing(2, 1);
    EXPECT_EQ("", FooterText(grid, 2));
    double value = 0;
    EXPECT_EQ(0, footer->bGetDoubleData(2, 1, value));
}

// Each footer column stands exactly under the grid column of the same number, in screen
// coordinates, for a grid with a one-pixel border like the footer's frame: after widths
// change, columns are hidden, the grid scrolls horizontally, its window is resized, and with
// the row-header column shown.
TEST_F(SumsFooter, ColumnsStayUnderTheGridsColumnsThroughEveryLayoutChange)
{
    CQorSheet grid;
    ASSERT_EQ(1, grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 210, 405, 390), CWnd::FromHandle(host), 101));
    grid.vSetMaxColRow(8, 40);
    CQorSheet* footer = grid.vAddSumsFooter();
    ASSERT_TRUE(footer != NULL);
    auto aligned = [&](const char* step) {
        MSG msg;
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
        EXPECT_EQ(grid.lGetBaseCol(), footer->lGetBaseCol()) << step;
        for (long col = 0; col <= 8; ++col) {
            CRect cell, under;
            grid.vGetCellRect(col, 1, cell);
            footer->vGetCellRect(col, 2, under);
            grid.ClientToScreen(&cell);
            footer->ClientToScreen(&under);
            if (cell.IsRectEmpty()) {
                EXPECT_EQ(0, under.Width()) << step << ", Spalte " << col;
                continue;
            }
            EXPECT_EQ(cell.left, under.left) << step << ", Spalte " << col;
            EXPECT_EQ(cell.right, under.right) << step << ", Spalte " << col;
        }
    };
    aligned("Anfang");
    // The footer shows its value row only: no bars, no cursor.
    LONG style = ::GetWindowLongA(footer->m_hWnd, GWL_STYLE);
    EXPECT_EQ(0, style & (WS_HSCROLL | WS_VSCROLL));
    EXPECT_EQ(0, footer->iGetClickSelect());
    grid.vSetColWidthInPixels(2, 37);
    grid.vSetColWidthInTenthChars(3, 55);
    aligned("Breiten");
    grid.vShowCol(4, 0);
    aligned("Spalte 4 verborgen");
    grid.vShowCol(4, 1);
    grid.vScrollToCol(3);
    ASSERT_EQ(3, grid.lGetBaseCol());
    aligned("waagerecht verschoben");
    grid.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), 0);
    aligned("Bildlaufleiste");
    grid.vScrollToCol(1);
    grid.vSetVarCol(2);
    aligned("variable Spalte");
    grid.MoveWindow(5, 210, 460, 190);
    aligned("groesseres Fenster");
    grid.vShowCol(0, 0);
    aligned("ohne Zeilenkoepfe");
    grid.DestroyWindow();
}

// Rows that become group members leave the sums, a member that becomes a head comes back.
TEST_F(SumsFooter, GroupingRowsMovesTheirValuesOutOfAndBackIntoTheSums)
{
    grid.vSetSumType(1, SUM_SUM);
    grid.vSetSumType(2, SUM_COUNT);
    const long values[] = {1, 2, 4, 8};
    for (long row = 1; row <= 4; ++row) {
        grid.vSetLongData(1, row, values[row - 1]);
        grid.vSetDoubleData(2, row, 1.5);
    }
    EXPECT_EQ("15", FooterText(grid, 1));
    grid.vGroupRows(2, 3);   // head 2, members 3 and 4
    EXPECT_EQ("3", FooterText(grid, 1));
    EXPECT_EQ("N=2", FooterText(grid, 2));
    grid.vGroupRows(2, 3);   // the same group again changes nothing
    EXPECT_EQ("3", FooterText(grid, 1));
    grid.vGroupRows(3, 2);   // 3 becomes a head, 4 stays a member
    EXPECT_EQ("7", FooterText(grid, 1));
    EXPECT_EQ("N=3", FooterText(grid, 2));
    grid.vGroupRows(4, 1);   // 4 is a head of its own
    EXPECT_EQ("15", FooterText(grid, 1));
    EXPECT_EQ("N=4", FooterText(grid, 2));
}

// Amounts whose doubles do not add up exactly (0,70 + 0,10 is 0,7999...) leave an exact zero
// however they leave the column, and values that cancel show no sign either.
TEST_F(SumsFooter, ValuesThatLeaveOrCancelLeaveAnUnsignedZero)
{
    struct Pair {
        double a, b;
        const char* shown;
    };
    const Pair pairs[] = {{0.70, 0.10, "0,80"}, {0.20, 0.05, "0,25"}, {1.10, 0.20, "1,30"}};
    struct Way {
        const char* name;
        std::function<void(CQorSheet&)> clear;
    };
    const Way ways[] = {
        {"vSetMissing(2, -2)", [](CQorSheet& g) { g.vSetMissing(2, -2); }},
        {"vDeleteRows", [](CQorSheet& g) { g.vDeleteRows(1, 2); }},
        {"jede Zelle geleert", [](CQorSheet& g) { g.vSetMissing(2, 1); g.vSetMissing(2, 2); }},
        {"in anderer Folge geleert", [](CQorSheet& g) { g.vSetMissing(2, 2); g.vSetMissing(2, 1); }},
    };
    grid.vSetSumType(2, SUM_SUM);
    for (const Pair& pair : pairs)
        for (const Way& way : ways) {
            grid.vSetMaxRow(4);
            grid.vSetDoubleData(2, 1, pair.a);
            grid.vSetDoubleData(2, 2, pair.b);
            ASSERT_EQ(pair.shown, FooterText(grid, 2));
            way.clear(grid);
            EXPECT_EQ("0,00", FooterText(grid, 2)) << pair.shown << ", " << way.name;
            EXPECT_EQ("0,00", FooterPainted(grid, 2)) << pair.shown << ", " << way.name;
        }
    grid.vSetDoubleData(2, 1, 0.70);
    grid.vSetDoubleData(2, 2, 0.10);
    grid.vSetDoubleData(2, 3, -0.80);
    EXPECT_EQ("0,00", FooterText(grid, 2));
    grid.vSetSumType(2, SUM_AVERAGE);
    EXPECT_EQ("\xD8 0,00", FooterText(grid, 2));
}

// A count counts the values of every type; an empty text is no value, a text written over
// it is. A value that leaves is counted out once: the count never falls below 0.
TEST_F(SumsFooter, CountsCountValuesOfEveryType)
{
    short list = grid.iNewLabelList(0);
    grid.vAddLabelToList(list, "offen", 10);
    grid.vAddLabelToList(list, "bezahlt", 20);
    struct Column {
        const char* type;
        std::function<void(CQorSheet&, long)> format;
        std::function<void(CQorSheet&, long, long)> write;
    };
    auto typed = [](short type) {
        return [type](CQorSheet& g, long col) {
            QGS_CELLFORMAT format = {(HFONT)-1, (COLORREF)-1, (COLORREF)-1, -1, type, 0};
            g.vSetFormat(col, -2, &format);
        };
    };
    const Column columns[] = {
        {"Text", [](CQorSheet& g, long c) { g.vSetStringFormat(c, -2, 20, SS_ALIGN_LEFT); },
         [](CQorSheet& g, long c, long r) { g.vSetStringData(c, r, "Meier"); }},
        {"Datum", [](CQorSheet& g, long c) { g.vSetCDateFormat(c, -2, 0, SS_ALIGN_LEFT); },
         [](CQorSheet& g, long c, long r) { g.vSetCDateData(c, r, CDate((short)r, 3, 2024)); }},
        {"Kontonummer", typed(SS_TYPE_KTONR), [](CQorSheet& g, long c, long r) { g.vSetKtoNrData(c, r, 4711 + r); }},
        {"Liste", [list](CQorSheet& g, long c) { g.vSetListFormat(c, -2, list, SS_ALIGN_LEFT); },
         [](CQorSheet& g, long c, long r) { g.vSetListDataString(c, r, "bezahlt"); }},
        {"Haken", [](CQorSheet& g, long c) { g.vSetCheckFormat(c, -2, SS_ALIGN_CENTER); },
         [](CQorSheet& g, long c, long r) { g.vSetCheckData(c, r, 0); }},
        {"Uhrzeit", [](CQorSheet& g, long c) { g.vSetTimeFormat(c, -2, 0, SS_ALIGN_LEFT); },
         [](CQorSheet& g, long c, long r) {
             QV_TIME time = {};
             time.part.byHour = (BYTE)(8 + r);
             g.vSetTimeData(c, r, time);
         }},
        {"Zeitpunkt", typed(SS_TYPE_DATETIME),
         [](CQorSheet& g, long c, long r) { g.vSetDateTimeData(c, r, CTime(2024, 3, (int)r, 12, 0, 0)); }},
        {"Ganzzahl", [](CQorSheet& g, long c) { g.vSetLongFormat(c, -2, SS_ALIGN_RIGHT); },
         [](CQorSheet& g, long c, long r) { g.vSetLongData(c, r, r); }},
        {"Betrag", [](CQorSheet& g, long c) { g.vSetDoubleFormat(c, -2, 2, SS_ALIGN_RIGHT); },
         [](CQorSheet& g, long c, long r) { g.vSetDoubleData(c, r, r * 0.5); }},
    };
    const long count = (long)(sizeof columns / sizeof columns[0]);
    grid.vSetMaxCol(count);
    grid.vSetColWidthInPixels(-1, 38);
    for (long c = 1; c <= count; ++c) {
        columns[c - 1].format(grid, c);
        grid.vSetSumType(c, SUM_COUNT);
        for (long row = 1; row <= 3; ++row)
            columns[c - 1].write(grid, c, row);
    }
    grid.vSetStringData(1, 4, "");
    for (long c = 1; c <= count; ++c)
        EXPECT_EQ("N=3", FooterText(grid, c)) << columns[c - 1].type;
    grid.vSetStringData(1, 4, "Schulz");
    EXPECT_EQ("N=4", FooterText(grid, 1));
    grid.vSetStringData(1, 4, "");
    grid.vDeleteRows(1, 1);
    for (long c = 1; c <= count; ++c) {
        EXPECT_EQ("N=2", FooterText(grid, c)) << columns[c - 1].type;
        EXPECT_EQ("N=2", FooterPainted(grid, c)) << columns[c - 1].type;
    }
    grid.vSetMissing(-2, 1);
    grid.vSetMissing(-2, 1);
    for (long c = 1; c <= count; ++c)
        EXPECT_EQ("N=1", FooterText(grid, c)) << columns[c - 1].type;
    grid.vSetMissing(-2, -2);
    for (long c = 1; c <= count; ++c)
        EXPECT_EQ("N=0", FooterText(grid, c)) << columns[c - 1].type;
    // An average takes only the numbers: of a text column there is none to show.
    columns[0].write(grid, 1, 1);
    grid.vSetSumType(1, SUM_AVERAGE);
    EXPECT_EQ("", FooterText(grid, 1));
}

// A new format empties the column's cells: their values leave the sum, and the footer shows
// the sum the way the column's values now are.
TEST_F(SumsFooter, AReformattedColumnSumsItsNewValuesOnly)
{
    grid.vSetSumType(1, SUM_SUM);
    grid.vSetLongData(1, 1, 5);
    grid.vSetLongData(1, 2, 7);
    ASSERT_EQ("12", FooterText(grid, 1));
    grid.vSetDoubleFormat(1, -2, 2, SS_ALIGN_RIGHT);
    EXPECT_EQ("0,00", FooterText(grid, 1));
    grid.vSetDoubleData(1, 1, 1.50);
    grid.vSetDoubleData(1, 2, 2.50);
    EXPECT_EQ("4,00", FooterText(grid, 1));
    grid.vSetSumType(1, SUM_SUM);
    EXPECT_EQ("4,00", FooterText(grid, 1));
    EXPECT_EQ("4,00", FooterPainted(grid, 1));
    // One cell of another type leaves the sum; the same type with other decimals keeps it.
    grid.vSetStringFormat(1, 2, 10, SS_ALIGN_LEFT);
    EXPECT_EQ("1,50", FooterText(grid, 1));
    grid.vSetDoubleFormat(1, 1, 3, SS_ALIGN_RIGHT);
    EXPECT_EQ("1,50", FooterText(grid, 1));
    grid.vSetLongFormat(1, -2, SS_ALIGN_RIGHT);
    EXPECT_EQ("0", FooterText(grid, 1));
    grid.vSetLongData(1, 3, 9);
    EXPECT_EQ("9", FooterText(grid, 1));
}

// The sum type belongs to its column: inserted, deleted and rearranged columns take it along,
// and a new column has none.
TEST_F(SumsFooter, SumsStayWithTheirColumnsWhenColumnsComeGoOrMove)
{
    grid.vSetColWidthInPixels(-1, 70);
    grid.vSetDoubleFormat(3, -2, 2, SS_ALIGN_RIGHT);
    grid.vSetSumType(3, SUM_SUM);
    grid.vSetSumType(1, SUM_COUNT);
    grid.vSetDoubleData(3, 1, 1.25);
    grid.vSetDoubleData(3, 2, 2.50);
    grid.vSetLongData(1, 1, 8);
    ASSERT_EQ("3,75", FooterText(grid, 3));
    grid.vInsertCols(1, 1);
    EXPECT_EQ("", FooterText(grid, 1));
    EXPECT_EQ("N=1", FooterText(grid, 2));
    EXPECT_EQ("", FooterText(grid, 3));
    EXPECT_EQ("3,75", FooterText(grid, 4));
    EXPECT_EQ("3,75", FooterPainted(grid, 4));
    EXPECT_EQ("", FooterPainted(grid, 3));
    grid.vSetDoubleData(4, 1, 10.0);
    EXPECT_EQ("12,50", FooterText(grid, 4));
    grid.vDeleteCols(1, 1);
    EXPECT_EQ("N=1", FooterText(grid, 1));
    EXPECT_EQ("12,50", FooterText(grid, 3));
    EXPECT_EQ("", FooterText(grid, 4));
    grid.vDeleteCols(2, 1);
    EXPECT_EQ("12,50", FooterText(grid, 2));
    EXPECT_EQ("", FooterText(grid, 3));
    grid.vSetColUserData(1, 10);
    grid.vSetColUserData(2, 20);
    grid.vConfigureColsPerString("20;10");
    EXPECT_EQ("12,50", FooterText(grid, 1));
    EXPECT_EQ("N=1", FooterText(grid, 2));
    grid.vTranspose();
    grid.vTranspose();
    EXPECT_EQ("12,50", FooterText(grid, 1));
    EXPECT_EQ("N=1", FooterText(grid, 2));
    grid.vSetDoubleData(1, 3, 1.0);
    EXPECT_EQ("13,50", FooterText(grid, 1));
}

// A paging window's footer sums the rows the window holds. Its group marks stay with their
// places while the cells page past them: a member's place leaves out whatever row it holds.
long FillRowNumbers(CQorSheet* sheet, long first, long last)
{
    for (long row = first; row <= last; ++row)
        sheet->vSetLongData(1, row, row);
    return last;
}

TEST_F(SumsFooter, APagingWindowSumsTheRowsItHoldsAsTheyPagePastItsGroupMarks)
{
    grid.vSetSumType(1, SUM_SUM);
    grid.vSetCallbackMode(FillRowNumbers, 1000);
    ASSERT_EQ(300, grid.lGetMaxRow());
    EXPECT_EQ("45150", FooterText(grid, 1));   // 1 + ... + 300
    grid.vGroupRows(2, 2);                     // place 3 holds a member
    EXPECT_EQ("45147", FooterText(grid, 1));
    struct Case {
        long row;   // paged in
        long offset;
    };
    for (const Case& c : {Case{301, 151}, Case{100, 0}, Case{1000, 700}, Case{560, 410}}) {
        grid.lCalcIndex(1, c.row);
        ASSERT_EQ(c.offset, grid.lGetWindowOffset());
        long first = c.offset + 1, last = c.offset + 300;
        long sum = (first + last) * 300 / 2 - (c.offset + 3);
        EXPECT_EQ(std::to_string(sum), FooterText(grid, 1)) << "Fenster ab " << first;
    }
    grid.vSetCallbackMode(NULL, 0);
    EXPECT_EQ("0", FooterText(grid, 1));
}

TEST_F(SumsFooter, GroupMembersAreNotCounted)
{
    grid.vSetSumType(1, SUM_SUM);
    grid.RowRecord(2).iGroupState = 2;
    grid.vSetLongData(1, 1, 10);
    grid.vSetLongData(1, 2, 100);
    EXPECT_EQ("10", FooterText(grid, 1));
    grid.RowRecord(2).iGroupState = 0;
    grid.vAdjustSumForEndedChildRelation(1, 2);
    EXPECT_EQ("110", FooterText(grid, 1));
}
}

// A footer added to a grid that already holds values starts from those values: rewriting
// one afterwards must leave the sum of what the grid shows, not the sum of the changes.
TEST(SumsFooterOnAFilledGrid, StartsFromTheValuesAlreadyThere)
{
    HWND host = ::CreateWindowExA(0, "STATIC", "Gastgeber", WS_OVERLAPPEDWINDOW, 10, 10, 500, 400, NULL, NULL,
                                  NULL, NULL);
    ASSERT_TRUE(host != NULL);
    CQorSheet grid;
    ASSERT_EQ(1, grid.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 405, 205), CWnd::FromHandle(host), 100));
    grid.vSetMaxColRow(2, 3);
    grid.vSetLongFormat(1, -2, SS_ALIGN_RIGHT);
    grid.vSetDoubleFormat(2, -2, 2, SS_ALIGN_RIGHT);
    grid.vSetLongData(1, 1, 7);
    grid.vSetLongData(1, 3, 5);
    grid.vSetDoubleData(2, -2, 2.5);
    ASSERT_TRUE(grid.vAddSumsFooter() != NULL);
    grid.vSetSumType(1, SUM_SUM);
    grid.vSetSumType(2, SUM_SUM);
    EXPECT_EQ("12", FooterText(grid, 1));
    EXPECT_EQ("7,50", FooterText(grid, 2));
    grid.vSetDoubleData(2, 1, 10.0);
    EXPECT_EQ("15,00", FooterText(grid, 2));
    grid.vSetSumType(1, SUM_COUNT);
    EXPECT_EQ("N=2", FooterText(grid, 1));
    grid.vSetSumType(2, SUM_AVERAGE);
    EXPECT_EQ("\xD8 5,00", FooterText(grid, 2));
    grid.DestroyWindow();
    ::DestroyWindow(host);
}
