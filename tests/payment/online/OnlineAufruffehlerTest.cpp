// Online runs whose transaction database fails at one call, each call of the run in turn: paid
// again with the database healthy, every transfer ends executed once, no executed record goes
// while its order is open, and no run whose states are not all known succeeds. Also when the user
// cancelled the first run's session: the claims it gives back at its end are tried again when
// the database refuses, so that the transfers can be paid afterwards.
#include "OnlineFixture.h"
#include "ZahlungsVerkehrSupport.h"

namespace {

struct AufrufFall {
    const char* name;
    bool eigene;     // the user's own transfers stored for later (state 99)
    bool abbrechen;  // the user cancels the first run's session
};

const AufrufFall kAufrufFaelle[] = {{"Assistent", false, false},
                                    {"Eigene", true, false},
                                    {"EigeneAbgebrochen", true, true}};

class OnlineAufruffehler : public OnlineTest, public ::testing::WithParamInterface<AufrufFall> {
protected:
    long Bezahle(CZahlungsVerkehr& zv)
    {
        std::unique_ptr<COnlineEigeneUeberweisungen> eigene;
        if (GetParam().eigene)
            eigene.reset(new COnlineEigeneUeberweisungen);
        MessageBoxCatcher boxen(IDOK);
        TestAdapter adapter(&zv);
        return adapter.Bezahle();
    }

