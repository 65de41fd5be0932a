#pragma once
// Internals shared by the core sources: the process-wide lock of the framework's registries
// (classes, module states, chains) and module lookup by address.
#include <windows.h>

class CFrameworkLock
{
public:
    CFrameworkLock();
    ~CFrameworkLock();
    CFrameworkLock(const CFrameworkLock&) = delete;
    void operator=(const CFrameworkLock&) = delete;
};

// The module whose image contains p (NULL for heap or stack addresses).
HMODULE AfxModuleOfAddress(const void* p);
