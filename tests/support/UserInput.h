#pragma once
// Input as the user gives it: through the system's input queue (SendInput), so that the system
// decides where it goes, as it does with a keyboard and a mouse. A key goes to the focus window
// (to the active window when no window has the focus); a click goes to the window under the
// cursor, and not into a disabled window or the children of one.
#include <windows.h>

namespace UserInput {
enum Modifier { None = 0, Shift = 1, Control = 2, Alt = 4 };

// Presses and releases a virtual key, with the modifier keys held down around it.
void PressKey(UINT vk, int modifiers = None);
// A left click at a point of a window (its client coordinates). The cursor cannot be moved on a
// test's window station: the window's top-level window is moved so that the point lies under
// the cursor, and stays there.
void ClickAt(HWND window, POINT client);
// A left double click there: two clicks within the double-click time, as one user's gesture.
void DoubleClickAt(HWND window, POINT client);
// The second half of a double click whose first click was the last one given, at the cursor's
// place (where that click was), given later: after the first click was handled.
void SecondClick();
// The left button pressed there, and let go (wherever the cursor is), as two separate acts.
void PressButtonAt(HWND window, POINT client);
void ReleaseButton();
// Waits until input given has reached the calling thread's queue (a bound of a second).
void AwaitQueued();
// The centre of a window, in its client coordinates.
POINT Centre(HWND window);
// Delivers the input given so far: the calling thread's messages are dispatched until its input
// has been taken, as a message loop that waits for the user would.
void Deliver();
} // namespace UserInput
