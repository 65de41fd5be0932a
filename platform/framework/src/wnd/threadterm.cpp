// The end of a thread: the window half lets go of what the thread still holds.
#include "wndstate.h"

void AfxTermWndThread()
{
    while (AfxGetWndThreadState().pHooks != NULL) AfxUnhookWindowCreate();
    AfxDeleteTempMaps();
}

namespace {

// The loader calls this for every thread that ends while the framework is loaded (a TLS
// callback, so that the framework needs no DllMain). A thread started with CreateThread
// or _beginthreadex still has its thread-local storage here; the runtime of a std::thread
// has released it already, so such a thread's temporary wrappers are not reached.
void NTAPI OnThreadNotification(PVOID, DWORD dwReason, PVOID)
{
    if (dwReason != DLL_THREAD_DETACH) return;
    try {
        AfxTermWndThread();
    } catch (...) {
        // the thread ends anyway; nothing may leave a loader callback
    }
}

} // namespace

// The runtime's TLS directory calls every callback placed between .CRT$XLA and .CRT$XLZ.
extern "C" __attribute__((section(".CRT$XLF"), used)) const PIMAGE_TLS_CALLBACK afxWndThreadTermCallback =
    &OnThreadNotification;
