// The online payment run against the stand-in: groups, execution by the stand-in's rule, states
// read back into the orders, the result protocol and what stays in the database.
#include "OnlineFixture.h"
#include "SecondProcess.h"
#include "ZahlungsVerkehrSupport.h"
#include <algorithm>
#include <regex>
#include <thread>

namespace {

class OnlineRun : public OnlineTest {
protected:
    // Four transfers to a supplier; the connection breaks off after the given number of them.
    void VierAuftraegeBrechenAbNach(CZahlungsVerkehr& zv, const char* ausgefuehrt)
    {
        SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE", "0x80004005");
        SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE_BEFORE_FAILING", ausgefuehrt);
        Absender(zv);
        for (int i = 0; i < 4; ++i)
            Auftrag(zv, "Lieferant", ("100" + std::to_string(i)).c_str(), 10 + i);
    }
};

TEST_F(OnlineRun, MixedRunPaysRefusesAndKeepsWhatWasNotStored)
{
    SetEnvironmentVariableA("ONLINE_STANDIN_STORE_FAILS", "7770");
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv, "O'Neil & S\xF6hne");
    CZahlungsSatz* bezahlt = Auftrag(zv, "Bezahlt GmbH", "1001", 100);
    CZahlungsSatz* abgelehnt = Auftrag(zv, "Abgelehnt KG", "2013", 50);
    CZahlungsSatz* ungespeichert = Auftrag(zv, "Nicht gespeichert", "7770", 25);
    long ergebnis;
    MessageBoxCatcher boxen(IDOK);
    {
        TestAdapter adapter(&zv);
        adapter.SetProgramID(4, "Test");
        ergebnis = adapter.Bezahle();
    }
    // An order that could not be stored fails the run and is named to the user; the others are
    // still sent.
    EXPECT_EQ(E_FAIL, ergebnis);
    ASSERT_EQ(1u, boxen.Count());
    const std::string& box = boxen.Boxes()[0].text;
    EXPECT_NE(std::string::npos, box.find("konnten nicht in der Transaktionsdatenbank gespeichert")) << box;
    EXPECT_NE(std::string::npos, box.find("Nicht gespeichert")) << box;
    EXPECT_EQ(std::string::npos, box.find("Bezahlt GmbH")) << box;
    EXPECT_EQ(std::string::npos, box.find("Abgelehnt KG")) << box;
    EXPECT_EQ(ZVK_STATUS_BEZAHLT, bezahlt->m_nStatus);
    EXPECT_EQ(ZVK_STATUS_FEHLER, abgelehnt->m_nStatus);
    EXPECT_EQ(ZVK_STATUS_FEHLER, ungespeichert->m_nStatus);
    EXPECT_EQ(ZVK_ERR_UEBERGABE, ungespeichert->m_nFehler);
    EXPECT_FALSE(COnlineAdapter::m_bOnlineSessionCanceled);

    ASSERT_EQ(1u, m_anzeige.protokolle.size());
    const std::string& protokoll = m_anzeige.protokolle[0];
    EXPECT_EQ(2u, Anzahl(protokoll, "<TRANSACTION_ID>"));
    EXPECT_NE(std::string::npos, protokoll.find("<STATE_OF_EXECUTION>10</STATE_OF_EXECUTION>")) << protokoll;
    EXPECT_NE(std::string::npos, protokoll.find("<STATE_OF_EXECUTION>-10</STATE_OF_EXECUTION>")) << protokoll;
    EXPECT_TRUE(m_anzeige.hinweise.empty());
    // The bank reports the day of execution of the executed transaction only.
    SYSTEMTIME heute;
    GetLocalTime(&heute);
    char ausgefuehrt[120];
    sprintf(ausgefuehrt, "<DATE_EXECUTED><DATE DAY=\"%d\" MONTH=\"%d\" YEAR=\"%d\"/></DATE_EXECUTED>", heute.wDay,
            heute.wMonth, heute.wYear);
    const std::string ohneEinzug = std::regex_replace(protokoll, std::regex(">\\s+<"), "><");
    EXPECT_EQ(1u, Anzahl(ohneEinzug, "<DATE_EXECUTED>")) << protokoll;
    EXPECT_NE(std::string::npos, ohneEinzug.find(ausgefuehrt)) << protokoll;

