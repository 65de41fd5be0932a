// After the payment run: the payment wizard as a host runs it. The host derives its sheet, fills
// the executor's list from its sample orders and adds the kind page, the query page and the
// overview. On the kind page "Datentraegeraustausch" is chosen with a folder of the host's own,
// then the wizard goes on to the overview, whose "Ueberweisen" writes the DTAUS file. Unless the
// host runs interactively, the wizard chooses and presses by itself and every question is
// answered.
// Picture mode shows the sheet on each of its small pages, and the ask box.
#include "DemoApp.h"
#include "DemoOnlineVerzeichnis.h"
#include "DemoOrders.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkCodes.h"
#include "frames/wizard/QV_AssistentSheet.h"
#include "wizard/dialogs/AskMessageBox.h"
#include "wizard/sheet/ZvkSheet.h"
#include "../resources/Remitto/wizard_ids.h"

#include <cstdio>

namespace {

const UINT_PTR kAssistentTimer = 0x5A41;
const int kMaxSchritte = 40;

CString DtaOrdner()
{
    char temp[MAX_PATH] = {};
    ::GetTempPathA(sizeof temp, temp);
    CString ordner = CString(temp) + "QvBeispielAssistent";
    ::CreateDirectoryA(ordner, NULL);
    return ordner;
}

// The host's payment sheet: its list is the sample orders; without a user it walks by itself.
class CDemoZvkSheet : public CZvkSheet {
public:
    explicit CDemoZvkSheet(bool interactive) : CZvkSheet((CWnd*)NULL, &theApp), m_bInteractive(interactive) {}

    void ErstelleZahlungsListe() override
    {
        for (const DemoOrder& order : kDemoOrders) {
            CZahlungsSatz satz(m_pZahlungsVerkehr->GetZahlungsArt(), LAND_DEUTSCHLAND);
            satz.SetSatz(order.name, "", order.konto, "Beispielbank", order.blz, order.betrag, BK_EUR, order.zweck,
                         "", "51000");
            m_pZahlungsVerkehr->InsertZahlung(&satz);
        }
    }
    // The page the sheet goes on to by Forward once it is up (pictures of the later pages): the
    // kind page before it has written the status line, as for a user.
    void BeginneAuf(int seite) { m_nZielSeite = seite; }

protected:
    BOOL OnInitDialog() override
    {
        BOOL result = CZvkSheet::OnInitDialog();
        if (!m_bInteractive)
            SetTimer(kAssistentTimer, 300, NULL);
        for (int i = 0; i < m_nZielSeite; ++i)
            PostMessage(WM_COMMAND, IDC_QV_FORWARD);
        return result;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TIMER && wParam == kAssistentTimer) {
            Schritt();
            return 0;
        }
        return CZvkSheet::WindowProc(message, wParam, lParam);
    }

private:
    // One step a tick: the kind and its folder on the kind page, Forward on every page; a run
    // that does not end within its steps is cancelled.
    void Schritt()
    {
        if (IsBlocked())
            return;
        if (++m_nSchritte > kMaxSchritte) {
            KillTimer(kAssistentTimer);
            PostMessage(WM_COMMAND, IDCANCEL);
            return;
        }
        CQV_AssistentPage* seite = GetActivePage();
        if (seite == &m_pageZiel && m_pageZiel.GetZahlungsArt() != ZA_DTA) {
            CZvkTree& baum = m_pageZiel.GetTree();
            baum.SelectItem(baum.FindItemByData(ZA_DTA));
            m_pageZiel.SetDlgItemText(IDC_ZVK_ZIEL_DTA_VERZEICHNIS, DtaOrdner());
            return;
        }
        printf("  %s\n", (const char*)SeitenTitel(seite));
        SendDlgItemMessage(IDC_QV_FORWARD, BM_CLICK);
    }
    static CString SeitenTitel(CQV_AssistentPage* seite)
    {
        CString titel;
        if (seite != NULL && seite->m_hWnd != NULL)
            seite->GetWindowText(titel);
        return titel;
    }

    bool m_bInteractive;
    int m_nSchritte = 0;
    int m_nZielSeite = 0;
};

