// Keys that change cells or marks: Space on check and cycle cells, Delete over a selection,
// Return toggling marks, and the selection calls.
#include <cstring>
#include "InputHost.h"
#include "../GridReadBack.h"

TEST_F(WindowGrid, SpaceTogglesAnEditableCheckCell)
{
    sheet.vSetCheckFormat(1, 1, SS_ALIGN_CENTER);
    sheet.vSetCheckData(1, 1, 2);
    Type(Grid(), VK_SPACE);
    short value = -1;
    ASSERT_EQ(1, sheet.bGetCheckData(1, 1, value));
    EXPECT_EQ(0, value);
    std::vector<InputNote> changes = Recorder().Of(WM_SS_CELLCHANGE);
    ASSERT_EQ(1u, changes.size());
    EXPECT_EQ(77u, changes[0].wParam);
    const SS_CELLNOTIFY expected = {1, 1, 1, 1, 0};
    EXPECT_EQ(0, memcmp(&expected, &changes[0].cell, sizeof expected));
    Type(Grid(), VK_SPACE);
    ASSERT_EQ(1, sheet.bGetCheckData(1, 1, value));
    EXPECT_EQ(1, value);
}

TEST_F(WindowGrid, SpaceLeavesReadOnlyAndTextCellsAlone)
{
    sheet.vSetCheckFormat(1, 1, SS_ALIGN_CENTER);
    sheet.vSetCheckData(1, 1, 1);
    sheet.vAllowEdit(1, 1, 0);
    Type(Grid(), VK_SPACE);
    short value = -1;
    sheet.bGetCheckData(1, 1, value);
    EXPECT_EQ(1, value);
    Type(Grid(), VK_RIGHT);
    Recorder().Clear();
    Type(Grid(), VK_SPACE);
    EXPECT_EQ("", Recorder().Names());
}

TEST_F(WindowGrid, SpaceAdvancesACycleCell)
{
    short list = sheet.iNewLabelList(0);
    sheet.vAddCycleItemToList(list, "rot", 10, NULL, NULL);
    sheet.vAddCycleItemToList(list, "gelb", 20, NULL, NULL);
    sheet.vSetCycle(2, 1, list, 2, NULL, 20, 0);
    sheet.vSetCycleData(2, 1, 10);
    Type(Grid(), VK_RIGHT);
    Recorder().Clear();
    Type(Grid(), VK_SPACE);
    EXPECT_EQ(20, sheet.lGetCycleData(2, 1));
    EXPECT_EQ("CELLCHANGE", Recorder().Names());
    Type(Grid(), VK_SPACE);
    EXPECT_EQ(10, sheet.lGetCycleData(2, 1));
}

TEST_F(WindowGrid, DeleteClearsTheEditableCellsOfTheBlock)
{
    sheet.vAllowEdit(1, 2, 0);
    Type(Grid(), VK_DOWN, kShift);
    Type(Grid(), VK_DOWN, kShift);
    Type(Grid(), VK_RIGHT, kShift);
    Recorder().Clear();
    Type(Grid(), VK_DELETE);
    CString text;
    EXPECT_EQ(0, sheet.bGetStringData(1, 1, text));
    EXPECT_EQ(1, sheet.bGetStringData(1, 2, text));
    EXPECT_EQ(0, sheet.bGetStringData(2, 3, text));
    EXPECT_EQ(1, sheet.bGetStringData(3, 1, text));
    std::vector<InputNote> changes = Recorder().Of(WM_SS_CELLCHANGE);
    ASSERT_EQ(1u, changes.size());
    const SS_CELLNOTIFY expected = {1, 1, 2, 3, 0};
    EXPECT_EQ(0, memcmp(&expected, &changes[0].cell, sizeof expected));
    Recorder().Clear();
    Type(Grid(), VK_DELETE);
    EXPECT_EQ("", Recorder().Names());
}

TEST_F(WindowGrid, DeleteOverReadOnlyCellsSendsNoChange)
{
    sheet.vAllowEdit(-2, -2, 0);
    Type(Grid(), VK_DOWN, kShift);
    Recorder().Clear();
    Type(Grid(), VK_DELETE);
    EXPECT_EQ("", Recorder().Names());
    CString text;
    EXPECT_EQ(1, sheet.bGetStringData(1, 1, text));
}

