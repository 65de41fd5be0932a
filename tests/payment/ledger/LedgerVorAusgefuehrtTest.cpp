// Runs of lists whose orders the bank had executed, some or all, before the run began.
#include "LedgerFixture.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/online/OnlineAdapter.h"

namespace {

class VorAusgefuehrt : public LedgerTest {
protected:
    static std::string Alle(const std::vector<std::string>& boxen) { return ::testing::PrintToString(boxen); }
    static std::string Zustaende(CZahlungsVerkehr& zv)
    {
        std::string text;
        for (POSITION pos = zv.GetHeadPosition(); pos != NULL;) {
            const CZahlungsSatz* satz = zv.GetNextZahlung(pos);
            text += std::string(text.empty() ? "" : " ") + (const char*)satz->m_strName1 + "=" +
                    std::to_string(satz->m_nStatus) + "/" + std::to_string((int)satz->m_cArtBezahlt);
        }
        return text;
    }
    static std::string Empfaenger(const Lauf& lauf)
    {
        std::string text;
        for (const Bewegung& b : lauf.zahlungen)
            text += std::string(text.empty() ? "" : " ") + GrossGeschrieben(OhneRandLeer(b.empfaenger));
        return text;
    }
    // Stores the page's transfers as the page does when it is left, its boxes answered.
    void SpeichereWieDieSeite(CZahlungsVerkehr& zv, CObList& seite)
    {
        COnlineEigeneUeberweisungen eigene;
        COnlineAdapter adapter(ProgrammId());
        adapter.SetZahlungsVerkehr(&zv);
        MessageBoxCatcher boxen(IDOK);
        EXPECT_EQ(0, adapter.UpdateZahlungsListe(&seite));
    }
    // Pays the list with the online stand-in's execution failing after `vor` executions; checks
    // the box's counts of the executed and the not executed orders.
    void BezahleAbgebrochen(CZahlungsVerkehr& zv, bool eigene, int vor, int nichtAusgefuehrt, Lauf& lauf)
    {
        SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE", "0x80004005");
        SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE_BEFORE_FAILING", std::to_string(vor).c_str());
        BezahleJa(zv, eigene, lauf);
        SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE", NULL);
        SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE_BEFORE_FAILING", NULL);
        std::string meldung;
        for (const std::string& box : lauf.boxen)
            if (box.find("Von der Bank ausgef\xFChrt:") != std::string::npos)
                meldung = box;
        EXPECT_NE(std::string::npos, meldung.find("Von der Bank ausgef\xFChrt: " + std::to_string(vor) + "\n"))
            << Alle(lauf.boxen);
        EXPECT_NE(std::string::npos, meldung.find("Nicht ausgef\xFChrt: " + std::to_string(nichtAusgefuehrt) + "\n"))
            << Alle(lauf.boxen);
    }
    // The user's own transfers of the page, stored; those named in `ausgefuehrt` the bank
    // executed; the page stores them again (finding the executed ones) and they go into the list.
    void EigeneInDieListe(CZahlungsVerkehr& zv, std::vector<std::unique_ptr<CZahlungsSatz>>& saetze,
                          const std::vector<std::pair<std::string, bool>>& namen)
    {
        CObList seite;
        int konto = 1000007;
        for (const auto& name : namen) {
            saetze.emplace_back(new CZahlungsSatz(ZA_KEINE, LAND_DEUTSCHLAND));
            saetze.back()->SetSatz(name.first.c_str(), "", std::to_string(konto).c_str(), "Volksbank", 50010517, 10,
                                   BK_EUR, ("Rechnung " + name.first).c_str(), "", "51000");
            konto += 7;
            seite.AddTail(saetze.back().get());
        }
        SpeichereWieDieSeite(zv, seite);
        for (size_t i = 0; i < namen.size(); ++i) {
            ASSERT_NE(-1, saetze[i]->m_lOnlineTxnId);
            if (namen[i].second)
                Aendere("UPDATE T_Transaction SET StateOfExecution = 10 WHERE TxnId = " +
                        std::to_string(saetze[i]->m_lOnlineTxnId));
        }
        SpeichereWieDieSeite(zv, seite);
        for (auto& satz : saetze)
            ASSERT_EQ(1, zv.InsertZahlung(satz.get()));
    }
    // A list of the road's kind with the user's own transfers as EigeneInDieListe puts them in,
    // after every stored transaction and call of an earlier case is gone.
    std::unique_ptr<CZahlungsVerkehr> MitEigenen(Weg weg, std::vector<std::unique_ptr<CZahlungsSatz>>& saetze,
                                                 const std::vector<std::pair<std::string, bool>>& namen)
    {
        LeereTransaktionen();
        LeereAufrufe();
        std::unique_ptr<CZahlungsVerkehr> zv(new CZahlungsVerkehr(ArtVon(weg, false), NULL));
        Bereite(*zv, "Muster GmbH", false);
        TestAdapter(zv.get()).UebernehmeProgrammId();
        EigeneInDieListe(*zv, saetze, namen);
        return zv;
    }
    void BezahleJa(CZahlungsVerkehr& zv, bool eigene, Lauf& lauf)
    {
        LedgerTest::Bezahle(zv, eigene, [](const std::string&, const std::set<int>& knoepfe) {
            return knoepfe.count(IDYES) ? IDYES : IDOK;
        }, lauf);
    }
    void Ueberweisung(CZahlungsVerkehr& zv, const char* name, const char* konto, double betrag)
    {
        CZahlungsSatz satz(ZA_KEINE, LAND_DEUTSCHLAND);
        satz.SetSatz(name, "", konto, "Volksbank", 50010517, betrag, BK_EUR, CString("Rechnung ") + name, "", "51000");
        ASSERT_EQ(1, zv.InsertZahlung(&satz));
    }
};

// Two of the user's own stored transfers: the bank executed Anna's in a run whose states could not
// be read back, Bernd's was never sent. The page's storing finds Anna's executed and marks it
// paid; the run on any road pays Bernd's once, by its own kind, not Anna's a second time, and
// succeeds.
TEST_F(VorAusgefuehrt, AnOwnTransferExecutedBeforeTheRunLeavesTheOtherToBePaidOnce)
{
    for (Weg weg : {WEG_DTAUS, WEG_FORMULAR, WEG_STARMONEY, WEG_ONLINE}) {
        SCOPED_TRACE(WegName(weg));
        std::vector<std::unique_ptr<CZahlungsSatz>> saetze;
        std::unique_ptr<CZahlungsVerkehr> liste;
        ASSERT_NO_FATAL_FAILURE(liste = MitEigenen(weg, saetze, {{"Anna", true}, {"Bernd", false}}));
        CZahlungsVerkehr& zv = *liste;
        Lauf lauf;
        BezahleJa(zv, true, lauf);
        EXPECT_EQ(1, lauf.antwort);
        EXPECT_EQ(0, lauf.fehlerKennung);
        EXPECT_EQ("BERND", Empfaenger(lauf));
        EXPECT_EQ("Anna=1/" + std::to_string((int)ZA_ONLINE_UEBERWEISUNG) + " Bernd=1/" +
                      std::to_string((int)ArtVon(weg, false)),
                  Zustaende(zv));
        LeereDtausOrdner();
    }
}

// A run with nothing correct to pay fails on every road and says so: an empty list, an order of
// amount 0 that is no valid order, an order not chosen, one paid before by another road (DTAUS), a
// faulty one.
TEST_F(VorAusgefuehrt, ARunWithNothingCorrectToPayFailsOnEveryRoad)
{
    for (Weg weg : {WEG_DTAUS, WEG_FORMULAR, WEG_STARMONEY, WEG_ONLINE})
        for (int fall = 0; fall < 5; ++fall) {
            SCOPED_TRACE(std::string(WegName(weg)) + " fall " + std::to_string(fall));
            CZahlungsVerkehr zv(ArtVon(weg, false), NULL);
            Bereite(zv, "Muster GmbH", false);
            if (fall == 1)
                Ueberweisung(zv, "Anna", "1000007", 0);
            if (fall == 2) {
                Ueberweisung(zv, "Anna", "1000007", 10);
                Satz(zv, 0)->m_lReady = 0;
            }
            if (fall == 3) {
                Ueberweisung(zv, "Anna", "1000007", 10);
                Satz(zv, 0)->m_nStatus = ZVK_STATUS_BEZAHLT;
                Satz(zv, 0)->m_cArtBezahlt = ZA_DTA;
            }
            if (fall == 4) {
                Ueberweisung(zv, "Anna", "1000007", 10);
                Satz(zv, 0)->m_nStatus = ZVK_STATUS_FEHLER;
            }
            Lauf lauf;
            BezahleJa(zv, false, lauf);
            EXPECT_EQ(0, lauf.antwort);
            EXPECT_NE(0, lauf.fehlerKennung);
            EXPECT_FALSE(lauf.boxen.empty());
            LeereDtausOrdner();
        }
}

// Anna's own transfer was executed before the run; Carl's order is bound to a stored transaction
// another run holds, or whose claim cannot be read. On every road Carl's is not paid, stays open
// and is named.
TEST_F(VorAusgefuehrt, AnOrderHeldBesideOnesExecutedBeforeTheRunIsNamedAndNotPaid)
{
    for (int art = 0; art < 2; ++art)
        for (Weg weg : {WEG_DTAUS, WEG_FORMULAR, WEG_STARMONEY, WEG_ONLINE}) {
            SCOPED_TRACE(std::string(WegName(weg)) + (art ? " unbekannt" : " gehalten"));
            std::vector<std::unique_ptr<CZahlungsSatz>> saetze;
            std::unique_ptr<CZahlungsVerkehr> liste;
            ASSERT_NO_FATAL_FAILURE(liste = MitEigenen(weg, saetze, {{"Anna", true}}));
            CZahlungsVerkehr& zv = *liste;
            const long txn = Speichere("Muster GmbH", "Carl", "Rechnung Carl", "1000021", 3000, "NULL");
            Ueberweisung(zv, "Carl", "1000021", 30);
            Satz(zv, 1)->m_lOnlineTxnId = txn;
            if (art == 0)
                Aendere("UPDATE T_Transaction SET DBState = 4711 WHERE TxnId = " + std::to_string(txn));
            else
                SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", "1");
            Lauf lauf;
            BezahleJa(zv, true, lauf);
            SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", NULL);
            EXPECT_EQ("", Empfaenger(lauf));
            EXPECT_NE(ZVK_STATUS_BEZAHLT, Satz(zv, 1)->m_nStatus);
            EXPECT_NE(std::string::npos, Alle(lauf.boxen).find("Carl"));
            LeereDtausOrdner();
        }
}

// Lutz's order is bound to a transaction another run executed; Anna's, Berta's and Dora's are sent,
// and the connection breaks after one or two executions (own transfers or not). The box counts
// the executions of what was sent and the others as not executed; Lutz's does not count.
TEST_F(VorAusgefuehrt, ABrokenExecutionCountsOnlyTheSentOrdersBesideOneExecutedBefore)
{
    for (int eigene = 0; eigene < 2; ++eigene)
        for (int vor = 1; vor <= 2; ++vor) {
            SCOPED_TRACE("eigene " + std::to_string(eigene) + " vor " + std::to_string(vor));
            LeereTransaktionen();
            LeereAufrufe();
            const long txn = Speichere("Muster GmbH", "Lutz", "Rechnung Lutz", "1000035", 500, "10");
            CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
            Bereite(zv, "Muster GmbH", false);
            Ueberweisung(zv, "Lutz", "1000035", 5);
            Satz(zv, 0)->m_lOnlineTxnId = txn;
            Ueberweisung(zv, "Anna", "1000007", 10);
            Ueberweisung(zv, "Berta", "1000014", 20);
            Ueberweisung(zv, "Dora", "1000028", 40);
            Lauf lauf;
            BezahleAbgebrochen(zv, eigene != 0, vor, 3 - vor, lauf);
            EXPECT_EQ(0, lauf.antwort);
            EXPECT_EQ((size_t)vor, lauf.zahlungen.size());
            EXPECT_EQ(ZVK_STATUS_BEZAHLT, Satz(zv, 0)->m_nStatus);
        }
}

// Anna's order is bound to a stored transaction the bank executed, Carl's to one another run holds.
// The first run marks Anna's paid, holds Carl's back (it is no longer chosen), names him and
// fails. The host pays the same list again while the mark stands: Carl's is still not paid, and
// the run still fails and says so. It answered success, fault flag 0, without a word, as if the
// list were paid.
TEST_F(VorAusgefuehrt, PayingAgainAListWhoseOpenOrderTheFirstRunHeldBackIsNoSuccess)
{
    for (Weg weg : {WEG_DTAUS, WEG_FORMULAR, WEG_STARMONEY}) {
        SCOPED_TRACE(WegName(weg));
        LeereTransaktionen();
        LeereAufrufe();
        const long anna = Speichere("Muster GmbH", "Anna", "Rechnung Anna", "1000007", 1000, "10");
        const long carl = Speichere("Muster GmbH", "Carl", "Rechnung Carl", "1000021", 3000, "NULL");
        Aendere("UPDATE T_Transaction SET DBState = 4711 WHERE TxnId = " + std::to_string(carl));
        CZahlungsVerkehr zv(ArtVon(weg, false), NULL);
        Bereite(zv, "Muster GmbH", false);
        Ueberweisung(zv, "Anna", "1000007", 10);
        Satz(zv, 0)->m_lOnlineTxnId = anna;
        Ueberweisung(zv, "Carl", "1000021", 30);
        Satz(zv, 1)->m_lOnlineTxnId = carl;
        Lauf erster, zweiter;
        BezahleJa(zv, false, erster);
        ASSERT_EQ(0, erster.antwort) << Alle(erster.boxen);
        ASSERT_NE(std::string::npos, Alle(erster.boxen).find("Carl")) << Alle(erster.boxen);
        LeereDtausOrdner();
        BezahleJa(zv, false, zweiter);
        EXPECT_EQ("Anna=1/50 Carl=0/0", Zustaende(zv));
        EXPECT_EQ("", Empfaenger(zweiter));
        EXPECT_EQ(0, zweiter.antwort);
        EXPECT_EQ(ZVK_FEHLER_LAUF, zweiter.fehlerKennung);
        EXPECT_FALSE(zweiter.boxen.empty());
        LeereDtausOrdner();
    }
}

// The same with a collective order of two invoices sent as one transfer beside Berta's: the
// collective order counts once.
TEST_F(VorAusgefuehrt, ABrokenExecutionCountsACollectiveOrderOnce)
{
    for (int vor = 1; vor <= 2; ++vor) {
        SCOPED_TRACE("vor " + std::to_string(vor));
        LeereTransaktionen();
        LeereAufrufe();
        const long txn = Speichere("Muster GmbH", "Lutz", "Rechnung Lutz", "1000035", 500, "10");
        CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
        Bereite(zv, "Muster GmbH", false);
        zv.m_nSammelOnline = 1;
        Ueberweisung(zv, "Lutz", "1000035", 5);
        Satz(zv, 0)->m_lOnlineTxnId = txn;
        ASSERT_NO_FATAL_FAILURE(FuegeHannasSammelEin(zv, ZA_ONLINE_UEBERWEISUNG));
        Ueberweisung(zv, "Berta", "1000014", 20);
        Lauf lauf;
        BezahleAbgebrochen(zv, false, vor, 2 - vor, lauf);
        EXPECT_EQ((size_t)vor, lauf.zahlungen.size());
    }
}

// Anna's own transfer is found executed when the list is stored; Bernd's order beside it is
// chosen but not correct (no account): the run does not answer success without a word.
TEST_F(VorAusgefuehrt, AnIncorrectChosenOrderBesideOneExecutedBeforeIsNoSuccess)
{
    for (Weg weg : {WEG_DTAUS, WEG_FORMULAR, WEG_STARMONEY, WEG_ONLINE}) {
        SCOPED_TRACE(WegName(weg));
        LeereTransaktionen();
        LeereAufrufe();
        const long anna = Speichere("Muster GmbH", "Anna", "Rechnung Anna", "1000007", 1000, "10");
        CZahlungsVerkehr zv(ArtVon(weg, false), NULL);
        Bereite(zv, "Muster GmbH", false);
        Ueberweisung(zv, "Anna", "1000007", 10);
        Satz(zv, 0)->m_lOnlineTxnId = anna;
        CZahlungsSatz bernd(ZA_KEINE, LAND_DEUTSCHLAND);
        bernd.SetSatz("Bernd", "", "", "Volksbank", 50010517, 20, BK_EUR, "Rechnung Bernd", "", "51000");
        ASSERT_EQ(1, zv.InsertZahlung(&bernd));
        CObList liste;
        for (POSITION pos = zv.GetHeadPosition(); pos != NULL;)
            liste.AddTail(zv.GetNextZahlung(pos));
        SpeichereWieDieSeite(zv, liste);
        ASSERT_EQ(ZVK_STATUS_BEZAHLT, Satz(zv, 0)->m_nStatus);
        ASSERT_TRUE(Satz(zv, 0)->m_bVorDemLaufAusgefuehrt);
        Lauf lauf;
        BezahleJa(zv, false, lauf);
        EXPECT_NE(ZVK_STATUS_BEZAHLT, Satz(zv, 1)->m_nStatus);
        EXPECT_EQ(0, lauf.antwort) << Alle(lauf.boxen);
        EXPECT_NE(0, lauf.fehlerKennung);
        EXPECT_FALSE(lauf.boxen.empty());
        EXPECT_TRUE(lauf.zahlungen.empty());
        LeereDtausOrdner();
    }
}

// A flagged order copied or assigned carries the finding; an order assigned over a flagged one
// does not keep it.
TEST_F(VorAusgefuehrt, CopiesAndAssignmentsCarryTheFindingOfTheSource)
{
    CZahlungsSatz quelle(ZA_KEINE, LAND_DEUTSCHLAND);
    quelle.m_bVorDemLaufAusgefuehrt = true;
    CZahlungsSatz kopie(quelle);
    EXPECT_TRUE(kopie.m_bVorDemLaufAusgefuehrt);
    CZahlungsSatz ziel(ZA_KEINE, LAND_DEUTSCHLAND);
    ziel = quelle;
    EXPECT_TRUE(ziel.m_bVorDemLaufAusgefuehrt);
    ziel = CZahlungsSatz(ZA_KEINE, LAND_DEUTSCHLAND);
    EXPECT_FALSE(ziel.m_bVorDemLaufAusgefuehrt);
}

} // namespace
