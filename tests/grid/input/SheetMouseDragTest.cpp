// Dragging with the left button: selecting with automatic scrolling out of the window,
// resizing columns and rows by their header borders with the resize cursors, fitting a column
// by a double click on its border, and the wheel.
#include "MouseInput.h"
#include "foundation/app/QvToolLib.h"

namespace {
// Lets the grid's timers run for the given time, dispatching what arrives.
void RunFor(DWORD milliseconds)
{
    DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < milliseconds) {
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
        PumpAll();
    }
}

// Dispatches what is queued but lets no timer tick: the steps a mouse message set off alone.
void PumpWithoutTicks()
{
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, WM_TIMER - 1, PM_REMOVE) ||
           ::PeekMessageA(&msg, NULL, WM_TIMER + 1, ~0u, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

HCURSOR GridCursor(UINT id)
{
    return ::LoadCursorA(GetQvToolDll(), MAKEINTRESOURCEA(id));
}

// The grid's client rectangle.
CRect Client(HWND grid)
{
    CRect client;
    ::GetClientRect(grid, &client);
    return client;
}

// In the 60 x 20 pixel layout of the test grid, the border between columns 1 and 2 is at x 120
// and the one between rows 2 and 3 at y 60.
const CPoint kColumnOneBorder(118, 10);
const CPoint kRowTwoBorder(30, 58);
}

// Held below the grid the button keeps scrolling, one row per timer tick, until released.
// The first reading is taken before any tick: on a busy machine the ticks due while the queue
// is worked off may scroll on to the grid's end.
TEST_F(WindowGrid, DraggingBelowTheGridScrollsEveryTimerTickUntilReleased)
{
    sheet.vSetMaxRow(300);
    SettleLayout(sheet);
    CPoint start = CellCentre(sheet, 2, 3);
    MousePress(Grid(), start);
    PumpAll();
    long pressed = sheet.lGetBaseRow();
    CPoint below(start.x, Client(Grid()).bottom + 20);
    MouseMove(Grid(), below, MK_LBUTTON);
    PumpWithoutTicks();
    long first = sheet.lGetBaseRow();
    EXPECT_GT(first, pressed);   // the move itself scrolls
    DWORD begin = ::GetTickCount();
    while (sheet.lGetBaseRow() < first + 3 && ::GetTickCount() - begin < 60000)
        RunFor(50);
    EXPECT_GE(sheet.lGetBaseRow(), first + 3);
    EXPECT_GE(Recorder().Of(WM_SS_VSCROLL).size(), 3u);
    // The selection follows to the last row in view, from the pressed cell on.
    long cols = 0, rows = 0;
    sheet.vGetSelectRegion(cols, rows);
    EXPECT_EQ(3, sheet.lGetCursorRow());
    EXPECT_GT(rows, 1);
    MouseRelease(Grid(), below);
    long released = sheet.lGetBaseRow();
    RunFor(300);
    EXPECT_EQ(released, sheet.lGetBaseRow());
}

TEST_F(WindowGrid, DraggingBackIntoTheGridStopsScrolling)
{
    sheet.vSetMaxRow(300);
    SettleLayout(sheet);
    CPoint start = CellCentre(sheet, 2, 3);
    MousePress(Grid(), start);
    MouseMove(Grid(), CPoint(start.x, Client(Grid()).bottom + 20), MK_LBUTTON);
    RunFor(150);
    MouseMove(Grid(), start, MK_LBUTTON);
    PumpAll();
    long inside = sheet.lGetBaseRow();
    RunFor(300);
    EXPECT_EQ(inside, sheet.lGetBaseRow());
    MouseRelease(Grid(), start);
}

TEST_F(WindowGrid, DraggingAboveAndRightScrollsBackAndAcross)
{
    sheet.vSetColWidthInPixels(-2, 150);
    sheet.vScrollToRow(10);
    SettleLayout(sheet);
    CPoint start = CellCentre(sheet, 1, 12);
    MousePress(Grid(), start);
    MouseMove(Grid(), CPoint(Client(Grid()).right + 10, -10), MK_LBUTTON);
    RunFor(250);
    MouseRelease(Grid(), CPoint(Client(Grid()).right + 10, -10));
    EXPECT_LT(sheet.lGetBaseRow(), 10);
    EXPECT_GT(sheet.lGetBaseCol(), 1);
    EXPECT_FALSE(Recorder().Of(WM_SS_HSCROLL).empty());
}

TEST_F(WindowGrid, DraggingWithoutTheDragFlagKeepsTheSelection)
{
    sheet.vSetMultiSelect(0x04);
    MousePress(Grid(), CellCentre(sheet, 2, 3));
    MouseMove(Grid(), CellCentre(sheet, 4, 6), MK_LBUTTON);
    MouseRelease(Grid(), CellCentre(sheet, 4, 6));
    long cols = 0, rows = 0;
    sheet.vGetSelectRegion(cols, rows);
    EXPECT_EQ(1, cols);
    EXPECT_EQ(1, rows);
}

