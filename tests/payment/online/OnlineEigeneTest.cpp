// The user's own single transfers as the single-payment page drives them: stored for later with
// state 99, stored again whenever the page is left, and paid by a run of the page.
#include "OnlineFixture.h"
#include "ZahlungsVerkehrSupport.h"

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
    // Pays the list as the page's run does.
    long BezahleWieDieSeite(CZahlungsVerkehr& zv)
    {
        COnlineEigeneUeberweisungen eigene;
        TestAdapter adapter(&zv);
        return adapter.Bezahle();
    }
};

// Four own transfers stored for later; the connection of their run breaks off after two were
// executed and the states cannot be read back, so the page keeps all four. Leaving the page
// stores them again: the two executed ones keep their executed state (and their orders end
// paid, with a word to the user), and paying again executes only the two others.
TEST_F(OnlineEigene, StoringAgainKeepsTransfersTheBankExecutedAndTheyAreNotPaidTwice)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    CObList liste;
    for (int i = 0; i < 4; ++i)
        liste.AddTail(Auftrag(zv, "Lieferant", ("100" + std::to_string(i)).c_str(), 10 + i));
    ASSERT_EQ(0, SpeichereWieDieSeite(zv, liste));
    ASSERT_EQ(4u, Abfrage("SELECT TxnId FROM T_Transaction WHERE StateOfExecution = 99").size());

    SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE", "0x80004005");
    SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE_BEFORE_FAILING", "2");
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

} // namespace
