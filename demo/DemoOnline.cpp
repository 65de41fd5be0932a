// One payment list through the online road, against the online-banking stand-in
// (registered by the host for the run, with a transaction database in a folder of its own): the
// stand-in refuses receiver accounts ending in 13. Prints each order's final state and what is
// left in the transactions table.
#include "DemoApp.h"
#include "DemoOnlineVerzeichnis.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkBetrag.h"
#include "engine/ZvkCodes.h"
#include "foundation/util/wtools.h"

#include <sqlite3.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// One transfer to send: konto is the receiver's account, and a negative betrag is printed as a
// credit note.
struct OnlineOrder {
    const char* name;
    const char* konto;
    double betrag;
    const char* zweck;
};

// The second account, 123456713, ends in 13, so it is the order expected to be refused. The run
// must therefore end with two paid and one refused.
const OnlineOrder kOrders[] = {
    {"B\xFCrobedarf Schmitz KG", "4711008150", 1249.90, "Rechnung 2026-117"},
    {"Stadtwerke K\xF6ln", "123456713", 310.00, "Kundennr. 55120"},
    {"O'Brien Spedition", "5566778", -45.50, "Gutschrift 'Mai'"},
};

// A text of the SQLite file (UTF-8) in the console's ANSI code page.
std::string Ansi(const char* utf8)
{
    // Null or empty input returns an empty string at once, before any buffer is sized.
    if (utf8 == NULL || *utf8 == 0)
        return std::string();
    std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, utf8, -1, NULL, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, &wide[0], (int)wide.size());
    std::string text(WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, NULL, 0, NULL, NULL), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, &text[0], (int)text.size(), NULL, NULL);
    text.resize(text.size() - 1);
    return text;
}

// Only the paid and error states get their own words; every other status prints as open.
const char* StateText(short state)
{
    switch (state) {
    case ZVK_STATUS_BEZAHLT:
        return "bezahlt";
    case ZVK_STATUS_FEHLER:
        return "abgelehnt";
    default:
        return "offen";
    }
}

void PrintTransactions(const std::string& database)
{
    sqlite3* db = NULL;
    // sqlite3_open_v2 can return a handle even when it fails, so the handle is closed on this path
    // too.
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, NULL) != SQLITE_OK) {
        printf("  Transaktionsdatenbank nicht lesbar\n");
        sqlite3_close(db);
        return;
    }
    printf("  In der Transaktionsdatenbank bleiben die nicht ausgef\xFChrten Auftr\xE4ge:\n");
    // The captureless lambda converts to the C callback sqlite3_exec expects. It runs once per
    // row, with values in SELECT order: TxnId, B_Name, Amount, StateOfExecution. NULL columns
    // become "" or 0.0, and returning 0 keeps the query going.
    sqlite3_exec(
        db, "SELECT TxnId, B_Name, Amount, StateOfExecution FROM T_Transaction ORDER BY TxnId",
        [](void*, int, char** values, char**) {
            const char* state = values[3] ? values[3] : "";
            printf("    Nr. %s: %s, %s EUR, Ausf\xFChrungsstand %s%s\n", values[0], Ansi(values[1]).c_str(),
                   (const char*)WinDoubleText("%.2f", values[2] ? atof(values[2]) : 0.0), state,
                   atoi(state) < 0 ? " (Fehler)" : "");
            return 0;
        },
        NULL, NULL);
    sqlite3_close(db);
}

} // namespace

bool DemoOnline()
{
    printf("\nOnline-Zahlungslauf \xFC" "ber den Stellvertreter der Online-Komponenten:\n");
    // Without the registered OnlineStandin.dll there is nothing to send to, so the step stops
    // before any payment is built.
    if (FAILED(DemoRegisterStandin("OnlineStandin.dll"))) {
        printf("  Stellvertreter nicht registriert\n");
        return false;
    }
    // directory lives until the function returns, so its database path can be read after the run
    // and its folder stays set for DemoOnlineKonten.
    CDemoOnlineVerzeichnis directory;
    if (!directory.Bereit()) {
        printf("  Die Online-Installation ist von einem anderen Programm belegt.\n");
        return false;
    }
    CZahlungsVerkehr zv(ZA_ONLINE_UEBERWEISUNG, &theApp);
    zv.SetAbsenderBankVerb("Firma Muster GmbH", "1234567", 37040044, "Commerzbank K\xF6ln", "", "");
    zv.SetAbsenderAdresse("Hauptstra\xDF" "e 1", "50667", "K\xF6ln");
    for (const OnlineOrder& order : kOrders) {
        CZahlungsSatz satz(ZA_ONLINE_UEBERWEISUNG, LAND_DEUTSCHLAND);
        satz.SetSatz(order.name, "", order.konto, "Sparkasse", 37050198, order.betrag, BK_EUR, order.zweck, "",
                     "51000");
        satz.m_bEinfuegemodus = ZVK_EINFUEGEN_UNGEPRUEFT;
        zv.InsertZahlung(&satz);
    }
    // Bezahle's 1 means the run as a whole was carried out. How each order ended is read
    // afterwards from its record's m_nStatus.
    int result = zv.Bezahle();
    printf("  Ergebnis des Laufs: %d (%s)\n", result,
           result == 1 ? "ausgef\xFChrt; wie jeder Auftrag ausging, steht darunter" : "nicht ausgef\xFChrt");
    int paid = 0, refused = 0;
    // GetNextZahlung advances pos, and the loop ends when pos is NULL after the last record.
    for (POSITION pos = zv.GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = zv.GetNextZahlung(pos);
        printf("  %-24s %12s EUR  %s%s\n", (const char*)satz->m_strName1, (const char*)FormatBetrag(satz->GetBetrag(), 2),
               StateText(satz->m_nStatus),
               satz->GetBetrag() < 0 ? " (Gutschrift: der Betrag geht mit dem Vorzeichen \"-\" an die Bank)" : "");
        // Each comparison adds 1 or 0. A state that is neither paid nor error counts in neither
        // total.
        paid += satz->m_nStatus == ZVK_STATUS_BEZAHLT;
        refused += satz->m_nStatus == ZVK_STATUS_FEHLER;
    }
    // Read only after the run, when the table holds just the orders that were not executed.
    PrintTransactions(directory.Datenbank());
    bool ok = result == 1 && paid == 2 && refused == 1;
    printf("  %s\n", ok ? "wie erwartet: zwei bezahlt, eine abgelehnt" : "FEHLER: unerwartete Zust\xE4nde");
    // The installation's folder is still set: the account manager and the transaction processing keep their
    // online accounts there.
    return DemoOnlineKonten() && ok;
}
