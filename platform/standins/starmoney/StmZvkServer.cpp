// Class factory, module entry points and registration of the bridge stand-in ("Quorvel.StmZvk").
#include "StmZvkBridge.h"
#include <olectl.h>
#include <string>

namespace {

// {3C9E5B71-2D4A-4F86-A1E0-7B52C9D04E3A}
const CLSID CLSID_StmZvkStandin = {0x3c9e5b71, 0x2d4a, 0x4f86, {0xa1, 0xe0, 0x7b, 0x52, 0xc9, 0xd0, 0x4e, 0x3a}};
const char kClsid[] = "{3C9E5B71-2D4A-4F86-A1E0-7B52C9D04E3A}";
const char kProgId[] = "Quorvel.StmZvk";

HMODULE g_modul = NULL;
LONG g_sperren = 0;

class StmZvkFactory : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (ppv == NULL)
            return E_POINTER;
        *ppv = IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory) ? this : NULL;
        return *ppv ? S_OK : E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override
    {
        if (ppv == NULL)
            return E_POINTER;
        *ppv = NULL;
        if (outer != NULL)
            return CLASS_E_NOAGGREGATION;
        StmZvkBridge* bruecke = new StmZvkBridge();
        HRESULT hr = bruecke->QueryInterface(riid, ppv);
        bruecke->Release();
        return hr;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL sperren) override
    {
        sperren ? InterlockedIncrement(&g_sperren) : InterlockedDecrement(&g_sperren);
        return S_OK;
    }
};

StmZvkFactory g_fabrik;

bool Eintrag(const std::string& schluessel, const char* name, const std::string& wert)
{
    HKEY hKey = NULL;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, schluessel.c_str(), 0, NULL, 0, KEY_WRITE, NULL, &hKey, NULL)
        != ERROR_SUCCESS)
        return false;
    LONG rc = RegSetValueExA(hKey, name, 0, REG_SZ, (const BYTE*)wert.c_str(), (DWORD)wert.size() + 1);
    RegCloseKey(hKey);
    return rc == ERROR_SUCCESS;
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_modul = instance;
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    *ppv = NULL;
    return IsEqualCLSID(clsid, CLSID_StmZvkStandin) ? g_fabrik.QueryInterface(riid, ppv) : CLASS_E_CLASSNOTAVAILABLE;
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return StmZvkBridge::Alive() == 0 && g_sperren == 0 ? S_OK : S_FALSE;
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer()
{
    char pfad[MAX_PATH] = "";
    GetModuleFileNameA(g_modul, pfad, sizeof pfad);
    std::string clsid = std::string("CLSID\\") + kClsid;
    bool ok = Eintrag(clsid, NULL, "StarMoney bridge stand-in") && Eintrag(clsid + "\\InprocServer32", NULL, pfad)
              && Eintrag(clsid + "\\InprocServer32", "ThreadingModel", "Apartment")
              && Eintrag(clsid + "\\ProgID", NULL, kProgId) && Eintrag(std::string(kProgId) + "\\CLSID", NULL, kClsid);
    return ok ? S_OK : SELFREG_E_CLASS;
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    RegDeleteTreeA(HKEY_CLASSES_ROOT, kProgId);
    RegDeleteTreeA(HKEY_CLASSES_ROOT, (std::string("CLSID\\") + kClsid).c_str());
    return S_OK;
}
