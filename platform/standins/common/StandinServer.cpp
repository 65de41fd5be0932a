/*
 * In-process server plumbing. A class factory creates objects through a function and is looked up
 * by CLSID for DllGetClassObject. LockServer keeps a process-wide lock count. Registry writes and
 * deletes under HKEY_CLASSES_ROOT register this DLL as an apartment-threaded server, optionally as
 * a control or with program ids. Factories are not reference-counted: their AddRef and Release
 * return constants, so QueryInterface hands out pointers without counting.
 */
#include "StandinServer.h"

namespace {

LONG g_locks = 0;

}

HMODULE StandinModule()
{
    HMODULE module = NULL;
    // The address of a function in this code identifies the DLL it is linked into. The unchanged
    // reference count means no FreeLibrary is owed.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&StandinServerLocks), &module);
    return module;
}

std::string StandinModulePath()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(StandinModule(), path, sizeof(path));
    return path;
}

HRESULT StandinClassObject(const StandinClass* classes, size_t count, REFCLSID clsid, REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    *ppv = NULL;
    // The first class whose CLSID matches is used, and its factory's QueryInterface decides
    // whether riid is supported.
    for (size_t i = 0; i < count; ++i)
        if (IsEqualCLSID(clsid, *classes[i].clsid))
            return classes[i].factory->QueryInterface(riid, ppv);
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT STDMETHODCALLTYPE StandinClassFactory::QueryInterface(REFIID riid, void** ppv)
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

HRESULT STDMETHODCALLTYPE StandinClassFactory::CreateInstance(IUnknown* outer, REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    *ppv = NULL;
    // Aggregation is refused before any object is made.
    if (outer != NULL)
        return CLASS_E_NOAGGREGATION;
    // The creation function, such as StandinCreate<T>, makes the object and answers for the
    // interface asked for.
    return m_create(riid, ppv);
}

HRESULT STDMETHODCALLTYPE StandinClassFactory::LockServer(BOOL lock)
{
    // The count is only read back through StandinServerLocks.
    if (lock)
        InterlockedIncrement(&g_locks);
    else
        InterlockedDecrement(&g_locks);
    return S_OK;
}

LONG StandinServerLocks()
{
    return g_locks;
}

bool StandinRegistryValue(const std::string& key, const char* name, const std::string& value)
{
    HKEY hKey = NULL;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, NULL, 0, KEY_WRITE, NULL, &hKey, NULL) != ERROR_SUCCESS)
        return false;
    // The size includes the terminating null, as REG_SZ data needs.
    LONG rc = RegSetValueExA(hKey, name, 0, REG_SZ, (const BYTE*)value.c_str(), (DWORD)value.size() + 1);
    RegCloseKey(hKey);
    return rc == ERROR_SUCCESS;
}

bool StandinRegisterClass(const char* clsidText, const char* description)
{
    std::string key = std::string("CLSID\\") + clsidText;
    // The && chain stops at the first failed write, and keys already written stay. The result is
    // the class description as default value, InprocServer32 with this module's path, and
    // ThreadingModel Apartment.
    return StandinRegistryValue(key, NULL, description) &&
           StandinRegistryValue(key + "\\InprocServer32", NULL, StandinModulePath()) &&
           StandinRegistryValue(key + "\\InprocServer32", "ThreadingModel", "Apartment");
}

bool StandinRegisterControl(const char* clsidText, const char* description)
{
    // An empty "Control" key below the class marks it as a control.
    return StandinRegisterClass(clsidText, description) &&
           StandinRegistryValue(std::string("CLSID\\") + clsidText + "\\Control", NULL, "");
}

void StandinUnregisterClass(const char* clsidText)
{
    // The whole subtree goes at once; a missing key or failure is ignored.
    RegDeleteTreeA(HKEY_CLASSES_ROOT, (std::string("CLSID\\") + clsidText).c_str());
}

bool StandinRegisterProgID(const char* clsidText, const char* description, const char* progId,
                           const char* versionedProgId)
{
    std::string clsidKey = std::string("CLSID\\") + clsidText;
    // The class key points to both program ids, and each program id key points back to the CLSID;
    // the version-independent one also names the current version in CurVer.
    return StandinRegisterClass(clsidText, description) &&
           StandinRegistryValue(clsidKey + "\\ProgID", NULL, versionedProgId) &&
           StandinRegistryValue(clsidKey + "\\VersionIndependentProgID", NULL, progId) &&
           StandinRegistryValue(std::string(progId) + "\\CLSID", NULL, clsidText) &&
           StandinRegistryValue(std::string(progId) + "\\CurVer", NULL, versionedProgId) &&
           StandinRegistryValue(std::string(versionedProgId) + "\\CLSID", NULL, clsidText);
}

void StandinUnregisterProgID(const char* clsidText, const char* progId, const char* versionedProgId)
{
    // Results are ignored, so missing keys do not stop the later deletes.
    RegDeleteTreeA(HKEY_CLASSES_ROOT, versionedProgId);
    RegDeleteTreeA(HKEY_CLASSES_ROOT, progId);
    StandinUnregisterClass(clsidText);
}
