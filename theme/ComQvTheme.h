#pragma once
// The object behind QvTheme: the name of the store's current theme.
#include "DispatchImpl.h"
#include "QvTheme.h"
#include <UISettings_h.h>

namespace Quorvel {
namespace UI {

// Lives inside its owner; its reference count never deletes it.
class CComQvTheme : public CDispatchImpl<IQvTheme>
{
public:
    explicit CComQvTheme(const CQvTheme& currentTheme);

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHODIMP get_Name(BSTR* pbstrName) override;

private:
    const CQvTheme* m_pTheme;
    LONG m_refCount;
};

} // namespace UI
} // namespace Quorvel
