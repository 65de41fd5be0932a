#include "LedgerFixture.h"
#include "DialogDriver.h"
#include "StandinRegistration.h"
#include "wizard/protocol/ZvkProtocolDlg.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/online/OnlineAdapter.h"
#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

// The sender's accounts: German (also StarMoney's account of the sender) and Austrian.
const char kStarMoneyKonten[] = "37040044;1234567;Girokonto;4;K7\r\n";

size_t ZeilenIn(const std::string& text)
{
    // Only lines longer than one character are counted, so an empty line or a lone "\r" from CRLF
    // splitting is skipped. The count is handed to LiesAusgang as the line to start from.
    size_t anzahl = 0;
    std::istringstream strom(text);
    for (std::string zeile; std::getline(strom, zeile);)
        anzahl += zeile.size() > 1 ? 1 : 0;
    return anzahl;
}

std::vector<std::string> Danach(const std::vector<std::string>& alle, size_t vorher)
{
    // vorher is clamped to the size, so a list shorter than the earlier count yields an empty
    // result rather than a start past the end.
    return std::vector<std::string>(alle.begin() + (long)std::min(vorher, alle.size()), alle.end());
}

// What follows the label in the text, up to the end mark.
std::string Nach(const std::string& text, const std::string& marke, const std::string& ende)
{
    const size_t anfang = text.find(marke);
    // A missing label returns a text naming it, so a comparison with the expected value fails
    // visibly.
    if (anfang == std::string::npos)
        return "(ohne \"" + marke + "\")";
    // If the end mark is missing, the length overshoots and substr takes the rest of the text.
    // With "a: 5<b", marke "a: " and ende "<", the start is 3, "<" is found at 4, and the result
    // is "5".
    return text.substr(anfang + marke.size(), text.find(ende, anfang + marke.size()) - anfang - marke.size());
}

} // namespace

char LedgerTest::ArtVon(Weg weg, bool lastschrift)
{
    static const char kArten[WEGE][2] = {{ZA_DTA, ZA_LASTSCHRIFT_DTA},
                                         {ZA_UEBERWEISUNG, ZA_LASTSCHRIFT},
                                         {ZA_STARMONEY, ZA_LASTSCHRIFT_STARMONEY},
                                         {ZA_ONLINE_UEBERWEISUNG, ZA_ONLINE_LASTSCHRIFT}};
    // The rows follow the order of Weg, so weg must be below WEGE.
    return kArten[weg][lastschrift ? 1 : 0];
}

void LedgerTest::SetUp()
{
    OnlineTest::SetUp();
    m_stmLock.reset(new StandinLock("QvStarMoneyStandinRegistry"));
    ASSERT_TRUE(m_stmLock->Held());
    SetEnvironmentVariableA("STARMONEY_STANDIN_DIR", m_stm.Path().c_str());
    ASSERT_EQ(S_OK, CallStandinEntry("StarMoneyStandin.dll", "DllRegisterServer"));
    m_stm.Write("konten.txt", kStarMoneyKonten);
    ASSERT_TRUE(CreateDirectoryA(DtausOrdner().c_str(), NULL));
}

void LedgerTest::TearDown()
{
    // Clearing the variable before releasing the lock reverses the order SetUp used.
    SetEnvironmentVariableA("STARMONEY_STANDIN_DIR", NULL);
    m_stmLock.reset();
    OnlineTest::TearDown();
}

void LedgerTest::FuegeHannasSammelEin(CZahlungsVerkehr& zv, char art)
{
    CZahlungsSatz sammel(art, LAND_DEUTSCHLAND);
    sammel.SetSatz("Hanna", "", "1000021", "Volksbank", 50010517, 0, BK_EUR, "Sammel Hanna", "", "51000");
    // The collective gets the id 7, its two parts of 15 are marked with the same 7, and
    // ReorganizeSammel then links them.
    ASSERT_EQ(1, zv.CreateSammelZahlung(&sammel, 7));
    for (const char* zweck : {"Rechnung 1", "Rechnung 2"}) {
        CZahlungsSatz teil(ZA_KEINE, LAND_DEUTSCHLAND);
        teil.SetSatz("Hanna", "", "1000021", "Volksbank", 50010517, 15, BK_EUR, zweck, "", "51000");
        teil.MarkAsSammelTeil(7);
        ASSERT_EQ(1, zv.InsertZahlung(&teil));
    }
    ASSERT_EQ(1, zv.ReorganizeSammel());
}

