// COleDispatchDriver: creates automation objects and calls them by dispatch id.
#include "core/core.h"
#include <vector>

namespace {

const VARTYPE VT_BYREF_ARG = 0x40; // by-reference flag of the parameter descriptions

// Reads one argument of the description byte vtParam from the argument list into *pArg.
// Texts become new BSTRs that the caller frees.
void TakeArgument(VARIANT* pArg, BYTE vtParam, va_list& argList)
{
    if (vtParam & VT_BYREF_ARG) {
        VARTYPE vtBase = (VARTYPE)(vtParam & ~VT_BYREF_ARG);
        pArg->vt = (VARTYPE)(VT_BYREF | vtBase);
        pArg->byref = va_arg(argList, void*);
        return;
    }
    pArg->vt = vtParam;
    switch (vtParam) {
    case VT_UI1: pArg->bVal = (BYTE)va_arg(argList, int); break;
    case VT_I1: pArg->cVal = (CHAR)va_arg(argList, int); break;
    case VT_I2: pArg->iVal = (SHORT)va_arg(argList, int); break;
    case VT_UI2: pArg->uiVal = (USHORT)va_arg(argList, int); break;
    case VT_I4: pArg->lVal = va_arg(argList, long); break;
    case VT_UI4: pArg->ulVal = va_arg(argList, unsigned long); break;
    case VT_I8: pArg->llVal = va_arg(argList, LONGLONG); break;
    case VT_UI8: pArg->ullVal = va_arg(argList, ULONGLONG); break;
    case VT_R4: pArg->fltVal = (float)va_arg(argList, double); break;
    case VT_R8: pArg->dblVal = va_arg(argList, double); break;
    case VT_DATE: pArg->date = va_arg(argList, DATE); break;
    case VT_CY: pArg->cyVal = *va_arg(argList, CY*); break;
    case VT_BSTR: {
        LPCSTR lpsz = va_arg(argList, LPCSTR);
        pArg->bstrVal = CString(lpsz).AllocSysString();
        break;
    }
    case VT_DISPATCH: pArg->pdispVal = va_arg(argList, LPDISPATCH); break;
    case VT_UNKNOWN: pArg->punkVal = va_arg(argList, LPUNKNOWN); break;
    case VT_ERROR: pArg->scode = va_arg(argList, SCODE); break;
    case VT_BOOL: pArg->boolVal = va_arg(argList, BOOL) ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_VARIANT: {
        const VARIANT* pSrc = va_arg(argList, const VARIANT*);
        *pArg = *pSrc; // shallow: the caller keeps its variant
        break;
    }
    default:
        AfxThrowInvalidArgException();
    }
}

// Stores the converted result where the caller's pointer of type vtRet points.
void StoreResult(VARIANT& result, VARTYPE vtRet, void* pvRet)
{
    if (vtRet == VT_VARIANT) {
        *(VARIANT*)pvRet = result;
        result.vt = VT_EMPTY;
        return;
    }
    if (result.vt != vtRet) {
        HRESULT hr = VariantChangeType(&result, &result, 0, vtRet);
        if (FAILED(hr)) {
            VariantClear(&result);
            AfxThrowOleException(hr);
        }
    }
    switch (vtRet) {
    case VT_UI1: *(BYTE*)pvRet = result.bVal; break;
    case VT_I1: *(CHAR*)pvRet = result.cVal; break;
    case VT_I2: *(short*)pvRet = result.iVal; break;
    case VT_UI2: *(USHORT*)pvRet = result.uiVal; break;
    case VT_I4: *(long*)pvRet = result.lVal; break;
    case VT_UI4: *(ULONG*)pvRet = result.ulVal; break;
    case VT_I8: *(LONGLONG*)pvRet = result.llVal; break;
    case VT_UI8: *(ULONGLONG*)pvRet = result.ullVal; break;
    case VT_R4: *(float*)pvRet = result.fltVal; break;
    case VT_R8: *(double*)pvRet = result.dblVal; break;
    case VT_DATE: *(DATE*)pvRet = result.date; break;
    case VT_CY: *(CY*)pvRet = result.cyVal; break;
    case VT_BSTR: *(CString*)pvRet = CString(result.bstrVal, (int)SysStringLen(result.bstrVal)); break;
    case VT_DISPATCH: *(LPDISPATCH*)pvRet = result.pdispVal; result.vt = VT_EMPTY; break;
    case VT_UNKNOWN: *(LPUNKNOWN*)pvRet = result.punkVal; result.vt = VT_EMPTY; break;
    case VT_ERROR: *(SCODE*)pvRet = result.scode; break;
    case VT_BOOL: *(BOOL*)pvRet = result.boolVal != VARIANT_FALSE; break;
    default: break;
    }
    VariantClear(&result);
}

[[noreturn]] void ThrowDispatchException(EXCEPINFO& excepInfo)
{
    if (excepInfo.pfnDeferredFillIn != NULL)
        excepInfo.pfnDeferredFillIn(&excepInfo);
    CString strDescription(excepInfo.bstrDescription);
    COleDispatchException* e = new COleDispatchException(strDescription, excepInfo.dwHelpContext, excepInfo.wCode);
    e->m_strSource = CString(excepInfo.bstrSource);
    e->m_strHelpFile = CString(excepInfo.bstrHelpFile);
    e->m_scError = excepInfo.scode ? excepInfo.scode : (excepInfo.wCode ? 0 : DISP_E_EXCEPTION);
    SysFreeString(excepInfo.bstrSource);
    SysFreeString(excepInfo.bstrDescription);
    SysFreeString(excepInfo.bstrHelpFile);
    throw e;
}

// Frees the texts that TakeArgument allocated.
struct CArgumentList
{
    std::vector<VARIANT> args;
    ~CArgumentList()
    {
        for (VARIANT& v : args)
            if (v.vt == VT_BSTR)
                SysFreeString(v.bstrVal);
    }
};

} // namespace