TEST_F(WindowGrid, DraggingInsideExtendsTheCellSelection)
{
    MousePress(Grid(), CellCentre(sheet, 2, 3));
    MouseMove(Grid(), CellCentre(sheet, 4, 6), MK_LBUTTON);
    MouseRelease(Grid(), CellCentre(sheet, 4, 6));
    long cols = 0, rows = 0;
    sheet.vGetSelectRegion(cols, rows);
    EXPECT_EQ(2, sheet.lGetCursorCol());
    EXPECT_EQ(3, sheet.lGetCursorRow());
    EXPECT_EQ(3, cols);
    EXPECT_EQ(4, rows);
}

TEST_F(WindowGrid, HeaderBordersShowTheResizeCursors)
{
    MouseMove(Grid(), kColumnOneBorder);
    EXPECT_EQ(GridCursor(16001), ::GetCursor());
    ASSERT_TRUE(GridCursor(16001) != NULL);
    // The system asks the window for its cursor: the grid keeps the one it set.
    ::SendMessageA(Grid(), WM_SETCURSOR, (WPARAM)Grid(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GridCursor(16001), ::GetCursor());
    MouseMove(Grid(), kRowTwoBorder);
    ASSERT_TRUE(GridCursor(16002) != NULL);
    EXPECT_EQ(GridCursor(16002), ::GetCursor());
    MouseMove(Grid(), CellCentre(sheet, 2, 2));
    EXPECT_EQ(::LoadCursorA(NULL, IDC_ARROW), ::GetCursor());
    // A border in the data area is no resize border.
    MouseMove(Grid(), CPoint(kColumnOneBorder.x, 70));
    EXPECT_EQ(::LoadCursorA(NULL, IDC_ARROW), ::GetCursor());
}

TEST_F(WindowGrid, ResizeNotAllowedShowsNoResizeCursor)
{
    sheet.vAllowColResize(0);
    sheet.vAllowRowResize(0);
    MouseMove(Grid(), kColumnOneBorder);
    EXPECT_EQ(::LoadCursorA(NULL, IDC_ARROW), ::GetCursor());
    MouseMove(Grid(), kRowTwoBorder);
    EXPECT_EQ(::LoadCursorA(NULL, IDC_ARROW), ::GetCursor());
    MouseClick(Grid(), kColumnOneBorder);
    EXPECT_EQ(60, sheet.iGetColWidthInPixels(1));
    EXPECT_TRUE(Recorder().Of(WM_SS_COLWIDTHCHANGE).empty());
}

namespace {
struct ResizeCase {
    const char* name;
    bool rows;
    long index;
    short tenths;     // the line's size in tenths before, 0: the test layout's pixels
    CPoint press;
    CPoint release;
    long pixels;      // size afterwards
};

const ResizeCase kResizeCases[] = {
    {"ColumnWider", false, 1, 0, kColumnOneBorder, CPoint(150, 10), 90},
    {"ColumnNarrower", false, 1, 0, kColumnOneBorder, CPoint(100, 300), 40},
    {"ColumnNeverBeforeItsStart", false, 1, 0, kColumnOneBorder, CPoint(20, 10), 0},
    // From its left half: the previous column's right border.
    {"ColumnBorderFromTheRight", false, 1, 0, CPoint(123, 10), CPoint(130, 10), 70},
    // 100 tenths of a 12 pixel character are 120 pixels; 95 pixels are 79 tenths, 94 pixels.
    {"ColumnInTenthsStaysInTenths", false, 2, 100, CPoint(238, 10), CPoint(215, 10), 94},
    {"RowHigher", true, 2, 0, kRowTwoBorder, CPoint(30, 80), 40},
    {"RowNeverAboveItsStart", true, 2, 0, kRowTwoBorder, CPoint(30, 10), 0},
    // 20 tenths of a 12 pixel line are 24 pixels; 29 pixels are 24 tenths, 28 pixels.
    {"RowInTenthsStaysInTenths", true, 3, 20, CPoint(30, 82), CPoint(30, 89), 28},
};

class ResizeDrag : public WindowGrid, public ::testing::WithParamInterface<ResizeCase> {};
}

TEST_P(ResizeDrag, SizeFromTheLineStartToTheRelease)
{
    const ResizeCase& c = GetParam();
    if (c.tenths)
        c.rows ? sheet.vSetRowHeightInTenthLines(c.index, c.tenths) : sheet.vSetColWidthInTenthChars(c.index, c.tenths);
    SettleLayout(sheet);
    Recorder().Clear();
    MousePress(Grid(), c.press);
    EXPECT_EQ(Grid(), ::GetCapture());
    MouseMove(Grid(), CPoint((c.press.x + c.release.x) / 2, (c.press.y + c.release.y) / 2), MK_LBUTTON);
    MouseMove(Grid(), c.release, MK_LBUTTON);
    MouseRelease(Grid(), c.release);
    EXPECT_EQ(c.pixels, c.rows ? sheet.iGetRowHeightInPixels(c.index) : sheet.iGetColWidthInPixels(c.index));
    std::vector<InputNote> notes = Recorder().Of(c.rows ? WM_SS_ROWHEIGHTCHANGE : WM_SS_COLWIDTHCHANGE);
    ASSERT_EQ(1u, notes.size());
    EXPECT_EQ(77u, notes[0].wParam);
    EXPECT_EQ(c.index, notes[0].lParam);
    EXPECT_TRUE(Recorder().Of(WM_SS_LCLICKED).empty());
    EXPECT_TRUE(Recorder().Of(WM_SS_SORTED).empty());
    EXPECT_EQ(1, sheet.lGetCursorCol());
    EXPECT_EQ(1, sheet.lGetCursorRow());
    EXPECT_TRUE(::GetCapture() == NULL);
}

INSTANTIATE_TEST_SUITE_P(Borders, ResizeDrag, ::testing::ValuesIn(kResizeCases),
                         [](const ::testing::TestParamInfo<ResizeCase>& info) { return std::string(info.param.name); });

// A click on a border without moving keeps the width.
TEST_F(WindowGrid, ClickOnABorderKeepsTheWidth)
{
    MouseClick(Grid(), CPoint(120, 10));
    EXPECT_EQ(60, sheet.iGetColWidthInPixels(1));
}

namespace {
// Width of a text in the font of a cell, as the screen measures it.
long TextWidth(CQorSheet& sheet, long col, long row, const char* text)
{
    QGS_CELLFORMAT format = {};
    sheet.vGetFormat(col, row, &format);
    HDC dc = ::GetDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, format.hFont);
    SIZE size = {};
    ::GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(NULL, dc);
    return size.cx;
}

const char kLongHeader[] = "Verwendungszweck der Zahlung";
}

