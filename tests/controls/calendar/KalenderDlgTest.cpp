// The calendar dialog on its template: month layout, range, date and week mode driven by
// keys and clicks, and the caption-less drop-down under a field.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "KeyTyper.h"
#include "controls/calendar/KalenderDlg.h"
#include "controls/edit/QorEdit.h"
#include "controls/edit/QorIntEdit.h"
#include "foundation/app/QvToolLib.h"

namespace {
// Runs steps one after the other from a thread timer, so that the dialog's own loop
// delivers everything a step caused before the next step starts.
class Script {
public:
    // Makes this the one current script and starts a 30 ms thread timer; a timer without a window
    // carries no context, so Tick finds the script through s_current.
    explicit Script(std::vector<std::function<void()>> steps) : m_steps(std::move(steps)), m_next(0)
    {
        s_current = this;
        m_timer = ::SetTimer(NULL, 0, 30, Tick);
    }
    // Stops the timer and clears s_current, so no later tick reaches a destroyed script.
    ~Script()
    {
        ::KillTimer(NULL, m_timer);
        s_current = NULL;
    }
    bool Finished() const { return m_next == m_steps.size(); }

private:
    // Runs at most one step per tick; as a thread timer it is dispatched by the dialog's own modal
    // loop, so each step sees the results of the one before, and once all steps have run, further
    // ticks do nothing.
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        Script* s = s_current;
        if (s && s->m_next < s->m_steps.size())
            s->m_steps[s->m_next++]();
    }
    // Only one script is current: constructing a second one while the first lives replaces it.
    static Script* s_current;
    std::vector<std::function<void()>> m_steps;
    size_t m_next;
    UINT_PTR m_timer;
};
Script* Script::s_current = NULL;

BOOL CALLBACK FindDialog(HWND hwnd, LPARAM lParam)
{
    // 16 bytes hold "#32770", the dialog box class name; longer names come back cut and do not
    // match.
    char cls[16];
    ::GetClassNameA(hwnd, cls, sizeof(cls));
    // The first visible dialog of the thread is taken, and returning FALSE stops the enumeration.
    if (std::string(cls) == "#32770" && ::IsWindowVisible(hwnd)) {
        *reinterpret_cast<HWND*>(lParam) = hwnd;
        return FALSE;
    }
    return TRUE;
}

// Returns NULL when no dialog is open, which the drop-down tests use to see that the window is
// gone.
HWND CalendarWindow()
{
    HWND found = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindDialog, (LPARAM)&found);
    return found;
}

std::string Text(HWND hwnd)
{
    char text[128] = "";
    ::GetWindowTextA(hwnd, text, sizeof(text));
    return text;
}

// Day, month and year members as dd.mm.yyyy: 5 January 2024 gives "05.01.2024".
std::string DateText(const CDate& d)
{
    char text[16];
    sprintf(text, "%02d.%02d.%04d", d.m_bTag, d.m_bMonat, d.m_uiJahr);
    return text;
}

// "<code>:<number>" of a day or week button, "-" when hidden, with "x" when disabled.
std::string Button(HWND dlg, int id)
{
    // A visible, enabled button whose text is the character with code 1 followed by "5" gives
    // "1:5"; disabled, it gives "1:5x".
    HWND button = ::GetDlgItem(dlg, id);
    if (!::IsWindowVisible(button))
        return "-";
    std::string text = Text(button);
    return std::to_string((int)text[0]) + ":" + text.substr(1) + (::IsWindowEnabled(button) ? "" : "x");
}

// Arrows and page keys go straight to the focused button; Enter and Escape are posted so
// that the dialog's loop hands them to the dialog manager as a real key would.
void Key(UINT vk, int modifiers = KeyTyper::None)
{
    if (vk != VK_RETURN && vk != VK_ESCAPE) {
        KeyTyper::PressKey(::GetFocus(), vk, modifiers);
        return;
    }
    // The repeat count is 1 and the scan code sits in bits 16 to 23; the key-up also sets bits 30
    // and 31, previous state down and key released.
    const LPARAM scan = (LPARAM)::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC) << 16;
    ::PostMessageA(::GetFocus(), WM_KEYDOWN, vk, 1 | scan);
    ::PostMessageA(::GetFocus(), WM_KEYUP, vk, 1 | scan | (3u << 30));
}

