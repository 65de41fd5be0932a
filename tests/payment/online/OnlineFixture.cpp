#include "OnlineFixture.h"
#include "StandinRegistration.h"
#include <regex>
#include <sqlite3.h>

namespace {

const char kTessel[] = "SOFTWARE\\QUORVEL\\Tessel";

const char* const kSteuerung[] = {"ONLINE_STANDIN_LOG",        "ONLINE_STANDIN_REFUSE",
                                  "ONLINE_STANDIN_EXECUTE",    "ONLINE_STANDIN_EXECUTE_FOR",
                                  "ONLINE_STANDIN_CANCEL",     "ONLINE_STANDIN_CANCEL_FOR",
                                  "ONLINE_STANDIN_STATEMENTS", "ONLINE_STANDIN_STORE_FAILS",
                                  "ONLINE_STANDIN_LOGIN",      "ONLINE_STANDIN_EXECUTE_BEFORE_FAILING",
                                  "ONLINE_STANDIN_SELECT_FAILS_FROM", "ONLINE_STANDIN_DELETE_FAILS",
                                  "ONLINE_STANDIN_CALL_FAILS_AT", "ONLINE_STANDIN_SQL_FAILS",
                                  "ONLINE_STANDIN_SQL_FAILS_TIMES", "ONLINE_STANDIN_SQL_FAILS_AFTER",
                                  "ONLINE_STANDIN_REFUSE_STATE", "ONLINE_STANDIN_PRINT_FAILS"};

} // namespace

// Converts in two passes per direction: the first call of each API, given a NULL buffer, returns
// the length, and the second call fills a buffer of that size.
std::string Ansi(const std::string& utf8)
{
    // An empty input returns at once, because a zero input length makes the conversion APIs fail.
    if (utf8.empty())
        return utf8;
    std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), NULL, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), &wide[0], (int)wide.size());
    std::string text(WideCharToMultiByte(CP_ACP, 0, wide.data(), (int)wide.size(), NULL, 0, NULL, NULL), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), (int)wide.size(), &text[0], (int)text.size(), NULL, NULL);
    return text;
}

size_t Anzahl(const std::string& text, const std::string& teil)
{
    size_t n = 0;
    // The search starts again one character after each hit, so overlapping hits count: "aa" occurs
    // twice in "aaa".
    for (size_t pos = text.find(teil); pos != std::string::npos; pos = text.find(teil, pos + 1))
        ++n;
    return n;
}

std::map<long, int> Ausfuehrungen(const std::string& aufrufe)
{
    std::map<long, int> anzahl;
    // Each log line "  <id> ausgef\xFChrt" counts once, so a transaction executed twice maps to 2,
    // as when "  17 ausgef\xFChrt" appears twice and gives {17: 2}.
    static const std::regex zeile("  ([0-9]+) ausgef\xFChrt\n");
    for (std::sregex_iterator it(aufrufe.begin(), aufrufe.end(), zeile), ende; it != ende; ++it)
        ++anzahl[std::stol((*it)[1].str())];
    return anzahl;
}

void OnlineTest::SetUp()
{
    ASSERT_TRUE(SUCCEEDED(CoInitialize(NULL)));
    // The registration and the machine-wide settings are shared by the test processes running
    // at the same time.
    m_lock.reset(new StandinLock("QvOnlineStandinRegistry"));
    ASSERT_TRUE(m_lock->Held());
    ASSERT_EQ(S_OK, CallStandinEntry("OnlineStandin.dll", "DllRegisterServer"));
    for (const char* name : kSteuerung)
        SetEnvironmentVariableA(name, NULL);
    // The log path is set after the loop has cleared every control variable; in the other order
    // the loop would erase it.
    SetEnvironmentVariableA("ONLINE_STANDIN_LOG", m_dir.File("calls.log").c_str());
    SetzeVerzeichnis(m_dir.Path());
    // Without TraceLevel, a run writes no result document unless a test sets the level itself.
    LoescheTraceLevel();
    theApp.UseIniProfile(m_dir.File("profil.ini"));
    COnlineAdapter::m_strUserName.Empty();
    COnlineAdapter::m_strPassword.Empty();
    COnlineAdapter::m_bProgramTableUpdated = false;
    COnlineAdapter::m_bEigeneOnlineUeberweisungen = false;
    // The recorder takes the place of the display, so each protocol, note and statement a run
    // shows is kept as text for the test.
    COnlineAdapter::m_pAnzeige = &m_anzeige;
    g_bVerbindungHalten = false;
}

void OnlineTest::TearDown()
{
    COnlineAdapter::m_pAnzeige = NULL;
    for (const char* name : kSteuerung)
        SetEnvironmentVariableA(name, NULL);
    // The machine-wide settings go again, as they were before any test; a test that never got
    // the lock leaves them to the process holding it.
    if (m_lock && m_lock->Held()) {
        RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kTessel, "TSL32DIR");
        LoescheTraceLevel();
    }
    m_lock.reset();
    CoUninitialize();
}

void OnlineTest::SetzeVerzeichnis(const std::string& verzeichnis)
{
    HKEY key = NULL;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, kTessel, 0, NULL, 0, KEY_WRITE, NULL, &key, NULL));
    RegSetValueExA(key, "TSL32DIR", 0, REG_SZ, (const BYTE*)verzeichnis.c_str(), (DWORD)verzeichnis.size() + 1);
    RegCloseKey(key);
}

