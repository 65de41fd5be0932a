// The dialogs of the payment road, answered by the host itself.
#include "DemoDialogFuehrer.h"
#include "FilePrinter.h"
#include "../resources/Remitto/wizard_overview_ids.h"

#include <cstdio>

namespace {

const UINT_PTR kFuehrerTimer = 0x5A46;
const char kBeantwortet[] = "QvDemoBeantwortet";
const UINT kDruckerListe = 1139;    // the print dialog's printer list
const UINT kMeldungsText = 0xFFFF;  // the text of a message box
const UINT kDateiName = 1148;       // the file dialog's name box
const UINT kDateiNameAlt = 1152;

CString Fenstertext(HWND fenster)
{
    char text[512] = "";
    ::GetWindowTextA(fenster, text, sizeof text);
    CString zeile(text);
    zeile.Trim();
    return zeile.SpanExcluding("\r\n");
}

void Klicke(HWND dialog, int id)
{
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)::GetDlgItem(dialog, id));
}

// Lets the messages that a focus change posted reach their windows.
void Verarbeite()
{
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

HWND ErstesEdit(HWND dialog)
{
    return ::FindWindowExA(dialog, NULL, "Edit", NULL);
}

} // namespace

CDemoDialogFuehrer* CDemoDialogFuehrer::s_pAktiv = NULL;

CDemoDialogFuehrer::CDemoDialogFuehrer(const CString& ausgabe, long blz)
    : m_hook(NULL), m_strAusgabe(ausgabe), m_lBlz(blz), m_nAntwort(IDYES), m_nBankDialoge(0)
{
    s_pAktiv = this;
    m_hook = ::SetWindowsHookExA(WH_CBT, Hook, NULL, ::GetCurrentThreadId());
}

CDemoDialogFuehrer::~CDemoDialogFuehrer()
{
    if (m_hook != NULL)
        ::UnhookWindowsHookEx(m_hook);
    s_pAktiv = NULL;
}

LRESULT CALLBACK CDemoDialogFuehrer::Hook(int code, WPARAM wParam, LPARAM lParam)
{
    HWND dialog = reinterpret_cast<HWND>(wParam);
    char klasse[16] = "";
    // Every dialog once, once it is up (a dialog may be activated before its WM_INITDIALOG).
    if (code == HCBT_ACTIVATE && s_pAktiv != NULL && ::GetClassNameA(dialog, klasse, sizeof klasse) &&
        lstrcmpA(klasse, "#32770") == 0 && !::GetPropA(dialog, kBeantwortet)) {
        ::SetPropA(dialog, kBeantwortet, reinterpret_cast<HANDLE>(1));
        ::SetTimer(dialog, kFuehrerTimer, 200, Handle);
    }
    return ::CallNextHookEx(NULL, code, wParam, lParam);
}

void CALLBACK CDemoDialogFuehrer::Handle(HWND dialog, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(dialog, id);
    CDemoDialogFuehrer* fuehrer = s_pAktiv;
    if (fuehrer == NULL || !::IsWindow(dialog) || ::GetPropA(dialog, kDemoSelbstGefuehrt))
        return;
    if (::GetDlgItem(dialog, IDC_ZVK_BANK_SPEICHERN) != NULL && ::GetDlgItem(dialog, IDC_ZVK_BANK_BLZ) != NULL)
        fuehrer->Bankdialog(dialog);
    else if (::GetDlgItem(dialog, kDruckerListe) != NULL)
        fuehrer->Druckdialog(dialog);
    else if (ErstesEdit(dialog) != NULL || ::GetDlgItem(dialog, kDateiName) != NULL)
        fuehrer->Dateiname(dialog);
    else
        fuehrer->Meldung(dialog);
}

// Types the bank code, leaves the field (the lookup fills the bank's name) and saves.
void CDemoDialogFuehrer::Bankdialog(HWND dialog)
{
    ++m_nBankDialoge;
    printf("    Dialog \"%s\": BLZ %ld eingegeben\n", (const char*)Fenstertext(dialog), m_lBlz);
    ::SetFocus(::GetDlgItem(dialog, IDC_ZVK_BANK_BLZ));
    ::SetDlgItemInt(dialog, IDC_ZVK_BANK_BLZ, (UINT)m_lBlz, FALSE);
    ::SetFocus(::GetDlgItem(dialog, IDC_ZVK_BANK_KONTO));
    Verarbeite();
    char bank[128] = "";
    ::GetDlgItemTextA(dialog, IDC_ZVK_BANK_BANKNAME, bank, sizeof bank);
    m_strBank = bank;
    printf("      Bankleitzahlen-Suche: \"%s\"; gespeichert\n", bank);
    Klicke(dialog, IDC_ZVK_BANK_SPEICHERN);
}

void CDemoDialogFuehrer::Druckdialog(HWND dialog)
{
    HWND liste = ::GetDlgItem(dialog, kDruckerListe);
    ::SendMessageA(liste, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)FilePrinter::Name());
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kDruckerListe, CBN_SELCHANGE), (LPARAM)liste);
    printf("    Dialog \"%s\": Drucker \"%s\" gew\xE4hlt\n", (const char*)Fenstertext(dialog), FilePrinter::Name());
    ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

// The question where the pages of a printer on the port "FILE:" go: into the road's file.
void CDemoDialogFuehrer::Dateiname(HWND dialog)
{
    if (!::SetDlgItemTextA(dialog, kDateiName, m_strAusgabe) && !::SetDlgItemTextA(dialog, kDateiNameAlt, m_strAusgabe))
        ::SetWindowTextA(ErstesEdit(dialog), m_strAusgabe);
    printf("    Dialog \"%s\": %s\n", (const char*)Fenstertext(dialog), (const char*)m_strAusgabe);
    ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

void CDemoDialogFuehrer::Meldung(HWND box)
{
    int knopf = ::GetDlgItem(box, m_nAntwort) ? m_nAntwort : ::GetDlgItem(box, IDYES) ? IDYES : IDOK;
    HWND text = ::GetDlgItem(box, kMeldungsText);
    printf("    %s: %s\n", (const char*)Fenstertext(box), text ? (const char*)Fenstertext(text) : "");
    Klicke(box, knopf);
}
