// The end of a thread: the window half lets go of what the thread still holds.
#include "wndstate.h"
#include <pthread.h>

namespace {

// A native TLS slot marks the threads whose thread-local storage holds window state.
// The mark goes when the runtime of a std::thread releases that storage (before the
// loader announces the thread's end): the storage is then neither read nor made anew.
class CThreadMarks {
public:
    CThreadMarks() : m_dwSlot(::TlsAlloc())
    {
        m_bKey = pthread_key_create(&m_key, &CThreadMarks::OnStorageReleased) == 0;
    }
    void Mark()
    {
        if (m_dwSlot == TLS_OUT_OF_INDEXES || ::TlsGetValue(m_dwSlot) != NULL) return;
        ::TlsSetValue(m_dwSlot, this);
        if (m_bKey) pthread_setspecific(m_key, this);
    }
    BOOL IsMarked() const { return m_dwSlot != TLS_OUT_OF_INDEXES && ::TlsGetValue(m_dwSlot) != NULL; }

private:
    static void OnStorageReleased(void* pMarks)
    {
        CThreadMarks* pThis = static_cast<CThreadMarks*>(pMarks);
        ::TlsSetValue(pThis->m_dwSlot, NULL);
    }

    DWORD m_dwSlot;
    pthread_key_t m_key;
    BOOL m_bKey;
};

CThreadMarks& ThreadMarks()
{
    static CThreadMarks marks;
    return marks;
}

} // namespace

void AfxNoteWndThread()
{
    ThreadMarks().Mark();
}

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
// Threads that never used the window half are left alone.
void NTAPI OnThreadNotification(PVOID, DWORD dwReason, PVOID)
{
    if (dwReason != DLL_THREAD_DETACH || !ThreadMarks().IsMarked()) return;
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
