// The sample host's payment sheet of the payment road.
#include "DemoZahlungswegSheet.h"
#include "DemoApp.h"
#include "DemoDialogFuehrer.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkBetrag.h"
#include "engine/ZvkFehler.h"
#include "frames/wizard/QV_AssistentSheet.h"
#include "grid/sheet/QorSheet.h"
#include "../resources/Remitto/wizard_ids.h"
#include "../resources/Remitto/wizard_overview_ids.h"
#include "../resources/Remitto/wizard_pages_ids.h"

#include <cstdio>
#include <map>

namespace {

const UINT_PTR kWegTimer = 0x5A57;
const int kLetzterSchritt = 100;  // a road that has not ended by then is cancelled

struct WegAuftrag {
    const char* name;
    const char* konto;
    long blz;
    double betrag;
    const char* zweck;
    long kundennummer;  // the host's key of the receiver
};

// The third order carries a bank code of seven digits.
const WegAuftrag kAuftraege[] = {
    {"B\xFCrobedarf Schmitz KG", "4711008150", 37050198, 1249.90, "Rechnung 2026-117", 0},
    {"Stadtwerke K\xF6ln", "123456789", 37050198, 310.00, "Kundennr. 55120", 0},
    {"Druckerei Wei\xDF", "98765", 3704004, 455.60, "Rechnung 88", 1043},
    {"Fuhrpark Meyer", "5566778", 20050550, 899.45, "Wartung Mai", 0},
    {"Kanzlei Brandt", "7700112", 37040044, 620.00, "Beratung April", 0},
};

// The bank connections of receivers that the bank dialog corrected, by the host's key: the
// host's receiver data, which every later list is made from.
struct Bankverbindung {
    long blz;
    CString bank;
};
std::map<long, Bankverbindung> g_korrekturen;

// The payment kind of each road (the statement road has none).
char Zahlungsart(DemoWeg weg)
{
    switch (weg) {
    case DEMO_WEG_DTAUS:
        return ZA_DTA;
    case DEMO_WEG_FORMULAR:
        return ZA_UEBERWEISUNG;
    case DEMO_WEG_STARMONEY:
        return ZA_STARMONEY;
    case DEMO_WEG_ONLINE:
        return ZA_ONLINE_UEBERWEISUNG;
    default:
        return ZA_KEINE;
    }
}

// Chooses the entry of a combo box as a user does; false when it has no such entry.
bool WaehleEintrag(CWnd& seite, int id, const char* eintrag)
{
    HWND liste = ::GetDlgItem(seite.m_hWnd, id);
    if (::SendMessageA(liste, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)eintrag) == CB_ERR)
        return false;
    seite.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), (LPARAM)liste);
    return true;
}

CString Text(CWnd& seite, int id)
{
    CString text;
    seite.GetDlgItemText(id, text);
    return text;
}

} // namespace

void DemoZahlungswegAbsender(CZahlungsVerkehr& zv)
{
    zv.SetAbsenderBankVerb("Firma Muster GmbH", "1234567", 37050198, "Sparkasse K\xF6lnBonn", "",
                           "DE89370501980001234567");
    zv.SetAbsenderAdresse("Hauptstr. 1", "50667", "K\xF6ln");
}

CDemoZahlungswegSheet::CDemoZahlungswegSheet(bool automatisch, DemoWeg weg)
    : CZvkSheet((CWnd*)NULL, &theApp), m_bAutomatisch(automatisch), m_weg(weg), m_bBeschaeftigt(false),
      m_nSchritte(0), m_pSeite(NULL), m_nSeitenSchritt(0), m_nGespeichert(0)
{
}

void CDemoZahlungswegSheet::Vorbereiten(CZahlungsVerkehr& zv, const CString& ordner)
{
    SetZahlungsVerkehr(&zv);
    m_strDtaVerzeichnis = ordner;
    m_nVisibleOnTree = ZVK_TREE_UEBERWEISUNG | ZVK_TREE_DTA | ZVK_TREE_STARMONEY | ZVK_TREE_ONLINE;
    switch (m_weg) {
    case DEMO_WEG_DTAUS:
        m_cZahlungsArt = ZA_DTA;
        break;
    case DEMO_WEG_AUSZUG:
        AddPage(&m_pageKontoAuszug);
        return;
    default:
        AddPage(&m_pageZiel);
        break;
    }
    if (m_weg == DEMO_WEG_FORMULAR)
        AddPage(&m_pageFormular);
    AddPage(&m_pageListe);
}

