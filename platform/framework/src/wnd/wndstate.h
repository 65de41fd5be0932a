#pragma once
// Per-thread state of the window half of the framework (internal).
#include "wnd/wnd.h"
#include "gdi/handlemap.h"

struct AfxWndThreadState {
    MSG lastSentMsg;        // the message being handled by AfxCallWndProc
    CWnd* pWndInit;         // object waiting for its window (creation hook)
    BOOL bWndInitAttached;  // the hooked object got its window
    HHOOK hHookCbt;
    int nHookCount;         // nesting of AfxHookWindowCreate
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
