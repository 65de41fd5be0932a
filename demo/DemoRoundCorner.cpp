// Step 7: a window with two round-corner frames, styled by attribute texts: a caption bar with
// a gradient, rounded top corners and two title buttons, and a flat frame like the grid's search
// bar. Unless the host runs interactively, the window clicks its first title button, checks that
// the button's message arrived, and closes.
#include "DemoApp.h"
#include "controls/roundcorner/QvRoundCorner.h"

#include <cstdio>
#include <vector>

namespace {
const UINT kButtonClose = 4001;
const UINT kButtonPrint = 4002;
const int kWindowWidth = 380;
const int kFrameWidth = kWindowWidth - 30;

std::vector<LPARAM> g_titleButtons;

// A 14x14 button bitmap on magenta (transparent): a cross or a bar in the given colour.
HBITMAP ButtonBitmap(COLORREF colour, bool cross)
{
    HDC screen = ::GetDC(NULL);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 14, 14);
    HDC dc = ::CreateCompatibleDC(screen);
    HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);
    HBRUSH magenta = ::CreateSolidBrush(CQvRoundCorner::s_clrTransparent);
    RECT all = {0, 0, 14, 14};
    ::FillRect(dc, &all, magenta);
    ::DeleteObject(magenta);
    HPEN pen = ::CreatePen(PS_SOLID, 2, colour);
    HGDIOBJ oldPen = ::SelectObject(dc, pen);
    if (cross) {
        ::MoveToEx(dc, 3, 3, NULL);
        ::LineTo(dc, 11, 11);
        ::MoveToEx(dc, 10, 3, NULL);
        ::LineTo(dc, 2, 11);
    } else {
        ::Rectangle(dc, 2, 4, 12, 10);
    }
    ::SelectObject(dc, oldPen);
    ::DeleteObject(pen);
    ::SelectObject(dc, oldBitmap);
    ::DeleteDC(dc);
    ::ReleaseDC(NULL, screen);
    return bitmap;
}

LRESULT CALLBACK DemoWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SS_TITLEBUTTON:
        g_titleButtons.push_back(lParam);
        if (lParam == kButtonClose)
            ::PostMessage(hWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_TIMER:
        // Clicks the first title button of the caption bar (the child with id 1).
        ::KillTimer(hWnd, kAutoTimer);
        ::SendMessage(::GetDlgItem(hWnd, 1), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kFrameWidth - 15, 13));
        return 0;
    case WM_CLOSE:
        ::DestroyWindow(hWnd);
        return 0;
    }
    return ::DefWindowProcA(hWnd, message, wParam, lParam);
}

HWND CreateDemoWindow()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DemoWindowProc;
    wc.hInstance = ::GetModuleHandleA(NULL);
    wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = "QvDemoRundeEcken";
    ::RegisterClassA(&wc);
    return ::CreateWindowExA(0, wc.lpszClassName, "Rahmen mit runden Ecken", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                             120, 120, kWindowWidth, 170, NULL, NULL, wc.hInstance, NULL);
}

// Shows the window with its frames until it is closed; returns the title buttons clicked.
std::vector<LPARAM> ShowRoundCornerWindow(bool autoClick)
{
    g_titleButtons.clear();
    CQvRoundCorner::RegisterRoundCornerClass(NULL);
    HWND hWnd = CreateDemoWindow();
    CWnd* parent = CWnd::FromHandle(hWnd);
    HBITMAP closeNormal = ButtonBitmap(RGB(40, 60, 120), true), closeHot = ButtonBitmap(RGB(200, 0, 0), true);
    HBITMAP printNormal = ButtonBitmap(RGB(40, 60, 120), false), printHot = ButtonBitmap(RGB(200, 0, 0), false);
    {
        CQvRoundCorner caption, search;
        caption.Create("", WS_CHILD, CRect(12, 12, 12 + kFrameWidth, 38), parent, 1);
        caption.SetAttributes("color:(#FFC8D7F2,#FF7094D6,1);border:1px #FF9BB4E3;radius-top:10;");
        caption.SetWindowText("Zahlungsauftr\xE4ge");
        caption.AddTitleButton(kButtonClose, closeNormal, closeHot, NULL);
        caption.AddTitleButton(kButtonPrint, printNormal, printHot, NULL);
        caption.ShowWindow(SW_SHOW);
        search.Create("", WS_CHILD, CRect(12, 50, 12 + kFrameWidth, 110), parent, 2);
        search.SetAttributes("color:(#FFE6E6E6,#FFE6E6E6,1)");
        search.SetAttributes("radius:6;border:1px #FFA0A0A0");
        search.SetWindowText("Suchen und Filtern");
        search.ShowWindow(SW_SHOW);
        ::ShowWindow(hWnd, SW_SHOW);
        if (autoClick)
            ::SetTimer(hWnd, kAutoTimer, 300, NULL);
        MSG msg;
        while (::IsWindow(hWnd) && ::GetMessageA(&msg, NULL, 0, 0) > 0) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    for (HBITMAP bitmap : {closeNormal, closeHot, printNormal, printHot})
        ::DeleteObject(bitmap);
    return g_titleButtons;
}
}

void DemoRoundCornerPicture()
{
    ShowRoundCornerWindow(false);
}

bool DemoRoundCorner(bool interactive)
{
    printf("\nRahmen mit runden Ecken:\n");
    const std::vector<LPARAM> clicked = ShowRoundCornerWindow(!interactive);
    for (LPARAM id : clicked)
        printf("  Titelknopf %ld gemeldet\n", (long)id);
    return interactive || (clicked.size() == 1 && clicked[0] == (LPARAM)kButtonClose);
}
