// Faults the random edit oracle found beyond those it was written for, each as a direct test with
// the fewest keys that show it.
#include <gtest/gtest.h>
#include <functional>
#include <vector>
#include "EditHost.h"
#include "EditOracle.h"
#include "EditTestResources.h"
#include "KeyTyper.h"
#include "BeepCounter.h"
#include "MessageBoxCatcher.h"
#include "OverwriteFields.h"
#include "controls/edit/QorDateCombo.h"
#include "controls/edit/QorFloatEdit.h"
#include "controls/edit/QorGebDateEdit.h"
#include "controls/edit/QorIntEdit.h"
#include "controls/edit/QorTimeEdit.h"

namespace {
std::function<void()> g_whileOpen;
void CALLBACK WhileOpen(HWND, UINT, UINT_PTR timer, DWORD)
{
    ::KillTimer(NULL, timer);
    g_whileOpen();
}

// A date combo with the range 10.1.2024 to 20.1.2024 in a dialog, holding a date, with the focus.
class ComboCalendarFocus : public ::testing::Test {
protected:
    void Open(CDate value)
    {
        CDate::SetAktDatum(CDate(14, 6, 2026));
        ASSERT_TRUE(dlg.Create(IDD_EDIT_DIALOG));
        dlg.ShowWindow(SW_SHOW);
        ::SetForegroundWindow(dlg.m_hWnd);
        ASSERT_EQ(1, combo.Create(WS_VISIBLE | WS_VSCROLL | WS_BORDER | WS_TABSTOP, RECT{150, 20, 280, 42}, &dlg, 100));
        combo.SetRange(CDate(10, 1, 2024), CDate(20, 1, 2024));
        combo.SetValue(value);
        ::SetFocus(combo.m_hWnd);
    }
    void TearDown() override
    {
        dlg.DestroyWindow();
        CDate::SetAktDatum(CDate());
    }
    // The drop-down calendar, opened with the arrow button.
    HWND DropDown()
    {
        PressComboArrow(combo.m_hWnd);
        return ::GetActiveWindow();
    }
    static bool FocusIn(HWND calendar) { return ::GetFocus() != NULL && ::IsChild(calendar, ::GetFocus()); }

    CDialog dlg{IDD_EDIT_DIALOG, NULL};
    CQorDateCombo combo;
};
}

// F4 on a date combo whose date lies outside its range: the date is corrected to the range with
// its warning, and the calendar then takes the keys. The correction was made as the focus moved
// into the calendar: its warning box ran its own loop behind the calendar, which then had the
// keyboard focus but not its dialog keys, and Escape (like Return) did nothing in it.
TEST_F(ComboCalendarFocus, TheCalendarOfADateOutsideTheRangeTakesTheKeys)
{
    Open(CDate(17, 2, 2024));
    MessageBoxCatcher boxes(IDOK, MessageBoxCatcher::MessagesOnly);
    HWND calendar = NULL;
    bool focusInCalendar = false, closedByHand = false;
    UINT_PTR timer = 0;
    g_whileOpen = [&] {
        // Waits for the calendar (its "Abbrechen" button) to be the active window.
        HWND active = ::GetActiveWindow();
        if (::GetDlgItem(active, 16111) == NULL) {
            timer = ::SetTimer(NULL, 0, 50, WhileOpen);
            return;
        }
        calendar = active;
        focusInCalendar = FocusIn(calendar);
        PostKeyWhereTheSystemDoes(VK_ESCAPE);
        timer = ::SetTimer(NULL, 0, 500, WhileOpen);
        // (Replaces this function: nothing of it may run afterwards.)
        g_whileOpen = [&] {
            closedByHand = ::IsWindow(calendar) && ::IsWindowVisible(calendar);
            if (closedByHand)
                ::PostMessageA(calendar, WM_COMMAND, MAKEWPARAM(16111, BN_CLICKED), (LPARAM)::GetDlgItem(calendar, 16111));
        };
    };
    timer = ::SetTimer(NULL, 0, 50, WhileOpen);
    ::SendMessageA(combo.m_hWnd, WM_KEYDOWN, VK_F4, 0);
    ::KillTimer(NULL, timer);
    ASSERT_NE((HWND)NULL, calendar);
    EXPECT_TRUE(focusInCalendar);
    EXPECT_FALSE(closedByHand) << "Escape did not close the calendar";
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Das eingegebene Datum ist zu gro\xDF!\n\nEs wird auf den H\xF6" "chstwert gesetzt.", boxes.Last().text);
    EXPECT_EQ("20.01.2024", WindowText(combo.m_hWnd));
}

