// The integer edit: typing, values, range on leaving the field, stepping and pasting.
#include <gtest/gtest.h>
#include "EditHost.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "controls/edit/QorIntEdit.h"

using KeyTyper::PressKey;
using KeyTyper::TypeText;

namespace {
// The full-range defaults must match the test in Make, which calls SetRange only when a case
// departs from them. That way the default cases run against the edit's own range.
struct IntSetup {
    long min = -2147483647L;
    long max = 2147483647L;
    int maxLen = -1;
};

// SetUp puts back the insert mode, a flag shared by every integer edit, before each test, because
// a test that presses Insert would otherwise leave the next one in overwrite mode.
class IntEditWindow : public ::testing::Test {
protected:
    void SetUp() override { CQorIntEdit::InsertMode(1); }
    // Focus comes last, after mask, range and length, so the typed keys reach a fully set-up edit.
    // Every edit defaults to id 100, so a case must destroy its window before the next one is
    // made.
    void Make(CQorIntEdit& edit, const char* mask, const IntSetup& setup, UINT id = 100)
    {
        ASSERT_EQ(1, edit.Create(WS_VISIBLE | WS_BORDER, RECT{10, 10, 200, 32}, host.wnd(), id));
        edit.SetMask(mask, 0);
        if (setup.min != -2147483647L || setup.max != 2147483647L)
            edit.SetRange(setup.min, setup.max);
        edit.SetMaxLen(setup.maxLen);
        ::SetFocus(edit.m_hWnd);
    }
    EditHost host;
};
}

TEST_F(IntEditWindow, TypingTakesDigitsAndASign)
{
    // Worked rows: letters and punctuation are dropped ("1a2.3,4" becomes 1234), and digits past
    // the mask's four are dropped. A trailing minus moves to the front ("12-" becomes -12), and a
    // range from 0 refuses the sign. A length of 3 stops a seven-digit mask at "123". The sign
    // takes no digit place, so "99" still keeps -12.
    struct Case { const char* mask; IntSetup setup; const char* typed; const char* shown; long value; } cases[] = {
        {"9999", {}, "123", "123", 123},
        {"9999", {}, "1a2.3,4", "1234", 1234},
        {"9999", {}, "12345", "1234", 1234},
        {"9999", {}, "-12", "-12", -12},
        {"9999", {}, "12-", "-12", -12},
        {"9999", {0, 100, -1}, "-12", "12", 12},
        {"9999999", {-2147483647L, 2147483647L, 3}, "12345", "123", 123},
        {"99", {}, "-123", "-12", -12},
    };
    for (const Case& c : cases) {
        CQorIntEdit edit;
        Make(edit, c.mask, c.setup);
        TypeText(edit.m_hWnd, c.typed);
        EXPECT_EQ(c.shown, WindowText(edit.m_hWnd)) << c.mask << " " << c.typed;
        long value = 0;
        EXPECT_EQ(1, edit.GetValue(&value, 0));
        EXPECT_EQ(c.value, value) << c.mask << " " << c.typed;
        edit.DestroyWindow();
    }
}

// The sign typed over the whole selected number replaces it, as a digit would.
TEST_F(IntEditWindow, ASignTypedOverTheSelectedNumberReplacesIt)
{
    CQorIntEdit edit;
    Make(edit, "9999", IntSetup());
    edit.SetValue(123);
    ::SendMessageA(edit.m_hWnd, EM_SETSEL, 0, -1);
    TypeText(edit.m_hWnd, "-45");
    EXPECT_EQ("-45", WindowText(edit.m_hWnd));
    long value = 0;
    EXPECT_EQ(1, edit.GetValue(&value, 0));
    EXPECT_EQ(-45, value);
}

