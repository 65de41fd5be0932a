// What a field shows is what it holds: a key the field cannot take as shown is refused with the
// warning beep, a pasted text it cannot read whole is refused, and leaving the field keeps what
// is shown or warns. Real keys (with a dead key's accent where asked), the clipboard and the
// warning boxes, in the amount, integer, time, duration, date and partial-date edits.
#include <gtest/gtest.h>
#include <functional>
#include "BeepCounter.h"
#include "EditHost.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "OverwriteFields.h"
#include "controls/edit/QorTimeEdit.h"

using KeyTyper::PressKey;
using KeyTyper::TypeText;

using namespace OverwriteFields;

namespace {
const char* const kDateInvalid = "Das eingegebene Datum ist ung\xFCltig!\n\nEs wird auf ein g\xFCltiges Datum gesetzt.";
const char* const kValueTooSmall = "Der eingegebene Wert ist zu klein!\n\nEr wird auf den Mindestwert gesetzt.";

// A field of kind (a time edit with the options given) holding what start types.
std::unique_ptr<CQorEdit> Field(Kind kind, const char* options, EditHost& host, const std::string& start)
{
    std::unique_ptr<CQorEdit> edit = OpenField(kind, host, "", 0);
    if (kind == Time) {
        CString text(options);
        static_cast<CQorTimeEdit&>(*edit).ParseAddInfo(text);
    }
    TypeText(edit->m_hWnd, start);
    return edit;
}

// Types script: H Home, E End, L Left, R Right, D Delete, M the numeric pad's minus, "^" the
// accent of a dead key before the digit that follows (its key down, the accent, the digit); every
// other character is typed with its key.
void RunScript(HWND hwnd, const std::string& script)
{
    for (size_t i = 0; i < script.size(); ++i) {
        char ch = script[i];
        switch (ch) {
        case 'H': PressKey(hwnd, VK_HOME); break;
        case 'E': PressKey(hwnd, VK_END); break;
        case 'L': PressKey(hwnd, VK_LEFT); break;
        case 'R': PressKey(hwnd, VK_RIGHT); break;
        case 'D': PressKey(hwnd, VK_DELETE); break;
        case 'M': PressKey(hwnd, VK_SUBTRACT); break;
        case '^': {
            char digit = script[++i];
            ::SendMessageA(hwnd, WM_KEYDOWN, (WPARAM)digit, 1);
            ::SendMessageA(hwnd, WM_CHAR, '^', 1);
            ::SendMessageA(hwnd, WM_CHAR, (WPARAM)digit, 1);
            ::SendMessageA(hwnd, WM_KEYUP, (WPARAM)digit, 1 | (3u << 30));
            break;
        }
        default: TypeText(hwnd, std::string(1, ch)); break;
        }
    }
}

struct Typing {
    Kind kind;
    const char* options;
    const char* start;
    const char* script;
    const char* shown;
    int beeps;
    const char* held;   // the value read while the field has the focus; "" for dates, whose leaving shows it
    const char* left;   // the text after leaving the field
    const char* warning;
};

class ShownValue : public OverwriteTest {
protected:
    void Expect(const Typing& c)
    {
        std::string label = std::string(c.options) + " " + c.start + " | " + c.script;
        std::unique_ptr<CQorEdit> edit = Field(c.kind, c.options, host, c.start);
        BeepCounter beeps;
        ASSERT_TRUE(beeps.Counting());
        RunScript(edit->m_hWnd, c.script);
        EXPECT_EQ(c.shown, WindowText(edit->m_hWnd)) << label;
        EXPECT_EQ(c.beeps, beeps.Take()) << label;
        if (*c.held) {
            EXPECT_EQ(c.held, HeldValue(c.kind, *edit)) << label;
        }
        LeaveOutcome out = LeaveField(host, edit->m_hWnd, sibling.m_hWnd);
        EXPECT_EQ(c.left, out.shown) << label;
        EXPECT_EQ(*c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{}, out.warnings) << label;
        edit->DestroyWindow();
        InsertModeEverywhere();
    }
};
}

