// The DTAUS road of the executor: the file it writes (compared with the writer's own output for
// the same orders), runs of two currencies, and the runs that must fail.
#include "ZahlungsVerkehrSupport.h"
#include "PaymentTestSupport.h"
#include "FileCallFaults.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// The file the writer makes of the orders when it is driven directly.
std::string WriterDatei(const char* absender, short waehrung, const std::vector<Auftrag>& auftraege)
{
    TempDir dir;
    CDtaDatei datei;
    EXPECT_EQ(1, datei.Open(dir.Path().c_str(), 0));
    datei.SetWaehrung(waehrung);
    datei.SetLand(LAND_DEUTSCHLAND);
    EXPECT_EQ(1, datei.WriteASatz(absender, "1234567", 37050198));
    for (const Auftrag& auftrag : auftraege) {
        DtaAuftrag satz = MakeAuftrag(auftrag.name, "", auftrag.konto, 50010517, auftrag.betrag, auftrag.waehrung,
                                      "Rechnung 4711");
        EXPECT_EQ(1, datei.WriteCSatz(satz, auftrag.textKey));
    }
    EXPECT_EQ(1, datei.WriteESatz());
    EXPECT_EQ(1, datei.Close(NULL));
    return dir.Read("DTAUS1");
}

bool Existiert(const std::string& pfad)
{
    return GetFileAttributesA(pfad.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class ExecutorDta : public ::testing::Test {
protected:
    ExecutorDta() : m_heute(12, 12, 2024), m_zv(ZA_DTA, NULL)
    {
        SetzeAbsender(m_zv, "Zweigstelle Nord");
        m_zv.m_strDtaVerzeichnis = m_dir.Path().c_str();
    }

    // Pays the DM and the EUR orders while another program holds DTAUS2 open: the DM file is
    // written and its orders paid, the EUR file fails.
    void ZahleMitGesperrterZweiterDatei(const std::vector<Auftrag>& dm, const std::vector<Auftrag>& euro)
    {
        ASSERT_EQ(1, FuegeEin(m_zv, dm));
        ASSERT_EQ(1, FuegeEin(m_zv, euro));
        m_dir.Write("DTAUS2", "alt");
        HANDLE gesperrt = CreateFileA(m_dir.File("DTAUS2").c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
        ASSERT_NE(INVALID_HANDLE_VALUE, gesperrt);
        {
            MessageBoxCatcher boxes(IDOK);
            boxes.QueueAnswers({IDYES});
            EXPECT_EQ(0, m_zv.Bezahle());
        }
        CloseHandle(gesperrt);
    }

    AktDatumFixiert m_heute;
    TempDir m_dir;
    CZahlungsVerkehr m_zv;
};

TEST_F(ExecutorDta, WritesTheFileTheWriterMakesOfTheOrders)
{
    const std::vector<Auftrag> auftraege = {{"M\xFCller & S\xF6hne", 1234.56}, {"Schmidt", 0.01, BK_EUR, "98765", "53000"},
                                            {"Bauer KG", 99999.99}};
    ASSERT_EQ(3, FuegeEin(m_zv, auftraege));
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(1, m_zv.Bezahle());
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Es stehen 3  EUR-Auftr\xE4ge an!\nSoll jetzt der Datentr\xE4ger erstellt werden?", boxes.Last().text);
    EXPECT_EQ(WriterDatei("Firma Muster GmbH Zweigstelle Nord", BK_EUR, auftraege), m_dir.Read("DTAUS1"));
    EXPECT_EQ("1/0 1/0 1/0", Zustaende(m_zv));
    EXPECT_EQ(m_dir.File("DTAUS1"), std::string(m_zv.GetDtaPfad(0)));
    EXPECT_EQ(3, m_zv.m_begleitzettel[0].lAnzahl);
    EXPECT_STREQ("0000010123456", m_zv.m_begleitzettel[0].szSummeEUR);
    EXPECT_EQ(ZVK_FEHLER_KEINER, m_zv.GetFehler());
}

// An order sent online before whose state could not be read still has its stored transaction:
// the bank may have executed it, so the DTAUS road does not pay it. The user is told, the order
// stays open and is no longer selected, and the file holds the other order only.
TEST_F(ExecutorDta, AnOrderSentOnlineWhoseStateIsNotKnownIsNotWrittenToTheFile)
{
    ASSERT_EQ(2, FuegeEin(m_zv, {{"Online gesendet", 10.0}, {"Schmidt", 20.0}}));
    POSITION pos = m_zv.GetHeadPosition();
    CZahlungsSatz* gesendet = m_zv.GetNextZahlung(pos);
    gesendet->m_lOnlineTxnId = 17;
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(1, m_zv.Bezahle());
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("bei Ihrer Bank")) << boxes.Boxes()[0].text;
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("\nOnline gesendet")) << boxes.Boxes()[0].text;
    EXPECT_EQ("Es stehen 1  EUR-Auftr\xE4ge an!\nSoll jetzt der Datentr\xE4ger erstellt werden?", boxes.Last().text);
    EXPECT_EQ(WriterDatei("Firma Muster GmbH Zweigstelle Nord", BK_EUR, {{"Schmidt", 20.0}}), m_dir.Read("DTAUS1"));
    EXPECT_EQ("0/0 1/0", Zustaende(m_zv));
    EXPECT_FALSE(gesendet->ReadyToPay());
}

// DEM and EUR orders go into two files; the second file of the run has a name of its own, so
// the first, whose orders are already paid, stays.
TEST_F(ExecutorDta, SecondFileOfARunKeepsTheFirst)
{
    const std::vector<Auftrag> dm = {{"Anna", 100, BK_DEM}, {"Berta", 200, BK_DEM}};
    const std::vector<Auftrag> euro = {{"Carl", 300, BK_EUR}};
    ASSERT_EQ(2, FuegeEin(m_zv, dm));
    ASSERT_EQ(1, FuegeEin(m_zv, euro));
    MessageBoxCatcher boxes(IDOK);
    boxes.QueueAnswers({IDYES});
    EXPECT_EQ(1, m_zv.Bezahle());
    ASSERT_EQ(3u, boxes.Count());
    EXPECT_EQ(0u, boxes.Boxes()[0].text.find("Hinweis:\nSie haben auch Zahlungen in DM"));
    EXPECT_EQ(0u, boxes.Boxes()[1].text.find("Es stehen 2  DEM-Auftr\xE4ge an!"));
    EXPECT_EQ(0u, boxes.Boxes()[2].text.find("DM- und EUR-Auftr\xE4ge d\xFCrfen nicht zusammengefasst werden!"));
    EXPECT_NE(std::string::npos, boxes.Boxes()[2].text.find("Der Datentr\xE4ger wird als DTAUS2 gespeichert."));
    EXPECT_EQ(WriterDatei("Firma Muster GmbH Zweigstelle Nord", BK_DEM, dm), m_dir.Read("DTAUS1"));
    EXPECT_EQ(WriterDatei("Firma Muster GmbH Zweigstelle Nord", BK_EUR, euro), m_dir.Read("DTAUS2"));
    EXPECT_EQ(m_dir.File("DTAUS2"), std::string(m_zv.GetDtaPfad(1)));
    EXPECT_EQ("1/0 1/0 1/0", Zustaende(m_zv));
    EXPECT_EQ(2, m_zv.m_begleitzettel[0].lAnzahl);
    EXPECT_EQ(1, m_zv.m_begleitzettel[1].lAnzahl);
}

// The EUR file of a DM and EUR run fails because another program holds DTAUS2 open; the DM
// orders are paid with DTAUS1. The retry must not name its file DTAUS1 again: the paid DM file
// stays as it was and the EUR orders go to DTAUS2 once it is free.
TEST_F(ExecutorDta, RetryAfterAFailedSecondFileKeepsThePaidFirst)
{
    const std::vector<Auftrag> dm = {{"Anna", 100, BK_DEM}};
    const std::vector<Auftrag> euro = {{"Carl", 300, BK_EUR}};
    ZahleMitGesperrterZweiterDatei(dm, euro);
    const std::string dmDatei = WriterDatei("Firma Muster GmbH Zweigstelle Nord", BK_DEM, dm);
    ASSERT_EQ(dmDatei, m_dir.Read("DTAUS1"));
    ASSERT_EQ("1/0 0/0", Zustaende(m_zv));

    // The retry's question is confirmed and any overwrite question answered yes: only the name
    // chosen keeps the paid file.
    MessageBoxCatcher boxes(IDYES);
    boxes.QueueAnswers({IDOK});
    EXPECT_EQ(1, m_zv.Bezahle());
    ASSERT_GE(boxes.Count(), 1u);
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("Der Datentr\xE4ger wird als DTAUS2 gespeichert."))
        << boxes.Boxes()[0].text;
    EXPECT_EQ(dmDatei, m_dir.Read("DTAUS1"));
    EXPECT_EQ(WriterDatei("Firma Muster GmbH Zweigstelle Nord", BK_EUR, euro), m_dir.Read("DTAUS2"));
    EXPECT_EQ(m_dir.File("DTAUS2"), std::string(m_zv.GetDtaPfad(0)));
    EXPECT_EQ("1/0 1/0", Zustaende(m_zv));
}

