// The time edit: reading typed times, showing values, the range with its mended limits,
// the key filter, stepping and leaving the field.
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

namespace {
QV_TIME T(int hour, int minute)
{
    QV_TIME t;
    t.dwTime = 0;
    t.part.byHour = (BYTE)hour;
    t.part.byMinute = (BYTE)minute;
    return t;
}

class TimeEditWindow : public ::testing::Test {
protected:
    void SetUp() override { CQorTimeEdit::InsertMode(1); }
    void Make(CQorTimeEdit& edit, const char* options, UINT id = 100)
    {
        ASSERT_EQ(1, edit.Create(WS_VISIBLE | WS_BORDER, RECT{10, 10, 200, 32}, host.wnd(), id));
        edit.SetMask("", 0);
        CString opts(options);
        edit.ParseAddInfo(opts);
        ::SetFocus(edit.m_hWnd);
    }
    EditHost host;
};
}

TEST(TimeEditValues, ReadsTypedTimes)
{
    struct Case { const char* options; const char* text; short hour; short minute; } cases[] = {
        {"", "1430", 14, 30}, {"", "930", 9, 30}, {"", "143", 14, 3}, {"", "9", 9, 0}, {"", "14", 14, 0},
        {"", "14:30", 14, 30}, {"", "9.05", 9, 5}, {"", "9,5", 9, 5}, {"", "", 0, 0},
        // The minus keys type a separator in a time of day.
        {"", "14-30", 14, 30}, {"", "9-05", 9, 5},
        {"+T", "45", 0, 45}, {"+T", "0930", 9, 30}, {"+T", "930", 9, 30}, {"+T", "7", 7, 0},
        {"+S", "-1:30", -1, 30}, {"+S", "-0:30", 0, -30}, {"+S", "250:00", 250, 0}, {"+S", "12", 12, 0},
    };
    for (const Case& c : cases) {
        CQorTimeEdit edit;
        CString opts(c.options);
        edit.ParseAddInfo(opts);
        edit.SetMask("XXXXXXXX", 0);
        edit.SetData(c.text, 0, 0, 1);
        short hour = -99, minute = -99;
        EXPECT_EQ(1, edit.GetValue(&hour, &minute, 0)) << c.text;
        EXPECT_EQ(c.hour, hour) << c.options << " " << c.text;
        EXPECT_EQ(c.minute, minute) << c.options << " " << c.text;
    }
}

TEST(TimeEditValues, ShowsValues)
{
    struct Case { const char* options; short hour; short minute; const char* shown; } cases[] = {
        {"", 9, 5, "9:05"}, {"", 14, 30, "14:30"}, {"", 0, 0, "0:00"},
        {"+S+N", -1, 30, "-1:30"}, {"+S+N", 0, -30, "-0:30"}, {"+S", 250, 0, "250:00"}, {"+T", 99, 0, "99:00"},
    };
    for (const Case& c : cases) {
        CQorTimeEdit edit;
        CString opts(c.options);
        edit.ParseAddInfo(opts);
        ASSERT_EQ(1, edit.SetValue(c.hour, c.minute));
        CString text;
        edit.GetText(text);
        EXPECT_STREQ(c.shown, (const char*)text) << c.hour << ":" << c.minute;
        short hour, minute;
        edit.GetValue(&hour, &minute, 0);
        EXPECT_EQ(c.hour, hour) << c.shown;
        EXPECT_EQ(c.minute, minute) << c.shown;
    }
    // Compact typing shows two hour digits: more hours are refused and the edit keeps what it
    // showed (150:00 showed 99:00, which was read back).
    CQorTimeEdit compact;
    CString compactOptions("+T");
    compact.ParseAddInfo(compactOptions);
    ASSERT_EQ(1, compact.SetValue(12, 15));
    EXPECT_EQ(0, compact.SetValue(150, 0));
    CString kept;
    compact.GetText(kept);
    EXPECT_STREQ("12:15", (const char*)kept);
    CQorTimeEdit packed;
    ASSERT_EQ(1, packed.SetValue(T(8, 7)));
    QV_TIME t;
    t.dwTime = 0xFFFFFFFF;
    EXPECT_EQ(1, packed.GetValue(&t, 1));
    EXPECT_EQ(T(8, 7).dwTime, t.dwTime);
    EXPECT_EQ(0, packed.GetValue((QV_TIME*)NULL, 0));
}