    // The executed transaction is removed, the refused one stays with its state.
    Zeilen zeilen = Abfrage("SELECT B_Name, StateOfExecution, A_NameEx FROM T_Transaction");
    ASSERT_EQ(1u, zeilen.size());
    EXPECT_EQ("Abgelehnt KG", zeilen[0]["B_Name"]);
    EXPECT_EQ("-10", zeilen[0]["StateOfExecution"]);
    EXPECT_EQ("O'Neil & S\xF6hne", zeilen[0]["A_NameEx"]);

    std::string aufrufe = Aufrufe();
    EXPECT_NE(std::string::npos, aufrufe.find("QorOnline.SessionMode=0")) << aufrufe;
    EXPECT_NE(std::string::npos, aufrufe.find("QorOnline.Reset")) << aufrufe;
    EXPECT_NE(std::string::npos, aufrufe.find("QorOnline.HangUp(0)")) << aufrufe;
    EXPECT_NE(std::string::npos, aufrufe.find("QorOnline.SingleTransactionMode=0")) << aufrufe;
    EXPECT_EQ(std::string::npos, aufrufe.find("PrintReport")) << aufrufe;
}

TEST_F(OnlineRun, ProtocolClosedWithOkIsPrinted)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    Auftrag(zv, "Bezahlt GmbH", "1001", 100);
    m_anzeige.antwort = IDOK;
    TestAdapter adapter(&zv);
    EXPECT_EQ(0, adapter.Bezahle());
    EXPECT_NE(std::string::npos, Aufrufe().find("QorOnline.PrintReport(-2)"));
}

TEST_F(OnlineRun, SalaryAndEuOrdersAreSentInTwoAnnouncedGroups)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    CZahlungsSatz* gehalt = Auftrag(zv, "Angestellte", "1001", 2000, "53000");
    for (int i = 0; i < 3; ++i)
        Auftrag(zv, "EU-Empf\xE4nger", "1002", 10 + i, "13000");
    MessageBoxCatcher boxen(IDOK);
    TestAdapter adapter(&zv);
    EXPECT_EQ(0, adapter.Bezahle());
    ASSERT_EQ(1u, m_anzeige.hinweise.size());
    const std::string& hinweis = m_anzeige.hinweise[0];
    EXPECT_EQ(0u, hinweis.find("Hinweis: Sie wollen die folgenden verschiedenen \xDC" "berweisungsarten"));
    EXPECT_NE(std::string::npos, hinweis.find("- Gehalts\xFC" "berweisungen\n- EU-\xDC" "berweisungen\n")) << hinweis;
    EXPECT_NE(std::string::npos, hinweis.find("also 2 mal die PIN eingeben.")) << hinweis;
    ASSERT_EQ(2u, boxen.Count());
    EXPECT_EQ("1. Online-\xDC" "bertragung von einer Gehalts\xFC" "berweisung", boxen.Boxes()[0].text);
    EXPECT_EQ("2. Online-\xDC" "bertragung von 3 EU-\xDC" "berweisungen", boxen.Boxes()[1].text);
    EXPECT_EQ(ZVK_STATUS_BEZAHLT, gehalt->m_nStatus);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(ZVK_STATUS_BEZAHLT, Satz(zv, i)->m_nStatus) << i;
    std::string aufrufe = Aufrufe();
    EXPECT_EQ(2u, Anzahl(aufrufe, "QorOnline.Execute(Transaktionen)"));
    // Keep the connection after the first of two groups, then close it.
    size_t erste = aufrufe.find("QorOnline.SessionMode=");
    ASSERT_NE(std::string::npos, erste);
    EXPECT_EQ(0u, aufrufe.compare(erste, 24, "QorOnline.SessionMode=2\n"));
}

TEST_F(OnlineRun, OneGroupRunsWithoutHintInTheLastSession)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    Auftrag(zv, "Eins", "1001", 1);
    Auftrag(zv, "Zwei", "1002", 2);
    MessageBoxCatcher boxen(IDOK);
    TestAdapter adapter(&zv);
    EXPECT_EQ(0, adapter.Bezahle());
    EXPECT_EQ(0u, boxen.Count());
    EXPECT_TRUE(m_anzeige.hinweise.empty());
    std::string aufrufe = Aufrufe();
    EXPECT_EQ(std::string::npos, aufrufe.find("QorOnline.SessionMode=2")) << aufrufe;
    EXPECT_EQ(4u, Anzahl(aufrufe, "QorOnline.SessionMode=0"));
}

