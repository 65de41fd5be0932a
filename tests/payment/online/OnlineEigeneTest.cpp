// The user's own single transfers as the single-payment page drives them: stored for later with
// state 99, stored again whenever the page is left, and paid by a run of the page.
#include "OnlineFixture.h"
#include "SecondProcess.h"
#include "ZahlungsVerkehrSupport.h"
#include <algorithm>
#include <map>
#include <sstream>
#include <thread>

namespace {

class OnlineEigene : public OnlineTest {
protected:
    // Stores the list as the page does when it is left (a fresh adapter each time).
    long SpeichereWieDieSeite(CZahlungsVerkehr& zv, CObList& liste)
    {
        COnlineEigeneUeberweisungen eigene;
        TestAdapter adapter(&zv);
        return adapter.UpdateZahlungsListe(&liste);
    }
    // Stores the list under the program id every run of the host registers.
    long SpeichereUnterProgrammId(CZahlungsVerkehr& zv, CObList& liste)
    {
        COnlineEigeneUeberweisungen eigene;
        TestAdapter adapter(&zv);
        adapter.UebernehmeProgrammId();
        return adapter.UpdateZahlungsListe(&liste);
    }
    // The senders of the page's list and of a DTAUS run that writes into the test's folder.
    void AbsenderUndDta(CZahlungsVerkehr& gespeichert, CZahlungsVerkehr& dta)
    {
        Absender(gespeichert);
        Absender(dta);
        dta.m_strDtaVerzeichnis = m_dir.Path().c_str();
    }
    // Pays the list as the page's run does.
    long BezahleWieDieSeite(CZahlungsVerkehr& zv)
    {
        COnlineEigeneUeberweisungen eigene;
        TestAdapter adapter(&zv);
        return adapter.Bezahle();
    }
    // Two own transfers to Lieferant of 10,00 and 11,00 stored for later (into `liste` as well).
    void ZweiGespeicherte(CZahlungsVerkehr& zv, CObList& liste)
    {
        Absender(zv);
        liste.AddTail(Auftrag(zv, "Lieferant", "1001", 10));
        liste.AddTail(Auftrag(zv, "Lieferant", "1002", 11));
        ASSERT_EQ(0, SpeichereWieDieSeite(zv, liste));
    }
    // Four own transfers stored for later (into `liste` as well); the connection of their run
    // breaks off after two were executed.
    void VierGespeicherteBrechenAbNachZwei(CZahlungsVerkehr& zv, CObList& liste)
    {
        Absender(zv);
        for (int i = 0; i < 4; ++i)
            liste.AddTail(Auftrag(zv, "Lieferant", ("100" + std::to_string(i)).c_str(), 10 + i));
        ASSERT_EQ(0, SpeichereWieDieSeite(zv, liste));
        ASSERT_EQ(4u, Abfrage("SELECT TxnId FROM T_Transaction WHERE StateOfExecution = 99").size());
        SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE", "0x80004005");
        SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE_BEFORE_FAILING", "2");
    }
};

// Four own transfers stored for later; the connection of their run breaks off after two were
// executed and the states cannot be read back, so the page keeps all four. Leaving the page
// stores them again: the two executed ones keep their executed state (and their orders end
// paid, with a word to the user), and paying again executes only the two others.
TEST_F(OnlineEigene, StoringAgainKeepsTransfersTheBankExecutedAndTheyAreNotPaidTwice)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    CObList liste;
    ASSERT_NO_FATAL_FAILURE(VierGespeicherteBrechenAbNachZwei(zv, liste));
    // Four selections check the stored states, the fifth gives the online object the
    // transactions; reading them back fails.
    SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", "6");
    {
        MessageBoxCatcher boxen(IDOK);
        EXPECT_NE(0, BezahleWieDieSeite(zv));
        EXPECT_GE(boxen.Count(), 1u);
    }
    EXPECT_EQ("0/0 0/0 0/0 0/0", Zustaende(zv));
    ASSERT_EQ(2u, Anzahl(Aufrufe(), " ausgef\xFChrt\n")) << Aufrufe();
    ASSERT_EQ(2u, Abfrage("SELECT TxnId FROM T_Transaction WHERE StateOfExecution = 10").size());
    SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE", NULL);
    SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE_BEFORE_FAILING", NULL);
    SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", NULL);

    {
        MessageBoxCatcher boxen(IDOK);
        EXPECT_EQ(0, SpeichereWieDieSeite(zv, liste));
        EXPECT_EQ(2u, boxen.Count());
        for (const auto& box : boxen.Boxes())
            EXPECT_NE(std::string::npos, box.text.find("bereits ausgef\xFChrt")) << box.text;
    }
    EXPECT_EQ(2u, Abfrage("SELECT TxnId FROM T_Transaction WHERE StateOfExecution = 10").size());
    EXPECT_EQ(2u, Abfrage("SELECT TxnId FROM T_Transaction WHERE StateOfExecution = 99").size());
    int bezahlt = 0;
    for (int i = 0; i < 4; ++i)
        bezahlt += Satz(zv, i)->m_nStatus == ZVK_STATUS_BEZAHLT;
    EXPECT_EQ(2, bezahlt);