TEST_F(WindowGrid, DeleteInRowModeClearsTheMarkedRows)
{
    sheet.vSetClickSelect(3);
    sheet.vSetSel(4, 1);
    sheet.vSetSel(6, 1);
    Type(Grid(), VK_DELETE);
    CString text;
    EXPECT_EQ(0, sheet.bGetStringData(5, 4, text));
    EXPECT_EQ(1, sheet.bGetStringData(5, 5, text));
    EXPECT_EQ(0, sheet.bGetStringData(1, 6, text));
    std::vector<InputNote> changes = Recorder().Of(WM_SS_CELLCHANGE);
    ASSERT_EQ(1u, changes.size());
    const SS_CELLNOTIFY expected = {1, 4, 5, 3, 0};
    EXPECT_EQ(0, memcmp(&expected, &changes[0].cell, sizeof expected));
}

// One Return toggles the mark of the cursor's row once: the key-up that follows must not
// repeat it.
TEST_F(WindowGrid, ReturnTogglesTheRowMarkOnce)
{
    sheet.vSetClickSelect(3);
    sheet.vSetMultiSelect(0x21);
    Type(Grid(), VK_DOWN);
    Type(Grid(), VK_RETURN);
    EXPECT_EQ(std::vector<long>{2}, SelectedItems(sheet));
    Type(Grid(), VK_RETURN);
    EXPECT_EQ(std::vector<long>{}, SelectedItems(sheet));
    EXPECT_EQ(0u, Recorder().Of(WM_SS_RETURN).size());
}

TEST_F(WindowGrid, AReturnKeyUpAloneActsAsReturn)
{
    ::SendMessageA(Grid(), WM_KEYUP, VK_RETURN, 0xC0000001);
    PumpAll();
    EXPECT_EQ(1u, Recorder().Of(WM_SS_RETURN).size());
    EXPECT_EQ(2, sheet.lGetCursorCol());
}

TEST_F(WindowGrid, SelectionCallsInRowMode)
{
    sheet.vSetClickSelect(3);
    EXPECT_EQ(-1, sheet.lGetCurSel());
    sheet.vSetCurSel(5, 0);
    EXPECT_EQ("CHANGING CHANGED MOVED", Recorder().Names());
    EXPECT_EQ(5, sheet.lGetCurSel());
    EXPECT_EQ(1, sheet.bGetSel(5));
    sheet.vSetSel(7, 1);
    EXPECT_EQ((std::vector<long>{5, 7}), SelectedItems(sheet));
    sheet.vSetSel(5, 0);
    EXPECT_EQ(-1, sheet.lGetCurSel());
    sheet.vSetSel(-2, 1);
    EXPECT_EQ(30, sheet.lGetSelCount());
    sheet.vSetCurSel(-1, 0);
    EXPECT_EQ(0, sheet.lGetSelCount());
    sheet.vSetClickSelect(1);
    EXPECT_EQ(0, sheet.lGetCurSel());
    EXPECT_EQ(0, sheet.bGetSel(5));
    sheet.vSetClickSelect(0);
    EXPECT_EQ(0, sheet.lGetSelCount());
}

TEST_F(WindowGrid, SelectionCallsInColumnMode)
{
    sheet.vSetClickSelect(2);
    sheet.vSetCurSel(3, 1);
    EXPECT_EQ("", Recorder().Names());
    EXPECT_EQ(3, sheet.lGetCurSel());
    sheet.vSetSel(5, 1);
    EXPECT_EQ((std::vector<long>{3, 5}), SelectedItems(sheet));
    EXPECT_EQ(0, sheet.bGetSel(4));
}

TEST_F(WindowGrid, CellModeSelectionCountsRows)
{
    Type(Grid(), VK_DOWN);
    Type(Grid(), VK_DOWN);
    Type(Grid(), VK_UP, kShift);
    Type(Grid(), VK_UP, kShift);
    EXPECT_EQ(3, sheet.lGetSelCount());
    EXPECT_EQ((std::vector<long>{3, 2, 1}), SelectedItems(sheet));
}

TEST_F(WindowGrid, ListBoxModeIsRowModeWithoutHeaderClicks)
{
    sheet.vSetClickSelect(0x31);
    sheet.vSetListBoxMode(1);
    EXPECT_EQ(3, sheet.iGetClickSelect());
    EXPECT_EQ(1, sheet.iGetListBoxMode());
    Type(Grid(), VK_DOWN);
    EXPECT_EQ(std::vector<long>{2}, SelectedItems(sheet));
}
