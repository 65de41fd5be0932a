// Keys typed into a grid: where the cursor and the selection end up and which notices the
// host receives, for each click-selection mode and the tab options.
#include "InputHost.h"
#include "../GridReadBack.h"

namespace {
struct Key {
    UINT vk;
    int modifiers;
};

struct KeyCase {
    const char* name;
    short clickSelect;        // vSetClickSelect
    short multiSelect;        // vSetMultiSelect
    std::vector<Key> keys;
    long col, row;            // cursor afterwards
    long regionCols, regionRows;
    std::vector<long> marks;  // marked rows (row mode) or columns (column mode)
    const char* notices;      // of the last key
};

const KeyCase kKeyCases[] = {
    {"Down", 1, 0x0C, {{VK_DOWN, 0}}, 1, 2, 1, 1, {}, "CHANGING CHANGED MOVED"},
    {"RightRightDown", 1, 0x0C, {{VK_RIGHT, 0}, {VK_RIGHT, 0}, {VK_DOWN, 0}}, 3, 2, 1, 1, {}, "CHANGING CHANGED MOVED"},
    {"UpOnFirstRowStays", 1, 0x0C, {{VK_UP, 0}}, 1, 1, 1, 1, {}, ""},
    {"LeftOnFirstColumnStays", 1, 0x0C, {{VK_LEFT, 0}}, 1, 1, 1, 1, {}, ""},
    {"CtrlRightToLastColumn", 1, 0x0C, {{VK_RIGHT, kCtrl}}, 5, 1, 1, 1, {}, "CHANGING CHANGED MOVED"},
    {"CtrlDownToLastRow", 1, 0x0C, {{VK_DOWN, kCtrl}}, 1, 30, 1, 1, {}, "CHANGING CHANGED VSCROLL MOVED"},
    {"EndToLastColumn", 1, 0x0C, {{VK_DOWN, 0}, {VK_END, 0}}, 5, 2, 1, 1, {}, "CHANGING CHANGED MOVED"},
    {"CtrlEndToLastCell", 1, 0x0C, {{VK_END, kCtrl}}, 5, 30, 1, 1, {}, "CHANGING CHANGED VSCROLL MOVED"},
    {"CtrlHomeBack", 1, 0x0C, {{VK_END, kCtrl}, {VK_HOME, kCtrl}}, 1, 1, 1, 1, {}, "CHANGING CHANGED VSCROLL MOVED"},
    {"HomeKeepsRow", 1, 0x0C, {{VK_END, kCtrl}, {VK_HOME, 0}}, 1, 30, 1, 1, {}, "CHANGING CHANGED MOVED"},
    {"ShiftExtendsCells", 1, 0x0C, {{VK_DOWN, kShift}, {VK_RIGHT, kShift}, {VK_RIGHT, kShift}}, 1, 1, 3, 2, {},
     "CHANGING CHANGED MOVED"},
    {"ShiftBackwardsGivesNegativeRegion", 1, 0x0C,
     {{VK_DOWN, 0}, {VK_DOWN, 0}, {VK_RIGHT, 0}, {VK_UP, kShift}, {VK_LEFT, kShift}}, 2, 3, -2, -2, {},
     "CHANGING CHANGED MOVED"},
    {"ShiftWithoutFlagMoves", 1, 0x08, {{VK_DOWN, kShift}}, 1, 2, 1, 1, {}, "CHANGING CHANGED MOVED"},
    {"PlainMoveDropsRegion", 1, 0x0C, {{VK_DOWN, kShift}, {VK_RIGHT, 0}}, 2, 1, 1, 1, {}, "CHANGING CHANGED MOVED"},
    {"TabAlongRow", 1, 0x0C, {{VK_TAB, 0}, {VK_TAB, 0}}, 3, 1, 1, 1, {}, "CHANGING CHANGED MOVED"},
    {"TabWrapsToNextRow", 1, 0x0C, {{VK_END, 0}, {VK_TAB, 0}}, 1, 2, 1, 1, {}, "CHANGING CHANGED MOVED"},
    {"ShiftTabWrapsToPreviousRow", 1, 0x0C, {{VK_DOWN, 0}, {VK_TAB, kShift}}, 5, 1, 1, 1, {},
     "CHANGING CHANGED MOVED"},
    {"ShiftTabDoesNotExtend", 1, 0x0C, {{VK_END, 0}, {VK_TAB, kShift}}, 4, 1, 1, 1, {}, "CHANGING CHANGED MOVED"},
    {"RowModeDownMarksOneRow", 3, 0x0C, {{VK_DOWN, 0}, {VK_DOWN, 0}}, 1, 3, 1, 1, {3}, "CHANGING CHANGED MOVED"},
    {"RowModeShiftMarksRange", 3, 0x0C, {{VK_DOWN, 0}, {VK_DOWN, kShift}, {VK_DOWN, kShift}}, 1, 4, 1, 1, {2, 3, 4},
     "CHANGING CHANGED MOVED"},
    {"RowModeShiftBackShrinks", 3, 0x0C,
     {{VK_DOWN, 0}, {VK_DOWN, kShift}, {VK_DOWN, kShift}, {VK_UP, kShift}}, 1, 3, 1, 1, {2, 3},
     "CHANGING CHANGED MOVED"},
    {"RowModeShiftAcrossAnchor", 3, 0x0C,
     {{VK_DOWN, 0}, {VK_DOWN, 0}, {VK_DOWN, kShift}, {VK_UP, kShift}, {VK_UP, kShift}, {VK_UP, kShift}}, 1, 1, 1, 1,
     {1, 2, 3}, "CHANGING CHANGED MOVED"},
    {"RowModeLeftRightDoNotMove", 3, 0x0C, {{VK_RIGHT, 0}, {VK_LEFT, 0}}, 1, 1, 1, 1, {}, ""},
    {"RowModeEndToLastRow", 3, 0x0C, {{VK_END, 0}}, 1, 30, 1, 1, {30}, "CHANGING CHANGED VSCROLL MOVED"},
    {"RowModeKeepMarksSpaceToggles", 3, 0x0D,
     {{VK_SPACE, 0}, {VK_DOWN, 0}, {VK_DOWN, 0}, {VK_SPACE, 0}, {VK_DOWN, 0}}, 1, 4, 1, 1, {1, 3},
     "CHANGING CHANGED MOVED"},
    // The first mark ends multi-selection: the next move selects its row alone.
    {"RowModeFirstMarkEndsMultiSelection", 3, 0x1D, {{VK_SPACE, 0}, {VK_DOWN, 0}}, 1, 2, 1, 1, {2},
     "CHANGING CHANGED MOVED"},
    {"ColumnModeRightMarksColumn", 2, 0x0C, {{VK_RIGHT, 0}}, 2, 1, 1, 1, {2}, "CHANGING CHANGED MOVED"},
    {"ColumnModeShiftMarksColumns", 2, 0x0C, {{VK_RIGHT, 0}, {VK_RIGHT, kShift}, {VK_RIGHT, kShift}}, 2, 1, 3, 1,
     {2, 3, 4}, "CHANGING CHANGED MOVED"},
    // Arrows that cannot move the cursor scroll the view (the columns all fit).
    {"ColumnModeUpDownScroll", 2, 0x0C, {{VK_DOWN, 0}}, 1, 1, 1, 1, {}, "VSCROLL"},
    {"NoSelectionArrowsScroll", 0, 0x0C, {{VK_DOWN, 0}}, 1, 1, 1, 1, {}, "VSCROLL"},
    {"NoSelectionRightCannotScroll", 0, 0x0C, {{VK_RIGHT, 0}}, 1, 1, 1, 1, {}, ""},
};

class KeySequence : public WindowGrid, public ::testing::WithParamInterface<KeyCase> {};
}

