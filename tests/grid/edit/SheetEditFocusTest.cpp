// The editor and the world around it: the focus moving elsewhere, scrolling, program calls
// that drop the editor, and the format message.
#include "EditHost.h"
#include "MessageBoxCatcher.h"

// Giving the focus to the host writes the typed text and reports it and the focus loss once each,
// leaving the cursor in place; refocusing the grid then gives one focus notice.
TEST_F(EditGrid, FocusMovingElsewhereKeepsTheValueAndIsReported)
{
    GoTo(kColText, 2);
    TypeKeys("weg");
    ::SetFocus(host);
    Pump();
    EXPECT_EQ("weg", CellText(kColText, 2));
    EXPECT_EQ(1u, NotesOf(WM_SS_CELLCHANGE).size());
    EXPECT_EQ(1u, NotesOf(WM_SS_KILLFOCUS).size());
    // Unlike Return in the date test below, losing the focus does not move the cursor.
    EXPECT_EQ(kColText, sheet.lGetCursorCol());
    EXPECT_EQ(2, sheet.lGetCursorRow());
    ::SetFocus(Grid());
    EXPECT_EQ(1u, NotesOf(WM_SS_SETFOCUS).size());
}

// One scroll line moves the open editor along with its cell; two more take the cell out of view,
// which closes the editor, returns the focus to the grid and sends one change notice.
TEST_F(EditGrid, TheEditorFollowsAScrollAndClosesWhenItsCellLeavesTheView)
{
    sheet.vMoveCursor(kColDouble, 1, 0, 0, 1);
    Key(VK_F2);
    ASSERT_TRUE(Editor() != NULL);
    HWND editor = ::GetFocus();
    CRect before, after, cell;
    ::GetWindowRect(editor, &before);
    ::SendMessageA(Grid(), WM_HSCROLL, SB_LINERIGHT, 0);
    ASSERT_EQ(2, sheet.lGetBaseCol());
    ::GetWindowRect(editor, &after);
    EXPECT_EQ(before.left - kColWidth, after.left);
    sheet.vGetCellRect(kColDouble, 1, cell);
    ::ClientToScreen(Grid(), (POINT*)&cell.left);
    EXPECT_EQ(cell.left, after.left) << "the editor stands on its cell again";
    EXPECT_EQ(before.top, after.top);
    ASSERT_EQ(editor, ::GetFocus());
    ::SendMessageA(Grid(), WM_HSCROLL, SB_LINERIGHT, 0);
    ::SendMessageA(Grid(), WM_HSCROLL, SB_LINERIGHT, 0);
    Pump();
    EXPECT_EQ(Grid(), ::GetFocus());
    EXPECT_EQ(1u, NotesOf(WM_SS_CELLCHANGE).size());
}

TEST_F(EditGrid, ClearingTheGridDropsTheEditor)
{
    TypeKeys("x");
    ASSERT_TRUE(Editor() != NULL);
    sheet.vClear();
    Pump();
    EXPECT_EQ(Grid(), ::GetFocus());
    // No child window is left, so the editor was destroyed, not just hidden.
    EXPECT_EQ(NULL, ::GetWindow(Grid(), GW_CHILD));
    EXPECT_EQ(0, sheet.lGetMaxRow());
}

TEST_F(EditGrid, AnEditorOpensAfterTheCursorMovedAndItsNoticesWentOut)
{
    GoTo(kColText, 1);
    Key('Q');
    // GoTo's cursor notice went out before the key opened the editor, so exactly one is counted.
    EXPECT_EQ(1u, NotesOf(WM_SS_CURSORCHANGED).size());
    ASSERT_TRUE(Editor() != NULL);
    // An open editor holds the cursor.
    sheet.vMoveCursor(kColLong, 3, 0, 0, 0);
    EXPECT_EQ(kColText, sheet.lGetCursorCol());
    Key(VK_ESCAPE);
}

// The date edit corrects an impossible date when it loses the focus (with its own
// warning); the grid takes the corrected date.
TEST_F(EditGrid, AnImpossibleDateIsCorrectedByTheEditAndThatDateWritten)
{
    MessageBoxCatcher boxes(IDOK);
    sheet.vMoveCursor(kColDate, 2, 0, 0, 1);
    TypeKeys("31.02.2025");
    Key(VK_RETURN);
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_NE(std::string::npos, boxes.Last().text.find("Datum"));
    EXPECT_EQ(NULL, Editor());
    CDate date;
    ASSERT_EQ(1, sheet.bGetCDateData(kColDate, 2, date));
    EXPECT_TRUE(date.IstGueltig());
    EXPECT_NE(CellText(kColDate, 2), "01.03.24");
    EXPECT_EQ(1u, NotesOf(WM_SS_CELLCHANGE).size());
    // Return after the correction still moves the cursor on, here to the list column.
    EXPECT_EQ(kColList, sheet.lGetCursorCol());
}
