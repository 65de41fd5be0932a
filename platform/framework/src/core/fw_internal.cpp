// The framework's registry lock (a recursive critical section that exists before any
// static constructor of any module needs it) and module lookup by address.
#include "fw_internal.h"

namespace {
CRITICAL_SECTION& Section()
{
    static CRITICAL_SECTION* s_pSection = [] {
        static CRITICAL_SECTION cs;
        InitializeCriticalSection(&cs);
        return &cs;
    }();
    return *s_pSection;
}
} // namespace

CFrameworkLock::CFrameworkLock() { EnterCriticalSection(&Section()); }
CFrameworkLock::~CFrameworkLock() { LeaveCriticalSection(&Section()); }

HMODULE AfxModuleOfAddress(const void* p)
{
    HMODULE h = NULL;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       (LPCSTR)p, &h);
    return h;
}