// A digit that would make an integer beyond the range of a long is refused: 9876543210 showed
// as typed, read as 2147483647 and was kept on leaving without a word. A deletion that would leave
// such a number (the sign of -2147483648) is refused as well.
TEST_F(ShownValue, AnIntegerStaysWithinTheRangeOfALong)
{
    const Typing cases[] = {
        {Integer, "", "", "9876543210", "987654321", 1, "987654321", "987654321", ""},
        {Integer, "", "", "2147483647", "2147483647", 0, "2147483647", "2147483647", ""},
        {Integer, "", "", "-9876543210", "-987654321", 1, "-987654321", "-987654321", ""},
        {Integer, "", "-214748364", "8", "-2147483648", 0, "-2147483648", "-2147483647", kValueTooSmall},
        {Integer, "", "-214748364", "8HD", "-2147483648", 1, "-2147483648", "-2147483647", kValueTooSmall},
        {Integer, "", "214748364", "HRR9", "214748364", 1, "214748364", "214748364", ""},
    };
    for (const Typing& c : cases)
        Expect(c);
}

// A digit that finds its part full in insert mode is refused with the warning beep, as the field
// full of characters refuses it; the amount, integer and time edits refused it silently. A full
// integer part of an amount also refuses a digit typed in front of it: 1 typed before
// 1234567890 (ten integer digits) showed 11.234.567.890 and read 11234567890.
TEST_F(ShownValue, AFullPartRefusesADigitWithTheWarningBeep)
{
    const Typing cases[] = {
        {Amount, "", "12,34", "5", "12,34", 1, "12.34", "12,34", ""},
        {Integer, "", "1234567890", "1", "1234567890", 1, "1234567890", "1234567890", ""},
        {Time, "", "12:34", "5", "12:34", 1, "12:34", "12:34", ""},
        {Amount, "", "1234567890", "H1", "1.234.567.890", 1, "1234567890.00", "1.234.567.890,00", ""},
        {Amount, "", "1234567890,5", "H1", "1.234.567.890,5", 1, "1234567890.50", "1.234.567.890,50", ""},
        {Amount, "", "123456789", "H1", "1.123.456.789", 0, "1123456789.00", "1.123.456.789,00", ""},
    };
    for (const Typing& c : cases)
        Expect(c);
}

// The accent of a dead key typed before a digit is no character of a number: it is refused with
// the warning beep, and a refused digit holds it back with itself. The integer showed 123^5 and
// read 123; the amount showed 12,345 and rounded it to 12,35 on leaving.
TEST_F(ShownValue, ADeadKeysAccentIsNoPartOfANumber)
{
    const Typing cases[] = {
        {Integer, "", "123", "^5", "1235", 1, "1235", "1235", ""},
        {Amount, "", "12,34", "^5", "12,34", 1, "12.34", "12,34", ""},
        {Amount, "", "12,3", "^5", "12,35", 1, "12.35", "12,35", ""},
        {Time, "", "12:3", "^5", "12:35", 1, "12:35", "12:35", ""},
        {Date, "", "1.3.202", "^4", "1.3.2024", 1, "", "01.03.2024", ""},
    };
    for (const Typing& c : cases)
        Expect(c);
}

// A decimal separator that would leave more decimals after it than the amount has places is
// refused with the warning beep: 123456, Left three times and the comma showed 123,456 and gave
// 123,46; Home and the comma showed ,123456 and gave 0,12. Where the decimals fit it is typed.
TEST_F(ShownValue, AnAmountsSeparatorLeavesNoMoreDecimalsThanItsPlaces)
{
    const Typing cases[] = {
        {Amount, "", "123456", "LLL,", "123.456", 1, "123456.00", "123.456,00", ""},
        {Amount, "", "123456", "H,", "123.456", 1, "123456.00", "123.456,00", ""},
        {Amount, "", "123456", "LL,", "1.234,56", 0, "1234.56", "1.234,56", ""},
        {Amount, "", "123456", "L,", "12.345,6", 0, "12345.60", "12.345,60", ""},
    };
    for (const Typing& c : cases)
        Expect(c);
}

// A time of day reads two hour digits before its separator, four digits without one and two
// minute digits after it; a digit or a separator that would leave more is refused with the warning
// beep. 12345 showed 12345 and gave 12:34, 2359, Home and 1 gave 12:35, the colon typed before the
// 2 of 1230 showed 1:230 and gave 1:30, typed first :1230 and 0:30.
TEST_F(ShownValue, ATimeHoldsNoDigitItDoesNotRead)
{
    const Typing cases[] = {
        {Time, "", "", "12345", "1234", 1, "12:34", "12:34", ""},
        {Time, "", "2359", "H1", "2359", 1, "23:59", "23:59", ""},
        {Time, "", "1230", "LLL:", "1230", 1, "12:30", "12:30", ""},
        {Time, "", "1230", "H:", "1230", 1, "12:30", "12:30", ""},
        {Time, "", "1230", "LL:", "12:30", 0, "12:30", "12:30", ""},
        {Time, "", "123", ":", "123", 1, "12:03", "12:03", ""},
        {Time, "+S", "1230", "LLL:", "1230", 1, "1230:00", "1230:00", ""},
        {Time, "+S", "1230", "L:", "123:0", 0, "123:00", "123:00", ""},
    };
    for (const Typing& c : cases)
        Expect(c);
}