TEST_F(OnlineRun, RunFailsWhenAnEarlierGroupFailed)
{
    SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE", "0x80004005");
    SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE_FOR", "5300");
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    CZahlungsSatz* gehalt = Auftrag(zv, "Angestellte", "5300", 2000, "53000");
    CZahlungsSatz* normal = Auftrag(zv, "Lieferant", "1001", 100);
    MessageBoxCatcher boxen(IDOK);
    long ergebnis;
    {
        TestAdapter adapter(&zv);
        ergebnis = adapter.Bezahle();
    }
    EXPECT_NE(0, ergebnis);
    EXPECT_EQ(ZVK_STATUS_OFFEN, gehalt->m_nStatus);
    EXPECT_EQ(-1, gehalt->m_lOnlineTxnId);
    EXPECT_EQ(ZVK_STATUS_BEZAHLT, normal->m_nStatus);
    EXPECT_EQ(0u, Abfrage("SELECT TxnId FROM T_Transaction").size());
}

// The connection breaks off after three of four transfers were executed: the three end paid
// and keep their records, the fourth stays open without a stored transaction, the user is told,
// and paying again executes the fourth only.
TEST_F(OnlineRun, ExecutedTransfersOfABrokenSessionArePaidAndNotSentAgain)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    VierAuftraegeBrechenAbNach(zv, "3");
    {
        MessageBoxCatcher boxen(IDOK);
        TestAdapter adapter(&zv);
        EXPECT_NE(0, adapter.Bezahle());
        ASSERT_EQ(1u, boxen.Count());
        EXPECT_NE(std::string::npos, boxen.Last().text.find("Von der Bank ausgef\xFChrt: 3\n")) << boxen.Last().text;
        EXPECT_NE(std::string::npos, boxen.Last().text.find("Nicht ausgef\xFChrt: 1\n")) << boxen.Last().text;
    }
    int bezahlt = 0;
    CZahlungsSatz* offen = NULL;
    for (int i = 0; i < 4; ++i) {
        CZahlungsSatz* satz = Satz(zv, i);
        if (satz->m_nStatus == ZVK_STATUS_BEZAHLT) {
            ++bezahlt;
            EXPECT_NE(-1, satz->m_lOnlineTxnId);
        } else {
            offen = satz;
        }
    }
    EXPECT_EQ(3, bezahlt);
    ASSERT_NE(nullptr, offen);
    EXPECT_EQ(ZVK_STATUS_OFFEN, offen->m_nStatus);
    EXPECT_EQ(-1, offen->m_lOnlineTxnId);
    Zeilen zeilen = Abfrage("SELECT StateOfExecution FROM T_Transaction");
    ASSERT_EQ(3u, zeilen.size());
    for (auto& zeile : zeilen)
        EXPECT_EQ("10", zeile["StateOfExecution"]);
    ASSERT_EQ(1u, m_anzeige.protokolle.size());
    EXPECT_EQ(3u, Anzahl(m_anzeige.protokolle[0], "<TRANSACTION_ID>"));

    SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE", NULL);
    SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE_BEFORE_FAILING", NULL);
    {
        TestAdapter adapter(&zv);
        EXPECT_EQ(0, adapter.Bezahle());
    }
    EXPECT_EQ(ZVK_STATUS_BEZAHLT, offen->m_nStatus);
    EXPECT_EQ(4u, Anzahl(Aufrufe(), " ausgef\xFChrt\n")) << Aufrufe();
}

