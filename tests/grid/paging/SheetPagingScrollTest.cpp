// Paging in a real window: the vertical scroll bar spans the host's whole list, and scrolling
// by calls, bar requests and the wheel pages the rows in through the host's fill callback.
#include "../GridTestHost.h"
#include <algorithm>
#include <string>
#include <utility>

namespace {
const long kListRows = 100000;
std::vector<std::pair<long, long>> g_fills;
long g_listRows = kListRows;

// The host's list: column 1 holds each row's absolute number.
long FillFromList(CQorSheet* sheet, long first, long last)
{
    g_fills.push_back({first, last});
    long end = std::min(last, g_listRows);
    for (long r = first; r <= end; ++r)
        sheet->vSetLongData(1, r, r);
    return end < first ? 0 : end;
}

class PagingScroll : public GridTestHost {
protected:
    void SetUp() override
    {
        GridTestHost::SetUp();
        g_fills.clear();
        g_listRows = kListRows;
        CreateGrid(sheet, 400, 24 * 11);   // the header and ten rows of 24 pixels
        sheet.vSetMaxCol(2);
        sheet.vSetLongFormat(-1, -1, SS_ALIGN_RIGHT);
        sheet.vSetCallbackMode(FillFromList, kListRows);
        g_fills.clear();
        Pumped(0);
        Notes().clear();
    }
    SCROLLINFO Bar()
    {
        SCROLLINFO si = {};
        si.cbSize = sizeof si;
        si.fMask = SIF_ALL;
        ::GetScrollInfo(sheet.m_hWnd, SB_VERT, &si);
        return si;
    }
    // The row shown at the top is base, the cells of the rows on screen hold their numbers
    // without asking the host again, and the bar stands at base.
    void ExpectShowing(long base, const char* step)
    {
        EXPECT_EQ(base, sheet.lGetBaseRow()) << step;
        EXPECT_EQ(base, Bar().nPos) << step;
        size_t asked = g_fills.size();
        long last = sheet.lGetLastVisibleRow();
        EXPECT_GE(last, std::min(base + 8, kListRows)) << step;
        for (long row = base; row <= last; ++row) {
            long value = 0;
            ASSERT_EQ(1, sheet.bGetLongData(1, row, value)) << step << ", Zeile " << row;
            ASSERT_EQ(row, value) << step;
            CRect rect;
            sheet.vGetCellRect(1, row, rect);
            ASSERT_EQ(24 * (row - base + 1), rect.top) << step << ", Zeile " << row;
        }
        EXPECT_EQ(asked, g_fills.size()) << step << ": rows on screen were asked again";
        EXPECT_LE(sheet.lGetMaxRow(), 300) << step;
    }
    void Scroll(UINT code, UINT pos = 0) { sheet.SendMessage(WM_VSCROLL, MAKEWPARAM(code, pos), 0); }
    long LastPosted()
    {
        std::vector<GridNote> notes = Pumped(WM_SS_VSCROLL);
        return notes.empty() ? -1 : (long)notes.back().lParam;
    }
    CQorSheet sheet;
};

TEST_F(PagingScroll, TheBarSpansTheWholeList)
{
    SCROLLINFO si = Bar();
    EXPECT_EQ(1, sheet.bVertScrollBarVisible());
    EXPECT_EQ(1, si.nMin);
    EXPECT_EQ(kListRows, si.nMax);
    EXPECT_EQ(10u, si.nPage);   // the rows that fit under the header
    EXPECT_EQ(1, si.nPos);
    EXPECT_EQ(300, sheet.lGetMaxRow());
}

TEST_F(PagingScroll, ScrollingToARowFarAwayPagesItAndTheRowsBelowItIn)
{
    sheet.vScrollToRow(50000);
    ExpectShowing(50000, "vScrollToRow");
    EXPECT_EQ(50000, LastPosted());
    ASSERT_FALSE(g_fills.empty());
    EXPECT_LE(g_fills.back().first, 50000);
    EXPECT_GE(g_fills.back().second, 50009);
    // A row inside the window scrolls without asking the host.
    g_fills.clear();
    sheet.vScrollToRow(50050);
    EXPECT_TRUE(g_fills.empty());
    ExpectShowing(50050, "im Fenster");
}

TEST_F(PagingScroll, BarRequestsAndTheWheelMoveThroughTheList)
{
    struct Step {
        UINT code, pos;
        long base;
    };
    const Step steps[] = {
        {SB_THUMBPOSITION, 30000, 30000}, {SB_LINEDOWN, 0, 30001}, {SB_PAGEDOWN, 0, 30011},
        {SB_LINEUP, 0, 30010},            {SB_PAGEUP, 0, 30000},   {SB_BOTTOM, 0, kListRows - 9},
        {SB_LINEDOWN, 0, kListRows - 9},  {SB_TOP, 0, 1},          {SB_THUMBTRACK, 65000, 65000},
    };
    for (const Step& step : steps) {
        Scroll(step.code, step.pos);
        std::string name = "Anforderung " + std::to_string(step.code);
        ExpectShowing(step.base, name.c_str());
    }
    EXPECT_EQ(kListRows, [&] {
        sheet.vScrollToRow(kListRows);
        return sheet.lGetLastVisibleRow();
    }());
    sheet.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(50, 50));
    ExpectShowing(kListRows - 12, "Mausrad");
}

