// Entry point of the tools library and its place in the host's extension-module chain.
#include "foundation/app/QvToolLib.h"
#include "controls/QvModuleClasses.h"

static AFX_EXTENSION_MODULE QvToolDLL = { FALSE, NULL };

extern "C" int WINAPI LinkQvToolLibrary()
{
    new CDynLinkLibrary(QvToolDLL);
    return 1;
}

HINSTANCE GetQvToolDll()
{
    return QvToolDLL.hModule;
}

CString QvLoadLibString(UINT id)
{
    char buffer[1024];
    int length = ::LoadStringA(GetQvToolDll(), id, buffer, sizeof(buffer));
    return CString(buffer, length > 0 ? length : 0);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD reason, LPVOID reserved)
{
    try {
        if (reason == DLL_PROCESS_ATTACH) {
            if (!AfxInitExtensionModule(QvToolDLL, hInstance))
                return FALSE;
            LinkQvToolLibrary();
            // The library's own templates (the calendar, ...) name its classes.
            QvRegisterModuleClasses(hInstance);
        } else if (reason == DLL_PROCESS_DETACH) {
            // Unloaded by FreeLibrary: no class may outlive the module; at process end
            // the system takes them.
            if (reserved == NULL)
                QvUnregisterModuleClasses(hInstance);
            AfxTermExtensionModule(QvToolDLL, FALSE);
        }
    } catch (...) {
        return FALSE;
    }
    return TRUE;
}
