#pragma once
// The month calendar that the date edits drop below themselves, and its own message loop.
#include <windows.h>
#include "foundation/cdate.h"

namespace QorDateDropDown {
// Posted to the edit to close the calendar (after a date was chosen).
const UINT kCloseMessage = WM_USER + 256;

// Creates the pop-up calendar window with the edit as parent and the given id. This is the
// one place that names the calendar: the library's own month calendar takes the place of
// the system's here, with the same messages and notifications.
HWND CreateCalendar(HWND hEdit, int nId);

// Shows the calendar below the edit (right-aligned to it, or to the drop-down button's left
// edge), with the range, today and the selected date, and runs its loop until a date was
// chosen or the calendar was left; then destroys it. A WM_QUIT that arrives meanwhile is
// posted again for the caller's loop. The calendar reports through WM_NOTIFY to the edit.
void Run(HWND hEdit, int nId, const CDate& dMin, const CDate& dMax, const CDate& dSelected, bool bButton);
}