// The connection breaks off after two of four transfers were executed, and the states cannot be
// read back either: the user is told to check the orders with the bank, no order is paid or
// forgotten, and paying again later sends only what the bank did not execute.
TEST_F(OnlineRun, ExecutedTransfersWhoseStatesWereNotReadBackAreNotSentAgain)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    VierAuftraegeBrechenAbNach(zv, "2");
    // Four selections read the claims of the stored transactions, the fifth gives the online
    // object the transactions; reading back fails.
    SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", "6");
    {
        MessageBoxCatcher boxen(IDOK);
        TestAdapter adapter(&zv);
        EXPECT_NE(0, adapter.Bezahle());
        ASSERT_GE(boxen.Count(), 1u);
        bool gemeldet = false;
        for (const auto& box : boxen.Boxes())
            gemeldet = gemeldet || box.text.find("bei Ihrer Bank") != std::string::npos;
        EXPECT_TRUE(gemeldet) << boxen.Last().text;
    }
    EXPECT_EQ("0/0 0/0 0/0 0/0", Zustaende(zv));
    EXPECT_EQ(2u, Anzahl(Aufrufe(), " ausgef\xFChrt\n")) << Aufrufe();

    SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE", NULL);
    SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE_BEFORE_FAILING", NULL);
    SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", NULL);
    {
        MessageBoxCatcher boxen(IDOK);
        TestAdapter adapter(&zv);
        adapter.Bezahle();
    }
    EXPECT_EQ("1/0 1/0 1/0 1/0", Zustaende(zv));
    // Every transfer was executed once.
    EXPECT_EQ(4u, Anzahl(Aufrufe(), " ausgef\xFChrt\n")) << Aufrufe();
}

// The bank executes all three transfers, but their states cannot be read back: the run does not
// succeed, the user is told to check with the bank, the orders stay open with their stored
// transactions, and every executed record stays. Paid again once the database reads, each order
// ends paid from its stored state, none is executed twice, and the records go.
TEST_F(OnlineRun, ExecutedTransfersWhoseStatesCannotBeReadKeepTheirRecordsAndAreNotSentAgain)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    for (int i = 0; i < 3; ++i)
        Auftrag(zv, "Lieferant", ("100" + std::to_string(i)).c_str(), 10 + i);
    // Three selections read the claims of the stored transactions, the fourth gives the online
    // object the transactions; reading back fails.
    SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", "5");
    {
        MessageBoxCatcher boxen(IDOK);
        TestAdapter adapter(&zv);
        EXPECT_NE(0, adapter.Bezahle());
        bool gemeldet = false;
        for (const auto& box : boxen.Boxes())
            gemeldet = gemeldet || box.text.find("bei Ihrer Bank") != std::string::npos;
        EXPECT_TRUE(gemeldet) << boxen.Count() << " " << boxen.Last().text;
    }
    EXPECT_EQ("0/0 0/0 0/0", Zustaende(zv));
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(-1, Satz(zv, i)->m_lOnlineTxnId) << i;
    EXPECT_EQ(3u, Anzahl(Aufrufe(), " ausgef\xFChrt\n")) << Aufrufe();
    EXPECT_EQ(3u, Abfrage("SELECT TxnId FROM T_Transaction WHERE StateOfExecution = 10").size());

    SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", NULL);
    {
        MessageBoxCatcher boxen(IDOK);
        TestAdapter adapter(&zv);
        EXPECT_EQ(0, adapter.Bezahle());
        EXPECT_EQ(0u, boxen.Count()) << boxen.Last().text;
    }
    EXPECT_EQ("1/0 1/0 1/0", Zustaende(zv));
    EXPECT_EQ(3u, Anzahl(Aufrufe(), " ausgef\xFChrt\n")) << Aufrufe();
    EXPECT_EQ(0u, Abfrage("SELECT TxnId FROM T_Transaction").size());
}

