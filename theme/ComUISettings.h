#pragma once
// The object behind UISettings: the theme store for script and COM callers.
#include "ComQvTheme.h"
#include "UISettingsInternal.h"

namespace Quorvel {
namespace UI {

// One object per process, owned by its class factory; its reference count never deletes it.
class CComUISettings final : public CDispatchImpl<IUISettings2>
{
public:
    CComUISettings();

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHODIMP get_CurrentTheme(IDispatch** ppCurrentTheme) override;
    STDMETHODIMP GetHtmlColor(BSTR bstrQvColor, BSTR* bstrHtmlColor) override;
    STDMETHODIMP GetHtmlThemeDirectory(BSTR* bstrThemeDirectory) override;
    STDMETHODIMP GetARGBHtmlColor(BSTR bstrQvColor, BSTR* bstrArgbHtmlColor) override;
    STDMETHODIMP GetHtmlFont(BSTR bstrQvFont, BSTR* bstrFont) override;

private:
    typedef CString (CUISettingsInternal::*ColorText)(eQvColor);
    HRESULT ColorResult(BSTR name, ColorText format, BSTR* result);

    CUISettingsInternal* m_pStore;
    CComQvTheme m_theme;
    LONG m_refCount;
};

} // namespace UI
} // namespace Quorvel