// A DM and EUR run whose EUR file fails after the DM file was written and its order paid: another
// program holds DTAUS2, or the disk is full from the second file's first write on. The EUR orders
// stay open, and a box names them. Nothing named them, though the run had paid the DM order.
TEST_F(ExecutorDta, TheOrdersOfAFileThatFailsAfterAPaidOneAreNamed)
{
    // The list in the folder, with or without the EUR orders, paid: the DM hint answered yes.
    auto bezahle = [](const TempDir& ordner, bool mitEuro, MessageBoxCatcher& boxes) {
        auto zv = std::make_unique<CZahlungsVerkehr>(ZA_DTA, nullptr);
        SetzeAbsender(*zv, "Zweigstelle Nord");
        zv->m_strDtaVerzeichnis = ordner.Path().c_str();
        EXPECT_EQ(1, FuegeEin(*zv, {{"Anna", 100, BK_DEM}}));
        if (mitEuro)
            EXPECT_EQ(2, FuegeEin(*zv, {{"Carl", 300, BK_EUR}, {"Dora", 12.5, BK_EUR}}));
        boxes.QueueAnswers({IDYES});
        EXPECT_EQ(mitEuro ? 0 : 1, zv->Bezahle());
        return zv;
    };
    FileCallFaults platte;
    platte.FailAt(0, false, "WriteFile");
    {
        TempDir ordner;
        MessageBoxCatcher boxes(IDOK);
        bezahle(ordner, false, boxes);
    }
    const long schreibenDerDmDatei = platte.Calls();
    for (const bool gesperrt : {true, false}) {
        SCOPED_TRACE(gesperrt ? "DTAUS2 ist gesperrt" : "die Platte ist voll");
        TempDir ordner;
        if (gesperrt)
            ordner.Write("DTAUS2", "alt");
        HANDLE offen = gesperrt ? CreateFileA(ordner.File("DTAUS2").c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL)
                                : INVALID_HANDLE_VALUE;
        platte.FailAt(gesperrt ? 0 : schreibenDerDmDatei + 1, true, "WriteFile");
        MessageBoxCatcher boxes(IDOK);
        const auto zv = bezahle(ordner, true, boxes);
        if (offen != INVALID_HANDLE_VALUE)
            CloseHandle(offen);
        EXPECT_EQ("1/0 0/0 0/0", Zustaende(*zv));
        EXPECT_EQ(!gesperrt, platte.Failed() > 0);
        std::string genannt;
        for (const CaughtBox& box : boxes.Boxes())
            if (box.text.find("Der Datentr\xE4ger DTAUS2 wurde nicht erstellt.") == 0)
                genannt = box.text;
        EXPECT_NE(std::string::npos, genannt.find("\nCarl, 300,00 EUR")) << genannt;
        EXPECT_NE(std::string::npos, genannt.find("\nDora, 12,50 EUR")) << genannt;
        EXPECT_EQ(std::string::npos, genannt.find("Anna")) << genannt;
    }
}

