// Helpers shared by the control wrappers.
#include "ctrlsupport.h"
#include <vector>

void EnsureCommonControls(DWORD icc)
{
    static volatile LONG registered = 0;
    if ((registered & (LONG)icc) == (LONG)icc) return;
    INITCOMMONCONTROLSEX init = { sizeof(init), icc };
    if (::InitCommonControlsEx(&init)) InterlockedOr(&registered, (LONG)icc);
}

BOOL CreateControl(
    CWnd* pControl, LPCTSTR lpszClass, LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return pControl->CWnd::Create(lpszClass, lpszText, dwStyle, rect, pParentWnd, nID);
}

CString GetItemString(HWND hWnd, UINT lenMessage, UINT textMessage, int nIndex)
{
    int length = (int)::SendMessage(hWnd, lenMessage, nIndex, 0);
    if (length <= 0) return CString();
    std::vector<char> text(length + 1, '\0');
    ::SendMessage(hWnd, textMessage, nIndex, (LPARAM)&text[0]);
    return CString(&text[0]);
}

UINT_PTR AttachCommonDialog(CDialog* pDialog, HWND hWnd)
{
    try {
        if (pDialog == NULL || !pDialog->SubclassWindow(hWnd)) return FALSE;
        return pDialog->OnInitDialog();
    } catch (CException* e) {
        e->Delete();
    } catch (...) {}
    return FALSE;
}
