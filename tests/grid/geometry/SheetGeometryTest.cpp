// The grid's layout: widths and heights to cell rectangles, client points to cells, the
// variable column, fitting, frozen rows, scrolling by scroll-bar and wheel messages, window
// styles, the frame colour and the partner controls with the round-corner caption.
#include "../GridTestHost.h"
#include "controls/roundcorner/QvRoundCorner.h"

namespace {
// The default font is 12 pixels high: ten characters are 120 pixels, two lines 24.
const int kCol = 120;
// Row 0 and every row that has not been resized are kRow high, so a cell in row r with no resized
// rows above it starts at r * kRow.
const int kRow = 24;

// An expected cell rectangle in client pixels; an all-zero rect means the cell takes no space, as
// for a hidden column.
struct RectCase {
    long col, row;
    RECT rect;
};

// A pixel offset along one axis and the column or row expected there, with -1 for an offset past
// the last one.
struct PointCase {
    long offset, index;
};

using SheetGeometry = GridTestHost;

// Columns of 120, 50, 66 pixels, a hidden one and 120 again; rows of 24 pixels except row 2
// (30 pixels) and row 3 (one and a half lines: 18 pixels).
void SizeMixed(CQorSheet& sheet)
{
    // Gives columns 0 to 4 and rows 0 to 6; columns 0 and 4 and all rows not set here keep the
    // defaults of 120 and 24 pixels.
    sheet.vSetMaxColRow(4, 6);
    sheet.vSetColWidthInPixels(1, 50);
    // 55 tenths of a character are 5.5 characters of 12 pixels, 66 pixels.
    sheet.vSetColWidthInTenthChars(2, 55);
    // Hiding column 3 gives it width 0, so column 4 starts where column 2 ends, at 120 + 50 + 66 =
    // 236.
    sheet.vShowCol(3, 0);
    sheet.vSetRowHeightInPixels(2, 30);
    sheet.vSetRowHeightInTenthLines(3, 15);
}

// Puts the scroll code in the low word and the thumb position in the high word of wParam, as
// WM_VSCROLL and WM_HSCROLL carry them; lParam 0 marks the request as coming from the window's own
// scroll bar.
void SendScroll(CQorSheet& sheet, UINT message, UINT code, UINT pos = 0)
{
    sheet.SendMessage(message, MAKEWPARAM(code, pos), 0);
}
}

TEST_F(SheetGeometry, WidthsAndHeightsGiveTheCellRectangles)
{
    CQorSheet sheet;
    CreateGrid(sheet, 700, 400);
    SizeMixed(sheet);
    // Column edges run 0, 120, 170, 236 and 356, and row edges run 0, 24, 48, 78 (row 2 is 30
    // high), 96 (row 3 is 18), 120, 144 and 168.
    const RectCase cases[] = {
        {0, 0, {0, 0, 120, 24}},     {1, 0, {120, 0, 170, 24}},   {2, 1, {170, 24, 236, 48}},
        {4, 2, {236, 48, 356, 78}},  {1, 3, {120, 78, 170, 96}},  {0, 6, {0, 144, 120, 168}},
        {4, 6, {236, 144, 356, 168}}, {3, 1, {0, 0, 0, 0}},
    };
    for (const RectCase& c : cases) {
        CRect rect;
        sheet.vGetCellRect(c.col, c.row, rect);
        EXPECT_EQ(CRect(c.rect), rect) << "Zelle " << c.col << "/" << c.row;
    }
    EXPECT_EQ(50, sheet.iGetColWidthInPixels(1));
    EXPECT_EQ(66, sheet.iGetColWidthInPixels(2));
    EXPECT_EQ(0, sheet.iGetColWidthInPixels(3));
    EXPECT_EQ(18, sheet.iGetRowHeightInPixels(3));
    EXPECT_EQ(0, sheet.bIsColShown(3));
    // The 356 by 168 pixels the cells need fit in the 700 by 400 window, so neither bar is needed.
    EXPECT_FALSE(sheet.bHorzScrollBarVisible());
    EXPECT_FALSE(sheet.bVertScrollBarVisible());
}