    // Two transfers the bank executes and one it refuses; the own ones stored for later.
    void Auftraege(CZahlungsVerkehr& zv)
    {
        Absender(zv);
        CObList liste;
        liste.AddTail(Auftrag(zv, "Erster", "1001", 10));
        liste.AddTail(Auftrag(zv, "Abgelehnt", "2013", 20));
        liste.AddTail(Auftrag(zv, "Dritter", "1003", 30));
        if (GetParam().eigene) {
            COnlineEigeneUeberweisungen eigene;
            TestAdapter adapter(&zv);
            ASSERT_EQ(0, adapter.UpdateZahlungsListe(&liste));
        }
    }
};

TEST_P(OnlineAufruffehler, EveryTransferIsExecutedOnceWhicheverDatabaseCallFails)
{
    bool getroffen = true;
    for (int n = 1; getroffen && n < 60; ++n) {
        SCOPED_TRACE("Aufruf " + std::to_string(n));
        LeereTransaktionen();
        CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
        Auftraege(zv);
        DeleteFileA(m_dir.File("calls.log").c_str());
        SetEnvironmentVariableA("ONLINE_STANDIN_CALL_FAILS_AT", std::to_string(n).c_str());
        SetEnvironmentVariableA("ONLINE_STANDIN_CANCEL", GetParam().abbrechen ? "1" : NULL);
        const long ergebnis = Bezahle(zv);
        SetEnvironmentVariableA("ONLINE_STANDIN_CALL_FAILS_AT", NULL);
        SetEnvironmentVariableA("ONLINE_STANDIN_CANCEL", NULL);
        const std::string aufrufe = Aufrufe();
        getroffen = aufrufe.find("Datenbankaufruf " + std::to_string(n) + " fehlgeschlagen") != std::string::npos;
        std::map<long, int> ausgefuehrt = Ausfuehrungen(aufrufe);
        for (CZahlungsSatz* satz : Zahlungen(zv)) {
            if (satz->m_nStatus != ZVK_STATUS_OFFEN)
                continue;
            EXPECT_NE(0, ergebnis) << "success with an open order " << (const char*)satz->m_strName1 << "\n"
                                   << aufrufe;
            if (ausgefuehrt.count(satz->m_lOnlineTxnId) == 0)
                continue;
            EXPECT_EQ(1u, Abfrage("SELECT TxnId FROM T_Transaction WHERE StateOfExecution = 10 AND TxnId = " +
                                  std::to_string(satz->m_lOnlineTxnId))
                              .size())
                << "the executed record of an open order is gone\n"
                << aufrufe;
        }
        for (int wieder = 0; wieder < 2 && Zustaende(zv).find("0/0") != std::string::npos; ++wieder)
            Bezahle(zv);
        // An order that could not be stored ends failed, never sent; every other order ends paid
        // or refused, and each paid one was executed once.
        const std::string zustaende = Zustaende(zv), alle = Aufrufe();
        EXPECT_EQ(std::string::npos, zustaende.find("0/0")) << alle;
        std::map<long, int> gesamt = Ausfuehrungen(alle);
        size_t bezahlt = 0;
        for (CZahlungsSatz* satz : Zahlungen(zv)) {
            if (satz->m_nStatus == ZVK_STATUS_BEZAHLT) {
                ++bezahlt;
                EXPECT_EQ(1, gesamt[satz->m_lOnlineTxnId]) << zustaende << "\n" << alle;
            } else {
                EXPECT_EQ(ZVK_STATUS_FEHLER, satz->m_nStatus);
                EXPECT_TRUE(satz->m_nFehler == ZVK_ERR_UEBERGABE ||
                            (satz->m_strName1 == "Abgelehnt" && satz->m_nFehler == ZVK_ERR_ABGELEHNT))
                    << (const char*)satz->m_strName1 << " " << zustaende << "\n" << alle;
            }
        }
        EXPECT_EQ(bezahlt, Anzahl(alle, " ausgef\xFChrt\n")) << zustaende << "\n" << alle;
        if (HasFailure())
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, OnlineAufruffehler, ::testing::ValuesIn(kAufrufFaelle),
                         [](const ::testing::TestParamInfo<AufrufFall>& info) { return std::string(info.param.name); });

// The transaction database cannot be opened at all: the run sends nothing, answers failure and
// tells the user so, instead of ending without a word.
TEST_F(OnlineTest, ADatabaseThatCannotBeOpenedIsToldAndNothingIsSent)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    Absender(zv);
    Auftrag(zv, "Anna", "1001", 10);
    SetEnvironmentVariableA("ONLINE_STANDIN_CALL_FAILS_AT", "1-");
    MessageBoxCatcher boxen(IDOK);
    long ergebnis;
    {
        TestAdapter adapter(&zv);
        ergebnis = adapter.Bezahle();
    }
    SetEnvironmentVariableA("ONLINE_STANDIN_CALL_FAILS_AT", NULL);
    EXPECT_NE(0, ergebnis);
    EXPECT_EQ(ZVK_STATUS_OFFEN, Satz(zv, 0)->m_nStatus);
    EXPECT_EQ(0u, Ausfuehrungen(Aufrufe()).size()) << Aufrufe();
    ASSERT_EQ(1u, boxen.Count()) << Aufrufe();
    EXPECT_NE(std::string::npos, boxen.Last().text.find("Transaktionsdatenbank kann nicht ge\xF6" "ffnet werden"))
        << boxen.Last().text;
}

class OnlineGeteilte : public OnlineTest {
protected:
    // Two invoices to Anna, the second bound to the transaction stored for the first.
    void TeilenEineTransaktion(CZahlungsVerkehr& zv, CZahlungsSatz*& erste, CZahlungsSatz*& zweite)
    {
        Absender(zv);
        erste = Auftrag(zv, "Anna", "1001", 10);
        zweite = Auftrag(zv, "Anna", "1001", 20);
        CObList liste;
        liste.AddTail(erste);
        {
            COnlineEigeneUeberweisungen eigene;
            TestAdapter adapter(&zv);
            ASSERT_EQ(0, adapter.UpdateZahlungsListe(&liste));
        }
        zweite->m_lOnlineTxnId = erste->m_lOnlineTxnId;
    }
    // Each invoice was executed once with a transaction of its own.
    void PruefeJeEineAusfuehrung(const CZahlungsSatz* erste, const CZahlungsSatz* zweite)
    {
        std::map<long, int> ausgefuehrt = Ausfuehrungen(Aufrufe());
        EXPECT_NE(erste->m_lOnlineTxnId, zweite->m_lOnlineTxnId);
        EXPECT_EQ(1, ausgefuehrt[erste->m_lOnlineTxnId]) << Aufrufe();
        EXPECT_EQ(1, ausgefuehrt[zweite->m_lOnlineTxnId]) << Aufrufe();
        EXPECT_EQ(2u, ausgefuehrt.size()) << Aufrufe();
    }
};

// Two invoices to Anna share one stored transaction (a collective order, now paid apart). The
// database fails when the run claims it for the first invoice: the second invoice must not take
// that transaction over and send it, for the first, still bound to it, would be marked paid by an
// execution that carried the second's amount only. Both stay open with it; paid again, each
// invoice is executed once with its own transaction.
TEST_F(OnlineGeteilte, InvoicesSharingATransactionWhoseClaimFailedAreNeitherSentNorPaid)
{
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
    CZahlungsSatz *erste = NULL, *zweite = NULL;
    TeilenEineTransaktion(zv, erste, zweite);
    const long gemeinsam = erste->m_lOnlineTxnId;
    // Connect and the program id come first; the third call claims the transaction.
    SetEnvironmentVariableA("ONLINE_STANDIN_CALL_FAILS_AT", "3");
    {
        COnlineEigeneUeberweisungen eigene;
        MessageBoxCatcher boxen(IDOK);
        TestAdapter adapter(&zv);
        EXPECT_NE(0, adapter.Bezahle());
    }
    SetEnvironmentVariableA("ONLINE_STANDIN_CALL_FAILS_AT", NULL);
    EXPECT_EQ("0/0 0/0", Zustaende(zv)) << Aufrufe();
    EXPECT_EQ(gemeinsam, erste->m_lOnlineTxnId);
    EXPECT_EQ(gemeinsam, zweite->m_lOnlineTxnId);
    EXPECT_EQ(0u, Anzahl(Aufrufe(), " ausgef\xFChrt\n")) << Aufrufe();

    {
        COnlineEigeneUeberweisungen eigene;
        MessageBoxCatcher boxen(IDOK);
        TestAdapter adapter(&zv);
        EXPECT_EQ(0, adapter.Bezahle());
    }
    EXPECT_EQ("1/0 1/0", Zustaende(zv));
    PruefeJeEineAusfuehrung(erste, zweite);
}

// Two invoices to Anna share one stored transaction, beside Bernd's own; the database fails at
// one call of the run, each call in turn (records kept). An invoice whose transaction could not
// be stored again keeps it: the other must not take it over, or the first, paid once more by the
// user, is marked paid by an execution that carried the other's amount and is never paid itself.
// Every order ends paid, each executed once with its own amount.
TEST_F(OnlineGeteilte, SharedAndSingleOrdersArePaidOnceWithTheirOwnAmountsWhicheverCallFails)
{
    bool getroffen = true;
    for (int n = 1; getroffen && n < 40; ++n) {
        SCOPED_TRACE("Aufruf " + std::to_string(n));
        LeereTransaktionen();
        DeleteFileA(m_dir.File("calls.log").c_str());
        CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
        Absender(zv);
        CObList liste;
        liste.AddTail(Auftrag(zv, "Anna", "1001", 10));
        CZahlungsSatz* zweite = Auftrag(zv, "Anna", "1001", 20);
        liste.AddTail(Auftrag(zv, "Bernd", "1002", 30));
        COnlineEigeneUeberweisungen eigene;
        auto bezahle = [&]() {
            MessageBoxCatcher boxen(IDOK);
            TestAdapter adapter(&zv);
            adapter.SetTxnDeleteState(false);
            return adapter.Bezahle();
        };
        {
            TestAdapter adapter(&zv);
            ASSERT_EQ(0, adapter.UpdateZahlungsListe(&liste));
        }
        zweite->m_lOnlineTxnId = Satz(zv, 0)->m_lOnlineTxnId;
        SetEnvironmentVariableA("ONLINE_STANDIN_CALL_FAILS_AT", std::to_string(n).c_str());
        bezahle();
        SetEnvironmentVariableA("ONLINE_STANDIN_CALL_FAILS_AT", NULL);
        const std::string erster = Zustaende(zv) + "\n" + Aufrufe();
        getroffen = erster.find("Datenbankaufruf " + std::to_string(n) + " fehlgeschlagen") != std::string::npos;
        // The user pays again what was not stored.
        for (CZahlungsSatz* satz : Zahlungen(zv))
            if (satz->m_nStatus == ZVK_STATUS_FEHLER && satz->m_nFehler == ZVK_ERR_UEBERGABE) {
                satz->m_nStatus = ZVK_STATUS_OFFEN;
                satz->m_nFehler = 0;
            }
        for (int wieder = 0; wieder < 2 && Zustaende(zv).find("0/0") != std::string::npos; ++wieder)
            bezahle();
        EXPECT_EQ("1/0 1/0 1/0", Zustaende(zv)) << erster;
        std::map<long, int> ausgefuehrt = Ausfuehrungen(Aufrufe());
        EXPECT_EQ(3u, ausgefuehrt.size()) << erster;
        for (CZahlungsSatz* satz : Zahlungen(zv)) {
            const std::string id = std::to_string(satz->m_lOnlineTxnId);
            EXPECT_EQ(1, ausgefuehrt[satz->m_lOnlineTxnId]) << (const char*)satz->m_strName1 << "\n" << erster;
            Zeilen zeilen = Abfrage("SELECT Amount FROM T_Transaction WHERE TxnId = " + id);
            ASSERT_EQ(1u, zeilen.size()) << erster;
            EXPECT_EQ(satz->m_dBetrag, atof(zeilen[0]["Amount"].c_str())) << id << "\n" << erster;
        }
        if (HasFailure())
            break;
    }
}

} // namespace