TEST_F(WindowGrid, DoubleClickOnAHeaderBorderFitsTheColumnToItsWidestText)
{
    sheet.vSetStringData(2, 0, kLongHeader);
    SettleLayout(sheet);
    long expected = TextWidth(sheet, 2, 0, kLongHeader) + 6;
    ASSERT_GT(expected, 60);
    EXPECT_EQ(expected, sheet.GetOptColWidth(2));
    MouseDoubleClick(Grid(), CPoint(178, 10));
    EXPECT_EQ(expected, sheet.iGetColWidthInPixels(2));
    EXPECT_EQ(60, sheet.iGetColWidthInPixels(1));
}

// Scrolled so that column 3 comes first: the border under the mouse is column 3's.
TEST_F(WindowGrid, DoubleClickFitsTheColumnUnderTheMouseWhenScrolled)
{
    sheet.vSetColWidthInPixels(-2, 150);
    sheet.vSetStringData(3, 0, kLongHeader);
    sheet.vSetStringData(1, 0, kLongHeader);
    sheet.vScrollToCol(3);
    SettleLayout(sheet);
    ASSERT_EQ(3, sheet.lGetBaseCol());
    long expected = TextWidth(sheet, 3, 0, kLongHeader) + 6;
    MouseDoubleClick(Grid(), CPoint(60 + 150 - 2, 10));
    EXPECT_EQ(expected, sheet.iGetColWidthInPixels(3));
    EXPECT_EQ(150, sheet.iGetColWidthInPixels(1));
}

TEST_F(WindowGrid, DoubleClickOnTheVariableColumnsBorderLeavesIt)
{
    sheet.vSetStringData(2, 0, kLongHeader);
    sheet.vSetVarCol(2);
    SettleLayout(sheet);
    long before = sheet.iGetColWidthInPixels(2);
    CRect header;
    sheet.vGetCellRect(2, 0, header);
    MouseDoubleClick(Grid(), CPoint(header.right - 2, 10));
    EXPECT_EQ(before, sheet.iGetColWidthInPixels(2));
}

TEST_F(WindowGrid, OptimalWidthCountsTheSortMarkOfThePressedHeader)
{
    sheet.vSetStringData(2, 0, kLongHeader);
    long plain = sheet.GetOptColWidth(2);
    sheet.vDepressColHeader(2);
    EXPECT_EQ(plain + 2 * 7, sheet.GetOptColWidth(2));
    EXPECT_EQ(0, sheet.GetOptColWidth(6));
    EXPECT_EQ(0, sheet.GetOptColWidth(-1));
}

TEST_F(WindowGrid, WheelScrollsThreeRowsPerNotch)
{
    CPoint screen = CellCentre(sheet, 2, 2);
    ::ClientToScreen(Grid(), &screen);
    ::SendMessageA(Grid(), WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-WHEEL_DELTA), MAKELPARAM(screen.x, screen.y));
    PumpAll();
    EXPECT_EQ(4, sheet.lGetBaseRow());
    ::SendMessageA(Grid(), WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)WHEEL_DELTA), MAKELPARAM(screen.x, screen.y));
    PumpAll();
    EXPECT_EQ(1, sheet.lGetBaseRow());
    std::vector<InputNote> scrolls = Recorder().Of(WM_SS_VSCROLL);
    ASSERT_EQ(2u, scrolls.size());
    EXPECT_EQ(4, scrolls[0].lParam);
    EXPECT_EQ(1, scrolls[1].lParam);
}
