// Class factories, module entry points and registration of the account stand-in: the account
// manager and the transaction processing.
#include "AccountManager.h"
#include "StandinRecord.h"
#include "StandinServer.h"
#include "TxnProcessing.h"

#include <olectl.h>
#include <string>

namespace {

const char kManagerClsid[] = "{B5C57F2C-FA7D-4124-8B8F-2FBEE2DEB99D}";
const char kProcessingClsid[] = "{8A77DFF8-5392-46D2-A13F-5425B4EE567D}";

// A process can ask for either object to be missing, as on a broken installation.
template <class T>
HRESULT Create(REFIID riid, void** ppv, const char* refuse)
{
    // The switch is checked on each creation request, so the class answers as unregistered while
    // it is set.
    if (StandinSwitch(refuse))
        return REGDB_E_CLASSNOTREG;
    return StandinCreate<T>(riid, ppv);
}

HRESULT CreateManager(REFIID riid, void** ppv)
{
    return Create<AccountManager>(riid, ppv, "MORVANE_STANDIN_REFUSE");
}

HRESULT CreateProcessing(REFIID riid, void** ppv)
{
    return Create<TxnProcessing>(riid, ppv, "TXNPROCESSING_STANDIN_REFUSE");
}

StandinClassFactory g_managerFactory(CreateManager);
StandinClassFactory g_processingFactory(CreateProcessing);
// Each class id is paired with a factory whose create function applies its own refuse switch.
const StandinClass kClasses[] = {{&CLSID_Morvane, &g_managerFactory}, {&CLSID_QorTxnProcessing2, &g_processingFactory}};

} // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv)
{
    // The count 2 must match the length of kClasses.
    return StandinClassObject(kClasses, 2, clsid, riid, ppv);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    // Unloading is allowed only when no account object is alive and the server holds no locks.
    return AccountsObjectsAlive() == 0 && StandinServerLocks() == 0 ? S_OK : S_FALSE;
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer()
{
    std::string progId = QOR_TXNPROCESSING_PROGID;
    // Only the transaction processing gets a ProgID, with links both ways; the chain stops at the
    // first failed step and leaves keys already written in place.
    bool ok = StandinRegisterClass(kManagerClsid, "Account manager stand-in") &&
              StandinRegisterClass(kProcessingClsid, "Transaction processing stand-in") &&
              StandinRegistryValue(std::string("CLSID\\") + kProcessingClsid + "\\ProgID", NULL, progId) &&
              StandinRegistryValue(progId, NULL, "Transaction processing stand-in") &&
              StandinRegistryValue(progId + "\\CLSID", NULL, kProcessingClsid);
    return ok ? S_OK : SELFREG_E_CLASS;
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    StandinUnregisterClass(kManagerClsid);
    StandinUnregisterClass(kProcessingClsid);
    // The results of all three removals are ignored; unregistration always answers S_OK.
    RegDeleteTreeA(HKEY_CLASSES_ROOT, QOR_TXNPROCESSING_PROGID);
    return S_OK;
}