COleDispatchDriver::COleDispatchDriver() : m_lpDispatch(NULL), m_bAutoRelease(TRUE) {}

COleDispatchDriver::COleDispatchDriver(LPDISPATCH lpDispatch, BOOL bAutoRelease)
    : m_lpDispatch(lpDispatch), m_bAutoRelease(bAutoRelease)
{
}

COleDispatchDriver::COleDispatchDriver(const COleDispatchDriver& dispatchSrc)
    : m_lpDispatch(dispatchSrc.m_lpDispatch), m_bAutoRelease(TRUE)
{
    if (m_lpDispatch != NULL)
        m_lpDispatch->AddRef();
}

COleDispatchDriver::~COleDispatchDriver() { ReleaseDispatch(); }

const COleDispatchDriver& COleDispatchDriver::operator=(const COleDispatchDriver& dispatchSrc)
{
    if (this != &dispatchSrc) {
        if (dispatchSrc.m_lpDispatch != NULL)
            dispatchSrc.m_lpDispatch->AddRef();
        ReleaseDispatch();
        m_lpDispatch = dispatchSrc.m_lpDispatch;
        m_bAutoRelease = TRUE;
    }
    return *this;
}

BOOL COleDispatchDriver::CreateDispatch(REFCLSID clsid, COleException* pError)
{
    ReleaseDispatch();
    LPUNKNOWN pUnknown = NULL;
    HRESULT hr = CoCreateInstance(clsid, NULL, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
                                  (void**)&pUnknown);
    if (SUCCEEDED(hr)) {
        hr = OleRun(pUnknown);
        if (SUCCEEDED(hr))
            hr = pUnknown->QueryInterface(IID_IDispatch, (void**)&m_lpDispatch);
        pUnknown->Release();
    }
    if (FAILED(hr)) {
        m_lpDispatch = NULL;
        if (pError != NULL)
            pError->m_sc = hr;
        return FALSE;
    }
    m_bAutoRelease = TRUE;
    return TRUE;
}

