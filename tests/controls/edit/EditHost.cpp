#include "EditHost.h"
#include <gtest/gtest.h>
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"

int TestEdit::s_insertMode = 1;

namespace {
std::vector<Notification> g_notifications;

LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_COMMAND)
        g_notifications.push_back({LOWORD(wParam), HIWORD(wParam), (HWND)lParam});
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

const char* HostClass()
{
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = HostProc;
        wc.hInstance = GetModuleHandleA(NULL);
        wc.lpszClassName = "QorEditTestHost";
        RegisterClassA(&wc);
        registered = true;
    }
    return "QorEditTestHost";
}
}

EditHost::EditHost()
{
    m_hwnd = CreateWindowExA(0, HostClass(), "Host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, NULL, NULL,
                             GetModuleHandleA(NULL), NULL);
    SetForegroundWindow(m_hwnd);
    g_notifications.clear();
}

EditHost::~EditHost()
{
    DestroyWindow(m_hwnd);
    g_notifications.clear();
}

std::vector<Notification>& EditHost::notifications()
{
    return g_notifications;
}

int EditHost::CountCode(UINT code) const
{
    int n = 0;
    for (const Notification& note : g_notifications)
        n += note.code == code;
    return n;
}

int EditHost::CountCode(UINT code, UINT id) const
{
    int n = 0;
    for (const Notification& note : g_notifications)
        n += note.code == code && note.id == id;
    return n;
}

std::string WindowText(HWND hwnd)
{
    char buffer[256] = {};
    GetWindowTextA(hwnd, buffer, sizeof buffer);
    return buffer;
}

std::pair<int, int> Selection(HWND hwnd)
{
    DWORD start = 0xDEAD, end = 0xBEEF;
    SendMessageA(hwnd, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    return {(int)start, (int)end};
}

std::string DataOf(const CQorEdit& edit, int trim)
{
    CString data;
    edit.GetData(data, trim);
    return (const char*)data;
}

void MakeEdit(CQorEdit& edit, EditHost& host, const char* mask, UINT id)
{
    RECT rc = {10, 10, 300, 34};
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_BORDER, rc, host.wnd(), id));
    edit.SetMask(mask, 0);
    ::SetFocus(edit.m_hWnd);
    ASSERT_EQ(edit.m_hWnd, ::GetFocus());
}

void PostKeyWhereTheSystemDoes(UINT vk)
{
    HWND focus = ::GetFocus();
    HWND target = focus ? focus : ::GetActiveWindow();
    ::PostMessageA(target, focus ? WM_KEYDOWN : WM_SYSKEYDOWN, vk, 1);
    ::PostMessageA(target, focus ? WM_KEYUP : WM_SYSKEYUP, vk, 1 | (3u << 30));
}

void PressComboArrow(HWND combo)
{
    RECT client;
    ::GetClientRect(combo, &client);
    POINT pt = {client.right + ::GetSystemMetrics(SM_CXHSCROLL) / 2 + 1, client.bottom / 2};
    ::ClientToScreen(combo, &pt);
    LRESULT hit = ::SendMessageA(combo, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
    ::SendMessageA(combo, WM_NCLBUTTONDOWN, hit, MAKELPARAM(pt.x, pt.y));
    KeyTyper::PumpMessages();
    ::SendMessageA(combo, WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
    KeyTyper::PumpMessages();
}

void PutClipboard(HWND owner, const char* text)
{
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    size_t n = strlen(text) + 1;
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, n);
    memcpy(GlobalLock(mem), text, n);
    GlobalUnlock(mem);
    SetClipboardData(CF_TEXT, mem);
    CloseClipboard();
}

bool OpenDialog(CDialog& dlg, UINT templateId)
{
    if (!dlg.Create(templateId))
        return false;
    dlg.ShowWindow(SW_SHOW);
    ::SetForegroundWindow(dlg.m_hWnd);
    return true;
}

void LeaveTo(HWND sibling)
{
    ::SetFocus(sibling);
    KeyTyper::PumpMessages();
}

LeaveOutcome LeaveField(EditHost& host, HWND edit, HWND sibling)
{
    host.notifications().clear();
    MessageBoxCatcher boxes;
    LeaveTo(sibling);
    UINT id = (UINT)::GetDlgCtrlID(edit);
    LeaveOutcome outcome{WindowText(edit), host.CountCode(EN_CHANGE, id), host.CountCode(EN_KILLFOCUS, id), {}};
    for (const CaughtBox& box : boxes.Boxes())
        outcome.warnings.push_back(box.text);
    return outcome;
}

void ExpectLeft(const LeaveOutcome& out, const std::string& shown, int changes, const std::string& warning,
                const std::string& label)
{
    EXPECT_EQ(shown, out.shown) << label;
    EXPECT_EQ(changes, out.changes) << label;
    EXPECT_EQ(1, out.killFocus) << label;
    EXPECT_EQ(warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{warning}, out.warnings) << label;
}

namespace {
struct DropState {
    HWND field;
    std::vector<PostedMessage> messages;
    DroppedCalendar seen;
};
DropState g_drop;

BOOL CALLBACK FindDropped(HWND hwnd, LPARAM)
{
    if (!::IsWindowVisible(hwnd) || hwnd == ::GetAncestor(g_drop.field, GA_ROOT))
        return TRUE;
    g_drop.seen.window = hwnd;
    CWnd* object = CWnd::FromHandlePermanent(hwnd);
    g_drop.seen.type = object ? &typeid(*object) : NULL;
    ::GetWindowRect(hwnd, &g_drop.seen.rect);
    return FALSE;
}

void CALLBACK DriveDropped(HWND, UINT, UINT_PTR timer, DWORD)
{
    ::KillTimer(NULL, timer);
    ::EnumThreadWindows(::GetCurrentThreadId(), FindDropped, 0);
    for (const PostedMessage& m : g_drop.messages)
        ::PostMessageA(g_drop.field, m.message, m.wParam, 0);
}
}

DroppedCalendar DropCalendar(HWND field, std::function<void()> open, std::vector<PostedMessage> messages)
{
    g_drop = DropState();
    g_drop.field = field;
    g_drop.messages = messages;
    ::SetTimer(NULL, 0, 10, DriveDropped);
    open();
    return g_drop.seen;
}
