// Runs the ledger found leaving orders open without a word: each is a run of one road and one
// fault, and whatever order it does not pay must be named to the user.
#include "LedgerFixture.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/online/OnlineAdapter.h"
#include <sstream>

namespace {

class LedgerBefunde : public LedgerTest {
protected:
    // A transfer of the list's kind from the German sender, validated on insertion.
    static void Ueberweisung(CZahlungsVerkehr& zv, const char* name, const char* konto, double betrag)
    {
        CZahlungsSatz satz(ZA_KEINE, LAND_DEUTSCHLAND);
        satz.SetSatz(name, "", konto, "Volksbank", 50010517, betrag, BK_EUR, CString("Rechnung ") + name, "", "51000");
        ASSERT_EQ(1, zv.InsertZahlung(&satz));
    }
    // Pays the list, answering yes to every question; the boxes' texts.
    std::vector<std::string> Bezahle(CZahlungsVerkehr& zv)
    {
        Lauf lauf;
        LedgerTest::Bezahle(zv, false, [](const std::string&, const std::set<int>& knoepfe) {
            return knoepfe.count(IDYES) ? IDYES : knoepfe.count(IDRETRY) ? IDCANCEL : IDOK;
        }, lauf);
        m_antwort = lauf.antwort;
        return lauf.boxen;
    }
    // Pays the list with the online stand-in steered by the setting; the boxes' texts.
    std::vector<std::string> BezahleMit(CZahlungsVerkehr& zv, const char* einstellung, const char* wert)
    {
        SetEnvironmentVariableA(einstellung, wert);
        const std::vector<std::string> boxen = Bezahle(zv);
        SetEnvironmentVariableA(einstellung, NULL);
        return boxen;
    }
    // The calls the bridge received before the first payment of the export it recorded first (the
    // log-in and the sender's account).
    int BrueckenaufrufeVorZahlung() const
    {
        int aufrufe = 0;
        std::istringstream zeilen(m_stm.Read("aufrufe.log"));
        for (std::string zeile; std::getline(zeilen, zeile) && zeile.compare(0, 3, "17(") != 0;)
            aufrufe += zeile.compare(0, 7, "Erzeugt") != 0 ? 1 : 0;
        return aufrufe;
    }
    // The receivers of the orders the run left unpaid that no box names.
    static std::string Ungenannte(const CZahlungsVerkehr& zv, const std::vector<std::string>& boxen)
    {
        std::string ungenannt;
        for (POSITION pos = zv.GetHeadPosition(); pos != NULL;) {
            const CZahlungsSatz* satz = zv.GetNextZahlung(pos);
            bool genannt = satz->m_nStatus == ZVK_STATUS_BEZAHLT;
            for (const std::string& box : boxen)
                genannt = genannt || box.find((const char*)satz->m_strName1) != std::string::npos;
            if (!genannt)
                ungenannt += std::string(ungenannt.empty() ? "" : ", ") + (const char*)satz->m_strName1;
        }
        return ungenannt;
    }
    // Stores the page's transfers as the page does when it is left; the texts of its boxes.
    std::vector<std::string> SpeichereWieDieSeite(CZahlungsVerkehr& zv, CObList& seite)
    {
        COnlineEigeneUeberweisungen eigene;
        COnlineAdapter adapter(ProgrammId());
        adapter.SetZahlungsVerkehr(&zv);
        MessageBoxCatcher boxen(IDOK);
        EXPECT_EQ(0, adapter.UpdateZahlungsListe(&seite));
        std::vector<std::string> texte;
        for (const CaughtBox& box : boxen.Boxes())
            texte.push_back(box.text);
        return texte;
    }
    static std::string Alle(const std::vector<std::string>& boxen)
    {
        std::ostringstream text;
        for (const std::string& box : boxen)
            text << box << "\n---\n";
        return text.str();
    }