TEST(TimeEditValues, TimesOfDayStayWithin24HoursAnd60Minutes)
{
    struct Case { int duration; short hour; short minute; int result; short hour2; short minute2; } cases[] = {
        {0, 12, 30, 1, 12, 30},  {0, 23, 59, 1, 23, 59}, {0, 25, 30, 0, 23, 59}, {0, 24, 0, 0, 23, 59},
        {0, 12, 75, 0, 12, 59},  {0, 12, 60, 0, 12, 59}, {1, 250, 0, 1, 250, 0}, {1, 5, 75, 0, 5, 59},
        {1, 32767, 59, 1, 32767, 59},
    };
    for (const Case& c : cases) {
        CQorTimeEdit edit;
        edit.SetMode(c.duration);
        short hour = c.hour, minute = c.minute;
        EXPECT_EQ(c.result, edit.Validate(&hour, &minute)) << c.hour << ":" << c.minute;
        EXPECT_EQ(c.hour2, hour) << c.hour << ":" << c.minute;
        EXPECT_EQ(c.minute2, minute) << c.hour << ":" << c.minute;
    }
    CQorTimeEdit edit;
    EXPECT_EQ(0, edit.Validate(NULL, NULL));
    QV_TIME late = T(25, 30);
    EXPECT_EQ(0, edit.Validate(&late));
    EXPECT_EQ(T(23, 59).dwTime, late.dwTime);
}

TEST(TimeEditValues, RangesWithMinutesAbove59AreRefused)
{
    struct Case { QV_TIME min; QV_TIME max; int result; short hour; short minute; } cases[] = {
        {T(8, 0), T(17, 0), 1, 17, 0},
        {T(8, 60), T(17, 0), 0, 23, 59},
        {T(8, 0), T(17, 75), 0, 23, 59},
        {T(8, 0), T(24, 0), 0, 23, 59},
        {T(17, 0), T(8, 0), 0, 17, 0},
    };
    for (const Case& c : cases) {
        CQorTimeEdit edit;
        EXPECT_EQ(c.result, edit.SetRange(c.min, c.max));
        short hour = 23, minute = 59;
        edit.Validate(&hour, &minute);
        EXPECT_EQ(c.hour, hour);
        EXPECT_EQ(c.minute, minute);
    }
    CQorTimeEdit duration;
    duration.SetMode(1);
    EXPECT_EQ(0, duration.SetRange(0, 0, 10, 60));
    EXPECT_EQ(0, duration.SetRange(0, 75, 10, 0));
    EXPECT_EQ(1, duration.SetRange(-5, 30, 10, 15));
    short hour = 11, minute = 0;
    EXPECT_EQ(0, duration.Validate(&hour, &minute));
    EXPECT_EQ(10, hour);
    EXPECT_EQ(15, minute);
}

TEST_F(TimeEditWindow, TypingFollowsTheTimeRules)
{
    struct Case { const char* options; const char* typed; const char* shown; } cases[] = {
        {"", "14:30", "14:30"},
        {"", "1430", "1430"},
        {"", "12:345", "12:34"},
        {"", "1a2:3b0", "12:30"},
        {"", "12::30", "12:30"},
        {"", "9.05", "9.05"},
        {"", "14-30", "14-30"},
        {"", "14-3:0", "14-30"},
        {"+S", "123:45", "123:45"},
        {"+S", "-1:30", "-1:30"},
    };
    for (const Case& c : cases) {
        CQorTimeEdit edit;
        Make(edit, c.options);
        TypeText(edit.m_hWnd, c.typed);
        EXPECT_EQ(c.shown, WindowText(edit.m_hWnd)) << c.options << " " << c.typed;
        edit.DestroyWindow();
    }
}

