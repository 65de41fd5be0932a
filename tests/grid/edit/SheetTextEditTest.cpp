// The text editor: opened by typing, F2 and double clicks, the value written back with
// WM_SS_CELLCHANGE, and the cursor moved by the key that left the editor.
#include <cstring>
#include "EditHost.h"
#include "grid/edit/DataEdit.h"

TEST_F(EditGrid, TypingALetterOpensAnEmptyEditorHoldingJustThatLetter)
{
    // Virtual key K without Shift translates to the character k, hence the lowercase editor text.
    Key('K');
    CDataEdit* pEdit = dynamic_cast<CDataEdit*>(Editor());
    ASSERT_TRUE(pEdit != NULL);
    // Control ID 1 is what the EN_CHANGE notifications carry in their low word, as counted in
    // TheHostSeesTheChangesAsTheyAreTyped.
    EXPECT_EQ(1, pEdit->GetDlgCtrlID());
    EXPECT_EQ("k", EditorText());
    // Typing opens an empty editor rather than one holding the cell's value. Nothing reaches the
    // cell until the editor is left, so row 1's text cell still reads Alt.
    TypeKeys("Neu");
    EXPECT_EQ("kNeu", EditorText());
    EXPECT_EQ("Alt", CellText(kColText, 1));
}

TEST_F(EditGrid, TheEditorSitsOverItsCellWithTheCellsFont)
{
    GoTo(kColText, 2);
    Key(VK_F2);
    ASSERT_TRUE(Editor() != NULL);
    CRect cell, editor;
    sheet.vGetCellRect(kColText, 2, cell);
    // GetWindowRect yields screen coordinates. The two ScreenToClient calls convert the top-left
    // and bottom-right points in place into grid client coordinates to compare with the cell
    // rectangle.
    Editor()->GetWindowRect(&editor);
    ::ScreenToClient(Grid(), (POINT*)&editor.left);
    ::ScreenToClient(Grid(), (POINT*)&editor.right);
    EXPECT_EQ(cell.left, editor.left);
    EXPECT_EQ(cell.right - 1, editor.right) << "the column's line stays visible";
    // The editor may start up to one pixel above the cell, over the row line, but must not reach
    // lower than the cell's bottom.
    EXPECT_GE(editor.top, cell.top - 1);
    EXPECT_LE(editor.bottom, cell.bottom) << "the next row stays visible";
    // The fonts are compared by height and face name read through GetObjectA, not by handle, so an
    // equal font in a separate HFONT still passes.
    LOGFONT editorFont = {}, cellFont = {};
    ::GetObjectA((HFONT)Editor()->SendMessage(WM_GETFONT), sizeof editorFont, &editorFont);
    QGS_CELLFORMAT format;
    sheet.vGetFormat(kColText, 2, &format);
    ::GetObjectA(format.hFont, sizeof cellFont, &cellFont);
    EXPECT_EQ(cellFont.lfHeight, editorFont.lfHeight);
    EXPECT_STREQ(cellFont.lfFaceName, editorFont.lfFaceName);
}

TEST_F(EditGrid, ReturnWritesTheTextBackNotifiesAndMovesOnLikeTab)
{
    GoTo(kColText, 2);
    TypeKeys("Neu");
    Key(VK_RETURN);
    EXPECT_EQ("Neu", CellText(kColText, 2));
    EXPECT_EQ(Grid(), ::GetFocus());
    std::vector<EditNote> changes = NotesOf(WM_SS_CELLCHANGE);
    ASSERT_EQ(1u, changes.size());
    EXPECT_EQ(77u, changes[0].wParam);
    EXPECT_FALSE(changes[0].editorAlive);   // posted after the editor closed
    // memcmp checks every byte of the notification structure, so all fields of the expected value
    // must match, not just column and row.
    const SS_CELLNOTIFY expected = {kColText, 2, 1, 1, 0};
    EXPECT_EQ(0, memcmp(&expected, &changes[0].cell, sizeof expected));
    // With tab-after-return on, Return moves like Tab: from the text column to kColLong on the
    // same row.
    EXPECT_EQ(kColLong, sheet.lGetCursorCol());
    EXPECT_EQ(2, sheet.lGetCursorRow());
    // The grid handed its focus to the editor and took it back without telling the host.
    EXPECT_TRUE(NotesOf(WM_SS_SETFOCUS).empty());
    EXPECT_TRUE(NotesOf(WM_SS_KILLFOCUS).empty());
}

