// A randomised model of the payment executor against a ledger of its own (Hauptbuch). Each run
// of a seed draws a list (single and collective orders, invoices sharing a stored online
// transaction the bank executed, did not or refused, transfers and direct debits, salary,
// capital-forming and EU transfers, euros and a second currency (DM, or schillings in an
// Austrian run), zero amounts, orders whose stored transaction another run holds, the user's
// own single transfers stored for later under the sender's name as the host gives it, with a
// trailing blank, or after the company was renamed), a road (DTAUS, print forms, StarMoney,
// online), the bank or StarMoney refusing the payment to an account now and then, and a fault
// drawn by the number of the call it hits among the run's calls (of the transaction database, of
// StarMoney's bridge, of the printer, of the disk; once or for good), or the database unreadable
// from a selection on or refusing deletions, the connection breaking after n executions, a
// cancelled session, the online components' result file held by another program, the user saying
// no to a question. Direct debits come with an Einzug or Abbuchung key, a transfer's or none;
// lists of a run hold marks beside euros. The host keeps its open orders for the next run, as it
// would. After each run the ledger checks what really happened (the DTAUS files with each
// record's key, pages, exports and executions with their keys and currencies) against the orders'
// states, the run's answer, fault flag, slips, protocol with its totals per currency, and
// messages; at the end, runs without faults pay whatever is left. A process keeps the online
// components' trace level for good: QV_LEDGER_TRACE=1 runs its seeds with TraceLevel 1 (the result
// file written, diagnostics shown), 0 without (default: by the first seed). A failure names the
// seed (QV_LEDGER_TRACE=.. QV_MODEL_SEED=.. repeats it, with the failing run's calls); each seed
// makes QV_MODEL_STEPS runs (default 10), and QV_MODEL_SEEDS seeds run (default 3, from a random
// one). tools/payment-ledger-seeds.sh runs it over many seeds.
#include "LedgerFixture.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/online/OnlineAdapter.h"
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <random>
#include <sstream>

namespace {

// The mark of another run (another workstation) on a stored transaction it holds.
const long kAndererLauf = 4711;

const char* const kVornamen[] = {"Anna", "Bernd", "Carla", "Dieter", "Emma", "Frieda", "Gustav", "Hanna", "J\xF6rg",
                                 "K\xE4the", "Lutz", "Marta"};

enum Stoerung {
    KEINE,
    DB_AUFRUF,      // the run's n-th call of the transaction database refused, once or from then on
    DB_LESEN,       // the database unreadable from a selection on
    DB_LOESCHEN,    // the database refuses every deletion
    VERBINDUNG,     // the connection breaks after n executions
    SITZUNG,        // the user cancels the online session
    BRUECKE,        // the run's n-th call of StarMoney's bridge refused, once or from then on
    DRUCKER,        // the printer's n-th call of the run fails, once or from then on
    PLATTE,         // the run's n-th file call fails, once or from then on
    ERGEBNISDATEI,  // another program holds the online components' result file, or a folder has its name
    NEIN,           // the user says no to the n-th question
    STOERUNGEN
};

const char* const kStoerungen[STOERUNGEN] = {
    "keine St\xF6rung", "Datenbankaufruf", "Datenbank unlesbar ab Abfrage", "L\xF6schen abgelehnt",
    "Verbindung bricht ab nach Ausf\xFChrungen", "Sitzung abgebrochen", "Br\xFC" "ckenaufruf", "Druckeraufruf",
    "Dateiaufruf", "Ergebnisdatei gesperrt", "Nein auf Frage"};

// The numbers a fault may hit: from, and how many. A run's calls lie below them: up to about 50
// of the database online (30 on the other roads, kDatenbankAnderswo), 30 of the bridge, 10 of the
// printer and 10 file calls.
const struct {
    int von, anzahl;
} kZahl[STOERUNGEN] = {{0, 0}, {1, 55}, {1, 8}, {0, 0}, {0, 4}, {0, 0}, {1, 32}, {1, 12}, {1, 12}, {0, 0}, {1, 3}};
const int kDatenbankAnderswo = 32;

// A direct debit's key: Einzug, Abbuchung, none, a transfer's.
// Keys a host gives its orders: the usual ones, none, and odd ones (a debit key on a transfer, blanks
// around a key, too short, letters).
const char* const kLastschriftSchluessel[] = {"05000", "05000", "04000", "",      "",     "51000",
                                              " 05000", "05",   "05999", "04ABC", "04001"};
const char* const kUeberweisungsSchluessel[] = {"", "", "05000", "04000", "00000", "0", "5", "ABCDE", " 51000", "53"};

struct Plan {
    Weg weg = WEG_DTAUS;
    bool lastschrift = false;
    // The single-payment page: the user's own transfers stored for later.
    bool seite = false;
    // A closing run: nothing fails, the host selects every order.
    bool schluss = false;
    // The sweep's run: its list and fault are given, not drawn.
    bool vorgegeben = false;
    Stoerung stoerung = KEINE;
    int n = 0;
    bool immer = false;
    // A failing first page of a print job finds the printer taking no document.
    bool keinDokument = false;
    // Another program holds the result file open (else a folder has its name).
    bool dateiOffen = false;
    // The account the bank or StarMoney refuses payments to.
    std::string konto;
    std::string absender;
};

std::string Vierstellig(int nr)
{
    char text[16];
    snprintf(text, sizeof text, "%04d", nr);
    return text;
}

std::string Betrag(long long cents)
{
    char text[32];
    snprintf(text, sizeof text, "%lld,%02lld", cents / 100, cents % 100);
    return text;
}

long Gegeben(const char* name, long vorgabe)
{
    const char* wert = std::getenv(name);
    return wert ? std::strtol(wert, NULL, 10) : vorgabe;
}

class LedgerModell : public LedgerTest {
protected:
    // The online components' trace level for the process's seeds (kept once read): 1 writes the
    // result file and shows the diagnostics.
    void BestimmeTrace(bool trace)
    {
        m_trace = trace;
        if (trace)
            SetzeTraceLevel(1);
        printf("LEDGER-TRACE %d\n", trace ? 1 : 0);
    }