    {
        MessageBoxCatcher boxen(IDOK);
        EXPECT_EQ(0, BezahleWieDieSeite(zv));
    }
    EXPECT_EQ("1/0 1/0 1/0 1/0", Zustaende(zv));
    // Every transfer was executed once.
    EXPECT_EQ(4u, Anzahl(Aufrufe(), " ausgef\xFChrt\n")) << Aufrufe();
}

// Four own transfers stored for later; the connection of their run breaks off after two were
// executed, and the states read back. The two others were never executed: they stay open with
// their stored transactions and are told as not executed, not as refused by the bank; paying
// again executes them, and every transfer once.
TEST_F(OnlineEigene, TransfersNotExecutedInABrokenSessionStayOpenAndAreNotCalledRefused)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    CObList liste;
    ASSERT_NO_FATAL_FAILURE(VierGespeicherteBrechenAbNachZwei(zv, liste));
    {
        MessageBoxCatcher boxen(IDOK);
        EXPECT_NE(0, BezahleWieDieSeite(zv));
        ASSERT_EQ(1u, boxen.Count());
        EXPECT_NE(std::string::npos, boxen.Last().text.find("Von der Bank abgelehnt: 0\nNicht ausgef\xFChrt: 2\n"))
            << boxen.Last().text;
    }
    int bezahlt = 0;
    for (CZahlungsSatz* satz : Zahlungen(zv)) {
        EXPECT_NE(-1, satz->m_lOnlineTxnId);
        if (satz->m_nStatus == ZVK_STATUS_BEZAHLT)
            ++bezahlt;
        else
            EXPECT_EQ("0/0", std::to_string(satz->m_nStatus) + "/" + std::to_string(satz->m_nFehler));
    }
    EXPECT_EQ(2, bezahlt);
    SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE", NULL);
    SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE_BEFORE_FAILING", NULL);
    {
        MessageBoxCatcher boxen(IDOK);
        EXPECT_EQ(0, BezahleWieDieSeite(zv));
    }
    EXPECT_EQ("1/0 1/0 1/0 1/0", Zustaende(zv));
    EXPECT_EQ(4u, Anzahl(Aufrufe(), " ausgef\xFChrt\n")) << Aufrufe();
}

// The page pays its stored transfers on another road (a DTAUS file): one the bank did not
// execute is paid, and its record leaves the database before its claim would be given back. One
// the bank executed is paid online, and is not in the file. One another run holds and one that
// has left the database may have been paid: they stay open, and the user is told which.
TEST_F(OnlineEigene, AnotherRoadPaysOnlyTheStoredTransfersTheBankDidNotExecute)
{
    CZahlungsVerkehr gespeichert(ZA_ONLINE_UEBERWEISUNG, NULL), dta(ZA_DTA, NULL);
    Absender(gespeichert);
    Absender(dta);
    dta.m_strDtaVerzeichnis = m_dir.Path().c_str();
    const char* namen[] = {"Offen", "Ausgefuehrt", "Vergeben", "Geloescht"};
    CObList liste;
    for (int i = 0; i < 4; ++i)
        liste.AddTail(Auftrag(gespeichert, namen[i], ("100" + std::to_string(i)).c_str(), 10 + i));
    {
        // Under the program id every run of the host registers.
        COnlineEigeneUeberweisungen eigene;
        TestAdapter adapter(&gespeichert);
        adapter.UebernehmeProgrammId();
        ASSERT_EQ(0, adapter.UpdateZahlungsListe(&liste));
    }
    auto id = [&](int i) { return std::to_string(Satz(gespeichert, i)->m_lOnlineTxnId); };
    Aendere("UPDATE T_Transaction SET StateOfExecution = 10 WHERE TxnId = " + id(1));
    Aendere("UPDATE T_Transaction SET DBState = 4711 WHERE TxnId = " + id(2));
    Aendere("DELETE FROM T_Transaction WHERE TxnId = " + id(3));
    for (int i = 0; i < 4; ++i)
        Auftrag(dta, namen[i], ("100" + std::to_string(i)).c_str(), 10 + i)->m_lOnlineTxnId =
            Satz(gespeichert, i)->m_lOnlineTxnId;

    MessageBoxCatcher boxen(IDOK);
    EXPECT_EQ(1, dta.Bezahle());
    ASSERT_EQ(2u, boxen.Count());
    const std::string& gehalten = boxen.Boxes()[0].text;
    EXPECT_NE(std::string::npos, gehalten.find("bei Ihrer Bank")) << gehalten;
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(std::string::npos, gehalten.find(std::string("\n") + namen[i])) << gehalten;
    for (int i = 2; i < 4; ++i)
        EXPECT_NE(std::string::npos, gehalten.find(std::string("\n") + namen[i])) << gehalten;
    EXPECT_NE(std::string::npos, boxen.Last().text.find("Es stehen 1  EUR-Auftr\xE4ge an!")) << boxen.Last().text;
    EXPECT_EQ("1/0 1/0 0/0 0/0", Zustaende(dta));
    EXPECT_EQ(ZA_ONLINE_UEBERWEISUNG, Satz(dta, 1)->m_cArtBezahlt);
    EXPECT_NE(std::string::npos, m_dir.Read("DTAUS1").find("OFFEN"));
    EXPECT_EQ(std::string::npos, m_dir.Read("DTAUS1").find("AUSGEFUEHRT"));
    EXPECT_EQ(0u, Anzahl(Aufrufe(), " ausgef\xFChrt\n")) << Aufrufe();
    // The paid transfer's record left the database while it was claimed; the executed one's claim
    // was given back.
    Zeilen zeilen = Abfrage("SELECT TxnId, DBState FROM T_Transaction ORDER BY TxnId");
    ASSERT_EQ(2u, zeilen.size());
    EXPECT_EQ(id(1), zeilen[0]["TxnId"]);
    EXPECT_EQ("0", zeilen[0]["DBState"]);
    EXPECT_EQ("4711", zeilen[1]["DBState"]) << "another run's claim was taken";
}

