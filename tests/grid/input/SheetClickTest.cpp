// Clicks with the left button in each click-selection mode, with Ctrl and Shift and on the
// headers: where the cursor and the selection end up and which notices the host receives.
#include "MouseInput.h"
#include <sstream>
#include "InputResources.h"
#include "../GridReadBack.h"

namespace {
struct Press {
    long col, row;
    UINT keys;
};

struct ClickCase {
    const char* name;
    short clickSelect;        // vSetClickSelect (mode and header flags)
    short multiSelect;        // vSetMultiSelect
    std::vector<Press> presses;
    long col, row;            // cursor afterwards
    long regionCols, regionRows;
    std::vector<long> marks;  // selected items: marked rows or columns, in cell mode the rows
    const char* notices;      // of the last click, mouse moves left out
};

// The notices without the mouse-move notices that every click brings.
std::string ClickNames()
{
    std::istringstream all(Recorder().Names());
    std::string name, names;
    while (all >> name)
        if (name != "MOUSEMOVE")
            names += (names.empty() ? "" : " ") + name;
    return names;
}

std::vector<long> AllRows()
{
    std::vector<long> rows;
    for (long row = 1; row <= 30; ++row)
        rows.push_back(row);
    return rows;
}

const UINT kCtrlKey = MK_CONTROL, kShiftKey = MK_SHIFT;

const ClickCase kClickCases[] = {
    {"CellModeMovesCursor", 0x31, 0x0C, {{3, 4, 0}}, 3, 4, 1, 1, {4}, "CHANGING CHANGED LCLICKED LBUTTONUP MOVED"},
    {"CellModeShiftExtends", 0x31, 0x0C, {{2, 2, 0}, {4, 5, kShiftKey}}, 2, 2, 3, 4, {2, 3, 4, 5},
     "CHANGING CHANGED LCLICKED LBUTTONUP MOVED"},
    {"CellModeShiftBackwards", 0x31, 0x0C, {{4, 5, 0}, {2, 3, kShiftKey}}, 4, 5, -3, -3, {5, 4, 3},
     "CHANGING CHANGED LCLICKED LBUTTONUP MOVED"},
    {"CellModeShiftWithoutFlagMoves", 0x31, 0x08, {{2, 2, 0}, {4, 5, kShiftKey}}, 4, 5, 1, 1, {5},
     "CHANGING CHANGED LCLICKED LBUTTONUP MOVED"},
    // The header row selects the whole column, the header column the whole row; both quietly
    // when on the header row.
    {"HeaderRowSelectsColumn", 0x31, 0x0C, {{3, 0, 0}}, 3, 1, 1, 30, AllRows(), "LCLICKED LBUTTONUP VSCROLL"},
    {"HeaderColumnSelectsRow", 0x31, 0x0C, {{0, 6, 0}}, 1, 6, 5, 1, {6}, "CHANGING CHANGED LCLICKED LBUTTONUP MOVED"},
    {"HeaderRowWithoutFlagKeepsRow", 0x01, 0x0C, {{1, 4, 0}, {3, 0, 0}}, 3, 4, 1, 1, {4}, "LCLICKED LBUTTONUP"},
    {"HeaderColumnWithoutFlagKeepsColumn", 0x01, 0x0C, {{2, 4, 0}, {0, 6, 0}}, 2, 6, 1, 1, {6},
     "CHANGING CHANGED LCLICKED LBUTTONUP MOVED"},
    {"NoSelectionLeavesCursor", 0x00, 0x0C, {{3, 4, 0}}, 1, 1, 1, 1, {}, "LCLICKED LBUTTONUP"},
    {"RowModeMarksRow", 0x03, 0x0C, {{2, 3, 0}, {4, 5, 0}}, 1, 5, 1, 1, {5},
     "CHANGING CHANGED LCLICKED LBUTTONUP MOVED"},
    {"RowModeCtrlAddsWithFlag", 0x03, 0x0E, {{2, 3, 0}, {4, 5, kCtrlKey}, {1, 7, kCtrlKey}}, 1, 7, 1, 1, {3, 5, 7},
     "CHANGING CHANGED LCLICKED LBUTTONUP MOVED"},
    {"RowModeCtrlClickOnMarkedRowUnmarks", 0x03, 0x0E, {{2, 3, 0}, {4, 5, kCtrlKey}, {1, 3, kCtrlKey}}, 1, 3, 1, 1, {5},
     "CHANGING CHANGED LCLICKED LBUTTONUP MOVED"},
    {"RowModeCtrlWithoutFlagReplaces", 0x03, 0x0C, {{2, 3, 0}, {4, 5, kCtrlKey}}, 1, 5, 1, 1, {5},
     "CHANGING CHANGED LCLICKED LBUTTONUP MOVED"},
    {"RowModeShiftMarksRange", 0x03, 0x0C, {{2, 3, 0}, {4, 6, kShiftKey}}, 1, 6, 1, 1, {3, 4, 5, 6},
     "CHANGING CHANGED LCLICKED LBUTTONUP MOVED"},
    {"RowModeShiftBackShrinksRange", 0x03, 0x0C, {{2, 3, 0}, {4, 7, kShiftKey}, {4, 4, kShiftKey}}, 1, 4, 1, 1,
     {3, 4}, "CHANGING CHANGED LCLICKED LBUTTONUP MOVED"},
    {"RowModeKeepMarksClicksAdd", 0x03, 0x0D, {{2, 3, 0}, {2, 8, 0}}, 1, 8, 1, 1, {3, 8},
     "CHANGING CHANGED LCLICKED LBUTTONUP MOVED"},
    {"ColumnModeMarksColumn", 0x02, 0x0C, {{4, 9, 0}}, 4, 1, 1, 1, {4}, "CHANGING CHANGED LCLICKED LBUTTONUP MOVED"},
    {"ColumnModeShiftMarksColumns", 0x02, 0x0C, {{2, 9, 0}, {4, 3, kShiftKey}}, 2, 1, 3, 1, {2, 3, 4},
     "CHANGING CHANGED LCLICKED LBUTTONUP MOVED"},
    {"ColumnModeCtrlAddsWithFlag", 0x02, 0x0E, {{2, 9, 0}, {5, 3, kCtrlKey}}, 5, 1, 1, 1, {2, 5},
     "CHANGING CHANGED LCLICKED LBUTTONUP MOVED"},
};

class ClickSequence : public WindowGrid, public ::testing::WithParamInterface<ClickCase> {};
}

