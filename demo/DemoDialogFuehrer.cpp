// The dialogs of the payment road, answered by the host itself.
#include "DemoDialogFuehrer.h"
#include "FilePrinter.h"
#include "../resources/Remitto/einzel_ids.h"
#include "../resources/Remitto/wizard_overview_ids.h"

#include <cstdio>

namespace {

const UINT_PTR kFuehrerTimer = 0x5A46;
const char kBeantwortet[] = "QvDemoBeantwortet";
const UINT kDruckerListe = 1139;    // the print dialog's printer list
const UINT kEinrichtenListe = 1136; // the print setup dialog's printer list
const UINT kPapierQuelle = 1138;    // and its paper source, which no file dialog has
const UINT kMeldungsText = 0xFFFF;  // the text of a message box
const UINT kDateiName = 1148;       // the file dialog's name box
const UINT kDateiNameAlt = 1152;

// The text of a window on one line.
CString Fenstertext(HWND fenster)
{
    char text[1024] = "";
    ::GetWindowTextA(fenster, text, sizeof text);
    return DemoEinzeilig(text);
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

bool IstDruckdialog(HWND dialog)
{
    return ::GetDlgItem(dialog, kDruckerListe) != NULL ||
           (::GetDlgItem(dialog, kEinrichtenListe) != NULL && ::GetDlgItem(dialog, kPapierQuelle) != NULL);
}

bool IstErgebnisdialog(HWND dialog)
{
    return ::GetDlgItem(dialog, IDC_ZVK_SPEICHERN) != NULL &&
           (::GetDlgItem(dialog, IDC_ZVK_PROT_GRID) != NULL || ::GetDlgItem(dialog, IDC_ZVK_STMT_GRID) != NULL);
}

void DruckeZeile(HWND dialog, int id)
{
    HWND zeile = ::GetDlgItem(dialog, id);
    if (zeile != NULL && ::IsWindowVisible(zeile))
        printf("      %s\n", (const char*)Fenstertext(zeile));
}

} // namespace

CString DemoEinzeilig(const CString& text)
{
    CString zeile = text;
    zeile.Replace('\r', ' ');
    zeile.Replace('\n', ' ');
    while (zeile.Replace("  ", " ") > 0) {
    }
    zeile.Trim();
    return zeile;
}

CDemoDialogFuehrer* CDemoDialogFuehrer::s_pAktiv = NULL;

CDemoDialogFuehrer::CDemoDialogFuehrer(const CString& ausgabe, long blz)
    : m_hook(NULL), m_strAusgabe(ausgabe), m_lBlz(blz), m_nAntwort(IDYES), m_nBankDialoge(0), m_nDateien(0)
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
        ::SetTimer(dialog, kFuehrerTimer, 100, Handle);
    }
    return ::CallNextHookEx(NULL, code, wParam, lParam);
}

void CALLBACK CDemoDialogFuehrer::Handle(HWND dialog, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(dialog, id);
    CDemoDialogFuehrer* fuehrer = s_pAktiv;
    if (fuehrer == NULL || !::IsWindow(dialog) || ::GetPropA(dialog, kDemoSelbstGefuehrt))
        return;
    // The print dialog has an edit 1152 (the first page), as the old-style file dialog has.
    if (::GetDlgItem(dialog, IDC_ZVK_BANK_SPEICHERN) != NULL && ::GetDlgItem(dialog, IDC_ZVK_BANK_BLZ) != NULL)
        fuehrer->Bankdialog(dialog);
    else if (IstErgebnisdialog(dialog))
        fuehrer->Ergebnisdialog(dialog);
    else if (::GetDlgItem(dialog, kDateiName) == NULL && IstDruckdialog(dialog))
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
    const UINT id = ::GetDlgItem(dialog, kDruckerListe) != NULL ? kDruckerListe : kEinrichtenListe;
    HWND liste = ::GetDlgItem(dialog, id);
    ::SendMessageA(liste, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)FilePrinter::Name());
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), (LPARAM)liste);
    printf("    Dialog \"%s\": Drucker \"%s\" gew\xE4hlt\n", (const char*)Fenstertext(dialog), FilePrinter::Name());
    ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

// A question for a file (where the pages of a printer on the port "FILE:" go, where a protocol
// is saved): the road's file.
void CDemoDialogFuehrer::Dateiname(HWND dialog)
{
    CString datei = m_strAusgabe;
    if (datei.Find("%d") >= 0)
        datei.Format(m_strAusgabe, m_nDateien + 1);
    ++m_nDateien;
    if (!::SetDlgItemTextA(dialog, kDateiName, datei) && !::SetDlgItemTextA(dialog, kDateiNameAlt, datei))
        ::SetWindowTextA(ErstesEdit(dialog), datei);
    printf("    Dialog \"%s\": %s\n", (const char*)Fenstertext(dialog), (const char*)datei);
    ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

// The result protocol or the account statement: what it says, then "Speichern" (whose file
// dialog this driver answers in the click's own loop) and "Schliessen".
void CDemoDialogFuehrer::Ergebnisdialog(HWND dialog)
{
    printf("    Dialog \"%s\":\n", (const char*)Fenstertext(dialog));
    // The protocol's summary and the statement's new balance share the id 1018.
    for (int id : {IDC_ZVK_STMT_TITEL, IDC_ZVK_STMT_ANZAHL, IDC_ZVK_STMT_SALDO_ALT, IDC_ZVK_PROT_SUMME})
        DruckeZeile(dialog, id);
    Klicke(dialog, IDC_ZVK_SPEICHERN);
    if (::IsWindow(dialog))
        ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

void CDemoDialogFuehrer::Meldung(HWND box)
{
    int knopf = ::GetDlgItem(box, m_nAntwort) ? m_nAntwort : ::GetDlgItem(box, IDYES) ? IDYES : IDOK;
    HWND text = ::GetDlgItem(box, kMeldungsText);
    CString antwort = Fenstertext(::GetDlgItem(box, knopf));
    antwort.Remove('&');
    printf("    %s: %s [%s]\n", (const char*)Fenstertext(box), text ? (const char*)Fenstertext(text) : "",
           (const char*)antwort);
    Klicke(box, knopf);
}
