// The month calendar: its MCM messages, clicks on day cells and scroll buttons with the
// notification records they send, keyboard navigation, ranges and ISO week numbers.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>
#include "CalendarHost.h"

namespace {
// Builds the "dd.mm.yyyy" form that every expectation in this file compares against, e.g. 5 March
// 2024 gives "05.03.2024". Each SYSTEMTIME field is a WORD of at most five digits, so the 32-byte
// buffer holds any result.
std::string Text(const SYSTEMTIME& st)
{
    char text[32];
    sprintf(text, "%02d.%02d.%04d", st.wDay, st.wMonth, st.wYear);
    return text;
}

// Each test gets a fresh host that records what the calendar sends it, and a calendar that
// MakeCalendar binds to that host.
class MonthCalendarWindow : public ::testing::Test {
protected:
    // Selects the starting date before the test acts, and requires MCM_SETCURSEL to accept it. A
    // failed ASSERT here returns only from Open, not from the test.
    void Open(DWORD style, const SYSTEMTIME& selection)
    {
        MakeCalendar(cal, host, style);
        ASSERT_EQ(1, cal.SendMessage(MCM_SETCURSEL, 0, (LPARAM)&selection));
        // Creating the calendar and setting the selection may leave records, so the test
        // afterwards sees only what its own steps cause.
        host.notes().clear();
    }
    // Gives the recorded notification codes in arrival order, so a test can compare a whole
    // sequence such as {MCN_SELCHANGE, MCN_SELECT} in one check.
    std::vector<UINT> Codes()
    {
        std::vector<UINT> codes;
        for (const RecordedNotify& note : host.notes())
            codes.push_back(note.code);
        return codes;
    }
    // The cell of the grid that shows the date, counted from the shown month's layout.
    CPoint CellOf(int year, int month, int day)
    {
        // Cells are counted row by row from the top-left cell, after the leading cells of the
        // previous month. In December 2024 there are 6 leading cells, so 17 December gives k = 16
        // + 6 = 22, which is row 3, column 1.
        SYSTEMTIME shown = cal.Shown();
        CDate first(1, (short)shown.wMonth, (short)shown.wYear);
        // The first of the shown month sits at cell Leading(), so the difference of the two
        // DatumZuTagen values is the date's offset from that cell.
        long k = CDate((short)day, (short)month, (short)year).DatumZuTagen() - first.DatumZuTagen() + cal.Leading();
        return cal.CellCentre(k / 7, k % 7);
    }
    CalendarHost host;
    TestCalendar cal;
};

// The MCN_ codes are negative ints. The casts let them compare with the UINT codes the host
// records.
const UINT kSelChange = (UINT)MCN_SELCHANGE;
const UINT kSelect = (UINT)MCN_SELECT;
}

TEST(MonthCalendarLayout, NotificationRecordHasTheCommonControlLayout)
{
    // Receivers read the record as the common control writes it: the header (12 bytes, 24 in
    // 64-bit code) and two SYSTEMTIMEs of 16 bytes.
    const size_t header = sizeof(NMHDR);
    // NMHDR holds a handle, a UINT_PTR and a UINT. In 64-bit code the two 8-byte members and
    // alignment padding make 24 bytes.
    EXPECT_EQ(sizeof(void*) == 8 ? 24u : 12u, header);
    // A SYSTEMTIME is eight WORDs, so the two dates add 32 bytes with no padding between them or
    // after them.
    EXPECT_EQ(header + 32, sizeof(NMSELCHANGE));
    EXPECT_EQ(header, offsetof(NMSELCHANGE, stSelStart));
    EXPECT_EQ(header + 16, offsetof(NMSELCHANGE, stSelEnd));
    EXPECT_EQ((UINT)-749, kSelChange);
    EXPECT_EQ((UINT)-746, kSelect);
}

