#include "UISettingsFactory.h"

namespace Quorvel {
namespace UI {

namespace {

CUISettingsFactory g_factory;
DWORD g_registrationCookie = 0;

} // namespace

CUISettingsFactory::CUISettingsFactory() : m_pObject(NULL), m_refCount(0)
{
    InitializeCriticalSection(&m_lock);
}

CUISettingsFactory::~CUISettingsFactory()
{
    delete m_pObject;
    DeleteCriticalSection(&m_lock);
}

STDMETHODIMP CUISettingsFactory::QueryInterface(REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IClassFactory) {
        *ppv = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) CUISettingsFactory::AddRef()
{
    return (ULONG)InterlockedIncrement(&m_refCount);
}

STDMETHODIMP_(ULONG) CUISettingsFactory::Release()
{
    return (ULONG)InterlockedDecrement(&m_refCount);
}

CComUISettings* CUISettingsFactory::SingleObject()
{
    EnterCriticalSection(&m_lock);
    if (m_pObject == NULL)
        m_pObject = new (std::nothrow) CComUISettings;
    LeaveCriticalSection(&m_lock);
    return m_pObject;
}

STDMETHODIMP CUISettingsFactory::CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    *ppv = NULL;
    if (pUnkOuter != NULL)
        return CLASS_E_NOAGGREGATION;
    CComUISettings* object = SingleObject();
    return object != NULL ? object->QueryInterface(riid, ppv) : E_OUTOFMEMORY;
}

STDMETHODIMP CUISettingsFactory::LockServer(BOOL)
{
    return S_OK;
}

HRESULT CUISettingsFactory::Register()
{
    if (g_registrationCookie != 0)
        return E_FAIL;
    DWORD cookie = 0;
    HRESULT hr = CoRegisterClassObject(__uuidof(UISettings), static_cast<IClassFactory*>(&g_factory),
                                       CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie);
    if (SUCCEEDED(hr))
        g_registrationCookie = cookie;
    return hr;
}

void CUISettingsFactory::Revoke()
{
    if (g_registrationCookie == 0)
        return;
    CoRevokeClassObject(g_registrationCookie);
    g_registrationCookie = 0;
}

} // namespace UI
} // namespace Quorvel
