#pragma once
// Points a loaded module's imported functions elsewhere, for tests that count or refuse the calls
// a module makes to the system.
#include <windows.h>

// The import address slot of the module that holds target (a function as the system resolved it);
// null when the module imports no such function.
void** ImportSlotOf(HMODULE module, void* target);
// Points the slot at target.
void PointImportSlot(void** slot, void* target);