// Two invoices to Anna share one stored transaction; only the first is paid online, and it takes
// the transaction over with its own amount. The second, bound to it no more, is paid afterwards
// like one never sent: executed once with its own amount, neither marked paid by the first's
// execution (its record kept) nor held back as paid elsewhere (its record removed).
TEST_F(OnlineGeteilte, AnInvoiceLeftOutWhenAnotherTookItsTransactionOverIsPaidAfterwards)
{
    for (const bool loeschen : {false, true}) {
        SCOPED_TRACE(loeschen ? "Datensaetze geloescht" : "Datensaetze behalten");
        LeereTransaktionen();
        DeleteFileA(m_dir.File("calls.log").c_str());
        CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
        CZahlungsSatz *erste = NULL, *zweite = NULL;
        TeilenEineTransaktion(zv, erste, zweite);
        auto bezahle = [&]() {
            COnlineEigeneUeberweisungen eigene;
            MessageBoxCatcher boxen(IDOK);
            TestAdapter adapter(&zv);
            adapter.SetTxnDeleteState(loeschen);
            return adapter.Bezahle();
        };
        zweite->m_lReady = 0;
        EXPECT_EQ(0, bezahle()) << Aufrufe();
        EXPECT_EQ(ZVK_STATUS_BEZAHLT, erste->m_nStatus);
        zweite->m_lReady = 1;
        EXPECT_EQ(0, bezahle()) << Aufrufe();
        EXPECT_EQ("1/0 1/0", Zustaende(zv)) << Aufrufe();
        PruefeJeEineAusfuehrung(erste, zweite);
    }
}
