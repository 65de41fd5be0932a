#include "KeyTyper.h"

namespace KeyTyper {
namespace {
void SetModifierState(int modifiers)
{
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_SHIFT] = (modifiers & Shift) ? 0x80 : 0;
    state[VK_CONTROL] = (modifiers & Control) ? 0x80 : 0;
    SetKeyboardState(state);
}

LPARAM KeyLParam(UINT vk, bool up)
{
    UINT scan = MapVirtualKeyA(vk, MAPVK_VK_TO_VSC);
    LPARAM lp = 1 | (static_cast<LPARAM>(scan) << 16);
    if (up)
        lp |= (1u << 30) | (1u << 31);
    return lp;
}

void SendKey(HWND hwnd, UINT vk, int modifiers, int ch)
{
    SetModifierState(modifiers);
    SendMessageA(hwnd, WM_KEYDOWN, vk, KeyLParam(vk, false));
    if (ch >= 0)
        SendMessageA(hwnd, WM_CHAR, static_cast<WPARAM>(ch), KeyLParam(vk, false));
    SendMessageA(hwnd, WM_KEYUP, vk, KeyLParam(vk, true));
    SetModifierState(None);
}

// The character a key produces, or -1.
int CharOfKey(UINT vk, int modifiers)
{
    BYTE state[256] = {};
    if (modifiers & Shift)
        state[VK_SHIFT] = 0x80;
    if (modifiers & Control)
        state[VK_CONTROL] = 0x80;
    WORD out = 0;
    UINT scan = MapVirtualKeyA(vk, MAPVK_VK_TO_VSC);
    return ToAscii(vk, scan, state, &out, 0) == 1 ? (out & 0xFF) : -1;
}
}

void PressKey(HWND hwnd, UINT vk, int modifiers)
{
    SendKey(hwnd, vk, modifiers, CharOfKey(vk, modifiers));
}

void TypeText(HWND hwnd, const std::string& text)
{
    for (unsigned char c : text) {
        SHORT vks = VkKeyScanA(static_cast<CHAR>(c));
        if (vks == -1) {
            // No key for it in this layout: deliver the character alone.
            SendMessageA(hwnd, WM_CHAR, c, 1);
            continue;
        }
        int modifiers = ((vks >> 8) & 1) ? Shift : None;
        if ((vks >> 8) & 2)
            modifiers |= Control;
        SendKey(hwnd, LOBYTE(vks), modifiers, c);
    }
}

void PumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}
}