TEST_F(MonthCalendarWindow, SetRangeTable)
{
    MakeCalendar(cal, host, MCS_WEEKNUMBERS);
    struct Case { SYSTEMTIME min, max; LRESULT result; int probeOk, probeLow, probeHigh; } cases[] = {
        // valid range: a date inside is taken, dates outside are refused
        {Day(2024, 1, 10), Day(2024, 1, 20), 1, 15, 9, 21},
        // minimum after maximum: the two are swapped
        {Day(2024, 1, 20), Day(2024, 1, 10), 1, 15, 9, 21},
    };
    for (const Case& c : cases) {
        // lParam points to two SYSTEMTIMEs, minimum then maximum. Both cases use the same probes,
        // so the swapped pair must end up with the same range 10 to 20 January.
        EXPECT_EQ(c.result, cal.SendMessage(MCM_SETRANGE, GDTR_MIN | GDTR_MAX, (LPARAM)&c.min));
        SYSTEMTIME ok = Day(2024, 1, c.probeOk), low = Day(2024, 1, c.probeLow), high = Day(2024, 1, c.probeHigh);
        EXPECT_EQ(1, cal.SendMessage(MCM_SETCURSEL, 0, (LPARAM)&ok));
        EXPECT_EQ(0, cal.SendMessage(MCM_SETCURSEL, 0, (LPARAM)&low));
        EXPECT_EQ(0, cal.SendMessage(MCM_SETCURSEL, 0, (LPARAM)&high));
        // Refused MCM_SETCURSEL calls return 0 and leave the selection alone, so the accepted 15
        // January is still selected after both refusals.
        EXPECT_EQ("15.01.2024", Text(cal.Selection()));
    }
    // An invalid minimum: result 0 and the old range stays.
    SYSTEMTIME bad[2] = {Day(2024, 2, 1), Day(2030, 1, 1)};
    // February has no 30th, so the first element is no longer a valid date.
    bad[0].wDay = 30;
    EXPECT_EQ(0, cal.SendMessage(MCM_SETRANGE, GDTR_MIN | GDTR_MAX, (LPARAM)bad));
    SYSTEMTIME later = Day(2024, 1, 21);
    // 21 January is still refused, so the range 10 to 20 January from the table survives the
    // failed call.
    EXPECT_EQ(0, cal.SendMessage(MCM_SETCURSEL, 0, (LPARAM)&later));
    EXPECT_EQ(0, cal.SendMessage(MCM_SETRANGE, GDTR_MIN, 0));
    // Without GDTR_MAX the maximum falls back to the class-wide one.
    SYSTEMTIME onlyMin[2] = {Day(2024, 1, 10), {}};
    // The second element is zeroed, but without GDTR_MAX it is not read.
    EXPECT_EQ(1, cal.SendMessage(MCM_SETRANGE, GDTR_MIN, (LPARAM)onlyMin));
    SYSTEMTIME last = Day(2999, 12, 31);
    // The class-wide maximum reaches at least 31 December 2999, so this date is accepted.
    EXPECT_EQ(1, cal.SendMessage(MCM_SETCURSEL, 0, (LPARAM)&last));
    EXPECT_TRUE(host.notes().empty()) << "MCM_SETCURSEL never notifies";
}

TEST_F(MonthCalendarWindow, SetCurSelWithTheSelectionChangesNothing)
{
    Open(0, Day(2024, 3, 5));
    SYSTEMTIME same = Day(2024, 3, 5);
    // The probe differs from the selection only in its time of day.
    same.wHour = 13;
    EXPECT_EQ(1, cal.SendMessage(MCM_SETCURSEL, 0, (LPARAM)&same));
    // The time part is not stored: the selection keeps hour 0, and no notification follows.
    EXPECT_EQ(0, cal.Selection().wHour);
    EXPECT_TRUE(host.notes().empty());
    SYSTEMTIME other = Day(2025, 7, 9);
    EXPECT_EQ(1, cal.SendMessage(MCM_SETCURSEL, 0, (LPARAM)&other));
    EXPECT_EQ("09.07.2025", Text(cal.Selection()));
    // Setting a date in another month also scrolls the view to that month.
    EXPECT_EQ(7, cal.Shown().wMonth);
    EXPECT_TRUE(host.notes().empty());
}

