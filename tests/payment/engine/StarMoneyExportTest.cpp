// The export of an executor's orders to StarMoney, against the bridge stand-in.
#include "StarMoneyFixture.h"
#include "ZahlungsVerkehrSupport.h"
#include "PaymentTestSupport.h"
#include "MessageBoxCatcher.h"
#include "engine/StarMoney.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace {

const char kAbsenderKonto[] = "37050198;1234567;Gesch\xE4" "ftskonto;4;K7\r\n";
// Anna's, Berta's and Carl's transfers to the accounts 111, 222 and 333.
const std::vector<Auftrag> kDreiAuftraege = {
    {"Anna", 10.5, BK_EUR, "111"}, {"Berta", 20, BK_EUR, "222"}, {"Carl", 30, BK_EUR, "333"}};

class StarMoneyExport : public StarMoneyTest {
protected:
    void SetUp() override
    {
        StarMoneyTest::SetUp();
        SetzeAbsender(m_zv);
        m_zv.m_login.Set("C:\\StarMoney", "K01", "Meier", "Firma", "geheim");
    }
    // Exports Anna's, Berta's and Carl's transfers while StarMoney refuses payments to the
    // account; the export's answer.
    int ExportiereDreiAbgelehnt(const char* konto)
    {
        Konten(kAbsenderKonto);
        Verhalten(std::string("ablehnen=") + konto + "\r\n");
        EXPECT_EQ(3, FuegeEin(m_zv, kDreiAuftraege));
        return m_zv.Bezahle();
    }

    AktDatumFixiert m_heute{12, 12, 2024};
    CZahlungsVerkehr m_zv{ZA_STARMONEY, NULL};
};

// Three ready orders, the second refused: the first is paid with StarMoney's payment id, the
// second failed with error 2, the third stays open, and the box that tells of the second names the
// third as not handed over.
TEST_F(StarMoneyExport, RefusedPaymentStopsTheExport)
{
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(0, ExportiereDreiAbgelehnt("222"));
    EXPECT_EQ("1/0 2/2 0/0", Zustaende(m_zv));
    EXPECT_EQ("Z1", std::string(Zahlungen(m_zv)[0]->m_strHostText));
    EXPECT_EQ(ZA_STARMONEY, Zahlungen(m_zv)[0]->m_cArtBezahlt);
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Fehler beim Anlegen der Zahlung\nBerta Rechnung 4711\n   20.00EUR  an KontoNr 222  Blz 50010517\n\n\n"
              "Die Bank lehnt Zahlungen an das Konto 222 ab.\n\n"
              "Die Auftr\xE4ge davor wurden an StarMoney \xFC" "bergeben und liegen in seinem Ausgangskorb. Die "
              "folgenden Auftr\xE4ge wurden nicht \xFC" "bergeben und bleiben offen:\nCarl, 30,00 EUR",
              boxes.Last().text);
    EXPECT_EQ("Ueberweisung|K7|50010517|111|Anna||EUR|10.50|Rechnung 4711||20241212|20241212\r\n", Datei("ausgang.txt"));
    EXPECT_EQ("16(1)\n9(5, \"C:\\StarMoney\")\n11(11, 0)\n1(\"C:\\StarMoney\")\n8(5)\n10(11)\n10(13)\n16(2)\n"
              "9(2, \"K01\")\n9(1, \"Meier\")\n9(3, \"Firma\")\n11(12, 0)\n9(4, <Passwort>)\n11(10, 0)\n"
              "9(5, \"C:\\StarMoney\")\n11(11, 0)\n11(15, 0)\n2(\"K01\", \"Meier\", \"Firma\", <Passwort>)\n10(14)\n16(3)\n"
              "18(37050198, \"1234567\", &, &)\n"
              "17(\"K7\", 50010517, \"111\", \"Anna\", \"\", \"EUR\", 10.50, \"Rechnung 4711\", \"\", \"20241212\", "
              "\"20241212\", \"\", &)\n"
              "17(\"K7\", 50010517, \"222\", \"Berta\", \"\", \"EUR\", 20.00, \"Rechnung 4711\", \"\", \"20241212\", "
              "\"20241212\", \"\", &)\n7()\n",
              Aufrufe());
}