    // One seed: its runs, then runs without faults until every order should be paid; it ends at
    // its first failing run. Lines "LEDGER-SEED <seed>" and "LEDGER-SEED <seed> ok|failed"
    // frame what it printed.
    void Runde(unsigned seed, int schritte)
    {
        Runde(seed, [this, schritte] {
            for (int i = 0; i < schritte && !Gescheitert(); ++i)
                Schritt(Ziehe());
        });
    }
    // A seed whose runs the function makes.
    template <typename Laeufe>
    void Runde(unsigned seed, Laeufe laeufe)
    {
        printf("LEDGER-SEED %u\n", seed);
        m_fehlschlaegeVorher = Fehlschlaege();
        Beginne(seed);
        laeufe();
        if (!Gescheitert())
            Schluss();
        if (!Gescheitert()) {
            std::vector<std::string> befunde;
            m_buch.PruefeEnde(befunde);
            Melde(befunde, "am Ende");
        }
        printf("LEDGER-SEED %u %s\n", seed, Gescheitert() ? "failed" : "ok");
        fflush(stdout);
    }

    static int Fehlschlaege()
    {
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }
    // Whether the seed being run failed: a finding of the ledger, or a check of the model.
    bool Gescheitert() const { return Fehlschlaege() > m_fehlschlaegeVorher; }

    void Beginne(unsigned seed)
    {
        LeereTransaktionen();
        {
            // The host registers its program when it starts, before the page stores anything.
            CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, NULL);
            Absender(zv);
            COnlineAdapter(&zv).UebernehmeProgrammId();
        }
        m_stm.Write("ausgang.txt", "");
        Verhalten("");
        LeereDtausOrdner();
        m_buch.Leere();
        m_gehalten.clear();
        m_vorgemerkt.clear();
        m_zufall.seed(seed);
        m_seed = seed;
        m_verlauf.str("");
        m_lauf = 0;
        m_oesterreich = Zufall(4) == 0;
        m_firma = "Muster GmbH";
        m_verlauf << (m_oesterreich ? "\xD6sterreich" : "Deutschland") << "\n";
    }

    // The road, kind, list and fault of a run.
    Plan Ziehe()
    {
        Plan plan;
        plan.seite = !m_oesterreich && Zufall(5) == 0;
        plan.lastschrift = !plan.seite && Zufall(5) == 0;
        if (m_oesterreich)
            plan.weg = plan.lastschrift ? WEG_FORMULAR : (Weg)Zufall(2);
        else
            plan.weg = (Weg)Zufall(WEGE);
        if (!m_oesterreich && Zufall(20) == 0) {
            m_firma = "Muster Handels GmbH";
            m_verlauf << "Die Firma hei\xDFt nun " << m_firma << "\n";
        }
        plan.absender = m_firma + (Zufall(3) == 0 ? " " : "");
        return plan;
    }

    void Schritt(Plan plan)
    {
        if (!plan.schluss && !plan.vorgegeben)
            NeuePosten(plan);
        const std::vector<int> kandidaten = Kandidaten(plan);
        m_ausgeloest = false;
        if (kandidaten.empty())
            return;
        if (!plan.vorgegeben)
            ZieheStoerung(plan, kandidaten);
        Lauf lauf;
        lauf.nummer = ++m_lauf;
        lauf.weg = plan.weg;
        lauf.art = ArtVon(plan.weg, plan.lastschrift);
        lauf.onlineArt = plan.lastschrift ? ZA_ONLINE_LASTSCHRIFT : ZA_ONLINE_UEBERWEISUNG;
        // The user who cancels the online session knows that it sent nothing.
        lauf.abgelehnt = plan.stoerung == SITZUNG;
        lauf.oesterreich = m_oesterreich;
        lauf.beschreibung = Beschreibung(plan);
        for (auto& eintrag : m_buch.Alle()) {
            eintrag.second.warBezahlt = eintrag.second.status == ZVK_STATUS_BEZAHLT;
            eintrag.second.vorDemLaufAusgefuehrt = false;
        }
        const std::map<long, std::string> gehaltenVorher = Gehaltene(kAndererLauf);

        CZahlungsVerkehr zv(lauf.art, NULL);
        Bereite(zv, plan.absender, m_oesterreich);
        LeereAufrufe();
        const size_t brueckeVorher = Brueckenaufrufe().size();
        SetzeStoerung(plan);
        std::vector<std::string> seitenBoxen;
        if (plan.seite)
            SpeichereWieDieSeite(zv, kandidaten, seitenBoxen);
        FuelleListe(zv, plan, kandidaten, lauf);
        m_fragen = 0;
        Bezahle(zv, plan.seite, [&](const std::string& text, const std::set<int>& knoepfe) {
            return Antwort(plan, text, knoepfe, lauf);
        }, lauf);
        const std::string bruecke = Brueckenaufrufe().substr(brueckeVorher), aufrufe = Aufrufe();
        // A fault drawn beyond the run's calls hit nothing: the run had none.
        m_ausgeloest = Ausgeloest(plan, aufrufe, bruecke);
        lauf.gesund = plan.konto.empty() && !lauf.abgelehnt && !m_ausgeloest;
        m_verlauf << "  Aufrufe: Datenbank " << Anzahl(aufrufe, "\nQorTxnDB.") << ", Br\xFC" "cke "
                  << std::count(bruecke.begin(), bruecke.end(), '(') << ", Drucker " << m_drucker.Aufrufe()
                  << ", Platte " << m_plattenAufrufe << (m_plattenFehler.empty() ? "" : " (" + m_plattenFehler + ")")
                  << (lauf.gesund ? ", ohne St\xF6rung\n" : "\n");
        LoeseStoerung();
        lauf.boxen.insert(lauf.boxen.begin(), seitenBoxen.begin(), seitenBoxen.end());
        if (plan.seite && plan.weg != WEG_ONLINE)
            EntferneBezahlteWieDieSeite(zv);
        m_vorgemerkt = Gehaltene(kAndererLauf);
        for (const auto& gehalten : m_vorgemerkt)
            if (gehaltenVorher.count(gehalten.first) == 0)
                lauf.neuGehalten.insert(gehalten);
        Uebernimm(zv, lauf);
        std::vector<std::string> befunde;
        m_buch.Pruefe(lauf, befunde);
        Melde(befunde, "in Lauf " + std::to_string(lauf.nummer), &lauf);
        LegeDtausAb(lauf.nummer);
        AndererLauf();
    }