// The same failed DM and EUR run; then the host makes a new executor for its list, which holds
// the paid DM order, and pays the EUR order with it. The new executor does not know which file
// holds the paid orders: it replaces no file the directory has.
TEST_F(ExecutorDta, RetryWithANewExecutorForTheListKeepsThePaidFile)
{
    const std::vector<Auftrag> dm = {{"Anna", 100, BK_DEM}};
    const std::vector<Auftrag> euro = {{"Carl", 300, BK_EUR}};
    ZahleMitGesperrterZweiterDatei(dm, euro);
    const std::string dmDatei = m_dir.Read("DTAUS1");
    ASSERT_EQ("1/0 0/0", Zustaende(m_zv));

    CZahlungsVerkehr neu(ZA_DTA, NULL);
    SetzeAbsender(neu, "Zweigstelle Nord");
    neu.m_strDtaVerzeichnis = m_dir.Path().c_str();
    for (CZahlungsSatz* satz : Zahlungen(m_zv)) {
        satz->m_bEinfuegemodus = ZVK_EINFUEGEN_UNGEPRUEFT;
        ASSERT_EQ(1, neu.InsertZahlung(satz));
    }
    MessageBoxCatcher boxes(IDYES);
    boxes.QueueAnswers({IDOK});
    EXPECT_EQ(1, neu.Bezahle());
    EXPECT_EQ(dmDatei, m_dir.Read("DTAUS1"));
    EXPECT_EQ("1/0 1/0", Zustaende(neu));
    // The old DTAUS2 is passed over too; the question names the file.
    EXPECT_EQ(m_dir.File("DTAUS3"), std::string(neu.GetDtaPfad(0)));
    ASSERT_GE(boxes.Count(), 1u);
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("Der Datentr\xE4ger wird als DTAUS3 gespeichert."))
        << boxes.Boxes()[0].text;
    EXPECT_EQ(WriterDatei("Firma Muster GmbH Zweigstelle Nord", BK_EUR, euro), m_dir.Read("DTAUS3"));
}

