// What a field shows is a value of its kind that leaving keeps, or leaving warns: keys held back
// with a dead key's accent, pasted texts without digits or with more than the field holds, and the
// decimal separator of a full amount deleted. Real keys, the clipboard and the warning boxes.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "BeepCounter.h"
#include "EditHost.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "OverwriteFields.h"

using namespace OverwriteFields;

namespace keeps_shown {
// One step of the user: 't' types text with its keys, 'k' presses a key, 'd' gives a dead key's
// accent before the key's character (the key down, "^", the character, the key up, as the
// system delivers a dead key followed by a key it does not combine with), 'a' presses the dead
// key itself first (its key down, its accent as WM_DEADCHAR, its key up), 'c' presses a key that
// gives the character of another keyboard layout, 'p' pastes text with Ctrl+V.
struct Step {
    char what;
    std::string text;
    UINT vk;
    int modifiers;
};
Step Typed(const std::string& text) { return Step{'t', text, 0, 0}; }
Step Pressed(UINT vk, int modifiers = KeyTyper::None) { return Step{'k', "", vk, modifiers}; }
Step AfterDeadKey(UINT vk, char ch) { return Step{'d', std::string(1, ch), vk, 0}; }
Step AfterAccent(UINT vk, int modifiers, char ch) { return Step{'a', std::string(1, ch), vk, modifiers}; }

void HoldShift(bool shift)
{
    BYTE state[256] = {};
    ::GetKeyboardState(state);
    state[VK_SHIFT] = shift ? 0x80 : 0;
    ::SetKeyboardState(state);
}
Step Giving(UINT vk, char ch) { return Step{'c', std::string(1, ch), vk, 0}; }
Step Pasted(const std::string& text) { return Step{'p', text, 0, 0}; }

void Perform(HWND hwnd, const std::vector<Step>& steps)
{
    for (const Step& s : steps) {
        switch (s.what) {
        case 't': KeyTyper::TypeText(hwnd, s.text); break;
        case 'k': KeyTyper::PressKey(hwnd, s.vk, s.modifiers); break;
        case 'a':
            ::SendMessageA(hwnd, WM_KEYDOWN, VK_OEM_5, 1);
            ::SendMessageA(hwnd, WM_DEADCHAR, '^', 1);
            ::SendMessageA(hwnd, WM_KEYUP, VK_OEM_5, 1 | (3u << 30));
            HoldShift(s.modifiers & KeyTyper::Shift);
            ::SendMessageA(hwnd, WM_KEYDOWN, s.vk, 1);
            ::SendMessageA(hwnd, WM_CHAR, '^', 1);
            ::SendMessageA(hwnd, WM_CHAR, (unsigned char)s.text[0], 1);
            ::SendMessageA(hwnd, WM_KEYUP, s.vk, 1 | (3u << 30));
            HoldShift(false);
            break;
        case 'c':
            ::SendMessageA(hwnd, WM_KEYDOWN, s.vk, 1);
            ::SendMessageA(hwnd, WM_CHAR, (unsigned char)s.text[0], 1);
            ::SendMessageA(hwnd, WM_KEYUP, s.vk, 1 | (3u << 30));
            break;
        case 'd':
            ::SendMessageA(hwnd, WM_KEYDOWN, s.vk, 1);
            ::SendMessageA(hwnd, WM_CHAR, '^', 1);
            ::SendMessageA(hwnd, WM_CHAR, (unsigned char)s.text[0], 1);
            ::SendMessageA(hwnd, WM_KEYUP, s.vk, 1 | (3u << 30));
            break;
        case 'p':
            PutClipboard(hwnd, s.text.c_str());
            KeyTyper::PressKey(hwnd, 'V', KeyTyper::Control);
            break;
        }
    }
}

struct Entry {
    Kind kind;
    const char* start;  // typed into the empty field first
    std::vector<Step> steps;
    const char* shown;
    int beeps;
    const char* held;   // HeldValue while the field has the focus
    const char* left;   // the text after leaving for the sibling
};

class KeepsShown : public OverwriteTest {
protected:
    void Expect(const std::vector<Entry>& entries)
    {
        for (size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            std::string label = "entry " + std::to_string(i) + " (" + e.start + ")";
            std::unique_ptr<CQorEdit> edit = OpenField(e.kind, host, e.start, 0);
            BeepCounter beeps;
            ASSERT_TRUE(beeps.Counting());
            Perform(edit->m_hWnd, e.steps);
            EXPECT_EQ(e.shown, WindowText(edit->m_hWnd)) << label;
            EXPECT_EQ(e.beeps, beeps.Take()) << label;
            EXPECT_EQ(e.held, HeldValue(e.kind, *edit)) << label;
            LeaveOutcome out = LeaveField(host, edit->m_hWnd, sibling.m_hWnd);
            EXPECT_EQ(e.left, out.shown) << label;
            EXPECT_EQ(std::vector<std::string>{}, out.warnings) << label;
            edit->DestroyWindow();
            InsertModeEverywhere();
        }
    }
};
}
using namespace keeps_shown;

