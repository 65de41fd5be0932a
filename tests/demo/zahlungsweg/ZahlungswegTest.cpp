// The sample host's payment road, run once as a process of its own with a folder of the test's:
// five orders through the payment wizard on every road. DTAUS: the faulty order corrected
// through the bank dialog, the proposal printed on the file printer, the DTAUS file with every
// order. Forms: one page of the host's form per order. StarMoney: the outbox of the stand-in.
// Online: the result protocol saved as HTML. The account statement saved as HTML. Each road
// keeps every order's final state.
#include <gtest/gtest.h>
#include <windows.h>
#include "TempDir.h"
#include "TextLines.h"

#include <cstdlib>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

const DWORD kHoechstens = 240000;

// The text of a window, at most 200 characters.
std::string Fenstertext(HWND fenster)
{
    char text[200] = "";
    ::GetWindowTextA(fenster, text, sizeof text);
    return text;
}

BOOL CALLBACK ZeigeKind(HWND kind, LPARAM)
{
    char klasse[64] = "";
    ::GetClassNameA(kind, klasse, sizeof klasse);
    const std::string text = Fenstertext(kind);
    if (!text.empty() && ::IsWindowVisible(kind))
        printf("    %s \"%s\"\n", klasse, text.c_str());
    return TRUE;
}

BOOL CALLBACK ZeigeFenster(HWND fenster, LPARAM prozess)
{
    DWORD id = 0;
    ::GetWindowThreadProcessId(fenster, &id);
    if (id != (DWORD)prozess || !::IsWindowVisible(fenster))
        return TRUE;
    char klasse[64] = "";
    ::GetClassNameA(fenster, klasse, sizeof klasse);
    printf("  Fenster %s \"%s\"%s\n", klasse, Fenstertext(fenster).c_str(), ::IsWindowEnabled(fenster) ? "" : " (gesperrt)");
    ::EnumChildWindows(fenster, ZeigeKind, 0);
    return TRUE;
}