// Two hosts pay 20 transfers each at the same time through the same transaction database:
// each waits for the other's lock instead of failing part-way, and every transfer is executed
// once and paid.
TEST_F(OnlineRun, TwoRunsAtOnceEachPayEveryTransferOnce)
{
    const int kLaeufe = 2, kAuftraege = 20;
    std::unique_ptr<CZahlungsVerkehr> listen[kLaeufe];
    for (int lauf = 0; lauf < kLaeufe; ++lauf) {
        listen[lauf].reset(new CZahlungsVerkehr(ZA_ONLINE_UEBERWEISUNG, NULL));
        Absender(*listen[lauf], lauf == 0 ? "Erste GmbH" : "Zweite GmbH");
        for (int i = 0; i < kAuftraege; ++i)
            Auftrag(*listen[lauf], "Lieferant", std::to_string(5000 + 2 * i).c_str(), 1 + i);   // none refused
    }
    // The recorder of the fixture is not shared between threads: the runs show no protocol.
    COnlineAdapter::m_pAnzeige = NULL;
    HANDLE start = CreateEventA(NULL, TRUE, FALSE, NULL);
    std::vector<std::thread> threads;
    for (int lauf = 0; lauf < kLaeufe; ++lauf)
        threads.emplace_back([&, lauf]() {
            CoInitialize(NULL);
            {
                MessageBoxCatcher boxen(IDOK);
                TestAdapter adapter(listen[lauf].get());
                WaitForSingleObject(start, 10000);
                adapter.Bezahle();
            }
            CoUninitialize();
        });
    SetEvent(start);
    for (std::thread& thread : threads)
        thread.join();
    CloseHandle(start);
    COnlineAdapter::m_pAnzeige = &m_anzeige;

    std::string bezahlt = "1/0";
    for (int i = 1; i < kAuftraege; ++i)
        bezahlt += " 1/0";
    for (int lauf = 0; lauf < kLaeufe; ++lauf)
        EXPECT_EQ(bezahlt, Zustaende(*listen[lauf])) << lauf;
    EXPECT_EQ(size_t(kLaeufe * kAuftraege), Anzahl(Aufrufe(), " ausgef\xFChrt\n"));
    EXPECT_EQ(0u, Abfrage("SELECT TxnId FROM T_Transaction").size());
}

// Two programs pay 20 transfers each at the same time through the same transaction database,
// the second in a process of its own: each waits for the other's lock instead of failing
// part-way, and every transfer is executed once and paid.
TEST_F(OnlineRun, TwoProcessesAtOnceEachPayEveryTransferOnce)
{
    const int kAuftraege = 20;
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv, "Erste GmbH");
    for (int i = 0; i < kAuftraege; ++i)
        Auftrag(zv, "Lieferant", std::to_string(5000 + 2 * i).c_str(), 1 + i);   // none refused
    ZweiterZahlerEreignisse ereignisse;
    HANDLE zweiter = StarteZweitenZahler(m_dir.File("zweiter.ini"), m_dir.File("zweiter.txt"),
                                         m_dir.File("zweiter.log"), "Zweite GmbH", kAuftraege);
    ASSERT_NE(nullptr, zweiter);
    ASSERT_TRUE(ZweiterZahlerBereit(zweiter, ereignisse)) << "Der zweite Prozess ist nicht bereit";
    SetEvent(ereignisse.los);
    {
        MessageBoxCatcher boxen(IDOK);
        TestAdapter adapter(&zv);
        adapter.Bezahle();
        EXPECT_EQ(0u, boxen.Count()) << boxen.Last().text;
    }
    ASSERT_EQ(0u, EndSecondProcess(zweiter, 120000));

    std::string bezahlt = "1/0";
    for (int i = 1; i < kAuftraege; ++i)
        bezahlt += " 1/0";
    EXPECT_EQ(bezahlt, Zustaende(zv));
    EXPECT_EQ(bezahlt, m_dir.Read("zweiter.txt"));
    EXPECT_EQ(size_t(kAuftraege), Anzahl(Aufrufe(), " ausgef\xFChrt\n")) << Aufrufe();
    EXPECT_EQ(size_t(kAuftraege), Anzahl(Ansi(m_dir.Read("zweiter.log")), " ausgef\xFChrt\n"));
    EXPECT_EQ(0u, Abfrage("SELECT TxnId FROM T_Transaction").size());
}

TEST_F(OnlineRun, GroupWithNothingStoredFailsTheRun)
{
    SetEnvironmentVariableA("ONLINE_STANDIN_STORE_FAILS", "7770");
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    CZahlungsSatz* satz = Auftrag(zv, "Nicht gespeichert", "7770", 25);
    MessageBoxCatcher boxen(IDOK);
    TestAdapter adapter(&zv);
    EXPECT_NE(0, adapter.Bezahle());
    EXPECT_EQ(ZVK_STATUS_FEHLER, satz->m_nStatus);
    // The user is told which order was not stored.
    ASSERT_LE(1u, boxen.Count());
    const std::string& box = boxen.Boxes()[0].text;
    EXPECT_NE(std::string::npos, box.find("konnten nicht in der Transaktionsdatenbank gespeichert")) << box;
    EXPECT_NE(std::string::npos, box.find("Nicht gespeichert")) << box;
    EXPECT_EQ(std::string::npos, Aufrufe().find("QorOnline.Execute(Transaktionen)"));
    EXPECT_TRUE(m_anzeige.protokolle.empty());
}

