#pragma once
// The in-process server side of a stand-in: a class factory and its registry keys.
#include <windows.h>
#include <objbase.h>
#include <string>

// A class factory that creates its objects through a function (no aggregation); the locks it
// counts are StandinServerLocks().
class StandinClassFactory : public IClassFactory {
public:
    typedef HRESULT (*Create)(REFIID riid, void** ppv);
    explicit StandinClassFactory(Create create) : m_create(create) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

private:
    Create m_create;
};

LONG StandinServerLocks();

// Creates an object with `new T()` and hands out the interface asked for.
template <class T>
HRESULT StandinCreate(REFIID riid, void** ppv)
{
    T* object = new T();
    HRESULT hr = object->QueryInterface(riid, ppv);
    object->Release();
    return hr;
}

// The classes a stand-in DLL serves, each with its factory.
struct StandinClass {
    const CLSID* clsid;
    StandinClassFactory* factory;
};

// DllGetClassObject over the classes served.
HRESULT StandinClassObject(const StandinClass* classes, size_t count, REFCLSID clsid, REFIID riid, void** ppv);

// The stand-in DLL this code is linked into, and its path.
HMODULE StandinModule();
std::string StandinModulePath();

// A value below HKEY_CLASSES_ROOT (the default value for a null name).
bool StandinRegistryValue(const std::string& key, const char* name, const std::string& value);
// "CLSID\<clsid>" with its description and this module as apartment-threaded in-process server.
bool StandinRegisterClass(const char* clsidText, const char* description);
// The class registered as an ActiveX control (with the "Control" key).
bool StandinRegisterControl(const char* clsidText, const char* description);
// Removes "CLSID\<clsid>" with everything below it.
void StandinUnregisterClass(const char* clsidText);
// The class with its program ids: the version-independent one (with CurVer) and the versioned one.
bool StandinRegisterProgID(const char* clsidText, const char* description, const char* progId,
                           const char* versionedProgId);
void StandinUnregisterProgID(const char* clsidText, const char* progId, const char* versionedProgId);
