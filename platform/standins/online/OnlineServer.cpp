// Class factories, module entry points and registration of the online-banking stand-in.
#include "OnlineObject.h"
#include "TxnDatabase.h"
#include <olectl.h>

namespace {

HMODULE g_module = NULL;
LONG g_locks = 0;

template <class Object>
class Factory : public IClassFactory {
public:
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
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
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override
    {
        if (ppv == NULL)
            return E_POINTER;
        *ppv = NULL;
        if (outer != NULL)
            return CLASS_E_NOAGGREGATION;
        Object* object = new Object();
        HRESULT hr = object->QueryInterface(riid, ppv);
        object->Release();
        return hr;
    }
    STDMETHODIMP LockServer(BOOL lock) override
    {
        if (lock)
            InterlockedIncrement(&g_locks);
        else
            InterlockedDecrement(&g_locks);
        return S_OK;
    }
};

Factory<OnlineObject> g_onlineFactory;
Factory<TxnDatabase> g_databaseFactory;

struct ServerClass {
    const CLSID* clsid;
    const char* clsidText;
    const char* name;
};

const ServerClass kClasses[] = {
    {&CLSID_QorOnline, "{C7FDECA8-8D32-46CA-8BEF-72D4B4BF5F21}", "Online-Banking stand-in: online object"},
    {&CLSID_QorTxnDB, "{E8DC90A1-5314-11D4-8D99-0050DA183603}", "Online-Banking stand-in: transaction database"},
};

bool SetKeyValue(const std::string& key, const char* name, const std::string& value)
{
    HKEY hKey = NULL;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, NULL, 0, KEY_WRITE, NULL, &hKey, NULL) != ERROR_SUCCESS)
        return false;
    LONG rc = RegSetValueExA(hKey, name, 0, REG_SZ, (const BYTE*)value.c_str(), (DWORD)value.size() + 1);
    RegCloseKey(hKey);
    return rc == ERROR_SUCCESS;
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
    if (IsEqualCLSID(clsid, CLSID_QorOnline))
        return g_onlineFactory.QueryInterface(riid, ppv);
    if (IsEqualCLSID(clsid, CLSID_QorTxnDB))
        return g_databaseFactory.QueryInterface(riid, ppv);
    return CLASS_E_CLASSNOTAVAILABLE;
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return ComObject::Alive() == 0 && g_locks == 0 ? S_OK : S_FALSE;
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(g_module, path, sizeof(path));
    for (const ServerClass& entry : kClasses) {
        std::string key = std::string("CLSID\\") + entry.clsidText;
        if (!SetKeyValue(key, NULL, entry.name) || !SetKeyValue(key + "\\InprocServer32", NULL, path) ||
            !SetKeyValue(key + "\\InprocServer32", "ThreadingModel", "Apartment"))
            return SELFREG_E_CLASS;
    }
    return S_OK;
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    for (const ServerClass& entry : kClasses)
        RegDeleteTreeA(HKEY_CLASSES_ROOT, (std::string("CLSID\\") + entry.clsidText).c_str());
    return S_OK;
}
