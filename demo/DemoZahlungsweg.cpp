// The payment road of a bookkeeper: five orders of the host go through the payment wizard, one
// of them with a wrong bank code, on every road the wizard offers:
// - Datentraegeraustausch: the overview asks about the faulty order, the bank dialog corrects it
//   (the bank-code lookup fills in the bank's name) and the host stores the new bank connection;
//   the payment proposal is printed on the file printer ("Zahlungsvorschlag.ps", which
//   tools/demo.sh renders to PNG), "Ueberweisen" writes the DTAUS file, which is read back record
//   by record.
// - Ueberweisungsdruck: the kind page, the form page with the host's form folder, form and the
//   file printer; the orders are printed as one job, a page per order ("Formulare.ps").
// - StarMoney: the orders go to the outbox of the StarMoney stand-in ("StarMoney\ausgang.txt").
// - Online-Banking: the kind page's account check finds no online contact, the question is
//   answered with Ja and the account manager stand-in sets the contact up; the run goes through
//   the online stand-ins and its result protocol is saved ("Protokoll.htm").
// - Kontoauszug: the statement page fetches the bookings of a period from the online stand-in
//   and the statement is saved ("Kontoauszug.html").
// The later lists carry the bank connection corrected on the first road. Every order's final
// state is printed and kept per road in "Zustaende-<road>.txt". Everything lands in the road's
// folder: "Zahlungsweg" beside the host, or the folder given after /zahlungsweg.
#include "DemoApp.h"
#include "DemoDialogFuehrer.h"
#include "DemoDtausLeser.h"
#include "DemoOnlineVerzeichnis.h"
#include "DemoStarMoney.h"
#include "DemoZahlungswegSheet.h"
#include "FilePrinter.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkBetrag.h"
#include "engine/ZvkFehler.h"
#include "engine/forms/ZvFormularFile.h"

#include <cstdio>
#include <memory>

