// The label-list editor: the labels it offers, choosing by keys, clearing by Space, the
// list-selection notices and list-box mode.
#include "EditHost.h"
#include "grid/edit/LabelListBox.h"

namespace {
// Reads every entry's text in list order, so tests compare what is offered entry by entry; an
// empty list gives an empty vector.
std::vector<std::string> Items(CLabelListBox* pList)
{
    std::vector<std::string> items;
    for (int i = 0; i < pList->GetCount(); ++i) {
        CString text;
        pList->GetLBText(i, text);
        items.push_back((const char*)text);
    }
    return items;
}
}

TEST_F(EditGrid, F2DropsTheListWithTheCellsLabelChosen)
{
    sheet.vMoveCursor(kColList, 1, 0, 0, 1);
    sheet.vSetListData(kColList, 1, kGreen);
    Key(VK_F2);
    CLabelListBox* pList = dynamic_cast<CLabelListBox*>(Editor());
    ASSERT_TRUE(pList != NULL);
    // The list editor carries control ID 2.
    EXPECT_EQ(2, pList->GetDlgCtrlID());
    EXPECT_TRUE(pList->GetDroppedState());
    EXPECT_EQ((std::vector<std::string>{"rot", "gr\xFCn", "blau"}), Items(pList));
    // The selected index is the entry's position, while its item data carries the label value;
    // here index 1 holds kGreen.
    EXPECT_EQ(1, pList->GetCurSel());
    EXPECT_EQ(kGreen, (long)pList->GetItemData(1));
}

TEST_F(EditGrid, AnInactiveLabelIsOfferedOnlyToTheCellThatHoldsIt)
{
    short list = 1;
    // The last argument 0 makes kGreen of list 1 inactive: row 1 still holds it and keeps it on
    // offer, while row 2 does not and sees only two labels.
    sheet.vActivateLabel(list, kGreen, 0);
    sheet.vSetListData(kColList, 1, kGreen);
    sheet.vMoveCursor(kColList, 1, 0, 0, 1);
    Key(VK_F2);
    ASSERT_TRUE(dynamic_cast<CLabelListBox*>(Editor()) != NULL);
    EXPECT_EQ((std::vector<std::string>{"rot", "gr\xFCn", "blau"}), Items(dynamic_cast<CLabelListBox*>(Editor())));
    Key(VK_ESCAPE);
    sheet.vMoveCursor(kColList, 2, 0, 0, 1);
    Key(VK_F2);
    ASSERT_TRUE(dynamic_cast<CLabelListBox*>(Editor()) != NULL);
    EXPECT_EQ((std::vector<std::string>{"rot", "blau"}), Items(dynamic_cast<CLabelListBox*>(Editor())));
}

TEST_F(EditGrid, ChoosingWithDownAndReturnWritesTheLabelAndMovesOn)
{
    sheet.vMoveCursor(kColList, 2, 0, 0, 1);
    Key(VK_F2);
    Key(VK_DOWN);
    // The selection notice carries the label value in lParam, not the entry's index.
    std::vector<EditNote> selections = NotesOf(WM_SS_LISTSELCHANGE);
    ASSERT_FALSE(selections.empty());
    EXPECT_EQ(kGreen, selections.back().lParam);
    Key(VK_RETURN);
    EXPECT_EQ(NULL, Editor());
    long value = 0;
    EXPECT_EQ(1, sheet.bGetListData(kColList, 2, value));
    EXPECT_EQ(kGreen, value);
    EXPECT_EQ(1u, NotesOf(WM_SS_CELLCHANGE).size());
    // Return wrote the label and moved the cursor on to the time column.
    EXPECT_EQ(kColTime, sheet.lGetCursorCol());
}

TEST_F(EditGrid, ATypedLetterChoosesTheLabelItStarts)
{
    sheet.vMoveCursor(kColList, 3, 0, 0, 1);
    Key('B');
    Key(VK_TAB);
    long value = 0;
    sheet.bGetListData(kColList, 3, value);
    EXPECT_EQ(kBlue, value);
}

