// Class factories, module entry points and registration of the online-banking stand-in.
#include "OnlineObject.h"
#include "StandinServer.h"
#include "TxnDatabase.h"
#include <olectl.h>

namespace {

// Static factories live as long as the module, so DllGetClassObject hands out interfaces on them
// instead of creating factories.
StandinClassFactory g_onlineFactory(StandinCreate<OnlineObject>);
StandinClassFactory g_databaseFactory(StandinCreate<TxnDatabase>);

// These strings are written to the registry, while DllGetClassObject compares against
// CLSID_QorOnline and CLSID_QorTxnDB. A changed CLSID has to be changed in both places.
const char kOnlineClsid[] = "{C7FDECA8-8D32-46CA-8BEF-72D4B4BF5F21}";
const char kDatabaseClsid[] = "{E8DC90A1-5314-11D4-8D99-0050DA183603}";

} // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    *ppv = NULL;
    if (IsEqualCLSID(clsid, CLSID_QorOnline))
        return g_onlineFactory.QueryInterface(riid, ppv);
    if (IsEqualCLSID(clsid, CLSID_QorTxnDB))
        return g_databaseFactory.QueryInterface(riid, ppv);
    return CLASS_E_CLASSNOTAVAILABLE;
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return ComObject::Alive() == 0 && StandinServerLocks() == 0 ? S_OK : S_FALSE;
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer()
{
    // && stops at the first failed registration; if the second fails, the first class stays
    // registered.
    bool ok = StandinRegisterClass(kOnlineClsid, "Online-banking stand-in: online object") &&
              StandinRegisterClass(kDatabaseClsid, "Online-banking stand-in: transaction database");
    return ok ? S_OK : SELFREG_E_CLASS;
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    // Results are ignored, so unregistering also succeeds when the keys are already gone.
    RegDeleteTreeA(HKEY_CLASSES_ROOT, (std::string("CLSID\\") + kOnlineClsid).c_str());
    RegDeleteTreeA(HKEY_CLASSES_ROOT, (std::string("CLSID\\") + kDatabaseClsid).c_str());
    return S_OK;
}
