// Helper functions of the compiler's COM support classes (_bstr_t, _variant_t, _com_ptr_t;
// _com_issue_error itself comes with the headers), OLE start-up and status checks.
#include "core/core.h"

BSTR WINAPI __declspec(dllexport) _com_util::ConvertStringToBSTR(const char* pSrc)
{
    if (pSrc == NULL)
        return NULL;
    int nChars = MultiByteToWideChar(CP_ACP, 0, pSrc, -1, NULL, 0);
    BSTR bstr = SysAllocStringLen(NULL, nChars > 0 ? nChars - 1 : 0);
    if (bstr == NULL)
        _com_issue_error(E_OUTOFMEMORY);
    MultiByteToWideChar(CP_ACP, 0, pSrc, -1, bstr, nChars);
    return bstr;
}

char* WINAPI __declspec(dllexport) _com_util::ConvertBSTRToString(BSTR pSrc)
{
    if (pSrc == NULL)
        return NULL;
    int nChars = (int)SysStringLen(pSrc);
    int nBytes = WideCharToMultiByte(CP_ACP, 0, pSrc, nChars, NULL, 0, NULL, NULL);
    char* psz = new char[nBytes + 1]; // freed by _bstr_t with delete[]
    WideCharToMultiByte(CP_ACP, 0, pSrc, nChars, psz, nBytes, NULL, NULL);
    psz[nBytes] = '\0';
    return psz;
}

// Takes the rich error information of the object when it offers some.
void WINAPI __declspec(dllexport) _com_issue_errorex(HRESULT hr, IUnknown* pUnk, REFIID riid)
{
    IErrorInfo* pInfo = NULL;
    ISupportErrorInfo* pSupport = NULL;
    if (pUnk != NULL && SUCCEEDED(pUnk->QueryInterface(IID_ISupportErrorInfo, (void**)&pSupport))) {
        if (pSupport->InterfaceSupportsErrorInfo(riid) == S_OK && GetErrorInfo(0, &pInfo) != S_OK)
            pInfo = NULL;
        pSupport->Release();
    }
    throw _com_error(hr, pInfo); // takes over the reference
}

BOOL AFXAPI AfxOleInit()
{
    HRESULT hr = OleInitialize(NULL);
    return SUCCEEDED(hr);
}

void AFXAPI AfxCheckError(SCODE sc)
{
    if (FAILED(sc)) {
        if (sc == E_OUTOFMEMORY)
            AfxThrowMemoryException();
        AfxThrowOleException(sc);
    }
}
