// Rules of a masked field that hold for any mask: literals of every code-page-1252 byte,
// characters that move only into positions that accept them, a display built from the
// positions, a new mask that starts a new field, and answers for out-of-range arguments.
#include <gtest/gtest.h>
#include "EditHost.h"
#include "KeyTyper.h"

using KeyTyper::PressKey;
using KeyTyper::TypeText;

namespace {
std::string Full(const CQorEdit& edit)
{
    CString full;
    edit.GetString(full);
    return std::string((const char*)full, full.GetLength());
}

std::string Display(const CQorEdit& edit)
{
    CString display;
    edit.GetText(display);
    return (const char*)display;
}
}

TEST(QorEditLiterals, EveryCodePageByteIsALiteral)
{
    // Among them the bytes that equal a mask character with the high bit set:
    // \xB9 = '9', \xC1 = 'A', \xCE = 'N', \xCC = 'L', \xD5 = 'U', \xD8 = 'X'.
    struct Case { const char* mask; const char* text; const char* display; const char* data; } cases[] = {
        {"Gr\xF6\xDF" "e: 999", "12", "Gr\xF6\xDF" "e: 12", "12"},
        {"\xD8-99", "a12", "\xD8-12", "12"},
        {"\xB9" "99", "57", "\xB9" "57", "57"},
        {"99 \xC1\xCE\xCC\xD5 AA", "12xy", "12 \xC1\xCE\xCC\xD5 xy", "12xy"},
        {"\xC4\xD6\xDC\xE4\xF6\xFC-9", "3", "\xC4\xD6\xDC\xE4\xF6\xFC-3", "3"},
        {"9\x80" "9\xFF", "12", "1\x80" "2\xFF", "12"},
    };
    for (const Case& c : cases) {
        CQorEdit edit;
        edit.SetMask(c.mask, 0);
        ASSERT_EQ(1, edit.SetData(c.text, 0, 0, 1)) << c.mask;
        EXPECT_EQ(c.display, Display(edit)) << c.mask;
        EXPECT_EQ(c.data, DataOf(edit, 1)) << c.mask;
        CString mask;
        edit.GetMask(mask);
        EXPECT_EQ(strlen(c.mask), (size_t)mask.GetLength()) << c.mask;
    }
}

TEST(QorEditLiterals, UndoKeepsLiteralsApartFromData)
{
    EditHost host;
    CQorEdit edit;
    MakeEdit(edit, host, "\xD8-99");
    edit.SetData("12", 0, 0, 1);
    edit.PullChar(3, 2, 1); // takes the snapshot
    edit.RefreshDisplay(0);
    EXPECT_EQ("\xD8-2", Display(edit));
    ASSERT_EQ(1, (int)SendMessageA(edit.m_hWnd, EM_UNDO, 0, 0));
    EXPECT_EQ("\xD8-12", Display(edit));
    EXPECT_EQ("12", DataOf(edit, 1));
}

TEST(QorEditUndo, UndoBringsBackTheCurrentPromptCharacter)
{
    EditHost host;
    CQorEdit edit;
    MakeEdit(edit, host, "99");
    edit.SetPromptChar('/');
    TypeText(edit.m_hWnd, "1");
    PressKey(edit.m_hWnd, VK_HOME);
    PressKey(edit.m_hWnd, VK_DELETE); // takes the snapshot "1/"
    EXPECT_EQ("//", Full(edit));
    edit.SetPromptChar('_');
    ASSERT_EQ(1, (int)SendMessageA(edit.m_hWnd, EM_UNDO, 0, 0));
    EXPECT_EQ("1_", Full(edit));
    EXPECT_EQ("1", Display(edit));
    EXPECT_EQ("1", DataOf(edit, 1));
    ASSERT_EQ(1, (int)SendMessageA(edit.m_hWnd, EM_UNDO, 0, 0));
    EXPECT_EQ("__", Full(edit));
}

TEST(QorEditDisplay, PromptCharacterAsLiteralDoesNotCutTheDisplay)
{
    struct Case { const char* mask; char prompt; const char* text; const char* display; } cases[] = {
        {"99 99", ' ', "1234", "12 34"},
        {"99 99", ' ', "12", "12 "},
        {"99_99", '_', "1234", "12_34"},
        {"9 9 9", ' ', "123", "1 2 3"},
        {"99 99", ' ', "", ""},
    };
    for (const Case& c : cases) {
        CQorEdit edit;
        edit.SetMask(c.mask, 0);
        edit.SetPromptChar(c.prompt);
        edit.SetData(c.text, 0, 0, 1);
        EXPECT_EQ(c.display, Display(edit)) << c.mask << " " << c.text;
    }
}