// The numeric pad's minus types a duration's separator: a duration's minus is its sign and
// separates nothing, so 12, pad minus, 30 showed 12-30 and gave 12:00.
TEST_F(ShownValue, ThePadsMinusSeparatesADurationsHoursAndMinutes)
{
    const Typing cases[] = {
        {Time, "+S", "12", "M30", "12:30", 0, "12:30", "12:30", ""},
        {Time, "+S+N", "12", "M30", "12:30", 0, "12:30", "12:30", ""},
        {Time, "+S+N", "-12", "M30", "-12:30", 0, "-12:30", "-12:30", ""},
        // In a time of day the minus is a separator as it is.
        {Time, "", "12", "M30", "12-30", 0, "12:30", "12:30", ""},
    };
    for (const Typing& c : cases)
        Expect(c);
}

// A day or a month above 255 is no day or month: leaving warns and puts the error date in its
// place, as for the day 125. 267.3.2024 was taken as 11.03.2024 and 1.258.2024 as 01.02.2024
// without a word.
TEST_F(ShownValue, ADayOrMonthTooLargeForADateIsWarnedAbout)
{
    const Typing cases[] = {
        {Date, "", "27.3.2024", "HR6", "267.3.2024", 0, "", "14.06.2026", kDateInvalid},
        {Date, "", "1.28.2024", "HRR5", "1.258.2024", 0, "", "14.06.2026", kDateInvalid},
        {Date, "", "27.3.2024", "HR5", "257.3.2024", 0, "", "14.06.2026", kDateInvalid},
        {Date, "", "27.3.2024", "H1", "127.3.2024", 0, "", "14.06.2026", kDateInvalid},
        {GebDate, "", "27.3.1960", "HR6", "267.3.1960", 0, "", "14.06.2026", kDateInvalid},
        {GebDate, "", "1.28.1960", "HRR5", "1.258.1960", 0, "", "14.06.2026", kDateInvalid},
    };
    for (const Typing& c : cases)
        Expect(c);
}

// Pasted text a time cannot read whole is refused with the warning beep and the field stays as
// it was; any text was taken: 123:45 showed 123:4 and gave 12:04, 1.234,56 gave 1:34 (also in a
// duration), abc 0:00.
TEST_F(ShownValue, ATimeTakesOnlyPastedTimesItReadsWhole)
{
    struct Case { const char* options; const char* pasted; const char* shown; int beeps; const char* held; } cases[] = {
        {"", "123:45", "8:15", 1, "8:15"},
        {"", "1.234,56", "8:15", 1, "8:15"},
        {"+S", "1.234,56", "8:15", 1, "8:15"},
        {"", "abc", "8:15", 1, "8:15"},
        {"", "-12:30", "8:15", 1, "8:15"},
        {"", "12:345", "8:15", 1, "8:15"},
        {"", "12345", "8:15", 1, "8:15"},
        {"", "12:45", "12:45", 0, "12:45"},
        {"", " 9.05 ", "9.05", 0, "9:05"},
        {"", "1430", "1430", 0, "14:30"},
        {"+S", "-123:45", "-123:45", 0, "-123:45"},
        {"+S", "12345", "12345", 0, "12345:00"},
    };
    for (const Case& c : cases) {
        std::string label = std::string(c.options) + " " + c.pasted;
        std::unique_ptr<CQorEdit> edit = Field(Time, c.options, host, "8:15");
        PutClipboard(edit->m_hWnd, c.pasted);
        BeepCounter beeps;
        ASSERT_TRUE(beeps.Counting());
        PressKey(edit->m_hWnd, 'V', KeyTyper::Control);
        EXPECT_EQ(c.shown, WindowText(edit->m_hWnd)) << label;
        EXPECT_EQ(c.beeps, beeps.Take()) << label;
        EXPECT_EQ(c.held, HeldValue(Time, *edit)) << label;
        Close(*edit);
    }
}