    // Runs without faults: another run gives back what it held, then each kind of list is paid
    // on a road it may take and then on forms, which take every order.
    void Schluss()
    {
        for (const auto& gehalten : std::map<long, int>(m_gehalten))
            GibFrei(gehalten.first, Zufall(2) == 0);
        HebeVormerkungenAuf();
        m_verlauf << "Schlussl\xE4ufe\n";
        for (int runde = 0; runde < 2 && !Gescheitert(); ++runde)
            for (int art = 0; art < 3 && !Gescheitert(); ++art) {
                Plan plan;
                plan.seite = art == 2;
                plan.lastschrift = art == 1;
                if (plan.seite && m_oesterreich)
                    continue;
                plan.weg = runde == 1 || (m_oesterreich && plan.lastschrift)
                               ? WEG_FORMULAR
                               : (Weg)Zufall(m_oesterreich ? 2 : WEGE);
                plan.absender = m_firma;
                plan.schluss = true;
                Schritt(plan);
            }
    }

    // The administrator does what the box of the transfers that stay held asks: a transfer the
    // host paid leaves the database, the others' marks are lifted, so that the next payment reads
    // them again.
    void HebeVormerkungenAuf()
    {
        for (const auto& vorgemerkt : m_vorgemerkt) {
            bool bezahlt = false;
            for (const auto& eintrag : m_buch.Alle())
                bezahlt = bezahlt || (m_buch.TransaktionVon(eintrag.second) == vorgemerkt.first &&
                                      eintrag.second.status == ZVK_STATUS_BEZAHLT);
            const std::string id = std::to_string(vorgemerkt.first);
            Aendere(bezahlt ? "DELETE FROM T_Transaction WHERE TxnId = " + id
                            : "UPDATE T_Transaction SET DBState = 0 WHERE TxnId = " + id);
            m_verlauf << "Die Vormerkung der Transaktion " << id << (bezahlt ? " wird entfernt\n" : " wird aufgehoben\n");
        }
        m_vorgemerkt.clear();
    }

    // New orders of the host (or of the page) for the run.
    void NeuePosten(const Plan& plan)
    {
        const bool nurDatei = plan.weg == WEG_DTAUS || plan.weg == WEG_FORMULAR;
        const int einzelne = plan.seite ? 1 + Zufall(2) : Zufall(4);
        for (int i = 0; i < einzelne; ++i) {
            Posten& p = NeuerPosten(plan);
            const int art = plan.seite ? 20 : Zufall(20);
            if (nurDatei && art < 2)
                p.cents = 0;
            else if (art < 5)
                p.waehrung = m_oesterreich ? BK_ATS : BK_DEM;
            else if (!plan.lastschrift && !plan.seite && !m_oesterreich && art < 8)
                p.textKey = art < 7 ? ZVK_TEXTKEY_GEHALT : ZVK_TEXTKEY_VWL;
            else if (!plan.lastschrift && !plan.seite && !m_oesterreich && art < 10 && plan.weg != WEG_DTAUS &&
                     plan.weg != WEG_STARMONEY) {
                p.eu = true;
                p.textKey = ZVK_TEXTKEY_EU;
            }
        }
        if (plan.seite)
            return;
        if (Zufall(4) == 0 && !(plan.lastschrift && plan.weg == WEG_STARMONEY))
            NeueSammel(plan, 2 + Zufall(2));
        if (!m_oesterreich && !plan.lastschrift && Zufall(6) == 0)
            GeteilteRechnungen(plan);
        if (!m_oesterreich && !plan.lastschrift && Zufall(8) == 0)
            AnderswoGehalten(plan);
    }

    Posten& NeuerPosten(const Plan& plan)
    {
        Posten& p = m_buch.NeuerPosten();
        p.name = std::string(kVornamen[Zufall(12)]) + " " + Vierstellig(p.nr);
        p.zweck = "Rechnung " + Vierstellig(p.nr);
        p.cents = 100 * (1 + Zufall(900)) + Zufall(100);
        p.waehrung = BK_EUR;
        p.textKey = plan.lastschrift  ? kLastschriftSchluessel[Zufall(std::size(kLastschriftSchluessel))]
                    : Zufall(10) == 0 ? kUeberweisungsSchluessel[Zufall(std::size(kUeberweisungsSchluessel))]
                                      : "51000";
        p.lastschrift = plan.lastschrift;
        p.eigene = plan.seite;
        std::string konto = std::to_string(m_oesterreich ? 98700000000LL + p.nr * 7 : 1000000LL + p.nr * 7);
        if (konto.size() >= 2 && konto.compare(konto.size() - 2, 2, "13") == 0)
            konto.back() = '4';
        p.konto = konto;
        return p;
    }

    // A collective order of new invoices to one receiver.
    Sammel& NeueSammel(const Plan& plan, int teile)
    {
        Sammel& s = m_buch.NeueSammel();
        s.name = std::string(kVornamen[Zufall(12)]) + " " + Vierstellig(s.nr);
        s.zweck = "Sammel " + Vierstellig(s.nr);
        for (int i = 0; i < teile; ++i) {
            Posten& p = NeuerPosten(plan);
            p.name = s.name;
            p.konto = std::to_string(1000000LL + s.nr * 7);
            if (m_oesterreich)
                p.konto = std::to_string(98700000000LL + s.nr * 7);
            p.sammel = s.nr;
            p.textKey = s.teile.empty() ? p.textKey : m_buch.Eintrag(s.teile[0]).textKey;
            s.teile.push_back(p.nr);
        }
        return s;
    }

