#include "ComUISettings.h"
#include "ComText.h"

namespace Quorvel {
namespace UI {

CComUISettings::CComUISettings()
    : m_pStore(&CUISettingsInternal::Instance()), m_theme(m_pStore->GetCurrentTheme()), m_refCount(0)
{
}

STDMETHODIMP CComUISettings::QueryInterface(REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == __uuidof(IUISettings) ||
        riid == __uuidof(IUISettings2)) {
        *ppv = static_cast<IUISettings2*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) CComUISettings::AddRef()
{
    return (ULONG)InterlockedIncrement(&m_refCount);
}

STDMETHODIMP_(ULONG) CComUISettings::Release()
{
    return (ULONG)InterlockedDecrement(&m_refCount);
}

STDMETHODIMP CComUISettings::get_CurrentTheme(IDispatch** ppCurrentTheme)
{
    if (ppCurrentTheme == NULL)
        return E_POINTER;
    *ppCurrentTheme = static_cast<IQvTheme*>(&m_theme);
    m_theme.AddRef();
    return S_OK;
}

HRESULT CComUISettings::ColorResult(BSTR name, ColorText format, BSTR* result)
{
    if (result == NULL)
        return S_OK;
    return BstrResult(
        [&] {
            m_pStore->EnsureBasicInit();
            int id = 0;
            return ColorIdFromText(name, id) ? (m_pStore->*format)((eQvColor)id) : CString();
        },
        result);
}

STDMETHODIMP CComUISettings::GetHtmlColor(BSTR bstrQvColor, BSTR* bstrHtmlColor)
{
    return ColorResult(bstrQvColor, &CUISettingsInternal::GetHtmlColor, bstrHtmlColor);
}

STDMETHODIMP CComUISettings::GetARGBHtmlColor(BSTR bstrQvColor, BSTR* bstrArgbHtmlColor)
{
    return ColorResult(bstrQvColor, &CUISettingsInternal::GetARGBHtmlColor, bstrArgbHtmlColor);
}

STDMETHODIMP CComUISettings::GetHtmlThemeDirectory(BSTR* bstrThemeDirectory)
{
    if (bstrThemeDirectory == NULL)
        return S_OK;
    return BstrResult([&] { return m_pStore->GetHtmlThemeDirectory(); }, bstrThemeDirectory);
}

STDMETHODIMP CComUISettings::GetHtmlFont(BSTR bstrQvFont, BSTR* bstrFont)
{
    if (bstrFont == NULL)
        return S_OK;
    return BstrResult(
        [&] {
            int id = 0;
            return FontIdFromText(bstrQvFont, id) ? m_pStore->GetHtmlFont((eQvFont)id) : CString();
        },
        bstrFont);
}

} // namespace UI
} // namespace Quorvel