// An order of another land than the sender's ends the file: it and the orders after it fail,
// and the run reports the failure.
TEST_F(ExecutorDta, OrderOfAnotherLandFailsTheRest)
{
    ASSERT_EQ(1, FuegeEin(m_zv, {{"Anna", 10}}));
    FuegeUngeprueftEin(m_zv, {"Wien", 20}, LAND_OESTERREICH);
    ASSERT_EQ(1, FuegeEin(m_zv, {{"Berta", 30}}));
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(0, m_zv.Bezahle());
    EXPECT_EQ("1/0 2/-77 2/-77", Zustaende(m_zv));
    EXPECT_EQ(ZVK_FEHLER_LAUF, m_zv.GetFehler());
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_EQ(0u, boxes.Last().text.find("Der Auftrag an Wien geh\xF6rt zu einem anderen Land als der Absender!"));
    EXPECT_EQ(WriterDatei("Firma Muster GmbH Zweigstelle Nord", BK_EUR, {{"Anna", 10}}), m_dir.Read("DTAUS1"));
}

// Currencies that do not fit the land (a schilling order in Germany) write nothing.
TEST_F(ExecutorDta, CurrenciesNotFittingTheLandFail)
{
    ASSERT_EQ(1, FuegeEinMitFlags(m_zv, {"Anna", 10, BK_ATS}, CF_WAEHRUNG));
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(0, m_zv.Bezahle());
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ(0u, boxes.Last().text.find("Die W\xE4hrungen der Auftr\xE4ge passen nicht zum Land des Absenders!"));
    EXPECT_EQ("0/0", Zustaende(m_zv));
    EXPECT_FALSE(Existiert(m_dir.File("DTAUS1")));
}

// An order the writer refuses fails with the writer's code; the orders before it stay open,
// since no file was kept for them.
TEST_F(ExecutorDta, RefusedOrderLeavesTheOrdersBeforeItOpen)
{
    ASSERT_EQ(1, FuegeEin(m_zv, {{"Anna", 10}}));
    FuegeUngeprueftEin(m_zv, {"Kaputt", 20, BK_EUR, "12x45"}, LAND_DEUTSCHLAND);
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(0, m_zv.Bezahle());
    EXPECT_EQ("0/0 2/-62", Zustaende(m_zv));
    EXPECT_FALSE(Existiert(m_dir.File("DTAUS1")));
    EXPECT_EQ(ZVK_FEHLER_LAUF, m_zv.GetFehler());
}

