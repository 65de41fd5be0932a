#pragma once
// The class object of UISettings: a singleton factory, registered at run time only.
#include "ComUISettings.h"

namespace Quorvel {
namespace UI {

class CUISettingsFactory : public IClassFactory
{
public:
    CUISettingsFactory();
    ~CUISettingsFactory();

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppv) override;
    STDMETHODIMP LockServer(BOOL fLock) override;

    // Registers the factory for the class identifier of UISettings; E_FAIL when it is
    // registered already.
    static HRESULT Register();
    // Revokes a registration; nothing when there is none.
    static void Revoke();

private:
    CComUISettings* SingleObject();

    CRITICAL_SECTION m_lock;
    CComUISettings* m_pObject;
    LONG m_refCount;
};

} // namespace UI
} // namespace Quorvel
