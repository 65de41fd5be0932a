// Menus seen from a window (interim: without menu objects until CMenu is available).
#include "wndstate.h"

CMenu* AfxMenuFromHandle(HMENU hMenu)
{
    UNUSED(hMenu);
    return NULL;
}

void CWnd::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    UNUSED(nIDCtl);
    if (lpDrawItemStruct->CtlType != ODT_MENU && ReflectLastMsg(lpDrawItemStruct->hwndItem)) return;
    Default();
}

void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (lpMeasureItemStruct->CtlType != ODT_MENU) {
        HWND hCtl = ::GetDlgItem(m_hWnd, nIDCtl);
        if (hCtl != NULL && ReflectLastMsg(hCtl)) return;
    }
    Default();
}

void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL)
{
    Default();
}