// Page Up (the previous month) in the first month of the calendar's range: the year went to the
// range's first year, but the month stayed the previous one, so that January 2024 led to
// December 2024, past the range, where no day can be chosen and none keeps the focus; the
// keyboard then did nothing in the calendar. Page Down at the range's last month likewise.
TEST_F(ComboCalendarFocus, PagingPastTheRangeStaysInIt)
{
    struct Case { UINT key; const char* title; } cases[] = {
        {VK_PRIOR, "Montag, 15. Januar 2024"},
        {VK_NEXT, "Montag, 15. Januar 2024"},
    };
    Open(CDate(15, 1, 2024));
    for (const Case& c : cases) {
        HWND calendar = DropDown();
        ASSERT_TRUE(FocusIn(calendar));
        KeyTyper::PressKey(::GetFocus(), c.key);
        KeyTyper::PumpMessages();
        EXPECT_EQ(c.title, WindowText(calendar)) << c.key;
        EXPECT_TRUE(FocusIn(calendar)) << c.key;
        ::PostMessageA(calendar, WM_COMMAND, MAKEWPARAM(16111, BN_CLICKED), (LPARAM)::GetDlgItem(calendar, 16111));
        KeyTyper::PumpMessages();
        ASSERT_FALSE(::IsWindow(calendar));
    }
}

namespace {
// A field of the oracle's findings: made, typed into with real keys, left for the sibling.
class OracleFinding : public OverwriteFields::OverwriteTest {
protected:
    // A time edit with options ("" a time of day, "+S+N" a duration), empty, with the focus.
    std::unique_ptr<CQorEdit> TimeField(const char* options)
    {
        std::unique_ptr<CQorTimeEdit> edit(new CQorTimeEdit);
        edit->Create(WS_VISIBLE | WS_BORDER, RECT{10, 10, 300, 34}, host.wnd(), 100);
        edit->SetMask("", 0);
        CString opts(options);
        edit->ParseAddInfo(opts);
        ::SetFocus(edit->m_hWnd);
        return std::unique_ptr<CQorEdit>(edit.release());
    }
    std::unique_ptr<CQorEdit> DurationField() { return TimeField("+S"); }
    std::unique_ptr<CQorEdit> PartialDateField() { return OverwriteFields::OpenField(OverwriteFields::GebDate, host, "", 0); }
    // A birth-date field: dates from 1.1.1900 to today.
    std::unique_ptr<CQorEdit> BirthDateField()
    {
        std::unique_ptr<CQorEdit> edit = PartialDateField();
        static_cast<CQorGebDateEdit&>(*edit).SetRange(CDate(1, 1, 1900), CDate(14, 6, 2026));
        return edit;
    }
    // Types script (OverwriteFields::TypeScript), then leaves the field: what it showed before
    // leaving, the beeps of the typing and the warnings of leaving.
    struct Outcome {
        std::string typed;
        int beeps;
        LeaveOutcome left;
    };
    Outcome TypeAndLeave(CQorEdit& edit, const std::string& script)
    {
        BeepCounter beeps;
        OverwriteFields::TypeScript(edit.m_hWnd, script);
        std::string typed = WindowText(edit.m_hWnd);
        int beeped = beeps.Take();
        return {typed, beeped, LeaveField(host, edit.m_hWnd, sibling.m_hWnd)};
    }
    // Pastes text over the whole field with Ctrl+V.
    Outcome PasteAndLeave(CQorEdit& edit, const char* text)
    {
        PutClipboard(host.hwnd(), text);
        BeepCounter beeps;
        KeyTyper::PressKey(edit.m_hWnd, 'V', KeyTyper::Control);
        std::string pasted = WindowText(edit.m_hWnd);
        int beeped = beeps.Take();
        return {pasted, beeped, LeaveField(host, edit.m_hWnd, sibling.m_hWnd)};
    }
};
}

