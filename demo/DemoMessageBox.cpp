// Step 9: the message box that can be switched off. The first call shows it; unless the host
// runs interactively, the box ticks its check box and answers "Ja" by itself. The second call
// stays silent and gives the answer remembered with the tick ("Ja", not the default "Nein").
#include "DemoApp.h"
#include "frames/dialogs/QvExtMessageBox.h"

#include <cstdio>

namespace {
const char kKeyPath[] = "Software\\Quorvel\\QvExtMessageBoxes";
const char kValueName[] = "BeispielHinweis";
const char kText[] = "Die Zahlungen wurden gespeichert.\nSollen sie jetzt ausgef\xFChrt werden?";
const UINT_PTR kBoxTimer = 0x4D42;
HHOOK g_boxHook = NULL;

void CALLBACK TickAndAnswer(HWND box, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(box, id);
    ::SendMessageA(::GetDlgItem(box, CQvExtMessageBox::IDC_DO_NOT_AGAIN), BM_CLICK, 0, 0);
    ::SendMessageA(::GetDlgItem(box, IDYES), BM_CLICK, 0, 0);
}

LRESULT CALLBACK AnswerHook(int code, WPARAM wParam, LPARAM lParam)
{
    char className[16] = "";
    if (code == HCBT_ACTIVATE && ::GetClassNameA((HWND)wParam, className, sizeof(className)) &&
        lstrcmpA(className, "#32770") == 0)
        ::SetTimer((HWND)wParam, kBoxTimer, 300, TickAndAnswer);
    return ::CallNextHookEx(g_boxHook, code, wParam, lParam);
}

int AskOnce(const char* valueName = kValueName)
{
    CQvExtMessageBox box(NULL);
    box.SetRegistrypath(HKEY_CURRENT_USER, kKeyPath, valueName);
    return box.ExtMessageBox(kText, "Beispiel-Host", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
}
} // namespace

void DemoMessageBoxPicture()
{
    AskOnce("BeispielBild");
}

bool DemoMessageBox(bool interactive)
{
    printf("\nAbschaltbare Meldung:\n");
    HKEY key;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kKeyPath, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
        ::RegDeleteValueA(key, kValueName);
        ::RegCloseKey(key);
    }
    if (!interactive) g_boxHook = ::SetWindowsHookExA(WH_CBT, AnswerHook, NULL, ::GetCurrentThreadId());
    int first = AskOnce();
    if (g_boxHook != NULL) ::UnhookWindowsHookEx(g_boxHook);
    g_boxHook = NULL;
    bool ticked = CQvExtMessageBox::IsSavedCheckON(HKEY_CURRENT_USER, kKeyPath, kValueName);
    printf("  erster Aufruf: Antwort %s, abgeschaltet: %s\n", first == IDYES ? "Ja" : "Nein", ticked ? "ja" : "nein");
    if (!ticked) return interactive;
    int second = AskOnce();
    printf("  zweiter Aufruf: ohne Anzeige, Antwort %s\n", second == IDYES ? "Ja" : "Nein");
    return interactive || (first == IDYES && second == IDYES);
}