// The first order refused: nothing was handed over, and the others are named.
TEST_F(StarMoneyExport, ARefusedFirstPaymentNamesTheOrdersNotHandedOver)
{
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(0, ExportiereDreiAbgelehnt("111"));
    EXPECT_EQ("2/2 0/0 0/0", Zustaende(m_zv));
    ASSERT_EQ(1u, boxes.Count());
    const std::string text = boxes.Last().text;
    EXPECT_EQ(0u, text.find("Fehler beim Anlegen der Zahlung\nAnna")) << text;
    EXPECT_NE(std::string::npos, text.find("\n\nEs wurde keine Zahlung an StarMoney \xFC" "bergeben. Die folgenden "
                                           "Auftr\xE4ge wurden nicht \xFC" "bergeben und bleiben offen:\n"
                                           "Berta, 20,00 EUR\nCarl, 30,00 EUR"))
        << text;
    EXPECT_EQ(ZVK_FEHLER_LAUF, m_zv.GetFehler());
}

// A call of the bridge failing with an automation error (call 21 is the account look-up): what
// the export answers, the orders' states, the fault flag, and what the one box it shows says
// before and after the bridge's error text.
struct Brueckenfehler {
    const char* fall;
    int aufruf;
    int ergebnis;
    const char* zustaende;
    char fehler;
    const char* vorher;
    const char* nachher;
};

class StarMoneyBrueckenfehler : public StarMoneyTest, public ::testing::WithParamInterface<Brueckenfehler> {};

TEST_P(StarMoneyBrueckenfehler, TellsWhatWasHandedOver)
{
    const Brueckenfehler& fall = GetParam();
    AktDatumFixiert heute(12, 12, 2024);
    CZahlungsVerkehr zv(ZA_STARMONEY, NULL);
    SetzeAbsender(zv);
    zv.m_login.Set("C:\\StarMoney", "K01", "Meier", "Firma", "geheim");
    Konten(kAbsenderKonto);
    Verhalten("aufruffehler=" + std::to_string(fall.aufruf) + "\r\n");
    ASSERT_EQ(3, FuegeEin(zv, kDreiAuftraege));
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(fall.ergebnis, zv.Bezahle());
    EXPECT_EQ(fall.zustaende, Zustaende(zv));
    EXPECT_EQ(fall.fehler, zv.GetFehler());
    ASSERT_EQ(1u, boxes.Count());
    const std::string text = boxes.Last().text;
    EXPECT_EQ("Starmoney Fehler", boxes.Last().caption);
    EXPECT_NE(std::string::npos, text.find("Aufruf " + std::to_string(fall.aufruf))) << text;
    const std::string vorher = fall.vorher, nachher = fall.nachher;
    EXPECT_EQ(vorher, text.substr(0, vorher.size())) << text;
    EXPECT_EQ(nachher, text.substr(text.size() - std::min(text.size(), nachher.size()))) << text;
}

const Brueckenfehler kBrueckenfehler[] = {
    {"vor der ersten Zahlung", 21, 0, "0/0 0/0 0/0", ZVK_FEHLER_LAUF, "",
     "\n\nEs wurde keine Zahlung an StarMoney \xFC" "bergeben."},
    {"bei der zweiten Zahlung", 23, 0, "1/0 0/0 0/0", ZVK_FEHLER_LAUF, "",
     "\n\nDie Auftr\xE4ge davor wurden an StarMoney \xFC" "bergeben und liegen in seinem Ausgangskorb. Die folgenden "
     "Auftr\xE4ge wurden nicht \xFC" "bergeben und bleiben offen:\nBerta, 20,00 EUR\nCarl, 30,00 EUR"},
    {"nach der letzten Zahlung", 25, 1, "1/0 1/0 1/0", ZVK_FEHLER_KEINER,
     "Die Zahlungen wurden an StarMoney \xFC" "bergeben und liegen in seinem Ausgangskorb. Danach ist ein Fehler "
     "aufgetreten:\n\n",
     ""},
};