// In overwrite mode, 9 and 8 replace 1 and 2, 7 is added as the mask's third digit, and 6 is
// refused, which gives "987".
TEST_F(IntEditWindow, OverwriteStopsAtTheDigitLimit)
{
    CQorIntEdit edit;
    Make(edit, "999", {});
    TypeText(edit.m_hWnd, "12");
    PressKey(edit.m_hWnd, VK_INSERT);
    PressKey(edit.m_hWnd, VK_HOME);
    TypeText(edit.m_hWnd, "9876");
    EXPECT_EQ("987", WindowText(edit.m_hWnd));
    // Insert switched the whole class to overwrite mode. The flag is put back here as well, for
    // the tests outside the fixture that build integer edits.
    CQorIntEdit::InsertMode(1);
}

TEST(IntEditValues, GetAndSetValue)
{
    // Edits without windows. With a minimum length of 4, the data is zero-padded, and the sign
    // takes one of the four places ("-007"). With validation on, 3 in a range of 5..10 reads as 5
    // and 30 reads as 10, and both report 0.
    struct Case { long min; long max; int minLen; long set; const char* data; int validate; int result; long got; } cases[] = {
        {-2147483647L, 2147483647L, -1, 7, "7", 0, 1, 7},
        {-2147483647L, 2147483647L, 4, 7, "0007", 0, 1, 7},
        {-2147483647L, 2147483647L, 4, -7, "-007", 0, 1, -7},
        {5, 10, -1, 3, "3", 1, 0, 5},
        {5, 10, -1, 30, "30", 1, 0, 10},
        {5, 10, -1, 7, "7", 1, 1, 7},
        {-2147483647L, 2147483647L, -1, 2147483647L, "2147483647", 1, 1, 2147483647L},
        {-2147483647L, 2147483647L, -1, -2147483647L, "-2147483647", 1, 1, -2147483647L},
    };
    for (const Case& c : cases) {
        CQorIntEdit edit;
        edit.SetMask("", 0);
        edit.SetRange(c.min, c.max);
        edit.SetMinLen(c.minLen);
        edit.SetMask("", 0);
        ASSERT_EQ(1, edit.SetValue(c.set));
        EXPECT_EQ(c.data, DataOf(edit, 1)) << c.set;
        long value = 0;
        EXPECT_EQ(c.result, edit.GetValue(&value, c.validate)) << c.set;
        EXPECT_EQ(c.got, value) << c.set;
    }
    // An empty edit reads 0; validation clamps 0 into the range.
    CQorIntEdit empty;
    // Seeded with 99 so the test shows that an empty edit really writes 0.
    long value = 99;
    EXPECT_EQ(1, empty.GetValue(&value, 0));
    EXPECT_EQ(0, value);
    empty.SetRange(3, 9);
    // Validation clamps the empty value 0 up to the minimum 3 and reports the correction by
    // returning 0.
    EXPECT_EQ(0, empty.GetValue(&value, 1));
    EXPECT_EQ(3, value);
    EXPECT_EQ(0, empty.GetValue(NULL, 0));
    EXPECT_EQ(1, empty.Validate(NULL));
}

// A value with more digits than the mask takes is refused and the field keeps its value.
TEST(IntEditValues, AValueThatDoesNotFitIsRefusedNotCut)
{
    // ExpectValueSet starts every field at 5, so a refused value shows up as "5" still being
    // displayed. The sign uses no digit place, so -999 fits "999".
    struct Case { const char* mask; long value; int result; const char* shown; } cases[] = {
        {"999", 123456, 0, "5"}, {"999", 1234, 0, "5"}, {"999", 999, 1, "999"}, {"999", -999, 1, "-999"},
        {"99999", -1234567, 0, "5"}, {"99999", -12345, 1, "-12345"},
    };
    EditHost host;
    for (const Case& c : cases)
        ExpectValueSet<CQorIntEdit>(host, c.mask, 5L, c.value, c.result, c.shown);
}