TEST_F(ExecutorDta, MissingDirectoryIsRefused)
{
    m_zv.m_strDtaVerzeichnis = m_dir.File("fehlt").c_str();
    ASSERT_EQ(1, FuegeEin(m_zv, {{"Anna", 10}}));
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(0, m_zv.Bezahle());
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_EQ("\nUng\xFCltiges Verzeichnis!", boxes.Last().text);
    EXPECT_EQ("\nDer Zielpfad mu\xDF angegeben werden!", boxes.Last().caption);
    EXPECT_EQ("0/0", Zustaende(m_zv));
}

// DM orders of amount 0 alone beside an EUR order: only the EUR file is written. It is the run's
// only file, with its path and its slip in the first slot, and the user is not asked for a second
// disk (the run counted two files, as if the slip were in the second slot, and asked for one).
TEST_F(ExecutorDta, DmOrdersOfAmountZeroBesideAnEuroOrderMakeAOneFileRun)
{
    ASSERT_EQ(1, FuegeEinMitFlags(m_zv, {"Dora", 0, BK_DEM}, CF_NULLBETRAG));
    ASSERT_EQ(1, FuegeEin(m_zv, {{"Emil", 70}}));
    MessageBoxCatcher boxes(IDOK);
    boxes.QueueAnswers({IDYES});
    EXPECT_EQ(1, m_zv.Bezahle());
    EXPECT_EQ("1/0 1/0", Zustaende(m_zv));
    EXPECT_EQ(ZVK_FEHLER_KEINER, m_zv.GetFehler());
    EXPECT_EQ(1, m_zv.m_nDtaDateien);
    EXPECT_EQ(m_dir.File("DTAUS1"), std::string(m_zv.GetDtaPfad(0)));
    EXPECT_EQ(1, m_zv.m_begleitzettel[0].lAnzahl);
    EXPECT_EQ(BK_EUR, m_zv.m_begleitzettel[0].nWaehrung);
    EXPECT_STREQ("0000000007000", m_zv.m_begleitzettel[0].szSummeEUR);
    for (const CaughtBox& box : boxes.Boxes())
        EXPECT_EQ(std::string::npos, box.text.find("zweite neue Diskette")) << box.text;
}

// A DM order beside EUR orders of amount 0 alone: only the DM file is written. It is the run's
// only file: the user is not asked for a second disk for the EUR orders, and the second slot
// holds neither path nor slip (the run counted two files, asked for a second disk for a file
// "DTAUS2" it never wrote, and put an EUR slip into the second slot).
TEST_F(ExecutorDta, EuroOrdersOfAmountZeroBesideADmOrderMakeAOneFileRun)
{
    ASSERT_EQ(1, FuegeEin(m_zv, {{"Dora", 50, BK_DEM}}));
    ASSERT_EQ(1, FuegeEinMitFlags(m_zv, {"Emil", 0, BK_EUR}, CF_NULLBETRAG));
    MessageBoxCatcher boxes(IDOK);
    boxes.QueueAnswers({IDYES});
    EXPECT_EQ(1, m_zv.Bezahle());
    EXPECT_EQ("1/0 1/0", Zustaende(m_zv));
    EXPECT_EQ(ZVK_FEHLER_KEINER, m_zv.GetFehler());
    EXPECT_EQ(1, m_zv.m_nDtaDateien);
    EXPECT_EQ(m_dir.File("DTAUS1"), std::string(m_zv.GetDtaPfad(0)));
    EXPECT_FALSE(Existiert(m_dir.File("DTAUS2")));
    EXPECT_EQ(1, m_zv.m_begleitzettel[0].lAnzahl);
    EXPECT_EQ(BK_DEM, m_zv.m_begleitzettel[0].nWaehrung);
    EXPECT_EQ("", std::string(m_zv.GetDtaPfad(1)));
    EXPECT_EQ(0, m_zv.m_begleitzettel[1].lAnzahl);
    EXPECT_EQ(0, m_zv.m_begleitzettel[1].nWaehrung);
    for (const CaughtBox& box : boxes.Boxes())
        EXPECT_EQ(std::string::npos, box.text.find("zweite neue Diskette")) << box.text;
}