// A list whose total the host did not know: the bar grows to the total the fills fix.
TEST_F(PagingScroll, TheRangeFollowsATotalFixedByAShortFill)
{
    g_listRows = 1000;
    sheet.vSetCallbackMode(FillFromList, -1);
    sheet.UpdateWindow();   // the fill invalidates; the bar follows when the window paints
    EXPECT_EQ(0, sheet.bIsTotalKnown());
    EXPECT_EQ(1000000000, Bar().nMax);
    sheet.vScrollToRow(900);
    EXPECT_EQ(1, sheet.bIsTotalKnown());
    EXPECT_EQ(1000, sheet.lGetTotalRows());
    EXPECT_EQ(1000, Bar().nMax);
    ExpectShowing(900, "bekanntes Ende");
    Scroll(SB_BOTTOM);
    ExpectShowing(991, "Ende der Liste");
}

TEST_F(PagingScroll, EndingPagingShowsTheTopAgain)
{
    sheet.vScrollToRow(7000);
    sheet.vSetCallbackMode(NULL, 5);
    EXPECT_EQ(1, sheet.lGetBaseRow());
    EXPECT_EQ(1, sheet.lGetCursorRow());
    EXPECT_EQ(0, sheet.bVertScrollBarVisible());   // five rows fit
    EXPECT_EQ(1, LastPosted());
}

// The cursor reaches every row of a list whose total is known: the target row is paged in
// and shown, whichever road leads there.
TEST_F(PagingScroll, TheCursorReachesRowsBeyondTheWindow)
{
    struct Case {
        const char* road;
        long target;
    } cases[] = {{"End", 1000}, {"vMoveCursor", 700}, {"vSetCurSel", 700}, {"vSetCurSel", 999}};
    for (const Case& c : cases) {
        g_listRows = 1000;
        sheet.vSetCallbackMode(FillFromList, 1000);
        sheet.vSetClickSelect(3);
        std::string road = c.road;
        if (road == "End")
            sheet.SendMessage(WM_KEYDOWN, VK_END, 0);
        else if (road == "vMoveCursor")
            sheet.vMoveCursor(1, c.target, 0, 0, 0);
        else
            sheet.vSetCurSel(c.target, 0);
        EXPECT_EQ(c.target, sheet.lGetCursorRow()) << road;
        EXPECT_EQ(c.target, sheet.lGetCurSel()) << road;
        long value = 0;
        EXPECT_EQ(1, sheet.bGetLongData(1, c.target, value)) << road;
        EXPECT_EQ(c.target, value) << road;
        EXPECT_LE(sheet.lGetBaseRow(), c.target) << road;
        EXPECT_GE(sheet.lGetLastVisibleRow(), c.target) << road;
    }
}