TEST_P(ClickSequence, CursorSelectionAndNotices)
{
    const ClickCase& c = GetParam();
    sheet.vSetClickSelect(c.clickSelect);
    sheet.vSetMultiSelect(c.multiSelect);
    for (size_t i = 0; i < c.presses.size(); ++i) {
        if (i + 1 == c.presses.size())
            Recorder().Clear();
        const Press& press = c.presses[i];
        MouseClick(Grid(), CellCentre(sheet, press.col, press.row), press.keys);
    }
    EXPECT_EQ(c.col, sheet.lGetCursorCol());
    EXPECT_EQ(c.row, sheet.lGetCursorRow());
    long cols = 0, rows = 0;
    sheet.vGetSelectRegion(cols, rows);
    EXPECT_EQ(c.regionCols, cols);
    EXPECT_EQ(c.regionRows, rows);
    EXPECT_EQ(c.marks, SelectedItems(sheet));
    EXPECT_EQ(c.notices, ClickNames());
}

INSTANTIATE_TEST_SUITE_P(Clicks, ClickSequence, ::testing::ValuesIn(kClickCases),
                         [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

// The click notice carries the cell, the client point and the key flags of the press.
TEST_F(WindowGrid, ClickNoticeCarriesCellPointAndKeys)
{
    CPoint point = CellPoint(sheet, 2, 3, 7, 5);
    MouseClick(Grid(), point, MK_CONTROL);
    std::vector<InputNote> clicks = Recorder().Of(WM_SS_LCLICKED);
    ASSERT_EQ(1u, clicks.size());
    EXPECT_EQ(77u, clicks[0].wParam);
    EXPECT_EQ(2, clicks[0].cell.lCol);
    EXPECT_EQ(3, clicks[0].cell.lRow);
    EXPECT_EQ(point.x, clicks[0].cell.lX);
    EXPECT_EQ(point.y, clicks[0].cell.lY);
    EXPECT_EQ((long)(MK_CONTROL | MK_LBUTTON), clicks[0].cell.lKeys);
    std::vector<InputNote> ups = Recorder().Of(WM_SS_LBUTTONUP);
    ASSERT_EQ(1u, ups.size());
    EXPECT_EQ((long)MK_CONTROL, ups[0].cell.lKeys);
}

// Header cells are cells: a click on a column header reaches the host with row 0, which is how
// hosts sort their own lists.
TEST_F(WindowGrid, ClickOnColumnHeaderReportsRowZero)
{
    MouseClick(Grid(), CellCentre(sheet, 4, 0));
    std::vector<InputNote> clicks = Recorder().Of(WM_SS_LCLICKED);
    ASSERT_EQ(1u, clicks.size());
    EXPECT_EQ(4, clicks[0].cell.lCol);
    EXPECT_EQ(0, clicks[0].cell.lRow);
}

TEST_F(WindowGrid, ClickBelowTheLastRowReportsNothing)
{
    sheet.vSetMaxRow(3);
    SettleLayout(sheet);
    Recorder().Clear();
    MouseClick(Grid(), CellPoint(sheet, 2, 3, 10, 40));
    EXPECT_EQ("", ClickNames());
    EXPECT_EQ(1, sheet.lGetCursorRow());
}

TEST_F(WindowGrid, VetoedClickKeepsCursorButReportsTheClick)
{
    Recorder().veto = 1;
    MouseClick(Grid(), CellCentre(sheet, 3, 4));
    EXPECT_EQ(1, sheet.lGetCursorCol());
    EXPECT_EQ(1, sheet.lGetCursorRow());
    EXPECT_EQ("CHANGING LCLICKED LBUTTONUP", ClickNames());
}

TEST_F(WindowGrid, RightButtonReportsCellsAndHeaders)
{
    RightClick(Grid(), CellCentre(sheet, 0, 5));
    RightClick(Grid(), CellCentre(sheet, 3, 2));
    std::vector<InputNote> downs = Recorder().Of(WM_SS_RCLICKED);
    std::vector<InputNote> ups = Recorder().Of(WM_SS_RBUTTONUP);
    ASSERT_EQ(2u, downs.size());
    ASSERT_EQ(2u, ups.size());
    EXPECT_EQ(0, downs[0].cell.lCol);
    EXPECT_EQ(5, downs[0].cell.lRow);
    EXPECT_EQ(3, ups[1].cell.lCol);
    EXPECT_EQ(2, ups[1].cell.lRow);
    EXPECT_EQ((long)MK_RBUTTON, downs[1].cell.lKeys);
    EXPECT_EQ(1, sheet.lGetCursorRow());
}

// A host that answers the mouse-move notice takes the move over: no hover, no resize cursor.
TEST_F(WindowGrid, HostAnsweringMouseMoveTakesItOver)
{
    sheet.vAllowAutoSort(1, 1, 0);
    Recorder().replies[WM_SS_MOUSEMOVE] = 1;
    MouseMove(Grid(), CellCentre(sheet, 2, 0));
    EXPECT_EQ(-1, sheet.HotHeaderCol());
    Recorder().replies.clear();
    MouseMove(Grid(), CellCentre(sheet, 2, 0));
    EXPECT_EQ(2, sheet.HotHeaderCol());
}

// In list-box mode a click also reaches the parent as WM_COMMAND code 1, between the host's
// click notice and the grid's own.
TEST_F(DialogGrid, ListBoxClickSendsCommandAfterTheNotice)
{
    sheet.vSetListBoxMode(1);
    MouseClick(Grid(), CellCentre(sheet, 2, 4));
    std::vector<UINT> order;
    for (const InputNote& note : Recorder().notes)
        if (note.message == WM_SS_LCLICKED || note.message == WM_COMMAND)
            order.push_back(note.message);
    ASSERT_EQ(2u, order.size());
    EXPECT_EQ((UINT)WM_SS_LCLICKED, order[0]);
    EXPECT_EQ((UINT)WM_COMMAND, order[1]);
    std::vector<InputNote> commands = Recorder().Of(WM_COMMAND);
    EXPECT_EQ(MAKEWPARAM(IDC_GRID, 1), commands[0].wParam);
    EXPECT_EQ((LPARAM)Grid(), commands[0].lParam);
    EXPECT_EQ(4, sheet.lGetCursorRow());
    EXPECT_EQ(1, sheet.bGetSel(4));
    EXPECT_EQ(1, sheet.lGetSelCount());
}

TEST_F(DialogGrid, ListBoxShiftClickSelectsRange)
{
    sheet.vSetListBoxMode(1);
    MouseClick(Grid(), CellCentre(sheet, 2, 4));
    MouseClick(Grid(), CellCentre(sheet, 3, 6), MK_SHIFT);
    EXPECT_EQ(6, sheet.lGetCursorRow());
    EXPECT_EQ(1, sheet.bGetSel(4));
    EXPECT_EQ(1, sheet.bGetSel(6));
    EXPECT_EQ(3, sheet.lGetSelCount());
    EXPECT_EQ(1, sheet.bGetSel(5));
    // The header row selects no columns in list-box mode: the press keeps the cursor row,
    // which a plain click selects alone.
    MouseClick(Grid(), CellCentre(sheet, 2, 0));
    EXPECT_EQ(6, sheet.lGetCursorRow());
    EXPECT_EQ(1, sheet.lGetSelCount());
    EXPECT_EQ(1, sheet.bGetSel(6));
}
