// The payment road of a bookkeeper: five orders of the host go into the payment wizard, one of
// them with a wrong bank code. The overview asks about it, the bank dialog corrects it (the
// bank-code lookup fills in the bank's name) and the host stores the new bank connection; the
// overview then shows every order clean. The payment proposal is printed on the file printer
// ("Zahlungsvorschlag.ps", which tools/demo.sh renders to PNG), "Ueberweisen" writes the DTAUS
// file, which is read back record by record, and every order's final state is printed and kept
// in "Zustaende.txt". Everything lands in the road's folder: "Zahlungsweg" beside the host, or
// the folder given after /zahlungsweg.
#include "DemoApp.h"
#include "DemoDialogFuehrer.h"
#include "DemoDtausLeser.h"
#include "DemoZahlungswegSheet.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkBetrag.h"
#include "engine/ZvkFehler.h"

#include <cstdio>

namespace {

const long kRichtigeBlz = 37040044;

CString StandardOrdner()
{
    char exe[MAX_PATH] = {};
    ::GetModuleFileNameA(NULL, exe, MAX_PATH);
    CString ordner = exe;
    return ordner.Left(ordner.ReverseFind('\\') + 1) + "Zahlungsweg";
}

CString Zustand(const CZahlungsSatz& satz)
{
    if (satz.m_nStatus == ZVK_STATUS_BEZAHLT)
        return "bezahlt";
    if (satz.m_nFehler == 0)
        return "offen";
    CString text = ZvkFehlerText(satz.m_nFehler, LAND_DEUTSCHLAND);
    text.Trim();
    return "Fehler: " + text.SpanExcluding("\r\n");
}

// Prints every order's final state and keeps it, one line an order, in Zustaende.txt.
bool ZeigeZustaende(CZahlungsVerkehr& zv, const CString& ordner)
{
    printf("  Endstand der Auftr\xE4ge:\n");
    CString datei;
    bool alleBezahlt = zv.GetCount() > 0;
    for (POSITION pos = zv.GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = zv.GetNextZahlung(pos);
        const CString zustand = Zustand(*satz);
        printf("    %-24s BLZ %08ld %10s EUR  %s\n", (const char*)satz->m_strName1, satz->m_lBLZ,
               (const char*)FormatBetrag(satz->GetBetrag(), 2), (const char*)zustand);
        CString zeile;
        zeile.Format("%s;%ld;%s;%s;%s\r\n", (const char*)satz->m_strName1, satz->m_lBLZ, (const char*)satz->m_strKonto,
                     (const char*)FormatBetrag(satz->GetBetrag(), 2), (const char*)zustand);
        datei += zeile;
        alleBezahlt = alleBezahlt && satz->m_nStatus == ZVK_STATUS_BEZAHLT;
    }
    CFile ausgabe;
    if (!ausgabe.Open(ordner + "\\Zustaende.txt", CFile::modeCreate | CFile::modeWrite))
        return false;
    ausgabe.Write((const char*)datei, datei.GetLength());
    ausgabe.Close();
    return alleBezahlt;
}

// The DTAUS file holds every order, the corrected one with its new bank code.
bool PruefeDtaus(const CString& pfad, const CZahlungsVerkehr& zv)
{
    printf("  DTAUS-Datei %s, zur\xFC" "ckgelesen:\n", (const char*)pfad);
    std::vector<DemoDtausSatz> saetze;
    bool ok = DemoLiesDtaus(pfad, saetze) && saetze.size() == (size_t)zv.GetCount();
    bool korrigiert = false;
    for (const DemoDtausSatz& satz : saetze)
        korrigiert = korrigiert || satz.blz == kRichtigeBlz;
    printf("    Korrigierte Bankleitzahl %ld in der Datei: %s\n", kRichtigeBlz, korrigiert ? "ja" : "NEIN");
    return ok && korrigiert;
}

void LoescheAlteErgebnisse(const CString& ordner)
{
    for (const char* name : {"DTAUS1", "Zahlungsvorschlag.ps", "Zustaende.txt"})
        ::DeleteFileA(ordner + "\\" + name);
}

} // namespace

bool DemoZahlungsweg(bool interactive, const char* ordnerArgument)
{
    printf("\nZahlungsweg (\xDC" "bersicht, Korrektur, Zahlungsvorschlag, Datentr\xE4geraustausch):\n");
    CString ordner = ordnerArgument != NULL ? CString(ordnerArgument) : CString();
    ordner.Trim("\" ");
    if (ordner.IsEmpty() || ordner[0] == '/')
        ordner = StandardOrdner();
    ::CreateDirectoryA(ordner, NULL);
    LoescheAlteErgebnisse(ordner);
    if (FAILED(DemoRegisterStandin("BankCodeStandin.dll"))) {
        printf("  Bankleitzahlen-Suche nicht registriert\n");
        return false;
    }
    CZahlungsVerkehr zv(ZA_DTA, &theApp);
    DemoZahlungswegAbsender(zv);
    INT_PTR ergebnis;
    int gespeichert;
    {
        CDemoDialogFuehrer fuehrer(ordner + "\\Zahlungsvorschlag.ps", kRichtigeBlz);
        CDemoZahlungswegSheet sheet(!interactive);
        sheet.Vorbereiten(zv, ordner);
        ergebnis = sheet.DoModal();
        gespeichert = sheet.GetAnzahlGespeichert();
    }
    printf("  Assistent beendet mit %d; Bankverbindungen gespeichert: %d\n", (int)ergebnis, gespeichert);
    if (interactive)
        return true;
    const bool vorschlag = ::GetFileAttributesA(ordner + "\\Zahlungsvorschlag.ps") != INVALID_FILE_ATTRIBUTES;
    printf("  Zahlungsvorschlag: %s\\Zahlungsvorschlag.ps %s\n", (const char*)ordner,
           vorschlag ? "gedruckt" : "FEHLT");
    bool ok = ergebnis == IDOK && gespeichert == 1 && vorschlag;
    ok = PruefeDtaus(zv.GetDtaPfad(0), zv) && ok;
    ok = ZeigeZustaende(zv, ordner) && ok;
    printf("  Zahlungsweg: %s\n", ok ? "wie erwartet" : "FEHLER");
    return ok;
}

// The overview with the faulty order left as it is (the question answered with Nein).
void DemoZahlungswegUebersichtPicture()
{
    DemoRegisterStandin("BankCodeStandin.dll");
    CZahlungsVerkehr zv(ZA_DTA, &theApp);
    DemoZahlungswegAbsender(zv);
    CDemoDialogFuehrer fuehrer(StandardOrdner() + "\\Zahlungsvorschlag.ps", kRichtigeBlz);
    fuehrer.SetAntwort(IDNO);
    CDemoZahlungswegSheet sheet(false);
    sheet.Vorbereiten(zv, StandardOrdner());
    sheet.DoModal();
}