    int m_antwort = -1;
};

// Transfers printed on forms, the printer spoils Berta's page: her order is not paid, and the user
// learns whose page is void (for cheques the executor names the void numbers). Nobody was told.
TEST_F(LedgerBefunde, TheOrderOfASpoiledTransferPageIsNamed)
{
    CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
    Bereite(zv, "Muster GmbH", false);
    Ueberweisung(zv, "Anna", "1000007", 10);
    Ueberweisung(zv, "Berta", "1000014", 20);
    Ueberweisung(zv, "Carl", "1000021", 30);
    m_drucker.Stoere(3, false, false);   // the job begins, Anna's page, Berta's page
    const std::vector<std::string> boxen = Bezahle(zv);
    EXPECT_EQ(0, m_antwort);
    EXPECT_EQ("", Ungenannte(zv, boxen)) << Alle(boxen);
}

// A list of a transfer and an EU transfer printed on forms; the printer spoils the transfer's page.
// The EU transfers are a print job of their own: they are printed, or the user learns that they
// were not. They were left out of the run without a word.
TEST_F(LedgerBefunde, APrintGroupAfterAFailedOneIsPrintedOrNamed)
{
    CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
    Bereite(zv, "Muster GmbH", false);
    Ueberweisung(zv, "Anna", "1000007", 10);
    CZahlungsSatz eu(ZA_KEINE, LAND_DEUTSCHLAND);
    eu.SetSatzEU("Soci\xE9t\xE9 SA", "", "FR1420041010050500013M02606", "PSSTFRPPXXX", 100, BK_EUR, "Rechnung EU", "",
                 ZVK_TEXTKEY_EU);
    ASSERT_EQ(1, zv.InsertZahlung(&eu));
    m_drucker.Stoere(2, false, false);   // the job begins, the transfer's page
    const std::vector<std::string> boxen = Bezahle(zv);
    const std::string ungenannt = Ungenannte(zv, boxen);
    EXPECT_EQ(std::string::npos, ungenannt.find("Soci\xE9t\xE9 SA")) << Alle(boxen);
}

// Three orders exported to StarMoney; StarMoney refuses Berta's payment, or a call of its bridge
// fails with an automation error at Berta's payment. Anna's is exported and paid, Berta's is
// not; Carl's is neither exported nor named: the user, told of Berta alone, takes it for
// exported.
TEST_F(LedgerBefunde, AnExportThatStopsNamesTheOrdersItDidNotHandOver)
{
    // The bridge's calls up to Anna's payment (log-in, account), counted in an export of one order.
    {
        CZahlungsVerkehr zv(ZA_STARMONEY, NULL);
        Bereite(zv, "Muster GmbH", false);
        Ueberweisung(zv, "Zuvor", "1000000", 1);
        Bezahle(zv);
    }
    const int vorZahlung = BrueckenaufrufeVorZahlung();
    const struct {
        const char* fall;
        std::string verhalten;
    } faelle[] = {{"StarMoney lehnt Berta ab", "ablehnen=1000014\r\n"},
                  {"Br\xFC" "ckenaufruf scheitert bei Berta", "aufruffehler=" + std::to_string(vorZahlung + 2) + "\r\n"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        CZahlungsVerkehr zv(ZA_STARMONEY, NULL);
        Bereite(zv, "Muster GmbH", false);
        Ueberweisung(zv, "Anna", "1000007", 10);
        Ueberweisung(zv, "Berta", "1000014", 20);
        Ueberweisung(zv, "Carl", "1000021", 30);
        Verhalten(fall.verhalten);
        const std::vector<std::string> boxen = Bezahle(zv);
        Verhalten("");
        EXPECT_EQ(0, m_antwort);
        EXPECT_EQ(ZVK_STATUS_BEZAHLT, Satz(zv, 0)->m_nStatus);
        EXPECT_NE(ZVK_STATUS_BEZAHLT, Satz(zv, 1)->m_nStatus);
        EXPECT_EQ("", Ungenannte(zv, boxen)) << Alle(boxen);
    }
}

// Two orders exported to StarMoney; a call of the bridge fails after both were handed over (the
// phase that follows the payments). The run handed over every order: it succeeded, or says that
// the payments are in StarMoney's outbox. It answered failure with the bridge's bare error text,
// and a user who takes the export for failed exports the orders again.
TEST_F(LedgerBefunde, ABridgeCallFailingAfterEveryPaymentWasHandedOverFailsNoRun)
{
    int zahlung = 0;
    {
        CZahlungsVerkehr zv(ZA_STARMONEY, NULL);
        Bereite(zv, "Muster GmbH", false);
        Ueberweisung(zv, "Zuvor", "1000000", 1);
        Bezahle(zv);
        zahlung = BrueckenaufrufeVorZahlung();
    }
    CZahlungsVerkehr zv(ZA_STARMONEY, NULL);
    Bereite(zv, "Muster GmbH", false);
    Ueberweisung(zv, "Anna", "1000007", 10);
    Ueberweisung(zv, "Berta", "1000014", 20);
    Verhalten("aufruffehler=" + std::to_string(zahlung + 3) + "\r\n");
    const std::vector<std::string> boxen = Bezahle(zv);
    Verhalten("");
    EXPECT_EQ("1/0 1/0", std::to_string(Satz(zv, 0)->m_nStatus) + "/" + std::to_string(Satz(zv, 0)->m_nFehler) + " " +
                             std::to_string(Satz(zv, 1)->m_nStatus) + "/" + std::to_string(Satz(zv, 1)->m_nFehler));
    EXPECT_EQ(1, m_antwort) << Alle(boxen);
}

// An online run whose transaction database refuses the log-in sends nothing, and the user learns
// that nothing was sent. The run ended without a word.
TEST_F(LedgerBefunde, AnOnlineRunThatCannotReachItsDatabaseTellsTheUser)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Bereite(zv, "Muster GmbH", false);
    Ueberweisung(zv, "Anna", "1000007", 10);
    const std::vector<std::string> boxen = BezahleMit(zv, "ONLINE_STANDIN_LOGIN", "jemand/anders");
    EXPECT_EQ(0, m_antwort);
    EXPECT_EQ(ZVK_STATUS_OFFEN, Satz(zv, 0)->m_nStatus);
    EXPECT_FALSE(boxen.empty()) << "the run failed without a message";
}

// An online run whose database refuses to store Berta's transfer pays Anna's; Berta's ends failed,
// and the user learns that it was not sent. Only the trace said so.
TEST_F(LedgerBefunde, AnOnlineTransferTheDatabaseRefusesToStoreIsNamed)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Bereite(zv, "Muster GmbH", false);
    Ueberweisung(zv, "Anna", "1000007", 10);
    Ueberweisung(zv, "Berta", "1000014", 20);
    const std::vector<std::string> boxen = BezahleMit(zv, "ONLINE_STANDIN_STORE_FAILS", "1000014");
    EXPECT_EQ(ZVK_STATUS_BEZAHLT, Satz(zv, 0)->m_nStatus);
    EXPECT_EQ(ZVK_STATUS_FEHLER, Satz(zv, 1)->m_nStatus);
    EXPECT_EQ("", Ungenannte(zv, boxen)) << Alle(boxen);
}

