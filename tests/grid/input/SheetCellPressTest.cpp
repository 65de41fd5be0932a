// Presses on the parts of special cells: push buttons, cycle labels, check boxes, cell
// bitmaps and the drop-down buttons of list cells, and double clicks.
#include "MouseInput.h"

namespace {
// A grid with a cycle cell (2, 3) whose label button is 50 tenths of a character wide at the
// left of a 120 pixel column, and its list of three labels.
class CellPress : public WindowGrid {
protected:
    void SetUp() override
    {
        WindowGrid::SetUp();
        list = sheet.iNewLabelList(0);
        sheet.vAddLabelToList(list, "A", 1);
        sheet.vAddLabelToList(list, "B", 2);
        sheet.vAddLabelToList(list, "C", 3);
        sheet.vSetColWidthInPixels(2, 120);
        sheet.vSetCycle(2, 3, list, 1, NULL, 50, 0);
        SettleLayout(sheet);
        Recorder().Clear();
    }
    void TearDown() override
    {
        WindowGrid::TearDown();
        if (bitmap)
            ::DeleteObject(bitmap);
    }
    // Column 2, row 6: a 16 x 16 bitmap at the left, without button style, button id 9.
    void AddBitmapCell()
    {
        bitmap = ::CreateBitmap(16, 16, 1, 32, NULL);
        sheet.vSetPushButton(2, 6, 9, 0, bitmap, 1, 2, 0);
        SettleLayout(sheet);
    }
    std::vector<InputNote> Buttons() { return Recorder().Of(WM_SS_BUTTON); }
    short list = 0;
    HBITMAP bitmap = NULL;
};

// A check cell's value before and after a press, and what reached the host.
struct CheckCase {
    const char* name;
    short value;
    short editable;
    int fromLeft;    // press offset from the cell's left edge
    short after;     // value afterwards
    int changes;     // WM_SS_CELLCHANGE notices
    int clicks;      // WM_SS_LCLICKED notices
};

// The box is 13 pixels wide, one pixel in from the left edge of the cell.
const CheckCase kCheckCases[] = {
    {"FirstPixelOfTheBoxToggles", 0, 1, 1, 1, 1, 0},
    {"LastPixelOfTheBoxToggles", 1, 1, 13, 0, 1, 0},
    {"RightOfTheBoxClicks", 0, 1, 14, 0, 0, 1},
    {"FarRightClicks", 0, 1, 40, 0, 0, 1},
    {"UndefinedCountsAsTicked", 2, 1, 5, 0, 1, 0},
    {"ReadOnlyBoxClicks", 0, 0, 5, 0, 0, 1},
};

class CheckPress : public WindowGrid, public ::testing::WithParamInterface<CheckCase> {};
}

TEST_P(CheckPress, TogglesOnlyOnTheBox)
{
    const CheckCase& c = GetParam();
    sheet.vSetCheckFormat(4, 5, SS_ALIGN_LEFT);
    sheet.vSetCheckData(4, 5, c.value);
    sheet.vAllowEdit(4, 5, c.editable);
    SettleLayout(sheet);
    Recorder().Clear();
    MouseClick(Grid(), CellPoint(sheet, 4, 5, c.fromLeft, 10));
    short value = -1;
    sheet.bGetCheckData(4, 5, value);
    EXPECT_EQ(c.after, value);
    std::vector<InputNote> changes = Recorder().Of(WM_SS_CELLCHANGE);
    ASSERT_EQ((size_t)c.changes, changes.size());
    if (c.changes) {
        EXPECT_EQ(4, changes[0].cell.lCol);
        EXPECT_EQ(5, changes[0].cell.lRow);
        EXPECT_EQ(1, changes[0].cell.lX);
        EXPECT_EQ(1, changes[0].cell.lY);
        EXPECT_EQ((long)MK_LBUTTON, changes[0].cell.lKeys);
    }
    EXPECT_EQ((size_t)c.clicks, Recorder().Of(WM_SS_LCLICKED).size());
}

