#include "foundation/word/LateDispatch.h"

DISPID CLateDispatch::MemberId(LPCOLESTR name)
{
    if (m_lpDispatch == NULL)
        AfxThrowOleException(E_POINTER);
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[1] = {const_cast<LPOLESTR>(name)};
    HRESULT hr = m_lpDispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr))
        AfxThrowOleException(hr);
    return id;
}

LPDISPATCH CLateDispatch::GetObjectProperty(LPCOLESTR name)
{
    LPDISPATCH result = NULL;
    GetProperty(MemberId(name), VT_DISPATCH, &result);
    return result;
}
