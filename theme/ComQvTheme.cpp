#include "ComQvTheme.h"
#include "ComText.h"

namespace Quorvel {
namespace UI {

CComQvTheme::CComQvTheme(const CQvTheme& currentTheme) : m_pTheme(&currentTheme), m_refCount(0)
{
}

STDMETHODIMP CComQvTheme::QueryInterface(REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == __uuidof(IQvTheme)) {
        *ppv = static_cast<IQvTheme*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) CComQvTheme::AddRef()
{
    return (ULONG)InterlockedIncrement(&m_refCount);
}

STDMETHODIMP_(ULONG) CComQvTheme::Release()
{
    return (ULONG)InterlockedDecrement(&m_refCount);
}

STDMETHODIMP CComQvTheme::get_Name(BSTR* pbstrName)
{
    if (pbstrName == NULL)
        return E_POINTER;
    return BstrResult([&] { return m_pTheme->GetName(); }, pbstrName);
}

} // namespace UI
} // namespace Quorvel
