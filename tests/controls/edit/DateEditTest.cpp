// The date edit: reading and completing typed dates, correcting on leaving the field,
// the key filter, stepping the part under the caret, the year switch, today and the
// drop-down calendar's loop.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include "EditHost.h"
#include <commctrl.h>
#include "EditTestResources.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "controls/edit/QorDateEdit.h"
#include "controls/edit/QorGebDateEdit.h"
#include "controls/edit/QorDateDropDown.h"
#include "controls/calendar/MonthCalendar.h"

using KeyTyper::PressKey;
using KeyTyper::TypeText;

namespace {
// This is the warning expected when an impossible date is replaced by today.
const char* const kInvalidDateCorrected = "Das eingegebene Datum ist ung\xFCltig!\n\nEs wird auf ein g\xFCltiges Datum gesetzt.";
// This is the warning expected when a date below the range is raised to its minimum.
const char* const kTooSmall = "Das eingegebene Datum ist zu klein!\n\nEs wird auf den Mindestwert gesetzt.";

class DateEditWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Today is fixed for every test of the fixture, and TearDown restores the default CDate.
        // InsertMode is a static call, so its setting is shared beyond this window.
        CDate::SetAktDatum(CDate(14, 6, 2026));
        CQorDateEdit::InsertMode(1);
    }
    void TearDown() override { CDate::SetAktDatum(CDate()); }
    void Make(CQorDateEdit& edit, UINT id = 100)
    {
        ASSERT_EQ(1, edit.Create(WS_VISIBLE | WS_BORDER, RECT{10, 10, 200, 32}, host.wnd(), id));
        // The mask is cleared so that typed text goes through the date key filter alone.
        edit.SetMask("", 0);
        ::SetFocus(edit.m_hWnd);
    }
    EditHost host;
};

class DateDialog : public CDialog {
public:
    DateDialog() : CDialog(IDD_EDIT_DIALOG, NULL) {}
};
}

TEST_F(DateEditWindow, LeavingTheFieldCompletesAndCorrects)
{
    // Two-digit years: 10 becomes 2010 and 50 becomes 1950, while 33 becomes 1933 under a maximum
    // of 2030. Missing parts come from today. With replace off, an impossible date stays exactly
    // as typed, but an out-of-range one is still formatted.
    struct Case { const char* typed; int replace; CDate max; const char* shown; int changes; const char* warning; } cases[] = {
        {"1.5.10", 1, CDate(1, 1, 2999), "01.05.2010", 0, ""},
        {"1.5.50", 1, CDate(1, 1, 2999), "01.05.1950", 0, ""},
        {"1.5.33", 1, CDate(31, 12, 2030), "01.05.1933", 0, ""},
        {"15", 1, CDate(1, 1, 2999), "15.06.2026", 0, ""},
        {"15.3", 1, CDate(1, 1, 2999), "15.03.2026", 0, ""},
        {"31.2.2010", 1, CDate(1, 1, 2999), "14.06.2026", 1, kInvalidDateCorrected},
        {"31.2.2010", 0, CDate(1, 1, 2999), "31.2.2010", 0, ""},
        {"1.1.1850", 1, CDate(1, 1, 2999), "01.01.1900", 1, kTooSmall},
        {"1.1.1850", 0, CDate(1, 1, 2999), "01.01.1850", 0, ""},
    };
    for (const Case& c : cases) {
        // The other field is made first, so the focus that Make sets ends in the edit under test.
        CQorDateEdit edit, other;
        Make(other, 101);
        Make(edit, 100);
        edit.SetRange(CDate(1, 1, 1900), c.max);
        edit.SetFlagReplaceWrongDate(c.replace);
        TypeText(edit.m_hWnd, c.typed);
        ExpectLeft(LeaveField(host, edit.m_hWnd, other.m_hWnd), c.shown, c.changes, c.warning, c.typed);
        // Both windows go each round so the ids 100 and 101 can be reused.
        edit.DestroyWindow();
        other.DestroyWindow();
    }
}

