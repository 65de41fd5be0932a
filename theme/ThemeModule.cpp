// Start-up of the theme library: joins the host's resource and class chain.
#include "TypeInfo.h"
#include <framework.h>

namespace {

AFX_EXTENSION_MODULE g_themeExtension = {FALSE, NULL, NULL};

BOOL AttachLibrary(HINSTANCE instance)
{
    Quorvel::UI::SetThemeModule(instance);
    if (!AfxInitExtensionModule(g_themeExtension, instance))
        return FALSE;
    try {
        new CDynLinkLibrary(g_themeExtension);
    } catch (...) {
        return FALSE;
    }
    return TRUE;
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        return AttachLibrary(instance);
    if (reason == DLL_PROCESS_DETACH)
        AfxTermExtensionModule(g_themeExtension);
    return TRUE;
}