    // Invoices to one receiver that an earlier online run sent as one collective transfer, stored
    // as one transaction which the bank executed, did not execute, or refused; the host's list
    // binds each invoice to it, alone or in a collective order of them.
    void GeteilteRechnungen(const Plan& plan)
    {
        const int anzahl = 2 + Zufall(2);
        Sammel& s = NeueSammel(plan, anzahl);
        long long summe = 0;
        for (int nr : s.teile)
            summe += m_buch.Eintrag(nr).cents;
        static const char* const kZustaende[] = {"10", "NULL", "-10"};
        const char* zustand = kZustaende[Zufall(3)];
        const std::string zweck = "Sammelauftrag " + Vierstellig(s.nr);
        const long txn = Speichere(m_firma, s.name, zweck, m_buch.Eintrag(s.teile[0]).konto, summe, zustand);
        m_buch.Gespeichert(txn, zweck, s.teile, summe);
        const bool alsSammel = Zufall(2) == 0;
        for (int nr : s.teile) {
            m_buch.Eintrag(nr).txn = txn;
            if (!alsSammel)
                m_buch.Eintrag(nr).sammel = 0;
        }
        if (!alsSammel)
            s.teile.clear();
        if (std::string(zustand) == "10")
            m_buch.AusgefuehrtAnderswo(txn, ZA_ONLINE_UEBERWEISUNG, "die fr\xFChere Ausf\xFChrung von " + zweck);
        m_verlauf << "Gespeichert: Transaktion " << txn << " " << zweck << " an " << s.name << " " << Betrag(summe)
                  << ", Zustand " << zustand << (alsSammel ? ", als Sammelauftrag" : ", einzeln") << "\n";
    }

    // An order whose stored transaction another run holds.
    void AnderswoGehalten(const Plan& plan)
    {
        Posten& p = NeuerPosten(plan);
        const long txn = Speichere(m_firma, p.name, p.zweck, p.konto, p.cents, "NULL");
        Aendere("UPDATE T_Transaction SET DBState = " + std::to_string(kAndererLauf) + " WHERE TxnId = " +
                std::to_string(txn));
        p.txn = txn;
        m_buch.Gespeichert(txn, p.zweck, {p.nr}, p.cents);
        m_gehalten[txn] = p.nr;
        m_verlauf << "Gespeichert: Transaktion " << txn << " f\xFCr " << p.name << ", von einem anderen Lauf gehalten\n";
    }

    // Another run gives back a transaction it held now and then, having executed it or not.
    void AndererLauf()
    {
        for (const auto& gehalten : std::map<long, int>(m_gehalten))
            if (Zufall(4) == 0)
                GibFrei(gehalten.first, Zufall(2) == 0);
    }

    void GibFrei(long txn, bool ausgefuehrt)
    {
        Aendere("UPDATE T_Transaction SET DBState = 0" + std::string(ausgefuehrt ? ", StateOfExecution = 10" : "") +
                " WHERE TxnId = " + std::to_string(txn));
        if (ausgefuehrt)
            m_buch.AusgefuehrtAnderswo(txn, ZA_ONLINE_UEBERWEISUNG, "der andere Lauf");
        m_gehalten.erase(txn);
        m_verlauf << "Der andere Lauf gibt Transaktion " << txn << (ausgefuehrt ? " ausgef\xFChrt" : " nicht ausgef\xFChrt")
                  << " frei\n";
    }

    // Whether the order goes into a list of the plan: open, of its kind, on a road that takes it.
    bool Passt(const Posten& p, const Plan& plan) const
    {
        const bool datei = plan.weg == WEG_DTAUS || plan.weg == WEG_FORMULAR;
        if (p.status == ZVK_STATUS_BEZAHLT || p.lastschrift != plan.lastschrift || p.eigene != plan.seite)
            return false;
        if (p.cents == 0 && !datei)
            return false;
        return !p.eu || plan.weg == WEG_FORMULAR || plan.weg == WEG_ONLINE;
    }

    // The orders the run's list holds: single orders that fit, and every part of a collective
    // order whose open parts all fit.
    std::vector<int> Kandidaten(const Plan& plan)
    {
        std::vector<int> kandidaten;
        for (auto& eintrag : m_buch.Alle()) {
            Posten& p = eintrag.second;
            if (p.status == ZVK_STATUS_FEHLER) {
                p.status = ZVK_STATUS_OFFEN;
                p.fehler = 0;
            }
            if (p.sammel == 0) {
                if (Passt(p, plan))
                    kandidaten.push_back(p.nr);
                continue;
            }
            const Sammel& s = m_buch.SammelVon(p.sammel);
            bool alle = true, offen = false;
            for (int teil : s.teile) {
                const Posten& t = m_buch.Eintrag(teil);
                const bool bezahlt = t.status == ZVK_STATUS_BEZAHLT;
                offen = offen || !bezahlt;
                alle = alle && (bezahlt || Passt(t, plan));
            }
            if (alle && offen && !(plan.lastschrift && plan.weg == WEG_STARMONEY))
                kandidaten.push_back(p.nr);
        }
        return kandidaten;
    }

    // Now and then the bank or StarMoney refuses the payments to an account of the list, beside
    // any fault. A fault hits a call by its number among the run's calls, or is one of the
    // others.
    void ZieheStoerung(Plan& plan, const std::vector<int>& kandidaten)
    {
        if (plan.schluss)
            return;
        if ((plan.weg == WEG_ONLINE || plan.weg == WEG_STARMONEY) && Zufall(4) == 0)
            plan.konto = m_buch.Eintrag(kandidaten[Zufall((int)kandidaten.size())]).konto;
        if (Zufall(5) < 2)
            return;
        std::vector<Stoerung> moeglich = {DB_AUFRUF, DB_AUFRUF, DB_AUFRUF, DB_LESEN, DB_LOESCHEN, PLATTE};
        if (plan.weg == WEG_ONLINE)
            moeglich.insert(moeglich.end(), {VERBINDUNG, VERBINDUNG, SITZUNG});
        if (plan.weg == WEG_ONLINE && m_trace)
            moeglich.insert(moeglich.end(), {ERGEBNISDATEI, ERGEBNISDATEI});
        if (plan.weg == WEG_STARMONEY)
            moeglich.insert(moeglich.end(), {BRUECKE, BRUECKE, BRUECKE});
        if (plan.weg == WEG_FORMULAR)
            moeglich.insert(moeglich.end(), {DRUCKER, DRUCKER, DRUCKER, NEIN});
        if (plan.weg == WEG_DTAUS)
            moeglich.insert(moeglich.end(), {PLATTE, PLATTE, NEIN, NEIN});
        plan.stoerung = moeglich[Zufall((int)moeglich.size())];
        plan.immer = Zufall(3) == 0;
        const int anzahl = plan.stoerung == DB_AUFRUF && plan.weg != WEG_ONLINE ? kDatenbankAnderswo
                                                                                 : kZahl[plan.stoerung].anzahl;
        if (anzahl > 0)
            plan.n = kZahl[plan.stoerung].von + Zufall(anzahl);
        plan.keinDokument = Zufall(2) == 0;
        plan.dateiOffen = Zufall(2) == 0;
    }