void OnlineTest::SetzeTraceLevel(DWORD level)
{
    HKEY key = NULL;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, kTessel, 0, NULL, 0, KEY_WRITE, NULL, &key, NULL));
    RegSetValueExA(key, "TraceLevel", 0, REG_DWORD, (const BYTE*)&level, sizeof(level));
    RegCloseKey(key);
}

void OnlineTest::LoescheTraceLevel()
{
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kTessel, "TraceLevel");
}

Zeilen OnlineTest::Abfrage(const std::string& sql) const
{
    Zeilen zeilen;
    sqlite3* db = NULL;
    if (sqlite3_open_v2(DatenbankDatei().c_str(), &db, SQLITE_OPEN_READONLY, NULL) != SQLITE_OK) {
        ADD_FAILURE() << "Datenbankdatei fehlt: " << DatenbankDatei();
        // sqlite3_open_v2 can hand back a handle even when the open fails, so that handle is
        // closed before returning no rows.
        sqlite3_close(db);
        return zeilen;
    }
    // The stand-in may still be committing; a reader waits for it as the stand-in's own
    // connections do.
    sqlite3_busy_timeout(db, 5000);
    char* fehler = NULL;
    int rc = sqlite3_exec(
        db, sql.c_str(),
        [](void* ziel, int spalten, char** werte, char** namen) {
            std::map<std::string, std::string> zeile;
            for (int i = 0; i < spalten; ++i)
                zeile[namen[i]] = werte[i] ? Ansi(werte[i]) : std::string("NULL");
            static_cast<Zeilen*>(ziel)->push_back(zeile);
            return 0;
        },
        &zeilen, &fehler);
    EXPECT_EQ(SQLITE_OK, rc) << (fehler ? fehler : "") << " " << sql;
    sqlite3_free(fehler);
    sqlite3_close(db);
    return zeilen;
}

std::string OnlineTest::Aufrufe() const
{
    // A missing log, such as one that Raeume deleted, gives an empty text.
    return GetFileAttributesA(m_dir.File("calls.log").c_str()) == INVALID_FILE_ATTRIBUTES
               ? std::string()
               : Ansi(m_dir.Read("calls.log"));
}

std::string OnlineTest::ErsterFehlschlag() const
{
    const std::string aufrufe = Aufrufe();
    const size_t fehler = aufrufe.find("\n  -> Fehler: Datenbankaufruf");
    // Searches back from the failure marker to the nearest line that starts with "QorTxnDB.". For
    // "\nQorTxnDB.Select(x)\n  -> Fehler: Datenbankaufruf" the result is "QorTxnDB.Select(x)";
    // when no such line comes before the marker, the result is empty.
    const size_t aufruf = fehler == std::string::npos ? fehler : aufrufe.rfind("\nQorTxnDB.", fehler);
    return aufruf == std::string::npos ? std::string() : aufrufe.substr(aufruf + 1, fehler - aufruf - 1);
}

void OnlineTest::Aendere(const std::string& sql) const
{
    sqlite3* db = NULL;
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(DatenbankDatei().c_str(), &db, SQLITE_OPEN_READWRITE, NULL));
    sqlite3_busy_timeout(db, 5000);
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, sql.c_str(), NULL, NULL, NULL)) << sql;
    sqlite3_close(db);
}

void OnlineTest::LeereTransaktionen() const
{
    // Checks that the file exists, because Aendere opens it without a create flag and would fail
    // its assertion on a missing file.
    if (GetFileAttributesA(DatenbankDatei().c_str()) != INVALID_FILE_ATTRIBUTES)
        Aendere("DELETE FROM T_Transaction");
}

void OnlineTest::Absender(CZahlungsVerkehr& zv, const char* name)
{
    zv.SetAbsenderBankVerb(name, "1234567", 37040044, "Commerzbank K\xF6ln", "", "DE89370400440532013000");
    zv.SetAbsenderAdresse("Hauptstra\xDF" "e 1", "50667", "K\xF6ln");
    zv.m_strAbsKontoTitel = "Girokonto";
}

CZahlungsSatz* OnlineTest::Auftrag(CZahlungsVerkehr& zv, const char* name, const char* konto, double betrag,
                                   const char* textKey, const char* zweck)
{
    CZahlungsSatz satz(zv.GetZahlungsArt(), 0);
    satz.SetSatz(name, "", konto, "Sparkasse", 37050198, betrag, 978, zweck, "", textKey);
    satz.m_bEinfuegemodus = ZVK_EINFUEGEN_UNGEPRUEFT;
    EXPECT_EQ(1, zv.InsertZahlung(&satz));
    // The pointer returned is the last entry in the executor's list, found through Satz, not the
    // local satz, which goes out of scope.
    return Satz(zv, zv.GetCount() - 1);
}

CZahlungsSatz* OnlineTest::Satz(CZahlungsVerkehr& zv, int i)
{
    POSITION pos = zv.GetHeadPosition();
    CZahlungsSatz* satz = NULL;
    // Steps through i+1 entries. An index past the end gives the last entry reached, and an empty
    // list gives NULL.
    for (int n = 0; n <= i && pos != NULL; ++n)
        satz = zv.GetNextZahlung(pos);
    return satz;
}