// One of the user's own transfers, stored for later, was executed by the bank in a run whose
// states could not be read back. When the page stores it again it finds it executed and marks it
// paid, by the online kind that paid it. It was marked with the page's order's own kind, none.
TEST_F(LedgerBefunde, AnOwnTransferFoundExecutedWhenStoredAgainIsPaidByTheOnlineKind)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Bereite(zv, "Muster GmbH", false);
    TestAdapter(&zv).UebernehmeProgrammId();
    CZahlungsSatz seite(ZA_KEINE, LAND_DEUTSCHLAND);
    seite.SetSatz("Anna", "", "1000007", "Volksbank", 50010517, 10, BK_EUR, "Rechnung Anna", "", "51000");
    CObList liste;
    liste.AddTail(&seite);
    SpeichereWieDieSeite(zv, liste);
    ASSERT_NE(-1, seite.m_lOnlineTxnId);
    Aendere("UPDATE T_Transaction SET StateOfExecution = 10 WHERE TxnId = " + std::to_string(seite.m_lOnlineTxnId));
    SpeichereWieDieSeite(zv, liste);
    EXPECT_EQ(ZVK_STATUS_BEZAHLT, seite.m_nStatus);
    EXPECT_EQ(ZA_ONLINE_UEBERWEISUNG, seite.m_cArtBezahlt);
}