// Two stored transfers another road paid (a DTAUS file) leave the database while that road still
// holds them: another page holding the same stored transfers, paying them online afterwards,
// finds them gone and does not execute them (they were paid twice when their records stayed,
// given back as open). When the database refuses to remove them, however often it is asked, they
// stay claimed by that road: the other page finds them held and does not execute them either, and
// the user of the road is told which they are, that they were paid there and that they should be
// removed from the database (nobody was told, and they stayed there for good).
TEST_F(OnlineEigene, TransferPaidOnAnotherRoadIsNotSentOnlineByAnotherPageAfterwards)
{
    for (const bool loeschenScheitert : {false, true}) {
        SCOPED_TRACE(loeschenScheitert ? "Loeschen scheitert" : "geloescht");
        ::DeleteFileA(DatenbankDatei().c_str());
        ::DeleteFileA(m_dir.File("calls.log").c_str());
        ::DeleteFileA(m_dir.File("DTAUS1").c_str());
        CZahlungsVerkehr gespeichert(ZA_ONLINE_UEBERWEISUNG, NULL), dta(ZA_DTA, NULL),
            andere(ZA_ONLINE_UEBERWEISUNG, NULL);
        Absender(gespeichert);
        Absender(dta);
        Absender(andere);
        dta.m_strDtaVerzeichnis = m_dir.Path().c_str();
        CObList liste;
        liste.AddTail(Auftrag(gespeichert, "Offen", "1000", 10));
        liste.AddTail(Auftrag(gespeichert, "Zweite", "1001", 11));
        ASSERT_EQ(0, SpeichereUnterProgrammId(gespeichert, liste));
        for (int i = 0; i < 2; ++i) {
            const CZahlungsSatz* satz = Satz(gespeichert, i);
            Auftrag(dta, satz->m_strName1, satz->m_strKonto, satz->GetBetrag())->m_lOnlineTxnId = satz->m_lOnlineTxnId;
            Auftrag(andere, satz->m_strName1, satz->m_strKonto, satz->GetBetrag())->m_lOnlineTxnId =
                satz->m_lOnlineTxnId;
        }
        SetEnvironmentVariableA("ONLINE_STANDIN_DELETE_FAILS", loeschenScheitert ? "1" : NULL);
        // The boxes of the transfers that stay held.
        std::vector<std::string> gesagt;
        {
            MessageBoxCatcher boxen(IDOK);
            EXPECT_EQ(1, dta.Bezahle());
            for (const CaughtBox& box : boxen.Boxes())
                if (box.text.find("Vormerkung") != std::string::npos)
                    gesagt.push_back(box.text);
        }
        SetEnvironmentVariableA("ONLINE_STANDIN_DELETE_FAILS", NULL);
        ASSERT_EQ("1/0 1/0", Zustaende(dta));
        const Zeilen zeilen = Abfrage("SELECT DBState FROM T_Transaction");
        if (loeschenScheitert) {
            ASSERT_EQ(2u, zeilen.size());
            for (const auto& zeile : zeilen)
                EXPECT_NE("0", zeile.at("DBState")) << "the paid transfer was given back as open";
            ASSERT_EQ(1u, gesagt.size()) << "the user was not told once";
            EXPECT_NE(std::string::npos, gesagt[0].find("auf diesem Weg bezahlt")) << gesagt[0];
            EXPECT_NE(std::string::npos, gesagt[0].find("Datenbank:\nOffen, 10,00\nZweite, 11,00")) << gesagt[0];
        } else {
            EXPECT_TRUE(zeilen.empty()) << "the paid transfer's record stayed";
            EXPECT_TRUE(gesagt.empty()) << gesagt[0];
        }
        {
            MessageBoxCatcher boxen(IDOK);
            COnlineEigeneUeberweisungen eigene;
            TestAdapter adapter(&andere);
            adapter.UebernehmeProgrammId();
            adapter.Bezahle();
        }
        EXPECT_EQ(0u, Anzahl(Aufrufe(), " ausgef\xFChrt\n")) << Aufrufe();
        for (const CZahlungsSatz* satz : Zahlungen(andere))
            EXPECT_NE(ZVK_STATUS_BEZAHLT, satz->m_nStatus) << (const char*)satz->m_strName1;
    }
}

