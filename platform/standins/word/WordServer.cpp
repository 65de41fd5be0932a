// Class factory, module entry points and registration of the stand-in ("Word.Application").
#include "WordObjects.h"
#include <olectl.h>
#include <string>

namespace {

// {6A3E1C52-8F0B-4D7E-9C21-5B0D7E3A9F14}
const CLSID CLSID_WordStandin = {0x6a3e1c52, 0x8f0b, 0x4d7e, {0x9c, 0x21, 0x5b, 0x0d, 0x7e, 0x3a, 0x9f, 0x14}};
const char kClsidText[] = "{6A3E1C52-8F0B-4D7E-9C21-5B0D7E3A9F14}";
const char kProgID[] = "Word.Application";
const char kVersionedProgID[] = "Word.Application.12";

HMODULE g_module = NULL;
LONG g_locks = 0;

class WordClassFactory : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (ppv == NULL)
            return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory)) {
            *ppv = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *ppv = NULL;
        return E_NOINTERFACE;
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
        WordApplication* application = new WordApplication();
        HRESULT hr = application->QueryInterface(riid, ppv);
        application->Release();
        return hr;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override
    {
        if (lock)
            InterlockedIncrement(&g_locks);
        else
            InterlockedDecrement(&g_locks);
        return S_OK;
    }
};

WordClassFactory g_factory;

bool SetKeyValue(const std::string& key, const char* name, const std::string& value)
{
    HKEY hKey = NULL;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, NULL, 0, KEY_WRITE, NULL, &hKey, NULL) != ERROR_SUCCESS)
        return false;
    LONG rc = RegSetValueExA(hKey, name, 0, REG_SZ, (const BYTE*)value.c_str(), (DWORD)value.size() + 1);
    RegCloseKey(hKey);
    return rc == ERROR_SUCCESS;
}

std::string ModulePath()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(g_module, path, sizeof(path));
    return path;
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_module = instance;
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    *ppv = NULL;
    if (!IsEqualCLSID(clsid, CLSID_WordStandin))
        return CLASS_E_CLASSNOTAVAILABLE;
    return g_factory.QueryInterface(riid, ppv);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return StandinDispatch::Alive() == 0 && g_locks == 0 ? S_OK : S_FALSE;
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer()
{
    std::string clsidKey = std::string("CLSID\\") + kClsidText;
    bool ok = SetKeyValue(clsidKey, NULL, "Word stand-in") &&
              SetKeyValue(clsidKey + "\\InprocServer32", NULL, ModulePath()) &&
              SetKeyValue(clsidKey + "\\InprocServer32", "ThreadingModel", "Apartment") &&
              SetKeyValue(clsidKey + "\\ProgID", NULL, kVersionedProgID) &&
              SetKeyValue(clsidKey + "\\VersionIndependentProgID", NULL, kProgID) &&
              SetKeyValue(std::string(kProgID) + "\\CLSID", NULL, kClsidText) &&
              SetKeyValue(std::string(kProgID) + "\\CurVer", NULL, kVersionedProgID) &&
              SetKeyValue(std::string(kVersionedProgID) + "\\CLSID", NULL, kClsidText);
    return ok ? S_OK : SELFREG_E_CLASS;
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    RegDeleteTreeA(HKEY_CLASSES_ROOT, kVersionedProgID);
    RegDeleteTreeA(HKEY_CLASSES_ROOT, kProgID);
    RegDeleteTreeA(HKEY_CLASSES_ROOT, (std::string("CLSID\\") + kClsidText).c_str());
    return S_OK;
}