    // A count of calls of the run alone: "n", "n-" for every call from the n-th on, with the mark
    // of the seed's run.
    std::string Aufrufnummer(const Plan& plan) const
    {
        return std::to_string(plan.n) + (plan.immer ? "-" : "") + "@" + std::to_string(m_seed) + "." +
               std::to_string(m_lauf);
    }

    void SetzeStoerung(const Plan& plan)
    {
        std::string verhalten;
        if (!plan.konto.empty() && plan.weg == WEG_ONLINE)
            SetEnvironmentVariableA("ONLINE_STANDIN_REFUSE", plan.konto.c_str());
        if (!plan.konto.empty() && plan.weg == WEG_STARMONEY)
            verhalten += "ablehnen=" + plan.konto + "\r\n";
        switch (plan.stoerung) {
        case DB_AUFRUF:
            SetEnvironmentVariableA("ONLINE_STANDIN_CALL_FAILS_AT", Aufrufnummer(plan).c_str());
            break;
        case DB_LESEN:
            SetEnvironmentVariableA("ONLINE_STANDIN_SELECT_FAILS_FROM", std::to_string(plan.n).c_str());
            break;
        case DB_LOESCHEN:
            SetEnvironmentVariableA("ONLINE_STANDIN_DELETE_FAILS", "1");
            break;
        case VERBINDUNG:
            SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE", "0x80004005");
            SetEnvironmentVariableA("ONLINE_STANDIN_EXECUTE_BEFORE_FAILING", std::to_string(plan.n).c_str());
            break;
        case SITZUNG:
            SetEnvironmentVariableA("ONLINE_STANDIN_CANCEL", "1");
            break;
        case BRUECKE:
            verhalten += "aufruffehler=" + Aufrufnummer(plan) + "\r\n";
            break;
        case DRUCKER:
            m_drucker.Stoere(plan.n, plan.immer, plan.keinDokument);
            break;
        case PLATTE:
            m_plattenAufruf = plan.n;
            m_plattenImmer = plan.immer;
            break;
        case ERGEBNISDATEI:
            SperreErgebnisdatei(plan.dateiOffen);
            break;
        default:
            break;
        }
        Verhalten(verhalten);
    }