TEST_F(EditGrid, TheLeavingKeyMovesTheCursor)
{
    struct Case {
        UINT key;
        int modifiers;
        long col, row;
        const char* cell;
    } cases[] = {
        {VK_TAB, 0, kColLong, 3, "neu"},
        {VK_TAB, kShiftKey, kColDateTime, 2, "neu"},
        {VK_RETURN, 0, kColLong, 3, "neu"},
        {VK_DOWN, 0, kColText, 4, "neu"},
        {VK_UP, 0, kColText, 2, "neu"},
        {VK_ESCAPE, 0, kColText, 3, "Alt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each case resets the cell and cursor, since the previous case's leaving key moved the
        // cursor and may have written neu.
        sheet.vSetStringData(kColText, 3, "Alt");
        sheet.vMoveCursor(kColText, 3, 0, 0, 1);
        // Clearing the notes makes the CELLCHANGE count below belong to this case alone.
        ClearNotes();
        TypeKeys("neu");
        ASSERT_EQ("neu", EditorText());
        // Shift+Tab from the text column goes back to kColDateTime on row 2, while Down and Up
        // move one row and still write neu back.
        Key(c.key, c.modifiers);
        EXPECT_EQ(NULL, Editor());
        EXPECT_EQ(c.cell, CellText(kColText, 3));
        EXPECT_EQ(c.col, sheet.lGetCursorCol());
        EXPECT_EQ(c.row, sheet.lGetCursorRow());
        // Escape alone discards neu and posts no CELLCHANGE; each other leaving key writes back
        // and posts exactly one.
        EXPECT_EQ(c.key == VK_ESCAPE ? 0u : 1u, NotesOf(WM_SS_CELLCHANGE).size());
    }
}

TEST_F(EditGrid, F2EditsTheCurrentValueAndEscapeKeepsItWithItsSelection)
{
    GoTo(kColText, 1);
    Key(VK_F2);
    EXPECT_EQ("Alt", EditorText());
    TypeKeys("er");
    EXPECT_EQ("Alter", EditorText());
    Key(VK_ESCAPE);
    EXPECT_EQ("Alt", CellText(kColText, 1));
    EXPECT_TRUE(NotesOf(WM_SS_CELLCHANGE).empty());
    EXPECT_EQ(kColText, sheet.lGetCursorCol());
    EXPECT_EQ(1, sheet.lGetCursorRow());
    int start = -1, end = -1;
    sheet.vGetEditSel(start, end);
    // The kept selection is the caret where the editor left it after typing er: 5, the length of
    // Alter, with nothing selected.
    EXPECT_EQ(5, start);
    EXPECT_EQ(5, end);
}

TEST_F(EditGrid, WithoutTabAfterReturnTheHostGetsReturn)
{
    // Return then still writes x back, but it goes to the host as WM_SS_RETURN and leaves the
    // cursor in the text column.
    sheet.vTabAfterReturn(0);
    TypeKeys("x");
    Key(VK_RETURN);
    EXPECT_EQ("x", CellText(kColText, 1));
    EXPECT_EQ(1u, NotesOf(WM_SS_RETURN).size());
    EXPECT_EQ(kColText, sheet.lGetCursorCol());
}

TEST_F(EditGrid, TheHostSeesTheChangesAsTheyAreTyped)
{
    // Clearing the flag first shows that typing alone sets it.
    sheet.SetModified(0);
    TypeKeys("ab");
    int changes = 0;
    // The first character opens the editor and still counts, so a and b give two EN_CHANGE
    // notifications from control ID 1.
    for (const EditNote& note : NotesOf(WM_COMMAND))
        if (LOWORD(note.wParam) == 1 && HIWORD(note.wParam) == EN_CHANGE)
            ++changes;
    EXPECT_EQ(2, changes);
    EXPECT_EQ(1, sheet.IsModified());
}

TEST_F(EditGrid, SendModeDeliversTheChangeWhileTheEditorCloses)
{
    sheet.vUseSendMessageOnEditClose(1);
    TypeKeys("s");
    Key(VK_TAB);
    std::vector<EditNote> changes = NotesOf(WM_SS_CELLCHANGE);
    ASSERT_EQ(1u, changes.size());
    // Unlike the notification posted after Return, the sent one arrives while the editor window
    // still exists.
    EXPECT_TRUE(changes[0].editorAlive);
    EXPECT_EQ(kColText, changes[0].cell.lCol);
}

TEST_F(EditGrid, ADoubleClickOpensTheEditorWithTheValue)
{
    DoubleClick(kColText, 3);
    EXPECT_EQ(3, sheet.lGetCursorRow());
    ASSERT_TRUE(dynamic_cast<CDataEdit*>(Editor()) != NULL);
    EXPECT_EQ("Alt", EditorText());
    // The grid answers the double click itself by opening the editor, so the host gets no
    // WM_SS_DBLCLICKED.
    EXPECT_TRUE(NotesOf(WM_SS_DBLCLICKED).empty());
}

TEST_F(EditGrid, F2OnTheOpenEditorOnlyFocusesIt)
{
    GoTo(kColText, 2);
    Key(VK_F2);
    HWND editor = ::GetFocus();
    ASSERT_EQ(Grid(), ::GetParent(editor));
    // The F2 that a double click posts, while the editor is open.
    ::PostMessageA(Grid(), WM_KEYDOWN, VK_F2, 0);
    Pump();
    EXPECT_EQ(editor, ::GetFocus());
    EXPECT_EQ("Alt", EditorText());
    // Counting the grid's child windows checks that the second F2 made no second editor.
    int editors = 0;
    for (HWND child = ::GetWindow(Grid(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        ++editors;
    EXPECT_EQ(1, editors);
}

TEST_F(EditGrid, CtrlReturnBreaksTheLineOfAMultiLineCell)
{
    sheet.vSetStringFormat(kColText, 1, 20, SS_ALIGN_LEFT | SS_ALIGN_MULTILINE);
    sheet.vSetStringData(kColText, 1, "a");
    Key(VK_F2);
    // With Ctrl held, Return breaks the line inside the editor instead of leaving it, giving the
    // CR LF pair in a\r\nb.
    Key(VK_RETURN, kCtrlKey);
    ASSERT_TRUE(Editor() != NULL);
    TypeKeys("b");
    EXPECT_EQ("a\r\nb", EditorText());
    // Tab still leaves a multi-line editor.
    Key(VK_TAB);
    EXPECT_EQ(NULL, Editor());
}
