// The framework DLL's own texts, loaded from its own module rather than through the chain.
#include "framework_text.h"

CString AfxFrameworkText(UINT nID)
{
    CString str;
    str.LoadString(AfxGetFrameworkHandle(), nID);
    return str;
}

CString AfxFrameworkText(UINT nID, LPCTSTR lpsz1)
{
    CString str;
    AfxFormatStrings(str, AfxFrameworkText(nID), &lpsz1, 1);
    return str;
}

BOOL AfxCopyErrorText(const CString& strText, LPTSTR lpszError, UINT nMaxError)
{
    if (lpszError == NULL || nMaxError == 0)
        return FALSE;
    lstrcpynA(lpszError, strText, nMaxError);
    return !strText.IsEmpty();
}
