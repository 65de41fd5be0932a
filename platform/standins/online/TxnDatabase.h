#pragma once
// The transaction database stand-in: stores transaction documents, accounts and program names in
// its SQLite file and runs the SQL and WHERE texts it is given there. With ONLINE_STANDIN_DELETE_FAILS
// set it removes no transaction (DeleteTransaction and DELETE statements fail); with
// ONLINE_STANDIN_CALL_FAILS_AT=n the n-th call of the object (Connect is the first) fails ("n@mark":
// the n-th call of the database objects of the process, StandinFailingCall); with
// ONLINE_STANDIN_SQL_FAILS=text every ExecuteSql statement and SelectTransactions condition
// holding the text fails (only the first n of them of the object with
// ONLINE_STANDIN_SQL_FAILS_TIMES=n, after the first m of them with ONLINE_STANDIN_SQL_FAILS_AFTER=m).
#include "ComObject.h"
#include "OnlineComponents.h"
#include "TxnStore.h"

class TxnDatabase : public ZOZORAZIZar::IQorTxnDB, public ComObject {
public:
    TxnDatabase();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return AddRefObject(); }
    ULONG STDMETHODCALLTYPE Release() override { return ReleaseObject(); }

    HRESULT STDMETHODCALLTYPE Connect(BSTR connectDocument) override;
    HRESULT STDMETHODCALLTYPE Disconnect() override;
    HRESULT STDMETHODCALLTYPE ExecuteSql(BSTR statement) override;
    HRESULT STDMETHODCALLTYPE InsertTransaction(BSTR transaction, long* id) override;
    HRESULT STDMETHODCALLTYPE UpdateTransaction(long id, BSTR transaction) override;
    HRESULT STDMETHODCALLTYPE GetTransaction(long id, BSTR* transaction) override;
    HRESULT STDMETHODCALLTYPE DeleteTransaction(long id) override;
    HRESULT STDMETHODCALLTYPE SelectTransactions(BSTR where, BSTR* transactions) override;
    HRESULT STDMETHODCALLTYPE GetProgramID(BSTR name, long* id) override;
    HRESULT STDMETHODCALLTYPE ClearProgramID(long id) override;
    HRESULT STDMETHODCALLTYPE FindAccount(BSTR kontoDocument, long* id) override;
    HRESULT STDMETHODCALLTYPE GetAccount(long id, BSTR* kontenDocument) override;
    HRESULT STDMETHODCALLTYPE UpdateAccount(long id, BSTR kontenDocument) override;
    HRESULT STDMETHODCALLTYPE GetErrorText(long code, BSTR* text) override;
    HRESULT STDMETHODCALLTYPE PrepareStatements(BSTR bankCode, BSTR account, BSTR currency, long programId,
                                                long option) override;

private:
    // Runs a method body, records the call and keeps the text of a failure for GetErrorText.
    template <class Body>
    HRESULT Run(const std::string& call, Body body);
    void StoreTransaction(long long id, const std::string& document);
    static void PruefeLoeschen();
    void PruefeAufruf();
    void PruefeAnweisung(const std::string& sql);
    long long SenderAccount(const std::string& number, const std::string& bankCode);

    TxnStore m_store;
    std::string m_lastError;
    long m_selections;
    long m_calls;
    long m_sqlTreffer;
    long m_sqlFehler;
};

// The user and password the database accepts: "admin" and "qzw", or the pair given as
// "user/password" in ONLINE_STANDIN_LOGIN.
void AcceptedLogin(std::string& user, std::string& password);
// The SQLite file of a database name (the DSN): the name itself.
std::string DatabaseFile(const std::string& databaseName);
