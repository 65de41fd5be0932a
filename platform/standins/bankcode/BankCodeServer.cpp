// Class factory, module entry points and registration of the bank-code lookup stand-in.
#include "BankCodeControl.h"
#include "StandinRecord.h"
#include "StandinServer.h"

#include <string>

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

} // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    *ppv = NULL;
    if (!IsEqualCLSID(clsid, CLSID_QorBlzLookup))
        return CLASS_E_CLASSNOTAVAILABLE;
    return g_factory.QueryInterface(riid, ppv);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return BankCodeControl::Alive() == 0 && StandinServerLocks() == 0 ? S_OK : S_FALSE;
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer()
{
    bool ok = StandinRegisterClass(kClsidText, "Bank-code lookup stand-in") &&
              StandinRegistryValue(std::string("CLSID\\") + kClsidText + "\\Control", NULL, "");
    return ok ? S_OK : SELFREG_E_CLASS;
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    RegDeleteTreeA(HKEY_CLASSES_ROOT, (std::string("CLSID\\") + kClsidText).c_str());
    return S_OK;
}
