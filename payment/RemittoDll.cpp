// Entry point of Remitto: a library with a module state of its own whose resources join
// the host's resource chain while it is loaded.
#include "framework.h"
#include "engine/ZvkResource.h"
#include "foundation/trace/QvSeTranslation.h"
#include "controls/QvModuleClasses.h"

namespace {

AFX_MODULE_STATE s_moduleState(TRUE);
AFX_EXTENSION_MODULE s_extensionModule = {FALSE, NULL, NULL};

BOOL OnProcessAttach(HINSTANCE instance)
{
    s_moduleState.m_hCurrentInstanceHandle = instance;
    s_moduleState.m_hCurrentResourceHandle = instance;
    if (!AfxInitExtensionModule(s_extensionModule, instance))
        return FALSE;
    new CDynLinkLibrary(s_extensionModule);
    // The wizard's and the forms' templates name the tools library's classes.
    QvRegisterModuleClasses(instance);
#ifdef QV_NON_CALL_EXCEPTIONS
    // Processor faults in the payment module reach the host as the tools library's exception.
    Quorvel::Common::Exception::QVSeAddModule(instance);
#endif
    return TRUE;
}

}

AFX_MODULE_STATE* AFXAPI AfxGetStaticModuleState()
{
    return &s_moduleState;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    try {
        if (reason == DLL_PROCESS_ATTACH)
            return OnProcessAttach(instance);
        if (reason == DLL_PROCESS_DETACH) {
            Quorvel::Common::Exception::QVSeRemoveModule(instance);
            if (reserved == NULL)
                QvUnregisterModuleClasses(instance);
            AfxTermExtensionModule(s_extensionModule);
        }
    } catch (...) {
        return FALSE;
    }
    return TRUE;
}
