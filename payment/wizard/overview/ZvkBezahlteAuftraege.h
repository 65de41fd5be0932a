#pragma once
// CZvkBezahlteAuftraege: the orders paid while the wizard runs. The host learns of payments only
// from the executor's list when the sheet ends, so a list it builds anew in the same sheet (after
// Back, another kind or period, Forward) offers them again as open. The overview hands each new
// list the payments of the one before: an order the new list holds again is marked paid in it,
// a paid order it does not hold stays in it as paid, so that the host learns of it at the end.
// An order sent online whose state could not be read may have been executed: before the list
// is built anew the overview asks the transaction database again; an executed one counts as
// paid, one the bank did not execute leaves its orders open; one still not known keeps its
// stored transaction in the new list: each of its invoices takes it, however the new list groups
// them, and the payment reads its state before it sends anything.
// Orders are recognised by what the host gave them, as the list was built: corrections of bank
// connection, text key and purpose made in the wizard do not count, nor does the collective
// order an invoice was listed in.
#include "engine/ZahlungsSatz.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class CZahlungsListe;
class CZahlungsVerkehr;

class CZvkBezahlteAuftraege {
public:
    // Before the list is built anew: settles the transactions of unknown state and takes the
    // paid orders of the list as it was built.
    void Sammle(CZahlungsVerkehr& zv);
    // After the host built the list: marks the payments taken in it and adds those it does not
    // hold; before its collective orders are summed, so that they leave the paid parts out.
    void Uebertrage(CZahlungsListe& liste);
    // Once the list is complete: notes every order as it was built.
    void Merke(const CZahlungsListe& liste);
    // A new run of the sheet: the host knows every earlier payment.
    void Vergiss();

private:
    // An order of the list as it was built: its stem, and all it is recognised by.
    struct Gebaut {
        std::string stamm, kennung;
    };
    static std::string Stamm(const CZahlungsSatz& satz);
    static std::string Kennung(const CZahlungsSatz& satz);
    void MarkiereBezahlt(CZahlungsSatz& satz, const std::string& kennung, std::vector<bool>& verwendet) const;

    // A stored online transaction whose state is not known, and the invoices it pays as built.
    struct Ungewiss {
        long id;
        char art; // the online kind that paid its orders when the bank executed it
        bool ohneAuftrag; // no order of the list holds it
        std::vector<std::pair<std::string, CZahlungsSatz>> rechnungen;
    };
    void SammleUngewisse(const CZahlungsListe& liste);
    void KlaereUngewisse(CZahlungsVerkehr& zv);
    void UebertrageUngewisse(CZahlungsListe& liste);
    std::string WieGebaut(const CZahlungsSatz& satz) const;
    static bool GibTransaktion(CZahlungsListe& liste, const std::string& kennung, long id);

    std::map<const CZahlungsSatz*, Gebaut> m_gebaut;               // each order of the list as built
    std::vector<std::pair<std::string, CZahlungsSatz>> m_bezahlt; // paid orders as built, and as paid
    std::vector<Ungewiss> m_ungewiss;
};
