#pragma once
// Window classes of the library's buttons: copies of the system BUTTON class whose class
// procedure makes the button object on the window's first message.
#include "framework.h"

namespace QvButtonClass {
enum Result {
    eFailed = 0,       // BUTTON unreadable or registration failed
    eRegistered,       // registered now
    eOurs,             // registered before, with this procedure
    eForeign           // registered before, with another procedure
};

// Records the BUTTON class's procedure in *ppfnSuper and registers pszName for hInstance as
// a copy of BUTTON with class style CS_PARENTDC and procedure pfnProc.
Result Register(HINSTANCE hInstance, const char* pszName, WNDPROC pfnProc, WNDPROC* ppfnSuper);
// hInstance, or the instance of the current module state when NULL.
HINSTANCE InstanceOr(HINSTANCE hInstance);

// The body of a class procedure: makes the owner-drawn child style and attaches a new T.
template <class T>
LRESULT AttachNew(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, WNDPROC pfnSuper)
{
    ::SetWindowLong(hWnd, GWL_STYLE, ::GetWindowLong(hWnd, GWL_STYLE) | WS_CHILD | BS_OWNERDRAW);
    T* pButton = NULL;
    try {
        pButton = new T;
    } catch (...) {
        pButton = NULL;
    }
    return AfxAttachOnFirstMessage(pButton, hWnd, message, wParam, lParam, pfnSuper);
}
}