INSTANTIATE_TEST_SUITE_P(Checks, CheckPress, ::testing::ValuesIn(kCheckCases),
                         [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// The label button is 50 tenths of a character (60 pixels with the 12 pixel character of the
// default font) wide; a press on it advances the cell, a press beside it is a click.
TEST_F(CellPress, CycleLabelAdvancesOverItsWholeWidth)
{
    MouseClick(Grid(), CellPoint(sheet, 2, 3, 55, 10));
    EXPECT_EQ(2, sheet.lGetCycleData(2, 3));
    std::vector<InputNote> changes = Recorder().Of(WM_SS_CELLCHANGE);
    ASSERT_EQ(1u, changes.size());
    EXPECT_EQ(2, changes[0].cell.lCol);
    EXPECT_EQ(3, changes[0].cell.lRow);
    EXPECT_TRUE(Recorder().Of(WM_SS_LCLICKED).empty());
    Recorder().Clear();
    MouseClick(Grid(), CellPoint(sheet, 2, 3, 80, 10));
    EXPECT_EQ(2, sheet.lGetCycleData(2, 3));
    EXPECT_EQ(1u, Recorder().Of(WM_SS_LCLICKED).size());
    EXPECT_TRUE(Recorder().Of(WM_SS_CELLCHANGE).empty());
}

TEST_F(CellPress, DoubleClickOnCycleLabelAdvancesTwiceWithoutDoubleClickNotice)
{
    MouseDoubleClick(Grid(), CellPoint(sheet, 2, 3, 10, 10));
    EXPECT_EQ(3, sheet.lGetCycleData(2, 3));
    EXPECT_EQ(2u, Recorder().Of(WM_SS_CELLCHANGE).size());
    EXPECT_TRUE(Recorder().Of(WM_SS_DBLCLICKED).empty());
    EXPECT_TRUE(Recorder().Of(WM_SS_LCLICKED).empty());
}

TEST_F(CellPress, ReadOnlyCycleCellIsAClick)
{
    sheet.vAllowEdit(2, 3, 0);
    MouseClick(Grid(), CellPoint(sheet, 2, 3, 10, 10));
    EXPECT_EQ(1, sheet.lGetCycleData(2, 3));
    EXPECT_EQ(1u, Recorder().Of(WM_SS_LCLICKED).size());
}

TEST_F(CellPress, CellBitmapPostsItsButtonIdOnlyWhenHit)
{
    AddBitmapCell();
    Recorder().Clear();
    MouseClick(Grid(), CellPoint(sheet, 2, 6, 5, 10));
    std::vector<InputNote> buttons = Buttons();
    ASSERT_EQ(1u, buttons.size());
    EXPECT_EQ(77u, buttons[0].wParam);
    EXPECT_EQ(9, buttons[0].lParam);
    EXPECT_TRUE(Recorder().Of(WM_SS_LCLICKED).empty());
    Recorder().Clear();
    MouseClick(Grid(), CellPoint(sheet, 2, 6, 60, 10));
    EXPECT_TRUE(Buttons().empty());
    EXPECT_EQ(1u, Recorder().Of(WM_SS_LCLICKED).size());
}

TEST_F(CellPress, DoubleClickOnCellBitmapIsTwoPresses)
{
    AddBitmapCell();
    Recorder().Clear();
    MouseDoubleClick(Grid(), CellPoint(sheet, 2, 6, 5, 10));
    EXPECT_EQ(2u, Buttons().size());
    EXPECT_TRUE(Recorder().Of(WM_SS_DBLCLICKED).empty());
}

TEST_F(CellPress, DisabledCellBitmapPostsNothing)
{
    AddBitmapCell();
    sheet.vEnablePushButton(2, 6, 0);
    Recorder().Clear();
    MouseClick(Grid(), CellPoint(sheet, 2, 6, 5, 10));
    EXPECT_TRUE(Buttons().empty());
    EXPECT_TRUE(Recorder().Of(WM_SS_LCLICKED).empty());
}

TEST_F(CellPress, StyledButtonPostsWhenReleasedOverItself)
{
    sheet.vSetPushButton(3, 4, 55, 1, NULL, 2, 2, 0);
    SettleLayout(sheet);
    Recorder().Clear();
    CPoint on = CellCentre(sheet, 3, 4);
    MouseClick(Grid(), on);
    std::vector<InputNote> buttons = Buttons();
    ASSERT_EQ(1u, buttons.size());
    EXPECT_EQ(55, buttons[0].lParam);
    EXPECT_TRUE(Recorder().Of(WM_SS_LCLICKED).empty());
    // Pressed, dragged off and released elsewhere: nothing.
    Recorder().Clear();
    MousePress(Grid(), on);
    MouseMove(Grid(), CellCentre(sheet, 1, 8), MK_LBUTTON);
    MouseRelease(Grid(), CellCentre(sheet, 1, 8));
    EXPECT_TRUE(Buttons().empty());
    // Dragged off and back on: posted.
    MousePress(Grid(), on);
    MouseMove(Grid(), CellCentre(sheet, 1, 8), MK_LBUTTON);
    MouseMove(Grid(), on, MK_LBUTTON);
    MouseRelease(Grid(), on);
    EXPECT_EQ(1u, Buttons().size());
}

TEST_F(CellPress, DisabledStyledButtonPostsNothing)
{
    sheet.vSetPushButton(3, 4, 55, 1, NULL, 2, 2, 0);
    sheet.vEnablePushButton(3, 4, 0);
    SettleLayout(sheet);
    Recorder().Clear();
    MouseClick(Grid(), CellCentre(sheet, 3, 4));
    EXPECT_TRUE(Buttons().empty());
}

// The drop-down button of a list cell opens the list editor: the grid sends itself F2 with
// the cursor on the pressed cell, also without click selection.
TEST_F(CellPress, DropDownButtonSendsF2ForThePressedColumn)
{
    sheet.vSetClickSelect(0);
    sheet.vSetListFormat(3, 7, list, SS_ALIGN_LEFT);
    sheet.vSetListData(3, 7, 2);
    SettleLayout(sheet);
    Recorder().Clear();
    CRect rect;
    sheet.vGetCellRect(3, 7, rect);
    MouseMove(Grid(), CPoint(rect.right - 5, rect.top + 10));
    EXPECT_EQ(3, sheet.HotCellCol());
    EXPECT_EQ(7, sheet.HotCellRow());
    MouseClick(Grid(), CPoint(rect.right - 5, rect.top + 10));
    std::vector<InputNote> keys = Recorder().Of(WM_SS_KEYDOWN);
    ASSERT_EQ(1u, keys.size());
    EXPECT_EQ((LPARAM)VK_F2, keys[0].lParam);
    EXPECT_EQ(3, sheet.lGetCursorCol());
    EXPECT_EQ(7, sheet.lGetCursorRow());
    EXPECT_TRUE(Recorder().Of(WM_SS_LCLICKED).empty());
    // The text part of the cell is an ordinary click.
    Recorder().Clear();
    MouseClick(Grid(), CPoint(rect.left + 5, rect.top + 10));
    EXPECT_EQ(-1, sheet.HotCellCol());
    EXPECT_TRUE(Recorder().Of(WM_SS_KEYDOWN).empty());
    EXPECT_EQ(1u, Recorder().Of(WM_SS_LCLICKED).size());
}

TEST_F(WindowGrid, DoubleClickOnEditableCellOpensTheEditorInsteadOfNotice)
{
    MouseDoubleClick(Grid(), CellCentre(sheet, 3, 4));
    std::vector<InputNote> keys = Recorder().Of(WM_SS_KEYDOWN);
    ASSERT_EQ(1u, keys.size());
    EXPECT_EQ((LPARAM)VK_F2, keys[0].lParam);
    EXPECT_TRUE(Recorder().Of(WM_SS_DBLCLICKED).empty());
}

TEST_F(WindowGrid, DoubleClickOnReadOnlyCellAndHeaderIsReported)
{
    sheet.vAllowEdit(3, 4, 0);
    CPoint point = CellPoint(sheet, 3, 4, 20, 8);
    MouseDoubleClick(Grid(), point);
    MouseDoubleClick(Grid(), CellCentre(sheet, 2, 0));
    std::vector<InputNote> doubles = Recorder().Of(WM_SS_DBLCLICKED);
    ASSERT_EQ(2u, doubles.size());
    EXPECT_EQ(3, doubles[0].cell.lCol);
    EXPECT_EQ(4, doubles[0].cell.lRow);
    EXPECT_EQ(point.x, doubles[0].cell.lX);
    EXPECT_EQ(point.y, doubles[0].cell.lY);
    EXPECT_EQ(2, doubles[1].cell.lCol);
    EXPECT_EQ(0, doubles[1].cell.lRow);
    EXPECT_TRUE(Recorder().Of(WM_SS_KEYDOWN).empty());
}