namespace {

const long kRichtigeBlz = 37040044;
const int kAnzahlAuftraege = 5;

// The bookings of the sender's account that the online stand-in answers a statement request
// with (UTF-8): one before the period, four in March 2026.
const char kBuchungen[] =
    "<TRANSACTIONS><OLD_BALANCE><VALUE CURRENCY='EUR' PREFIX='+'>5200.00</VALUE></OLD_BALANCE>"
    "<TRANSACTION><SENDER><ADDRESS><NAME>Kunde Arnold</NAME></ADDRESS></SENDER>"
    "<AMOUNT><VALUE CURRENCY='EUR' PREFIX='+'>150.00</VALUE></AMOUNT>"
    "<DATE_CREATION><DATE DAY='20' MONTH='2' YEAR='2026'/></DATE_CREATION>"
    "<DATE_EXECUTED><DATE DAY='20' MONTH='2' YEAR='2026'/></DATE_EXECUTED>"
    "<PURPOSE><TEXT>Rechnung 2026-009</TEXT></PURPOSE></TRANSACTION>"
    "<TRANSACTION><SENDER><ADDRESS><NAME>Hausverwaltung Schmitz</NAME></ADDRESS></SENDER>"
    "<AMOUNT><VALUE CURRENCY='EUR' PREFIX='-'>1250.00</VALUE></AMOUNT>"
    "<DATE_CREATION><DATE DAY='2' MONTH='3' YEAR='2026'/></DATE_CREATION>"
    "<DATE_EXECUTED><DATE DAY='2' MONTH='3' YEAR='2026'/></DATE_EXECUTED>"
    "<PURPOSE><TEXT>Miete M\xC3\xA4rz 2026</TEXT></PURPOSE></TRANSACTION>"
    "<TRANSACTION><SENDER><ADDRESS><NAME>Kunde Becker KG</NAME></ADDRESS></SENDER>"
    "<AMOUNT><VALUE CURRENCY='EUR' PREFIX='+'>3480.00</VALUE></AMOUNT>"
    "<DATE_CREATION><DATE DAY='5' MONTH='3' YEAR='2026'/></DATE_CREATION>"
    "<DATE_EXECUTED><DATE DAY='6' MONTH='3' YEAR='2026'/></DATE_EXECUTED>"
    "<PURPOSE><TEXT>Rechnung 2026-041</TEXT></PURPOSE></TRANSACTION>"
    "<TRANSACTION><SENDER><ADDRESS><NAME>Stadtwerke K\xC3\xB6ln</NAME></ADDRESS></SENDER>"
    "<AMOUNT><VALUE CURRENCY='EUR' PREFIX='-'>89.90</VALUE></AMOUNT>"
    "<DATE_CREATION><DATE DAY='17' MONTH='3' YEAR='2026'/></DATE_CREATION>"
    "<DATE_EXECUTED><DATE DAY='17' MONTH='3' YEAR='2026'/></DATE_EXECUTED>"
    "<PURPOSE><TEXT>Abschlag Strom M\xC3\xA4rz</TEXT></PURPOSE></TRANSACTION>"
    "<TRANSACTION><SENDER><ADDRESS><NAME>B\xC3\xBCrobedarf Schmitz KG</NAME></ADDRESS></SENDER>"
    "<AMOUNT><VALUE CURRENCY='EUR' PREFIX='-'>1249.90</VALUE></AMOUNT>"
    "<DATE_CREATION><DATE DAY='28' MONTH='3' YEAR='2026'/></DATE_CREATION>"
    "<DATE_EXECUTED><DATE DAY='30' MONTH='3' YEAR='2026'/></DATE_EXECUTED>"
    "<PURPOSE><TEXT>Rechnung 2026-117</TEXT></PURPOSE></TRANSACTION>"
    "</TRANSACTIONS>";

CString StandardOrdner()
{
    char exe[MAX_PATH] = {};
    ::GetModuleFileNameA(NULL, exe, MAX_PATH);
    CString ordner = exe;
    return ordner.Left(ordner.ReverseFind('\\') + 1) + "Zahlungsweg";
}

bool Vorhanden(const CString& pfad)
{
    return ::GetFileAttributesA(pfad) != INVALID_FILE_ATTRIBUTES;
}

bool Schreibe(const CString& pfad, const char* text, size_t laenge)
{
    CFile datei;
    if (!datei.Open(pfad, CFile::modeCreate | CFile::modeWrite))
        return false;
    datei.Write(text, (UINT)laenge);
    datei.Close();
    return true;
}

// The lines of a text file; -1 when it cannot be read.
int Zeilen(const CString& pfad)
{
    CStdioFile datei;
    if (!datei.Open(pfad, CFile::modeRead))
        return -1;
    int zeilen = 0;
    CString zeile;
    while (datei.ReadString(zeile))
        zeilen += zeile.IsEmpty() ? 0 : 1;
    return zeilen;
}

CString Zustand(const CZahlungsSatz& satz)
{
    if (satz.m_nStatus == ZVK_STATUS_BEZAHLT)
        return "bezahlt";
    if (satz.m_nFehler == 0)
        return "offen";
    return "Fehler: " + DemoEinzeilig(ZvkFehlerText(satz.m_nFehler, LAND_DEUTSCHLAND));
}

// Prints every order's final state and keeps it, one line an order, in Zustaende-<road>.txt;
// true when every order of the list is paid.
bool ZeigeZustaende(CZahlungsVerkehr& zv, const CString& ordner, const char* weg)
{
    printf("  Endstand der Auftr\xE4ge:\n");
    CString datei;
    bool alleBezahlt = zv.GetCount() == kAnzahlAuftraege;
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
    return Schreibe(ordner + "\\Zustaende-" + weg + ".txt", datei, datei.GetLength()) && alleBezahlt;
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

// Prints whether a result file is there.
bool ZeigeDatei(const char* was, const CString& pfad)
{
    const bool da = Vorhanden(pfad);
    printf("  %s: %s %s\n", was, (const char*)pfad, da ? "gespeichert" : "FEHLT");
    return da;
}

// The online contacts that the account manager set up: the sender's account must be one.
bool ZeigeKontakte(const CDemoOnlineVerzeichnis& installation)
{
    CStdioFile datei;
    bool absender = false;
    if (datei.Open(CString(installation.Pfad().c_str()) + "\\OnlineKonten.txt", CFile::modeRead)) {
        CString zeile;
        while (datei.ReadString(zeile)) {
            const CString blz = zeile.SpanExcluding("\t");
            const CString konto = zeile.Mid(blz.GetLength() + 1);
            printf("  Online-Kontakt, vom Kontomanager eingerichtet: BLZ %s, Konto %s\n", (const char*)blz,
                   (const char*)konto);
            absender = absender || (blz == "37050198" && konto == "1234567");
        }
    }
    if (!absender)
        printf("  Kein Online-Kontakt f\xFCr das Konto des Absenders\n");
    return absender;
}

// One road through the wizard: its sheet on an executor of the host's sender, with the driver
// that answers its dialogs unless a person does.
class CWeg {
public:
    CWeg(bool interaktiv, const CString& ordner) : m_bInteraktiv(interaktiv), m_strOrdner(ordner) {}

    // Runs the road's sheet; `ausgabe` answers the questions for a file.
    INT_PTR Fahre(DemoWeg weg, CZahlungsVerkehr& zv, const CString& ausgabe, const CDate* zeitraum = NULL)
    {
        // The form page sets the form folder from what it shows.
        const CString formularOrdner = g_strFormularVerzeichnis;
        std::unique_ptr<CDemoDialogFuehrer> fuehrer;
        if (!m_bInteraktiv)
            fuehrer.reset(new CDemoDialogFuehrer(ausgabe, kRichtigeBlz));
        CDemoZahlungswegSheet sheet(!m_bInteraktiv, weg);
        sheet.Vorbereiten(zv, m_strOrdner);
        sheet.SetFormularOrdner(formularOrdner);
        if (zeitraum != NULL)
            sheet.SetAuszugZeitraum(zeitraum[0], zeitraum[1]);
        const INT_PTR ergebnis = sheet.DoModal();
        m_nGespeichert = sheet.GetAnzahlGespeichert();
        m_nDateien = fuehrer ? fuehrer->GetAnzahlDateien() : 0;
        printf("  Assistent beendet mit %d (%s)\n", (int)ergebnis, ergebnis == IDOK ? "erledigt" : "nicht erledigt");
        return ergebnis;
    }
    bool Interaktiv() const { return m_bInteraktiv; }
    const CString& Ordner() const { return m_strOrdner; }
    CString Datei(const char* name) const { return m_strOrdner + "\\" + name; }
    int Gespeichert() const { return m_nGespeichert; }
    int Dateien() const { return m_nDateien; }

private:
    bool m_bInteraktiv;
    CString m_strOrdner;
    int m_nGespeichert = 0;
    int m_nDateien = 0;
};

void Ueberschrift(const char* weg)
{
    printf("\n  --- %s ---\n", weg);
}

bool Datentraegeraustausch(CWeg& weg)
{
    Ueberschrift("Datentr\xE4geraustausch");
    CZahlungsVerkehr zv(ZA_DTA, &theApp);
    DemoZahlungswegAbsender(zv);
    const INT_PTR ergebnis = weg.Fahre(DEMO_WEG_DTAUS, zv, weg.Datei("Zahlungsvorschlag.ps"));
    if (weg.Interaktiv())
        return true;
    printf("  Bankverbindungen gespeichert: %d\n", weg.Gespeichert());
    bool ok = ZeigeDatei("Zahlungsvorschlag", weg.Datei("Zahlungsvorschlag.ps"));
    ok = ergebnis == IDOK && weg.Gespeichert() == 1 && ok;
    ok = PruefeDtaus(zv.GetDtaPfad(0), zv) && ok;
    return ZeigeZustaende(zv, weg.Ordner(), "DTAUS") && ok;
}

// The printer on "FILE:" asks once for the file of the job: a page per order.
bool Formulardruck(CWeg& weg)
{
    Ueberschrift("\xDC" "berweisungsdruck");
    std::string fehler;
    if (!DemoLegeFormularAn() || !FilePrinter::Install(&fehler)) {
        printf("  Formular oder Dateidrucker fehlt %s\n", fehler.c_str());
        return false;
    }
    CZahlungsVerkehr zv(ZA_UEBERWEISUNG, &theApp);
    DemoZahlungswegAbsender(zv);
    const CString datei = weg.Datei("Formulare.ps");
    const INT_PTR ergebnis = weg.Fahre(DEMO_WEG_FORMULAR, zv, datei);
    if (weg.Interaktiv())
        return true;
    const int seiten = DemoPostScriptSeiten(datei);
    printf("  Formularseiten: %d von %d gedruckt\n", seiten, kAnzahlAuftraege);
    const bool ok = ergebnis == IDOK && weg.Dateien() == 1 && seiten == kAnzahlAuftraege;
    return ZeigeZustaende(zv, weg.Ordner(), "Formulare") && ok;
}

bool StarMoney(CWeg& weg)
{
    Ueberschrift("StarMoney");
    CDemoStarMoney starMoney(weg.Datei("StarMoney"));
    if (!starMoney.Bereit()) {
        printf("  StarMoney-Stellvertreter nicht registriert\n");
        return false;
    }
    CZahlungsVerkehr zv(ZA_STARMONEY, &theApp);
    DemoZahlungswegAbsender(zv);
    zv.m_login.Set("C:\\StarMoney", "K01", "Muster", "Firma", "geheim");
    const INT_PTR ergebnis = weg.Fahre(DEMO_WEG_STARMONEY, zv, CString());
    if (weg.Interaktiv())
        return true;
    const int ausgang = Zeilen(starMoney.Ausgang());
    printf("  Ausgangskorb von StarMoney: %s, %d Auftr\xE4ge\n", (const char*)starMoney.Ausgang(), ausgang);
    const bool ok = ergebnis == IDOK && ausgang == kAnzahlAuftraege;
    return ZeigeZustaende(zv, weg.Ordner(), "StarMoney") && ok;
}

// The online run, then the statement of March 2026, both against the online stand-ins.
bool OnlineBanking(CWeg& weg, const CDemoOnlineVerzeichnis& installation)
{
    Ueberschrift("Online-Banking");
    if (FAILED(DemoRegisterStandin("OnlineStandin.dll")) || FAILED(DemoRegisterStandin("AccountsStandin.dll"))) {
        printf("  Stellvertreter der Online-Komponenten nicht registriert\n");
        return false;
    }
    bool ok = true;
    {
        CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, &theApp);
        DemoZahlungswegAbsender(zv);
        const INT_PTR ergebnis = weg.Fahre(DEMO_WEG_ONLINE, zv, weg.Datei("Protokoll.htm"));
        if (!weg.Interaktiv()) {
            ok = ZeigeKontakte(installation) && ergebnis == IDOK;
            ok = ZeigeDatei("Ergebnisprotokoll", weg.Datei("Protokoll.htm")) && ok;
            ok = ZeigeZustaende(zv, weg.Ordner(), "Online") && ok;
        }
    }

    Ueberschrift("Kontoauszug");
    const CString buchungen = CString(installation.Pfad().c_str()) + "\\Buchungen.xml";
    Schreibe(buchungen, kBuchungen, sizeof kBuchungen - 1);
    ::SetEnvironmentVariableA("ONLINE_STANDIN_STATEMENTS", buchungen);
    CZahlungsVerkehr zv(ZA_KEINE, &theApp);
    DemoZahlungswegAbsender(zv);
    const CDate zeitraum[] = {CDate(1, 3, 2026), CDate(31, 3, 2026)};
    const INT_PTR ergebnis = weg.Fahre(DEMO_WEG_AUSZUG, zv, weg.Datei("Kontoauszug.html"), zeitraum);
    ::SetEnvironmentVariableA("ONLINE_STANDIN_STATEMENTS", NULL);
    ::DeleteFileA(buchungen);
    if (weg.Interaktiv())
        return true;
    ok = ZeigeDatei("Kontoauszug", weg.Datei("Kontoauszug.html")) && ergebnis == IDOK && ok;
    return ok;
}

void LoescheAlteErgebnisse(const CString& ordner)
{
    for (const char* name : {"DTAUS1", "Zahlungsvorschlag.ps", "Formulare.ps", "Zustaende.txt", "Protokoll.htm",
                             "Kontoauszug.html", "StarMoney\\ausgang.txt"})
        ::DeleteFileA(ordner + "\\" + name);
    for (const char* muster : {"\\Zustaende-*.txt"}) {
        WIN32_FIND_DATAA gefunden;
        HANDLE suche = ::FindFirstFileA(ordner + muster, &gefunden);
        if (suche == INVALID_HANDLE_VALUE)
            continue;
        do
            ::DeleteFileA(ordner + "\\" + gefunden.cFileName);
        while (::FindNextFileA(suche, &gefunden));
        ::FindClose(suche);
    }
}

} // namespace