TEST_F(DateEditWindow, CancelCorrectsWithoutAWarning)
{
    CQorDateEdit edit, cancel;
    Make(cancel, IDCANCEL);
    Make(edit, 100);
    TypeText(edit.m_hWnd, "31.2.2010");
    // Moving to the IDCANCEL control still replaces the impossible date with today and counts one
    // change, but shows no warning.
    ExpectLeft(LeaveField(host, edit.m_hWnd, cancel.m_hWnd), "14.06.2026", 1, "", "cancel");
}

TEST_F(DateEditWindow, KeyFilterInsertsSeparatorsAndLimitsParts)
{
    // Digits get a dot after the day and after the month, and the year stops at four digits. A
    // second dot and a dash right after a dot are dropped. Dashes or slashes the user types as
    // separators are kept. Plus signs and letters are dropped.
    struct Case { const char* typed; const char* shown; } cases[] = {
        {"1205", "12.05"},     {"12052010", "12.05.2010"}, {"120520101", "12.05.2010"},
        {"12.05.", "12.05."},  {"12.05..", "12.05."},      {"12.-05", "12.05"},
        {"12-05-10", "12-05-10"}, {"1+2a", "12"},         {"3/4/", "3/4/"},
    };
    for (const Case& c : cases) {
        CQorDateEdit edit;
        Make(edit);
        TypeText(edit.m_hWnd, c.typed);
        EXPECT_EQ(c.shown, WindowText(edit.m_hWnd)) << c.typed;
        edit.DestroyWindow();
    }
}

TEST_F(DateEditWindow, StepsChangeThePartUnderTheCaret)
{
    // The caret picks the part: 0 to 2 is the day, 3 to 5 the month and 6 to 10 the year. After a
    // step the caret sits at the end of that part. Stepping from 31.01 by a month clamps the day
    // to 28.02. A day step from 31.12.2010 rolls over into 2011. The last case leaves the date and
    // the caret unchanged.
    struct Case { const char* value; int caret; int step; const char* shown; int caretAfter; } cases[] = {
        {"31.01.2010", 4, 1, "28.02.2010", 5},
        {"29.02.2012", 10, -1, "28.02.2011", 10},
        {"31.12.2010", 1, 1, "01.01.2011", 2},
        {"01.02.1801", 1, -1, "01.02.1801", 1},
    };
    for (const Case& c : cases) {
        CQorDateEdit edit;
        Make(edit);
        TypeText(edit.m_hWnd, c.value);
        SendMessageA(edit.m_hWnd, EM_SETSEL, c.caret, c.caret);
        edit.IncDate(c.step);
        EXPECT_EQ(c.shown, WindowText(edit.m_hWnd)) << c.value;
        EXPECT_EQ(std::make_pair(c.caretAfter, c.caretAfter), Selection(edit.m_hWnd)) << c.value;
        edit.DestroyWindow();
    }
}

TEST_F(DateEditWindow, HiddenYearTakesTheFixedYear)
{
    CQorDateEdit edit;
    Make(edit);
    edit.SetValue(CDate(29, 2, 2012));
    // The hidden year is fixed at 2011, which has no 29 February, so the day is clamped to 28 both
    // in the text and in the value.
    edit.ShowYear(0, 2011);
    EXPECT_EQ("28.02.", WindowText(edit.m_hWnd));
    CDate value;
    EXPECT_EQ(1, edit.GetValue(&value, 1));
    EXPECT_TRUE(value == CDate(28, 2, 2011));
    // Showing the year again lets SetValue write all three parts.
    edit.ShowYear(1, 0);
    edit.SetValue(CDate(5, 3, 2010));
    EXPECT_EQ("05.03.2010", WindowText(edit.m_hWnd));
}