class KalenderDialog : public ::testing::Test {
protected:
    // The date range is static and shared by all dialogs, so every test starts and ends with the
    // full range from 1900 to 2999.
    void SetUp() override
    {
        CKalenderDlg::SetMinMaxDate(CDate(1, 1, 1900), CDate(31, 12, 2999));
    }
    void TearDown() override { CKalenderDlg::SetMinMaxDate(CDate(1, 1, 1900), CDate(31, 12, 2999)); }
};
}

TEST_F(KalenderDialog, MonthLayoutUsesTheRightButtons)
{
    // firstId is day 1's button, lastId the last day's, and rows the week rows used; September
    // 2024 begins in the seventh column, so day 1 is 151 + 6 = 157 and day 30 is 157 + 29 = 186.
    struct Case { CDate open; int firstId, lastId, rows; } cases[] = {
        {CDate(10, 9, 2024), 157, 186, 6},  // 30 days beginning on Sunday
        {CDate(10, 2, 2021), 151, 178, 4},  // February beginning on Monday
        {CDate(10, 5, 2024), 153, 183, 5},
    };
    for (const Case& c : cases) {
        CKalenderDlg dlg;
        std::vector<std::string> shown;
        // One step reads all 42 day buttons and the 6 week buttons, then ends the dialog with
        // command 16111, which gives IDCANCEL.
        Script script({[&] {
            HWND w = CalendarWindow();
            for (int id = 151; id <= 192; ++id)
                shown.push_back(Button(w, id));
            for (int id = 200; id <= 205; ++id)
                shown.push_back(Button(w, id));
            ::PostMessageA(w, WM_COMMAND, 16111, 0);
        }});
        CDate date = c.open;
        EXPECT_EQ(IDCANCEL, dlg.SelectDate(date));
        ASSERT_EQ(48u, shown.size());
        for (int id = 151; id <= 192; ++id) {
            const std::string& b = shown[id - 151];
            if (id < c.firstId || id > c.lastId) {
                EXPECT_EQ("-", b) << id;
                continue;
            }
            // Days count up from firstId; the seventh column expects code 4, the other columns
            // code 1.
            const int day = id - c.firstId + 1;
            const int code = (id - 151) % 7 == 6 ? 4 : 1;
            EXPECT_EQ(std::to_string(code) + ":" + std::to_string(day), b) << id;
        }
        // The week buttons shown[42] to shown[47] must be hidden exactly from row rows on; May
        // 2024 starts in column 2 and fills 5 rows.
        for (int r = 0; r < 6; ++r)
            EXPECT_EQ(r >= c.rows, shown[42 + r] == "-") << DateText(c.open) << " row " << r;
        EXPECT_EQ(DateText(c.open), DateText(date)) << "cancel keeps the date";
    }
}