// Two of the user's own transfers, stored for later, were executed by the bank in a run whose
// states could not be read back. Closing the page on any road stores them again first: the
// storing finds both executed and marks them paid. The run then has nothing left to pay and
// nothing failed: it answers success without a further word and pays nothing a second time. It
// said "Es stehen keine korrekten Zahlungsauftr\xE4ge zur Verf\xFCgung!" and answered failure.
TEST_F(LedgerBefunde, OwnTransfersTheBankExecutedBeforeTheRunAreNoFailedRun)
{
    for (Weg weg : {WEG_DTAUS, WEG_FORMULAR, WEG_STARMONEY, WEG_ONLINE}) {
        SCOPED_TRACE(WegName(weg));
        LeereTransaktionen();
        CZahlungsVerkehr zv(ArtVon(weg, false), NULL);
        Bereite(zv, "Muster GmbH", false);
        TestAdapter(&zv).UebernehmeProgrammId();
        CZahlungsSatz anna(ZA_KEINE, LAND_DEUTSCHLAND), bernd(ZA_KEINE, LAND_DEUTSCHLAND);
        anna.SetSatz("Anna", "", "1000007", "Volksbank", 50010517, 10, BK_EUR, "Rechnung Anna", "", "51000");
        bernd.SetSatz("Bernd", "", "1000014", "Volksbank", 50010517, 20, BK_EUR, "Rechnung Bernd", "", "51000");
        CObList seite;
        seite.AddTail(&anna);
        seite.AddTail(&bernd);
        SpeichereWieDieSeite(zv, seite);
        ASSERT_NE(-1, anna.m_lOnlineTxnId);
        ASSERT_NE(-1, bernd.m_lOnlineTxnId);
        Aendere("UPDATE T_Transaction SET StateOfExecution = 10");
        const std::vector<std::string> gespeichert = SpeichereWieDieSeite(zv, seite);
        ASSERT_EQ(2u, gespeichert.size()) << Alle(gespeichert);
        ASSERT_EQ(ZVK_STATUS_BEZAHLT, anna.m_nStatus);
        ASSERT_EQ(ZVK_STATUS_BEZAHLT, bernd.m_nStatus);
        ASSERT_EQ(1, zv.InsertZahlung(&anna));
        ASSERT_EQ(1, zv.InsertZahlung(&bernd));
        Lauf lauf;
        LedgerTest::Bezahle(zv, true, [](const std::string&, const std::set<int>& knoepfe) {
            return knoepfe.count(IDYES) ? IDYES : IDOK;
        }, lauf);
        EXPECT_EQ(1, lauf.antwort) << Alle(lauf.boxen);
        EXPECT_EQ(ZVK_FEHLER_KEINER, zv.GetFehler());
        EXPECT_TRUE(lauf.boxen.empty()) << Alle(lauf.boxen);
        EXPECT_TRUE(lauf.zahlungen.empty()) << lauf.zahlungen.front().wo;
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(ZVK_STATUS_BEZAHLT, Satz(zv, i)->m_nStatus);
            EXPECT_EQ(ZA_ONLINE_UEBERWEISUNG, Satz(zv, i)->m_cArtBezahlt);
        }
        LeereDtausOrdner();
    }
}

