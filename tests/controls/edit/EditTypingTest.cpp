// A real edit window driven by keystrokes and EDIT messages.
#include <gtest/gtest.h>
#include "EditHost.h"
#include "KeyTyper.h"

using KeyTyper::PressKey;
using KeyTyper::TypeText;

// The focus leaves and comes back, as with Tab: the whole text is selected from position 0.
static void RefocusEdit(CQorEdit& edit, EditHost& host)
{
    ::SetFocus(host.hwnd());
    ::SetFocus(edit.m_hWnd);
}

class QorEditWindow : public ::testing::Test {
protected:
    void SetUp() override { TestEdit::s_insertMode = 1; }
    EditHost host;
};

TEST_F(QorEditWindow, TypingFollowsTheMask)
{
    struct Case { const char* mask; const char* typed; const char* display; const char* data; int caret; } cases[] = {
        {"99/9-AA", "12", "129-", "12", 4},
        {"99/9-AA", "12ab", "129-ab", "12ab", 6},
        {"99/9-AA", "1x2", "129-", "12", 4},
        {"999", "1a2", "12", "12", 2},
        {"LLL", "AbC", "abc", "abc", 3},
        {"UUU", "aBc", "ABC", "ABC", 3},
        {"AAA", "a1\xE4" "b", "ab", "ab", 2},
        {"NNN", "a-1", "a1", "a1", 2},
        {"XXX", "\xE4-1", "\xE4-1", "\xE4-1", 3},
        {"", "12", "", "", 0},
        {"99.99", "1234", "12.34", "1234", 5},
        {"99", "123", "12", "12", 2},
    };
    for (const Case& c : cases) {
        CQorEdit edit;
        MakeEdit(edit, host, c.mask);
        TypeText(edit.m_hWnd, c.typed);
        EXPECT_EQ(c.display, WindowText(edit.m_hWnd)) << c.mask << " " << c.typed;
        EXPECT_EQ(c.data, DataOf(edit, 1)) << c.mask << " " << c.typed;
        EXPECT_EQ(std::make_pair(c.caret, c.caret), Selection(edit.m_hWnd)) << c.mask << " " << c.typed;
        edit.DestroyWindow();
    }
}

TEST_F(QorEditWindow, TypingOnALiteralGoesToTheNextDataPosition)
{
    struct Case { const char* mask; const char* before; int selStart; int selEnd; const char* typed; const char* display; int changes; } cases[] = {
        // Right after the focus the whole text is selected, starting on the literal.
        {"(999)", "", -1, -1, "12", "(12", 2},
        {"D-99999", "", -1, -1, "5", "D-5", 1},
        {"D-99999", "53111", -1, -1, "10117", "D-10117", 5},
        {"99-999", "1234", 2, 2, "5", "12-534", 1},
        {"99-999", "1234", 2, 4, "5", "12-54", 1},
        // A character the next data position refuses is still refused.
        {"D-99999", "", -1, -1, "x", "D-", 0},
        // On a data position typing goes on as usual.
        {"99-999", "1234", 3, 3, "5", "12-534", 1},
        {"(999)", "", 1, 1, "12", "(12", 2},
        {"/U/X9", "", 2, 2, "7", "UX7", 1},
        // A literal at the end has no data position after it.
        {"99)", "12", 2, 2, "3", "12)", 0},
    };
    for (const Case& c : cases) {
        TestEdit edit;
        MakeEdit(edit, host, c.mask);
        edit.SetData(c.before, 0, 0, 1);
        if (c.selStart >= 0)
            edit.ForceSelection(c.selStart, c.selEnd);
        else
            RefocusEdit(edit, host);
        host.notifications().clear();
        TypeText(edit.m_hWnd, c.typed);
        EXPECT_EQ(c.display, WindowText(edit.m_hWnd)) << c.mask << " " << c.before << " " << c.selStart;
        EXPECT_EQ(c.changes, host.CountCode(EN_CHANGE)) << c.mask << " " << c.before << " " << c.selStart;
        edit.DestroyWindow();
    }
}

TEST_F(QorEditWindow, EachAcceptedCharacterReportsAChange)
{
    CQorEdit edit;
    MakeEdit(edit, host, "999", 77);
    EXPECT_EQ(1, host.CountCode(EN_SETFOCUS));
    TypeText(edit.m_hWnd, "1a2");
    EXPECT_EQ(2, host.CountCode(EN_CHANGE));
    for (const Notification& note : host.notifications()) {
        EXPECT_EQ(77u, note.id);
        EXPECT_EQ(edit.m_hWnd, note.from);
    }
    EXPECT_EQ((UINT)'2', edit.GetLastKey());
}

