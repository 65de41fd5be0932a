// Test host of the buttons.
#include "ButtonsHost.h"
#include <gtest/gtest.h>
#include "FrameworkHost.h"

namespace {
// The application object and the global test environment are built during static initialisation,
// before any test creates a window.
CWinApp theApp("QvButtonsTest");
::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));

bool IsRecorded(UINT message)
{
    // Records WM_COMMAND and WM_USER + 515 to + 517; all other messages pass through unrecorded.
    return message == WM_COMMAND || (message >= WM_USER + 515 && message <= WM_USER + 517);
}
}

void RecordingParent::CreateParent()
{
    // The COLOR_BTNFACE + 1 class brush paints the parent in the button face colour. The window is
    // brought to the front so focus calls in tests succeed.
    ASSERT_TRUE(CreateEx(0, AfxRegisterWndClass(0, NULL, (HBRUSH)(COLOR_BTNFACE + 1)), "Eltern",
                         WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 50, 50, 400, 200, NULL, NULL));
    ::SetForegroundWindow(m_hWnd);
}

std::vector<ParentMessage> RecordingParent::Of(UINT message) const
{
    std::vector<ParentMessage> found;
    for (const ParentMessage& m : messages) {
        if (m.message == message)
            found.push_back(m);
    }
    return found;
}

LRESULT RecordingParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The message is recorded before it is answered, so a refused WM_USER + 516 still shows up in
    // messages.
    if (IsRecorded(message))
        messages.push_back({message, wParam, lParam});
    if (message == WM_USER + 516)
        return veto ? veto(lParam) : 0;
    return CWnd::WindowProc(message, wParam, lParam);
}

void PumpMessages()
{
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs)
{
    DWORD start = ::GetTickCount();
    while (!done()) {
        // Unsigned subtraction keeps the elapsed time correct even when GetTickCount wraps.
        if (::GetTickCount() - start > timeoutMs)
            return false;
        PumpMessages();
        ::Sleep(5);
    }
    return true;
}

void DrawButton(CButton& button, HDC dc, const ButtonDraw& how)
{
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = (UINT)button.GetDlgCtrlID();
    dis.itemAction = how.action;
    dis.itemState = how.state;
    dis.hwndItem = button.m_hWnd;
    dis.hDC = dc;
    // rcItem is the client rectangle, so canvas coordinates match client coordinates.
    button.GetClientRect(&dis.rcItem);
    // DrawItem is called directly, without sending WM_DRAWITEM.
    button.DrawItem(&dis);
}

void PlaceUnderCursor(CWnd& parent, CPoint pointInParent)
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    // The new origin is the cursor minus the point. With the cursor at (500, 400) and the point
    // (30, 20), the parent lands at (470, 380).
    parent.SetWindowPos(NULL, cursor.x - pointInParent.x, cursor.y - pointInParent.y, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MoveAwayFromCursor(CWnd& parent)
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    parent.SetWindowPos(NULL, cursor.x + 300, cursor.y + 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool HoverShowsTip(CWnd& parent, CWnd& button, CWnd* tip, DWORD timeoutMs)
{
    // (30, 20) in the parent is (20, 10) in a button placed at (10, 10), which matches the
    // WM_MOUSEMOVE point.
    PlaceUnderCursor(parent, CPoint(30, 20));
    button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(20, 10));
    return PumpUntil([&] { return tip->IsWindowVisible() != FALSE; }, timeoutMs);
}

void LeaveButton(CWnd& parent, CWnd* tip)
{
    MoveAwayFromCursor(parent);
    PumpUntil([&] { return !tip->IsWindowVisible(); }, 1000);
    ::Sleep(150);
    PumpMessages();
}
