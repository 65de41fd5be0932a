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
#include "../resources/Remitto/wizard_overview_ids.h"

#include <cstdio>

namespace {

const UINT_PTR kSchrittTimer = 0x5A57;
const int kLetzterSchritt = 30;  // a road that has not ended by then is cancelled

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

CDemoZahlungswegSheet::CDemoZahlungswegSheet(bool automatisch)
    : CZvkSheet((CWnd*)NULL, &theApp), m_bAutomatisch(automatisch), m_bBeschaeftigt(false), m_nSchritt(0),
      m_nGespeichert(0)
{
}

void CDemoZahlungswegSheet::Vorbereiten(CZahlungsVerkehr& zv, const CString& dtaOrdner)
{
    SetZahlungsVerkehr(&zv);
    m_cZahlungsArt = ZA_DTA;
    m_strDtaVerzeichnis = dtaOrdner;
    AddPage(&m_pageListe);
}

void CDemoZahlungswegSheet::ErstelleZahlungsListe()
{
    printf("  Auftr\xE4ge des Hosts:\n");
    for (const WegAuftrag& auftrag : kAuftraege) {
        CZahlungsSatz satz(m_pZahlungsVerkehr->GetZahlungsArt(), LAND_DEUTSCHLAND);
        satz.SetSatz(auftrag.name, "", auftrag.konto, "Beispielbank", auftrag.blz, auftrag.betrag, BK_EUR,
                     auftrag.zweck, "", "51000");
        satz.m_lHost3 = auftrag.kundennummer;
        m_pZahlungsVerkehr->InsertZahlung(&satz);
        CString pruefung = satz.m_nFehler == 0 ? CString("in Ordnung") : ZvkFehlerText(satz.m_nFehler, LAND_DEUTSCHLAND);
        pruefung.Trim();
        printf("    %-24s BLZ %08ld %10s EUR  %s\n", auftrag.name, auftrag.blz,
               (const char*)FormatBetrag(auftrag.betrag, 2), (const char*)pruefung.SpanExcluding("\r\n"));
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
    printf("  Neue Bankverbindung f\xFCr Kunde %ld (%s) gespeichert: BLZ %08ld, %s, Konto %s\n", satz->m_lHost3,
           (const char*)satz->m_strName1, satz->m_lBLZ, (const char*)satz->m_strBank, (const char*)satz->m_strKonto);
}

BOOL CDemoZahlungswegSheet::OnInitDialog()
{
    ::SetPropA(m_hWnd, kDemoSelbstGefuehrt, reinterpret_cast<HANDLE>(1));
    BOOL ergebnis = CZvkSheet::OnInitDialog();
    if (m_bAutomatisch)
        SetTimer(kSchrittTimer, 300, NULL);
    return ergebnis;
}

LRESULT CDemoZahlungswegSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == kSchrittTimer) {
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

// One step a tick: the overview as it stands, the payment proposal, then "Ueberweisen".
void CDemoZahlungswegSheet::Schritt()
{
    switch (m_nSchritt++) {
    case 0:
        ZeigeUebersicht();
        break;
    case 1:
        printf("  Zahlungsvorschlag drucken:\n");
        m_pageListe.SendDlgItemMessage(IDC_ZVK_LISTE_DRUCKEN, BM_CLICK);
        break;
    case 2:
        printf("  \xDC" "berweisen:\n");
        SendDlgItemMessage(IDC_QV_FORWARD, BM_CLICK);
        break;
    default:
        if (m_nSchritt > kLetzterSchritt) {
            KillTimer(kSchrittTimer);
            PostMessage(WM_COMMAND, IDCANCEL);
        }
        break;
    }
}

// The grid's rows with their error mark and tick, and the page's counters.
void CDemoZahlungswegSheet::ZeigeUebersicht()
{
    CQorSheet& grid = m_pageListe.GetGrid();
    printf("  \xDC" "bersicht (%s):\n", (const char*)Text(m_pageListe, IDC_ZVK_LISTE_HINWEIS));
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