BOOL COleDispatchDriver::CreateDispatch(LPCTSTR lpszProgID, COleException* pError)
{
    CLSID clsid;
    BSTR bstrProgID = CString(lpszProgID).AllocSysString();
    HRESULT hr = CLSIDFromProgID(bstrProgID, &clsid);
    SysFreeString(bstrProgID);
    if (FAILED(hr)) {
        if (pError != NULL)
            pError->m_sc = hr;
        return FALSE;
    }
    return CreateDispatch(clsid, pError);
}

void COleDispatchDriver::AttachDispatch(LPDISPATCH lpDispatch, BOOL bAutoRelease)
{
    ReleaseDispatch();
    m_lpDispatch = lpDispatch;
    m_bAutoRelease = bAutoRelease;
}

LPDISPATCH COleDispatchDriver::DetachDispatch()
{
    LPDISPATCH lpDispatch = m_lpDispatch;
    m_lpDispatch = NULL;
    return lpDispatch;
}

void COleDispatchDriver::ReleaseDispatch()
{
    if (m_lpDispatch != NULL && m_bAutoRelease)
        m_lpDispatch->Release();
    m_lpDispatch = NULL;
}

void COleDispatchDriver::InvokeHelperV(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                                       const BYTE* pbParamInfo, va_list argList)
{
    if (m_lpDispatch == NULL)
        AfxThrowOleException(E_UNEXPECTED);

    size_t nArgs = pbParamInfo ? strlen((LPCSTR)pbParamInfo) : 0;
    CArgumentList arguments;
    arguments.args.resize(nArgs);
    for (size_t i = 0; i < nArgs; ++i) {
        VARIANT& arg = arguments.args[nArgs - 1 - i]; // the last argument comes first
        VariantInit(&arg);
        TakeArgument(&arg, pbParamInfo[i], argList);
    }

    DISPPARAMS params = {nArgs ? arguments.args.data() : NULL, NULL, (UINT)nArgs, 0};
    DISPID dispidNamed = DISPID_PROPERTYPUT;
    if (wFlags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        params.rgdispidNamedArgs = &dispidNamed;
        params.cNamedArgs = 1;
    }

    VARIANT result;
    VariantInit(&result);
    EXCEPINFO excepInfo = {};
    UINT nArgErr = (UINT)-1;
    HRESULT hr = m_lpDispatch->Invoke(dwDispID, IID_NULL, LOCALE_USER_DEFAULT, wFlags, &params,
                                      vtRet != VT_EMPTY ? &result : NULL, &excepInfo, &nArgErr);
    if (FAILED(hr)) {
        VariantClear(&result);
        if (hr == DISP_E_EXCEPTION)
            ThrowDispatchException(excepInfo);
        AfxThrowOleException(hr);
    }
    if (vtRet != VT_EMPTY && pvRet != NULL)
        StoreResult(result, vtRet, pvRet);
    else
        VariantClear(&result);
}

void AFX_CDECL COleDispatchDriver::InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                                                const BYTE* pbParamInfo, ...)
{
    va_list argList;
    va_start(argList, pbParamInfo);
    try {
        InvokeHelperV(dwDispID, wFlags, vtRet, pvRet, pbParamInfo, argList);
    } catch (...) {
        va_end(argList);
        throw;
    }
    va_end(argList);
}

void COleDispatchDriver::GetProperty(DISPID dwDispID, VARTYPE vtProp, void* pvProp) const
{
    const_cast<COleDispatchDriver*>(this)->InvokeHelper(dwDispID, DISPATCH_PROPERTYGET, vtProp, pvProp, NULL);
}

void AFX_CDECL COleDispatchDriver::SetProperty(DISPID dwDispID, VARTYPE vtProp, ...)
{
    BYTE rgbParams[2] = {(BYTE)vtProp, 0};
    WORD wFlags = vtProp == VT_DISPATCH ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
    va_list argList;
    va_start(argList, vtProp);
    try {
        InvokeHelperV(dwDispID, wFlags, VT_EMPTY, NULL, rgbParams, argList);
    } catch (...) {
        va_end(argList);
        throw;
    }
    va_end(argList);
}