TEST_F(KalenderDialog, RangeGreysDaysAndStopsNavigation)
{
    // The whole range lies in January 2024, so neither month button may be usable.
    CKalenderDlg::SetMinMaxDate(CDate(10, 1, 2024), CDate(20, 1, 2024));
    CKalenderDlg dlg;
    std::vector<std::string> days;
    bool prevOn = true, nextOn = true;
    int focusBefore = 0, focusAfter = 0;
    Script script({[&] {
                       HWND w = CalendarWindow();
                       // Day d is button 150 + d, since day 1 falls in the first column.
                       for (int day = 1; day <= 31; ++day)
                           days.push_back(Button(w, 149 + 1 + day));  // January 2024 begins on Monday
                       prevOn = ::IsWindowEnabled(::GetDlgItem(w, 16105)) != 0;
                       nextOn = ::IsWindowEnabled(::GetDlgItem(w, 16107)) != 0;
                       focusBefore = ::GetDlgCtrlID(::GetFocus());
                       // Focus is read again in the second step, after the dialog has handled
                       // Left.
                       Key(VK_LEFT);
                   },
                   [&] {
                       focusAfter = ::GetDlgCtrlID(::GetFocus());
                       ::PostMessageA(CalendarWindow(), WM_COMMAND, 16110, 0);
                   }});
    CDate date(10, 1, 2024);
    // Command 16110 accepts with IDOK; no day was chosen, so the date stays unchanged.
    EXPECT_EQ(IDOK, dlg.SelectDate(date));
    ASSERT_EQ(31u, days.size());
    for (int day = 1; day <= 31; ++day) {
        const bool inside = day >= 10 && day <= 20;
        const int column = (day - 1) % 7;
        // Days outside 10 to 20 expect code 3 and a disabled button; inside, day 14, in column 6,
        // expects code 4.
        const std::string code = inside ? (column == 6 ? "4" : "1") : "3";
        EXPECT_EQ(code + ":" + std::to_string(day) + (inside ? "" : "x"), days[day - 1]) << day;
    }
    EXPECT_FALSE(prevOn);
    EXPECT_FALSE(nextOn);
    EXPECT_EQ(160, focusBefore) << "the focus starts on day 10";
    EXPECT_NE(160, focusAfter) << "Left on the first day moves the focus to the previous control";
    EXPECT_EQ("10.01.2024", DateText(date));
}

TEST(KalenderRange, SetMinMaxCorrectsTheValues)
{
    // A maximum before the minimum is raised to it, and years outside 1900 to 2999 move to the
    // nearest limit while day and month are kept: 5.5.1850 becomes 5.5.1900 and 5.5.3100 becomes
    // 5.5.2999.
    struct Case { CDate min, max; const char* gotMin; const char* gotMax; } cases[] = {
        {CDate(1, 1, 2000), CDate(5, 5, 1960), "01.01.2000", "01.01.2000"},
        // The maximum's year is kept within 1900 to 2999, as the minimum's: a maximum in 1960 was
        // raised to 1970, so that a calendar offered days its date field refuses.
        {CDate(1, 1, 1950), CDate(5, 5, 1960), "01.01.1950", "05.05.1960"},
        {CDate(1, 1, 1800), CDate(5, 5, 1850), "01.01.1900", "05.05.1900"},
        {CDate(1, 1, 2000), CDate(5, 5, 3100), "01.01.2000", "05.05.2999"},
        {CDate(15, 3, 2024), CDate(1, 3, 2024), "15.03.2024", "15.03.2024"},
    };
    for (const Case& c : cases) {
        CKalenderDlg::SetMinMaxDate(c.min, c.max);
        CDate min, max;
        CKalenderDlg::GetMinMaxDate(min, max);
        EXPECT_EQ(c.gotMin, DateText(min));
        EXPECT_EQ(c.gotMax, DateText(max));
    }
    // SetMinMaxJahr takes whole years; a maximum year below the minimum is raised to it, which
    // gives all of 2000.
    CKalenderDlg::SetMinMaxJahr(2000, 1990);
    CDate min, max;
    CKalenderDlg::GetMinMaxDate(min, max);
    EXPECT_EQ("01.01.2000", DateText(min));
    EXPECT_EQ("31.12.2000", DateText(max));
    // This test has no fixture, so it puts the default range back itself.
    CKalenderDlg::SetMinMaxDate(CDate(1, 1, 1900), CDate(31, 12, 2999));
}

