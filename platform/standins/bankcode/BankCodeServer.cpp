// Class factory, module entry points and registration of the bank-code lookup stand-in.
#include "BankCodeControl.h"
#include "StandinRecord.h"
#include "StandinServer.h"


namespace {

const char kClsidText[] = "{5480521D-4EEB-11D3-B28C-00A024A8131E}";

// A process can ask for a control that cannot be created, as on a machine without it.
HRESULT CreateControl(REFIID riid, void** ppv)
{
    if (StandinSwitch("BANKCODE_STANDIN_REFUSE"))
        return REGDB_E_CLASSNOTREG;
    return StandinCreate<BankCodeControl>(riid, ppv);
}

StandinClassFactory g_factory(CreateControl);
const StandinClass kClasses[] = {{&CLSID_QorBlzLookup, &g_factory}};

} // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv)
{
    return StandinClassObject(kClasses, 1, clsid, riid, ppv);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return BankCodeControl::Alive() == 0 && StandinServerLocks() == 0 ? S_OK : S_FALSE;
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer()
{
    return StandinRegisterControl(kClsidText, "Bank-code lookup stand-in") ? S_OK : SELFREG_E_CLASS;
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    StandinUnregisterClass(kClsidText);
    return S_OK;
}