TEST_F(MonthCalendarWindow, MinimumSizeCoversMonthAndTodayLine)
{
    MakeCalendar(cal, host, MCS_WEEKNUMBERS);
    RECT with, without;
    cal.SendMessage(MCM_GETMINREQRECT, 0, (LPARAM)&with);
    EXPECT_EQ(0, with.left);
    EXPECT_EQ(0, with.top);
    // With week numbers the grid needs eight columns (the week column plus seven days) and one
    // extra pixel.
    EXPECT_EQ(8 * cal.CellWidth() + 1, with.right);
    ::SetWindowLongA(cal.m_hWnd, GWL_STYLE, ::GetWindowLongA(cal.m_hWnd, GWL_STYLE) | MCS_NOTODAY);
    cal.SendMessage(MCM_GETMINREQRECT, 0, (LPARAM)&without);
    // MCS_NOTODAY removes the today line, so the two heights differ by exactly its height.
    EXPECT_EQ(cal.TodayHeight(), with.bottom - without.bottom);
    ::SetWindowLongA(cal.m_hWnd, GWL_STYLE, ::GetWindowLongA(cal.m_hWnd, GWL_STYLE) & ~MCS_WEEKNUMBERS);
    cal.SendMessage(MCM_GETMINREQRECT, 0, (LPARAM)&without);
    // Without the week column the width falls to seven cells plus one pixel.
    EXPECT_EQ(7 * cal.CellWidth() + 1, without.right);
    LRESULT todayWidth = cal.SendMessage(MCM_GETMAXTODAYWIDTH);
    // The widest today text is at least as wide as the minimum rectangle.
    EXPECT_GE(todayWidth, without.right);
    // Without a rectangle to fill the answer is 0.
    EXPECT_EQ(0, cal.SendMessage(MCM_GETMINREQRECT, 0, 0));
}

TEST_F(MonthCalendarWindow, ClickOnADaySendsSelChangeThenSelectWithTheRecord)
{
    Open(MCS_WEEKNUMBERS, Day(2024, 5, 2));
    Click(cal, CellOf(2024, 5, 17));
    // Clicking a day that is not selected sends two notifications, and the change comes first.
    ASSERT_EQ((std::vector<UINT>{kSelChange, kSelect}), Codes());
    NMSELCHANGE expected;
    // Zeroing the whole record also zeroes padding and stSelEnd, so memcmp compares only what the
    // control fills in.
    memset(&expected, 0, sizeof(expected));
    expected.nmhdr.hwndFrom = cal.m_hWnd;
    // 77 is the id the recorded notifications carry for this calendar.
    expected.nmhdr.idFrom = 77;
    expected.stSelStart = Day(2024, 5, 17);
    for (const RecordedNotify& note : host.notes()) {
        expected.nmhdr.code = note.code;
        EXPECT_EQ(77u, note.id);
        // Both records are equal except for the code, which the loop copies in before comparing.
        EXPECT_EQ(0, memcmp(&expected, &note.record, sizeof(expected))) << note.code;
    }
}

TEST_F(MonthCalendarWindow, ClickOnTheSelectedDaySendsSelectOnly)
{
    Open(0, Day(2024, 5, 2));
    Click(cal, CellOf(2024, 5, 2));
    // Clicking the day that is already selected skips MCN_SELCHANGE.
    EXPECT_EQ((std::vector<UINT>{kSelect}), Codes());
}