TEST_F(KalenderDialog, DateModeDrivenByKeys)
{
    // From Monday 15 January, Right and Down move a day and a week: 16 + 7 = 23. PageDown moves a
    // month and Ctrl+PageDown a year; 31 January plus a month becomes 29 February 2024. Up from
    // the 3rd expects the 1st.
    struct Case { CDate open; std::vector<std::pair<UINT, int>> keys; const char* title; const char* chosen; } cases[] = {
        {CDate(5, 1, 2024), {}, "Freitag, 05. Januar 2024", "05.01.2024"},
        {CDate(15, 1, 2024), {{VK_RIGHT, 0}, {VK_DOWN, 0}}, "Dienstag, 23. Januar 2024", "23.01.2024"},
        {CDate(15, 1, 2024), {{VK_NEXT, 0}}, "Donnerstag, 15. Februar 2024", "15.02.2024"},
        {CDate(15, 1, 2024), {{VK_NEXT, KeyTyper::Control}}, "Mittwoch, 15. Januar 2025", "15.01.2025"},
        {CDate(31, 1, 2024), {{VK_NEXT, 0}}, "Donnerstag, 29. Februar 2024", "29.02.2024"},
        {CDate(3, 1, 2024), {{VK_UP, 0}}, "Montag, 01. Januar 2024", "01.01.2024"},
        {CDate(15, 12, 2024), {{VK_NEXT, 0}}, "Mittwoch, 15. Januar 2025", "15.01.2025"},
    };
    for (const Case& c : cases) {
        CKalenderDlg dlg;
        std::string title;
        std::vector<std::function<void()>> steps;
        // Each key is its own step, so the dialog handles one key before the next is sent.
        for (const auto& key : c.keys)
            steps.push_back([key] { Key(key.first, key.second); });
        long year = 0;
        steps.push_back([&] {
            title = Text(CalendarWindow());
            // The year field 16103 is read through its C++ object; when it is not a CQorIntEdit,
            // year stays 0 and the check below fails.
            CWnd* field = CWnd::FromHandlePermanent(::GetDlgItem(CalendarWindow(), 16103));
            if (CQorIntEdit* edit = dynamic_cast<CQorIntEdit*>(field))
                edit->GetValue(&year, 0);
            Key(VK_RETURN);
        });
        Script script(steps);
        CDate date = c.open;
        EXPECT_EQ(IDOK, dlg.SelectDate(date)) << DateText(c.open);
        EXPECT_EQ((long)date.m_uiJahr, year) << "the year field shows the shown year";
        EXPECT_EQ(c.title, title) << DateText(c.open);
        EXPECT_EQ(c.chosen, DateText(date)) << DateText(c.open);
    }
}

// A year being typed is not a year shown: accepting takes the date the dialog shows.
TEST_F(KalenderDialog, PartlyTypedYearLeavesTheShownDate)
{
    // One or two typed digits are no complete year, so Enter keeps 31.05.2024 even when the
    // minimum, 1 June 2000, lies after it; only "2025" moves the date.
    struct Case { CDate min; const char* typed; const char* chosen; } cases[] = {
        {CDate(1, 1, 1900), "2", "31.05.2024"},
        {CDate(1, 6, 2000), "2", "31.05.2024"},
        {CDate(1, 6, 2000), "20", "31.05.2024"},
        {CDate(1, 1, 1900), "2025", "31.05.2025"},
    };
    for (const Case& c : cases) {
        CKalenderDlg::SetMinMaxDate(c.min, CDate(31, 12, 2999));
        CKalenderDlg dlg;
        Script script({[&] {
                           HWND year = ::GetDlgItem(CalendarWindow(), 16103);
                           ::SetFocus(year);
                           KeyTyper::TypeText(year, c.typed);
                       },
                       [] { Key(VK_RETURN); }});
        CDate date(31, 5, 2024);
        EXPECT_EQ(IDOK, dlg.SelectDate(date)) << c.typed;
        EXPECT_TRUE(date.IstGueltig()) << c.typed;
        EXPECT_EQ(c.chosen, DateText(date)) << DateText(c.min) << " " << c.typed;
    }
}

TEST_F(KalenderDialog, EscapeCancelsAndKeepsTheDate)
{
    CKalenderDlg dlg;
    // Right moves the selection to the 16th, but Escape discards it.
    Script script({[] { Key(VK_RIGHT); }, [] { Key(VK_ESCAPE); }});
    CDate date(15, 1, 2024);
    EXPECT_EQ(IDCANCEL, dlg.SelectDate(date));
    EXPECT_EQ("15.01.2024", DateText(date));
}

