// Entry point of the tools library: it joins the host's extension-module chain and registers
// the library's window classes for its own instance, so its own templates create them.
#include "foundation/app/QvToolLib.h"
#include "controls/QvModuleClasses.h"
#include "foundation/shell/QvSafeLoad.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD reason, LPVOID reserved)
{
    try {
        if (reason == DLL_PROCESS_ATTACH) {
            // No library of the process is taken from whatever folder happens to be current.
            QvMakeDllSearchSafe();
            if (!AfxInitExtensionModule(QvToolExtensionModule(), hInstance))
                return FALSE;
            LinkQvToolLibrary();
            // The library's own templates (the calendar, ...) name its classes.
            QvRegisterModuleClasses(hInstance);
        } else if (reason == DLL_PROCESS_DETACH) {
            // Unloaded by FreeLibrary: no class may outlive the module; at process end
            // the system takes them.
            if (reserved == NULL)
                QvUnregisterModuleClasses(hInstance);
            AfxTermExtensionModule(QvToolExtensionModule(), FALSE);
        }
    } catch (...) {
        return FALSE;
    }
    return TRUE;
}
