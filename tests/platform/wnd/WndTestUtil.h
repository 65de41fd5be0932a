#pragma once
// Shared pieces of the window tests: a test application object and a top-level window.
#include "framework.h"

// The application object of one test; it registers itself in the module state.
class CTestApp : public CWinApp {
public:
    explicit CTestApp(LPCTSTR lpszAppName = "WndTestApp") : CWinApp(lpszAppName) {}
};

// A hidden top-level framework window for children to live in.
inline BOOL CreateTopWindow(CWnd& wnd, LPCTSTR lpszTitle = "Testfenster")
{
    return wnd.CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), lpszTitle, WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, NULL,
                        NULL);
}

// The window's rectangle in its parent's client coordinates.
inline CRect RectInParent(const CWnd& wnd)
{
    CRect rc;
    wnd.GetWindowRect(&rc);
    wnd.GetParent()->ScreenToClient(&rc);
    return rc;
}

// Delivers what is already posted to the calling thread.
inline void PumpPending()
{
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}
