// The framework's registry lock: a recursive critical section that exists before any
// static constructor of any module needs it.
#include "registry_lock.h"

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