// A collective order of which parts were sent apart before, each stored as a transaction of its
// own, is paid by a DTAUS file. It is paid online only when the bank executed a transaction for
// every open part; a part that was never sent (it has no transaction) or that the bank did not
// execute beside one it did keeps the whole order back, open, and the user is told: marked paid
// online, that part would never be paid. When the bank executed none, the file pays it.
TEST_F(OnlineEigene, ACollectiveOrderIsPaidOnlineOnlyWhenTheBankExecutedEveryPart)
{
    const struct {
        const char* fall;
        const char* teile[2]; // the state of execution of each part's transaction, NULL: none
        const char* zustaende;
        char art;          // by which kind the orders end paid
        bool gehalten;     // the user is told that the order is held back
    } faelle[] = {
        {"ein Teil nie gesendet", {"10", NULL}, "0/0 0/0 0/0", 0, true},
        {"ein Teil nicht ausgefuehrt", {"10", "99"}, "0/0 0/0 0/0", 0, true},
        {"beide ausgefuehrt", {"10", "10"}, "1/0 1/0 1/0", ZA_ONLINE_UEBERWEISUNG, false},
        {"keiner ausgefuehrt", {"99", NULL}, "1/0 1/0 1/0", ZA_DTA, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        ::DeleteFileA(DatenbankDatei().c_str());
        ::DeleteFileA(m_dir.File("DTAUS1").c_str());
        CZahlungsVerkehr gespeichert(ZA_ONLINE_UEBERWEISUNG, NULL), dta(ZA_DTA, NULL);
        AbsenderUndDta(gespeichert, dta);
        CObList liste;
        liste.AddTail(Auftrag(gespeichert, "Teil 1", "12345", 10));
        liste.AddTail(Auftrag(gespeichert, "Teil 2", "12345", 20));
        ASSERT_EQ(0, SpeichereUnterProgrammId(gespeichert, liste));
        CZahlungsSatz sammel(dta.GetZahlungsArt(), LAND_DEUTSCHLAND);
        sammel.SetSatz("Sammel", "", "12345", "Volksbank", 50010517, 0, BK_EUR, "Sammelauftrag", "", "51000");
        ASSERT_EQ(1, dta.CreateSammelZahlung(&sammel, 7));
        ASSERT_EQ(2, FuegeEin(dta, {{"Teil 1", 10}, {"Teil 2", 20}}));
        const std::vector<CZahlungsSatz*> zahlungen = Zahlungen(dta);
        for (int i = 0; i < 2; ++i) {
            zahlungen[i + 1]->MarkAsSammelTeil(7);
            const std::string id = std::to_string(Satz(gespeichert, i)->m_lOnlineTxnId);
            if (f.teile[i] == NULL) {
                Aendere("DELETE FROM T_Transaction WHERE TxnId = " + id);
                continue;
            }
            zahlungen[i + 1]->m_lOnlineTxnId = Satz(gespeichert, i)->m_lOnlineTxnId;
            Aendere(std::string("UPDATE T_Transaction SET StateOfExecution = ") + f.teile[i] + " WHERE TxnId = " + id);
        }
        dta.AddSammelBetragAll();

        MessageBoxCatcher boxen(IDOK);
        dta.Bezahle();
        EXPECT_EQ(f.zustaende, Zustaende(dta));
        for (const CZahlungsSatz* satz : zahlungen)
            EXPECT_EQ(f.art, satz->m_cArtBezahlt) << (const char*)satz->m_strName1;
        const auto& texte = boxen.Boxes();
        EXPECT_EQ(f.gehalten, std::any_of(texte.begin(), texte.end(), [](const CaughtBox& box) {
                      return box.text.find("bei Ihrer Bank") != std::string::npos &&
                             box.text.find("\nSammel") != std::string::npos;
                  }));
        EXPECT_EQ(f.art == ZA_DTA, ::GetFileAttributesA(m_dir.File("DTAUS1").c_str()) != INVALID_FILE_ATTRIBUTES);
        EXPECT_EQ(0u, Anzahl(Aufrufe(), " ausgef\xFChrt\n")) << Aufrufe();
        // What the bank executed keeps its record, given back.
        for (const auto& zeile : Abfrage("SELECT DBState, StateOfExecution FROM T_Transaction"))
            EXPECT_EQ("0", zeile.at("DBState"));
    }
}

// Two pages hold the same stored transfers (two workstations on one transaction database): the
// second pays them, and the run removes their executed records. The first page, left
// afterwards, must not store them anew and pay them a second time.
TEST_F(OnlineEigene, TransfersPaidByAnotherPageAreNotStoredAnewAndPaidTwice)
{
    CZahlungsVerkehr erste(ZA_ONLINE_UEBERWEISUNG, NULL), zweite(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(erste);
    Absender(zweite);
    CObList liste, geladen;
    for (int i = 0; i < 2; ++i)
        liste.AddTail(Auftrag(erste, "Lieferant", ("100" + std::to_string(i)).c_str(), 10 + i));
    ASSERT_EQ(0, SpeichereWieDieSeite(erste, liste));
    for (int i = 0; i < 2; ++i) {
        CZahlungsSatz* satz = Auftrag(zweite, "Lieferant", ("100" + std::to_string(i)).c_str(), 10 + i);
        satz->m_lOnlineTxnId = Satz(erste, i)->m_lOnlineTxnId;
        geladen.AddTail(satz);
    }
    {
        MessageBoxCatcher boxen(IDOK);
        EXPECT_EQ(0, BezahleWieDieSeite(zweite));
    }
    EXPECT_EQ("1/0 1/0", Zustaende(zweite));
    ASSERT_EQ(2u, Anzahl(Aufrufe(), " ausgef\xFChrt\n")) << Aufrufe();

    {
        MessageBoxCatcher boxen(IDOK);
        EXPECT_EQ(0, SpeichereWieDieSeite(erste, liste));
        ASSERT_EQ(2u, boxen.Count());
        for (const auto& box : boxen.Boxes())
            EXPECT_NE(std::string::npos, box.text.find("nicht mehr in der Datenbank")) << box.text;
    }
    EXPECT_TRUE(Abfrage("SELECT TxnId FROM T_Transaction").empty());
    EXPECT_EQ("2/2 2/2", Zustaende(erste));
    {
        // Left once more, the page does not tell it again.
        MessageBoxCatcher boxen(IDOK);
        EXPECT_EQ(0, SpeichereWieDieSeite(erste, liste));
        EXPECT_EQ(0u, boxen.Count());
        BezahleWieDieSeite(erste);
    }
    EXPECT_TRUE(Abfrage("SELECT TxnId FROM T_Transaction").empty());
    // Each transfer was executed once, by the other page.
    EXPECT_EQ(2u, Anzahl(Aufrufe(), " ausgef\xFChrt\n")) << Aufrufe();
}

// The page stored Lieferant's transfer from the sender's account 1234567; left once the host gives
// the company's other account 7654321, it stores the list again. The record is that account's and
// it is there: the page says so, keeps the order open with it, and changes nothing (it was called
// paid or deleted elsewhere and marked failed for good). Under the first account it is stored
// again as before.
TEST_F(OnlineEigene, ATransferStoredFromAnotherSenderAccountIsNotCalledGone)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    CObList liste;
    CZahlungsSatz* satz = Auftrag(zv, "Lieferant", "1001", 10);
    liste.AddTail(satz);
    ASSERT_EQ(0, SpeichereUnterProgrammId(zv, liste));
    const long gespeichert = satz->m_lOnlineTxnId;
    const char kZeilen[] = "SELECT TxnId, fk_A_Account, Amount, StateOfExecution, DBState FROM T_Transaction";
    const Zeilen vorher = Abfrage(kZeilen);
    ASSERT_EQ(1u, vorher.size());
    zv.m_strAbsKonto = "7654321";
    {
        MessageBoxCatcher boxen(IDOK);
        EXPECT_EQ(0, SpeichereUnterProgrammId(zv, liste));
        ASSERT_EQ(1u, boxen.Count());
        EXPECT_NE(std::string::npos, boxen.Boxes()[0].text.find("f\xFCr ein anderes Absenderkonto gespeichert"))
            << boxen.Boxes()[0].text;
    }
    EXPECT_EQ("0/0", Zustaende(zv));
    EXPECT_EQ(gespeichert, satz->m_lOnlineTxnId);
    EXPECT_EQ(vorher, Abfrage(kZeilen));
    zv.m_strAbsKonto = "1234567";
    MessageBoxCatcher boxen(IDOK);
    EXPECT_EQ(0, SpeichereUnterProgrammId(zv, liste));
    EXPECT_EQ(0u, boxen.Count());
    EXPECT_EQ("0/0", Zustaende(zv));
    EXPECT_EQ(gespeichert, satz->m_lOnlineTxnId);
    EXPECT_EQ(1u, Abfrage(kZeilen).size());
}

// Two pages pay the same stored own transfers at the same moment: each is executed once, by one
// of the pages, and the other neither sends it nor calls it paid; a page that left transfers
// unpaid tells its user. Every transfer ends executed, and its record is gone.
class ZweiSeitenZugleich : public OnlineEigene {
protected:
    static const int kAuftraege = 20;

    // The own transfers of round `runde`, stored for later by the first page; the second page
    // holds the same ones (the same stored transactions).
    void SpeichereGemeinsame(CZahlungsVerkehr& erste, CZahlungsVerkehr& zweite, int runde)
    {
        Absender(erste);
        Absender(zweite);
        CObList liste;
        for (int i = 0; i < kAuftraege; ++i)
            liste.AddTail(Auftrag(erste, "Lieferant", Konto(runde, i).c_str(), 1 + i));
        ASSERT_EQ(0, SpeichereWieDieSeite(erste, liste));
        for (int i = 0; i < kAuftraege; ++i)
            Auftrag(zweite, "Lieferant", Konto(runde, i).c_str(), 1 + i)->m_lOnlineTxnId =
                Satz(erste, i)->m_lOnlineTxnId;
    }
    static std::string Konto(int runde, int i) { return std::to_string(7000 + 100 * runde + 2 * i); }

    // A transfer neither page sent at once (one claimed it and could not read its state back, the
    // other found it claimed) stays open with its record: the first page's next payment sends it.
    void ZahleOffeneNach(CZahlungsVerkehr& erste)
    {
        if (Zustaende(erste).find("0/0") == std::string::npos)
            return;
        MessageBoxCatcher catcher(IDOK);
        BezahleWieDieSeite(erste);
    }

    // Each transfer of the first page was executed once, paid by exactly one page, and its record
    // is gone; `erste` and `zweite` are the pages' order states, one "state/error" per order.
    void PruefeEinmalBezahlt(const CZahlungsVerkehr& erste, const std::string& zweite, const std::string& aufrufe)
    {
        std::map<long, int> anzahl = Ausfuehrungen(aufrufe);
        std::istringstream zustaendeErste(Zustaende(erste)), zustaendeZweite(zweite);
        for (int i = 0; i < kAuftraege; ++i) {
            std::string a, b;
            zustaendeErste >> a;
            zustaendeZweite >> b;
            const long id = Satz(const_cast<CZahlungsVerkehr&>(erste), i)->m_lOnlineTxnId;
            EXPECT_EQ(1, anzahl[id]) << "transaction " << id;
            EXPECT_EQ(1, (a == "1/0") + (b == "1/0")) << i << ": " << a << " " << b;
        }
        EXPECT_EQ(size_t(kAuftraege), anzahl.size()) << aufrufe;
        EXPECT_TRUE(Abfrage("SELECT TxnId FROM T_Transaction").empty());
    }
};

TEST_F(ZweiSeitenZugleich, TwoPagesOnThreadsExecuteEachStoredTransferOnce)
{
    // The recorder of the fixture is not shared between threads: the runs show no protocol.
    COnlineAdapter::m_pAnzeige = NULL;
    COnlineEigeneUeberweisungen eigene;
    for (int runde = 0; runde < 4; ++runde) {
        SCOPED_TRACE(runde);
        DeleteFileA(m_dir.File("calls.log").c_str());
        CZahlungsVerkehr erste(ZA_ONLINE_UEBERWEISUNG, NULL), zweite(ZA_ONLINE_UEBERWEISUNG, NULL);
        SpeichereGemeinsame(erste, zweite, runde);
        CZahlungsVerkehr* seiten[] = {&erste, &zweite};
        size_t boxen[2] = {0, 0};
        HANDLE start = CreateEventA(NULL, TRUE, FALSE, NULL);
        std::vector<std::thread> threads;
        for (int seite = 0; seite < 2; ++seite)
            threads.emplace_back([&, seite]() {
                CoInitialize(NULL);
                {
                    MessageBoxCatcher catcher(IDOK);
                    TestAdapter adapter(seiten[seite]);
                    WaitForSingleObject(start, 10000);
                    adapter.Bezahle();
                    boxen[seite] = catcher.Count();
                }
                CoUninitialize();
            });
        SetEvent(start);
        for (std::thread& thread : threads)
            thread.join();
        CloseHandle(start);
        for (int seite = 0; seite < 2; ++seite)
            if (Zustaende(*seiten[seite]).find("0/0") != std::string::npos) {
                EXPECT_GE(boxen[seite], 1u) << "page " << seite << " did not tell its user";
            }
        ZahleOffeneNach(erste);
        PruefeEinmalBezahlt(erste, Zustaende(zweite), Aufrufe());
    }
    COnlineAdapter::m_pAnzeige = &m_anzeige;
}

TEST_F(ZweiSeitenZugleich, TwoPagesInTwoProcessesExecuteEachStoredTransferOnce)
{
    for (int runde = 0; runde < 2; ++runde) {
        SCOPED_TRACE(runde);
        DeleteFileA(m_dir.File("calls.log").c_str());
        DeleteFileA(m_dir.File("zweiter.log").c_str());
        CZahlungsVerkehr erste(ZA_ONLINE_UEBERWEISUNG, NULL), zweite(ZA_ONLINE_UEBERWEISUNG, NULL);
        SpeichereGemeinsame(erste, zweite, runde);
        std::string ids;
        for (int i = 0; i < kAuftraege; ++i)
            ids += (i ? "," : "") + std::to_string(Satz(erste, i)->m_lOnlineTxnId);
        ZweiterZahlerEreignisse ereignisse;
        HANDLE zweiter = StarteZweitenZahler(m_dir.File("zweiter.ini"), m_dir.File("zweiter.txt"),
                                             m_dir.File("zweiter.log"), "Muster GmbH", kAuftraege, ids,
                                             7000 + 100 * runde);
        ASSERT_NE(nullptr, zweiter);
        ASSERT_TRUE(ZweiterZahlerBereit(zweiter, ereignisse)) << "Der zweite Prozess ist nicht bereit";
        size_t boxen = 0;
        SetEvent(ereignisse.los);
        {
            MessageBoxCatcher catcher(IDOK);
            BezahleWieDieSeite(erste);
            boxen = catcher.Count();
        }
        ASSERT_EQ(0u, EndSecondProcess(zweiter, 120000));
        if (Zustaende(erste).find("0/0") != std::string::npos) {
            EXPECT_GE(boxen, 1u) << "the first page did not tell its user";
        }
        ZahleOffeneNach(erste);
        PruefeEinmalBezahlt(erste, m_dir.Read("zweiter.txt"), Aufrufe() + Ansi(m_dir.Read("zweiter.log")));
    }
}

// The flag of the user's own transfers is set for a scope only: it is reset when the scope is
// left by an exception, and an inner scope gives back what the outer one set.
TEST_F(OnlineEigene, OwnTransfersFlagIsResetWhenItsScopeIsLeftByAnException)
{
    ASSERT_FALSE(COnlineAdapter::m_bEigeneOnlineUeberweisungen);
    try {
        COnlineEigeneUeberweisungen eigene;
        EXPECT_TRUE(COnlineAdapter::m_bEigeneOnlineUeberweisungen);
        {
            COnlineEigeneUeberweisungen innen;
            EXPECT_TRUE(COnlineAdapter::m_bEigeneOnlineUeberweisungen);
        }
        EXPECT_TRUE(COnlineAdapter::m_bEigeneOnlineUeberweisungen);
        throw std::runtime_error("Abbruch");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(COnlineAdapter::m_bEigeneOnlineUeberweisungen);
}

// The user cancels the session of two own transfers stored for later: the bank executed
// nothing, so neither is called refused by it (they were marked failed and never offered
// again). They stay open with their stored transactions, and paying again executes each once.
TEST_F(OnlineEigene, TransfersOfACancelledSessionStayOpenAndAreNotCalledRefused)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    CObList liste;
    ASSERT_NO_FATAL_FAILURE(ZweiGespeicherte(zv, liste));
    SetEnvironmentVariableA("ONLINE_STANDIN_CANCEL", "1");
    {
        MessageBoxCatcher boxen(IDOK);
        EXPECT_EQ(ONLINE_SITZUNG_ABGEBROCHEN, BezahleWieDieSeite(zv));
    }
    SetEnvironmentVariableA("ONLINE_STANDIN_CANCEL", NULL);
    EXPECT_EQ("0/0 0/0", Zustaende(zv));
    EXPECT_EQ(2u, Abfrage("SELECT TxnId FROM T_Transaction WHERE StateOfExecution = 99").size());
    {
        MessageBoxCatcher boxen(IDOK);
        EXPECT_EQ(0, BezahleWieDieSeite(zv));
    }
    EXPECT_EQ("1/0 1/0", Zustaende(zv));
    EXPECT_EQ(2u, Anzahl(Aufrufe(), " ausgef\xFChrt\n")) << Aufrufe();
}

// The database refuses to give back the claims at the end, however often it is asked (every call
// from the give-back on fails): of the page's run whose session the user cancelled, and of the
// page storing its transfers again. The transfers stay held, and nobody paid them: every later
// payment called them paid elsewhere. The user is told which they are, and that the bank did
// not execute them.
TEST_F(OnlineEigene, TransfersWhoseClaimsTheDatabaseKeepsAreToldAsNotExecuted)
{
    const std::string freigabe = "QorTxnDB.ExecuteSql(UPDATE T_Transaction SET DBState=0 WHERE";
    for (const bool speichern : {false, true}) {
        SCOPED_TRACE(speichern ? "Seite gespeichert" : "Sitzung abgebrochen");
        bool getroffen = false;
        for (int n = 1; !getroffen && n < 40; ++n) {
            LeereTransaktionen();
            CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
            CObList liste;
            ASSERT_NO_FATAL_FAILURE(ZweiGespeicherte(zv, liste));
            ::DeleteFileA(m_dir.File("calls.log").c_str());
            MessageBoxCatcher boxen(IDOK);
            SetEnvironmentVariableA("ONLINE_STANDIN_CALL_FAILS_AT", (std::to_string(n) + "-").c_str());
            SetEnvironmentVariableA("ONLINE_STANDIN_CANCEL", "1");
            if (speichern)
                SpeichereWieDieSeite(zv, liste);
            else
                BezahleWieDieSeite(zv);
            SetEnvironmentVariableA("ONLINE_STANDIN_CALL_FAILS_AT", NULL);
            SetEnvironmentVariableA("ONLINE_STANDIN_CANCEL", NULL);
            // Only the run whose first failed call gives the claims back is looked at.
            const std::string aufrufe = Aufrufe(), zeile = ErsterFehlschlag();
            getroffen = zeile.compare(0, freigabe.size(), freigabe) == 0 && zeile.find("AND DBState = ") != std::string::npos;
            if (!getroffen)
                continue;
            EXPECT_EQ("0/0 0/0", Zustaende(zv));
            EXPECT_EQ(2u, Abfrage("SELECT TxnId FROM T_Transaction WHERE DBState NOT IN (0, 1)").size()) << aufrufe;
            const auto& texte = boxen.Boxes();
            auto gesagt = std::find_if(texte.begin(), texte.end(), [](const CaughtBox& box) {
                return box.text.find("nicht ausgef\xFChrt") != std::string::npos;
            });
            ASSERT_NE(texte.end(), gesagt) << "the user was not told\n" << aufrufe;
            EXPECT_NE(std::string::npos, gesagt->text.find("\nLieferant, 10,00")) << gesagt->text;
            EXPECT_NE(std::string::npos, gesagt->text.find("\nLieferant, 11,00")) << gesagt->text;
        }
        EXPECT_TRUE(getroffen) << "no run failed first at giving its claims back";
    }
}

} // namespace

