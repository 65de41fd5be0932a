/*
 * Gives the calendar tests a visible top-level host window whose procedure records, in global
 * vectors, every WM_NOTIFY record and every non-client left-button press it receives, plus helpers
 * that build dates, size a calendar and click it. CalendarHost creates the window, brings it to
 * the foreground and clears both records; notes() and others() return the same globals, so records
 * are shared by whatever hosts exist at once. MakeCalendar needs an existing host and drops the
 * notifications that creation causes. A file-scope CWinApp and a global test environment are set
 * up before any test runs.
 */
#include "CalendarHost.h"
#include <gtest/gtest.h>
#include "FrameworkHost.h"
#include "foundation/dates/cdate.h"

namespace {
// Globals, because HostProc is a plain window procedure with no object to keep them in.
std::vector<RecordedNotify> g_notes;
std::vector<MSG> g_others;

LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NOTIFY) {
        RecordedNotify note;
        note.code = reinterpret_cast<NMHDR*>(lParam)->code;
        note.id = wParam;
        // Copies the first sizeof(NMSELCHANGE) bytes of the sender's record, header included, so
        // tests can compare its fields after the sender's record is gone.
        memcpy(&note.record, reinterpret_cast<void*>(lParam), sizeof(NMSELCHANGE));
        g_notes.push_back(note);
        return 0;
    }
    // Non-client left-button presses are recorded and answered with 0 without reaching
    // DefWindowProcA, so they start no moving or sizing of the host.
    if (msg == WM_NCLBUTTONDOWN) {
        MSG m = {};
        m.message = msg;
        m.wParam = wParam;
        m.lParam = lParam;
        g_others.push_back(m);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

const char* HostClass()
{
    // The class is registered on the first call only; later calls just return the same name.
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = HostProc;
        wc.hInstance = GetModuleHandleA(NULL);
        wc.lpszClassName = "QvCalendarTestHost";
        RegisterClassA(&wc);
        registered = true;
    }
    return "QvCalendarTestHost";
}

// MFC needs a CWinApp object; the global environment hands it to FrameworkHostEnvironment before
// any test runs.
CWinApp theApp;
::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));
}

CalendarHost::CalendarHost()
{
    m_hwnd = CreateWindowExA(0, HostClass(), "Host", WS_POPUP | WS_VISIBLE, 0, 0, 500, 400, NULL, NULL,
                             GetModuleHandleA(NULL), NULL);
    // The host is made the foreground window so that its children can be activated and take the
    // keyboard focus.
    SetForegroundWindow(m_hwnd);
    // Records left over from an earlier host are dropped.
    g_notes.clear();
    g_others.clear();
}

CalendarHost::~CalendarHost()
{
    DestroyWindow(m_hwnd);
    g_notes.clear();
    g_others.clear();
}

std::vector<RecordedNotify>& CalendarHost::notes()
{
    return g_notes;
}

std::vector<MSG>& CalendarHost::others()
{
    return g_others;
}

SYSTEMTIME Day(int year, int month, int day)
{
    SYSTEMTIME st = {};
    st.wYear = (WORD)year;
    st.wMonth = (WORD)month;
    st.wDay = (WORD)day;
    // The weekday comes from CDate; the % 7 keeps it within SYSTEMTIME's range of 0 to 6.
    st.wDayOfWeek = (WORD)(CDate((short)day, (short)month, (short)year).Wochentag() % 7);
    return st;
}

void MakeCalendar(TestCalendar& cal, CalendarHost& host, DWORD style, UINT id)
{
    // The calendar is created tiny and then resized to the minimum rectangle it reports, so its
    // layout does not depend on a guessed size.
    CRect rect(0, 0, 10, 10);
    ASSERT_TRUE(cal.Create(WS_CHILD | WS_VISIBLE | style, rect, host.wnd(), id));
    RECT need;
    // The message must return 1; need.right and need.bottom are then used as the width and height.
    ASSERT_EQ(1, cal.SendMessage(MCM_GETMINREQRECT, 0, (LPARAM)&need));
    ::SetWindowPos(cal.m_hWnd, NULL, 0, 0, need.right, need.bottom, SWP_NOZORDER);
    // Notifications sent while creating and resizing are dropped, so a test sees only what it
    // caused itself.
    host.notes().clear();
}

bool SetRange(TestCalendar& cal, const SYSTEMTIME& min, const SYSTEMTIME& max)
{
    SYSTEMTIME range[2] = {min, max};
    // Both limits are set in one message; the result is true only when the control returns 1.
    return cal.SendMessage(MCM_SETRANGE, GDTR_MIN | GDTR_MAX, (LPARAM)range) == 1;
}

void Click(TestCalendar& cal, CPoint point)
{
    // Press and release are sent synchronously at the same client point.
    cal.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    cal.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}