// The executor of the sample host: its sender's bank connection and address.
void Absender(CZahlungsVerkehr& zv)
{
    zv.SetAbsenderBankVerb("Firma Muster GmbH", "1234567", 37050198, "Beispielbank", "", "DE89370400440532013000");
    zv.SetAbsenderAdresse("Hauptstr. 1", "50667", "K\xF6ln");
}

// Which form page the picture's sheet holds: the pages after it are pictured without one, as
// Forward on the form page needs a form directory with forms.
enum class Formularseite { Keine, Inland, EU };

// Shows the sheet with the small pages, gone on by Forward to the page at index start (a picture).
void ZeigeSeite(int start, Formularseite formular = Formularseite::Keine)
{
    CZahlungsVerkehr zv(ZA_UEBERWEISUNG, &theApp);
    Absender(zv);
    CDemoZvkSheet sheet(true);
    sheet.SetZahlungsVerkehr(&zv);
    sheet.m_cZahlungsArt = ZA_UEBERWEISUNG;
    sheet.AddPage(&sheet.m_pageZiel);
    sheet.AddPage(&sheet.m_pageAbfrage);
    if (formular == Formularseite::EU)
        sheet.AddPage(&sheet.m_pageFormularEU);
    else if (formular == Formularseite::Inland)
        sheet.AddPage(&sheet.m_pageFormular);
    sheet.AddPage(&sheet.m_pageHintEuro);
    sheet.AddPage(&sheet.m_pageKontoAuszug);
    sheet.BeginneAuf(start);
    sheet.DoModal();
}

} // namespace

bool DemoZahlungsassistent(bool interactive)
{
    printf("\nZahlungsassistent (Datentr\xE4geraustausch):\n");
    CString datei = DtaOrdner() + "\\DTAUS1";
    ::DeleteFileA(datei);
    // The sheet registers the host with the online installation's database: the host's own.
    CDemoOnlineVerzeichnis installation;
    if (!installation.Bereit()) {
        printf("  Die Online-Installation ist von einem anderen Programm belegt.\n");
        return false;
    }
    CZahlungsVerkehr zv(ZA_KEINE, &theApp);
    Absender(zv);
    INT_PTR ergebnis;
    {
        CDemoZvkSheet sheet(interactive);
        sheet.SetZahlungsVerkehr(&zv);
        sheet.m_nVisibleOnTree = 15;
        sheet.AddPage(&sheet.m_pageZiel);
        sheet.AddPage(&sheet.m_pageAbfrage);
        sheet.AddPage(&sheet.m_pageListe);
        DemoBeantworteFragen(!interactive);
        ergebnis = sheet.DoModal();
        DemoBeantworteFragen(false);
    }
    bool geschrieben = ::GetFileAttributesA(datei) != INVALID_FILE_ATTRIBUTES;
    printf("  Ergebnis %d, DTAUS-Datei %s: %s\n", (int)ergebnis, (const char*)datei,
           geschrieben ? "geschrieben" : "fehlt");
    // 1 after the run; 100 when an order failed and the user chose to leave.
    return interactive || ((ergebnis == IDOK || ergebnis == ZVK_SHEET_VERLASSEN) && geschrieben);
}

void DemoZvkZielPicture()
{
    ZeigeSeite(0);
}

void DemoZvkAbfragePicture()
{
    ZeigeSeite(1);
}

void DemoZvkFormularPicture()
{
    ZeigeSeite(2, Formularseite::Inland);
}

void DemoZvkFormularEUPicture()
{
    ZeigeSeite(2, Formularseite::EU);
}

void DemoZvkHintEuroPicture()
{
    ZeigeSeite(2);
}

void DemoZvkKontoAuszugPicture()
{
    ZeigeSeite(3);
}

void DemoAskMessageBoxPicture()
{
    // A value name of the host's own, so the module's real hint keeps the user's choice.
    CAskMessageBox box("Beispiel_DontShowHintDialog");
    box.DoMessageBox("Die Auftr\xE4ge werden jetzt an die Bank \xFC" "bertragen.\nBitte halten Sie Ihre TAN bereit.",
                     MB_OK | MB_ICONINFORMATION, 0);
}