TEST_F(QorEditWindow, InsertModeRefusesWhenTheLastPositionIsFilled)
{
    TestEdit edit;
    MakeEdit(edit, host, "9999");
    TypeText(edit.m_hWnd, "1234");
    PressKey(edit.m_hWnd, VK_HOME);
    TypeText(edit.m_hWnd, "9");
    EXPECT_EQ("1234", WindowText(edit.m_hWnd));
    EXPECT_EQ(std::make_pair(0, 0), Selection(edit.m_hWnd));

    // Positions before the last may be unfilled: still full.
    CQorEdit gap;
    MakeEdit(gap, host, "999", 101);
    gap.SetData("1 3", 0, 0, 0);
    EXPECT_EQ("1", WindowText(gap.m_hWnd));
    PressKey(gap.m_hWnd, VK_END);
    TypeText(gap.m_hWnd, "2");
    EXPECT_EQ("1 3", DataOf(gap, 0));
}

TEST_F(QorEditWindow, InsertAndOverwrite)
{
    TestEdit edit;
    MakeEdit(edit, host, "99999");
    TypeText(edit.m_hWnd, "123");
    PressKey(edit.m_hWnd, VK_HOME);
    TypeText(edit.m_hWnd, "7");
    EXPECT_EQ("7123", WindowText(edit.m_hWnd));
    EXPECT_EQ(std::make_pair(1, 1), Selection(edit.m_hWnd));

    PressKey(edit.m_hWnd, VK_INSERT);
    EXPECT_EQ(0, TestEdit::s_insertMode);
    TypeText(edit.m_hWnd, "89");
    EXPECT_EQ("7893", WindowText(edit.m_hWnd));
    EXPECT_EQ(std::make_pair(3, 3), Selection(edit.m_hWnd));
    // Overwriting at the end extends the text up to the last position; beyond it is refused.
    PressKey(edit.m_hWnd, VK_END);
    TypeText(edit.m_hWnd, "45");
    EXPECT_EQ("78934", WindowText(edit.m_hWnd));
    EXPECT_EQ("78934", DataOf(edit, 1));

    PressKey(edit.m_hWnd, VK_INSERT);
    EXPECT_EQ(1, TestEdit::s_insertMode);
}

TEST_F(QorEditWindow, InsertModeIsSharedByTheClassAndCanBeLocked)
{
    TestEdit first, second;
    MakeEdit(first, host, "999", 100);
    MakeEdit(second, host, "999", 101);
    PressKey(second.m_hWnd, VK_INSERT);
    EXPECT_EQ(0, first.GetInsertMode());
    second.SetInsertModeCapable(0);
    PressKey(second.m_hWnd, VK_INSERT);
    EXPECT_EQ(0, first.GetInsertMode());
    first.SetReadOnly(1);
    PressKey(first.m_hWnd, VK_INSERT);
    EXPECT_EQ(0, second.GetInsertMode());

    // A plain edit always inserts.
    CQorEdit plain;
    MakeEdit(plain, host, "999", 102);
    PressKey(plain.m_hWnd, VK_INSERT);
    EXPECT_EQ(1, plain.GetInsertMode());
}

TEST_F(QorEditWindow, CaretSkipsLiterals)
{
    CQorEdit edit;
    MakeEdit(edit, host, "99-99");
    TypeText(edit.m_hWnd, "1234");
    EXPECT_EQ("12-34", WindowText(edit.m_hWnd));
    struct Step { UINT vk; int mods; int start; int end; } steps[] = {
        {VK_LEFT, 0, 4, 4},  {VK_LEFT, 0, 3, 3},  {VK_LEFT, 0, 1, 1},  {VK_LEFT, 0, 0, 0},
        {VK_LEFT, 0, 0, 0},  {VK_RIGHT, 0, 1, 1}, {VK_RIGHT, 0, 3, 3}, {VK_END, 0, 5, 5},
        {VK_RIGHT, 0, 5, 5}, {VK_HOME, KeyTyper::Shift, 0, 5}, {VK_END, 0, 5, 5},
        {VK_LEFT, KeyTyper::Shift, 4, 5}, {VK_LEFT, KeyTyper::Shift, 3, 5}, {VK_HOME, 0, 0, 0},
        {VK_RIGHT, KeyTyper::Shift, 0, 1}, {VK_END, KeyTyper::Shift, 0, 5},
    };
    for (const Step& s : steps) {
        PressKey(edit.m_hWnd, s.vk, s.mods);
        EXPECT_EQ(std::make_pair(s.start, s.end), Selection(edit.m_hWnd)) << s.vk << " " << s.mods;
    }
}