TEST_F(KalenderDialog, DoubleClickOnADayAccepts)
{
    CKalenderDlg dlg;
    Script script({[] {
        // Day 20 is button 150 + 20; the double-click notification accepts it without Enter.
        HWND w = CalendarWindow();
        ::SendMessageA(w, WM_COMMAND, MAKEWPARAM(150 + 20, BN_DOUBLECLICKED), (LPARAM)::GetDlgItem(w, 150 + 20));
    }});
    CDate date(15, 1, 2024);
    EXPECT_EQ(IDOK, dlg.SelectDate(date));
    EXPECT_EQ("20.01.2024", DateText(date));
}

TEST_F(KalenderDialog, WeekModeChoosesMondayAndIsoWeek)
{
    // January 2022 begins on Saturday, so row 0 is ISO week 52 of 2021, with Monday 27 December
    // 2021, and row 1 is week 1, beginning 3 January.
    struct Case { CDate open; CDate max; int row; std::vector<std::string> weeks; const char* title; const char* monday; short week; } cases[] = {
        {CDate(10, 1, 2022), CDate(31, 12, 2999), 1, {"52", "1", "2", "3", "4", "5"}, "Kalenderwoche 1, 2022",
         "03.01.2022", 1},
        {CDate(10, 1, 2022), CDate(31, 12, 2999), 0, {"52", "1", "2", "3", "4", "5"}, "Kalenderwoche 52, 2021",
         "27.12.2021", 52},
        {CDate(10, 12, 2024), CDate(31, 12, 2024), 5, {"48", "49", "50", "51", "52", "1"}, "Kalenderwoche 1, 2025",
         "30.12.2024", 1},
    };
    for (const Case& c : cases) {
        // In the third case the last row is week 1 of 2025; its Monday, 30 December 2024, lies in
        // the range, so the row stays enabled.
        CKalenderDlg::SetMinMaxDate(CDate(1, 1, 1900), c.max);
        CKalenderDlg dlg;
        // The starting date goes in through m_cdatDate, because SelectWeek's date argument
        // receives the result.
        dlg.m_cdatDate = c.open;
        std::vector<std::string> weeks;
        std::string title;
        bool lastEnabled = false;
        Script script({[&] {
                           HWND w = CalendarWindow();
                           // The first character of each week button's text is cut off, which
                           // leaves the number.
                           for (int id = 200; id <= 205; ++id)
                               weeks.push_back(Text(::GetDlgItem(w, id)).substr(1));
                           lastEnabled = ::IsWindowEnabled(::GetDlgItem(w, 205)) != 0;
                           // The click selects that week; the title is read in the next step,
                           // after the dialog has updated it.
                           HWND row = ::GetDlgItem(w, 200 + c.row);
                           ::SendMessageA(w, WM_COMMAND, MAKEWPARAM(200 + c.row, BN_CLICKED), (LPARAM)row);
                       },
                       [&] {
                           title = Text(CalendarWindow());
                           ::PostMessageA(CalendarWindow(), WM_COMMAND, 16110, 0);
                       }});
        CDate date;
        short week = 0;
        EXPECT_EQ(IDOK, dlg.SelectWeek(date, &week));
        EXPECT_EQ(c.weeks, weeks);
        EXPECT_TRUE(lastEnabled);
        EXPECT_EQ(c.title, title);
        EXPECT_EQ(c.monday, DateText(date));
        EXPECT_EQ(c.week, week);
    }
}

TEST_F(KalenderDialog, WeekModeKeysMoveTheRow)
{
    CKalenderDlg dlg;
    dlg.m_cdatDate = CDate(10, 1, 2022);
    std::string title;
    // Each key is a separate step; after Down, Right and Up week 3 is selected, and the result is
    // its Monday, 17 January 2022.
    Script script({[] { Key(VK_DOWN); }, [] { Key(VK_RIGHT); }, [] { Key(VK_UP); },
                   [&] {
                       title = Text(CalendarWindow());
                       Key(VK_RETURN);
                   }});
    CDate date;
    short week = 0;
    EXPECT_EQ(IDOK, dlg.SelectWeek(date, &week));
    EXPECT_EQ("Kalenderwoche 3, 2022", title);
    EXPECT_EQ("17.01.2022", DateText(date));
    EXPECT_EQ(3, week);
}

