// Registration of the stand-ins for outside components that the host's steps drive.
#include "DemoApp.h"

HRESULT DemoRegisterStandin(const char* dll)
{
    HMODULE module = ::LoadLibraryA(dll);
    typedef HRESULT(STDAPICALLTYPE * EntryFn)();
    EntryFn fn = module != NULL ? reinterpret_cast<EntryFn>(::GetProcAddress(module, "DllRegisterServer")) : NULL;
    return fn != NULL ? fn() : E_FAIL;
}