// A run of zero amounts alone (fault flag 2), or one the user cancelled (flag 1); the next run on
// the same executor pays an order with an amount, and its flag says that nothing failed (the flag
// of the run before stayed, and a host trusting it would not hand in the file).
TEST_F(ExecutorDta, TheFaultFlagTellsOfTheRunNotOfTheOneBefore)
{
    for (const bool abgebrochen : {false, true}) {
        SCOPED_TRACE(abgebrochen ? "abgebrochen" : "nur Betrag 0");
        CZahlungsVerkehr zv(ZA_DTA, NULL);
        SetzeAbsender(zv, "Zweigstelle Nord");
        TempDir dir;
        zv.m_strDtaVerzeichnis = dir.Path().c_str();
        if (abgebrochen)
            ASSERT_EQ(1, FuegeEin(zv, {{"Anna", 100}}));
        else
            ASSERT_EQ(1, FuegeEinMitFlags(zv, {"Null", 0}, CF_NULLBETRAG));
        {
            MessageBoxCatcher boxes(abgebrochen ? IDCANCEL : IDOK);
            EXPECT_EQ(abgebrochen ? 0 : 1, zv.Bezahle());
        }
        ASSERT_EQ(abgebrochen ? ZVK_FEHLER_LAUF : ZVK_FEHLER_NUR_NULLBETRAEGE, zv.GetFehler());
        if (!abgebrochen) {
            ASSERT_EQ(1, FuegeEin(zv, {{"Anna", 100}}));
        }
        MessageBoxCatcher boxes(IDOK);
        EXPECT_EQ(1, zv.Bezahle());
        EXPECT_EQ(abgebrochen ? "1/0" : "1/0 1/0", Zustaende(zv));
        EXPECT_NE(std::string::npos, dir.Read("DTAUS1").find("ANNA"));
        EXPECT_EQ(ZVK_FEHLER_KEINER, zv.GetFehler());
    }
}

// A host may call a road directly, without Bezahle: the fault flag then tells of that call, not of
// the cancelled run before it; the Money road, which pays nothing, fails with the flag set.
TEST_F(ExecutorDta, ARoadCalledDirectlySetsTheFaultFlagOfItsOwnCall)
{
    ASSERT_EQ(1, FuegeEin(m_zv, {{"Anna", 100}}));
    {
        MessageBoxCatcher boxes(IDCANCEL);
        EXPECT_EQ(0, m_zv.Bezahle());
    }
    ASSERT_EQ(ZVK_FEHLER_LAUF, m_zv.GetFehler());
    {
        MessageBoxCatcher boxes(IDOK);
        EXPECT_EQ(1, m_zv.BezahlePerDTA(BK_EUR));
    }
    EXPECT_EQ("1/0", Zustaende(m_zv));
    EXPECT_NE(std::string::npos, m_dir.Read("DTAUS1").find("ANNA"));
    EXPECT_EQ(ZVK_FEHLER_KEINER, m_zv.GetFehler());
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(0, m_zv.BezahlePerMoney());
    EXPECT_EQ(ZVK_FEHLER_LAUF, m_zv.GetFehler());
}

// An Austrian executor: sender with an Austrian bank code, orders in euro and schilling.
class ExecutorDtaOesterreich : public ExecutorDta {
protected:
    ExecutorDtaOesterreich()
    {
        m_zv.SetLand(LAND_OESTERREICH);
        m_zv.SetAbsenderBankVerb("Firma Muster GmbH", "12345678901", 20111, "Erste Bank", "", "");
    }
    // An Austrian order (bank code 12000), of amount 0 paid without a page or record when `null`.
    void Fuege(const char* name, double betrag, short waehrung, bool null = false)
    {
        CZahlungsSatz satz(ZA_DTA, LAND_OESTERREICH);
        satz.SetSatz(name, "", "98765432101", "Erste Bank", 12000, betrag, waehrung, "Rechnung 4711", "", "51000");
        if (null)
            satz.SetCheckFlag(CF_NULLBETRAG);
        ASSERT_EQ(1, m_zv.InsertZahlung(&satz));
        ASSERT_EQ(0, Zahlungen(m_zv).back()->m_nFehler) << name;
    }
};

