#pragma once
// The month calendar that the date edits drop below themselves, and its own message loop.
#include <windows.h>
#include "foundation/dates/cdate.h"

class CMonthCalendar;

namespace QorDateDropDown {
// Posted to the edit to close the calendar (after a date was chosen).
const UINT kCloseMessage = WM_USER + 256;

// Creates the library's month calendar as a pop-up with week numbers, the edit as parent
// and the given id, which its notifications carry. Non-zero when the window was made.
int CreateCalendar(CMonthCalendar& calendar, HWND hEdit, int nId);

// Shows the calendar below the edit (right-aligned to it, or to the drop-down button's left
// edge), with the range, today and the selected date, and runs its loop until a date was
// chosen or the calendar was left; then destroys it. A WM_QUIT that arrives meanwhile is
// posted again for the caller's loop. The calendar reports through WM_NOTIFY to the edit.
// The loop also ends when the edit or the calendar is destroyed meanwhile; then the result
// is false and the caller must not touch the edit's object any more. hShown holds the
// calendar's window while the loop runs (a member of the edit: left alone when it is gone).
bool Run(HWND hEdit, int nId, const CDate& dMin, const CDate& dMax, const CDate& dSelected, bool bButton,
         HWND& hShown);
}
