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
}