// A separator or sign key the field refuses holds back the accent of a dead key typed before it
// and its own character, as a refused digit does. The accent released the hold, and the key's
// character was typed where the key was refused: the comma before the 4 of 123456 showed 123,456
// and leaving gave 123,46; a full stop between the 1 and the 2 of 1230 showed 1.230 and gave 1:30;
// the minus after 0:58 showed 0:58- and gave 0:08, and in 209 showed -2-9 and gave -2,00.
TEST_F(KeepsShown, ARefusedSeparatorOrSignKeyTypesNothingAfterADeadKey)
{
    Expect({
        {Amount, "123456", {Pressed(VK_LEFT), Pressed(VK_LEFT), Pressed(VK_LEFT), AfterDeadKey(VK_OEM_COMMA, ',')},
         "123.456", 1, "123456.00", "123.456,00"},
        {Amount, "12,34", {AfterDeadKey(VK_OEM_COMMA, ',')}, "12,34", 1, "12.34", "12,34"},
        {Amount, "209", {Pressed(VK_INSERT), Pressed(VK_LEFT), Pressed(VK_LEFT), AfterDeadKey(VK_OEM_MINUS, '-')},
         "-209", 0, "-209.00", "-209,00"},
        {Integer, "123", {AfterDeadKey(VK_OEM_MINUS, '-')}, "-123", 0, "-123", "-123"},
        {Time, "1230", {Pressed(VK_HOME), Pressed(VK_RIGHT), AfterDeadKey(VK_OEM_PERIOD, '.')}, "1230", 1, "12:30", "12:30"},
        {Time, "0:58", {AfterDeadKey(VK_OEM_MINUS, '-')}, "0:58", 1, "0:58", "0:58"},
        {Date, "1.1.2024", {AfterDeadKey(VK_OEM_PERIOD, '.')}, "1.1.2024", 1, "1.1.2024", "01.01.2024"},
    });
}

// The same holds where the key's own character is not known: the numeric pad's decimal key (a
// comma on a German keyboard, a full stop on others) and the separators typed with Shift. The
// accent ended the hold and the key's character was typed: the pad's comma refused after 12,34
// showed "12,34,", after 1.1 in a date "1.1,"; Shift+7 refused there showed "1.1/". Taken, the
// pad's key types the decimal separator once: the accent took it and the key's comma came again,
// "12,,". The dead key and the accent or the refused key each beep.
TEST_F(KeepsShown, ThePadsDecimalKeyAndShiftedSeparatorsAfterADeadKeyTypeAtMostTheirSeparator)
{
    Expect({
        {Amount, "12,34", {AfterAccent(VK_DECIMAL, KeyTyper::None, ',')}, "12,34", 2, "12.34", "12,34"},
        {Amount, "12,34", {AfterAccent(VK_DECIMAL, KeyTyper::None, '.')}, "12,34", 2, "12.34", "12,34"},
        {Amount, "12", {AfterAccent(VK_DECIMAL, KeyTyper::None, ',')}, "12,", 2, "12.00", "12,00"},
        {Amount, "12", {AfterAccent(VK_DECIMAL, KeyTyper::None, '.')}, "12,", 2, "12.00", "12,00"},
        {Time, "12:30", {AfterAccent(VK_DECIMAL, KeyTyper::None, ',')}, "12:30", 2, "12:30", "12:30"},
        {Time, "12:30", {AfterAccent(VK_OEM_PERIOD, KeyTyper::Shift, ':')}, "12:30", 2, "12:30", "12:30"},
        {Time, "12:30", {AfterAccent('7', KeyTyper::Shift, '/')}, "12:30", 2, "12:30", "12:30"},
        {Time, "12", {AfterAccent(VK_DECIMAL, KeyTyper::None, ',')}, "12,", 2, "12:00", "12:00"},
        {Date, "1.1", {AfterAccent(VK_DECIMAL, KeyTyper::None, ',')}, "1.1", 2, "1.1.2026", "01.01.2026"},
        {Date, "1.1", {AfterAccent('7', KeyTyper::Shift, '/')}, "1.1", 2, "1.1.2026", "01.01.2026"},
        {Integer, "12", {AfterAccent(VK_DECIMAL, KeyTyper::None, ',')}, "12", 2, "12", "12"},
    });
}

// The numeric pad's decimal key stands for the comma in a date, on a keyboard whose layout gives
// it a full stop too: it was checked as a comma and typed the full stop, 1,1 became 1,1. (two
// separators the date does not mix).
TEST_F(KeepsShown, ThePadsDecimalKeyTypesTheCommaItStandsForInADate)
{
    Expect({
        {Date, "1,1", {Giving(VK_DECIMAL, '.')}, "1,1,", 0, "1.1.2026", "01.01.2026"},
        {Date, "1", {Giving(VK_DECIMAL, '.')}, "1,", 0, "1.6.2026", "01.06.2026"},
        {Date, "1.1", {Giving(VK_DECIMAL, '.')}, "1.1", 1, "1.1.2026", "01.01.2026"},
        {Date, "1,1", {Giving(VK_DECIMAL, ',')}, "1,1,", 0, "1.1.2026", "01.01.2026"},
    });
}

