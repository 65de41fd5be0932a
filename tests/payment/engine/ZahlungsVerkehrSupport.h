#pragma once
// Orders and executors for the executor and StarMoney tests.
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include <string>
#include <vector>

// A receiver order of the list's kind, validated on insertion.
struct Auftrag {
    const char* name;
    double betrag;
    short waehrung = BK_EUR;
    const char* konto = "12345";
    const char* textKey = "51000";
};

// The sender every test pays from.
void SetzeAbsender(CZahlungsVerkehr& zv, const char* name2 = "");
// Inserts the orders (direct debits for a direct-debit list); returns how many the list took.
int FuegeEin(CZahlungsVerkehr& zv, const std::vector<Auftrag>& auftraege);
// Inserts one order with check flags of its own (CF_NULLBETRAG for a zero order); returns 1
// when the list took it.
int FuegeEinMitFlags(CZahlungsVerkehr& zv, const Auftrag& auftrag, int checkFlags);
// Inserts one order without validation and without the land check (insert mode 3).
void FuegeUngeprueftEin(CZahlungsVerkehr& zv, const Auftrag& auftrag, short land);
// The orders of the list in list order.
std::vector<CZahlungsSatz*> Zahlungen(const CZahlungsVerkehr& zv);
// "state/error" of every order, e.g. "1/0 2/-59".
std::string Zustaende(const CZahlungsVerkehr& zv);
