#pragma once
// The SQLite file behind the stand-in: the tables of the transaction database and the
// accounts. Failures throw StandinFailure with SQLite's text.
#include "ComObject.h"
#include <sqlite3.h>

class TxnStore;

// One prepared statement; values are bound, never pasted into the text.
class TxnQuery {
public:
    TxnQuery(TxnStore& store, const std::string& sql);
    ~TxnQuery();
    TxnQuery& Bind(int index, const std::string& text);
    TxnQuery& Bind(int index, long long value);
    TxnQuery& Bind(int index, double value);
    TxnQuery& BindNull(int index);
    // Next row; false at the end.
    bool Step();
    std::string Text(int column) const;
    long long Integer(int column) const;
    bool IsNull(int column) const;

private:
    TxnQuery(const TxnQuery&) = delete;
    TxnQuery& operator=(const TxnQuery&) = delete;

    TxnStore& m_store;
    sqlite3_stmt* m_statement;
};

// One unit of work: takes the database's write lock at once (waiting for other connections
// up to the busy timeout) and commits it with Commit; a unit left without Commit is rolled
// back. Reading and then writing inside one unit can therefore never deadlock with another
// connection doing the same.
class TxnUnit {
public:
    explicit TxnUnit(TxnStore& store);
    ~TxnUnit();
    void Commit();

private:
    TxnUnit(const TxnUnit&) = delete;
    TxnUnit& operator=(const TxnUnit&) = delete;

    TxnStore& m_store;
    bool m_open;
};

class TxnStore {
public:
    TxnStore();
    ~TxnStore();

    // Opens (and creates) the file with its tables.
    void Open(const std::string& path);
    void Close();
    bool IsOpen() const { return m_db != NULL; }
    // Runs an SQL text as it is given, which may hold several statements.
    void Execute(const std::string& sql);
    long long LastId() const;
    int Changes() const;
    sqlite3* Handle();
    [[noreturn]] void FailWithError(const std::string& what);

private:
    TxnStore(const TxnStore&) = delete;
    TxnStore& operator=(const TxnStore&) = delete;

    void ErgaenzeKontoSpalten();

    sqlite3* m_db;
};
