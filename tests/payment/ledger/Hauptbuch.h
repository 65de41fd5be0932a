#pragma once
// The ledger of the randomised model of the payment executor: the orders the host keeps, with
// what the host was told of each, and what really happened to their money, read from the
// outside (LedgerAussen.h). After each run it compares the two, and both with what the run
// answered and told the user. Its rules are its own: an order is paid once its money moved
// once, by the road that moved it.
#include "LedgerAussen.h"
#include <map>
#include <set>
#include <string>
#include <vector>

// One order of the host.
struct Posten {
    int nr = 0;
    std::string name;
    // The first purpose line, unique to the order.
    std::string zweck;
    long long cents = 0;
    short waehrung = 0;
    std::string textKey;
    std::string konto;
    bool lastschrift = false;
    // One of the user's own single transfers, stored for later.
    bool eigene = false;
    bool eu = false;
    // The number of its collective order (0: none).
    int sammel = 0;
    // What the host keeps of it: its stored transaction, state, error and the kind it was paid by.
    long txn = -1;
    short status = 0;
    short fehler = 0;
    char artBezahlt = 0;
    // What really happened: the payments that carried its money, and the kind of the road of the
    // first.
    std::vector<std::string> zahlungen;
    char artDerZahlung = 0;
    // The host's run that made the first (0: none of its runs).
    int laufDerZahlung = 0;
    // Whether the host kept it as paid before the run being checked.
    bool warBezahlt = false;
    // Whether the page's storing before the run being made found it executed by the bank: the
    // page's copy of it carries that into the run.
    bool vorDemLaufAusgefuehrt = false;
};

// A collective order of the host: its receiver, purpose, parts and stored transaction.
struct Sammel {
    int nr = 0;
    std::string name;
    std::string zweck;
    std::vector<int> teile;
    long txn = -1;
};

// What the user reads of the totals of a result protocol: the summary line of its dialog, and the
// total after its label in the saved HTML and text reports.
struct ProtokollBericht {
    std::string zusammenfassung;
    std::string html;
    std::string text;
};

// One run as the ledger sees it: what it was to pay and what came of it.
struct Lauf {
    int nummer = 0;
    Weg weg = WEG_DTAUS;
    // The list's kind and the online kind of its orders.
    char art = 0;
    char onlineArt = 0;
    // Nothing was made to fail, and the user said yes to every question.
    bool gesund = false;
    std::string beschreibung;
    // The orders it was to pay (ready orders, and the open parts of ready collective orders).
    std::vector<int> bereit;
    // The open parts of each collective order in the list, which its payment pays.
    std::map<int, std::vector<int>> sammelTeile;
    // Orders bound to a stored transaction another run holds.
    std::set<int> anderswoGehalten;
    bool oesterreich = false;
    int antwort = 0;
    char fehlerKennung = 0;
    // Boxes, hints and result protocols of the run, in order.
    std::vector<std::string> boxen;
    std::vector<std::string> protokolle;
    // The totals the user reads of each protocol.
    std::vector<ProtokollBericht> berichte;
    std::vector<std::string> hinweise;
    // The user answered a question with no or cancel.
    bool abgelehnt = false;
    std::vector<Bewegung> zahlungen;
    // The DTAUS files the run left, by name, and the executor's paths and slips of its files.
    std::map<std::string, DtausDatei> dateien;
    std::string pfade[2];
    long zettelAnzahl[2] = {0, 0};
    long long zettelSumme[2][2] = {{0, 0}, {0, 0}};
    // Stored transactions held by a run mark after the run that no run held before.
    std::map<long, std::string> neuGehalten;
};

class Hauptbuch {
public:
    void Leere();
    Posten& NeuerPosten();
    Sammel& NeueSammel();
    Posten& Eintrag(int nr) { return m_posten.at(nr); }
    Sammel& SammelVon(int nr) { return m_sammel.at(nr); }
    std::map<int, Posten>& Alle() { return m_posten; }
    int Nummer() { return ++m_nummer; }
    // The stored transaction an order is bound to: its own, or for a part of a collective order
    // without one, the collective order's.
    long TransaktionVon(const Posten& posten) const;

    // A stored transaction of the bank's side that pays the orders (invoices sharing it, or an
    // order whose transaction another run holds): its purpose, its orders and its amount.
    void Gespeichert(long txn, const std::string& zweck, const std::vector<int>& posten, long long cents);
    // The bank executed the stored transaction outside the runs of the host (before the model's
    // first run, or in another run).
    void AusgefuehrtAnderswo(long txn, char art, const std::string& wo);

    // Books the run's payments and checks the run; each finding is a line of `befunde`,
    // beginning with its class in brackets.
    void Pruefe(const Lauf& lauf, std::vector<std::string>& befunde);
    // The end of the model: every order paid once.
    void PruefeEnde(std::vector<std::string>& befunde) const;
    // The key an order goes to the bank with: a direct debit its Einzug or Abbuchung key, the
    // Abbuchung ("04000", what the overview shows for it) for any other; a transfer its key, the
    // standard transfer's for none.
    static std::string BankSchluessel(const Posten& posten);

private:
    void Verbuche(const Lauf& lauf, std::vector<std::string>& befunde);
    std::vector<int> Deckt(const Lauf& lauf, const Bewegung& zahlung, long long& cents) const;
    void Bezahle(const std::vector<int>& posten, char art, int lauf, const std::string& wo,
                 std::vector<std::string>& befunde);
    void PruefePosten(const Lauf& lauf, std::vector<std::string>& befunde) const;
    void PruefeAntwort(const Lauf& lauf, std::vector<std::string>& befunde) const;
    void PruefeDateien(const Lauf& lauf, std::vector<std::string>& befunde) const;
    void PruefeProtokoll(const Lauf& lauf, std::vector<std::string>& befunde) const;
    void PruefeSchluessel(const Lauf& lauf, std::vector<std::string>& befunde) const;
    void PruefeSummen(const Lauf& lauf, std::vector<std::string>& befunde) const;
    void PruefeGehaltene(const Lauf& lauf, std::vector<std::string>& befunde) const;
    bool Erfahren(const Lauf& lauf, const Posten& posten) const;
    bool Genannt(const Lauf& lauf, const std::string& name) const;
    bool AllgemeinGesagt(const Lauf& lauf) const;
    bool GezaehltGesagt(const Lauf& lauf) const;
    bool UnbekanntGesagt(const Lauf& lauf, const Posten& posten) const;
    bool DruckerAusfallGesagt(const Lauf& lauf, const Posten& posten) const;
    bool KeinProtokollGesagt(const Lauf& lauf) const;
    char ArtDerZahlung(const Lauf& lauf, const Bewegung& zahlung) const;
    bool IstNull(const Posten& posten) const { return posten.cents == 0; }

    int m_nummer = 0;
    std::map<int, Posten> m_posten;
    std::map<int, Sammel> m_sammel;
    // Stored transactions of the bank's side by id, and what each pays.
    std::map<long, std::vector<int>> m_gespeichert;
    std::map<long, long long> m_gespeichertCents;
    // The purposes (upper case) of the stored transactions.
    std::map<std::string, long> m_zweckGespeichert;
    // How often the bank executed each transaction.
    std::map<long, int> m_ausfuehrungen;
};
