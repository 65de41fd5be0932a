#pragma once
// Helpers of the tip tests.
#include <functional>
#include "framework.h"

// Delivers messages until done() holds; false after timeoutMs.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs);
CRect WindowRectOf(HWND hwnd);