// Euro orders, a schilling order between them: two files, DTAUS1 with the euro orders and DTAUS2
// with the schilling order, each with its own slip in the slot of its file (the schilling file's
// slip took the first slot, and the euro file's was lost).
TEST_F(ExecutorDtaOesterreich, EachFileOfAnEuroAndSchillingRunKeepsItsOwnSlip)
{
    Fuege("Anna", 100, BK_EUR);
    Fuege("Berta", 250, BK_ATS);
    Fuege("Carl", 30, BK_EUR);
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(1, m_zv.Bezahle());
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_EQ(0u, boxes.Boxes()[0].text.find("Es stehen 2  EUR-Auftr\xE4ge an!")) << boxes.Boxes()[0].text;
    EXPECT_EQ(0u, boxes.Boxes()[1].text.find("Es stehen 1  S-Auftr\xE4ge an!")) << boxes.Boxes()[1].text;
    EXPECT_EQ("1/0 1/0 1/0", Zustaende(m_zv));
    EXPECT_EQ(ZVK_FEHLER_KEINER, m_zv.GetFehler());
    ASSERT_EQ(m_dir.File("DTAUS1"), std::string(m_zv.GetDtaPfad(0)));
    ASSERT_EQ(m_dir.File("DTAUS2"), std::string(m_zv.GetDtaPfad(1)));
    EXPECT_NE(std::string::npos, m_dir.Read("DTAUS1").find("ANNA"));
    EXPECT_NE(std::string::npos, m_dir.Read("DTAUS2").find("BERTA"));
    EXPECT_EQ(2, m_zv.m_begleitzettel[0].lAnzahl);
    EXPECT_EQ(BK_EUR, m_zv.m_begleitzettel[0].nWaehrung);
    EXPECT_STREQ("0000000013000", m_zv.m_begleitzettel[0].szSummeEUR);
    EXPECT_EQ(1, m_zv.m_begleitzettel[1].lAnzahl);
    EXPECT_EQ(BK_ATS, m_zv.m_begleitzettel[1].nWaehrung);
}

// After a run of a euro and a schilling file, a run of a euro order alone writes one file: the
// second slot holds no slip, as it holds no path (the schilling file's slip of the run before
// stayed there).
TEST_F(ExecutorDtaOesterreich, ASlotWhoseFileTheRunDidNotWriteHoldsNoSlip)
{
    Fuege("Anna", 100, BK_EUR);
    Fuege("Berta", 250, BK_ATS);
    {
        MessageBoxCatcher boxes(IDOK);
        ASSERT_EQ(1, m_zv.Bezahle());
    }
    ASSERT_EQ(1, m_zv.m_begleitzettel[1].lAnzahl);
    Fuege("Carl", 30, BK_EUR);
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(1, m_zv.Bezahle());
    EXPECT_EQ("1/0 1/0 1/0", Zustaende(m_zv));
    EXPECT_EQ(m_dir.File("DTAUS3"), std::string(m_zv.GetDtaPfad(0)));
    EXPECT_EQ(1, m_zv.m_begleitzettel[0].lAnzahl);
    EXPECT_STREQ("0000000003000", m_zv.m_begleitzettel[0].szSummeEUR);
    EXPECT_EQ("", std::string(m_zv.GetDtaPfad(1)));
    EXPECT_EQ(0, m_zv.m_begleitzettel[1].lAnzahl);
    EXPECT_EQ(0, m_zv.m_begleitzettel[1].nWaehrung);
}

// A run that wrote a file beside a part of zero amounts paid money: the fault flag says nothing
// failed, the user is told that the schilling orders had the amount 0 (not that no payment is
// made), and the euro file keeps its slip.
TEST_F(ExecutorDtaOesterreich, AZeroSchillingPartBesideAnEuroFileIsToldAsSuch)
{
    Fuege("Anna", 100, BK_EUR);
    Fuege("Null", 0, BK_ATS, true);
    MessageBoxCatcher boxes(IDOK);
    EXPECT_EQ(1, m_zv.Bezahle());
    EXPECT_EQ("1/0 1/0", Zustaende(m_zv));
    EXPECT_EQ(ZVK_FEHLER_KEINER, m_zv.GetFehler());
    for (const CaughtBox& box : boxes.Boxes())
        EXPECT_EQ(std::string::npos, box.text.find("keine Zahlungen angewiesen")) << box.text;
    EXPECT_EQ("Die S-Auftr\xE4ge haben nur den Betrag 0: f\xFCr sie wird nichts angewiesen. Sie werden aber als "
              "bezahlt registriert.",
              boxes.Last().text);
    EXPECT_NE(std::string::npos, m_dir.Read("DTAUS1").find("ANNA"));
    EXPECT_EQ(1, m_zv.m_begleitzettel[0].lAnzahl);
    EXPECT_STREQ("0000000010000", m_zv.m_begleitzettel[0].szSummeEUR);
}

