#pragma once
// Attaching objects to windows that the system creates: the window-creation hook
// (the next window created on this thread is subclassed by a given object) and
// window classes whose procedure makes the object on the window's first message.
#include "cwnd.h"

// The next window created on the calling thread is attached to pWnd and subclassed
// with the framework's window procedure when it is created (HCBT_CREATEWND), before
// it receives its first message. Calls nest; each hook serves one window.
FW_API void AFXAPI AfxHookWindowCreate(CWnd* pWnd);
// Removes the innermost hook; TRUE when its object got its window.
FW_API BOOL AFXAPI AfxUnhookWindowCreate();

// For a class window procedure: attaches pWnd to hWnd, makes pfnSuper (NULL: the
// system's DefWindowProc) the object's default processing, installs the framework's
// window procedure, sets m_bAutoDelete so that the object deletes itself after the
// window is destroyed, and passes the message on. A NULL pWnd (the object could not
// be made) leaves the window to pfnSuper. Never lets an exception out.
FW_API LRESULT AFXAPI AfxAttachOnFirstMessage(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam,
                                              LPARAM lParam, WNDPROC pfnSuper);
// The same with the object made by pClass->CreateObject().
FW_API LRESULT AFXAPI AfxAttachOnFirstMessage(CRuntimeClass* pClass, HWND hWnd, UINT message, WPARAM wParam,
                                              LPARAM lParam, WNDPROC pfnSuper);

// A ready class window procedure for object type T with the super procedure *ppfnSuper
// (recorded at registration), e.g. wc.lpfnWndProc = &AfxSelfAttachWndProc<CMyEdit, &CMyEdit::pfnSuper>.
template <class T, WNDPROC* ppfnSuper>
LRESULT CALLBACK AfxSelfAttachWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    T* pWnd = NULL;
    try {
        pWnd = new T;
    } catch (...) {
        pWnd = NULL;
    }
    return AfxAttachOnFirstMessage(pWnd, hWnd, message, wParam, lParam, *ppfnSuper);
}
