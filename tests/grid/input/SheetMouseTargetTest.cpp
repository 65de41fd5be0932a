// What the mouse marks and sizes is what the user pointed at: a Shift range across the edge of
// the paging window marks the rows between its ends and no others, and a column dragged to
// nothing can be dragged open again.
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