TEST_F(SheetGeometry, PointsFindTheirColumnAndRow)
{
    CQorSheet sheet;
    CreateGrid(sheet, 700, 400);
    SizeMixed(sheet);
    // Each column is probed at its first and last pixel; the hidden column 3 is never returned,
    // and from 356, past column 4's right edge, every offset gives -1.
    const PointCase cols[] = {{0, 0}, {119, 0}, {120, 1}, {169, 1}, {170, 2}, {235, 2},
                              {236, 4}, {355, 4}, {356, -1}, {699, -1}};
    for (const PointCase& c : cols)
        EXPECT_EQ(c.index, sheet.lGetColFromPixel(c.offset)) << "x " << c.offset;
    // 77 is the last pixel of row 2 (48 to 77) and 168 is the first one below row 6.
    const PointCase rows[] = {{0, 0}, {23, 0}, {24, 1}, {77, 2}, {78, 3}, {95, 3}, {96, 4}, {167, 6}, {168, -1}};
    for (const PointCase& c : rows)
        EXPECT_EQ(c.index, sheet.lGetRowFromPixel(c.offset)) << "y " << c.offset;
    // For these offsets the Ext lookup agrees with lGetRowFromPixel: 150 lies in row 6 (144 to
    // 167), and 168 is below the last row.
    EXPECT_EQ(-1, sheet.lGetRowFromPixelExt(168));
    EXPECT_EQ(6, sheet.lGetRowFromPixelExt(150));
    EXPECT_EQ(4, sheet.lGetLastVisibleCol());
    EXPECT_EQ(6, sheet.lGetLastVisibleRow());
}

TEST_F(SheetGeometry, TheVariableColumnTakesTheFreeWidth)
{
    CQorSheet sheet;
    CreateGrid(sheet, 500, 200);
    sheet.vSetMaxColRow(2, 3);
    // With columns 0 to 2, column 2 as the variable column gets 500 - 2 * 120 = 260 pixels, so its
    // cells reach the right edge at 500.
    sheet.vSetVarCol(2);
    EXPECT_EQ(500 - 2 * kCol, sheet.iGetColWidthInPixels(2));
    CRect rect;
    sheet.vGetCellRect(2, 1, rect);
    EXPECT_EQ(CRect(2 * kCol, kRow, 500, 2 * kRow), rect);
    // -1 switches the variable column off, and column 2 falls back to the default 120.
    sheet.vSetVarCol(-1);
    EXPECT_EQ(kCol, sheet.iGetColWidthInPixels(2));
}

TEST_F(SheetGeometry, FittingScalesColumnsAndRowsToTheClientArea)
{
    CQorSheet sheet;
    CreateGrid(sheet, 720, 500);
    sheet.vSetMaxColRow(2, 3);
    // Three columns of 120 make 360 pixels in a 720-pixel client, a factor of 2, so the widths go
    // to 240 and, with the second argument 1, the heights go from 24 to 48 as well.
    sheet.vFitColsToFrame(1, 1);
    EXPECT_EQ(2 * kCol, sheet.iGetColWidthInPixels(1));
    EXPECT_EQ(2 * kRow, sheet.iGetRowHeightInPixels(1));
    sheet.vFitColsToFrame(1, 0);
    EXPECT_EQ(kRow, sheet.iGetRowHeightInPixels(1));
    sheet.vFitColsToFrame(0, 0);
    // Four rows of 24 are 96 pixels in a 500-pixel client, so each row becomes 24 * 500 / 96 =
    // 125; the earlier call with (0, 0) has already set the columns back to 120.
    sheet.vFitRowsToFrame(1, 0);
    EXPECT_EQ(125, sheet.iGetRowHeightInPixels(2));
    EXPECT_EQ(kCol, sheet.iGetColWidthInPixels(1));
}

TEST_F(SheetGeometry, HiddenColumnsAreSkippedTowardsTheSearchDirection)
{
    CQorSheet sheet;
    CreateGrid(sheet, 700, 300);
    sheet.vSetMaxColRow(4, 2);
    sheet.vShowCol(2, 0);
    sheet.vShowCol(4, 0);
    // Hidden column 2 gives the next visible column to its right, 3. Hidden column 4 is the last
    // column, so the search goes left to 3. A visible column gives itself.
    EXPECT_EQ(3, sheet.lFindVisibleCol(2));
    EXPECT_EQ(3, sheet.lFindVisibleCol(4));
    EXPECT_EQ(1, sheet.lFindVisibleCol(1));
    sheet.vShowRow(2, 0);
    // Row 2 is the last row, so the visible row found for it lies before it, at row 1.
    EXPECT_EQ(1, sheet.lFindVisibleRow(2));
    EXPECT_EQ(0, sheet.iGetRowHeightInPixels(2));
}