TEST_F(KalenderDialog, QuitEndingTheModalCalendarReachesTheCallersLoop)
{
    CKalenderDlg dlg;
    // A quit posted inside the dialog's loop ends the dialog; only the WM_QUIT with code 7 left in
    // the queue for the caller is checked.
    Script script({[] { ::PostQuitMessage(7); }});
    CDate date(15, 1, 2024);
    dlg.SelectDate(date);
    MSG msg;
    ASSERT_TRUE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(7u, msg.wParam);
}

// ---- the drop-down -------------------------------------------------------------------------

namespace {
class DropDownField : public ::testing::Test {
protected:
    void SetUp() override
    {
        CKalenderDlg::SetMinMaxDate(CDate(1, 1, 1900), CDate(31, 12, 2999));
        // A visible STATIC pop-up holds an EDIT child, which gets the focus so that the drop-down
        // opens from a focused field.
        host = ::CreateWindowExA(0, "STATIC", "Wirt", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300, NULL, NULL,
                                 ::GetModuleHandleA(NULL), NULL);
        field = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 150, 20, 120, 22, host, NULL,
                                  ::GetModuleHandleA(NULL), NULL);
        ::SetForegroundWindow(host);
        ::SetFocus(field);
    }
    void TearDown() override
    {
        ::DestroyWindow(host);
        CKalenderDlg::SetMinMaxDate(CDate(1, 1, 1900), CDate(31, 12, 2999));
    }
    // The edit is passed as the field under which the calendar opens.
    int Drop(CDate& date, CDate min, CDate max) { return CKalenderDropDownDlg::DropDown(CWnd::FromHandle(field), date, min, max); }
    HWND host;
    HWND field;
};
}

TEST_F(DropDownField, OpensUnderTheFieldWithoutCaptionAndEscapeKeepsTheValue)
{
    RECT fieldRect, calRect = {};
    LONG style = 0;
    POINT clientOrigin = {};
    // The pop-up's place and style are read while it is open; the Right that follows must not
    // change the result after Escape.
    Script script({[&] {
                       HWND w = CalendarWindow();
                       ::GetWindowRect(w, &calRect);
                       style = ::GetWindowLongA(w, GWL_STYLE);
                       ::ClientToScreen(w, &clientOrigin);
                       Key(VK_RIGHT);
                   },
                   [] { Key(VK_ESCAPE); }});
    ::GetWindowRect(field, &fieldRect);
    CDate date(15, 1, 2024);
    // Escape makes DropDown return 2 and keep the date.
    EXPECT_EQ(2, Drop(date, CDate(1, 1, 1900), CDate(31, 12, 2999)));
    EXPECT_EQ("15.01.2024", DateText(date));
    EXPECT_EQ(fieldRect.bottom, calRect.top);
    EXPECT_EQ(fieldRect.right, calRect.right);
    // WS_CAPTION is WS_BORDER together with WS_DLGFRAME, so finding only WS_BORDER means a thin
    // frame without a title bar.
    EXPECT_EQ(WS_BORDER, style & WS_CAPTION) << "a thin frame and no title bar";
    EXPECT_EQ(0, style & WS_SYSMENU);
    EXPECT_EQ(calRect.left + 1, clientOrigin.x) << "the frame is drawn around the pop-up";
    EXPECT_EQ(calRect.top + 1, clientOrigin.y);
    EXPECT_EQ(NULL, CalendarWindow()) << "the drop-down is gone";
}

