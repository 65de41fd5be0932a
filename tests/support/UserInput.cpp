#include "UserInput.h"

#include <vector>

namespace UserInput {
namespace {

INPUT Key(WORD vk, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// Every click lands at the cursor's one place: two in a row would count as a double click. Each
// click is stamped a double-click time after the one before.
INPUT Button(DWORD flags, DWORD time)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.time = time;
    return input;
}

// The stamp of the last click given.
DWORD g_lastClick = 0;

DWORD NextClickTime()
{
    const DWORD next = g_lastClick + 2 * GetDoubleClickTime(), now = GetTickCount();
    g_lastClick = static_cast<LONG>(now - next) > 0 ? now : next;
    return g_lastClick;
}

void Send(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void DispatchWaiting()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Moves the window's top-level window so that the point lies under the cursor.
void PutUnderCursor(HWND window, POINT client)
{
    POINT cursor = {0, 0}, screen = client;
    GetCursorPos(&cursor);
    ClientToScreen(window, &screen);
    HWND top = GetAncestor(window, GA_ROOT);
    RECT rect = {};
    GetWindowRect(top, &rect);
    SetWindowPos(top, nullptr, rect.left + cursor.x - screen.x, rect.top + cursor.y - screen.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

void PressKey(UINT vk, int modifiers)
{
    const WORD held[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
    std::vector<INPUT> inputs;
    for (int i = 0; i < 3; ++i)
        if (modifiers & (1 << i))
            inputs.push_back(Key(held[i], false));
    inputs.push_back(Key(static_cast<WORD>(vk), false));
    inputs.push_back(Key(static_cast<WORD>(vk), true));
    for (int i = 2; i >= 0; --i)
        if (modifiers & (1 << i))
            inputs.push_back(Key(held[i], true));
    Send(inputs);
}

void ClickAt(HWND window, POINT client)
{
    PutUnderCursor(window, client);
    const DWORD time = NextClickTime();
    Send({Button(MOUSEEVENTF_LEFTDOWN, time), Button(MOUSEEVENTF_LEFTUP, time)});
}

void DoubleClickAt(HWND window, POINT client)
{
    PutUnderCursor(window, client);
    const DWORD time = NextClickTime();
    Send({Button(MOUSEEVENTF_LEFTDOWN, time), Button(MOUSEEVENTF_LEFTUP, time), Button(MOUSEEVENTF_LEFTDOWN, time + 1),
          Button(MOUSEEVENTF_LEFTUP, time + 1)});
}

void SecondClick()
{
    Send({Button(MOUSEEVENTF_LEFTDOWN, g_lastClick + 1), Button(MOUSEEVENTF_LEFTUP, g_lastClick + 1)});
}

void PressButtonAt(HWND window, POINT client)
{
    PutUnderCursor(window, client);
    Send({Button(MOUSEEVENTF_LEFTDOWN, NextClickTime())});
}

void ReleaseButton()
{
    Send({Button(MOUSEEVENTF_LEFTUP, GetTickCount())});
}

void AwaitQueued()
{
    for (int waited = 0; waited < 1000 && GetQueueStatus(QS_INPUT) == 0; ++waited)
        Sleep(1);
}

POINT Centre(HWND window)
{
    RECT rect = {};
    GetClientRect(window, &rect);
    return {rect.right / 2, rect.bottom / 2};
}

void Deliver()
{
    // The input reaches the thread's queue a moment after it was given.
    for (int round = 0; round < 20; ++round) {
        DispatchWaiting();
        if (round >= 3 && GetQueueStatus(QS_INPUT) == 0)
            break;
        Sleep(5);
    }
    DispatchWaiting();
}
} // namespace UserInput