TEST_F(QorEditWindow, BackspaceAndDelete)
{
    struct Case { const char* mask; const char* typed; std::vector<UINT> keys; const char* display; int caret; } cases[] = {
        {"99999", "12345", {VK_HOME, VK_RIGHT, VK_DELETE}, "1345", 1},
        {"99999", "12345", {VK_LEFT, VK_LEFT, VK_BACK}, "1245", 2},
        {"99999", "12345", {VK_HOME, VK_BACK}, "12345", 0},
        {"99999", "12345", {VK_END, VK_DELETE}, "12345", 5},
        {"99-99", "1234", {VK_LEFT, VK_LEFT, VK_BACK}, "13-4", 1},
        {"99-99", "1234", {VK_HOME, VK_RIGHT, VK_DELETE}, "13-4", 1},
        {"99-99", "1234", {VK_END, VK_BACK, VK_BACK}, "12-", 3},
        // A character that the freed position refuses is dropped.
        {"99AA", "12ab", {VK_HOME, VK_DELETE}, "2", 0},
        {"99AA", "12ab", {VK_HOME, VK_RIGHT, VK_RIGHT, VK_BACK}, "1", 1},
        {"99AA", "12ab", {VK_END, VK_BACK}, "12a", 3},
        {"AA99", "ab12", {VK_HOME, VK_RIGHT, VK_DELETE}, "a", 1},
    };
    for (const Case& c : cases) {
        CQorEdit edit;
        MakeEdit(edit, host, c.mask);
        TypeText(edit.m_hWnd, c.typed);
        for (UINT vk : c.keys)
            PressKey(edit.m_hWnd, vk);
        EXPECT_EQ(c.display, WindowText(edit.m_hWnd)) << c.mask << " " << c.keys.size();
        EXPECT_EQ(std::make_pair(c.caret, c.caret), Selection(edit.m_hWnd)) << c.mask << " " << c.keys.size();
        edit.DestroyWindow();
    }
}

TEST_F(QorEditWindow, DeleteGapLeavesTheLastPositionUnfilled)
{
    CQorEdit edit;
    MakeEdit(edit, host, "99999");
    TypeText(edit.m_hWnd, "12345");
    PressKey(edit.m_hWnd, VK_HOME);
    PressKey(edit.m_hWnd, VK_RIGHT);
    PressKey(edit.m_hWnd, VK_DELETE);
    EXPECT_EQ("1345 ", DataOf(edit, 0));
    EXPECT_EQ(4, (int)SendMessageA(edit.m_hWnd, WM_GETTEXTLENGTH, 0, 0));
}

// A deletion keeps the field filled from the left: a character that cannot move to the freed
// place is dropped, what the field shows is what it holds, and typing goes on; a character
// typed over a selection takes its place.
TEST_F(QorEditWindow, DeletingAndReplacingKeepTheFieldWhole)
{
    const char* iban = "UU99 9999 9999 9999 9999 99";
    const char* ibanText = "DE89370400440532013000";
    struct Key { UINT vk; int modifiers; };
    struct Case {
        const char* mask; const char* typed; int selStart, selEnd; std::vector<Key> keys; const char* typedAfter;
        const char* display; const char* held;
    } cases[] = {
        {iban, ibanText, 0, 0, {{VK_DELETE, KeyTyper::None}}, "S", "SE", "SE"},
        {"999-AA", "123ab", 0, 0, {{VK_DELETE, KeyTyper::None}}, "", "23", "23"},
        {"999-AA", "123ab", 1, 1, {{VK_BACK, KeyTyper::None}}, "4", "423-", "423"},
        {"99999-UU", "12345DE", 1, 2, {{VK_DELETE, KeyTyper::None}}, "", "1345", "1345"},
        {"99999-UU", "12345DE", 1, 2, {{'X', KeyTyper::Control}}, "", "1345", "1345"},
        {iban, ibanText, 1, 2, {}, "S", "DS89 3704 0044 0532 0130 00", "DS89370400440532013000"},
        {"99999-UU", "12345DE", 1, 3, {}, "7", "1745", "1745"},
    };
    for (const Case& c : cases) {
        std::string label = std::string(c.mask) + " " + std::to_string(c.selStart) + "-" + std::to_string(c.selEnd);
        CQorEdit edit;
        MakeEdit(edit, host, c.mask);
        TypeText(edit.m_hWnd, c.typed);
        SendMessageA(edit.m_hWnd, EM_SETSEL, c.selStart, c.selEnd);
        for (const Key& key : c.keys)
            PressKey(edit.m_hWnd, key.vk, key.modifiers);
        TypeText(edit.m_hWnd, c.typedAfter);
        EXPECT_EQ(c.display, WindowText(edit.m_hWnd)) << label;
        EXPECT_EQ(c.held, DataOf(edit, 1)) << label;
        edit.DestroyWindow();
    }
}

