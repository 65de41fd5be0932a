// Small window queries shared by the wizard sheet and its pages.
#include "WizardWindows.h"
#include "foundation/dialog/Dialog3d.h"

namespace WizardWindows {

bool HasClass(HWND hWnd, const char* className)
{
    char name[64] = {};
    ::GetClassNameA(hWnd, name, sizeof(name));
    return lstrcmpiA(name, className) == 0;
}

bool IsTabStop(HWND hWnd)
{
    return (::GetWindowLongA(hWnd, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED | WS_TABSTOP)) == (WS_VISIBLE | WS_TABSTOP);
}

void SendPaletteRequest(HDC dc)
{
    CWinApp* app = AfxGetApp();
    if (app != NULL && app->m_pMainWnd != NULL && app->m_pMainWnd->GetSafeHwnd() != NULL)
        app->m_pMainWnd->SendMessage(UWM_HOST_PALETTE, 0, (LPARAM)dc);
}

} // namespace WizardWindows