TEST_F(MonthCalendarWindow, ClickOnNeighbourMonthDaysSelectsThatDay)
{
    // Each case clicks a cell by row and column in a grid that starts on Monday. In February 2021,
    // cell (5, 6) is index 41: 41 - 7 leading = offset 34 from 1 February, which is 7 March.
    struct Case { SYSTEMTIME open; int row, col; const char* chosen; int shownMonth; } cases[] = {
        // September 2025 begins on Monday: a whole week of August opens the grid.
        {Day(2025, 9, 10), 0, 0, "25.08.2025", 8},
        // January 2021 (31 days) is followed by February (28): trailing cells are 1 to 7 February.
        {Day(2021, 1, 10), 5, 0, "01.02.2021", 2},
        {Day(2021, 1, 10), 5, 6, "07.02.2021", 2},
        // February 2021 begins on Monday: 7 leading, 28 days and 7 trailing days.
        {Day(2021, 2, 10), 5, 6, "07.03.2021", 3},
        {Day(2021, 2, 10), 0, 6, "31.01.2021", 1},
        // December 2024 (31 days) is followed by January: trailing cells are January's first days.
        {Day(2024, 12, 10), 5, 2, "01.01.2025", 1},
        // November 2024 (30 days) is followed by December (31).
        {Day(2024, 11, 10), 4, 6, "01.12.2024", 12},
    };
    for (const Case& c : cases) {
        // Clears what the previous case's window left behind, before the new window is made.
        host.notes().clear();
        Open(0, c.open);
        Click(cal, cal.CellCentre(c.row, c.col));
        EXPECT_EQ(c.chosen, Text(cal.Selection())) << Text(c.open);
        // Picking a neighbour month's day also scrolls the view to that month.
        EXPECT_EQ(c.shownMonth, cal.Shown().wMonth) << Text(c.open);
        EXPECT_EQ((std::vector<UINT>{kSelChange, kSelect}), Codes()) << Text(c.open);
        // Destroyed so that Open in the next case creates a new window.
        cal.DestroyWindow();
    }
}