TEST_F(SheetGeometry, VerticalScrollBarRequestsMoveTheBaseRow)
{
    CQorSheet sheet;
    CreateGrid(sheet, 300, 200);
    sheet.vSetMaxColRow(1, 50);
    sheet.bCalcColRowPixels();
    // Fifty rows of 24 pixels cannot fit in 200 pixels, but the single column fits in 300, so only
    // the vertical bar shows.
    EXPECT_TRUE(sheet.bVertScrollBarVisible());
    EXPECT_FALSE(sheet.bHorzScrollBarVisible());
    SCROLLINFO si = {sizeof si, SIF_ALL};
    ASSERT_TRUE(::GetScrollInfo(sheet.m_hWnd, SB_VERT, &si));
    // The range covers the body rows 1 to 50. The last base row that still fills the seven-row
    // page is 50 - 7 + 1 = 44.
    EXPECT_EQ(1, si.nMin);
    EXPECT_EQ(50, si.nMax);
    EXPECT_EQ(7u, si.nPage);   // seven rows of 24 pixels fit below the header: maximum 44

    struct Step {
        UINT code, pos;
        long base;
    };
    // Each step gives a scroll code, a thumb position (used only by SB_THUMBTRACK) and the base
    // row expected after it. The steps go 1 → 2, 9, 8, 44, 36, 1, 20 and 19.
    const Step steps[] = {{SB_LINEDOWN, 0, 2}, {SB_PAGEDOWN, 0, 9}, {SB_LINEUP, 0, 8}, {SB_BOTTOM, 0, 44},
                          {SB_PAGEUP, 0, 36}, {SB_TOP, 0, 1}, {SB_THUMBTRACK, 20, 20}, {SB_LINEUP, 0, 19}};
    // Every request must post exactly one WM_SS_VSCROLL, whose lParam is the new base row.
    for (const Step& step : steps) {
        Notes().clear();
        SendScroll(sheet, WM_VSCROLL, step.code, step.pos);
        EXPECT_EQ(step.base, sheet.lGetBaseRow()) << "Code " << step.code;
        std::vector<GridNote> notes = Pumped(WM_SS_VSCROLL);
        ASSERT_EQ(1u, notes.size()) << "Code " << step.code;
        EXPECT_EQ(77u, notes[0].wParam);
        EXPECT_EQ(step.base, notes[0].lParam);
    }
    // The scroll bar follows the base row. Row 19 now sits just under the header and row 20 in the
    // second slot, and rows above the base row have empty rectangles.
    EXPECT_EQ(19, ::GetScrollPos(sheet.m_hWnd, SB_VERT));
    EXPECT_EQ(19, sheet.lGetRowFromPixel(kRow + 3));
    CRect rect;
    sheet.vGetCellRect(1, 20, rect);
    EXPECT_EQ(CRect(kCol, 2 * kRow, 2 * kCol, 3 * kRow), rect);
    sheet.vGetCellRect(1, 18, rect);
    EXPECT_TRUE(rect.IsRectEmpty());
}

TEST_F(SheetGeometry, ScrollingBeyondTheMaximumShowsTheLastPageAndTheSameRowPostsNothing)
{
    CQorSheet sheet;
    CreateGrid(sheet, 300, 200);
    sheet.vSetMaxColRow(1, 50);
    // A target past the end stops at 44, the last base row whose page is full: rows 44 to 50 are
    // seven rows.
    sheet.vScrollToRow(1000);
    EXPECT_EQ(44, sheet.lGetBaseRow());
    EXPECT_EQ(50, sheet.lGetLastVisibleRow());
    // The notice from the first scroll is pumped off before the second call, so the empty result
    // shows that scrolling to the current base row posts nothing.
    Pumped(WM_SS_VSCROLL);
    Notes().clear();
    sheet.vScrollToRow(44);
    EXPECT_TRUE(Pumped(WM_SS_VSCROLL).empty());
}

