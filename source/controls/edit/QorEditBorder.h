#pragma once
// The themed border of the masked edits: a window subclass beside the control's own
// procedure that sizes and paints the frame like the themed system edit control while
// visual styles are active. The visual-style functions are loaded at run time.
#include <windows.h>
#include "qvtool_export.h"

namespace QorEditBorder {
// Attaches the border to hWnd; false when hWnd is no window, already has the border, or
// the visual-style library or one of its functions is missing.
QVTOOL_API bool Attach(HWND hWnd);
// Whether hWnd has the border and draws it themed (for tests and painting).
QVTOOL_API bool IsThemed(HWND hWnd);
}
