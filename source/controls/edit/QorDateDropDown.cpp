// The drop-down calendar of the date edits.
#include "controls/edit/QorDateDropDown.h"
#include "controls/calendar/MonthCalendar.h"

namespace {
SYSTEMTIME ToSystemTime(const CDate& date)
{
    // Only year, month and day are set; the weekday and time fields stay zero.
    SYSTEMTIME st = {};
    st.wYear = date.m_uiJahr;
    st.wMonth = date.m_bMonat;
    st.wDay = date.m_bTag;
    return st;
}

// Keeps the calendar inside the work area; one that sticks out at the bottom goes above
// the edit.
void PlaceCalendar(HWND hCalendar, HWND hEdit, bool bButton, SIZE size)
{
    RECT rcEdit;
    ::GetWindowRect(hEdit, &rcEdit);
    int nRight = rcEdit.right;
    if (bButton) {
        // The button begins where the client area ends.
        RECT rcClient;
        ::GetClientRect(hEdit, &rcClient);
        ::MapWindowPoints(hEdit, NULL, (POINT*)&rcClient, 2);
        nRight = rcClient.right;
    }
    // The calendar hangs below the edit with its right edge at nRight.
    RECT rc = {nRight - size.cx, rcEdit.bottom, nRight, rcEdit.bottom + size.cy};
    RECT rcWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0);
    // Left is checked first, so a calendar wider than the work area is aligned to its left edge.
    if (rc.left < rcWork.left)
        ::OffsetRect(&rc, rcWork.left - rc.left, 0);
    else if (rc.right > rcWork.right)
        ::OffsetRect(&rc, rcWork.right - rc.right, 0);
    if (rc.top < rcWork.top)
        ::OffsetRect(&rc, 0, rcWork.top - rc.top);
    // It moves up by its own height plus the edit's, so its bottom meets the edit's top. Example:
    // edit 700 to 720, height 180, work bottom 768: 720 to 900 sticks out and becomes 520 to 700.
    if (rc.bottom > rcWork.bottom) {
        ::OffsetRect(&rc, 0, -(size.cy + (rcEdit.bottom - rcEdit.top)));
        if (rc.bottom > rcWork.bottom)
            ::OffsetRect(&rc, 0, rcWork.bottom - rc.bottom);
    }
    ::SetWindowPos(hCalendar, HWND_TOP, rc.left, rc.top, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

bool IsOutside(HWND hCalendar, const MSG& msg)
{
    RECT rc;
    ::GetWindowRect(hCalendar, &rc);
    // msg.pt is in screen coordinates for client and non-client messages alike, whatever window
    // they were sent to.
    POINT pt = msg.pt;
    return !::PtInRect(&rc, pt);
}

// Whether msg ends the calendar's loop (it is then not dispatched).
bool EndsLoop(HWND hCalendar, HWND hEdit, const MSG& msg)
{
    switch (msg.message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        return IsOutside(hCalendar, msg);
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
        // The edit is repainted before the loop ends, as it is for Escape.
        if (IsOutside(hCalendar, msg)) {
            ::InvalidateRect(hEdit, NULL, TRUE);
            return true;
        }
        return false;
    case WM_COMMAND:
    case WM_SYSCOMMAND:
    case WM_KILLFOCUS:
    case QorDateDropDown::kCloseMessage:
        return true;
    case WM_SYSKEYDOWN:
        return msg.wParam == VK_UP;
    case WM_KEYDOWN:
        if (msg.wParam == VK_ESCAPE)
            ::InvalidateRect(hEdit, NULL, TRUE);
        return msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE;
    default:
        return false;
    }
}

// Runs until a message ends it, or until the calendar or the edit is gone (the host
// destroyed the dialog meanwhile).
void RunLoop(HWND hCalendar, HWND hEdit)
{
    MSG msg;
    // Checked on each pass, since a dispatched message may have destroyed either window.
    while (::IsWindow(hCalendar) && ::IsWindow(hEdit)) {
        BOOL bGot = ::GetMessage(&msg, NULL, 0, 0);
        // GetMessage returns 0 for WM_QUIT: it is posted again with its exit code so that the
        // outer loop also ends; -1 ends only this loop.
        if (bGot == 0) {
            ::PostQuitMessage((int)msg.wParam);
            return;
        }
        if (bGot < 0 || EndsLoop(hCalendar, hEdit, msg))
            return;
        // Key messages go straight to the calendar, whatever window they were meant for, and are
        // not translated, so they produce no WM_CHAR.
        if (msg.message == WM_KEYDOWN || msg.message == WM_KEYUP) {
            ::SendMessage(hCalendar, msg.message, msg.wParam, msg.lParam);
            continue;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}
}

namespace QorDateDropDown {
int CreateCalendar(CMonthCalendar& calendar, HWND hEdit, int nId)
{
    // The size is only provisional; Run measures the calendar and sets the real size when placing
    // it.
    CRect rect(0, 0, 200, 200);
    return calendar.Create(WS_POPUP | WS_BORDER | MCS_WEEKNUMBERS, rect, CWnd::FromHandle(hEdit), (UINT)nId);
}

bool Run(HWND hEdit, int nId, const CDate& dMin, const CDate& dMax, const CDate& dSelected, bool bButton,
         HWND& hShown)
{
    CMonthCalendar calendar;
    // No calendar window: the edit is still alive, so the result is true.
    if (!CreateCalendar(calendar, hEdit, nId))
        return true;
    HWND hCalendar = calendar.m_hWnd;
    RECT rcMin = {0, 0, 200, 200};
    ::SendMessage(hCalendar, MCM_GETMINREQRECT, 0, (LPARAM)&rcMin);
    SIZE size = {rcMin.right - rcMin.left, rcMin.bottom - rcMin.top};
    // The calendar is widened when its today line needs more room than its minimum rectangle.
    int nTodayWidth = (int)::SendMessage(hCalendar, MCM_GETMAXTODAYWIDTH, 0, 0);
    if (nTodayWidth > size.cx)
        size.cx = nTodayWidth;
    SYSTEMTIME range[2] = {ToSystemTime(dMin), ToSystemTime(dMax)};
    ::SendMessage(hCalendar, MCM_SETRANGE, GDTR_MIN | GDTR_MAX, (LPARAM)range);
    SYSTEMTIME today;
    ::GetLocalTime(&today);
    ::SendMessage(hCalendar, MCM_SETTODAY, 0, (LPARAM)&today);
    SYSTEMTIME selected = ToSystemTime(dSelected);
    ::SendMessage(hCalendar, MCM_SETCURSEL, 0, (LPARAM)&selected);
    PlaceCalendar(hCalendar, hEdit, bButton, size);
    hShown = hCalendar;
    RunLoop(hCalendar, hEdit);
    // hShown belongs to the edit's object, so it is cleared only while the edit still exists.
    bool bEditLives = ::IsWindow(hEdit) != FALSE;
    if (bEditLives)
        hShown = NULL;
    ::ShowWindow(hCalendar, SW_HIDE);
    HWND hParent = bEditLives ? ::GetParent(hEdit) : NULL;
    // The parent and its children are repainted with their frames at once, so that no trace of the
    // hidden pop-up stays on them.
    if (hParent != NULL)
        ::RedrawWindow(hParent, NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    if (::IsWindow(hCalendar))
        calendar.DestroyWindow();
    return bEditLives;
}
}