// The host writes other text into the focused field: the caret keeps its index and is drawn
// there, after the new characters.
TEST_F(QorEditWindow, TextSetByTheHostDrawsTheCaretAtItsIndex)
{
    CQorEdit edit;
    MakeEdit(edit, host, "XXXXXXXX");
    TypeText(edit.m_hWnd, "iii");
    edit.SetData("WWWWW", 0, 0, 1);
    EXPECT_EQ(std::make_pair(3, 3), Selection(edit.m_hWnd));
    HDC dc = ::GetDC(edit.m_hWnd);
    HGDIOBJ old = edit.GetFont() != NULL ? ::SelectObject(dc, edit.GetFont()->m_hObject) : NULL;
    SIZE www = {0, 0};
    ::GetTextExtentPoint32A(dc, "WWW", 3, &www);
    if (old != NULL)
        ::SelectObject(dc, old);
    ::ReleaseDC(edit.m_hWnd, dc);
    POINT caret = {0, 0};
    ASSERT_TRUE(::GetCaretPos(&caret));
    EXPECT_EQ(www.cx + 3, caret.x);
}

TEST_F(QorEditWindow, TypingReplacesASelectionAndCtrlDeleteClearsAll)
{
    CQorEdit edit;
    MakeEdit(edit, host, "99-99");
    TypeText(edit.m_hWnd, "1234");
    SendMessageA(edit.m_hWnd, EM_SETSEL, 1, 4);
    EXPECT_EQ(std::make_pair(1, 4), Selection(edit.m_hWnd));
    TypeText(edit.m_hWnd, "9");
    EXPECT_EQ("19-4", WindowText(edit.m_hWnd));
    EXPECT_EQ(std::make_pair(3, 3), Selection(edit.m_hWnd));

    PressKey(edit.m_hWnd, VK_DELETE, KeyTyper::Control);
    EXPECT_EQ("", WindowText(edit.m_hWnd));
    EXPECT_EQ("", DataOf(edit, 1));
}

TEST_F(QorEditWindow, BackspacesAreUndoneTogether)
{
    CQorEdit edit;
    MakeEdit(edit, host, "99999");
    TypeText(edit.m_hWnd, "12345");
    EXPECT_EQ(0, (int)SendMessageA(edit.m_hWnd, EM_CANUNDO, 0, 0));
    for (int i = 0; i < 3; ++i)
        PressKey(edit.m_hWnd, VK_BACK);
    EXPECT_EQ("12", WindowText(edit.m_hWnd));
    EXPECT_EQ(1, (int)SendMessageA(edit.m_hWnd, EM_CANUNDO, 0, 0));
    EXPECT_EQ(1, (int)SendMessageA(edit.m_hWnd, EM_UNDO, 0, 0));
    EXPECT_EQ("12345", WindowText(edit.m_hWnd));
    EXPECT_EQ(std::make_pair(0, 5), Selection(edit.m_hWnd));
    // A second undo swaps back.
    PressKey(edit.m_hWnd, 'Z', KeyTyper::Control);
    EXPECT_EQ("12", WindowText(edit.m_hWnd));
    SendMessageA(edit.m_hWnd, EM_EMPTYUNDOBUFFER, 0, 0);
    EXPECT_EQ(0, (int)SendMessageA(edit.m_hWnd, EM_UNDO, 0, 0));
}