// A direct-debit run marks its file as one; a transfer run after it on the same executor
// writes a transfer file again.
TEST_F(ExecutorDta, TransferRunAfterADirectDebitRunWritesTransfers)
{
    CZahlungsVerkehr zv(ZA_LASTSCHRIFT_DTA, NULL);
    SetzeAbsender(zv);
    zv.m_strDtaVerzeichnis = m_dir.Path().c_str();
    ASSERT_EQ(1, FuegeEin(zv, {{"Anna", 10}}));
    MessageBoxCatcher boxes(IDOK);
    ASSERT_EQ(1, zv.Bezahle());
    EXPECT_EQ("0128ALK", m_dir.Read("DTAUS1").substr(0, 7));

    zv.LoescheZahlungen();
    zv.SetZahlungsArt(ZA_DTA);
    ASSERT_EQ(1, FuegeEin(zv, {{"Berta", 20}}));
    boxes.QueueAnswers({IDOK, IDYES});   // the question, then overwriting the earlier run's file
    ASSERT_EQ(1, zv.Bezahle());
    EXPECT_EQ("0128AGK", m_dir.Read("DTAUS1").substr(0, 7));
}

// Each payment of a DTAUS file carries a key of the file's kind. A direct debit carries its debit
// key, Einzug or Abbuchung; for an empty key, or a transfer's, the Abbuchung that the overview shows
// for it ("A"). A transfer carries its key, the standard transfer's for an empty one. A direct debit
// without a key was written with the transfer key 51000 into the direct-debit file.
TEST_F(ExecutorDta, EachPaymentCarriesAKeyOfItsFilesKind)
{
    struct Fall {
        char art;
        const char* schluessel;
        const char* geschrieben;
    } faelle[] = {{ZA_LASTSCHRIFT_DTA, "05000", "05000"}, {ZA_LASTSCHRIFT_DTA, "04000", "04000"},
                  {ZA_LASTSCHRIFT_DTA, "", "04000"},      {ZA_LASTSCHRIFT_DTA, "  ", "04000"},
                  {ZA_LASTSCHRIFT_DTA, "51000", "04000"}, {ZA_DTA, "", "51000"},
                  {ZA_DTA, "53000", "53000"},              {ZA_DTA, "51000", "51000"}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.art == ZA_DTA ? "\xDC" "berweisung" : "Lastschrift") + " mit \"" +
                     fall.schluessel + "\"");
        ::DeleteFileA(m_dir.File("DTAUS1").c_str());
        CZahlungsVerkehr zv(fall.art, NULL);
        SetzeAbsender(zv);
        zv.m_strDtaVerzeichnis = m_dir.Path().c_str();
        const char* annas = fall.art == ZA_DTA ? "51000" : "05000";
        ASSERT_EQ(2, FuegeEin(zv, {{"Anna Adler", 49.9, BK_EUR, "12345", annas},
                                   {"Bernd Bauer", 120, BK_EUR, "23456", fall.schluessel}}));
        MessageBoxCatcher boxes(IDOK);
        ASSERT_EQ(1, zv.Bezahle());
        const std::string datei = m_dir.Read("DTAUS1");
        ASSERT_EQ(128u * 6, datei.size());
        EXPECT_EQ(fall.art == ZA_DTA ? "0128AGK" : "0128ALK", datei.substr(0, 7));
        EXPECT_EQ(annas, datei.substr(128 + 44, 5));
        EXPECT_EQ(fall.geschrieben, datei.substr(3 * 128 + 44, 5));
    }
}

}