TEST_F(OnlineRun, CancelledSessionEndsTheRunQuietly)
{
    SetEnvironmentVariableA("ONLINE_STANDIN_CANCEL", "1");
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    CZahlungsSatz* satz = Auftrag(zv, "Eins", "1001", 1);
    TestAdapter adapter(&zv);
    EXPECT_EQ(ONLINE_SITZUNG_ABGEBROCHEN, adapter.Bezahle());
    EXPECT_TRUE(COnlineAdapter::m_bOnlineSessionCanceled);
    EXPECT_EQ(ZVK_STATUS_OFFEN, satz->m_nStatus);
    std::string aufrufe = Aufrufe();
    EXPECT_EQ(std::string::npos, aufrufe.find("HangUp")) << aufrufe;
    EXPECT_EQ(std::string::npos, aufrufe.find("SingleTransactionMode")) << aufrufe;
    EXPECT_TRUE(m_anzeige.protokolle.empty());
}

TEST_F(OnlineRun, WithoutExecutorTheRunFails)
{
    TestAdapter adapter;
    EXPECT_EQ(E_FAIL, adapter.Bezahle());
    EXPECT_FALSE(COnlineAdapter::m_bOnlineSessionCanceled);
}

// What the executor's online run tells the wizard: its result, the fault flag and the cancel
// flag, the orders' states, and whether the session was ended by hanging up.
struct LaufFall {
    const char* name;
    std::vector<std::pair<const char*, const char*>> steuerung;
    int ergebnis;
    char fehler;
    bool abgebrochen;
    const char* zustaende;   // state/error of the salary order (account 1001) and the normal one (2002)
    bool aufgelegt;
};

const LaufFall kLaufFaelle[] = {
    {"alles ausgefuehrt", {}, 1, ZVK_FEHLER_KEINER, false, "1/0 1/0", true},
    {"Ergebnisse lesbar (0x40003)", {{"ONLINE_STANDIN_EXECUTE", "0x40003"}}, 1, ZVK_FEHLER_KEINER, false, "1/0 1/0",
     true},
    {"in der zweiten Gruppe abgebrochen",
     {{"ONLINE_STANDIN_CANCEL", "1"}, {"ONLINE_STANDIN_CANCEL_FOR", "2002"}},
     0, ZVK_FEHLER_LAUF, true, "1/0 0/0", false},
    {"in der ersten Gruppe abgebrochen", {{"ONLINE_STANDIN_CANCEL", "1"}}, 0, ZVK_FEHLER_LAUF, true, "0/0 0/0",
     false},
    {"ein Auftrag nicht gespeichert", {{"ONLINE_STANDIN_STORE_FAILS", "2002"}}, 0, ZVK_FEHLER_LAUF, false,
     "1/0 2/2", true},
    {"Ausfuehrung fehlgeschlagen",
     {{"ONLINE_STANDIN_EXECUTE", "0x80004005"}, {"ONLINE_STANDIN_EXECUTE_FOR", "2002"}},
     0, ZVK_FEHLER_LAUF, false, "1/0 0/0", true},
    {"Datenbank-Anmeldung abgelehnt", {{"ONLINE_STANDIN_LOGIN", "jemand/anders"}}, 0, ZVK_FEHLER_LAUF, false,
     "0/0 0/0", false},
};

