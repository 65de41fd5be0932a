// Small window queries shared by the wizard sheet and its pages.
#include "WizardWindows.h"
#include "foundation/dialog/Dialog3d.h"

namespace WizardWindows {

bool HasClass(HWND hWnd, const char* className)
{
    char name[64] = {};
    ::GetClassNameA(hWnd, name, sizeof(name));
    return lstrcmpiA(name, className) == 0;
}

bool IsTabStop(HWND hWnd)
{
    return (::GetWindowLongA(hWnd, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED | WS_TABSTOP)) == (WS_VISIBLE | WS_TABSTOP);
}

void SendPaletteRequest(HDC dc)
{
    CWinApp* app = AfxGetApp();
    if (app != NULL && app->m_pMainWnd != NULL && app->m_pMainWnd->GetSafeHwnd() != NULL)
        app->m_pMainWnd->SendMessage(UWM_HOST_PALETTE, 0, (LPARAM)dc);
}

bool IsUserInput(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

namespace {

bool IsWithin(HWND window, HWND hWnd)
{
    return hWnd != NULL && (hWnd == window || ::IsChild(window, hWnd));
}

bool IsDoubleClick(UINT message)
{
    switch (message) {
    case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK: case WM_XBUTTONDBLCLK:
    case WM_NCLBUTTONDBLCLK: case WM_NCRBUTTONDBLCLK: case WM_NCMBUTTONDBLCLK: case WM_NCXBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

bool IsPress(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN: case WM_XBUTTONDOWN:
    case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN: case WM_NCMBUTTONDOWN: case WM_NCXBUTTONDOWN:
        return true;
    default:
        return false;
    }
}

// The window whose waiting input was dropped last on this thread, until it takes a press: a
// double click it takes before is the second half of one begun before the drop (the system pairs
// a double click only with a press to the same window). The hook sees every message a loop of the
// thread takes, whoever pumps.
struct SecondHalfWatch {
    HWND window = NULL;
    HHOOK hook = NULL;
};
thread_local SecondHalfWatch t_watch;

void StopWatching()
{
    if (t_watch.hook != NULL)
        ::UnhookWindowsHookEx(t_watch.hook);
    t_watch = SecondHalfWatch();
}

LRESULT CALLBACK DropSecondHalf(int code, WPARAM removed, LPARAM lParam)
{
    MSG* msg = reinterpret_cast<MSG*>(lParam);
    bool over = !::IsWindow(t_watch.window);
    if (code == HC_ACTION && (removed & PM_REMOVE) && !over && IsWithin(t_watch.window, msg->hwnd)) {
        if (IsDoubleClick(msg->message))
            msg->message = WM_NULL;
        over = IsPress(msg->message);
    }
    const LRESULT result = ::CallNextHookEx(NULL, code, removed, lParam);
    if (over)
        StopWatching();
    return result;
}

void WatchForSecondHalf(HWND window)
{
    if (t_watch.hook == NULL)
        t_watch.hook = ::SetWindowsHookExA(WH_GETMESSAGE, DropSecondHalf, NULL, ::GetCurrentThreadId());
    t_watch.window = window;
}

} // namespace

// The input waits in the order the user gave it; it is taken off from the front for as long as
// it is the window's. What the user gave after turning to another window (a click there, the keys
// typed after it) stays: the keys are the focus's when they are taken, and the click moves it.
// Only input is looked at, so a waiting quit stays for the loops. The second half of a double
// click begun before, which the system pairs with a press made after all the same, is dropped
// when it comes.
void DropWaitingInput(HWND window)
{
    if (window == NULL || !::IsWindow(window))
        return;
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE | PM_NOYIELD | PM_QS_INPUT) && IsWithin(window, msg.hwnd))
        ::PeekMessageA(&msg, msg.hwnd, msg.message, msg.message, PM_REMOVE | PM_NOYIELD | PM_QS_INPUT);
    WatchForSecondHalf(window);
    // A press made before, whose release was among the input dropped, ends without effect: the
    // window that holds the mouse for it lets go (a button then shows itself up and clicks not).
    if (IsWithin(window, ::GetCapture()))
        ::ReleaseCapture();
}

void ForgetDroppedInput(HWND window)
{
    if (t_watch.window == window)
        StopWatching();
}

} // namespace WizardWindows
