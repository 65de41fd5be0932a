// The date edits' drop-down button: switched by the option string, a scroll bar's width right
// of the client area, answering as border, and opening the calendar at its left edge.
#include <gtest/gtest.h>
#include "EditHost.h"
#include "controls/edit/QorDateEdit.h"
#include "controls/edit/QorGebDateEdit.h"
#include "controls/calendar/MonthCalendar.h"

namespace {
// The client rectangle always starts at 0, so its right edge is the client width.
int ClientWidth(HWND hwnd)
{
    RECT rc;
    ::GetClientRect(hwnd, &rc);
    return rc.right;
}

// The middle of the button in screen coordinates: right of the client area.
POINT ButtonPoint(HWND hwnd)
{
    RECT rc;
    ::GetClientRect(hwnd, &rc);
    // X lies half a scroll bar width past the client area's right edge, which is where the button
    // sits when it is on. Y is half the client height. The point is mapped to screen coordinates
    // because WM_NCHITTEST takes them.
    POINT pt = {rc.right + ::GetSystemMetrics(SM_CXVSCROLL) / 2, rc.bottom / 2};
    ::ClientToScreen(hwnd, &pt);
    return pt;
}

// One body serves both date edits, since each offers Create, m_hWnd and GetBehaviorMode.
template <class Edit>
void ExpectOptionsSwitchTheButton()
{
    EditHost host;
    Edit edit;
    ASSERT_EQ(1, edit.Create(WS_VISIBLE | WS_BORDER, RECT{10, 10, 200, 32}, host.wnd(), 100));
    const int plain = ClientWidth(edit.m_hWnd);
    // With a client width of 186 and a scroll bar width of 17, narrow would be 169.
    const int narrow = plain - ::GetSystemMetrics(SM_CXVSCROLL);
    // The sign before d decides, and a bare d counts as +d. Case and spaces do not matter, and an
    // x option before or after does not change the outcome.
    struct Case { const char* text; int width; } cases[] = {
        {"|+d", narrow}, {"|-d", plain}, {"| +D ", narrow}, {"|d", narrow}, {"|-dx", plain},
        {"|+d-x", narrow}, {"|x-d", plain},
    };
    // All cases share one window, so each case must also undo the state the previous case left,
    // for example "|-d" widening the client area back after "|+d".
    for (const Case& c : cases) {
        ::SetWindowTextA(edit.m_hWnd, c.text);
        EXPECT_EQ(c.width, ClientWidth(edit.m_hWnd)) << c.text;
        // The behavior flag must agree with the client width in every case.
        EXPECT_EQ(c.width == narrow, (edit.GetBehaviorMode() & CQorDateEdit::eBehaviorDropButton) != 0) << c.text;
    }
}
}

TEST(DateDropButton, OptionsSwitchTheButtonOfBothDateEdits)
{
    ExpectOptionsSwitchTheButton<CQorDateEdit>();
    ExpectOptionsSwitchTheButton<CQorGebDateEdit>();
}

TEST(DateDropButton, TheButtonAnswersAsBorder)
{
    EditHost host;
    CQorDateEdit edit;
    ASSERT_EQ(1, edit.Create(WS_VISIBLE | WS_BORDER, RECT{10, 10, 200, 32}, host.wnd(), 100));
    // This is a point inside the client area, in client coordinates before mapping.
    POINT inside = {20, 8};
    ::ClientToScreen(edit.m_hWnd, &inside);
    POINT button = ButtonPoint(edit.m_hWnd);
    EXPECT_EQ(HTCLIENT, SendMessageA(edit.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)));
    // Before the option is set, the spot right of the client area does not answer HTBORDER.
    EXPECT_NE(HTBORDER, SendMessageA(edit.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(button.x, button.y)));
    ::SetWindowTextA(edit.m_hWnd, "|+d");
    // The client area has narrowed, so the button point is computed again.
    button = ButtonPoint(edit.m_hWnd);
    EXPECT_EQ(HTCLIENT, SendMessageA(edit.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)));
    // With the button on, its spot answers HTBORDER, so clicks on it arrive as WM_NCLBUTTONDOWN
    // with HTBORDER.
    EXPECT_EQ(HTBORDER, SendMessageA(edit.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(button.x, button.y)));
}

TEST(DateDropButton, PressingTheButtonDropsTheCalendarAtItsLeftEdge)
{
    CDate::SetAktDatum(CDate(14, 6, 2026));
    EditHost host;
    CQorDateEdit edit;
    ASSERT_EQ(1, edit.Create(WS_VISIBLE | WS_BORDER, RECT{100, 10, 290, 32}, host.wnd(), 100));
    ::SetWindowTextA(edit.m_hWnd, "|+d");
    // Right and Return then give the next day, 06.03.2010.
    edit.SetValue(CDate(5, 3, 2010));
    POINT button = ButtonPoint(edit.m_hWnd);
    // The release of the button comes while the calendar is open; Right and Return choose
    // the next day.
    DroppedCalendar dropped = DropCalendar(
        edit.m_hWnd, [&] { SendMessageA(edit.m_hWnd, WM_NCLBUTTONDOWN, HTBORDER, MAKELPARAM(button.x, button.y)); },
        {{WM_LBUTTONUP, 0}, {WM_KEYDOWN, VK_RIGHT}, {WM_KEYDOWN, VK_RETURN}});
    ASSERT_TRUE(dropped.window != NULL);
    EXPECT_TRUE(dropped.type != NULL && *dropped.type == typeid(CMonthCalendar));
    RECT window, client;
    ::GetWindowRect(edit.m_hWnd, &window);
    ::GetClientRect(edit.m_hWnd, &client);
    ::MapWindowPoints(edit.m_hWnd, NULL, (POINT*)&client, 2);
    // The client area's right edge is the button's left edge, so the calendar's right edge meets
    // it. Its top meets the bottom of the whole window.
    EXPECT_EQ(client.right, dropped.rect.right);
    EXPECT_EQ(window.bottom, dropped.rect.top);
    EXPECT_EQ("06.03.2010", WindowText(edit.m_hWnd));
    EXPECT_EQ(edit.m_hWnd, ::GetFocus());
    // The button press must leave no mouse capture behind.
    EXPECT_NE(edit.m_hWnd, ::GetCapture());
    CDate::SetAktDatum(CDate());
}

TEST(DateDropButton, ClicksBesideTheButtonDropNothing)
{
    EditHost host;
    CQorDateEdit edit;
    ASSERT_EQ(1, edit.Create(WS_VISIBLE | WS_BORDER, RECT{10, 10, 200, 32}, host.wnd(), 100));
    ::SetWindowTextA(edit.m_hWnd, "|+d");
    RECT window;
    ::GetWindowRect(edit.m_hWnd, &window);
    ::PostMessageA(edit.m_hWnd, WM_USER + 999, 0, 0); // a calendar's loop would take it
    // The window's top-left corner is border but not button.
    SendMessageA(edit.m_hWnd, WM_NCLBUTTONDOWN, HTBORDER, MAKELPARAM(window.left, window.top));
    MSG msg;
    EXPECT_TRUE(::PeekMessageA(&msg, edit.m_hWnd, WM_USER + 999, WM_USER + 999, PM_REMOVE));
    EXPECT_NE(edit.m_hWnd, ::GetCapture());
}
