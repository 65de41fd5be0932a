// The sums footer: a real footer window below a grid in a host window; sums, counts and
// averages follow the setters, missing values, deleted rows and group members.
#include <gtest/gtest.h>
#include <string>
#include "grid/sheet/QorSheet.h"

namespace {
std::string FooterText(CQorSheet& grid, long col)
{
    CString text;
    grid.pGetSumsFooter()->bGetCellText(col, 2, text);
    return std::string((const char*)text);
}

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
