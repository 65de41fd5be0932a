#pragma once
// One process-wide lock for the framework's registries (classes, module states, chains).
#include <windows.h>

class CFrameworkLock
{
public:
    CFrameworkLock();
    ~CFrameworkLock();
    CFrameworkLock(const CFrameworkLock&) = delete;
    void operator=(const CFrameworkLock&) = delete;
};