TEST_F(DateEditWindow, TodayAndValues)
{
    CQorDateEdit edit;
    Make(edit);
    PressKey(edit.m_hWnd, VK_F3);
    EXPECT_EQ("14.06.2026", WindowText(edit.m_hWnd));
    // F3 enters today and sends exactly one EN_CHANGE with the edit's id.
    EXPECT_EQ(1, host.CountCode(EN_CHANGE, 100));
    QV_DATE packed = 1;
    edit.SetValue(CDate());
    EXPECT_EQ("", WindowText(edit.m_hWnd));
    // An empty field reads as packed value 0, and GetValue returns 1.
    EXPECT_EQ(1, edit.GetValue(&packed, 1));
    EXPECT_EQ(0u, packed);
    // For a NULL target, the second argument decides the result: 1 gives 0 and 0 gives 1.
    EXPECT_EQ(0, edit.GetValue((CDate*)NULL, 1));
    EXPECT_EQ(1, edit.GetValue((CDate*)NULL, 0));
    CDate date(31, 2, 2010);
    // The impossible date is rejected and overwritten with today.
    EXPECT_EQ(0, edit.Validate(&date));
    EXPECT_TRUE(date == CDate(14, 6, 2026));
    EXPECT_EQ(1, edit.Validate((CDate*)NULL));
    EXPECT_EQ(0, edit.Validate((QV_DATE*)NULL));
}

TEST(DateEditPaste, OnlyWholeDatesArePasted)
{
    // Only a full day.month.year that forms a real date passes, with a two-digit year allowed. No
    // window is needed.
    struct Case { const char* text; int valid; } cases[] = {
        {"15.06.2009", 1}, {"15.6.09", 1}, {"29.02.2011", 0}, {"15.06", 0}, {"15..2009", 0}, {".06.2009", 0},
        {"15.06.", 0}, {"1.2.3.4", 0},
    };
    for (const Case& c : cases) {
        CQorDateEdit edit;
        char buffer[32];
        strcpy(buffer, c.text);
        EXPECT_EQ(c.valid, edit.IsDataValid(buffer)) << c.text;
        // The check must not alter the buffer it is given.
        EXPECT_STREQ(c.text, buffer);
    }
}

// A date edit attached to an item of a dialog, with the focus.
class DateInDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dlg.Create(IDD_EDIT_DIALOG));
        dlg.ShowWindow(SW_SHOW);
        // The edit takes over the dialog's IDC_NAME item, and the fixture's dialog owns that
        // window.
        ASSERT_EQ(1, edit.SubclassEdit(IDC_NAME, &dlg));
        ::SetFocus(edit.m_hWnd);
    }
    void TearDown() override { dlg.DestroyWindow(); }
    DateDialog dlg;
    CQorDateEdit edit;
};