void CDemoZahlungswegSheet::SetAuszugZeitraum(const CDate& von, const CDate& bis)
{
    m_datAuszugVon = von;
    m_datAuszugBis = bis;
}

void CDemoZahlungswegSheet::ErstelleZahlungsListe()
{
    printf("  Auftr\xE4ge des Hosts:\n");
    for (const WegAuftrag& auftrag : kAuftraege) {
        auto korrektur = g_korrekturen.find(auftrag.kundennummer);
        const bool korrigiert = auftrag.kundennummer != 0 && korrektur != g_korrekturen.end();
        const long blz = korrigiert ? korrektur->second.blz : auftrag.blz;
        CZahlungsSatz satz(m_pZahlungsVerkehr->GetZahlungsArt(), LAND_DEUTSCHLAND);
        satz.SetSatz(auftrag.name, "", auftrag.konto, korrigiert ? korrektur->second.bank : CString("Beispielbank"), blz,
                     auftrag.betrag, BK_EUR, auftrag.zweck, "", "51000");
        satz.m_lHost3 = auftrag.kundennummer;
        m_pZahlungsVerkehr->InsertZahlung(&satz);
        const CString pruefung =
            satz.m_nFehler == 0 ? CString("in Ordnung") : DemoEinzeilig(ZvkFehlerText(satz.m_nFehler, LAND_DEUTSCHLAND));
        printf("    %-24s BLZ %08ld %10s EUR  %s%s\n", auftrag.name, blz, (const char*)FormatBetrag(auftrag.betrag, 2),
               (const char*)pruefung, korrigiert ? " (Bankverbindung korrigiert)" : "");
    }
}

// Bank connections may be corrected; the dialog's title says so.
int CDemoZahlungswegSheet::GetBank(CZahlungsSatz*, CString& titel)
{
    titel = "Korrektur der Bankverbindung";
    return 1;
}

// A host would write the corrected connection into its receiver's master data.
void CDemoZahlungswegSheet::SetBank(CZahlungsSatz* satz)
{
    ++m_nGespeichert;
    g_korrekturen[satz->m_lHost3] = {satz->m_lBLZ, satz->m_strBank};
    printf("  Neue Bankverbindung f\xFCr Kunde %ld (%s) gespeichert: BLZ %08ld, %s, Konto %s\n", satz->m_lHost3,
           (const char*)satz->m_strName1, satz->m_lBLZ, (const char*)satz->m_strBank, (const char*)satz->m_strKonto);
}

BOOL CDemoZahlungswegSheet::OnInitDialog()
{
    ::SetPropA(m_hWnd, kDemoSelbstGefuehrt, reinterpret_cast<HANDLE>(1));
    BOOL ergebnis = CZvkSheet::OnInitDialog();
    if (m_bAutomatisch)
        SetTimer(kWegTimer, 100, NULL);
    return ergebnis;
}

LRESULT CDemoZahlungswegSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == kWegTimer) {
        // The timer also fires inside the print dialog's and the run's own message loops.
        if (!m_bBeschaeftigt && !IsBlocked()) {
            m_bBeschaeftigt = true;
            Schritt();
            m_bBeschaeftigt = false;
        }
        return 0;
    }
    return CZvkSheet::WindowProc(message, wParam, lParam);
}

// One step a tick on the active page; a road that has not ended after its steps is cancelled.
void CDemoZahlungswegSheet::Schritt()
{
    CQV_AssistentPage* seite = GetActivePage();
    if (seite != m_pSeite) {
        m_pSeite = seite;
        m_nSeitenSchritt = 0;
    }
    const int schritt = m_nSeitenSchritt++;
    bool weiter = false;
    if (seite == &m_pageZiel)
        weiter = SchrittZiel(schritt);
    else if (seite == &m_pageFormular)
        weiter = SchrittFormular(schritt);
    else if (seite == &m_pageListe)
        weiter = SchrittListe(schritt);
    else if (seite == &m_pageKontoAuszug)
        weiter = SchrittAuszug(schritt);
    if (weiter)
        Weiter();
    if (++m_nSchritte > kLetzterSchritt) {
        KillTimer(kWegTimer);
        PostMessage(WM_COMMAND, IDCANCEL);
    }
}

// Forward, or on the last page the close button ("Ueberweisen", "Abholen").
void CDemoZahlungswegSheet::Weiter()
{
    CString text;
    GetDlgItemText(IDC_QV_FORWARD, text);
    text.Remove('&');
    printf("  Klick auf \"%s\":\n", (const char*)text);
    SendDlgItemMessage(IDC_QV_FORWARD, BM_CLICK);
}