TEST_F(DropDownField, AcceptingTheRangeEndsTakesTheDate)
{
    // The drop-down's range is 10 to 20 January 2024; Right from the 19th reaches the maximum, and
    // Enter there is accepted.
    struct Case { CDate open; UINT key; const char* chosen; } cases[] = {
        {CDate(10, 1, 2024), VK_RETURN, "10.01.2024"},  // the minimum
        {CDate(20, 1, 2024), VK_RETURN, "20.01.2024"},  // the maximum
        {CDate(19, 1, 2024), VK_RIGHT, "20.01.2024"},
    };
    for (const Case& c : cases) {
        std::vector<std::function<void()>> steps;
        // c is captured by reference; the script runs within this iteration, while c still exists.
        if (c.key != VK_RETURN)
            steps.push_back([&] { Key(c.key); });
        steps.push_back([] { Key(VK_RETURN); });
        Script script(steps);
        CDate date = c.open;
        // Enter makes DropDown return 1 and set the date.
        EXPECT_EQ(1, Drop(date, CDate(10, 1, 2024), CDate(20, 1, 2024))) << c.chosen;
        EXPECT_EQ(c.chosen, DateText(date));
    }
    CDate min, max;
    // DropDown's own range holds only while it is open; afterwards the fixture's full range is
    // back.
    CKalenderDlg::GetMinMaxDate(min, max);
    EXPECT_EQ("01.01.1900", DateText(min)) << "the range is restored";
}

TEST_F(DropDownField, LosingActivationReportsMinusOne)
{
    // Activating the host takes activation away from the drop-down, which then closes with -1 and
    // leaves the date alone.
    Script script({[&] { ::SetActiveWindow(host); }});
    CDate date(15, 1, 2024);
    EXPECT_EQ(-1, Drop(date, CDate(1, 1, 1900), CDate(31, 12, 2999)));
    EXPECT_EQ("15.01.2024", DateText(date));
    EXPECT_EQ(NULL, CalendarWindow());
}

namespace {
// Takes the tools library's resources out of the resource chain while it lives.
class LibraryResourcesHidden {
public:
    LibraryResourcesHidden()
    {
        // Walks the extension library chain of the module state and clears the resource handle of
        // each entry belonging to the tools library, so its dialog templates cannot be found.
        for (CDynLinkLibrary* p = AfxGetModuleState()->m_pFirstLibrary; p != NULL; p = p->m_pNextDLL) {
            if (p->m_hResource == GetQvToolDll()) {
                p->m_hResource = NULL;
                m_hidden.push_back(p);
            }
        }
    }
    ~LibraryResourcesHidden()
    {
        // Only the entries this object cleared get their handle back.
        for (CDynLinkLibrary* p : m_hidden)
            p->m_hResource = GetQvToolDll();
    }

private:
    std::vector<CDynLinkLibrary*> m_hidden;
};

class CountedDropDown : public CKalenderDropDownDlg {
public:
    explicit CountedDropDown(CWnd* field) : CKalenderDropDownDlg(field) {}
    // Counts destructions, to show that the dialog object deleted itself.
    ~CountedDropDown() override { ++s_deleted; }
    static int s_deleted;
};
int CountedDropDown::s_deleted = 0;
}

TEST_F(DropDownField, WithoutItsTemplateTheDropDownDeletesItself)
{
    LibraryResourcesHidden hidden;
    CountedDropDown::s_deleted = 0;
    CountedDropDown* dropDown = new CountedDropDown(CWnd::FromHandle(field));
    // Without the template, CreateWithoutCaption fails and deletes the object, so dropDown must
    // not be used after this call.
    EXPECT_FALSE(dropDown->CreateWithoutCaption(CWnd::FromHandle(field)));
    EXPECT_EQ(1, CountedDropDown::s_deleted);
    CDate date(15, 1, 2024);
    // DropDown reports the same failure as 0 and leaves the date unchanged.
    EXPECT_EQ(0, Drop(date, CDate(1, 1, 1900), CDate(31, 12, 2999)));
    EXPECT_EQ("15.01.2024", DateText(date));
}

TEST_F(DropDownField, QuitEndingTheDropDownReachesTheCallersLoop)
{
    Script script({[] { ::PostQuitMessage(9); }});
    CDate date(15, 1, 2024);
    // Quit ends the drop-down with 2, the result Escape gives, and the quit message with its code
    // 9 is left for the caller's loop.
    EXPECT_EQ(2, Drop(date, CDate(1, 1, 1900), CDate(31, 12, 2999)));
    EXPECT_EQ(NULL, CalendarWindow());
    MSG msg;
    ASSERT_TRUE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(9u, msg.wParam);
}