// Two invoices share one stored transaction the bank did not execute (a collective order sent
// online, then built anew apart); another road pays only the first, and the transaction leaves
// the database (or, when the database refuses that, stays claimed): it is never sent now. The
// second invoice, paid afterwards, is paid like one never sent: held back as perhaps executed,
// it could never be paid.
TEST_F(OnlineEigene, AnInvoiceSharingATransactionAnotherRoadRemovedIsPaidAfterwards)
{
    for (const bool loeschenScheitert : {false, true}) {
        SCOPED_TRACE(loeschenScheitert ? "Loeschen scheitert" : "geloescht");
        ::DeleteFileA(DatenbankDatei().c_str());
        for (const char* datei : {"DTAUS1", "DTAUS2"})
            ::DeleteFileA(m_dir.File(datei).c_str());
        CZahlungsVerkehr gespeichert(ZA_ONLINE_UEBERWEISUNG, NULL), dta(ZA_DTA, NULL);
        AbsenderUndDta(gespeichert, dta);
        CObList liste;
        liste.AddTail(Auftrag(gespeichert, "Anna", "1000", 30));
        ASSERT_EQ(0, SpeichereUnterProgrammId(gespeichert, liste));
        CZahlungsSatz* zweite = NULL;
        for (int i = 0; i < 2; ++i) {
            zweite = Auftrag(dta, "Anna", "1000", 10 + 10 * i, "51000", i == 0 ? "Rechnung 1" : "Rechnung 2");
            zweite->m_lOnlineTxnId = Satz(gespeichert, 0)->m_lOnlineTxnId;
        }
        zweite->m_lReady = 0;
        SetEnvironmentVariableA("ONLINE_STANDIN_DELETE_FAILS", loeschenScheitert ? "1" : NULL);
        {
            MessageBoxCatcher boxen(IDOK);
            EXPECT_EQ(1, dta.Bezahle());
        }
        SetEnvironmentVariableA("ONLINE_STANDIN_DELETE_FAILS", NULL);
        ASSERT_EQ("1/0 0/0", Zustaende(dta));
        EXPECT_EQ(loeschenScheitert ? 1u : 0u, Abfrage("SELECT TxnId FROM T_Transaction WHERE DBState <> 0").size());
        EXPECT_EQ(0u, Abfrage("SELECT TxnId FROM T_Transaction WHERE DBState = 0").size());

        zweite->m_lReady = 1;
        {
            MessageBoxCatcher boxen(IDOK);
            EXPECT_EQ(1, dta.Bezahle());
            for (const auto& box : boxen.Boxes())
                EXPECT_EQ(std::string::npos, box.text.find("bei Ihrer Bank")) << box.text;
        }
        EXPECT_EQ("1/0 1/0", Zustaende(dta));
        EXPECT_EQ(ZA_DTA, zweite->m_cArtBezahlt);
        EXPECT_NE(std::string::npos, m_dir.Read("DTAUS2").find("ANNA"));
        EXPECT_EQ(0u, Anzahl(Aufrufe(), " ausgef\xFChrt\n")) << Aufrufe();
    }
}