INSTANTIATE_TEST_SUITE_P(Faelle, StarMoneyBrueckenfehler, ::testing::ValuesIn(kBrueckenfehler),
                         [](const ::testing::TestParamInfo<Brueckenfehler>& info) {
                             return "Aufruf" + std::to_string(info.param.aufruf);
                         });

TEST_F(StarMoneyExport, HandsAllOrdersOverAndOffersToSendTheOutbox)
{
    Konten(kAbsenderKonto);
    m_zv.m_login.m_lOption[6] = 1;
    ASSERT_EQ(2, FuegeEin(m_zv, {{"Anna", 10}, {"Berta", 20}}));
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(1, m_zv.Bezahle());
    EXPECT_EQ("1/0 1/0", Zustaende(m_zv));
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Wollen Sie jetzt zu StarMoney wechseln um den Ausgangskorb zu versenden?", boxes.Last().text);
    std::string aufrufe = Aufrufe();
    EXPECT_NE(std::string::npos, aufrufe.find("16(4)\n15(1)\n"));
    EXPECT_EQ(ZVK_FEHLER_KEINER, m_zv.GetFehler());
}

// The export called directly, without Bezahle, after a run that failed: the fault flag tells of
// the export.
TEST_F(StarMoneyExport, AnExportCalledDirectlySetsTheFaultFlagOfItsOwnCall)
{
    Konten(kAbsenderKonto);
    ASSERT_EQ(1, FuegeEin(m_zv, {{"Anna", 10}}));
    MessageBoxCatcher boxes(IDOK);
    Verhalten("ablehnen=12345\r\n");
    EXPECT_EQ(0, m_zv.BezahlePerOnline());
    ASSERT_EQ(ZVK_FEHLER_LAUF, m_zv.GetFehler());
    Verhalten("");
    Zahlungen(m_zv)[0]->m_nStatus = ZVK_STATUS_OFFEN;
    EXPECT_EQ(1, m_zv.BezahlePerOnline());
    EXPECT_EQ("1/0", Zustaende(m_zv));
    EXPECT_EQ(ZVK_FEHLER_KEINER, m_zv.GetFehler());
}

// No to creating the missing sender account ends the export and touches no order.
TEST_F(StarMoneyExport, MissingSenderAccountNotCreated)
{
    ASSERT_EQ(1, FuegeEin(m_zv, {{"Anna", 10}}));
    MessageBoxCatcher boxes(IDNO);
    EXPECT_EQ(0, m_zv.Bezahle());
    EXPECT_EQ("0/0", Zustaende(m_zv));
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Das Auftraggeberkonto existiert bei StarMoney nicht!\nWollen Sie es erstellen?\n\n"
              "Das Konto 1234567 ist nicht angelegt.",
              boxes.Last().text);
    EXPECT_EQ(std::string::npos, Aufrufe().find("19("));
    EXPECT_EQ("", Datei("konten.txt"));
}

// Yes creates it; without an online service the user may go to StarMoney to set it up (-1).
TEST_F(StarMoneyExport, CreatedAccountNeedsItsOnlineService)
{
    ASSERT_EQ(1, FuegeEin(m_zv, {{"Anna", 10}}));
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(STM_KONTO_EINRICHTEN, gStarMnyBezahle(&m_zv));
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_EQ(0u, boxes.Last().text.find("Das Auftraggeberkonto existiert, aber es ist kein Onlinedienst konfiguriert!"));
    EXPECT_EQ("37050198;1234567;Konto;4;K1\r\n", Datei("konten.txt"));
    EXPECT_EQ("Konto", std::string(m_zv.m_strAbsKontoTitel));
    EXPECT_NE(std::string::npos, Aufrufe().find("20(37050198, \"1234567\", \"K1\", &)"));
    EXPECT_EQ("0/0", Zustaende(m_zv));
}