// Three digits typed into a time of day are read as a German reads them: 246 is 2:46 and 250 is
// 2:50. The edit read the hour from the first two digits whenever the first was 0 to 2, so 246
// gave 24:06 and 250 25:00, hours no day has, and leaving replaced them by 23:59 with the warning
// about an invalid time.
TEST_F(OracleFinding, ThreeDigitsOfATimeOfDayAreATime)
{
    struct Case { const char* typed; short hour, minute; const char* left; } cases[] = {
        {"246", 2, 46, "2:46"},
        {"250", 2, 50, "2:50"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CQorEdit> edit = TimeField("");
        KeyTyper::TypeText(edit->m_hWnd, c.typed);
        short hour = -1, minute = -1;
        static_cast<CQorTimeEdit&>(*edit).GetValue(&hour, &minute, 0);
        EXPECT_EQ(c.hour, hour) << c.typed;
        EXPECT_EQ(c.minute, minute) << c.typed;
        LeaveOutcome left = LeaveField(host, edit->m_hWnd, sibling.m_hWnd);
        EXPECT_EQ(c.left, left.shown) << c.typed;
        EXPECT_TRUE(left.warnings.empty()) << c.typed;
        Close(*edit);
    }
}

// A separator typed alone into a time of day or a duration (after a duration's sign too) is no
// time, and neither is a time of day that begins with the minus, which reads as a sign a time of
// day has not: leaving warns about them. They became 0:00 without a word.
TEST_F(OracleFinding, ALoneSeparatorIsNoTime)
{
    struct Case { const char* options; const char* typed; } cases[] = {
        {"", ":"}, {"", "."}, {"+S+N", "/"}, {"+S", ":"}, {"+S", "-:"}, {"", "-0"}, {"", "-00"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CQorEdit> edit = TimeField(c.options);
        Outcome out = TypeAndLeave(*edit, c.typed);
        EXPECT_EQ(c.typed, out.typed) << c.options << " " << c.typed;
        EXPECT_EQ(1u, out.left.warnings.size()) << c.options << " " << c.typed << " left as " << out.left.shown;
        Close(*edit);
    }
}

// A number pasted with a decimal part an integer field cannot hold, or with an English decimal
// point into an amount, is refused (with the warning beep) or warned about on leaving. The
// integer edit cut 12,5 to 12 and the amount edit took 12.5 as 125,00, without a word.
TEST_F(OracleFinding, APastedNumberIsNotChangedSilently)
{
    struct Case { OverwriteFields::Kind kind; const char* pasted; } cases[] = {
        {OverwriteFields::Integer, "12,5"},
        {OverwriteFields::Integer, "1.234,56"},
        {OverwriteFields::Amount, "12.5"},
        {OverwriteFields::Amount, "1,234.56"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CQorEdit> edit = OverwriteFields::OpenField(c.kind, host, "", 0);
        Outcome out = PasteAndLeave(*edit, c.pasted);
        bool refused = out.typed.empty() && out.beeps > 0;
        EXPECT_TRUE(refused || !out.left.warnings.empty())
            << c.pasted << " showed " << out.typed << " (" << out.beeps << " beeps), left as " << out.left.shown;
        Close(*edit);
    }
}

// Text pasted into a pattern field fills its places as it stands, with or without the pattern's
// literals, or is refused with the warning beep and changes nothing. The places took what they
// could and dropped the rest without a word (1.234.567,891 became 123-456, 2024-03-05 202-403,
// 12-345 123-45), and text of which they took nothing was refused without a sound.
TEST_F(OracleFinding, APastedPatternIsTakenAsItStandsOrRefused)
{
    struct Case { const char* pasted; const char* shown; int beeps; } cases[] = {
        {"1.234.567,891", "111-222", 1},
        {"2024-03-05", "111-222", 1},
        {"12-345", "111-222", 1},
        {",5", "111-222", 1},
        {"-", "111-222", 1},
        {"\xBD", "111-222", 1},
        {"12a456", "111-222", 1},
        {"123456", "123-456", 0},
        {"654-321", "654-321", 0},
        {" 987-654\r\n", "987-654", 0},
        {"12", "12", 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CQorEdit> edit = OverwriteFields::OpenField(OverwriteFields::Pattern, host, "111222", 0);
        KeyTyper::PressKey(edit->m_hWnd, VK_HOME);
        PutClipboard(host.hwnd(), c.pasted);
        BeepCounter beeps;
        KeyTyper::PressKey(edit->m_hWnd, 'V', KeyTyper::Control);
        EXPECT_EQ(c.shown, WindowText(edit->m_hWnd)) << c.pasted;
        EXPECT_EQ(c.beeps, beeps.Take()) << c.pasted;
        edit->SetNoWarning(1);
        Close(*edit);
    }
}

// A digit typed over the marked decimal separator of an amount, or the marked separator deleted,
// joins the decimals to the integer part: where that leaves more integer digits than the field
// has, the key is refused with the warning beep and changes nothing. 1.234.567.890,12 became
// 1.234.567.890.512 or 123.456.789.012, and leaving kept it without a word.
TEST_F(OracleFinding, AnAmountKeepsItsIntegerDigitsWhenItsSeparatorIsMarked)
{
    struct Case { double value; int inserting; const char* key; const char* shown; int beeps; const char* left; } cases[] = {
        {1234567890.12, 1, "5", "1.234.567.890,12", 1, "1.234.567.890,12"},
        {1234567890.12, 0, "5", "1.234.567.890,12", 1, "1.234.567.890,12"},
        {1234567890.12, 1, ">", "1.234.567.890,12", 1, "1.234.567.890,12"},
        {1234567890.12, 0, "<", "1.234.567.890,12", 1, "1.234.567.890,12"},
        {1234567890.12, 1, "%", "1.234.567.890,12", 1, "1.234.567.890,12"},
        {12.34, 1, "5", "12.534", 0, "12.534,00"},
        {12.34, 0, ">", "1.234", 0, "1.234,00"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CQorEdit> edit = OverwriteFields::OpenField(OverwriteFields::Amount, host, "", 0);
        static_cast<CQorFloatEdit&>(*edit).SetValue(c.value);
        edit->SetInsertMode(c.inserting);
        KeyTyper::PressKey(edit->m_hWnd, VK_END);
        for (int i = 0; i < 2; ++i)
            KeyTyper::PressKey(edit->m_hWnd, VK_LEFT);
        KeyTyper::PressKey(edit->m_hWnd, VK_LEFT, KeyTyper::Shift);
        BeepCounter beeps;
        OverwriteFields::TypeScript(edit->m_hWnd, c.key);
        std::string label = std::string(c.key) + (c.inserting ? " inserting" : " overwriting");
        EXPECT_EQ(c.shown, WindowText(edit->m_hWnd)) << label;
        EXPECT_EQ(c.beeps, beeps.Take()) << label;
        LeaveOutcome left = LeaveField(host, edit->m_hWnd, sibling.m_hWnd);
        EXPECT_EQ(c.left, left.shown) << label;
        EXPECT_TRUE(left.warnings.empty()) << label;
        Close(*edit);
    }
}

// GetValue of a birth date whose year is typed with one digit reads the year the field shows:
// 21.12.9 is 2009 (or 1909), as leaving the field completes it. GetValue gave the year 9.
TEST_F(OracleFinding, ABirthDateYearOfOneDigitReadsAsShown)
{
    std::unique_ptr<CQorEdit> edit = OverwriteFields::OpenField(OverwriteFields::GebDate, host, "21.12.9", 0);
    CDate date;
    long day = CQorGebDateEdit::kComplete, month = CQorGebDateEdit::kComplete;
    static_cast<CQorGebDateEdit&>(*edit).GetValue(&date, day, month, 0);
    EXPECT_TRUE(date.m_uiJahr == 2009 || date.m_uiJahr == 1909) << date.m_uiJahr;
    EXPECT_EQ(12, date.m_bMonat);
    EXPECT_EQ(21, date.m_bTag);
    Close(*edit);
}

// A year of three digits is the year typed, for GetValue as for leaving: 02.09.019 of a field from
// 1900 to today is the year 19, which leaving warns about. GetValue read 2019, and leaving kept it
// as 02.09.2019 without a word.
TEST_F(OracleFinding, ABirthDateYearOfThreeDigitsIsTheYearTyped)
{
    std::unique_ptr<CQorEdit> edit = BirthDateField();
    Outcome out = TypeAndLeave(*edit, "2.9.019");
    EXPECT_EQ(1u, out.left.warnings.size()) << "left as " << out.left.shown;
    Close(*edit);
    edit = BirthDateField();
    KeyTyper::TypeText(edit->m_hWnd, "2.9.019");
    CDate date;
    long day = CQorGebDateEdit::kComplete, month = CQorGebDateEdit::kComplete;
    static_cast<CQorGebDateEdit&>(*edit).GetValue(&date, day, month, 0);
    EXPECT_EQ(19, date.m_uiJahr);
    Close(*edit);
}

// A birth date of which only a separator, or a day and a separator, or a day and a year, or a
// month without a day were typed is no date: leaving warns about it. It became a date with an
// unknown day and month of this year (00.00.2026, 07.00.2026, 00.08.2026) or of the year typed
// (00.00.1936) without a word.
TEST_F(OracleFinding, APartialDateNeedsItsMonthOrYearTyped)
{
    for (const char* typed : {".", "7.", "0..36", ".8"}) {
        std::unique_ptr<CQorEdit> edit = OverwriteFields::OpenField(OverwriteFields::GebDate, host, "", 0);
        Outcome out = TypeAndLeave(*edit, typed);
        EXPECT_EQ(typed, out.typed);
        EXPECT_EQ(1u, out.left.warnings.size()) << typed << " left as " << out.left.shown;
        Close(*edit);
    }
}

// A key the field refuses changes nothing and sounds the warning beep, as a refused character of
// the mask does: characters no value of the field has, a separator more than the value takes, a
// digit typed in overwrite mode past the last place, text that cannot be pasted. The key filters
// swallowed them without a sound. (A digit refused in insert mode because its part is full is
// the same fault of the key filters.)
TEST_F(OracleFinding, ARefusedKeyBeeps)
{
    using namespace OverwriteFields;
    struct Case { Kind kind; const char* start; int overwrite; const char* key; } cases[] = {
        {Amount, "", 0, "+"},
        {Amount, "12", 0, "."},
        {Amount, "12", 0, ":"},
        {Integer, "12", 0, ","},
        {Integer, "12", 0, "a"},
        {Date, "5.3.2024", 0, "."},
        {Date, "5.3", 0, "-"},
        {Time, "12:30", 0, ":"},
        {Amount, "12,34", 1, "5"},
        {Time, "12:34", 1, "5"},
        {Date, "5.3.2024", 1, "1"},
    };
    for (const Case& c : cases) {
        std::string label = std::string(c.start) + (c.overwrite ? " overwriting " : " inserting ") + c.key;
        std::unique_ptr<CQorEdit> edit = OpenField(c.kind, host, c.start, c.overwrite);
        KeyTyper::PressKey(edit->m_hWnd, VK_END);
        std::string before = WindowText(edit->m_hWnd);
        BeepCounter beeps;
        TypeScript(edit->m_hWnd, c.key);
        EXPECT_EQ(before, WindowText(edit->m_hWnd)) << label;
        EXPECT_EQ(1, beeps.Take()) << label;
        Close(*edit);
    }
    std::unique_ptr<CQorEdit> edit = OpenField(Amount, host, "12", 0);
    PutClipboard(host.hwnd(), "abc");
    BeepCounter beeps;
    KeyTyper::PressKey(edit->m_hWnd, 'V', KeyTyper::Control);
    EXPECT_EQ("12", WindowText(edit->m_hWnd));
    EXPECT_EQ(1, beeps.Take()) << "Ctrl+V abc";
    Close(*edit);
    // At the end of a full field nothing is pasted: 22:16 pasted after 14:46 went without a sound.
    edit = TimeField("");
    PutClipboard(host.hwnd(), "14:46");
    KeyTyper::PressKey(edit->m_hWnd, 'V', KeyTyper::Control);
    PutClipboard(host.hwnd(), "22:16");
    beeps.Take();
    KeyTyper::PressKey(edit->m_hWnd, 'V', KeyTyper::Control);
    EXPECT_EQ("14:46", WindowText(edit->m_hWnd));
    EXPECT_EQ(1, beeps.Take()) << "Ctrl+V 22:16 after 14:46";
    Close(*edit);
}
namespace {
EditOracle::Action Act(EditOracle::Action::Type type, int a = 0, int b = 0)
{
    EditOracle::Action action;
    action.type = type;
    action.a = a;
    action.b = b;
    return action;
}
EditOracle::Action Typed(char ch) { return Act(EditOracle::Action::Char, (unsigned char)ch); }
EditOracle::Action Pad(char digit) { return Act(EditOracle::Action::Pad, VK_NUMPAD0 + (digit - '0'), (unsigned char)digit); }
EditOracle::Action Key(UINT vk, int modifiers = 0) { return Act(EditOracle::Action::Key, (int)vk, modifiers); }
EditOracle::Action Mark(int from, int to) { return Act(EditOracle::Action::Mark, from, to); }
EditOracle::Action Dead(int accent, char then) { return Act(EditOracle::Action::Dead, accent, (unsigned char)then); }
}

// A key that sounds the warning beep changes nothing. A digit the date filter had first put a
// separator in front of was refused with the beep, and the separator stayed (06.043694 became
// 06.043694.); a separator typed in overwrite mode over the digits of a duration took a digit's
// place with the beep, and one typed after hours retyped over a marked separator and minutes cut
// the hours (9046468 became 90464).
TEST_F(OracleFinding, ABeepedKeyChangesNothing)
{
    using OverwriteFields::GebDate;
    struct Case { std::function<std::unique_ptr<CQorEdit>()> make; const char* start; int overwrite; std::vector<EditOracle::Action> keys; };
    std::vector<Case> cases;
    cases.push_back({[this] { return BirthDateField(); }, "6.4.1927", 0,
                     {Mark(9, 5), Typed('3'), Typed('6'), Typed('9'), Key(VK_INSERT), Dead(0, '4'), Pad('5')}});
    cases.push_back({[this] { return PartialDateField(); }, "00.03.2913", 1,
                     {Mark(8, 5), Typed('5'), Typed('2'), Mark(9, 8), Key(VK_END, KeyTyper::Shift), Typed('8')}});
    cases.push_back({[this] { return DurationField(); }, "96:15", 1,
                     {Typed('1'), Typed('6'), Key(VK_DELETE), Pad('6'), Typed('8'), Typed('7'), Typed('6'), Typed(':')}});
    cases.push_back({[this] { return DurationField(); }, "9046:03", 1,
                     {Mark(9, 4), Typed('4'), Typed('6'), Typed('8'), Act(EditOracle::Action::Pad, VK_DIVIDE, '/')}});
    for (Case& c : cases) {
        std::unique_ptr<CQorEdit> edit = c.make();
        KeyTyper::TypeText(edit->m_hWnd, c.start);
        if (c.overwrite)
            KeyTyper::PressKey(edit->m_hWnd, VK_INSERT);
        BeepCounter beeps;
        std::string story = c.start;
        for (const EditOracle::Action& key : c.keys) {
            std::string before = WindowText(edit->m_hWnd);
            beeps.Take();
            EditOracle::Perform(edit->m_hWnd, key);
            story += ", " + key.Told();
            if (beeps.Take() > 0) {
                EXPECT_EQ(before, WindowText(edit->m_hWnd)) << story;
            }
        }
        Close(*edit);
    }
}
