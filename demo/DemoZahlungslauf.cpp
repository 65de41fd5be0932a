// Step 6: one payment list paid three ways by the executor: as a DTAUS file, on a print form
// (one print job on Wine's PostScript file printer, a page per paid order, written to
// "zahlungslauf-formular.ps" in the folder above the host's), and as an export to StarMoney
// (its bridge stand-in keeps the outbox). Unless the host runs interactively, every question of the runs is answered with
// Ja or OK by the host itself. Each order's final state is printed.
#include "DemoApp.h"
#include "DemoStarMoney.h"
#include "FilePrinter.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkBetrag.h"
#include "engine/ZvkFehler.h"
#include "engine/forms/ZvFeldList.h"
#include "engine/forms/ZvFormularFile.h"
#include "engine/forms/ZvItem.h"

#include <cstdio>

namespace {

struct DemoAuftrag {
    const char* name;
    const char* konto;
    double betrag;
};

const DemoAuftrag kLaufAuftraege[] = {
    {"B\xFCrobedarf Schmitz KG", "4711008150", 1249.90},
    {"Stadtwerke K\xF6ln", "123456789", 310.00},
    {"", "5566778", 99.00},
    {"Fuhrpark Meyer", "5566778", 899.45},
};

// The sender and the orders.
void Fuelle(CZahlungsVerkehr& zv)
{
    zv.SetAbsenderBankVerb("Firma Muster GmbH", "1234567", 37050198, "Beispielbank", "", "DE89370400440532013000");
    zv.SetAbsenderAdresse("Hauptstr. 1", "50667", "K\xF6ln");
    for (const DemoAuftrag& auftrag : kLaufAuftraege) {
        CZahlungsSatz satz(ZA_KEINE, LAND_DEUTSCHLAND);
        satz.SetSatz(auftrag.name, "", auftrag.konto, "Volksbank", 50010517, auftrag.betrag, BK_EUR, "Rechnung 2026",
                     "", "51000");
        zv.InsertZahlung(&satz);
    }
}

// Pays the list and prints every order's state under the title (unless it is null); true when the run and the states are as meant:
// every valid order paid, the order without name failed with -59.
bool Lauf(const char* titel, CZahlungsVerkehr& zv)
{
    if (titel != NULL)
        printf("  %s:\n", titel);
    int ergebnis = zv.Bezahle();
    bool ok = ergebnis == 1;
    for (POSITION pos = zv.GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = zv.GetNextZahlung(pos);
        CString zustand = satz->m_nStatus == ZVK_STATUS_BEZAHLT ? CString("bezahlt")
                          : satz->m_nStatus == ZVK_STATUS_FEHLER ? ZvkFehlerText(satz->m_nFehler, LAND_DEUTSCHLAND)
                                                                  : CString("offen");
        zustand.Trim();
        printf("    %-24s %10s EUR  %s\n", satz->m_strName1.IsEmpty() ? "(ohne Namen)" : (const char*)satz->m_strName1,
               (const char*)FormatBetrag(satz->GetBetrag(), 2), (const char*)zustand.SpanExcluding("\n"));
        ok = ok && (satz->m_strName1.IsEmpty() ? satz->m_nFehler == -59 : satz->m_nStatus == ZVK_STATUS_BEZAHLT);
    }
    printf("    Ergebnis: %s\n", ok ? "wie erwartet" : "FEHLER");
    return ok;
}

CString TempOrdner(const char* name)
{
    char temp[MAX_PATH] = {};
    ::GetTempPathA(sizeof temp, temp);
    CString ordner = CString(temp) + name;
    ::CreateDirectoryA(ordner, NULL);
    return ordner;
}

bool DtausLauf()
{
    CZahlungsVerkehr zv(ZA_DTA, &theApp);
    Fuelle(zv);
    zv.m_strDtaVerzeichnis = TempOrdner("QvBeispielZahlungslauf");
    ::DeleteFileA(zv.m_strDtaVerzeichnis + "\\DTAUS1");
    bool ok = Lauf("DTAUS-Datei", zv);
    printf("    Datei: %s\n", (const char*)zv.GetDtaPfad(0));
    return ok;
}

// The orders of the list the run paid.
int Bezahlte(const CZahlungsVerkehr& zv)
{
    int bezahlt = 0;
    for (POSITION pos = zv.GetHeadPosition(); pos != NULL;)
        bezahlt += zv.GetNextZahlung(pos)->m_nStatus == ZVK_STATUS_BEZAHLT ? 1 : 0;
    return bezahlt;
}

// A transfer form of four fields in a form directory of its own; the whole list printed into a
// file as one print job, a page per paid order.
bool FormularLauf()
{
    std::string fehler;
    if (!FilePrinter::Install(&fehler)) {
        printf("  Formulardruck: kein Dateidrucker (%s)\n", fehler.c_str());
        return false;
    }
    printf("  Formulardruck (ein Druckauftrag, eine Seite je bezahltem Auftrag):\n");
    CString vorher = g_strFormularVerzeichnis;
    g_strFormularVerzeichnis = TempOrdner("QvBeispielFormulare");
    CZvFeldList form;
    form.m_strName = "Beispiel-\xDC" "berweisung";
    form.AddItem(ZVF_EMPF_NAME, "", 300, 400, 0, 1);
    form.AddItem(ZVF_BETRAG, "", 1800, 400, 0, 0);
    form.AddItem(ZVF_VERWENDUNG1, "", 300, 600, 0, 1);
    form.AddItem(ZVF_ABS_NAME, "", 300, 800, 0, 1);
    CZvFormularFile dateien(ZA_UEBERWEISUNG, LAND_DEUTSCHLAND);
    bool ok = dateien.SaveFormular(form.m_strName, &form, FALSE) != FALSE;
    printf("    Vorlage \"%s\" %s\n", (const char*)form.m_strName, ok ? "gespeichert" : "NICHT gespeichert");

    CZahlungsVerkehr zv(ZA_UEBERWEISUNG, &theApp);
    Fuelle(zv);
    zv.m_strFormUeberweisung = form.m_strName;
    char ausgabe[MAX_PATH] = "";
    ::GetFullPathNameA("..\\zahlungslauf-formular.ps", MAX_PATH, ausgabe, NULL);
    ::DeleteFileA(ausgabe);
    for (HGLOBAL* handle : {&zv.m_hDevNames[1], &zv.m_hDevMode[1]}) {
        if (*handle)
            ::GlobalFree(*handle);
    }
    zv.m_hDevNames[1] = FilePrinter::DevNames(ausgabe);
    zv.m_hDevMode[1] = FilePrinter::DevMode();
    ok = Lauf(NULL, zv) && ok;
    const int seiten = DemoPostScriptSeiten(ausgabe);
    printf("    Datei: %s (%d Seiten, eine je bezahltem Auftrag)\n", ausgabe, seiten);
    ok = ok && seiten == Bezahlte(zv);
    g_strFormularVerzeichnis = vorher;
    return ok;
}

// The StarMoney bridge stand-in, registered by the host, with the sender's account set up.
bool StarMoneyLauf()
{
    CDemoStarMoney starMoney(TempOrdner("QvBeispielStarMoney"));
    bool ok = starMoney.Bereit();
    CZahlungsVerkehr zv(ZA_STARMONEY, &theApp);
    Fuelle(zv);
    zv.m_login.Set("C:\\StarMoney", "K01", "Muster", "Firma", "geheim");
    ok = Lauf("StarMoney-Export", zv) && ok;
    printf("    Ausgangskorb: %s\n", (const char*)starMoney.Ausgang());
    return ok;
}

}

bool DemoZahlungslauf(bool interactive)
{
    printf("\nZahlungslauf (DTAUS, Formular, StarMoney):\n");
    DemoBeantworteFragen(!interactive);
    bool ok = DtausLauf();
    ok = FormularLauf() && ok;
    ok = StarMoneyLauf() && ok;
    DemoBeantworteFragen(false);
    return ok;
}