TEST_F(EditGrid, SpaceClearsTheChoiceAndTheCellBecomesMissingKeepingItsValue)
{
    sheet.vSetListData(kColList, 4, kBlue);
    sheet.vMoveCursor(kColList, 4, 0, 0, 1);
    Key(VK_F2);
    Key(VK_SPACE);
    // Space leaves no entry selected; Return then marks the cell missing while its stored value
    // stays kBlue, and this counts as one change.
    EXPECT_EQ(-1, dynamic_cast<CLabelListBox*>(Editor())->GetCurSel());
    Key(VK_RETURN);
    EXPECT_EQ(NULL, Editor());
    EXPECT_TRUE(sheet.Cells().IsMissing(kColList, 4));
    EXPECT_EQ(kBlue, sheet.Cells().Value(kColList, 4).lValue);
    EXPECT_EQ(1u, NotesOf(WM_SS_CELLCHANGE).size());
}

TEST_F(EditGrid, EscapeInTheListKeepsTheCellAndReportsNoChoice)
{
    sheet.vMoveCursor(kColList, 2, 0, 0, 1);
    Key(VK_F2);
    Key(VK_DOWN);
    // Dropping the notices from Down leaves only what Escape sends: one selection notice with -1
    // and no change notice.
    ClearNotes();
    Key(VK_ESCAPE);
    long value = 0;
    sheet.bGetListData(kColList, 2, value);
    EXPECT_EQ(kRed, value);
    EXPECT_TRUE(NotesOf(WM_SS_CELLCHANGE).empty());
    std::vector<EditNote> selections = NotesOf(WM_SS_LISTSELCHANGE);
    ASSERT_EQ(1u, selections.size());
    EXPECT_EQ(-1, selections[0].lParam);
    int start = 0, end = 0;
    // After Escape the edit selection reads -1 at both ends.
    sheet.vGetEditSel(start, end);
    EXPECT_EQ(-1, start);
    EXPECT_EQ(-1, end);
}

TEST_F(EditGrid, InListBoxModeEscapeKeepsTheChoiceAndPassesNoKey)
{
    // In list-box mode 2, Escape closes the list but keeps the choice made with Down, and the
    // cursor stays on the cell.
    sheet.vSetListBoxMode(2);
    sheet.vMoveCursor(kColList, 2, 0, 0, 1);
    Key(VK_F2);
    Key(VK_DOWN);
    Key(VK_ESCAPE);
    EXPECT_EQ(NULL, Editor());
    long value = 0;
    sheet.bGetListData(kColList, 2, value);
    EXPECT_EQ(kGreen, value);
    EXPECT_EQ(kColList, sheet.lGetCursorCol());
    EXPECT_EQ(2, sheet.lGetCursorRow());
}

TEST_F(EditGrid, AltDownAndF4DropTheList)
{
    sheet.vMoveCursor(kColList, 1, 0, 0, 1);
    Key(VK_DOWN, kAltKey);
    ASSERT_TRUE(dynamic_cast<CLabelListBox*>(Editor()) != NULL);
    EXPECT_EQ(0, dynamic_cast<CLabelListBox*>(Editor())->GetCurSel());
    // Escape closes the first list so that F4 opens a new one; both start on index 0.
    Key(VK_ESCAPE);
    Key(VK_F4);
    ASSERT_TRUE(dynamic_cast<CLabelListBox*>(Editor()) != NULL);
    EXPECT_EQ(0, dynamic_cast<CLabelListBox*>(Editor())->GetCurSel());
}

TEST_F(EditGrid, APressOnTheDropDownButtonOpensTheListOfThatCell)
{
    CRect cell;
    sheet.vGetCellRect(kColList, 2, cell);
    // Four pixels inside the cell's right edge, at mid-height, lies the drop-down button.
    LPARAM at = MAKELPARAM(cell.right - 4, cell.CenterPoint().y);
    ::PostMessageA(Grid(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageA(Grid(), WM_LBUTTONUP, 0, at);
    // Posted messages reach the grid only when the queue is pumped.
    Pump();
    CLabelListBox* pList = dynamic_cast<CLabelListBox*>(Editor());
    ASSERT_TRUE(pList != NULL);
    EXPECT_EQ(kColList, sheet.lGetCursorCol());
    EXPECT_EQ(2, sheet.lGetCursorRow());
    EXPECT_TRUE(pList->GetDroppedState());
    EXPECT_EQ(0, pList->GetCurSel());
}