// A first fill that returns fewer rows than the window holds fixes the total, and the
// window ends with the list: End lands on its last row, not on an empty one.
TEST_F(PagingScroll, AShortFirstFillEndsTheWindowWithTheList)
{
    g_listRows = 120;
    sheet.vSetCallbackMode(FillFromList, -1);
    EXPECT_EQ(1, sheet.bIsTotalKnown());
    EXPECT_EQ(120, sheet.lGetMaxRow());
    sheet.vSetClickSelect(3);
    sheet.SendMessage(WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(120, sheet.lGetCursorRow());
    long value = 0;
    EXPECT_EQ(1, sheet.bGetLongData(1, 120, value));
    EXPECT_EQ(120, value);
}

// Moving the selection clears the old mark in the window as it stands: the host is not asked
// for the list's first rows and then for the current ones again.
TEST_F(PagingScroll, ClearingTheMarksPagesNothing)
{
    sheet.vSetClickSelect(3);
    sheet.vSetCurSel(5000, 0);
    g_fills.clear();
    sheet.vSetCurSel(5010, 0);
    EXPECT_TRUE(g_fills.empty());
    EXPECT_EQ(5010, sheet.lGetCurSel());
    EXPECT_EQ(0, sheet.bGetSel(5000));
    EXPECT_EQ(1, sheet.lGetSelCount());
}

// A click on a row the window shows pages nothing in: the host's fill is not called, in row
// and in cell selection, for a first and a second click.
TEST_F(PagingScroll, AClickOnAShownRowFetchesNothing)
{
    struct Case {
        const char* mode;
        short clickSelect;
    } cases[] = {{"Zeilen", 3}, {"Zellen", 1}};
    for (const Case& c : cases) {
        g_listRows = 1000;
        sheet.vSetCallbackMode(FillFromList, 1000);
        sheet.vSetClickSelect(c.clickSelect);
        sheet.vScrollToRow(900);
        sheet.UpdateWindow();
        Pumped(0);
        g_fills.clear();
        for (long row : {905L, 907L}) {
            std::string step = std::string(c.mode) + ", Klick auf Zeile " + std::to_string(row);
            CRect rect;
            sheet.vGetCellRect(1, row, rect);
            ASSERT_FALSE(rect.IsRectEmpty()) << step;
            LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
            sheet.SendMessage(WM_MOUSEMOVE, 0, at);
            sheet.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
            sheet.SendMessage(WM_LBUTTONUP, 0, at);
            sheet.UpdateWindow();
            Pumped(0);
            EXPECT_EQ(0u, g_fills.size()) << step;
            EXPECT_EQ(row, sheet.lGetCursorRow()) << step;
            EXPECT_EQ(900, sheet.lGetBaseRow()) << step;
            if (c.clickSelect == 3) {
                EXPECT_EQ(row, sheet.lGetCurSel()) << step;
            }
            long value = 0;
            EXPECT_EQ(1, sheet.bGetLongData(1, row, value)) << step;
            EXPECT_EQ(row, value) << step;
            g_fills.clear();
        }
    }
}

} // namespace

// The host inserts or deletes rows of the window in front of the view: the view keeps its top
// row, the cursor stays on its row (an insert in front moves it down with it, a delete up), and
// the next cursor key moves it from there, with the view where it was.
TEST_F(PagingScroll, RowsInsertedOrDeletedInFrontOfTheViewLeaveTheViewAndTheCursorOnTheirRows)
{
    const struct {
        bool insert;
        long at;   // window position
        long count;
    } cases[] = {{true, 10, 3}, {false, 10, 3}, {true, 149, 1}, {false, 100, 4}, {false, 140, 20}};
    for (const auto& c : cases) {
        std::string name = std::string(c.insert ? "eingefuegt" : "geloescht") + " bei " + std::to_string(c.at);
        sheet.vSetCallbackMode(FillFromList, kListRows);
        sheet.vScrollToRow(600);
        sheet.vMoveCursor(1, 605, 0, 0, 0);
        ASSERT_EQ(600, sheet.lGetBaseRow()) << name;
        ASSERT_EQ(450, sheet.lGetWindowOffset()) << name;
        if (c.insert)
            sheet.vInsertRows(c.at, c.count);
        else
            sheet.vDeleteRows(c.at, c.count);
        Pumped(0);
        long cursor = c.insert ? 605 + c.count : 605 - c.count;
        EXPECT_EQ(600, sheet.lGetBaseRow()) << name;
        EXPECT_EQ(cursor, sheet.lGetCursorRow()) << name;
        sheet.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
        EXPECT_EQ(cursor + 1, sheet.lGetCursorRow()) << name;
        // A cursor the delete moved above the view takes the view along.
        EXPECT_EQ(std::min(600L, cursor + 1), sheet.lGetBaseRow()) << name;
    }
}