TEST_F(DateInDialog, F4InADialogRunsTheCalendarUntilEscape)
{
    edit.SetMask("", 0);
    TypeText(edit.m_hWnd, "05.03.2010");
    // The calendar's notifications reach the edit while the loop runs.
    NMSELCHANGE change = {};
    // The notification is sent straight to the edit with no source window. The id and code alone
    // are enough for the edit to write the selected date.
    change.nmhdr.hwndFrom = NULL;
    change.nmhdr.idFrom = CQorDateEdit::eCalendarId;
    change.nmhdr.code = MCN_SELCHANGE;
    change.stSelStart.wYear = 2011;
    change.stSelStart.wMonth = 4;
    change.stSelStart.wDay = 9;
    SendMessageA(edit.m_hWnd, WM_NOTIFY, CQorDateEdit::eCalendarId, (LPARAM)&change);
    EXPECT_EQ("09.04.2011", WindowText(edit.m_hWnd));
    ::PostMessageA(edit.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    // F4 starts the calendar loop, which takes the Escape posted just before it and ends. The text
    // set before the loop stays as it was.
    SendMessageA(edit.m_hWnd, WM_KEYDOWN, VK_F4, 0);
    EXPECT_EQ("09.04.2011", WindowText(edit.m_hWnd));
    EXPECT_EQ(edit.m_hWnd, ::GetFocus());
}

TEST_F(DateInDialog, TheLibrarysMonthCalendarDropsBelowTheField)
{
    edit.SetMask("", 0);
    TypeText(edit.m_hWnd, "05.03.2010");
    // Right moves the calendar's selection a day on, Return closes it keeping that day.
    DroppedCalendar dropped = DropCalendar(edit.m_hWnd, [&] { SendMessageA(edit.m_hWnd, WM_KEYDOWN, VK_F4, 0); },
                                           {{WM_KEYDOWN, VK_RIGHT}, {WM_KEYDOWN, VK_RIGHT}, {WM_KEYDOWN, VK_RETURN}});
    ASSERT_TRUE(dropped.window != NULL);
    EXPECT_TRUE(dropped.type != NULL && *dropped.type == typeid(CMonthCalendar));
    RECT field;
    ::GetWindowRect(edit.m_hWnd, &field);
    // Without a drop button, the calendar hangs from the whole field: its top meets the field's
    // bottom and the right edges line up.
    EXPECT_EQ(field.bottom, dropped.rect.top);
    EXPECT_EQ(field.right, dropped.rect.right);
    EXPECT_EQ("07.03.2010", WindowText(edit.m_hWnd));
    // The calendar window is destroyed once its loop ends.
    EXPECT_FALSE(::IsWindow(dropped.window));
    EXPECT_EQ(edit.m_hWnd, ::GetFocus());
}

TEST_F(DateInDialog, QuitDuringTheCalendarIsPostedAgain)
{
    ::PostQuitMessage(7);
    // The lParam has bit 29 set, the Alt context. The loop started by Alt+Down must leave WM_QUIT,
    // with its exit code 7, in the queue.
    SendMessageA(edit.m_hWnd, WM_SYSKEYDOWN, VK_DOWN, 0x20000000);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(7u, msg.wParam);
}

TEST(DateEditCalendar, F4InTheGridDoesNothing)
{
    EditHost host;
    CQorDateEdit edit;
    ASSERT_EQ(1, edit.Create(WS_VISIBLE, RECT{10, 10, 200, 32}, host.wnd(), 100));
    ::SetFocus(edit.m_hWnd);
    ::PostMessageA(edit.m_hWnd, WM_USER + 999, 0, 0); // would be taken by a calendar loop
    SendMessageA(edit.m_hWnd, WM_KEYDOWN, VK_F4, 0);
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, edit.m_hWnd, WM_USER + 999, WM_USER + 999, PM_REMOVE));
}

namespace {
// The two edits that share the date edits' keys and drop-down calendar.
struct DateKind {
    const char* label;
    // The caller owns the edit that make returns.
    std::function<CQorDateBase*()> make;
};
std::vector<DateKind> DateKinds()
{
    return {{"date", [] { return new CQorDateEdit; }}, {"partial date", [] { return new CQorGebDateEdit; }}};
}
}

// Alt+Down drops the calendar; the other system keys reach the edit's default handling:
// Alt+Backspace undoes, Alt+F4 asks the top-level window to close.
TEST(DateEditSystemKeys, OtherSystemKeysArePassedOn)
{
    for (const DateKind& c : DateKinds()) {
        MessageBoxCatcher boxes; // the incomplete date's warning when the field goes
        EditHost host;
        std::unique_ptr<CQorDateBase> edit(c.make());
        ASSERT_EQ(1, edit->Create(WS_VISIBLE | WS_BORDER, RECT{10, 10, 200, 32}, host.wnd(), 100));
        edit->SetMask("", 0);
        ::SetFocus(edit->m_hWnd);
        TypeText(edit->m_hWnd, "12");
        PressKey(edit->m_hWnd, VK_BACK);
        ASSERT_EQ("1", WindowText(edit->m_hWnd)) << c.label;
        // This is Alt+Backspace with a repeat count of 1. Undo brings back the "12" that Backspace
        // shortened.
        SendMessageA(edit->m_hWnd, WM_SYSKEYDOWN, VK_BACK, 0x20000001);
        EXPECT_EQ("12", WindowText(edit->m_hWnd)) << c.label;
        SendMessageA(edit->m_hWnd, WM_SYSKEYDOWN, VK_F4, 0x20000001);
        MSG msg = {};
        // Alt+F4 must arrive at the host as a posted WM_SYSCOMMAND.
        EXPECT_TRUE(PeekMessageA(&msg, host.hwnd(), WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE)) << c.label;
        EXPECT_EQ((WPARAM)SC_CLOSE, msg.wParam) << c.label;
        edit->DestroyWindow();
    }
}

