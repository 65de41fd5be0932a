#pragma once
// Runs the online adapter against the online-banking stand-in (registered in HKCR) with a
// transaction database file of the test's own, and reads that SQLite file directly.
#include <gtest/gtest.h>
#include "framework.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZahlungsSatz.h"
#include "engine/online/OnlineAdapter.h"
#include "engine/online/OnlineAnzeige.h"
#include "StandinRegistration.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

class COnlineTestApp : public CWinApp {
public:
    void UseIniProfile(const std::string& iniFile);
};

extern COnlineTestApp theApp;

// The adapter with its inner steps opened for the tests.
class TestAdapter : public COnlineAdapter {
public:
    using COnlineAdapter::COnlineAdapter;
    using COnlineAdapter::ConnectDB;
    using COnlineAdapter::CreateTransaction;
    using COnlineAdapter::CreateTransactionTemplate;
    using COnlineAdapter::GetCompanyName;
    using COnlineAdapter::GetIQorTxnDB;
    using COnlineAdapter::InitIQorOnline;
};

// Records what the run and the statement download show, and answers with a chosen button.
class AnzeigeRecorder : public COnlineAnzeige {
public:
    void ZeigeHinweis(const CString& text) override { hinweise.push_back((const char*)text); }
    int ZeigeProtokoll(const CString& text) override
    {
        protokolle.push_back((const char*)text);
        return antwort;
    }
    int ZeigeKontoauszug(CZahlungsVerkehr*, const CString& text) override
    {
        auszuege.push_back((const char*)text);
        return antwort;
    }

    int antwort = IDCANCEL;
    std::vector<std::string> hinweise;
    std::vector<std::string> protokolle;
    std::vector<std::string> auszuege;
};

typedef std::vector<std::map<std::string, std::string>> Zeilen;

class OnlineTest : public ::testing::Test {
public:
    // An executor of an online kind with a complete sender.
    static void Absender(CZahlungsVerkehr& zv, const char* name = "Muster GmbH");
    // A ready order inserted without validation.
    static CZahlungsSatz* Auftrag(CZahlungsVerkehr& zv, const char* name, const char* konto, double betrag,
                                  const char* textKey = "51000", const char* zweck = "Rechnung 1");

protected:
    void SetUp() override;
    void TearDown() override;

    // The rows of a query on the database file (column name -> text; NULL as "NULL").
    Zeilen Abfrage(const std::string& sql) const;
    // Changes the database file as another program would.
    void Aendere(const std::string& sql) const;
    // Removes every transaction from the database file, when there is one.
    void LeereTransaktionen() const;
    std::string DatenbankDatei() const { return m_dir.File("QorTxnDB"); }
    std::string Aufrufe() const;
    // The first call of the transaction database in the call log that failed (from
    // "QorTxnDB." to the end of its line); empty when none failed.
    std::string ErsterFehlschlag() const;
    void SetzeTraceLevel(DWORD level);
    void LoescheTraceLevel();
    void SetzeVerzeichnis(const std::string& verzeichnis);


    // The order in the executor's list at index i.
    static CZahlungsSatz* Satz(CZahlungsVerkehr& zv, int i);

    TempDir m_dir;
    AnzeigeRecorder m_anzeige;

private:
    std::unique_ptr<StandinLock> m_lock;
};

// A second test process (SecondProcess.h) that pays through the same transaction database:
// started with the profile file, the file its order states go to and the log of its stand-in
// calls; it says it is ready and pays once the test sets `los` (ZweiterZahlerEreignisse); the
// caller ends it with EndSecondProcess.
// With `transaktionen` (ids joined by ",") its orders are the user's own transfers stored for
// later as those transactions, to the accounts from `erstesKonto` on (every second number).
HANDLE StarteZweitenZahler(const std::string& profil, const std::string& zustaende, const std::string& log,
                           const char* absender, int auftraege, const std::string& transaktionen = std::string(),
                           int erstesKonto = 7000);
// The events between the test and its second process: it sets `bereit` when its list is made
// and pays when the test sets `los`.
struct ZweiterZahlerEreignisse {
    ZweiterZahlerEreignisse();
    ~ZweiterZahlerEreignisse();
    HANDLE bereit;
    HANDLE los;
};

// Whether the second process said it is ready within a minute; one that did not is ended.
bool ZweiterZahlerBereit(HANDLE prozess, const ZweiterZahlerEreignisse& ereignisse);

// Text in the Windows ANSI code page from UTF-8 (the SQLite file holds UTF-8).
std::string Ansi(const std::string& utf8);
// How often a text holds the part (e.g. the stand-in's " ausgef\xFChrt" lines in its call log).
size_t Anzahl(const std::string& text, const std::string& teil);
// How often the online object executed each transaction (by its id), from its call log.
std::map<long, int> Ausfuehrungen(const std::string& aufrufe);
