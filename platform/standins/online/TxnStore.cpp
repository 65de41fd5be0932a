#include "TxnStore.h"

namespace {

const char kSchema[] =
    "CREATE TABLE IF NOT EXISTS T_ProgramID (ProgramID INTEGER PRIMARY KEY, ProgramName TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS T_Account (AccountId INTEGER PRIMARY KEY AUTOINCREMENT, Number TEXT NOT NULL,"
    " BankCode TEXT NOT NULL, Currency TEXT, Name TEXT, Online TEXT, ContactType TEXT, LastDownload TEXT);"
    "CREATE TABLE IF NOT EXISTS T_Transaction (TxnId INTEGER PRIMARY KEY AUTOINCREMENT,"
    " ReferenceProgram INTEGER, A_NameEx TEXT, A_Name TEXT, StateOfExecution INTEGER, DBState INTEGER DEFAULT 1,"
    " fk_A_Account INTEGER, B_Name TEXT, B_AccountId TEXT, B_BankCode TEXT, Amount REAL, Currency TEXT,"
    " Purpose1 TEXT, Purpose2 TEXT, TransactionKey TEXT, Document TEXT NOT NULL);";

} // namespace

TxnQuery::TxnQuery(TxnStore& store, const std::string& sql) : m_store(store), m_statement(NULL)
{
    const char* tail = NULL;
    if (sqlite3_prepare_v2(store.Handle(), sql.c_str(), (int)sql.size() + 1, &m_statement, &tail) != SQLITE_OK)
        store.FailWithError(sql);
    if (m_statement == NULL)
        Fail("Leere SQL-Anweisung");
    for (; tail != NULL && *tail != 0; ++tail)
        if (!isspace((unsigned char)*tail)) {
            sqlite3_finalize(m_statement);
            m_statement = NULL;
            Fail("Mehr als eine SQL-Anweisung: " + sql);
        }
}

TxnQuery::~TxnQuery()
{
    sqlite3_finalize(m_statement);
}

TxnQuery& TxnQuery::Bind(int index, const std::string& text)
{
    sqlite3_bind_text(m_statement, index, text.c_str(), (int)text.size(), SQLITE_TRANSIENT);
    return *this;
}

TxnQuery& TxnQuery::Bind(int index, long long value)
{
    sqlite3_bind_int64(m_statement, index, value);
    return *this;
}

TxnQuery& TxnQuery::Bind(int index, double value)
{
    sqlite3_bind_double(m_statement, index, value);
    return *this;
}

TxnQuery& TxnQuery::BindNull(int index)
{
    sqlite3_bind_null(m_statement, index);
    return *this;
}

bool TxnQuery::Step()
{
    int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    m_store.FailWithError(sqlite3_sql(m_statement));
}

std::string TxnQuery::Text(int column) const
{
    const unsigned char* text = sqlite3_column_text(m_statement, column);
    return text ? std::string((const char*)text) : std::string();
}

long long TxnQuery::Integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

bool TxnQuery::IsNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

TxnUnit::TxnUnit(TxnStore& store) : m_store(store), m_open(false)
{
    m_store.Execute("BEGIN IMMEDIATE");
    m_open = true;
}

TxnUnit::~TxnUnit()
{
    if (m_open && m_store.IsOpen())
        sqlite3_exec(m_store.Handle(), "ROLLBACK", NULL, NULL, NULL);
}

void TxnUnit::Commit()
{
    m_store.Execute("COMMIT");
    m_open = false;
}

TxnStore::TxnStore() : m_db(NULL)
{
}

TxnStore::~TxnStore()
{
    Close();
}

void TxnStore::Open(const std::string& path)
{
    Close();
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, NULL) != SQLITE_OK) {
        std::string text = "Datenbank " + path + " kann nicht ge\xC3\xB6" "ffnet werden: " + sqlite3_errmsg(m_db);
        Close();
        Fail(text);
    }
    sqlite3_busy_timeout(m_db, 20000);
    try {
        Execute(kSchema);
        ErgaenzeKontoSpalten();
    } catch (...) {
        Close();
        throw;
    }
}

// A file made before the accounts kept their online state gains the columns; a column that is
// there already makes ALTER fail, which is what is wanted.
void TxnStore::ErgaenzeKontoSpalten()
{
    for (const char* spalte : {"Online", "ContactType", "LastDownload"}) {
        std::string sql = std::string("ALTER TABLE T_Account ADD COLUMN ") + spalte + " TEXT";
        sqlite3_exec(m_db, sql.c_str(), NULL, NULL, NULL);
    }
}

void TxnStore::Close()
{
    if (m_db != NULL)
        sqlite3_close_v2(m_db);
    m_db = NULL;
}

void TxnStore::Execute(const std::string& sql)
{
    char* error = NULL;
    if (sqlite3_exec(Handle(), sql.c_str(), NULL, NULL, &error) != SQLITE_OK) {
        std::string text = error ? error : "SQL-Fehler";
        sqlite3_free(error);
        Fail(text + " (" + sql + ")");
    }
}

long long TxnStore::LastId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

int TxnStore::Changes() const
{
    return sqlite3_changes(m_db);
}

sqlite3* TxnStore::Handle()
{
    if (m_db == NULL)
        Fail("Keine Verbindung zur Datenbank");
    return m_db;
}

void TxnStore::FailWithError(const std::string& what)
{
    Fail(std::string(sqlite3_errmsg(m_db)) + " (" + what + ")");
}
