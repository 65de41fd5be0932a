#pragma once
// Per-thread state of the window half of the framework (internal).
#include "wnd/wnd.h"
#include "gdi/handlemap.h"

#include <vector>

// One AfxHookWindowCreate call: the object and whether it got its window.
struct AfxHookFrame {
    CWnd* pWnd;
    BOOL bAttached;
};

struct AfxWndThreadState {
    MSG lastSentMsg;                   // the message being handled by AfxCallWndProc
    std::vector<AfxHookFrame> hooks;   // nested creation hooks, innermost last
    HHOOK hHookCbt;                    // installed while hooks is not empty
    HWND hLockoutNotifyWindow;         // its control notifications are ignored (UpdateData)
};

AfxWndThreadState& AfxGetWndThreadState();
CHandleMap<CWnd, HWND>& AfxWndHandleMap();
// The menu object of a handle (temporary unless one is attached); NULL for NULL.
CMenu* AfxMenuFromHandle(HMENU hMenu);
// Called inside a catch block of a window, dialog or hook procedure: hands the
// exception being handled to ProcessWndProcException and returns its result.
LRESULT AfxProcessCurrentException(const MSG& msg);
// The application's handling of an exception from a window procedure: WM_CREATE and
// WM_PAINT as CWinThread does, otherwise a report (unless it is a CUserException).
LRESULT AfxReportWndProcException(CException* e, const MSG* pMsg);
// The framework's message box with the given caption, owned by the active pop-up.
int AfxShowMessageBox(LPCTSTR lpszPrompt, UINT nType, LPCTSTR lpszCaption);