namespace {
// A modeless dialog that deletes itself when its window is gone, with a date field.
class ModelessDateDialog : public CDialog {
public:
    explicit ModelessDateDialog(CQorDateBase* field) : CDialog(IDD_EDIT_DIALOG, NULL), field(field) {}
    ~ModelessDateDialog() override { s_deleted = true; }
    // The dialog owns its field, so the field object dies together with the dialog.
    std::unique_ptr<CQorDateBase> field;
    static bool s_deleted;

protected:
    void PostNcDestroy() override { delete this; }
};
bool ModelessDateDialog::s_deleted = false;

// These globals carry state into the timer callbacks, which get no context pointer.
HWND g_destroyedHost = NULL;
bool g_loopHung = false;

// A thread timer with no window; killing it first makes it fire only once. It destroys the dialog
// while the calendar loop is still running.
void CALLBACK DestroyHost(HWND, UINT, UINT_PTR timer, DWORD)
{
    ::KillTimer(NULL, timer);
    ::DestroyWindow(g_destroyedHost);
}

// Ends a calendar loop that did not end by itself.
void CALLBACK EndHungLoop(HWND, UINT, UINT_PTR timer, DWORD)
{
    ::KillTimer(NULL, timer);
    g_loopHung = true;
    ::PostThreadMessageA(::GetCurrentThreadId(), WM_KEYDOWN, VK_ESCAPE, 0);
}
}

TEST(DateEditCalendar, DestroyingTheDialogEndsTheCalendarLoop)
{
    for (const DateKind& c : DateKinds()) {
        ModelessDateDialog* dlg = new ModelessDateDialog(c.make());
        ModelessDateDialog::s_deleted = false;
        ASSERT_TRUE(OpenDialog(*dlg, IDD_EDIT_DIALOG));
        HWND field = dlg->field->SubclassEdit(IDC_NAME, dlg) ? dlg->field->m_hWnd : NULL;
        ASSERT_TRUE(field != NULL);
        ::SetFocus(field);
        g_destroyedHost = dlg->m_hWnd;
        g_loopHung = false;
        UINT_PTR destroy = ::SetTimer(NULL, 0, 20, DestroyHost);
        UINT_PTR rescue = ::SetTimer(NULL, 0, 1500, EndHungLoop);
        SendMessageA(field, WM_KEYDOWN, VK_F4, 0);
        ::KillTimer(NULL, destroy);
        ::KillTimer(NULL, rescue);
        EXPECT_FALSE(g_loopHung) << c.label;
        EXPECT_TRUE(ModelessDateDialog::s_deleted) << c.label;
        EXPECT_FALSE(::IsWindow(field)) << c.label;
        // Leftover messages are cleared before the next kind runs.
        KeyTyper::PumpMessages();
    }
}

