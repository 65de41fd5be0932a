// The host answers the questions of a run by itself when it does not run interactively: each
// message box of the thread shows its text on one line in the output and is answered with Ja or OK.
#include "DemoApp.h"

#include <cstdio>

namespace {

const UINT_PTR kAntwortTimer = 0x5A4C;
HHOOK g_fragenHook = NULL;

void CALLBACK Antworte(HWND box, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(box, id);
    int knopf = ::GetDlgItem(box, IDYES) ? IDYES : IDOK;
    ::SendMessageA(::GetDlgItem(box, knopf), BM_CLICK, 0, 0);
}

// Shows each question on one line with the answer it gets, and answers it.
LRESULT CALLBACK AntwortHook(int code, WPARAM wParam, LPARAM lParam)
{
    HWND box = reinterpret_cast<HWND>(wParam);
    char klasse[16] = "";
    // Only message boxes carry the text static 0xFFFF; the host's own dialogs go on alone.
    HWND text = code == HCBT_ACTIVATE ? ::GetDlgItem(box, 0xFFFF) : NULL;
    if (text != NULL && ::GetClassNameA(box, klasse, sizeof klasse) && lstrcmpA(klasse, "#32770") == 0
        && !::GetPropA(box, "QvBeantwortet")) {
        ::SetPropA(box, "QvBeantwortet", reinterpret_cast<HANDLE>(1));
        char zeichen[512] = "";
        ::GetWindowTextA(text, zeichen, sizeof zeichen);
        CString zeile(zeichen);
        zeile.Replace("\r", "");
        zeile.Replace("\n", " ");
        while (zeile.Replace("  ", " ") > 0) {
        }
        zeile.Trim();
        printf("    Frage: %s [%s]\n", (const char*)zeile, ::GetDlgItem(box, IDYES) ? "Ja" : "OK");
        ::SetTimer(box, kAntwortTimer, 200, Antworte);
    }
    return ::CallNextHookEx(g_fragenHook, code, wParam, lParam);
}

} // namespace

void DemoBeantworteFragen(bool an)
{
    if (an && g_fragenHook == NULL)
        g_fragenHook = ::SetWindowsHookExA(WH_CBT, AntwortHook, NULL, ::GetCurrentThreadId());
    if (!an && g_fragenHook != NULL) {
        ::UnhookWindowsHookEx(g_fragenHook);
        g_fragenHook = NULL;
    }
}