TEST_F(TimeEditWindow, ThirdHourDigitOnlyInDurationMode)
{
    struct Case { const char* options; const char* shown; } cases[] = {{"", "12:30"}, {"+S", "123:30"}};
    for (const Case& c : cases) {
        CQorTimeEdit edit;
        Make(edit, c.options);
        TypeText(edit.m_hWnd, "12:30");
        PressKey(edit.m_hWnd, VK_HOME);
        PressKey(edit.m_hWnd, VK_RIGHT);
        PressKey(edit.m_hWnd, VK_RIGHT);
        TypeText(edit.m_hWnd, "3");
        EXPECT_EQ(c.shown, WindowText(edit.m_hWnd)) << c.options;
        edit.DestroyWindow();
    }
}

// The sign of a duration is no digit's place: in overwrite mode a digit typed before it goes
// after it, taking the place of the first digit, and the minus key puts the sign in front of the
// digits; in insert mode a digit before the sign is refused with the warning beep. Overwriting,
// -1:30 and 5 typed from its start gave 51:30, 1:30 and the minus key gave -:30; inserting, -1:30
// and 5 gave 5-1:30. Nor is it a separator's place: inserted before the sign, a separator and 5
// showed :5- and left as 0:05; typed over the sign in overwrite mode, the separator replaces it.
TEST_F(TimeEditWindow, TheSignOfADurationIsNoDigitsPlace)
{
    struct Case {
        const char* typed; const char* script; const char* inserted; int insertBeeps; const char* overwritten;
    } cases[] = {
        {"-1:30", "5", "-1:30", 1, "-5:30"},
        {"-12:30", "59", "-12:30", 2, "-59:30"},
        {"1:30", "-", "-1:30", 0, "-1:30"},
        {"12:30", "-4", "-412:30", 0, "-42:30"},
        {"-", ":5", "-", 2, ":5"},
        {"-12", ":", "-12", 1, ":12"},
    };
    for (const Case& c : cases) {
        for (int overwrite = 0; overwrite <= 1; ++overwrite) {
            std::string label = std::string(c.typed) + " Home " + c.script + (overwrite ? " overwrite" : " insert");
            CQorTimeEdit edit;
            Make(edit, "+S+N");
            TypeText(edit.m_hWnd, c.typed);
            if (overwrite)
                PressKey(edit.m_hWnd, VK_INSERT);
            PressKey(edit.m_hWnd, VK_HOME);
            BeepCounter beeps;
            ASSERT_TRUE(beeps.Counting());
            TypeText(edit.m_hWnd, c.script);
            EXPECT_EQ(overwrite ? c.overwritten : c.inserted, WindowText(edit.m_hWnd)) << label;
            EXPECT_EQ(overwrite ? 0 : c.insertBeeps, beeps.Take()) << label;
            edit.DestroyWindow();
            CQorTimeEdit::InsertMode(1);
        }
    }
}