TEST_F(StarMoneyExport, DirectDebitsOnlySingly)
{
    Konten(kAbsenderKonto);
    CZahlungsVerkehr zv(ZA_LASTSCHRIFT_STARMONEY, NULL);
    SetzeAbsender(zv);
    zv.m_login = m_zv.m_login;
    zv.m_nSammelOnline = 1;
    ASSERT_EQ(1, FuegeEin(zv, {{"Anna", 10}}));
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(0, zv.Bezahle());
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Lastschriften k\xF6nnen nur einzeln an StarMoney \xFC" "bergeben werden\n", boxes.Last().text);
    zv.m_nSammelOnline = 0;
    EXPECT_EQ(1, zv.Bezahle());
    EXPECT_EQ(0u, Datei("ausgang.txt").find("Lastschrift|K7|50010517|12345|Anna|"));
}

TEST_F(StarMoneyExport, FailedConnectionIsReported)
{
    Verhalten("verbinden=36\r\nnachricht=StarMoney ist besch\xE4" "ftigt.\r\n");
    ASSERT_EQ(1, FuegeEin(m_zv, {{"Anna", 10}}));
    MessageBoxCatcher boxes(IDCANCEL);
    EXPECT_EQ(0, m_zv.Bezahle());
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_EQ(0u, boxes.Boxes()[0].text.find("Bitte \xFC" "berpr\xFC" "fen Sie ob StarMoney gerade aktiv ist"));
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("StarMoney ist besch\xE4" "ftigt."));
    EXPECT_EQ("Starmoney Initialisierung fehlgeschlagen !", boxes.Last().text);
    EXPECT_EQ("Starmoney Fehler", boxes.Last().caption);
    EXPECT_EQ("0/0", Zustaende(m_zv));
}

// A second export started while one runs (from a message loop inside it) is refused with a
// failure, without touching the bridge or its orders.
HHOOK s_hook = NULL;
CZahlungsVerkehr* s_zweiter = NULL;
int s_ergebnisZweiter = 99;

LRESULT CALLBACK StarteZweiten(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE && s_zweiter != NULL) {
        CZahlungsVerkehr* zweiter = s_zweiter;
        s_zweiter = NULL;
        s_ergebnisZweiter = gStarMnyBezahle(zweiter);
    }
    return CallNextHookEx(s_hook, code, wParam, lParam);
}

TEST_F(StarMoneyExport, SecondExportWhileOneRunsFails)
{
    ASSERT_EQ(1, FuegeEin(m_zv, {{"Anna", 10}}));
    CZahlungsVerkehr zweiter(ZA_STARMONEY, NULL);
    SetzeAbsender(zweiter);
    ASSERT_EQ(1, FuegeEin(zweiter, {{"Berta", 20}}));
    MessageBoxCatcher boxes(IDNO);
    s_zweiter = &zweiter;
    s_hook = SetWindowsHookExA(WH_CBT, StarteZweiten, NULL, GetCurrentThreadId());
    EXPECT_EQ(0, gStarMnyBezahle(&m_zv));
    UnhookWindowsHookEx(s_hook);
    EXPECT_EQ(0, s_ergebnisZweiter);
    EXPECT_EQ("0/0", Zustaende(zweiter));
    std::string protokoll = Datei("aufrufe.log");
    EXPECT_EQ(0u, protokoll.find("Erzeugt\r\n"));
    EXPECT_EQ(std::string::npos, protokoll.find("Erzeugt", 1));
}

}
