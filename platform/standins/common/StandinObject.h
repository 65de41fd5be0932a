#pragma once
// Reference counting and the type-information members of a stand-in's automation object;
// counts the objects alive in the process (for DllCanUnloadNow).
#include <windows.h>
#include <oleauto.h>

class StandinObject : public IDispatch {
public:
    StandinObject();
    virtual ~StandinObject();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;

    static LONG Alive();

protected:
    // Called when the last reference goes, before the object is deleted.
    virtual void OnFinalRelease() {}

private:
    LONG m_refs;
};