// Runs DemoHost.exe with the arguments; its exit code, or STILL_ACTIVE when it did not end in time
// (the host's visible windows are printed then, to tell where it stood).
DWORD StarteHost(const std::string& argumente)
{
    std::string zeile = "DemoHost.exe " + argumente;
    STARTUPINFOA si = {sizeof si};
    PROCESS_INFORMATION pi = {};
    if (!::CreateProcessA(NULL, &zeile[0], NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi))
        return ::GetLastError();
    DWORD code = STILL_ACTIVE;
    if (::WaitForSingleObject(pi.hProcess, kHoechstens) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(pi.hProcess, &code);
    else {
        printf("Der Host endete nicht in %lu s; seine Fenster:\n", kHoechstens / 1000);
        ::EnumWindows(ZeigeFenster, (LPARAM)pi.dwProcessId);
        ::TerminateProcess(pi.hProcess, 1);
    }
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    return code;
}

struct CSatz {
    std::string name;
    long blz;
    long long cent;
    bool operator==(const CSatz& o) const { return name == o.name && blz == o.blz && cent == o.cent; }
};

std::ostream& operator<<(std::ostream& out, const CSatz& s)
{
    return out << s.name << " " << s.blz << " " << s.cent;
}

std::string Feld(const std::string& satz, size_t position, size_t laenge)
{
    std::string text = satz.substr(position, laenge);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The payment records of a DTAUS file (umlauts in the DOS code page) (each 128-byte blocks long as its length field says).
std::vector<CSatz> ZahlungsSaetze(const std::string& dta)
{
    std::vector<CSatz> saetze;
    size_t position = 128;
    while (position + 256 <= dta.size() && dta[position + 4] == 'C') {
        const size_t laenge = std::atoi(dta.substr(position, 4).c_str());
        saetze.push_back({Feld(dta, position + 93, 27), std::atol(dta.substr(position + 13, 8).c_str()),
                          std::atoll(dta.substr(position + 79, 11).c_str())});
        position += (laenge + 127) / 128 * 128;
    }
    return saetze;
}

// One cell of an HTML table row, its tags removed.
std::string OhneTags(const std::string& html)
{
    std::string text = std::regex_replace(html, std::regex("<br>"), " ");
    return std::regex_replace(text, std::regex("<[^>]*>"), "");
}

// The rows of the first table of an HTML page, each as its cells' texts (header cells too).
std::vector<std::vector<std::string>> Tabelle(const std::string& html)
{
    std::vector<std::vector<std::string>> zeilen;
    const std::regex zeile("<tr[^>]*>(.*?)</tr>"), zelle("<t[dh][^>]*>(.*?)</t[dh]>");
    for (std::sregex_iterator z(html.begin(), html.end(), zeile), ende; z != ende; ++z) {
        const std::string inhalt = (*z)[1];
        std::vector<std::string> zellen;
        for (std::sregex_iterator c(inhalt.begin(), inhalt.end(), zelle); c != ende; ++c)
            zellen.push_back(OhneTags((*c)[1]));
        zeilen.push_back(zellen);
    }
    return zeilen;
}

// The final state of every order, the corrected one with its new bank code: the same on every road.
const std::vector<std::string> kAlleBezahlt = {"B\xFCrobedarf Schmitz KG;37050198;4711008150;1.249,90;bezahlt",
                                               "Stadtwerke K\xF6ln;37050198;123456789;310,00;bezahlt",
                                               "Druckerei Wei\xDF;37040044;98765;455,60;bezahlt",
                                               "Fuhrpark Meyer;20050550;5566778;899,45;bezahlt",
                                               "Kanzlei Brandt;37040044;7700112;620,00;bezahlt"};

class Zahlungsweg : public ::testing::Test {
protected:
    // The road runs once for all tests of the suite.
    static void SetUpTestSuite()
    {
        s_ordner.reset(new TempDir);
        s_exitCode = StarteHost("/zahlungsweg \"" + s_ordner->Path() + "\"");
    }
    static void TearDownTestSuite() { s_ordner.reset(); }
    void SetUp() override { ASSERT_EQ(0u, s_exitCode) << "the road did not end as it should"; }

    static std::string Lies(const std::string& name) { return s_ordner->Read(name); }
    static bool Vorhanden(const std::string& name)
    {
        return ::GetFileAttributesA(s_ordner->File(name).c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    static std::unique_ptr<TempDir> s_ordner;
    static DWORD s_exitCode;
};

std::unique_ptr<TempDir> Zahlungsweg::s_ordner;
DWORD Zahlungsweg::s_exitCode = STILL_ACTIVE;

} // namespace

TEST_F(Zahlungsweg, TheFaultyOrderIsCorrectedTheProposalPrintedAndEveryOrderPaidByDtaus)
{
    const std::string dta = Lies("DTAUS1");
    ASSERT_GE(dta.size(), 4u * 128);
    EXPECT_EQ(dta.substr(4, 3), "AGK");
    EXPECT_EQ(ZahlungsSaetze(dta), (std::vector<CSatz>{{"B\x9A" "ROBEDARF SCHMITZ KG", 37050198, 124990},
                                                     {"STADTWERKE K\x99LN", 37050198, 31000},
                                                     {"DRUCKEREI WEI\xE1", 37040044, 45560},
                                                     {"FUHRPARK MEYER", 20050550, 89945},
                                                     {"KANZLEI BRANDT", 37040044, 62000}}));

    EXPECT_EQ(TextLines(Lies("Zustaende-DTAUS.txt")), kAlleBezahlt);

    const std::string vorschlag = Lies("Zahlungsvorschlag.ps");
    EXPECT_EQ(vorschlag.substr(0, 4), "%!PS");
    EXPECT_NE(vorschlag.find("Zahlungsvorschlagsliste"), std::string::npos);
}

TEST_F(Zahlungsweg, EveryOrderIsPrintedOnAPageOfItsOwnOnTheHostsForm)
{
    // One print job into the file the user named, a page per order.
    const std::string ps = Lies("Formulare.ps");
    EXPECT_EQ(ps.substr(0, 4), "%!PS");
    EXPECT_NE(ps.find("%%Title: (\\334berweisung (Beispiel))"), std::string::npos);
    EXPECT_NE(ps.find("%%Pages: 5"), std::string::npos);
    std::set<std::string> seiten;
    for (int seite = 1; seite <= 5; ++seite) {
        const std::string kopf = "%%Page: " + std::to_string(seite) + " " + std::to_string(seite) + "\n";
        const size_t anfang = ps.find(kopf);
        ASSERT_NE(anfang, std::string::npos) << seite;
        const size_t ende = ps.find("showpage", anfang);
        ASSERT_NE(ende, std::string::npos) << seite;
        seiten.insert(ps.substr(anfang + kopf.size(), ende - anfang - kopf.size()));
    }
    EXPECT_EQ(5u, seiten.size()) << "each page carries another order";
    EXPECT_EQ(ps.find("%%Page: 6"), std::string::npos);
    EXPECT_EQ(TextLines(Lies("Zustaende-Formulare.txt")), kAlleBezahlt);
}

TEST_F(Zahlungsweg, StarMoneysOutboxHoldsEveryOrder)
{
    // kind, account id, bank code, account, name, street, currency, amount, purpose lines, dates
    std::vector<std::string> ausgang;
    const std::regex daten("\\|\\d{8}\\|\\d{8}$");
    for (const std::string& zeile : TextLines(Lies("StarMoney\\ausgang.txt"))) {
        EXPECT_TRUE(std::regex_search(zeile, daten)) << zeile;
        ausgang.push_back(std::regex_replace(zeile, daten, ""));
    }
    EXPECT_EQ(ausgang, (std::vector<std::string>{
                           "Ueberweisung|K1|37050198|4711008150|B\xFCrobedarf Schmitz KG||EUR|1249.90|Rechnung 2026-117|",
                           "Ueberweisung|K1|37050198|123456789|Stadtwerke K\xF6ln||EUR|310.00|Kundennr. 55120|",
                           "Ueberweisung|K1|37040044|98765|Druckerei Wei\xDF||EUR|455.60|Rechnung 88|",
                           "Ueberweisung|K1|20050550|5566778|Fuhrpark Meyer||EUR|899.45|Wartung Mai|",
                           "Ueberweisung|K1|37040044|7700112|Kanzlei Brandt||EUR|620.00|Beratung April|"}));
    EXPECT_EQ(TextLines(Lies("Zustaende-StarMoney.txt")), kAlleBezahlt);
}

TEST_F(Zahlungsweg, TheOnlineRunsProtocolIsSavedAsHtmlWithARowPerOrder)
{
    const std::string html = Lies("Protokoll.htm");
    EXPECT_NE(html.find("charset=windows-1252"), std::string::npos);
    const auto tabelle = Tabelle(html);
    ASSERT_EQ(6u, tabelle.size()) << html;
    EXPECT_EQ((std::vector<std::string>{"Vorgang", "Status", "Betrag", "Empf\xE4nger/VWZ"}), tabelle[0]);
    // The online road sends a group in the reverse order of the list.
    const struct {
        const char* betrag;
        const char* empfaenger;
    } erwartet[] = {{"620,00 EUR", "Kanzlei Brandt KtoNr.: 7700112 BLZ: 37040044 bei Beispielbank Beratung April"},
                    {"899,45 EUR", "Fuhrpark Meyer KtoNr.: 5566778 BLZ: 20050550 bei Beispielbank Wartung Mai"},
                    {"455,60 EUR", "Druckerei Wei\xDF KtoNr.: 98765 BLZ: 37040044 bei Commerzbank Rechnung 88"},
                    {"310,00 EUR", "Stadtwerke K\xF6ln KtoNr.: 123456789 BLZ: 37050198 bei Beispielbank Kundennr. 55120"},
                    {"1.249,90 EUR",
                     "B\xFCrobedarf Schmitz KG KtoNr.: 4711008150 BLZ: 37050198 bei Beispielbank Rechnung 2026-117"}};
    for (size_t i = 0; i < 5; ++i) {
        const auto& zeile = tabelle[i + 1];
        ASSERT_EQ(4u, zeile.size()) << i;
        EXPECT_EQ("\xDC" "00" + std::to_string(i + 1), zeile[0]);
        EXPECT_EQ("akzeptierte \xDC" "berweisung", zeile[1]);
        EXPECT_EQ(erwartet[i].betrag, zeile[2]);
        EXPECT_EQ(erwartet[i].empfaenger, zeile[3]);
    }
    const std::string text = OhneTags(html);
    // The sender line with the day the bank executed the transfers.
    EXPECT_TRUE(std::regex_search(
        text, std::regex("Firma Muster GmbH KtoNr: 1234567 Blz: 37050198 bei Sparkasse K\xF6lnBonn Datum: "
                         "\\d{1,2}\\.\\d{1,2}\\.\\d{4}")))
        << text;
    EXPECT_NE(text.find("Anzahl Transaktionen: 5, davon abgelehnt: 0, davon akzeptiert: 5"), std::string::npos)
        << text;
    EXPECT_NE(text.find("(akzeptierte Transaktionen): 3.534,95 EUR"), std::string::npos) << text;
    EXPECT_EQ(TextLines(Lies("Zustaende-Online.txt")), kAlleBezahlt);
}

TEST_F(Zahlungsweg, TheStatementOfMarchIsSavedAsHtmlWithItsBookingsAndBalances)
{
    const std::string html = Lies("Kontoauszug.html");
    const auto tabelle = Tabelle(html);
    ASSERT_EQ(5u, tabelle.size()) << html;
    EXPECT_EQ((std::vector<std::string>{"Buchung", "Wertstellung", "Name", "Verwendungszweck", "Umsatz"}), tabelle[0]);
    const std::vector<std::vector<std::string>> buchungen = {
        {"2.3.2026", "2.3.2026", "Hausverwaltung Schmitz", "Miete M\xE4rz 2026", "-1.250,00 EUR"},
        {"5.3.2026", "6.3.2026", "Kunde Becker KG", "Rechnung 2026-041", "3.480,00 EUR"},
        {"17.3.2026", "17.3.2026", "Stadtwerke K\xF6ln", "Abschlag Strom M\xE4rz", "-89,90 EUR"},
        {"28.3.2026", "30.3.2026", "B\xFCrobedarf Schmitz KG", "Rechnung 2026-117", "-1.249,90 EUR"}};
    for (size_t i = 0; i < buchungen.size(); ++i)
        EXPECT_EQ(buchungen[i], tabelle[i + 1]) << i;
    EXPECT_EQ(html.find("Kunde Arnold"), std::string::npos) << "a booking before the period";
    const std::string text = OhneTags(html);
    EXPECT_NE(text.find("Anzahl Ums\xE4tze: 4"), std::string::npos) << text;
    EXPECT_NE(text.find("Kontostand alt: 5.350,00 EUR"), std::string::npos) << text;
    EXPECT_NE(text.find("Kontostand neu: 6.240,20 EUR"), std::string::npos) << text;
    EXPECT_NE(text.find("Differenz: 890,20 EUR"), std::string::npos) << text;
    EXPECT_NE(text.find("Sparkasse K\xF6lnBonn  KtoNr.: 1234567   BLZ: 37050198  (01. M\xE4r 2026 - 31. M\xE4r 2026)"),
              std::string::npos)
        << text;
}

TEST_F(Zahlungsweg, NothingLandsInTheCurrentFolder)
{
    for (const char* name : {"FILE:", "DTAUS1", "Protokoll.htm", "Kontoauszug.html", "Formulare.ps"})
        EXPECT_EQ(::GetFileAttributesA(name), INVALID_FILE_ATTRIBUTES) << name;
}