TEST_F(QorEditWindow, EditMessages)
{
    CQorEdit edit;
    MakeEdit(edit, host, "99.99");
    edit.SetData("1205", 0, 0, 1);
    char small[4];
    EXPECT_EQ(3, (int)SendMessageA(edit.m_hWnd, WM_GETTEXT, sizeof small, (LPARAM)small));
    EXPECT_STREQ("12.", small);
    EXPECT_EQ(0, (int)SendMessageA(edit.m_hWnd, WM_GETTEXT, 0, (LPARAM)small));
    EXPECT_EQ(1, (int)SendMessageA(edit.m_hWnd, WM_SETTEXT, 0, (LPARAM)"77.77"));
    EXPECT_EQ("12.05", WindowText(edit.m_hWnd));

    SendMessageA(edit.m_hWnd, EM_SETMODIFY, 1, 0);
    EXPECT_EQ(1, (int)SendMessageA(edit.m_hWnd, EM_GETMODIFY, 0, 0));
    EXPECT_EQ(1, edit.GetModify());
    HFONT font = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
    SendMessageA(edit.m_hWnd, WM_SETFONT, (WPARAM)font, 1);
    EXPECT_EQ((LRESULT)font, SendMessageA(edit.m_hWnd, WM_GETFONT, 0, 0));
    EXPECT_EQ(font, (HFONT)edit.GetFont()->m_hObject);

    SendMessageA(edit.m_hWnd, EM_SETSEL, 0, -1);
    EXPECT_EQ(MAKELRESULT(0, 5), SendMessageA(edit.m_hWnd, EM_GETSEL, 0, 0));
    EXPECT_EQ((LRESULT)(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_HASSETSEL | DLGC_DEFPUSHBUTTON),
              SendMessageA(edit.m_hWnd, WM_GETDLGCODE, 0, 0));

    // Read-only: no typing, no deleting, no caret moves, and the window stays enabled.
    SendMessageA(edit.m_hWnd, EM_SETREADONLY, 1, 0);
    EXPECT_TRUE(IsWindowEnabled(edit.m_hWnd));
    PressKey(edit.m_hWnd, VK_BACK);
    TypeText(edit.m_hWnd, "3");
    EXPECT_EQ("12.05", WindowText(edit.m_hWnd));
    EXPECT_EQ(-1, edit.MoveCursor(3, 0, 0));
    edit.SetReadOnly(0);
    edit.SetReadOnly(1);
    EXPECT_FALSE(IsWindowEnabled(edit.m_hWnd));
    edit.SetReadOnly(0);
    EXPECT_TRUE(IsWindowEnabled(edit.m_hWnd));
}

TEST_F(QorEditWindow, NoFocusNoCaretMoves)
{
    CQorEdit edit, other;
    MakeEdit(edit, host, "9999", 100);
    TypeText(edit.m_hWnd, "1234");
    PressKey(edit.m_hWnd, VK_LEFT);
    MakeEdit(other, host, "99", 101); // takes the focus
    EXPECT_EQ(std::make_pair(0, 0), Selection(edit.m_hWnd));
    EXPECT_EQ(-1, edit.MoveCursor(4, 0, 0));
    edit.SetSel(1, 3);
    EXPECT_EQ(std::make_pair(0, 0), Selection(edit.m_hWnd));
    EXPECT_EQ("1234", WindowText(edit.m_hWnd));
}

TEST_F(QorEditWindow, ClearDataRangeReportsAChange)
{
    TestEdit edit;
    MakeEdit(edit, host, "99-99", 55);
    edit.SetData("1234", 0, 0, 1);
    host.notifications().clear();
    EXPECT_EQ(0, edit.ClearDataRange(0, 2));
    EXPECT_EQ("34", DataOf(edit, 1));
    EXPECT_EQ(1, host.CountCode(EN_CHANGE));
    // Overwrite mode leaves the gap where it is.
    edit.SetData("1234", 0, 0, 1);
    TestEdit::s_insertMode = 0;
    EXPECT_EQ(0, edit.ClearDataRange(0, 2));
    EXPECT_EQ("  34", DataOf(edit, 0));
    EXPECT_EQ(2, host.CountCode(EN_CHANGE));
}

TEST_F(QorEditWindow, ThousandsRegroupingKeepsTheCaret)
{
    TestEdit edit;
    edit.SetKind(CQorEdit::eKindInt);
    MakeEdit(edit, host, "9999999");
    edit.SetSeparator(1);
    const char* expected[] = {"1", "12", "123", "1.234", "12.345", "123.456", "1.234.567"};
    std::string digits = "1234567";
    for (size_t i = 0; i < digits.size(); ++i) {
        TypeText(edit.m_hWnd, digits.substr(i, 1));
        edit.DynMaske();
        EXPECT_EQ(expected[i], WindowText(edit.m_hWnd));
        int end = (int)strlen(expected[i]);
        EXPECT_EQ(std::make_pair(end, end), Selection(edit.m_hWnd)) << expected[i];
    }
    EXPECT_EQ("1234567", DataOf(edit, 1));
    // Removing a digit regroups back.
    PressKey(edit.m_hWnd, VK_HOME);
    PressKey(edit.m_hWnd, VK_DELETE);
    edit.DynMaske();
    EXPECT_EQ("234.567", WindowText(edit.m_hWnd));
    EXPECT_EQ(std::make_pair(0, 0), Selection(edit.m_hWnd));
}