// Pasted text without a digit is no number: it is refused with the warning beep and the field
// keeps its value. Blanks emptied an amount or an integer without a sound, and a comma or a minus
// alone replaced the amount, which leaving then showed as 0,00.
TEST_F(KeepsShown, APastedTextWithoutADigitIsRefused)
{
    Expect({
        {Amount, "12,34", {Pasted(" ")}, "12,34", 1, "12.34", "12,34"},
        {Integer, "123", {Pasted("   ")}, "123", 1, "123", "123"},
        {Amount, "12,34", {Pasted(",")}, "12,34", 1, "12.34", "12,34"},
        {Amount, "12,34", {Pasted("-")}, "12,34", 1, "12.34", "12,34"},
    });
}

// A pasted date is taken as the field holds it, or refused with the warning beep: the check read
// the date from the text while the field kept other characters of it. 1.1.2024 12:30 showed
// 1.1.202412, 01.01.02024 showed 01.01.0202, and leaving replaced either with the error date.
TEST_F(KeepsShown, APastedDateIsTakenAsItReadsOrRefused)
{
    Expect({
        {Date, "1.1.2020", {Pasted("1.1.2024 12:30")}, "1.1.2020", 1, "1.1.2020", "01.01.2020"},
        {Date, "1.1.2020", {Pasted("01.01.02024")}, "1.1.2020", 1, "1.1.2020", "01.01.2020"},
        {Date, "1.1.2020", {Pasted("1.1.2024\r\n")}, "1.1.2024", 0, "1.1.2024", "01.01.2024"},
    });
}

// The decimal separator of an amount whose integer part would then hold more digits than the
// field takes is neither deleted nor typed over: it is refused with the warning beep, as a digit
// typed in front of the full integer part is. Backspace after the comma of 1.234.567.890,12
// showed 123.456.789.012, and leaving showed it without its decimals; 4 typed over the marked
// comma of 1.234.567.890, showed 12.345.678.904.
TEST_F(KeepsShown, TheSeparatorOfAFullAmountIsNotDeletedOrTypedOver)
{
    Expect({
        {Amount, "1234567890,12", {Pressed(VK_LEFT), Pressed(VK_LEFT), Pressed(VK_BACK)}, "1.234.567.890,12", 1,
         "1234567890.12", "1.234.567.890,12"},
        {Amount, "1234567890,12", {Pressed(VK_LEFT), Pressed(VK_LEFT), Pressed(VK_LEFT), Pressed(VK_DELETE)},
         "1.234.567.890,12", 1, "1234567890.12", "1.234.567.890,12"},
        {Amount, "123456789,12", {Pressed(VK_LEFT), Pressed(VK_LEFT), Pressed(VK_BACK)}, "123.456.789,12", 1,
         "123456789.12", "123.456.789,12"},
        // A digit typed over the marked separator likewise.
        {Amount, "1234567890,", {Pressed(VK_LEFT, KeyTyper::Shift), Typed("4")}, "1.234.567.890,", 1, "1234567890.00",
         "1.234.567.890,00"},
        // Where the integer part has room for the decimals, they close up to it.
        {Amount, "12345678,12", {Pressed(VK_LEFT), Pressed(VK_LEFT), Pressed(VK_BACK)}, "1.234.567.812", 0,
         "1234567812.00", "1.234.567.812,00"},
    });
}

// A line end after pasted text, as text copied from a cell or a line of a document carries it, is
// no part of the value: every kind takes the text before it. The amount and time edits refused
// such text while the date and pattern edits took it.
TEST_F(KeepsShown, ALineEndAfterPastedTextIsNoPartOfIt)
{
    Expect({
        {Amount, "12,34", {Pasted("12,50\r\n")}, "12,50", 0, "12.50", "12,50"},
        {Integer, "123", {Pasted("456\r\n")}, "456", 0, "456", "456"},
        {Time, "0:58", {Pasted("12:30\r\n")}, "12:30", 0, "12:30", "12:30"},
        {Date, "1.1.2020", {Pasted("5.3.2024\n")}, "5.3.2024", 0, "5.3.2024", "05.03.2024"},
    });
}

// Zero has no sign: an amount holding -0 or the sign alone with the comma leaves as 0,00; it left
// as -0,00.
TEST_F(KeepsShown, AnAmountOfMinusZeroLeavesAsZero)
{
    Expect({
        {Amount, "-0", {}, "-0", 0, "-0.00", "0,00"},
        {Amount, "-,", {}, "-,", 0, "-0.00", "0,00"},
        {Amount, "-0,00", {}, "-0,00", 0, "-0.00", "0,00"},
    });
}
