#pragma once
// Per-thread state of the window half of the framework (internal).
#include "wnd/wnd.h"
#include "gdi/handlemap.h"

// One AfxHookWindowCreate call: the object and whether it got its window. Nested calls
// chain their frames, innermost first.
struct AfxHookFrame {
    CWnd* pWnd;
    BOOL bAttached;
    AfxHookFrame* pOuter;
};

// Plain data only, so that the thread-local instance needs no destructor: with this
// toolchain such destructors run after the thread's storage was released.
struct AfxWndThreadState {
    MSG lastSentMsg;                   // the message being handled by AfxCallWndProc
    AfxHookFrame* pHooks;              // innermost creation hook, NULL when none
    HHOOK hHookCbt;                    // installed while pHooks is not NULL
    HWND hLockoutNotifyWindow;         // its control notifications are ignored (UpdateData)
    int nWndProcDepth;                 // calls of AfxCallWndProc running on the thread
};

AfxWndThreadState& AfxGetWndThreadState();
// Marks the calling thread as one that uses the window half, so that its end runs
// AfxTermWndThread.
void AfxNoteWndThread();
// Drops what the thread still holds in the window half: pending creation hooks and
// the temporary wrappers of every handle map. Runs when a marked thread ends.
void AfxTermWndThread();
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