// Leaving for the other field clamps 150 to the maximum 100 and 5 to the minimum 10, each with one
// change and its warning. An empty field stays empty with no warning, even though 0 lies below the
// minimum 10.
TEST_F(IntEditWindow, LeavingTheFieldClampsAndWarns)
{
    struct Case { const char* typed; const char* shown; int changes; const char* warning; } cases[] = {
        {"150", "100", 1, "Der eingegebene Wert ist zu gro\xDF!\n\nEr wird auf den H\xF6" "chstwert gesetzt."},
        {"5", "10", 1, "Der eingegebene Wert ist zu klein!\n\nEr wird auf den Mindestwert gesetzt."},
        {"50", "50", 0, ""},
        {"", "", 0, ""},
    };
    for (const Case& c : cases) {
        CQorIntEdit edit, other;
        // The other field is made first, because Make gives the focus to each new field and the
        // edit under test must end up holding it.
        Make(other, "999", {}, 101);
        Make(edit, "999", {10, 100, -1}, 100);
        TypeText(edit.m_hWnd, c.typed);
        ExpectLeft(LeaveField(host, edit.m_hWnd, other.m_hWnd), c.shown, c.changes, c.warning, c.typed);
        edit.DestroyWindow();
        other.DestroyWindow();
    }
}

TEST_F(IntEditWindow, NoWarningWhenSwitchedOff)
{
    CQorIntEdit edit, other;
    Make(other, "999", {}, 101);
    Make(edit, "999", {10, 100, -1}, 100);
    // With warnings switched off, the clamp to 100 still happens, but no message box is counted.
    edit.SetNoWarning(1);
    TypeText(edit.m_hWnd, "150");
    MessageBoxCatcher boxes;
    LeaveTo(other.m_hWnd);
    EXPECT_EQ("100", WindowText(edit.m_hWnd));
    EXPECT_EQ(0u, boxes.Count());
}

// In the range 0..3, SB_LINEUP steps from 1 up to 3 and then stays there. SB_LINEDOWN steps down
// to 0 and stays there.
TEST_F(IntEditWindow, StepsStayInTheRange)
{
    CQorIntEdit edit;
    Make(edit, "999", {0, 3, -1});
    TypeText(edit.m_hWnd, "1");
    const char* expected[] = {"2", "3", "3"};
    for (const char* e : expected) {
        SendMessageA(edit.m_hWnd, WM_VSCROLL, SB_LINEUP, 0);
        EXPECT_EQ(e, WindowText(edit.m_hWnd));
    }
    for (const char* e : {"2", "1", "0", "0"}) {
        SendMessageA(edit.m_hWnd, WM_VSCROLL, SB_LINEDOWN, 0);
        EXPECT_EQ(e, WindowText(edit.m_hWnd));
    }
}

// Pasted numbers lose their thousands separators, blanks and decimal zeros; decimals the field
// cannot hold and separators out of their groups of three leave it as it was.
TEST_F(IntEditWindow, PastedNumbersLoseSeparatorsAndDecimals)
{
    // "1.234,00" loses its separator and its zero decimals and becomes 1234. "1.234,56", a
    // misplaced point, letters, an empty clipboard, a minus between digits and eight digits in a
    // seven-digit mask are all refused.
    struct Case { const char* clip; const char* shown; } cases[] = {
        {"1.234,00", "1234"}, {"1.234,56", "7"}, {"12.34", "7"}, {"-42", "-42"}, {"12 345", "12345"}, {"12a", "7"}, {"", "7"}, {"1-2", "7"},
        {"-1234567", "-1234567"},
        // More digits than the field takes leave it as it was.
        {"12345678", "7"}, {"1.234.567.890", "7"},
    };
    for (const Case& c : cases) {
        CQorIntEdit edit;
        Make(edit, "9999999", {});
        // The 7 typed first shows a refused paste, since the field still shows "7". It also shows
        // that an accepted paste replaces the text rather than adding to it: "-42" gives "-42",
        // not "7-42".
        TypeText(edit.m_hWnd, "7");
        PutClipboard(edit.m_hWnd, c.clip);
        PressKey(edit.m_hWnd, 'V', KeyTyper::Control);
        EXPECT_EQ(c.shown, WindowText(edit.m_hWnd)) << c.clip;
        edit.DestroyWindow();
    }
}
