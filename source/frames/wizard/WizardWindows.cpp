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

bool IsUserInput(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

void DropWaitingInput(HWND window)
{
    if (window == NULL || !::IsWindow(window))
        return;
    const UINT ranges[][2] = {{WM_KEYFIRST, WM_KEYLAST}, {WM_MOUSEFIRST, WM_MOUSELAST}, {WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK}};
    MSG msg;
    for (const auto& range : ranges)
        while (::PeekMessageA(&msg, window, range[0], range[1], PM_REMOVE | PM_NOYIELD)) {
            // The system hands out a waiting quit whatever the filter: it stays for the loops.
            if (msg.message == WM_QUIT) {
                ::PostQuitMessage((int)msg.wParam);
                return;
            }
        }
    // A press made before, whose release was among the input dropped, ends without effect: the
    // window that holds the mouse for it lets go (a button then shows itself up and clicks not).
    HWND capture = ::GetCapture();
    if (capture != NULL && (capture == window || ::IsChild(window, capture)))
        ::ReleaseCapture();
}

} // namespace WizardWindows