void LedgerTest::Bereite(CZahlungsVerkehr& zv, const std::string& absender, bool oesterreich)
{
    if (oesterreich) {
        zv.SetLand(LAND_OESTERREICH);
        zv.SetAbsenderBankVerb(absender.c_str(), "12345678901", 20111, "Erste Bank", "", "AT611904300234573201");
        zv.SetAbsenderAdresse("Ringstra\xDF" "e 1", "1010", "Wien");
        zv.m_strAbsKontoTitel = "Girokonto";
    } else {
        Absender(zv, absender.c_str());
    }
    // Every list writes into this one folder and prints on m_drucker, which is where SammleAussen
    // looks.
    zv.m_strDtaVerzeichnis = DtausOrdner().c_str();
    zv.SetFormularDruck(&m_drucker);
    zv.m_strFormUeberweisung = "Ueberweisung";
    zv.m_strFormLastschrift = "Lastschrift";
    zv.m_strFormEU = "EU-Ueberweisung";
    zv.m_login.Set("C:\\StarMoney", "K01", "Meier", "Firma", "geheim");
}

long LedgerTest::Speichere(const std::string& absender, const std::string& name, const std::string& zweck,
                           const std::string& konto, long long cents, const char* ausfuehrung)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv, absender.c_str());
    CObList liste;
    // cents is turned back into currency units: 3000 becomes 30.0.
    liste.AddTail(Auftrag(zv, name.c_str(), konto.c_str(), cents / 100.0, "51000", zweck.c_str()));
    {
        COnlineEigeneUeberweisungen eigene;
        TestAdapter adapter(&zv);
        adapter.UebernehmeProgrammId();
        EXPECT_EQ(0, adapter.UpdateZahlungsListe(&liste));
    }
    const long id = Satz(zv, 0)->m_lOnlineTxnId;
    // ausfuehrung is put into the SQL as it stands, so callers pass literal texts such as "10" or
    // "NULL".
    Aendere(std::string("UPDATE T_Transaction SET StateOfExecution = ") + ausfuehrung + " WHERE TxnId = " +
            std::to_string(id));
    return id;
}

void LedgerTest::Bezahle(CZahlungsVerkehr& zv, bool eigene, const BoxAnswerChooser& antworten, Lauf& lauf)
{
    // These counts, taken before the run, let Danach and LiesAusgang keep only what this run
    // added.
    const size_t protokolle = m_anzeige.protokolle.size(), hinweise = m_anzeige.hinweise.size();
    const size_t ausgang = ZeilenIn(Ausgang());
    // Pages left from an earlier run are discarded so that they are not counted for this one.
    m_drucker.NimmSeiten();
    {
        MessageBoxCatcher boxen;
        boxen.AnswerBy(antworten);
        FileCallFaults platte;
        platte.FailAt(m_plattenAufruf, m_plattenImmer);
        // The two branches differ only in whether a COnlineEigeneUeberweisungen object exists
        // during Bezahle.
        if (eigene) {
            COnlineEigeneUeberweisungen einzeln;
            lauf.antwort = zv.Bezahle();
        } else {
            lauf.antwort = zv.Bezahle();
        }
        // These are read while the fault object is still alive, inside this scope.
        m_plattenAufrufe = platte.Calls();
        m_plattenFehler = platte.FirstFailed();
        for (const CaughtBox& box : boxen.Boxes())
            lauf.boxen.push_back(box.text);
    }
    lauf.fehlerKennung = zv.GetFehler();
    lauf.protokolle = Danach(m_anzeige.protokolle, protokolle);
    for (const std::string& protokoll : lauf.protokolle)
        lauf.berichte.push_back(BerichtVon(protokoll));
    lauf.hinweise = Danach(m_anzeige.hinweise, hinweise);
    SammleAussen(zv, ausgang, lauf);
}

// The payments the run made: the DTAUS files it left, the lines it added to StarMoney's outbox,
// the transactions the bank executed and the pages of completed print jobs.
void LedgerTest::SammleAussen(const CZahlungsVerkehr& zv, size_t ausgangVorher, Lauf& lauf)
{
    const std::string wo = "Lauf " + std::to_string(lauf.nummer);
    for (const std::string& name : DtausNamen()) {
        DtausDatei datei = LiesDtaus(m_dir.Read("dtaus\\" + name), lauf.oesterreich, wo + " " + name);
        // Only whole files add payments, but every file, whole or not, is kept in dateien for the
        // tests to inspect.
        if (datei.ganz)
            lauf.zahlungen.insert(lauf.zahlungen.end(), datei.zahlungen.begin(), datei.zahlungen.end());
        lauf.dateien[name] = datei;
    }
    for (int n = 0; n < 2; ++n) {
        lauf.pfade[n] = (const char*)zv.GetDtaPfad(n);
        lauf.zettelAnzahl[n] = zv.m_begleitzettel[n].lAnzahl;
        lauf.zettelSumme[n][0] = std::atoll(zv.m_begleitzettel[n].szSummeDM);
        lauf.zettelSumme[n][1] = std::atoll(zv.m_begleitzettel[n].szSummeEUR);
    }
    // Payments are appended in a fixed order: DTAUS files, then outbox lines, then executions,
    // then printed pages. NimmSeiten also empties the printer's completed pages.
    for (const std::vector<Bewegung>& zahlungen :
         {LiesAusgang(Ausgang(), ausgangVorher, wo), LiesAusfuehrungen(Aufrufe(), wo), m_drucker.NimmSeiten()})
        lauf.zahlungen.insert(lauf.zahlungen.end(), zahlungen.begin(), zahlungen.end());
}

