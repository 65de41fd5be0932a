#pragma once
// Small window queries shared by the wizard sheet and its pages.
#include "framework.h"

namespace WizardWindows {
// Whether the window's class name is className (case-insensitive).
bool HasClass(HWND hWnd, const char* className);
// Visible, enabled and a tab stop.
bool IsTabStop(HWND hWnd);
// Sends UWM_HOST_PALETTE (0, dc) to the application's main window.
void SendPaletteRequest(HDC dc);
// Whether the message is the user's input: a key or the mouse, in the client area or not.
bool IsUserInput(UINT message);
// Takes the user's input that waits in the thread's queue for the window or its children off the
// queue unhandled: what the user did while a piece of work ran without pumping (the second half of
// a double click, keys typed ahead) was aimed at what the window showed before the work, and so
// is the second half of a double click begun before that comes after it. A window of it that
// holds the mouse lets go.
void DropWaitingInput(HWND window);
// Called when the window is destroyed.
void ForgetDroppedInput(HWND window);
}
