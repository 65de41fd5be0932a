#pragma once
// IDispatch of a dual interface, answered from the library's type information.
#include "TypeInfo.h"

namespace Quorvel {
namespace UI {

template <class Interface>
class CDispatchImpl : public Interface
{
public:
    STDMETHODIMP GetTypeInfoCount(UINT* pctinfo) override
    {
        if (pctinfo == NULL)
            return E_POINTER;
        *pctinfo = 1;
        return S_OK;
    }

    STDMETHODIMP GetTypeInfo(UINT iTInfo, LCID, ITypeInfo** ppTInfo) override
    {
        if (ppTInfo == NULL)
            return E_POINTER;
        *ppTInfo = NULL;
        if (iTInfo != 0)
            return DISP_E_BADINDEX;
        return GetInterfaceTypeInfo(__uuidof(Interface), ppTInfo);
    }

    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID,
                               DISPID* rgDispId) override
    {
        if (riid != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        ITypeInfo* info = NULL;
        HRESULT hr = GetInterfaceTypeInfo(__uuidof(Interface), &info);
        if (FAILED(hr))
            return hr;
        hr = DispGetIDsOfNames(info, rgszNames, cNames, rgDispId);
        info->Release();
        return hr;
    }

    STDMETHODIMP Invoke(DISPID dispIdMember, REFIID riid, LCID, WORD wFlags, DISPPARAMS* pDispParams,
                        VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) override
    {
        if (riid != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        ITypeInfo* info = NULL;
        HRESULT hr = GetInterfaceTypeInfo(__uuidof(Interface), &info);
        if (FAILED(hr))
            return hr;
        hr = DispInvoke(static_cast<Interface*>(this), info, dispIdMember, wFlags, pDispParams,
                        pVarResult, pExcepInfo, puArgErr);
        info->Release();
        return hr;
    }
};

} // namespace UI
} // namespace Quorvel
