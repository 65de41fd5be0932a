#pragma once
// Keys delivered as the system delivers them: posted to the window with the focus, with the
// keyboard state of the moment, and their characters made by TranslateMessage in the thread's
// message loop (KeyTyper::PumpMessages). The packet key is what an on-screen keyboard sends for a
// character.
#include <windows.h>

namespace LoopKeys {
// The key that types ch on the keyboard layout, pressed with the Shift, Ctrl and Alt it needs and
// released (with shiftKeyToo the Shift key itself goes down first and up last); false when no key
// types ch.
bool PostKey(unsigned char ch, bool shiftKeyToo = false);
// The key vk, with Ctrl held when asked, down and up.
void PostVirtualKey(UINT vk, bool ctrl = false);
// The packet key carrying the character ch (of code page 1252): down, the character the loop
// makes of it, up.
void PostPacket(unsigned char ch);
}
