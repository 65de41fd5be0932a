#include "MenuDriver.h"

namespace MenuDriver {
namespace {
std::vector<UINT> g_keys;
bool g_seen = false;
HMENU g_menu = NULL;
UINT_PTR g_timer = 0;

BOOL CALLBACK FindMenuWindow(HWND hwnd, LPARAM param)
{
    char name[16] = {};
    GetClassNameA(hwnd, name, sizeof name);
    if (lstrcmpA(name, "#32768") == 0 && IsWindowVisible(hwnd)) {
        *reinterpret_cast<HWND*>(param) = hwnd;
        return FALSE;
    }
    return TRUE;
}

HWND VisibleMenuWindow()
{
    HWND found = NULL;
    EnumThreadWindows(GetCurrentThreadId(), FindMenuWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
{
    HWND menu = VisibleMenuWindow();
    if (menu == NULL)
        return;
    KillTimer(NULL, g_timer);
    g_timer = 0;
    g_seen = true;
    g_menu = (HMENU)SendMessageA(menu, MN_GETHMENU, 0, 0);
    if (g_keys.empty()) {
        EndMenu();
        return;
    }
    for (UINT key : g_keys) {
        PostMessageA(menu, WM_KEYDOWN, key, 1);
        PostMessageA(menu, WM_KEYUP, key, 0xC0000001);
    }
}
}

void Arm(const std::vector<UINT>& keys)
{
    g_keys = keys;
    g_seen = false;
    g_menu = NULL;
    if (g_timer != 0)
        KillTimer(NULL, g_timer);
    g_timer = SetTimer(NULL, 0, 30, Tick);
}

bool MenuSeen()
{
    return g_seen;
}

HMENU SeenMenu()
{
    return g_menu;
}
}
