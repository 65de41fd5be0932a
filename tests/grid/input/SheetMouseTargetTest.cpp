// What the mouse marks and sizes is what the user pointed at: a Shift range across the edge of
// the paging window marks the rows between its ends and no others, marks of a paging grid stay
// with their rows when the host inserts or deletes rows and go when the grid loses its rows, and
// a column dragged to nothing can be dragged open again.
#include "MouseInput.h"

namespace {
// A press as the system delivers it to a child window: WM_MOUSEACTIVATE first.
void ActivatingClick(HWND grid, CPoint point, UINT keys = 0)
{
    ::SendMessageA(grid, WM_MOUSEACTIVATE, (WPARAM)::GetAncestor(grid, GA_ROOT), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    MouseClick(grid, point, keys);
}

void ActivatingDrag(HWND grid, CPoint from, CPoint to)
{
    ::SendMessageA(grid, WM_MOUSEACTIVATE, (WPARAM)::GetAncestor(grid, GA_ROOT), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    MousePress(grid, from);
    MouseMove(grid, to, MK_LBUTTON);
    MouseRelease(grid, to);
}

// A list of 1,000 rows whose first column holds the row number.
long FillNumbers(CQorSheet* pSheet, long first, long last)
{
    for (long row = first; row <= last; ++row)
        pSheet->vSetLongData(1, row, row);
    return last;
}

std::vector<long> MarkedRows(CQorSheet& sheet)
{
    std::vector<long> items((size_t)sheet.lGetSelCount());
    sheet.vGetSelItems(items.data());
    return items;
}

// A paging grid of 1,000 rows in row mode, Ctrl adding and Shift extending.
class PagedMarks : public WindowGrid {
protected:
    void SetUp() override
    {
        WindowGrid::SetUp();
        sheet.vSetLongFormat(1, -2, SS_ALIGN_RIGHT);
        sheet.vSetClickSelect(3);
        sheet.vSetMultiSelect(0x06);
        sheet.vSetCallbackMode(FillNumbers, 1000);
        SettleLayout(sheet);
    }
    void ScrollTo(long row)
    {
        sheet.vScrollToRow(row);
        SettleLayout(sheet);
    }
    void Click(long row, UINT keys = 0) { ActivatingClick(Grid(), CellCentre(sheet, 1, row), keys); }
};
}

TEST_F(WindowGrid, AShiftRangeAcrossThePagingWindowMarksJustItsRows)
{
    sheet.vSetLongFormat(1, -2, SS_ALIGN_RIGHT);
    sheet.vSetClickSelect(3);
    sheet.vSetCallbackMode(FillNumbers, 1000);
    SettleLayout(sheet);
    ActivatingClick(Grid(), CellCentre(sheet, 1, 5));
    sheet.vScrollToRow(600);
    SettleLayout(sheet);
    ActivatingClick(Grid(), CellCentre(sheet, 1, 605), MK_SHIFT);
    std::vector<long> expected;
    for (long row = 5; row <= 605; ++row)
        expected.push_back(row);
    EXPECT_EQ(601, sheet.lGetSelCount());
    EXPECT_EQ(expected, MarkedRows(sheet));
    for (long row : {2L, 4L, 606L, 700L, 800L, 1000L})
        EXPECT_EQ(0, sheet.bGetSel(row)) << row;
    // The marks stay with their rows when the window pages back.
    sheet.vScrollToRow(1);
    SettleLayout(sheet);
    EXPECT_EQ(0, sheet.bGetSel(4));
    EXPECT_EQ(1, sheet.bGetSel(5));
    EXPECT_EQ(1, sheet.bGetSel(6));
    EXPECT_EQ(expected, MarkedRows(sheet));
    // A plain click starts again with that row alone.
    ActivatingClick(Grid(), CellCentre(sheet, 1, 3));
    EXPECT_EQ(std::vector<long>{3}, MarkedRows(sheet));
}

// In the 60 pixel layout column 2 runs from x 120 to 180. Dragged to nothing, its border lies
// at 120 with column 1's; a drag from just right of it widens column 2 again, one from just
// left of it column 1. A column the host hid stays hidden: the drag widens the one before it.
TEST_F(WindowGrid, AColumnDraggedToNothingCanBeDraggedOpenAgain)
{
    ActivatingDrag(Grid(), CPoint(178, 10), CPoint(110, 10));
    ASSERT_EQ(0, sheet.iGetColWidthInPixels(2));
    ActivatingDrag(Grid(), CPoint(123, 10), CPoint(160, 10));
    EXPECT_EQ(40, sheet.iGetColWidthInPixels(2));
    EXPECT_EQ(60, sheet.iGetColWidthInPixels(1));
    ActivatingDrag(Grid(), CPoint(118, 10), CPoint(130, 10));
    EXPECT_EQ(70, sheet.iGetColWidthInPixels(1));
    EXPECT_EQ(40, sheet.iGetColWidthInPixels(2));

    sheet.vShowCol(3, 0);
    SettleLayout(sheet);
    // Column 2 now runs from 130 to 170, the hidden column 3 lies at 170.
    ActivatingDrag(Grid(), CPoint(173, 10), CPoint(190, 10));
    EXPECT_EQ(0, sheet.bIsColShown(3));
    EXPECT_EQ(60, sheet.iGetColWidthInPixels(2));
}

// Rows 5 and 705 marked; the window holds rows 1..300, so 705 waits outside it.
TEST_F(PagedMarks, HostDeletesAndInsertsRenumberTheMarksOutsideTheWindow)
{
    Click(5);
    ScrollTo(700);
    Click(705, MK_CONTROL);
    ScrollTo(1);
    ASSERT_EQ((std::vector<long>{5, 705}), MarkedRows(sheet));
    sheet.vDeleteRows(3, 1);
    EXPECT_EQ((std::vector<long>{4, 704}), MarkedRows(sheet));
    EXPECT_EQ(1, sheet.bGetSel(704));
    EXPECT_EQ(0, sheet.bGetSel(705));
    sheet.vInsertRows(1, 2);
    EXPECT_EQ((std::vector<long>{6, 706}), MarkedRows(sheet));
    ScrollTo(700);
    EXPECT_EQ(1, sheet.bGetSel(706));
    EXPECT_EQ(0, sheet.bGetSel(705));
    EXPECT_EQ(0, sheet.bGetSel(704));
}

TEST_F(PagedMarks, AShiftRangeUpAcrossTheWindowsEdgeMarksJustItsRows)
{
    ScrollTo(600);
    Click(605);
    ScrollTo(1);
    Click(5, MK_SHIFT);
    std::vector<long> expected;
    for (long row = 5; row <= 605; ++row)
        expected.push_back(row);
    EXPECT_EQ(601, sheet.lGetSelCount());
    EXPECT_EQ(expected, MarkedRows(sheet));
    EXPECT_EQ(0, sheet.bGetSel(4));
    EXPECT_EQ(0, sheet.bGetSel(606));
    // Shift-click nearer the anchor shrinks the range from the far end.
    Click(10, MK_SHIFT);
    expected.erase(expected.begin(), expected.begin() + 5);
    EXPECT_EQ(expected, MarkedRows(sheet));
}

TEST_F(PagedMarks, CtrlClickTogglesARowWhileOthersWaitOutside)
{
    Click(5);
    ScrollTo(600);
    Click(605, MK_CONTROL);
    Click(606, MK_CONTROL);
    Click(605, MK_CONTROL);
    EXPECT_EQ((std::vector<long>{5, 606}), MarkedRows(sheet));
    ScrollTo(1);
    Click(5, MK_CONTROL);
    EXPECT_EQ((std::vector<long>{606}), MarkedRows(sheet));
}

TEST_F(PagedMarks, AGridThatLosesItsRowsLosesTheirMarks)
{
    const struct {
        const char* name;
        void (*act)(CQorSheet&);
        std::vector<long> marked;   // a new fill puts the cursor on row 1, which marks it
    } losses[] = {
        {"Clear", [](CQorSheet& s) { s.vClear(); }, {}},
        {"ResetAll", [](CQorSheet& s) { s.vResetAll(); }, {}},
        {"NewFill", [](CQorSheet& s) { s.vSetCallbackMode(FillNumbers, 1000); }, {1}},
        {"NoRows", [](CQorSheet& s) { s.vSetMaxRow(0); }, {}},
    };
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.name);
        sheet.vSetCallbackMode(FillNumbers, 1000);
        SettleLayout(sheet);
        Click(5);
        ScrollTo(700);
        Click(705, MK_CONTROL);
        ASSERT_EQ(2, sheet.lGetSelCount());
        loss.act(sheet);
        sheet.vSetClickSelect(3);
        EXPECT_EQ(loss.marked, MarkedRows(sheet));
        EXPECT_EQ(0, sheet.bGetSel(5));
        EXPECT_EQ(0, sheet.bGetSel(705));
    }
}
