// Faults the random edit oracle found beyond those it was written for, each as a direct test with
// the fewest keys that show it.
#include <gtest/gtest.h>
#include <functional>
#include "EditHost.h"
#include "EditTestResources.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "controls/edit/QorDateCombo.h"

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

// F4 on a date combo whose date lies outside its range: the focus moving into the calendar is a
// focus loss of the field, which corrects the date to the range with its warning and takes the
// focus back; the calendar then opened without the keyboard focus, and Escape (like Return and the
// arrow keys) did nothing in it.
TEST_F(ComboCalendarFocus, TheCalendarOfADateOutsideTheRangeTakesTheKeys)
{
    Open(CDate(17, 2, 2024));
    MessageBoxCatcher boxes(IDOK, MessageBoxCatcher::MessagesOnly);
    HWND calendar = NULL;
    bool focusInCalendar = false, closedByEscape = false;
    g_whileOpen = [&] {
        calendar = ::GetActiveWindow();
        focusInCalendar = FocusIn(calendar);
        PostKeyWhereTheSystemDoes(VK_ESCAPE);
        g_whileOpen = [&] {
            closedByEscape = !::IsWindow(calendar) || !::IsWindowVisible(calendar);
            if (!closedByEscape)
                ::PostMessageA(calendar, WM_COMMAND, MAKEWPARAM(16111, BN_CLICKED), (LPARAM)::GetDlgItem(calendar, 16111));
        };
        ::SetTimer(NULL, 0, 500, WhileOpen);
    };
    ::SetTimer(NULL, 0, 50, WhileOpen);
    ::SendMessageA(combo.m_hWnd, WM_KEYDOWN, VK_F4, 0);
    EXPECT_TRUE(focusInCalendar);
    EXPECT_TRUE(closedByEscape);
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