// The minus key of a duration replaces a mark that starts at the first position, as a digit
// would, whichever end of the mark the caret stands at, and also where the mark holds the sign:
// the digits typed next take the other marked places. The mark made with the mouse from the left
// refused the key without a beep, and so did a mark over the sign (12 marked in 12:30 and -5
// typed gave 5:30, marked from the right -5:30; -12 marked in -12:30 and -5 typed gave 5:30). A
// mark further right still refuses it.
TEST_F(TimeEditWindow, TheMinusKeyOfADurationReplacesAMarkFromTheStart)
{
    auto mouse = [](int from, int to) { return [from, to](HWND field) { OverwriteFields::SelectWithMouse(field, from, to); }; };
    // From the end of the mark leftwards: the caret stands at its start.
    auto shiftLeft = [](int from, int to) {
        return [from, to](HWND field) {
            ::SendMessageA(field, EM_SETSEL, to, to);
            for (int i = from; i < to; ++i)
                PressKey(field, VK_LEFT, KeyTyper::Shift);
        };
    };
    struct Case {
        const char* typed; const char* name; std::function<void(HWND)> mark; int from, to; const char* script;
        const char* shown;
    } cases[] = {
        {"12:30", "mouse", mouse(0, 2), 0, 2, "-5", "-5:30"},
        {"12:30", "keys", shiftLeft(0, 2), 0, 2, "-5", "-5:30"},
        {"-12:30", "mouse", mouse(0, 3), 0, 3, "-5", "-5:30"},
        {"-12:30", "keys", shiftLeft(0, 3), 0, 3, "-5", "-5:30"},
        {"-12:30", "mouse", mouse(0, 2), 0, 2, "-9", "-92:30"},
        {"1:30", "mouse", mouse(0, 1), 0, 1, "-45", "-45:30"},
        {"1:30", "mouse", mouse(0, 4), 0, 4, "-2:15", "-2:15"},
        {"1:30", "mouse", mouse(2, 4), 2, 4, "-45", "1:45"},
    };
    for (const Case& c : cases) {
        for (int overwrite = 0; overwrite <= 1; ++overwrite) {
            std::string label = std::string(c.typed) + " " + c.name + " [" + std::to_string(c.from) + "," +
                                std::to_string(c.to) + ") " + c.script + (overwrite ? " overwrite" : " insert");
            CQorTimeEdit edit;
            Make(edit, "+S+N");
            TypeText(edit.m_hWnd, c.typed);
            if (overwrite)
                PressKey(edit.m_hWnd, VK_INSERT);
            c.mark(edit.m_hWnd);
            DWORD start = 0, end = 0;
            ::SendMessageA(edit.m_hWnd, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
            ASSERT_EQ(std::make_pair(c.from, c.to), std::make_pair((int)start, (int)end)) << label;
            TypeText(edit.m_hWnd, c.script);
            EXPECT_EQ(c.shown, WindowText(edit.m_hWnd)) << label;
            edit.DestroyWindow();
            CQorTimeEdit::InsertMode(1);
        }
    }
}

// A duration takes hours of any length, but its value holds no more than 32767 hours either way:
// longer hours read as the largest (or the smallest) value it holds, which leaving the field shows
// with the warning, and reading them reports the refusal. They were cut to the value's 16 bits
// without a word: 65537:14 was taken as 1:14, 99999:14 as -31073:14, -65537:14 as -1:14, and 65462
// typed on the colon of 74:14 in overwrite mode gave -5642:14.
TEST_F(TimeEditWindow, DurationHoursBeyondTheValueAreCorrectedWithTheWarning)
{
    const char* warning = "Die eingegebene Uhrzeit ist ung\xFCltig!\n\nSie wird zur\xFC" "ckgesetzt.";
    struct Case {
        const char* options; const char* typed; int overwriteOnColon; const char* more; const char* shown;
        int changes; int read; short hour, minute;
    } cases[] = {
        {"+S+N", "65537:14", 0, "", "32767:59", 1, 0, 32767, 59},
        {"+S+N", "99999:14", 0, "", "32767:59", 1, 0, 32767, 59},
        {"+S+N", "-65537:14", 0, "", "-32768:00", 1, 0, -32768, 0},
        {"+S", "99999", 0, "", "32767:59", 1, 0, 32767, 59},
        {"+S+N", "74:14", 1, "65462", "32767:59", 1, 0, 32767, 59},
        {"+S+N", "32767:14", 0, "", "32767:14", 0, 1, 32767, 14},
        {"+S+N", "-32768:00", 0, "", "-32768:00", 0, 1, -32768, 0},
    };
    for (const Case& c : cases) {
        std::string label = std::string(c.options) + " " + c.typed + " " + c.more;
        CQorTimeEdit edit, other;
        Make(other, "", 101);
        Make(edit, c.options, 100);
        TypeText(edit.m_hWnd, c.typed);
        if (c.overwriteOnColon) {
            PressKey(edit.m_hWnd, VK_INSERT);
            ::SendMessageA(edit.m_hWnd, EM_SETSEL, 2, 2);
        }
        TypeText(edit.m_hWnd, c.more);
        short hour = 0, minute = 0;
        EXPECT_EQ(c.read, edit.GetValue(&hour, &minute, 1)) << label;
        EXPECT_EQ(std::make_pair(c.hour, c.minute), std::make_pair(hour, minute)) << label;
        ExpectLeft(LeaveField(host, edit.m_hWnd, other.m_hWnd), c.shown, c.changes, c.read ? "" : warning, label);
        edit.DestroyWindow();
        other.DestroyWindow();
        CQorTimeEdit::InsertMode(1);
    }
}

// A time below one hour keeps its sign when the range is checked: -0:30 in a duration from 0:00
// on passed as 0:30 and was read back as -0:30, below the range.
TEST_F(TimeEditWindow, ANegativeTimeBelowOneHourIsBroughtIntoTheRange)
{
    struct Case {
        short minHour, minMinute;
        const char* shown;
        int read;
        short hour, minute;
    } cases[] = {
        {0, 0, "-0:30", 0, 0, 0}, {0, 0, "-1:30", 0, 0, 0},
        {-1, 0, "-0:30", 1, 0, -30}, {0, 0, "0:30", 1, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " from " + std::to_string(c.minHour) + ":" + std::to_string(c.minMinute));
        CQorTimeEdit edit;
        Make(edit, "+S+N");
        ASSERT_EQ(1, edit.SetRange(c.minHour, c.minMinute, 10, 0));
        edit.SetData(c.shown, 0, 0, 1);
        short hour = 0, minute = 0;
        EXPECT_EQ(c.read, edit.GetValue(&hour, &minute, 1));
        EXPECT_EQ(std::make_pair(c.hour, c.minute), std::make_pair(hour, minute));
        edit.DestroyWindow();
    }
}

TEST_F(TimeEditWindow, ArrowsStepMinutesOrHours)
{
    CQorTimeEdit edit;
    Make(edit, "");
    TypeText(edit.m_hWnd, "12:59");
    edit.IncZeit(1); // the caret stands after the separator
    EXPECT_EQ("13:00", WindowText(edit.m_hWnd));

    CQorTimeEdit ranged;
    Make(ranged, "", 101);
    ranged.SetRange(T(8, 0), T(17, 0));
    TypeText(ranged.m_hWnd, "8:15");
    PressKey(ranged.m_hWnd, VK_HOME);
    ranged.IncZeit(-1); // on the hours: 7:15 lies outside, nothing changes
    EXPECT_EQ("8:15", WindowText(ranged.m_hWnd));
    ranged.IncZeit(1);
    EXPECT_EQ("9:15", WindowText(ranged.m_hWnd));
}

TEST_F(TimeEditWindow, LeavingTheFieldCorrectsAndWarns)
{
    struct Case { const char* typed; const char* shown; int changes; int warnings; } cases[] = {
        {"18:15", "17:00", 1, 1}, {"7:59", "8:00", 1, 1}, {"930", "9:30", 0, 0}, {"25:30", "17:00", 1, 1},
        {"12:75", "12:59", 1, 1}, {"14-30", "14:30", 0, 0}, {"7:8", "8:00", 1, 1}, {"9:8", "9:08", 0, 0},
    };
    for (const Case& c : cases) {
        CQorTimeEdit edit, other;
        Make(other, "", 101);
        Make(edit, "", 100);
        edit.SetRange(T(8, 0), T(17, 0));
        TypeText(edit.m_hWnd, c.typed);
        ExpectLeft(LeaveField(host, edit.m_hWnd, other.m_hWnd), c.shown, c.changes,
                   c.warnings ? "Die eingegebene Uhrzeit ist ung\xFCltig!\n\nSie wird zur\xFC" "ckgesetzt." : "", c.typed);
        edit.DestroyWindow();
        other.DestroyWindow();
    }
}
