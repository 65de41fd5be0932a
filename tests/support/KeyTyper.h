#pragma once
// Types keys into a window as the message loop would deliver them: WM_KEYDOWN, WM_CHAR
// (from the current keyboard layout) and WM_KEYUP, with the keyboard state set so that
// GetKeyState answers for Shift and Control during the key.
#include <windows.h>
#include <string>

namespace KeyTyper {
enum Modifier { None = 0, Shift = 1, Control = 2 };

// Sends one virtual key (and its character, if it has one) to hwnd.
void PressKey(HWND hwnd, UINT vk, int modifiers = None);
// Types a 1252 text character by character (digits, letters, punctuation, umlauts).
void TypeText(HWND hwnd, const std::string& text);
// Delivers messages already posted to the calling thread.
void PumpMessages();
}
