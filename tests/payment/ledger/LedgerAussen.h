#pragma once
// What the payment roads did outside the engine, read back from where it went: the payment
// records of the DTAUS files, the StarMoney stand-in's outbox and the executions in the online
// stand-in's call log. None of it asks the engine.
#include <map>
#include <string>
#include <vector>

enum Weg { WEG_DTAUS, WEG_FORMULAR, WEG_STARMONEY, WEG_ONLINE, WEGE };

const char* WegName(Weg weg);

// Money that moved once: on which road, to whom, for which purpose (the first purpose line in
// upper case, as a DTAUS file holds it), how much in cents, and where it shows.
struct Bewegung {
    Weg weg = WEG_DTAUS;
    std::string empfaenger;
    std::string zweck;
    long long cents = 0;
    // The online transaction the bank executed.
    long txn = -1;
    // The key the bank got: a DTAUS record's text key (an Austrian record's kind, "43" or "83"),
    // an online transaction's TRANSACTION_KEY; and an online transaction's currency.
    std::string schluessel;
    std::string waehrung;
    // A payment record of a direct-debit file.
    bool lastschrift = false;
    std::string wo;
};

// A DTAUS file read back: its payments, and its count and sums as its trailer carries them
// (a German file's schilling or DM amounts and euro amounts apart, an Austrian file's together).
struct DtausDatei {
    std::vector<Bewegung> zahlungen;
    long anzahl = 0;
    long long summeDM = 0;
    long long summeEUR = 0;
    // A direct-debit file, as its header says.
    bool lastschrift = false;
    // Header, payment records and trailer are all there, and the trailer counts the records.
    bool ganz = false;
    std::string fehler;
};

std::string GrossGeschrieben(std::string text);
std::string OhneRandLeer(const std::string& text);

// A German file (records of 128 bytes) or an Austrian one (lines of 120 characters).
DtausDatei LiesDtaus(const std::string& bytes, bool oesterreich, const std::string& wo);

// The payments of the StarMoney outbox from its line `ab` on (counted from 0).
std::vector<Bewegung> LiesAusgang(const std::string& ausgang, size_t ab, const std::string& wo);

// The transactions the online stand-in executed, from its call log (in the ANSI code page).
std::vector<Bewegung> LiesAusfuehrungen(const std::string& aufrufe, const std::string& wo);

// A result protocol of an online run (the TRANSACTIONS document shown): each transaction's id, its
// state of execution, its amount in cents (-1 when it is no amount) and its currency as the
// protocol gives them.
struct ProtokollZeile {
    long txn = -1;
    std::string zustand;
    long long cents = -1;
    std::string waehrung;
};
std::vector<ProtokollZeile> LiesProtokoll(const std::string& text);

// Totals by currency (upper case) in cents, as a report prints them: "100,00 DEM und 1.200,50 EUR"
// (German notation) or "100.00 DEM und 200.50 \x80" (the dialog's; the euro sign is EUR). False
// when the text holds anything else.
typedef std::map<std::string, long long> Summen;
bool LiesSummen(const std::string& text, bool deutsch, Summen& summen);