TEST_F(OnlineRun, ExecutorTellsTheWizardWhatHappened)
{
    for (const LaufFall& fall : kLaufFaelle) {
        SCOPED_TRACE(fall.name);
        for (const auto& wert : fall.steuerung)
            SetEnvironmentVariableA(wert.first, wert.second);
        DeleteFileA(m_dir.File("calls.log").c_str());
        CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
        Absender(zv);
        Auftrag(zv, "Angestellte", "1001", 2000, "53000");
        Auftrag(zv, "Lieferant", "2002", 100);
        COnlineAdapter::m_bOnlineSessionCanceled = false;
        MessageBoxCatcher boxen(IDOK);
        EXPECT_EQ(fall.ergebnis, zv.Bezahle());
        EXPECT_EQ(fall.fehler, zv.GetFehler());
        EXPECT_EQ(fall.abgebrochen, COnlineAdapter::m_bOnlineSessionCanceled);
        EXPECT_EQ(fall.zustaende, Zustaende(zv));
        std::string aufrufe = Aufrufe();
        EXPECT_EQ(fall.aufgelegt, aufrufe.find("QorOnline.HangUp(0)") != std::string::npos) << aufrufe;
        EXPECT_EQ(fall.aufgelegt, aufrufe.find("QorOnline.SingleTransactionMode=0") != std::string::npos)
            << aufrufe;
        for (const auto& wert : fall.steuerung)
            SetEnvironmentVariableA(wert.first, NULL);
    }
}

TEST_F(OnlineRun, TraceLevelTwoKeepsTheExecutedTransactions)
{
    // The adapter keeps the level it read for the rest of the process: the test runs only in a
    // process of its own (as ctest runs every test), so that no later test inherits level 2.
    if (::testing::UnitTest::GetInstance()->test_to_run_count() != 1)
        GTEST_SKIP() << "runs only alone in its process";
    {
        // The adapter reads 2 here (the empty list's diagnostic shows), and the value goes again
        // at once, as other test processes share it.
        SetzeTraceLevel(2);
        MessageBoxCatcher diagnose(IDOK);
        CZahlungsVerkehr leer(ZA_ONLINE_UEBERWEISUNG, NULL);
        TestAdapter adapter(&leer);
        EXPECT_EQ(1, adapter.Bezahle());
        LoescheTraceLevel();
        ASSERT_EQ(1u, diagnose.Count());
        EXPECT_EQ("Zahlungsliste leer in COnlineAdapter::Bezahle!", diagnose.Last().text);
    }
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    Auftrag(zv, "Bezahlt GmbH", "1001", 100);
    MessageBoxCatcher boxen(IDOK);
    {
        TestAdapter adapter(&zv);
        EXPECT_EQ(0, adapter.Bezahle());
    }
    Zeilen zeilen = Abfrage("SELECT StateOfExecution FROM T_Transaction");
    ASSERT_EQ(1u, zeilen.size());
    EXPECT_EQ("10", zeilen[0]["StateOfExecution"]);
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(m_dir.File("ResultTransactions.xml").c_str()));
}

TEST_F(OnlineRun, ExecutorPaysThroughTheAdapterAndKeepsTheProgramId)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    Auftrag(zv, "Bezahlt GmbH", "1001", 100);
    Auftrag(zv, "Abgelehnt KG", "2013", 50);
    MessageBoxCatcher boxen(IDOK);
    EXPECT_EQ(1, zv.Bezahle());
    // Like every other road, the online road marks an order with its state, its error and the
    // kind it was paid by.
    EXPECT_EQ(ZVK_STATUS_BEZAHLT, Satz(zv, 0)->m_nStatus);
    EXPECT_EQ(0, Satz(zv, 0)->m_nFehler);
    EXPECT_EQ(ZA_ONLINE_UEBERWEISUNG, Satz(zv, 0)->m_cArtBezahlt);
    EXPECT_EQ(ZVK_STATUS_FEHLER, Satz(zv, 1)->m_nStatus);
    EXPECT_EQ(ZVK_ERR_ABGELEHNT, Satz(zv, 1)->m_nFehler);
    EXPECT_EQ(ZA_ONLINE_UEBERWEISUNG, Satz(zv, 1)->m_cArtBezahlt);
    int id = theApp.GetProfileInt("ONLINEMODUL", "ProgramID", -1);
    EXPECT_GT(id, 0);
    Zeilen programme = Abfrage("SELECT ProgramID FROM T_ProgramID");
    ASSERT_EQ(1u, programme.size());
    EXPECT_EQ(std::to_string(id), programme[0]["ProgramID"]);
}

} // namespace