ProtokollBericht LedgerTest::BerichtVon(const std::string& protokoll) const
{
    ProtokollBericht bericht;
    CZvkProtocolDlg dialog;
    dialog.m_bstrErgebnis = protokoll.c_str();
    {
        // The dialog is closed at once with Cancel; only its summary and its two saved files are
        // used.
        DialogDriver fahrer({[](HWND fenster) { Click(fenster, IDCANCEL); }});
        dialog.DoModal();
    }
    bericht.zusammenfassung = (const char*)dialog.m_strSumme;
    const std::string html = m_dir.File("protokoll.htm"), text = m_dir.File("protokoll.txt");
    // Both files are deleted first so that no file from an earlier report is left in their place.
    for (const std::string& datei : {html, text})
        ::DeleteFileA(datei.c_str());
    if (dialog.SpeichereUnter(html.c_str()))
        bericht.html = Nach(m_dir.Read("protokoll.htm"), "(akzeptierte Transaktionen): ", "<");
    if (dialog.SpeichereUnter(text.c_str()))
        bericht.text = Nach(m_dir.Read("protokoll.txt"), "(nur akzeptierte Transaktionen!): ", "\r\n");
    return bericht;
}

std::map<long, std::string> LedgerTest::Gehaltene(long fremd) const
{
    std::map<long, std::string> gehalten;
    // Without a database file, the result is empty and no query is made.
    if (GetFileAttributesA(DatenbankDatei().c_str()) == INVALID_FILE_ATTRIBUTES)
        return gehalten;
    // The query keeps rows whose DBState is a number, whole, between 2 and 2147483633, and not
    // equal to fremd. A DBState of 1703000415 is kept unless fremd equals it; 0 and 1 are never
    // kept.
    const std::string sql = "SELECT TxnId, B_Name FROM T_Transaction WHERE typeof(DBState) IN ('integer', 'real') AND "
                            "DBState BETWEEN 2 AND 2147483633 AND DBState = ROUND(DBState) AND DBState <> " +
                            std::to_string(fremd);
    for (auto& zeile : Abfrage(sql))
        gehalten[std::atol(zeile["TxnId"].c_str())] = zeile["B_Name"];
    return gehalten;
}

std::vector<std::string> LedgerTest::DtausNamen() const
{
    std::vector<std::string> namen;
    WIN32_FIND_DATAA fund;
    // Files that LegeDtausAb renamed to "LaufN-…" no longer start with DTAUS, so later runs do not
    // read them again.
    HANDLE suche = FindFirstFileA((DtausOrdner() + "\\DTAUS*").c_str(), &fund);
    for (BOOL weiter = suche != INVALID_HANDLE_VALUE; weiter; weiter = FindNextFileA(suche, &fund))
        namen.push_back(fund.cFileName);
    if (suche != INVALID_HANDLE_VALUE)
        FindClose(suche);
    return namen;
}

void LedgerTest::LeereDtausOrdner() const
{
    WIN32_FIND_DATAA fund;
    HANDLE suche = FindFirstFileA((DtausOrdner() + "\\*").c_str(), &fund);
    // This deletes every plain file, the renamed ones included; subfolders are left as they are.
    for (BOOL weiter = suche != INVALID_HANDLE_VALUE; weiter; weiter = FindNextFileA(suche, &fund))
        if (!(fund.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            ::DeleteFileA((DtausOrdner() + "\\" + fund.cFileName).c_str());
    if (suche != INVALID_HANDLE_VALUE)
        FindClose(suche);
}

void LedgerTest::LegeDtausAb(int lauf)
{
    for (const std::string& name : DtausNamen())
        ::MoveFileA((DtausOrdner() + "\\" + name).c_str(),
                    (DtausOrdner() + "\\Lauf" + std::to_string(lauf) + "-" + name).c_str());
}

void LedgerTest::Verhalten(const std::string& zeilen) const
{
    m_stm.Write("verhalten.txt", zeilen);
}

std::string LedgerTest::Ausgang() const
{
    // A missing outbox reads as empty, so it counts as zero lines.
    return GetFileAttributesA(m_stm.File("ausgang.txt").c_str()) == INVALID_FILE_ATTRIBUTES ? std::string()
                                                                                            : m_stm.Read("ausgang.txt");
}