// The road's kind in the tree; Forward checks the kind (for online payments the account).
bool CDemoZahlungswegSheet::SchrittZiel(int schritt)
{
    if (schritt > 0)
        return true;
    CZvkTree& baum = m_pageZiel.GetTree();
    HTREEITEM art = baum.FindItemByData(Zahlungsart(m_weg));
    baum.SelectItem(art);
    printf("  Zahlungsart: %s\n", (const char*)baum.GetItemText(art));
    return false;
}

// The host's form folder and form, then the printer ("Drucker..." opens the print setup).
bool CDemoZahlungswegSheet::SchrittFormular(int schritt)
{
    switch (schritt) {
    case 0:
        m_pageFormular.SetDlgItemText(IDC_ZVK_FORM_VERZEICHNIS, m_strFormularOrdner);
        m_pageFormular.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ZVK_FORM_VERZEICHNIS, CBN_KILLFOCUS),
                                   (LPARAM)::GetDlgItem(m_pageFormular.m_hWnd, IDC_ZVK_FORM_VERZEICHNIS));
        printf("  Formularverzeichnis: %s\n  Formular: \"%s\" %s\n", (const char*)m_strFormularOrdner,
               DemoFormularName(), WaehleEintrag(m_pageFormular, IDC_ZVK_FORM_LISTE, DemoFormularName()) ? "gew\xE4hlt" : "FEHLT");
        return false;
    case 1:
        printf("  Drucker w\xE4hlen:\n");
        m_pageFormular.SendDlgItemMessage(IDC_ZVK_FORM_DRUCKER, BM_CLICK);
        return false;
    default:
        return true;
    }
}

// The overview as it stands, on the DTAUS road the payment proposal, then "Ueberweisen".
bool CDemoZahlungswegSheet::SchrittListe(int schritt)
{
    if (schritt == 0) {
        ZeigeUebersicht();
        return false;
    }
    if (schritt == 1 && m_weg == DEMO_WEG_DTAUS) {
        printf("  Zahlungsvorschlag drucken:\n");
        m_pageListe.SendDlgItemMessage(IDC_ZVK_LISTE_DRUCKEN, BM_CLICK);
        return false;
    }
    return true;
}

// The period, then "Abholen".
bool CDemoZahlungswegSheet::SchrittAuszug(int schritt)
{
    if (schritt > 0)
        return true;
    m_pageKontoAuszug.m_datVon = m_datAuszugVon;
    m_pageKontoAuszug.m_datBis = m_datAuszugBis;
    m_pageKontoAuszug.UpdateData(FALSE);
    char von[QV_DATE_STRLEN + 1] = "", bis[QV_DATE_STRLEN + 1] = "";
    m_datAuszugVon.String(von, 6);
    m_datAuszugBis.String(bis, 6);
    printf("  Zeitraum: %s bis %s\n", von, bis);
    return false;
}

// The grid's rows with their error mark and tick, and the page's counters.
void CDemoZahlungswegSheet::ZeigeUebersicht()
{
    CQorSheet& grid = m_pageListe.GetGrid();
    printf("  \xDC" "bersicht (%s):\n", (const char*)DemoEinzeilig(Text(m_pageListe, IDC_ZVK_LISTE_HINWEIS)));
    for (long zeile = 1; zeile <= grid.lGetMaxRow(); ++zeile) {
        CString name, betrag;
        grid.bGetCellText(ZVK_SPALTE_NAME, zeile, name);
        grid.bGetCellText(ZVK_SPALTE_BETRAG, zeile, betrag);
        HBITMAP fehler = NULL;
        short haken = 0;
        grid.bGetCellBitmap(ZVK_SPALTE_FEHLER, zeile, fehler);
        grid.bGetCheckData(ZVK_SPALTE_AUSWAHL, zeile, haken);
        printf("    [%c] %-24s %10s  %s\n", haken ? 'x' : ' ', (const char*)name, (const char*)betrag,
               fehler != NULL ? "! fehlerhaft" : "in Ordnung");
    }
    printf("    Anzahl Datens\xE4tze: %s, Anzahl Fehler: %s, %s\n", (const char*)Text(m_pageListe, IDC_ZVK_LISTE_ANZAHL),
           (const char*)Text(m_pageListe, IDC_ZVK_LISTE_FEHLER), (const char*)Text(m_pageListe, IDC_ZVK_LISTE_SUMME));
}
