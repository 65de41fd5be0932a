// Class factory, module entry points and registration of the bridge stand-in ("Quorvel.StmZvk").
#include "StandinServer.h"
#include "StmZvkBridge.h"
#include <olectl.h>
#include <string>

namespace {

// {3C9E5B71-2D4A-4F86-A1E0-7B52C9D04E3A}
const CLSID CLSID_StmZvkStandin = {0x3c9e5b71, 0x2d4a, 0x4f86, {0xa1, 0xe0, 0x7b, 0x52, 0xc9, 0xd0, 0x4e, 0x3a}};
// The text form of the CLSID above, used for the registry keys; the two must stay equal.
const char kClsid[] = "{3C9E5B71-2D4A-4F86-A1E0-7B52C9D04E3A}";
const char kProgId[] = "Quorvel.StmZvk";

StandinClassFactory g_fabrik(StandinCreate<StmZvkBridge>);

} // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    *ppv = NULL;
    return IsEqualCLSID(clsid, CLSID_StmZvkStandin) ? g_fabrik.QueryInterface(riid, ppv) : CLASS_E_CLASSNOTAVAILABLE;
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return StandinObject::Alive() == 0 && StandinServerLocks() == 0 ? S_OK : S_FALSE;
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer()
{
    // Registers the class and then links the ProgID and the CLSID in both directions; any failed
    // step gives SELFREG_E_CLASS.
    bool ok = StandinRegisterClass(kClsid, "StarMoney bridge stand-in") &&
              StandinRegistryValue(std::string("CLSID\\") + kClsid + "\\ProgID", NULL, kProgId) &&
              StandinRegistryValue(std::string(kProgId) + "\\CLSID", NULL, kClsid);
    return ok ? S_OK : SELFREG_E_CLASS;
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    // The results are ignored, so keys that are already missing still report success.
    RegDeleteTreeA(HKEY_CLASSES_ROOT, kProgId);
    RegDeleteTreeA(HKEY_CLASSES_ROOT, (std::string("CLSID\\") + kClsid).c_str());
    return S_OK;
}