TEST(QorEditShifts, CharactersMoveOnlyWhereTheMaskTakesThem)
{
    enum Op { Push, Pull, ClearRange, InsertData };
    struct Case {
        const char* mask; const char* before; Op op; int a; int b; char ch;
        int result; const char* after;
    } cases[] = {
        // Removing drops a character that its new position refuses: no gap is left behind.
        {"99AA", "12ab", Pull, 1, 0, 0, 0, "2   "},
        {"99AA", "12ab", Pull, 2, 1, 0, 0, "1   "},
        {"9999", "1234", Pull, 1, 0, 0, 0, "234 "},
        {"99-AA", "12ab", Pull, 1, 0, 0, 0, "2 -  "},
        {"AA99", "ab12", Pull, 1, 0, 0, 0, "b   "},
        {"9A9A", "1a2b3", Pull, 1, 0, 0, 0, "2b  "},
        // A gap whose end lies before its start closes nothing.
        {"XX", "ab", Pull, 0, 1, 0, 0, "ab"},
        {"XXX", "abc", Pull, 1, 2, 0, 0, "abc"},
        {"XX", "", Pull, 0, 1, 0, 0, "  "},
        {"9-99", "12", Pull, 0, 2, 0, 0, "1-2 "},
        // Inserting is refused when a character would have to move into a refusing position.
        {"A999", "x12", Push, 0, 0, 'y', 0, "x12 "},
        {"99AA", "12a", Push, 0, 0, '3', 0, "12a "},
        {"9999", "12", Push, 0, 0, '3', 1, "312 "},
        {"99AAA", "12ab", Push, 3, 0, 'c', 1, "12acb"},
        // A letter moving into an upper-case position takes its case.
        {"LUUU", "ab", Push, 0, 0, 'c', 1, "cAB "},
        // Clearing a range in insert mode and inserting with SetData shift the same way.
        {"99AA", "12ab", ClearRange, 0, 1, 0, 0, "2   "},
        {"99AAA", "12ab", InsertData, 1, 0, '5', 1, "12ab "},
    };
    EditHost host;
    for (const Case& c : cases) {
        CQorEdit edit;
        MakeEdit(edit, host, c.mask);
        edit.SetData(c.before, 0, 0, 1);
        char text[2] = {c.ch, 0};
        switch (c.op) {
        case Push: EXPECT_EQ(c.result, edit.PushChar(c.a, c.ch, 1)) << c.mask << " " << c.before; break;
        case Pull: edit.PullChar(c.a, c.b, 0); break;
        case ClearRange: EXPECT_EQ(c.a, edit.ClearDataRange(c.a, c.b)) << c.mask; break;
        case InsertData: EXPECT_EQ(c.result, edit.SetData(text, c.a, 1, 1)) << c.mask; break;
        }
        EXPECT_EQ(c.after, Full(edit)) << c.mask << " " << c.before << " op " << c.op;
        edit.DestroyWindow();
    }
}

TEST(QorEditNewMask, SetMaskStartsANewField)
{
    EditHost host;
    CQorEdit edit;
    MakeEdit(edit, host, "999");
    TypeText(edit.m_hWnd, "12");
    PressKey(edit.m_hWnd, VK_BACK);
    ASSERT_EQ(1, (int)SendMessageA(edit.m_hWnd, EM_CANUNDO, 0, 0));

    struct Case { const char* mask; const char* display; } cases[] = {
        {"AAA", ""}, {"D-99999", "D-"}, {"(999)", "("}, {"", ""},
    };
    for (const Case& c : cases) {
        edit.SetMask(c.mask, 0);
        EXPECT_EQ(c.display, WindowText(edit.m_hWnd)) << c.mask;
        EXPECT_EQ(0, (int)SendMessageA(edit.m_hWnd, EM_CANUNDO, 0, 0)) << c.mask;
        EXPECT_EQ(0, (int)SendMessageA(edit.m_hWnd, EM_UNDO, 0, 0)) << c.mask;
        PressKey(edit.m_hWnd, 'Z', KeyTyper::Control);
        EXPECT_EQ(c.display, WindowText(edit.m_hWnd)) << c.mask;
        EXPECT_EQ("", DataOf(edit, 1)) << c.mask;
    }
}

TEST(QorEditArguments, OutOfRangeAnswersNotValidAndNone)
{
    CQorEdit edit;
    edit.SetMask("99", 0);
    CString mask;
    edit.GetMask(mask);
    for (UINT pos : {2u, 3u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu}) {
        char ch = '1';
        EXPECT_EQ(0, edit.IsCharValid(pos, ch, mask)) << pos;
        EXPECT_EQ('1', ch);
    }
    CQorEdit empty;
    for (int pos : {-1, 0, 1, 3, 100})
        EXPECT_EQ(-1, empty.GetPrevDataPos(pos)) << pos;
}