    // Another program holds the online components' result file open, or a folder has its name.
    void SperreErgebnisdatei(bool offen)
    {
        const std::string datei = m_dir.File("ResultTransactions.xml");
        ::DeleteFileA(datei.c_str());
        if (offen)
            m_ergebnisdatei = CreateFileA(datei.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        else
            EXPECT_TRUE(CreateDirectoryA(datei.c_str(), NULL)) << "Modell: kein Ordner " << datei;
    }

    void LoeseStoerung()
    {
        for (const char* name : {"ONLINE_STANDIN_CALL_FAILS_AT", "ONLINE_STANDIN_SELECT_FAILS_FROM",
                                 "ONLINE_STANDIN_DELETE_FAILS", "ONLINE_STANDIN_EXECUTE",
                                 "ONLINE_STANDIN_EXECUTE_BEFORE_FAILING", "ONLINE_STANDIN_CANCEL", "ONLINE_STANDIN_REFUSE"})
            SetEnvironmentVariableA(name, NULL);
        Verhalten("");
        m_drucker.Stoere(0, false, false);
        m_plattenAufruf = 0;
        if (m_ergebnisdatei != INVALID_HANDLE_VALUE)
            CloseHandle(m_ergebnisdatei);
        m_ergebnisdatei = INVALID_HANDLE_VALUE;
        ::RemoveDirectoryA(m_dir.File("ResultTransactions.xml").c_str());
    }

    // Whether the run's fault hit one of its calls: one drawn beyond them left the run without.
    bool Ausgeloest(const Plan& plan, const std::string& aufrufe, const std::string& bruecke) const
    {
        switch (plan.stoerung) {
        case KEINE:
            return false;
        case DB_AUFRUF:
            return aufrufe.find("-> Fehler: Datenbankaufruf") != std::string::npos;
        case DB_LESEN:
            return aufrufe.find("-> Fehler: Datenbank nicht lesbar") != std::string::npos;
        case DB_LOESCHEN:
            return aufrufe.find("-> Fehler: L\xF6schen abgelehnt") != std::string::npos;
        case BRUECKE:
            return bruecke.find("-> Fehler: Aufruf") != std::string::npos;
        case DRUCKER:
            return m_drucker.Fehlschlaege() > 0;
        case PLATTE:
            return !m_plattenFehler.empty();
        default:
            return true;
        }
    }

    // StarMoney's bridge's record of its calls.
    std::string Brueckenaufrufe() const
    {
        return GetFileAttributesA(m_stm.File("aufrufe.log").c_str()) == INVALID_FILE_ATTRIBUTES
                   ? std::string()
                   : m_stm.Read("aufrufe.log");
    }

    // As a user would: yes to every question but the one the plan declines, cancel where the
    // choice is to try again, and no to going over to StarMoney.
    int Antwort(const Plan& plan, const std::string& text, const std::set<int>& knoepfe, Lauf& lauf)
    {
        if (knoepfe.count(IDRETRY))
            return IDCANCEL;
        if (text.find("zu StarMoney wechseln") != std::string::npos)
            return IDNO;
        const bool frage = knoepfe.count(IDYES) != 0 || (knoepfe.count(IDOK) != 0 && knoepfe.count(IDCANCEL) != 0);
        if (frage && plan.stoerung == NEIN && ++m_fragen == plan.n) {
            lauf.abgelehnt = true;
            return knoepfe.count(IDNO) ? IDNO : IDCANCEL;
        }
        return knoepfe.count(IDYES) ? IDYES : IDOK;
    }

    // The page stores its transfers before it pays them, as it does when it is left.
    void SpeichereWieDieSeite(CZahlungsVerkehr& zv, const std::vector<int>& kandidaten, std::vector<std::string>& boxen)
    {
        std::vector<std::unique_ptr<CZahlungsSatz>> seite;
        CObList liste;
        for (int nr : kandidaten) {
            seite.emplace_back(new CZahlungsSatz(AuftragVon(m_buch.Eintrag(nr), zv)));
            liste.AddTail(seite.back().get());
        }
        {
            MessageBoxCatcher catcher(IDOK);
            COnlineEigeneUeberweisungen eigene;
            COnlineAdapter adapter(ProgrammId());
            adapter.SetZahlungsVerkehr(&zv);
            adapter.UpdateZahlungsListe(&liste);
            for (const CaughtBox& box : catcher.Boxes())
                boxen.push_back(box.text);
        }
        for (size_t i = 0; i < kandidaten.size(); ++i) {
            Posten& p = m_buch.Eintrag(kandidaten[i]);
            p.txn = seite[i]->m_lOnlineTxnId;
            p.status = seite[i]->m_nStatus;
            p.fehler = seite[i]->m_nFehler;
            p.artBezahlt = seite[i]->m_cArtBezahlt;
            p.vorDemLaufAusgefuehrt = seite[i]->m_bVorDemLaufAusgefuehrt;
        }
    }

    // A paid transfer's record leaves the database once the page's run paid it on another road.
    void EntferneBezahlteWieDieSeite(const CZahlungsVerkehr& zv)
    {
        for (POSITION pos = zv.GetHeadPosition(); pos != NULL;) {
            const CZahlungsSatz* satz = zv.GetNextZahlung(pos);
            if (satz->m_nStatus == ZVK_STATUS_BEZAHLT && satz->m_lOnlineTxnId != -1)
                COnlineAdapter(ProgrammId()).DeleteTransaction((int)satz->m_lOnlineTxnId);
        }
    }

    CZahlungsSatz AuftragVon(const Posten& p, const CZahlungsVerkehr& zv) const
    {
        CZahlungsSatz satz(ZA_KEINE, zv.GetLand());
        const double betrag = p.cents / 100.0;
        if (p.eu)
            satz.SetSatzEU(p.name.c_str(), "", "FR1420041010050500013M02606", "PSSTFRPPXXX", betrag, BK_EUR,
                           p.zweck.c_str(), "", p.textKey.c_str());
        else
            satz.SetSatz(p.name.c_str(), "", p.konto.c_str(), m_oesterreich ? "Raiffeisenbank" : "Volksbank",
                         m_oesterreich ? 12000 : 50010517, betrag, p.waehrung, p.zweck.c_str(), "", p.textKey.c_str());
        satz.MarkAsLastschrift(p.lastschrift);
        if (p.cents == 0)
            satz.SetCheckFlag(CF_NULLBETRAG);
        if (p.sammel != 0)
            satz.MarkAsSammelTeil(p.sammel);
        satz.m_lOnlineTxnId = p.txn;
        satz.m_nStatus = p.status;
        satz.m_cArtBezahlt = p.artBezahlt;
        satz.m_bVorDemLaufAusgefuehrt = p.vorDemLaufAusgefuehrt;
        return satz;
    }

    // The host's list: its single orders and collective orders with all their parts; the host
    // leaves an order unselected now and then.
    void FuelleListe(CZahlungsVerkehr& zv, const Plan& plan, const std::vector<int>& kandidaten, Lauf& lauf)
    {
        std::set<int> sammel;
        for (int nr : kandidaten) {
            const Posten& p = m_buch.Eintrag(nr);
            if (p.sammel != 0 && sammel.insert(p.sammel).second)
                FuegeSammelEin(zv, m_buch.SammelVon(p.sammel));
            else if (p.sammel == 0)
                FuegeEin(zv, p);
        }
        if (!sammel.empty()) {
            ASSERT_EQ(1, zv.ReorganizeSammel()) << "Modell: Sammelauftr\xE4ge nicht umgestellt";
        }
        for (POSITION pos = zv.GetHeadPosition(); pos != NULL;) {
            CZahlungsSatz* satz = zv.GetNextZahlung(pos);
            if (satz->ReadyToPay() && !plan.schluss && Zufall(12) == 0)
                satz->m_lReady = 0;
            const std::string zweck = (const char*)satz->m_strVerwendung1;
            // The page's transfers the user pays, also those its storing found paid or failed.
            const bool gewaehlt = plan.seite ? satz->m_lReady != 0 && !m_buch.Eintrag(NummerVon(zweck)).warBezahlt
                                             : satz->ReadyToPay();
            if (!gewaehlt)
                continue;
            if (satz->IsSammel()) {
                std::vector<int>& teile = lauf.sammelTeile[satz->m_lSammelKey];
                for (int teil : m_buch.SammelVon(satz->m_lSammelKey).teile)
                    if (m_buch.Eintrag(teil).status != ZVK_STATUS_BEZAHLT)
                        teile.push_back(teil);
                lauf.bereit.insert(lauf.bereit.end(), teile.begin(), teile.end());
            } else {
                lauf.bereit.push_back(NummerVon(zweck));
            }
        }
        // A part of a collective order is held with the collective order's stored transaction
        // (one an earlier run of the host stored for it and could not give back).
        for (int nr : lauf.bereit) {
            const long txn = m_buch.TransaktionVon(m_buch.Eintrag(nr));
            if (m_gehalten.count(txn) || m_vorgemerkt.count(txn))
                lauf.anderswoGehalten.insert(nr);
        }
        m_verlauf << "Lauf " << lauf.nummer << ": " << lauf.beschreibung << "\n  Liste:";
        for (int nr : kandidaten) {
            const Posten& p = m_buch.Eintrag(nr);
            m_verlauf << " " << p.name << " " << p.zweck << " " << Betrag(p.cents)
                      << (p.waehrung == BK_EUR ? "" : p.waehrung == BK_ATS ? " S" : " DM") << (p.eu ? " EU" : "")
                      << (p.textKey == ZVK_TEXTKEY_GEHALT ? " Gehalt" : p.textKey == ZVK_TEXTKEY_VWL ? " VWL" : "")
                      << (p.txn != -1 ? " T" + std::to_string(p.txn) : "")
                      << (std::find(lauf.bereit.begin(), lauf.bereit.end(), nr) == lauf.bereit.end() ? " (nicht gew\xE4hlt)" : "")
                      << ";";
        }
        m_verlauf << "\n";
    }

    void FuegeEin(CZahlungsVerkehr& zv, const Posten& p)
    {
        CZahlungsSatz satz = AuftragVon(p, zv);
        ASSERT_EQ(1, zv.InsertZahlung(&satz)) << "Modell: " << p.name << " nicht eingef\xFCgt";
        CZahlungsSatz* kopie = Satz(zv, zv.GetCount() - 1);
        EXPECT_NE(ZVK_STATUS_FEHLER, kopie->m_nStatus) << "Modell: " << p.name << " ung\xFCltig, Fehler " << kopie->m_nFehler;
        kopie->m_lOnlineTxnId = p.txn;
        kopie->m_nStatus = p.status;
        kopie->m_nFehler = p.fehler;
        kopie->m_cArtBezahlt = p.artBezahlt;
    }

    void FuegeSammelEin(CZahlungsVerkehr& zv, const Sammel& s)
    {
        const Posten& erster = m_buch.Eintrag(s.teile[0]);
        CZahlungsSatz sammel(zv.GetZahlungsArt(), zv.GetLand());
        sammel.SetSatz(s.name.c_str(), "", erster.konto.c_str(), m_oesterreich ? "Raiffeisenbank" : "Volksbank",
                       m_oesterreich ? 12000 : 50010517, 0, BK_EUR, s.zweck.c_str(), "", erster.textKey.c_str());
        sammel.MarkAsLastschrift(erster.lastschrift);
        ASSERT_EQ(1, zv.CreateSammelZahlung(&sammel, s.nr));
        Satz(zv, zv.GetCount() - 1)->m_lOnlineTxnId = s.txn;
        for (int teil : s.teile)
            FuegeEin(zv, m_buch.Eintrag(teil));
    }

    // The sweep: on the road, for the list shape, the fault hits the run's k-th call (once, or
    // every call from it on) for k = 1, 2, ... until it hits none; each run is followed by the
    // closing runs and checked like a seed's. The number of runs made.
    int Fege(Weg weg, int form, Stoerung stoerung, bool immer)
    {
        int laeufe = 0;
        for (int k = kZahl[stoerung].von;; ++k, ++laeufe) {
            bool ausgeloest = false;
            // The same list for every k: the shape's seed.
            Runde(100000u * (unsigned)weg + (unsigned)form, [&] {
                m_oesterreich = false;
                Plan plan = FormDerListe(weg, form);
                plan.stoerung = stoerung;
                plan.n = k;
                plan.immer = immer;
                plan.keinDokument = k % 2 == 0;
                plan.dateiOffen = k % 2 == 0;
                Schritt(plan);
                ausgeloest = m_ausgeloest;
            });
            if (!ausgeloest || kZahl[stoerung].anzahl == 0)
                return laeufe + 1;
        }
    }

    // The sweep's list shapes, made as the host would: 0 transfers in euros and marks, one
    // without a key; 1 a collective order beside invoices sharing a stored online transaction; 2
    // direct debits with an Einzug, an Abbuchung and no key; 3 transfers of which the bank or
    // StarMoney refuses one; from 4 on a list as a seed's run draws it, from the shape's seed.
    Plan FormDerListe(Weg weg, int form)
    {
        Plan plan;
        plan.weg = weg;
        plan.vorgegeben = true;
        plan.lastschrift = form == 2 || (form >= 4 && Zufall(4) == 0);
        plan.absender = m_firma;
        std::vector<int> neu;
        for (int i = 0; i < 3; ++i)
            neu.push_back(NeuerPosten(plan).nr);
        Posten& zweiter = m_buch.Eintrag(neu[1]);
        Posten& dritter = m_buch.Eintrag(neu[2]);
        if (form == 0) {
            zweiter.textKey = "";
            dritter.waehrung = BK_DEM;
        } else if (form == 1) {
            NeueSammel(plan, 2);
            GeteilteRechnungen(plan);
        } else if (form == 2) {
            m_buch.Eintrag(neu[0]).textKey = "05000";
            zweiter.textKey = "04000";
            dritter.textKey = "";
        } else if (form == 3) {
            plan.konto = zweiter.konto;
        } else {
            NeuePosten(plan);
            if ((weg == WEG_ONLINE || weg == WEG_STARMONEY) && Zufall(3) == 0)
                plan.konto = dritter.konto;
        }
        m_verlauf << "Form " << form << "\n";
        return plan;
    }

    int NummerVon(const std::string& zweck)
    {
        for (const auto& eintrag : m_buch.Alle())
            if (eintrag.second.zweck == zweck)
                return eintrag.first;
        ADD_FAILURE() << "Modell: kein Auftrag mit dem Zweck " << zweck;
        return 0;
    }

    // What the host keeps of each order after the run: its state, error, kind and stored
    // transaction; of a collective order its stored transaction.
    void Uebernimm(const CZahlungsVerkehr& zv, const Lauf& lauf)
    {
        m_verlauf << "  -> Antwort " << lauf.antwort << ", Fehlerkennung " << (int)lauf.fehlerKennung << ":";
        for (POSITION pos = zv.GetHeadPosition(); pos != NULL;) {
            const CZahlungsSatz* satz = zv.GetNextZahlung(pos);
            const std::string zweck = (const char*)satz->m_strVerwendung1;
            if (satz->IsSammel()) {
                m_buch.SammelVon(satz->m_lSammelKey).txn = satz->m_lOnlineTxnId;
                continue;
            }
            Posten& p = m_buch.Eintrag(NummerVon(zweck));
            p.status = satz->m_nStatus;
            p.fehler = satz->m_nFehler;
            p.artBezahlt = satz->m_cArtBezahlt;
            p.txn = satz->m_lOnlineTxnId;
            m_verlauf << " " << p.zweck.substr(p.zweck.size() - 4) << "=" << p.status << "/" << p.fehler << "/"
                      << (int)p.artBezahlt << "/T" << p.txn;
        }
        m_verlauf << "; " << lauf.zahlungen.size() << " Zahlungen\n";
    }

    std::string Beschreibung(const Plan& plan) const
    {
        std::string text = std::string(WegName(plan.weg)) + (plan.lastschrift ? ", Lastschriften" : ", \xDC" "berweisungen") +
                           (plan.seite ? ", Einzel\xFC" "berweisungen der Seite" : "") + ", Absender \"" + plan.absender +
                           "\", " + kStoerungen[plan.stoerung];
        if (plan.stoerung == DB_AUFRUF || plan.stoerung == BRUECKE || plan.stoerung == DRUCKER ||
            plan.stoerung == PLATTE)
            text += " " + std::to_string(plan.n) + (plan.immer ? " und alle folgenden" : " einmal") +
                    (plan.stoerung == DRUCKER && plan.keinDokument ? ", erste Seite ohne Dokument" : "");
        else if (plan.stoerung == ERGEBNISDATEI)
            text += plan.dateiOffen ? " (offen)" : " (Ordner)";
        else if (plan.n != 0)
            text += " " + std::to_string(plan.n);
        if (!plan.konto.empty())
            text += ", abgelehnt wird Konto " + plan.konto;
        return text;
    }

    // Fails the test with the findings, the seed's history and, for a failing run, its boxes (and
    // its calls when the seed was given).
    void Melde(const std::vector<std::string>& befunde, const std::string& wann, const Lauf* lauf = NULL)
    {
        if (befunde.empty())
            return;
        std::ostringstream text;
        text << "Das Hauptbuch widerspricht " << wann << ":\n";
        for (const std::string& befund : befunde)
            text << "LEDGER " << befund << "\n";
        text << "Verlauf:\n" << m_verlauf.str();
        if (lauf != NULL) {
            for (const std::string& box : lauf->boxen)
                text << "Meldung: " << box << "\n";
            for (const Bewegung& zahlung : lauf->zahlungen)
                text << "Zahlung: " << WegName(zahlung.weg) << " " << zahlung.wo << " " << zahlung.empfaenger << " "
                     << zahlung.zweck << " " << Betrag(zahlung.cents) << "\n";
            if (std::getenv("QV_MODEL_SEED") != NULL)
                text << "Aufrufe:\n" << Aufrufe();
        }
        ADD_FAILURE() << text.str();
    }

    int Zufall(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_zufall); }