// Hanna's collective order of two invoices went online as one stored transaction, and that run
// could not give its mark back (the database refused every call from some point on): the bank
// may have executed it. A DTAUS run of the list pays Anna's transfer and holds Hanna's invoices
// back, open, naming her, until the mark is lifted; then the next run pays them once.
TEST_F(LedgerBefunde, ACollectiveOrderWhoseStoredTransferAnEarlierRunLeftMarkedIsHeldAndNamed)
{
    const long txn = Speichere("Muster Handels GmbH", "Hanna", "Sammel Hanna", "1000021", 3000, "NULL");
    Aendere("UPDATE T_Transaction SET DBState = 1703000415 WHERE TxnId = " + std::to_string(txn));
    auto liste = [&](CZahlungsVerkehr& zv) {
        Bereite(zv, "Muster Handels GmbH ", false);
        Ueberweisung(zv, "Anna", "1000007", 10);
        ASSERT_NO_FATAL_FAILURE(FuegeHannasSammelEin(zv, ZA_DTA));
        for (POSITION pos = zv.GetHeadPosition(); pos != NULL;) {
            CZahlungsSatz* satz = zv.GetNextZahlung(pos);
            if (satz->IsSammel())
                satz->m_lOnlineTxnId = txn;
        }
    };
    CZahlungsVerkehr zv(ZA_DTA, NULL);
    ASSERT_NO_FATAL_FAILURE(liste(zv));
    const std::vector<std::string> boxen = Bezahle(zv);
    std::string zustaende;
    for (POSITION pos = zv.GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = zv.GetNextZahlung(pos);
        zustaende += std::string(zustaende.empty() ? "" : " ") + (const char*)satz->m_strVerwendung1 + "=" +
                     std::to_string(satz->m_nStatus);
    }
    EXPECT_EQ("Rechnung Anna=1 Rechnung 1=0 Rechnung 2=0 Sammel Hanna=0", zustaende);
    EXPECT_EQ("", Ungenannte(zv, boxen)) << Alle(boxen);
    const std::string datei = m_dir.Read("dtaus\\DTAUS1");
    EXPECT_NE(std::string::npos, datei.find("ANNA"));
    EXPECT_EQ(std::string::npos, datei.find("HANNA"));

    // The mark lifted, the next run reads the transaction as never executed and pays the invoices.
    Aendere("UPDATE T_Transaction SET DBState = 0 WHERE TxnId = " + std::to_string(txn));
    LeereDtausOrdner();
    CZahlungsVerkehr wieder(ZA_DTA, NULL);
    ASSERT_NO_FATAL_FAILURE(liste(wieder));
    Satz(wieder, 0)->m_nStatus = ZVK_STATUS_BEZAHLT;
    Bezahle(wieder);
    EXPECT_EQ(1, m_antwort);
    EXPECT_NE(std::string::npos, m_dir.Read("dtaus\\DTAUS1").find("HANNA"));
    EXPECT_TRUE(Abfrage("SELECT TxnId FROM T_Transaction WHERE TxnId = " + std::to_string(txn)).empty());
}

// Lutz's transfer is bound to a stored transaction another run executed; Anna's and Berta's are
// new. The online run finds Lutz's executed and sends the two others; the bank executes both,
// and then the database cannot be read: Anna's state stays unknown, and she stays open. The box
// counts what the bank executed of what was sent (Berta's) and says that the state of the others
// could not be read. It counted Lutz's among the executed, so the sums came out whole and Anna's
// open order went unmentioned.
TEST_F(LedgerBefunde, AnOrderFoundExecutedBeforeSendingDoesNotHideASentOneWhoseStateWasNotRead)
{
    const long txn = Speichere("Muster GmbH", "Lutz", "Rechnung Lutz", "1000035", 500, "10");
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Bereite(zv, "Muster GmbH", false);
    Ueberweisung(zv, "Lutz", "1000035", 5);
    Satz(zv, 0)->m_lOnlineTxnId = txn;
    Ueberweisung(zv, "Anna", "1000007", 10);
    Ueberweisung(zv, "Berta", "1000014", 20);
    // Berta's and Anna's stored states, Lutz's claim and the transactions for the online object
    // are read; then Berta's state after the execution, and Anna's is the first that fails.
    const std::vector<std::string> boxen = BezahleMit(zv, "ONLINE_STANDIN_SELECT_FAILS_FROM", "6");
    ASSERT_EQ(2u, Anzahl(Aufrufe(), " ausgef\xFChrt\n")) << Aufrufe();
    EXPECT_EQ("1 0 1", std::to_string(Satz(zv, 0)->m_nStatus) + " " + std::to_string(Satz(zv, 1)->m_nStatus) + " " +
                           std::to_string(Satz(zv, 2)->m_nStatus));
    std::string meldung;
    for (const std::string& box : boxen)
        if (box.find("Von der Bank ausgef\xFChrt:") != std::string::npos)
            meldung = box;
    EXPECT_NE(std::string::npos, meldung.find("Von der Bank ausgef\xFChrt: 1\n")) << Alle(boxen);
    EXPECT_NE(std::string::npos, meldung.find("Der Zustand der \xFC" "brigen Auftr\xE4ge konnte nicht gelesen werden"))
        << Alle(boxen);
}

} // namespace