TEST_F(SheetGeometry, TheWheelScrollsThreeRowsPerNotch)
{
    CQorSheet sheet;
    CreateGrid(sheet, 300, 200);
    sheet.vSetMaxColRow(1, 50);
    // Each notch down (-WHEEL_DELTA) moves 3 rows: one notch moves the base from 1 to 4, three
    // notches from 4 to 13, and ten notches up would go to -17, so the base stops at row 1.
    sheet.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-WHEEL_DELTA), MAKELPARAM(50, 50));
    EXPECT_EQ(4, sheet.lGetBaseRow());
    sheet.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)(-3 * WHEEL_DELTA)), MAKELPARAM(50, 50));
    EXPECT_EQ(13, sheet.lGetBaseRow());
    sheet.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)(10 * WHEEL_DELTA)), MAKELPARAM(50, 50));
    EXPECT_EQ(1, sheet.lGetBaseRow());
    // The registered roll message carries the delta in wParam alone and scrolls the same three
    // rows per notch.
    UINT rollMessage = ::RegisterWindowMessageA("MSWHEEL_ROLLMSG");
    sheet.SendMessage(rollMessage, (WPARAM)(short)-WHEEL_DELTA, 0);
    EXPECT_EQ(4, sheet.lGetBaseRow());
}

TEST_F(SheetGeometry, HorizontalScrollBarRequestsMoveTheBaseColumn)
{
    CQorSheet sheet;
    CreateGrid(sheet, 400, 150);
    // Eleven columns of 120 pixels do not fit in 400, so the horizontal bar shows.
    sheet.vSetMaxColRow(10, 1);
    sheet.bCalcColRowPixels();
    EXPECT_TRUE(sheet.bHorzScrollBarVisible());
    SendScroll(sheet, WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(2, sheet.lGetBaseCol());
    std::vector<GridNote> notes = Pumped(WM_SS_HSCROLL);
    ASSERT_EQ(1u, notes.size());
    EXPECT_EQ(77u, notes[0].wParam);
    EXPECT_EQ(2, notes[0].lParam);
    // Column 0 stays fixed at the left (0 to 119), so after one line right column 2 follows at
    // kCol, and the scrolled-out column 1 has an empty rectangle.
    EXPECT_EQ(0, sheet.lGetColFromPixel(kCol - 1));
    EXPECT_EQ(2, sheet.lGetColFromPixel(kCol + 10));
    CRect rect;
    sheet.vGetCellRect(2, 1, rect);
    EXPECT_EQ(CRect(kCol, kRow, 2 * kCol, 2 * kRow), rect);
    sheet.vGetCellRect(1, 1, rect);
    EXPECT_TRUE(rect.IsRectEmpty());
    SendScroll(sheet, WM_HSCROLL, SB_PAGERIGHT);
    EXPECT_EQ(4, sheet.lGetBaseCol());
    // Scrolling to the right end stops at base column 9, where columns 9 and 10 fill the space
    // beside column 0.
    SendScroll(sheet, WM_HSCROLL, SB_RIGHT);
    EXPECT_EQ(9, sheet.lGetBaseCol());
    EXPECT_EQ(10, sheet.lGetLastVisibleCol());
    SendScroll(sheet, WM_HSCROLL, SB_LINELEFT);
    EXPECT_EQ(8, sheet.lGetBaseCol());
    EXPECT_EQ(8, ::GetScrollPos(sheet.m_hWnd, SB_HORZ));
}

TEST_F(SheetGeometry, FrozenRowsStayUnderTheHeader)
{
    CQorSheet sheet;
    CreateGrid(sheet, 300, 200);
    sheet.vSetMaxColRow(1, 50);
    // Rows 1 and 2 stay at 24 and 48 whatever the base row, so base row 10 is drawn in screen row
    // 3, at 3 * kRow.
    sheet.vFreezeRows(2);
    sheet.vScrollToRow(10);
    EXPECT_EQ(10, sheet.lGetBaseRow());
    CRect rect;
    sheet.vGetCellRect(1, 2, rect);
    EXPECT_EQ(2 * kRow, rect.top);
    sheet.vGetCellRect(1, 10, rect);
    EXPECT_EQ(3 * kRow, rect.top);
    EXPECT_EQ(1, sheet.lGetRowFromPixel(kRow + 1));
    // Below the frozen rows the rows count on from the base: y = 4 * kRow + 1 lies in screen row
    // 4, table row 11.
    EXPECT_EQ(11, sheet.lGetRowFromPixel(4 * kRow + 1));
    EXPECT_EQ(3, sheet.lTableToScreenRow(10));
    EXPECT_EQ(10, sheet.lScreenToTableRow(3));
}

TEST_F(SheetGeometry, ResizingPostsTheSizeNotice)
{
    CQorSheet sheet;
    CreateGrid(sheet, 300, 200);
    // The notices posted while the grid was being created are pumped off and cleared first, so
    // only the one caused by MoveWindow is counted.
    Pumped(WM_SS_SIZE);
    Notes().clear();
    sheet.MoveWindow(10, 40, 350, 220);
    std::vector<GridNote> notes = Pumped(WM_SS_SIZE);
    ASSERT_EQ(1u, notes.size());
    EXPECT_EQ(77u, notes[0].wParam);
    EXPECT_EQ(0, notes[0].lParam);
}

TEST_F(SheetGeometry, ResizeAndCaptionOptionsSetTheWindowStyle)
{
    CQorSheet sheet;
    CreateGrid(sheet, 300, 200);
    sheet.vAllowResize(1);
    DWORD style = (DWORD)::GetWindowLongA(sheet.m_hWnd, GWL_STYLE);
    EXPECT_EQ((DWORD)0x840000, style & 0x840000);
    sheet.vHasCaption(1);
    style = (DWORD)::GetWindowLongA(sheet.m_hWnd, GWL_STYLE);
    EXPECT_EQ((DWORD)0xCB0000, style & 0xCB0000);
    sheet.vAllowResize(0);
    style = (DWORD)::GetWindowLongA(sheet.m_hWnd, GWL_STYLE);
    // With the caption kept and resizing turned off again, WS_CAPTION is the only bit of the
    // 0xCF0000 mask still set, and the window is still a child.
    EXPECT_EQ((DWORD)WS_CAPTION, style & 0xCF0000);
    EXPECT_TRUE(style & WS_CHILD);
}

TEST_F(SheetGeometry, AFrameColourWidensTheClientAreaOfAClientEdge)
{
    int widths[2];
    // The same grid is built twice, without and with a frame colour, and the two client sizes are
    // compared.
    for (int framed = 0; framed < 2; ++framed) {
        CQorSheet sheet;
        CreateGrid(sheet, 300, 200);
        ::SetWindowLongA(sheet.m_hWnd, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
        ::SetWindowPos(sheet.m_hWnd, NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
        if (framed)
            sheet.vSetFrameColor(RGB(200, 0, 0));
        CRect client;
        sheet.GetClientRect(&client);
        widths[framed] = client.Width();
        CRect window;
        sheet.CWnd::GetWindowRect(&window);
        EXPECT_EQ(framed ? 298 : 296, client.Width());
        EXPECT_EQ(framed ? 198 : 196, client.Height());
    }
    EXPECT_EQ(widths[0] + 2, widths[1]);
}

TEST_F(SheetGeometry, TheRoundCornerCaptionSitsAboveAndMovesWithTheGrid)
{
    CQorSheet sheet;
    CreateGrid(sheet, 400, 200, 10, 40);
    CQvRoundCorner* caption = sheet.pAddRoundCorner("Zahlungen");
    ASSERT_TRUE(caption != NULL);
    EXPECT_EQ(host, ::GetParent(caption->m_hWnd));
    EXPECT_TRUE(::IsWindowVisible(caption->m_hWnd));
    auto inHost = [&](HWND wnd) {
        CRect rect;
        ::GetWindowRect(wnd, &rect);
        ::MapWindowPoints(NULL, host, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    };
    // The caption takes the grid's old top at y = 40 and is 26 high and one pixel wider than the
    // grid. The grid moves down to 66, so caption and grid together fill the 400 by 200 first
    // given.
    EXPECT_EQ(CRect(10, 40, 411, 66), inHost(caption->m_hWnd));
    EXPECT_EQ(CRect(10, 66, 410, 240), inHost(sheet.m_hWnd));
    CRect outer;
    // The sheet's own GetWindowRect reports the outer rectangle of caption and grid together,
    // unlike ::GetWindowRect on the grid window.
    sheet.GetWindowRect(&outer);
    ::MapWindowPoints(NULL, host, reinterpret_cast<POINT*>(&outer), 2);
    EXPECT_EQ(CRect(10, 40, 410, 240), outer);
    char text[40] = {};
    ::GetWindowTextA(caption->m_hWnd, text, sizeof text);
    EXPECT_STREQ("Zahlungen", text);
    // Setting the grid's text sets the caption's text.
    sheet.SetWindowTextA("Lastschriften");
    ::GetWindowTextA(caption->m_hWnd, text, sizeof text);
    EXPECT_STREQ("Lastschriften", text);

    // Moving the grid moves the caption with it: the caption takes the new top at 50, 26 high, and
    // the grid starts at 76.
    sheet.MoveWindow(20, 50, 300, 150);
    EXPECT_EQ(CRect(20, 50, 321, 76), inHost(caption->m_hWnd));
    EXPECT_EQ(CRect(20, 76, 320, 200), inHost(sheet.m_hWnd));
    sheet.ShowWindow(SW_HIDE);
    EXPECT_FALSE(::IsWindowVisible(caption->m_hWnd));
    EXPECT_FALSE(::IsWindowVisible(sheet.m_hWnd));
}

TEST_F(SheetGeometry, TitleButtonsReachTheParentWithTheGridsId)
{
    CQorSheet sheet;
    CreateGrid(sheet, 400, 200);
    sheet.vAddEinstellungButton(501);   // without a caption: nothing
    ASSERT_TRUE(sheet.pAddRoundCorner("Liste") != NULL);
    sheet.vAddEinstellungButton(501);
    // The grid passes the title-button message on to its parent with the button's id, 501, in
    // lParam.
    sheet.SendMessage(WM_SS_TITLEBUTTON, 0, 501);
    std::vector<GridNote> notes = Pumped(WM_SS_TITLEBUTTON);
    ASSERT_EQ(1u, notes.size());
    EXPECT_EQ(77u, notes[0].wParam);
    EXPECT_EQ(501, notes[0].lParam);
}

TEST_F(SheetGeometry, APartnerOnTheLeftTakesItsWidthFromTheGrid)
{
    CQorSheet sheet;
    CreateGrid(sheet, 400, 200, 10, 40);
    CStatic* label = new CStatic;
    ASSERT_TRUE(label->Create("Links", WS_CHILD | WS_VISIBLE, CRect(0, 0, 30, 10), Parent(), 99));
    // The partner on the left (side 0) keeps its 30 pixels and takes them from the grid's 400,
    // leaving 370. It is placed against the grid's left edge, with the same top and height.
    sheet.vAddPartnerControl(label, 0);
    CRect grid, partner;
    ::GetWindowRect(sheet.m_hWnd, &grid);
    ::GetWindowRect(label->m_hWnd, &partner);
    EXPECT_EQ(370, grid.Width());
    EXPECT_EQ(30, partner.Width());
    EXPECT_EQ(grid.left, partner.right);
    EXPECT_EQ(grid.top, partner.top);
    EXPECT_EQ(grid.Height(), partner.Height());
}

TEST_F(SheetGeometry, DeletingRowsKeepsTheFirstRowShownWithinTheTable)
{
    CQorSheet sheet;
    CreateGrid(sheet, 300, 200);
    sheet.vSetMaxColRow(1, 50);
    sheet.vScrollToRow(40);
    ASSERT_EQ(40, sheet.lGetBaseRow());
    sheet.vDeleteRows(5, 40);
    // After the deletion the base row moves back to 4, and rows 4 to 10 fill the seven row slots
    // below the header.
    EXPECT_EQ(4, sheet.lGetBaseRow());
    EXPECT_EQ(10, sheet.lGetLastVisibleRow());
    EXPECT_EQ(4, sheet.lGetRowFromPixel(kRow + 1));
}

// A bar that is not allowed (or not needed) never shows, whatever the columns and rows need.
TEST_F(SheetGeometry, BarsThatAreNotAllowedNeverShow)
{
    struct Case {
        short allowH, allowV;
        bool hBar, vBar;
    };
    // Eleven columns of 120 and 31 rows of 24 exceed 300 by 200 in both directions, so each bar
    // shows exactly when it is allowed.
    const Case cases[] = {{1, 1, true, true}, {0, 1, false, true}, {1, 0, true, false}, {0, 0, false, false}};
    for (const Case& c : cases) {
        CQorSheet sheet;
        CreateGrid(sheet, 300, 200);
        sheet.vAllowHorzScrollBar(c.allowH);
        sheet.vAllowVertScrollBar(c.allowV);
        sheet.vSetMaxColRow(10, 30);
        sheet.bCalcColRowPixels();
        MSG msg;
        // Posted messages are handled before the style is read, so the bars have been set up by
        // then.
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
        LONG style = ::GetWindowLongA(sheet.m_hWnd, GWL_STYLE);
        EXPECT_EQ(c.hBar, (style & WS_HSCROLL) != 0) << c.allowH << c.allowV;
        EXPECT_EQ(c.vBar, (style & WS_VSCROLL) != 0) << c.allowH << c.allowV;
        EXPECT_EQ(c.hBar ? 1 : 0, sheet.bHorzScrollBarVisible());
        // Each round destroys its grid before the next one creates a grid again.
        sheet.DestroyWindow();
    }
}