    std::mt19937 m_zufall;
    Hauptbuch m_buch;
    std::ostringstream m_verlauf;
    // Stored transactions another run holds, with their orders, and those an earlier run of the
    // host left held (it could not give them back).
    std::map<long, int> m_gehalten;
    std::map<long, std::string> m_vorgemerkt;
    bool m_oesterreich = false;
    std::string m_firma;
    int m_lauf = 0;
    int m_fragen = 0;
    int m_fehlschlaegeVorher = 0;
    unsigned m_seed = 0;
    // The last run's fault hit one of its calls.
    bool m_ausgeloest = false;
    // The process's trace level of the online components is 1.
    bool m_trace = false;
    HANDLE m_ergebnisdatei = INVALID_HANDLE_VALUE;
};

// QV_MODEL_SEEDS seeds from QV_MODEL_SEED (without it, from a random one), each to its end; a run
// without a given seed stops at its first failing seed, which it names.
TEST_F(LedgerModell, RandomRunsOnEveryRoadPayEachOrderOnceAndTellWhatHappened)
{
    const char* gegeben = std::getenv("QV_MODEL_SEED");
    const unsigned erster = gegeben != NULL ? (unsigned)std::strtoul(gegeben, NULL, 10) : std::random_device{}();
    const unsigned seeds = (unsigned)Gegeben("QV_MODEL_SEEDS", gegeben != NULL ? 1 : 3);
    const int schritte = (int)Gegeben("QV_MODEL_STEPS", 10);
    BestimmeTrace(Gegeben("QV_LEDGER_TRACE", erster % 3 == 0 ? 1 : 0) != 0);
    for (unsigned seed = erster; seed - erster < seeds; ++seed) {
        SCOPED_TRACE("QV_LEDGER_TRACE=" + std::to_string(m_trace ? 1 : 0) + " QV_MODEL_SEED=" + std::to_string(seed));
        Runde(seed, schritte);
        if (gegeben == NULL && HasFailure())
            return;
    }
}