namespace {
// Counts the focus notifications of IDC_NAME.
class FocusDialog : public CDialog {
public:
    FocusDialog() : CDialog(IDD_EDIT_DIALOG, NULL) {}
    int kills = 0;
    int sets = 0;
    void OnNameKillFocus() { ++kills; }
    void OnNameSetFocus() { ++sets; }
    DECLARE_MESSAGE_MAP()
};

// The centre of the calendar's year in its title, where a click opens the year field.
struct TitleYear : CMonthCalendar {
    // The title method is reached through a member pointer named via this type and applied to the
    // calendar itself. No TitleYear object is ever made.
    static CPoint Of(CMonthCalendar* calendar)
    {
        CRect month, year;
        (calendar->*(&TitleYear::GetTitleRectsForMonthYear))(month, year);
        return year.CenterPoint();
    }
};

HWND g_dateField = NULL;
bool g_yearFieldHadFocus = false;

BOOL CALLBACK FindMonthCalendar(HWND hwnd, LPARAM found)
{
    // The first visible window of the thread whose permanent CWnd is a CMonthCalendar wins.
    // Returning FALSE stops the enumeration.
    if (::IsWindowVisible(hwnd) && dynamic_cast<CMonthCalendar*>(CWnd::FromHandlePermanent(hwnd))) {
        *(HWND*)found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// Once the calendar shows: opens its year field with a click on the title's year, closes
// it again with Escape, then closes the calendar with Escape.
void CALLBACK UseYearField(HWND, UINT, UINT_PTR timer, DWORD)
{
    ::KillTimer(NULL, timer);
    HWND hCalendar = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindMonthCalendar, (LPARAM)&hCalendar);
    if (hCalendar == NULL)
        return;
    CPoint year = TitleYear::Of(static_cast<CMonthCalendar*>(CWnd::FromHandlePermanent(hCalendar)));
    ::PostMessageA(hCalendar, WM_CHAR, VK_ESCAPE, 0); // ends the year field's loop once it runs
    ::SendMessageA(hCalendar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(year.x, year.y));
    ::SendMessageA(hCalendar, WM_LBUTTONUP, 0, MAKELPARAM(year.x, year.y));
    ::PostMessageA(g_dateField, WM_KEYDOWN, VK_ESCAPE, 0);
}

// Notes whether the focus was in the calendar's year field.
LRESULT CALLBACK NoteYearFieldFocus(int code, WPARAM wParam, LPARAM lParam)
{
    // For HCBT_SETFOCUS, wParam is the window that receives the focus.
    if (code == HCBT_SETFOCUS && ::GetDlgCtrlID((HWND)wParam) == CMonthCalendar::eYearEditId)
        g_yearFieldHadFocus = true;
    return ::CallNextHookEx(NULL, code, wParam, lParam);
}
}

BEGIN_MESSAGE_MAP(FocusDialog, CDialog)
    ON_EN_KILLFOCUS(IDC_NAME, OnNameKillFocus)
    ON_EN_SETFOCUS(IDC_NAME, OnNameSetFocus)
END_MESSAGE_MAP()

// The calendar's year field takes the focus while the user is still choosing: the field
// is not being left, so it neither corrects its text nor tells the dialog.
TEST(DateEditCalendar, TheCalendarsYearFieldDoesNotLeaveTheField)
{
    for (const DateKind& c : DateKinds()) {
        FocusDialog dlg;
        ASSERT_TRUE(OpenDialog(dlg, IDD_EDIT_DIALOG));
        std::unique_ptr<CQorDateBase> edit(c.make());
        ASSERT_EQ(1, edit->SubclassEdit(IDC_NAME, &dlg));
        edit->SetMask("", 0);
        ::SetFocus(edit->m_hWnd);
        TypeText(edit->m_hWnd, "5.3.10");
        dlg.kills = dlg.sets = 0;
        g_dateField = edit->m_hWnd;
        g_yearFieldHadFocus = false;
        // The CBT hook is installed for this thread only and removed once F4's loop returns.
        HHOOK hook = ::SetWindowsHookExA(WH_CBT, NoteYearFieldFocus, NULL, ::GetCurrentThreadId());
        ::SetTimer(NULL, 0, 20, UseYearField);
        SendMessageA(edit->m_hWnd, WM_KEYDOWN, VK_F4, 0);
        ::UnhookWindowsHookEx(hook);
        EXPECT_TRUE(g_yearFieldHadFocus) << c.label;
        EXPECT_EQ(edit->m_hWnd, ::GetFocus()) << c.label;
        // The text stays as typed rather than being completed to 05.03.2010. No focus notification
        // reaches the dialog either.
        EXPECT_EQ("5.3.10", WindowText(edit->m_hWnd)) << c.label;
        EXPECT_EQ(0, dlg.kills) << c.label;
        EXPECT_EQ(0, dlg.sets) << c.label;
        dlg.DestroyWindow();
    }
}