TEST_P(KeySequence, EndsWhereExpected)
{
    const KeyCase& c = GetParam();
    sheet.vSetClickSelect(c.clickSelect);
    sheet.vSetMultiSelect(c.multiSelect);
    for (size_t i = 0; i < c.keys.size(); ++i) {
        if (i + 1 == c.keys.size())
            Recorder().Clear();
        Type(Grid(), c.keys[i].vk, c.keys[i].modifiers);
    }
    EXPECT_EQ(c.notices, Recorder().Names());
    EXPECT_EQ(c.col, sheet.lGetCursorCol());
    EXPECT_EQ(c.row, sheet.lGetCursorRow());
    long cols = 0, rows = 0;
    sheet.vGetSelectRegion(cols, rows);
    EXPECT_EQ(c.regionCols, cols);
    EXPECT_EQ(c.regionRows, rows);
    if (c.clickSelect == 2 || c.clickSelect == 3) {
        EXPECT_EQ(c.marks, SelectedItems(sheet));
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeySequence, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(WindowGrid, NoticesGoToTheHostWithTheGridsId)
{
    Type(Grid(), VK_DOWN);
    std::vector<InputNote> changing = Recorder().Of(WM_SS_CURSORCHANGING);
    ASSERT_EQ(1u, changing.size());
    EXPECT_EQ(77u, changing[0].wParam);
    std::vector<InputNote> keys = Recorder().Of(WM_SS_KEYDOWN);
    ASSERT_EQ(1u, keys.size());
    EXPECT_EQ((LPARAM)VK_DOWN, keys[0].lParam);
    EXPECT_EQ(77u, Recorder().Of(WM_SS_CURSORMOVED).at(0).wParam);
}

TEST_F(WindowGrid, AVetoKeepsTheCursorAndStopsTheNotices)
{
    Recorder().veto = 1;
    Type(Grid(), VK_DOWN);
    EXPECT_EQ("CHANGING", Recorder().Names());
    EXPECT_EQ(1, sheet.lGetCursorRow());
}

TEST_F(WindowGrid, AQuietMoveSendsNothing)
{
    sheet.vMoveCursor(3, 4, 0, 0, 1);
    EXPECT_EQ("", Recorder().Names());
    EXPECT_EQ(3, sheet.lGetCursorCol());
    EXPECT_EQ(4, sheet.lGetCursorRow());
    sheet.vMoveCursor(9, 99, 0, 0, 0);
    EXPECT_EQ("CHANGING CHANGED VSCROLL MOVED", Recorder().Names());
    EXPECT_EQ(5, sheet.lGetCursorCol());
    EXPECT_EQ(30, sheet.lGetCursorRow());
}

TEST_F(WindowGrid, TheViewFollowsTheCursor)
{
    Type(Grid(), VK_DOWN, kCtrl);
    EXPECT_EQ(30, sheet.lGetLastVisibleRow());
    EXPECT_GT(sheet.lGetBaseRow(), 1);
    std::vector<InputNote> scrolls = Recorder().Of(WM_SS_VSCROLL);
    ASSERT_EQ(1u, scrolls.size());
    EXPECT_EQ(sheet.lGetBaseRow(), scrolls[0].lParam);
    Type(Grid(), VK_UP, kCtrl);
    EXPECT_EQ(1, sheet.lGetBaseRow());
    sheet.vSetColWidthInPixels(-2, 200);
    Type(Grid(), VK_END);
    EXPECT_EQ(5, sheet.lGetLastVisibleCol());
    CRect cell, client;
    sheet.vGetCellRect(5, 1, cell);
    ::GetClientRect(Grid(), &client);
    EXPECT_LE(cell.right, client.right);
    EXPECT_GT(cell.left, 0);
}

TEST_F(WindowGrid, TheHostCanSwallowAKey)
{
    Recorder().replies[WM_SS_KEYDOWN] = 1;
    Type(Grid(), VK_DOWN);
    EXPECT_EQ(1, sheet.lGetCursorRow());
    EXPECT_EQ("", Recorder().Names());
}

TEST_F(WindowGrid, EscapeGoesToTheHost)
{
    Type(Grid(), VK_ESCAPE);
    std::vector<InputNote> keys = Recorder().Of(WM_KEYDOWN);
    ASSERT_EQ(1u, keys.size());
    EXPECT_EQ((WPARAM)VK_ESCAPE, keys[0].wParam);
}

TEST_F(WindowGrid, PageDownAndUpMoveByAPage)
{
    Type(Grid(), VK_NEXT);
    long afterOnePage = sheet.lGetCursorRow();
    EXPECT_GT(afterOnePage, 2);
    EXPECT_LT(afterOnePage, 30);
    Type(Grid(), VK_NEXT);
    EXPECT_EQ(std::min(30L, 2 * afterOnePage - 1), sheet.lGetCursorRow());
    for (int i = 0; i < 10; ++i)
        Type(Grid(), VK_NEXT);
    EXPECT_EQ(30, sheet.lGetCursorRow());
    for (int i = 0; i < 10; ++i)
        Type(Grid(), VK_PRIOR);
    EXPECT_EQ(1, sheet.lGetCursorRow());
    Type(Grid(), VK_NEXT, kCtrl);
    EXPECT_GT(sheet.lGetCursorCol(), 1);
    EXPECT_EQ(1, sheet.lGetCursorRow());
}

TEST_F(WindowGrid, ReturnAsksTheHostAndThenTabs)
{
    Type(Grid(), VK_RETURN);
    std::vector<InputNote> returns = Recorder().Of(WM_SS_RETURN);
    ASSERT_EQ(1u, returns.size());
    EXPECT_EQ(1, returns[0].cell.lCol);
    EXPECT_EQ(1, returns[0].cell.lRow);
    EXPECT_EQ(0, returns[0].cell.lX);
    EXPECT_EQ(2, sheet.lGetCursorCol());
    Recorder().Clear();
    Recorder().replies[WM_SS_RETURN] = 1;
    Type(Grid(), VK_RETURN);
    EXPECT_EQ("RETURN", Recorder().Names());
    EXPECT_EQ(2, sheet.lGetCursorCol());
    Recorder().Clear();
    sheet.vTabAfterReturn(0);
    Type(Grid(), VK_RETURN);
    EXPECT_EQ("RETURN", Recorder().Names());
    EXPECT_EQ(2, sheet.lGetCursorCol());
}

TEST_F(WindowGrid, VerticalTabGoesDownTheColumn)
{
    sheet.vTabVertical(true);
    Type(Grid(), VK_TAB);
    EXPECT_EQ(1, sheet.lGetCursorCol());
    EXPECT_EQ(2, sheet.lGetCursorRow());
    Type(Grid(), VK_END, kCtrl);
    Type(Grid(), VK_TAB);
    EXPECT_EQ(1, sheet.lGetCursorCol());
    EXPECT_EQ(1, sheet.lGetCursorRow());
}

TEST_F(WindowGrid, TabToEditCellSkipsReadOnlyAndHiddenCells)
{
    sheet.vTabToEditCell(1);
    sheet.vAllowEdit(2, 1, 0);
    sheet.vAllowEdit(3, 1, 0);
    Type(Grid(), VK_TAB);
    EXPECT_EQ(4, sheet.lGetCursorCol());
    sheet.vTabToEditCell(0);
    Type(Grid(), VK_TAB, kShift);
    EXPECT_EQ(3, sheet.lGetCursorCol());
}

TEST_F(WindowGrid, TabFromTheLastCellAsksTheHost)
{
    Type(Grid(), VK_END, kCtrl);
    Recorder().Clear();
    Recorder().replies[WM_SS_TABOUT] = 1;
    Type(Grid(), VK_TAB);
    std::vector<InputNote> tabOut = Recorder().Of(WM_SS_TABOUT);
    ASSERT_EQ(1u, tabOut.size());
    EXPECT_EQ((LPARAM)VK_TAB, tabOut[0].lParam);
    EXPECT_EQ(5, sheet.lGetCursorCol());
    EXPECT_EQ(30, sheet.lGetCursorRow());
    Recorder().Clear();
    Type(Grid(), VK_TAB);
    EXPECT_EQ(1, sheet.lGetCursorCol());
    EXPECT_EQ(1, sheet.lGetCursorRow());
}

TEST_F(WindowGrid, RowModeTabOutsideADialogGoesToTheHostFirst)
{
    sheet.vSetClickSelect(3);
    Recorder().replies[WM_SS_TABOUT] = 1;
    Type(Grid(), VK_TAB);
    EXPECT_EQ("TABOUT", Recorder().Names());
    EXPECT_EQ(1, sheet.lGetCursorRow());
    Recorder().Clear();
    Type(Grid(), VK_TAB);
    EXPECT_EQ(2, sheet.lGetCursorRow());
}
