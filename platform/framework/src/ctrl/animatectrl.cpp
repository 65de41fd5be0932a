// CAnimateCtrl.
#include "ctrlsupport.h"

IMPLEMENT_DYNAMIC(CAnimateCtrl, CWnd)

CAnimateCtrl::~CAnimateCtrl() {}

BOOL CAnimateCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    EnsureCommonControls(ICC_ANIMATE_CLASS);
    return CreateControl(this, ANIMATE_CLASS, NULL, dwStyle, rect, pParentWnd, nID);
}

BOOL CAnimateCtrl::Open(LPCTSTR lpszFileName)
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszFileName, "AVI");
    return (BOOL)SendMessage(ACM_OPEN, (WPARAM)hInst, (LPARAM)lpszFileName);
}