bool DemoZahlungsweg(bool interactive, const char* ordnerArgument)
{
    printf("\nZahlungsweg (Datentr\xE4geraustausch, \xDC" "berweisungsdruck, StarMoney, Online-Banking, "
           "Kontoauszug):\n");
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
    // Every payment sheet registers the host with the online installation's database, so the
    // installation is the road's from the first sheet on (and no other process's meanwhile).
    CDemoOnlineVerzeichnis installation;
    if (!installation.Bereit()) {
        printf("  Die Online-Installation ist von einem anderen Programm belegt.\n");
        return false;
    }
    CWeg weg(interactive, ordner);
    bool ok = Datentraegeraustausch(weg);
    ok = Formulardruck(weg) && ok;
    ok = StarMoney(weg) && ok;
    ok = OnlineBanking(weg, installation) && ok;
    printf("\n  Zahlungsweg: %s\n", ok ? "wie erwartet" : "FEHLER");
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
    CDemoZahlungswegSheet sheet(false, DEMO_WEG_DTAUS);
    sheet.Vorbereiten(zv, StandardOrdner());
    sheet.DoModal();
}

int DemoPostScriptSeiten(const CString& pfad)
{
    CFile datei;
    if (!datei.Open(pfad, CFile::modeRead | CFile::shareDenyNone))
        return 0;
    std::string text((size_t)datei.GetLength(), '\0');
    if (!text.empty())
        datei.Read(&text[0], (UINT)text.size());
    int seiten = 0;
    for (size_t pos = text.find("%%Page: "); pos != std::string::npos; pos = text.find("%%Page: ", pos + 1))
        ++seiten;
    return seiten;
}
