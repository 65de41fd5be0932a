#pragma once
// The overview tests' host: the application object, a payment sheet whose host part the test
// fills in (list, corrections allowed, bank connections stored), and orders as hosts make them.
#include <gtest/gtest.h>
#include "framework.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "wizard/sheet/ZvkSheet.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CTestZvkSheet : public CZvkSheet {
public:
    CTestZvkSheet() : CZvkSheet(NULL, NULL) {}

    virtual void ErstelleZahlungsListe();
    virtual int GetBank(CZahlungsSatz* satz, CString& titel);
    virtual void SetBank(CZahlungsSatz* satz);

    // Fills the executor's list when the overview asks for it.
    std::function<void(CZahlungsVerkehr&)> fuelle;
    // What GetBank answers (nonzero allows corrections), and the receivers it was asked for.
    int korrigierbar = 1;
    std::vector<std::string> gefragt;
    // Copies of the orders handed to SetBank.
    std::vector<CZahlungsSatz> gespeichert;
};

// An order of the transfer kind: receiver, bank connection, amount and currency.
struct Auftrag {
    const char* name;
    long blz;
    const char* konto;
    double betrag;
    short waehrung;
    long empfaenger = 0;               // the third host long: the receiver's key
    const char* verwendung1 = "Lohn";
    const char* bank = "Testbank";
};

class OverviewTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A sheet with the overview page only, for the kind given, whose list is filled with the orders.
    void Baue(char art, const std::vector<Auftrag>& auftraege);
    // Inserts one order into the executor's list (currency checks off, so any currency passes), a
    // direct debit into a direct-debit executor's.
    static void Fuege(CZahlungsVerkehr& zv, const Auftrag& auftrag);

    std::unique_ptr<CZahlungsVerkehr> m_zv;
    std::unique_ptr<CTestZvkSheet> m_sheet;
};

// Runs the sheet: the dialogs before it comes up (the questions of the fill) get the actions of
// `vorher`; once it is up `schritt` runs with the overview page active, the dialogs it opens get
// the actions of `danach`, and the sheet is cancelled. The run must end with 2, each action must
// have been used and no other dialog may come.
void Laufe(CTestZvkSheet& sheet, std::vector<std::function<void(HWND)>> vorher, std::function<void()> schritt,
           std::vector<std::function<void(HWND)>> danach = {});
// Answers a message box with the button given and records "caption: text".
std::function<void(HWND)> Antworte(int knopf, std::vector<std::string>* boxen = nullptr);

// The text of a grid cell, and whether a cell shows a bitmap.
std::string Zelle(CQorSheet& grid, long spalte, long zeile);
bool HatBild(CQorSheet& grid, long spalte, long zeile);
short Haken(CQorSheet& grid, long zeile);
// Registers the bank-code lookup stand-in for the test (one test process at a time).
class BankCodeStandin {
public:
    BankCodeStandin();
    ~BankCodeStandin();
    bool Bereit() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
