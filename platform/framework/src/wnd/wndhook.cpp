// The window-creation hook and the attaching of objects from class window procedures.
#include "wndstate.h"

namespace {

// Windows the system makes on its own for a thread (input method windows) are never
// the window the hook waits for.
BOOL IsSystemHelperWindow(HWND hWnd)
{
    char szClass[32] = "";
    ::GetClassName(hWnd, szClass, (int)sizeof(szClass));
    return lstrcmpi(szClass, "IME") == 0 || lstrcmpi(szClass, "MSCTFIME UI") == 0;
}

// Attaches pWnd to hWnd and routes the window's messages through AfxWndProc.
void AttachAndSubclass(CWnd* pWnd, HWND hWnd)
{
    pWnd->Attach(hWnd);
    pWnd->PreSubclassWindow();
    WNDPROC pfnOld = (WNDPROC)::SetWindowLongPtr(hWnd, GWLP_WNDPROC, (LONG_PTR)&AfxWndProc);
    if (pfnOld != &AfxWndProc) *pWnd->GetSuperWndProcAddr() = pfnOld;
}

LRESULT CALLBACK CbtFilterHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    AfxWndThreadState& state = AfxGetWndThreadState();
    HWND hWnd = (HWND)wParam;
    AfxHookFrame* pFrame = state.pHooks;
    if (nCode == HCBT_CREATEWND && pFrame != NULL && !pFrame->bAttached && !IsSystemHelperWindow(hWnd)) {
        try {
            AttachAndSubclass(pFrame->pWnd, hWnd);
            pFrame->bAttached = TRUE;
        } catch (CException* e) {
            e->Delete();
        } catch (...) {
        }
    }
    return ::CallNextHookEx(state.hHookCbt, nCode, wParam, lParam);
}

} // namespace

void AFXAPI AfxHookWindowCreate(CWnd* pWnd)
{
    AfxWndThreadState& state = AfxGetWndThreadState();
    state.pHooks = new AfxHookFrame{pWnd, FALSE, state.pHooks};
    if (state.hHookCbt == NULL)
        state.hHookCbt = ::SetWindowsHookEx(WH_CBT, &CbtFilterHook, NULL, ::GetCurrentThreadId());
}

BOOL AFXAPI AfxUnhookWindowCreate()
{
    AfxWndThreadState& state = AfxGetWndThreadState();
    AfxHookFrame* pFrame = state.pHooks;
    if (pFrame == NULL) return FALSE;
    BOOL bAttached = pFrame->bAttached;
    state.pHooks = pFrame->pOuter;
    delete pFrame;
    if (state.pHooks == NULL && state.hHookCbt != NULL) {
        ::UnhookWindowsHookEx(state.hHookCbt);
        state.hHookCbt = NULL;
    }
    return bAttached;
}

LRESULT AFXAPI AfxAttachOnFirstMessage(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                      WNDPROC pfnSuper)
{
    if (pfnSuper == NULL) pfnSuper = &::DefWindowProc;
    try {
        if (pWnd != NULL && pWnd->Attach(hWnd)) {
            *pWnd->GetSuperWndProcAddr() = pfnSuper;
            pWnd->m_bAutoDelete = TRUE;
            ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, (LONG_PTR)&AfxWndProc);
            return AfxCallWndProc(pWnd, hWnd, message, wParam, lParam);
        }
        delete pWnd;
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
    return ::CallWindowProc(pfnSuper, hWnd, message, wParam, lParam);
}

LRESULT AFXAPI AfxAttachOnFirstMessage(CRuntimeClass* pClass, HWND hWnd, UINT message, WPARAM wParam,
                                      LPARAM lParam, WNDPROC pfnSuper)
{
    CWnd* pWnd = NULL;
    try {
        CObject* pObject = pClass != NULL ? pClass->CreateObject() : NULL;
        pWnd = pObject != NULL && pObject->IsKindOf(RUNTIME_CLASS(CWnd)) ? static_cast<CWnd*>(pObject) : NULL;
        if (pWnd == NULL) delete pObject;
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
    return AfxAttachOnFirstMessage(pWnd, hWnd, message, wParam, lParam, pfnSuper);
}