TEST_F(MonthCalendarWindow, WeekNumbersFollowIso8601)
{
    // The weeks list the number shown on each of the six rows. In ISO 8601 a week belongs to the
    // year of its Thursday. The first row of January 2021 runs from 28 December to 3 January, and
    // its Thursday, 31 December 2020, puts it in week 53.
    struct Case { SYSTEMTIME month; int weeks[6]; } cases[] = {
        {Day(2024, 12, 1), {48, 49, 50, 51, 52, 1}},
        {Day(2021, 1, 1), {53, 1, 2, 3, 4, 5}},
        {Day(2022, 1, 1), {52, 1, 2, 3, 4, 5}},
        {Day(2020, 12, 1), {49, 50, 51, 52, 53, 1}},
        {Day(2021, 2, 1), {4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        Open(MCS_WEEKNUMBERS, c.month);
        for (int r = 0; r < 6; ++r)
            EXPECT_EQ(c.weeks[r], cal.Week(r)) << Text(c.month) << " row " << r;
        cal.DestroyWindow();
    }
}

TEST_F(MonthCalendarWindow, DecemberTwentyTwentyFourOpensWithSixDaysOfNovember)
{
    Open(MCS_WEEKNUMBERS, Day(2024, 12, 10));
    // 1 December 2024 is a Sunday, so the six cells Monday to Saturday before it come from
    // November (25 to 30).
    EXPECT_EQ(6, cal.Leading());
    Click(cal, cal.CellCentre(0, 0));
    EXPECT_EQ("25.11.2024", Text(cal.Selection()));
}

TEST_F(MonthCalendarWindow, KeysMoveTheSelection)
{
    // Arrows move by one day or one week, and PageUp and PageDown move by one month, or by one
    // year with Ctrl. Home and End jump to the first and last day of the month. A day the target
    // month lacks is clamped: 31 March back one month gives 29 February 2024.
    struct Case { SYSTEMTIME from; UINT vk; bool ctrl; const char* to; int shownMonth; } cases[] = {
        {Day(2024, 12, 31), VK_RIGHT, false, "01.01.2025", 1},
        {Day(2021, 1, 1), VK_LEFT, false, "31.12.2020", 12},
        {Day(2024, 12, 28), VK_DOWN, false, "04.01.2025", 1},
        {Day(2025, 1, 3), VK_UP, false, "27.12.2024", 12},
        {Day(2024, 3, 31), VK_PRIOR, false, "29.02.2024", 2},
        {Day(2024, 12, 15), VK_NEXT, false, "15.01.2025", 1},
        {Day(2024, 2, 29), VK_NEXT, true, "28.02.2025", 2},
        {Day(2024, 1, 15), VK_PRIOR, true, "15.01.2023", 1},
        {Day(2024, 2, 17), VK_HOME, false, "01.02.2024", 2},
        {Day(2024, 2, 17), VK_END, false, "29.02.2024", 2},
    };
    for (const Case& c : cases) {
        Open(0, c.from);
        if (c.ctrl)
            cal.SendMessage(WM_KEYDOWN, VK_CONTROL, 0);
        cal.SendMessage(WM_KEYDOWN, c.vk, 0);
        if (c.ctrl)
            cal.SendMessage(WM_KEYUP, VK_CONTROL, 0);
        EXPECT_EQ(c.to, Text(cal.Selection())) << Text(c.from) << " key " << c.vk;
        EXPECT_EQ(c.shownMonth, cal.Shown().wMonth) << Text(c.from) << " key " << c.vk;
        // Keyboard moves send MCN_SELCHANGE alone, never MCN_SELECT.
        ASSERT_EQ((std::vector<UINT>{kSelChange}), Codes());
        std::string to(c.to);
        // Parses the expected "dd.mm.yyyy" back: characters 6 onward are the year, 3 to 4 the
        // month, 0 to 1 the day.
        SYSTEMTIME expected = Day(std::stoi(to.substr(6)), std::stoi(to.substr(3, 2)), std::stoi(to.substr(0, 2)));
        // Compares the whole record date bytewise, so the time fields must be zero too.
        EXPECT_EQ(0, memcmp(&expected, &host.notes()[0].record.stSelStart, sizeof(SYSTEMTIME)));
        cal.DestroyWindow();
    }
}

TEST_F(MonthCalendarWindow, TheRangeRefusesKeysAndClicks)
{
    MakeCalendar(cal, host, 0);
    ASSERT_TRUE(SetRange(cal, Day(2024, 1, 15), Day(2024, 6, 15)));
    SYSTEMTIME start = Day(2024, 1, 15);
    ASSERT_EQ(1, cal.SendMessage(MCM_SETCURSEL, 0, (LPARAM)&start));
    host.notes().clear();
    // Each of these keys would move before the minimum, which is the current selection.
    cal.SendMessage(WM_KEYDOWN, VK_LEFT, 0);
    cal.SendMessage(WM_KEYDOWN, VK_UP, 0);
    cal.SendMessage(WM_KEYDOWN, VK_PRIOR, 0);
    EXPECT_EQ("15.01.2024", Text(cal.Selection()));
    EXPECT_TRUE(host.notes().empty());
    // A greyed day before the minimum cannot be clicked.
    Click(cal, CellOf(2024, 1, 14));
    EXPECT_EQ("15.01.2024", Text(cal.Selection()));
    EXPECT_TRUE(host.notes().empty());
    // Scrolling back before January 2024 keeps January shown.
    Click(cal, cal.PrevButton());
    EXPECT_EQ(1, cal.Shown().wMonth);
    EXPECT_EQ(2024, cal.Shown().wYear);
}

TEST_F(MonthCalendarWindow, ScrollingKeepsTheSelectionInsideTheRange)
{
    // The next and previous buttons scroll one month and carry the day number along. A date that
    // would fall outside the range is clamped to the nearest end.
    struct Case { SYSTEMTIME min, max, from; bool back; const char* notified; } cases[] = {
        // From 20 May forward: 20 June lies after the maximum, the selection stops at it.
        {Day(2024, 1, 15), Day(2024, 6, 15), Day(2024, 5, 20), false, "15.06.2024"},
        // From 10 February back: 10 January lies before the minimum.
        {Day(2024, 1, 15), Day(2024, 6, 15), Day(2024, 2, 10), true, "15.01.2024"},
        // Inside the range the day number is kept.
        {Day(2024, 1, 15), Day(2024, 6, 15), Day(2024, 3, 10), false, "10.04.2024"},
    };
    for (const Case& c : cases) {
        MakeCalendar(cal, host, 0);
        ASSERT_TRUE(SetRange(cal, c.min, c.max));
        ASSERT_EQ(1, cal.SendMessage(MCM_SETCURSEL, 0, (LPARAM)&c.from));
        host.notes().clear();
        Click(cal, c.back ? cal.PrevButton() : cal.NextButton());
        // Scrolling sends MCN_SELCHANGE alone, even when the new date is clamped.
        ASSERT_EQ((std::vector<UINT>{kSelChange}), Codes()) << Text(c.from);
        EXPECT_EQ(c.notified, Text(host.notes()[0].record.stSelStart)) << Text(c.from);
        EXPECT_EQ(c.notified, Text(cal.Selection())) << Text(c.from);
        cal.DestroyWindow();
    }
}

TEST_F(MonthCalendarWindow, ScrollingAtTheMaximumStillNotifies)
{
    MakeCalendar(cal, host, 0);
    ASSERT_TRUE(SetRange(cal, Day(2024, 1, 15), Day(2024, 6, 15)));
    SYSTEMTIME june = Day(2024, 6, 10);
    cal.SendMessage(MCM_SETCURSEL, 0, (LPARAM)&june);
    host.notes().clear();
    // With the maximum in June, neither click can show July.
    Click(cal, cal.NextButton());
    Click(cal, cal.NextButton());
    EXPECT_EQ(6, cal.Shown().wMonth);
    // Each click still reports a change, although the selection stays 10 June.
    EXPECT_EQ((std::vector<UINT>{kSelChange, kSelChange}), Codes());
    EXPECT_EQ("10.06.2024", Text(cal.Selection()));
}

TEST_F(MonthCalendarWindow, GoToTodayOutsideTheRangeOnlySelects)
{
    MakeCalendar(cal, host, 0);
    ASSERT_TRUE(SetRange(cal, Day(2024, 1, 15), Day(2024, 6, 15)));
    SYSTEMTIME today = Day(2030, 3, 3), start = Day(2024, 2, 2);
    // Today is placed after the range's maximum.
    cal.SendMessage(MCM_SETTODAY, 0, (LPARAM)&today);
    cal.SendMessage(MCM_SETCURSEL, 0, (LPARAM)&start);
    host.notes().clear();
    cal.GoToday();
    // Going to a today outside the range leaves the selection alone but still reports MCN_SELECT.
    EXPECT_EQ((std::vector<UINT>{kSelect}), Codes());
    EXPECT_EQ("02.02.2024", Text(cal.Selection()));
    // Inside the range: the selection moves to today, then MCN_SELECT follows.
    today = Day(2024, 4, 4);
    cal.SendMessage(MCM_SETTODAY, 0, (LPARAM)&today);
    host.notes().clear();
    cal.GoToday();
    EXPECT_EQ((std::vector<UINT>{kSelChange, kSelect}), Codes());
    EXPECT_EQ("04.04.2024", Text(cal.Selection()));
}

TEST_F(MonthCalendarWindow, LosingActivationHidesAndTellsTheParent)
{
    MakeCalendar(cal, host, 0);
    // Deactivation alone hides the calendar.
    cal.SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_FALSE(::IsWindowVisible(cal.m_hWnd));
    MSG msg;
    // Dispatching queued messages first lets anything queued for the host reach it before the
    // count.
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessageA(&msg);
    ASSERT_EQ(1u, host.others().size());
    // The host receives a non-client click outside any area, with lParam -1 in place of a point.
    EXPECT_EQ((UINT)WM_NCLBUTTONDOWN, host.others()[0].message);
    EXPECT_EQ((WPARAM)HTNOWHERE, host.others()[0].wParam);
    EXPECT_EQ((LPARAM)-1, host.others()[0].lParam);
}

TEST_F(MonthCalendarWindow, DisabledCalendarIgnoresClicks)
{
    // WS_DISABLED at creation time makes the calendar ignore the click: the selection and the
    // notes stay unchanged.
    Open(WS_DISABLED, Day(2024, 5, 2));
    Click(cal, CellOf(2024, 5, 17));
    EXPECT_EQ("02.05.2024", Text(cal.Selection()));
    EXPECT_TRUE(host.notes().empty());
}