// The sweep outside CI (tools/payment-ledger-sweep.sh): on each road QV_LEDGER_SWEEP names (its
// number, 0 DTAUS to 3 online; "alle" every road), for each of QV_LEDGER_SWEEP_FORMEN list shapes
// (default the 4 made by hand; more are drawn), every call of the transaction database, of
// StarMoney's bridge, of the printer and of the disk that the run makes fails once, and every call
// from it on, in turn; with QV_LEDGER_TRACE=1 also the result file.
TEST_F(LedgerModell, SweepEveryCallOfEveryRoadFailsOnceAndFromThenOn)
{
    const char* gewaehlt = std::getenv("QV_LEDGER_SWEEP");
    if (gewaehlt == NULL)
        GTEST_SKIP() << "runs outside CI: tools/payment-ledger-sweep.sh";
    BestimmeTrace(Gegeben("QV_LEDGER_TRACE", 0) != 0);
    const int formen = (int)Gegeben("QV_LEDGER_SWEEP_FORMEN", 4);
    static const std::vector<Stoerung> kJeWeg[WEGE] = {{DB_AUFRUF, PLATTE},
                                                         {DB_AUFRUF, PLATTE, DRUCKER},
                                                         {DB_AUFRUF, PLATTE, BRUECKE},
                                                         {DB_AUFRUF, PLATTE, ERGEBNISDATEI}};
    int laeufe = 0;
    for (int weg = 0; weg < WEGE; ++weg) {
        if (std::string(gewaehlt) != "alle" && std::to_string(weg) != gewaehlt)
            continue;
        for (int form = 0; form < formen; ++form) {
            if (form == 3 && weg != WEG_ONLINE && weg != WEG_STARMONEY)
                continue;
            for (Stoerung stoerung : kJeWeg[weg]) {
                if (stoerung == ERGEBNISDATEI && !m_trace)
                    continue;
                for (bool immer : {false, true}) {
                    SCOPED_TRACE(std::string("QV_LEDGER_TRACE=") + (m_trace ? "1" : "0") + " QV_LEDGER_SWEEP=" +
                                 std::to_string(weg) + ", Form " + std::to_string(form) + ", " +
                                 kStoerungen[stoerung] + (immer ? " und alle folgenden" : " einmal"));
                    laeufe += Fege((Weg)weg, form, stoerung, immer);
                }
            }
        }
    }
    printf("LEDGER-SWEEP %d L\xE4ufe\n", laeufe);
}

} // namespace
