#include "TxnDatabase.h"
#include "CallLog.h"
#include "StandinXml.h"
#include "StandinRecord.h"
#include <cerrno>
#include <cstdlib>

namespace {

// A decimal number written in full ("12.50"); anything else is refused.
double StrictAmount(const std::string& text)
{
    if (text.empty() || text.find_first_not_of("0123456789.-") != std::string::npos)
        Fail("Betrag ist keine Zahl: '" + text + "'");
    char* end = NULL;
    errno = 0;
    double value = strtod(text.c_str(), &end);
    if (errno != 0 || end == NULL || *end != 0)
        Fail("Betrag ist keine Zahl: '" + text + "'");
    return value;
}

void BindeWennDa(TxnQuery& query, int index, bool da, const std::string& text)
{
    if (da)
        query.Bind(index, text);
    else
        query.BindNull(index);
}

void RequiredOut(const void* out)
{
    if (out == NULL)
        Fail("Zeiger fehlt", E_POINTER);
}

} // namespace

void AcceptedLogin(std::string& user, std::string& password)
{
    std::string login = StandinSetting("ONLINE_STANDIN_LOGIN");
    size_t slash = login.find('/');
    user = slash == std::string::npos ? "admin" : login.substr(0, slash);
    password = slash == std::string::npos ? "qzw" : login.substr(slash + 1);
}

std::string DatabaseFile(const std::string& databaseName)
{
    return databaseName;
}

TxnDatabase::TxnDatabase() : m_selections(0), m_calls(0), m_sqlTreffer(0), m_sqlFehler(0)
{
}

HRESULT TxnDatabase::QueryInterface(REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IQorTxnDB)) {
        *ppv = static_cast<ZOZORAZIZar::IQorTxnDB*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
}

template <class Body>
HRESULT TxnDatabase::Run(const std::string& call, Body body)
{
    RecordCall("QorTxnDB." + call);
    return Guard(L"QorTxnDB", [&]() -> HRESULT {
        try {
            PruefeAufruf();
            return body();
        } catch (const StandinFailure& failure) {
            m_lastError = failure.text;
            RecordCall("  -> Fehler: " + failure.text);
            throw;
        }
    });
}

HRESULT TxnDatabase::Connect(BSTR connectDocument)
{
    return Run("Connect", [&]() -> HRESULT {
        StandinXml doc(Utf8(connectDocument));
        std::string dsn = doc.Text(L"CONNECT/ODBC/DSN/TEXT");
        std::string user, password;
        AcceptedLogin(user, password);
        if (doc.Text(L"CONNECT/ODBC/UID/TEXT") != user || doc.Text(L"CONNECT/ODBC/PWD/TEXT") != password)
            Fail("Anmeldung an der Datenbank abgelehnt");
        if (dsn.empty())
            Fail("Kein Datenbankname");
        m_store.Open(DatabaseFile(dsn));
        return S_OK;
    });
}

HRESULT TxnDatabase::Disconnect()
{
    return Run("Disconnect", [&]() -> HRESULT {
        m_store.Close();
        return S_OK;
    });
}

// Whether this call fails (ONLINE_STANDIN_CALL_FAILS_AT=n: the n-th call of this object, counted
// from 1 with Connect, fails before it does anything; "n-": every call from the n-th on; with
// "@mark" after it the calls of every database object of the process are counted, see
// StandinFailingCall).
void TxnDatabase::PruefeAufruf()
{
    if (const long call = StandinFailingCall(StandinSetting("ONLINE_STANDIN_CALL_FAILS_AT"), ++m_calls))
        Fail("Datenbankaufruf " + std::to_string(call) + " fehlgeschlagen");
}

// Whether deletions fail (ONLINE_STANDIN_DELETE_FAILS set): the database refuses to remove rows.
void TxnDatabase::PruefeLoeschen()
{
    if (!StandinSetting("ONLINE_STANDIN_DELETE_FAILS").empty())
        Fail("L\xC3\xB6schen abgelehnt");
}

// Whether the SQL statement or selection condition fails (ONLINE_STANDIN_SQL_FAILS=text: one
// holding the text fails before it does anything; with ONLINE_STANDIN_SQL_FAILS_AFTER=m the first
// m of them of this object pass; with ONLINE_STANDIN_SQL_FAILS_TIMES=n only the first n of them
// of this object that fail, one tried again counting again).
void TxnDatabase::PruefeAnweisung(const std::string& sql)
{
    const std::string text = StandinSetting("ONLINE_STANDIN_SQL_FAILS");
    if (text.empty() || sql.find(text) == std::string::npos)
        return;
    if (++m_sqlTreffer <= atol(StandinSetting("ONLINE_STANDIN_SQL_FAILS_AFTER").c_str()))
        return;
    const std::string mal = StandinSetting("ONLINE_STANDIN_SQL_FAILS_TIMES");
    if (!mal.empty() && m_sqlFehler >= atol(mal.c_str()))
        return;
    ++m_sqlFehler;
    Fail("Anweisung abgelehnt");
}

HRESULT TxnDatabase::ExecuteSql(BSTR statement)
{
    std::string sql = Utf8(statement);
    return Run("ExecuteSql(" + sql + ")", [&]() -> HRESULT {
        PruefeAnweisung(sql);
        if (sql.compare(0, 6, "DELETE") == 0)
            PruefeLoeschen();
        m_store.Execute(sql);
        return S_OK;
    });
}

long long TxnDatabase::SenderAccount(const std::string& number, const std::string& bankCode)
{
    TxnQuery find(m_store, "SELECT AccountId FROM T_Account WHERE Number = ?1 AND BankCode = ?2");
    find.Bind(1, number).Bind(2, bankCode);
    if (find.Step())
        return find.Integer(0);
    TxnQuery insert(m_store, "INSERT INTO T_Account (Number, BankCode, Currency) VALUES (?1, ?2, 'EUR')");
    insert.Bind(1, number).Bind(2, bankCode).Step();
    return m_store.LastId();
}

// Writes a transaction document into the row with the id (0: a new row).
void TxnDatabase::StoreTransaction(long long id, const std::string& document)
{
    StandinXml doc(document);
    if (!doc.Has(L"TRANSACTION"))
        Fail("Kein TRANSACTION-Dokument");
    std::string receiverAccount = doc.Text(L"TRANSACTION/RECEIVER/ACCOUNT/ACCOUNTID");
    std::string refused = StandinSetting("ONLINE_STANDIN_STORE_FAILS");
    if (!refused.empty() && receiverAccount == refused)
        Fail("Speichern abgelehnt: Konto " + receiverAccount);
    double amount = StrictAmount(doc.Text(L"TRANSACTION/AMOUNT/VALUE"));
    if (doc.Attribute(L"TRANSACTION/AMOUNT/VALUE", L"PREFIX") == "-")
        amount = -amount;
    std::string state = doc.Text(L"TRANSACTION/STATE_OF_EXECUTION");
    // The sender's account and the transaction are written as one unit of work.
    TxnUnit unit(m_store);
    long long account =
        SenderAccount(doc.Text(L"TRANSACTION/SENDER/ACCOUNT/ACCOUNTID"), doc.Text(L"TRANSACTION/SENDER/ACCOUNT/FI"));
    std::string sql = id == 0 ? "INSERT INTO T_Transaction (ReferenceProgram, A_NameEx, A_Name, StateOfExecution,"
                                " DBState, fk_A_Account, B_Name, B_AccountId, B_BankCode, Amount, Currency, Purpose1,"
                                " Purpose2, TransactionKey, Document)"
                                " VALUES (?1, ?2, ?3, ?4, 1, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)"
                              : "UPDATE T_Transaction SET ReferenceProgram = ?1, A_NameEx = ?2, A_Name = ?3,"
                                " StateOfExecution = ?4, fk_A_Account = ?5, B_Name = ?6, B_AccountId = ?7,"
                                " B_BankCode = ?8, Amount = ?9, Currency = ?10, Purpose1 = ?11, Purpose2 = ?12,"
                                " TransactionKey = ?13, Document = ?14 WHERE TxnId = ?15";
    TxnQuery query(m_store, sql);
    query.Bind(1, (long long)atol(doc.Text(L"TRANSACTION/PROGRAM").c_str()))
        .Bind(2, doc.Text(L"TRANSACTION/SENDER/ADDRESS/NAME[1]"))
        .Bind(3, doc.Text(L"TRANSACTION/SENDER/ADDRESS/NAME[0]"));
    if (state.empty())
        query.BindNull(4);
    else
        query.Bind(4, (long long)atol(state.c_str()));
    query.Bind(5, account)
        .Bind(6, doc.Text(L"TRANSACTION/RECEIVER/ADDRESS/NAME[0]"))
        .Bind(7, receiverAccount)
        .Bind(8, doc.Text(L"TRANSACTION/RECEIVER/ACCOUNT/FI"))
        .Bind(9, amount)
        .Bind(10, doc.Attribute(L"TRANSACTION/AMOUNT/VALUE", L"CURRENCY"))
        .Bind(11, doc.Text(L"TRANSACTION/PURPOSE/TEXT[0]"))
        .Bind(12, doc.Text(L"TRANSACTION/PURPOSE/TEXT[1]"))
        .Bind(13, doc.Text(L"TRANSACTION/TRANSACTION_KEY"))
        .Bind(14, document);
    if (id != 0)
        query.Bind(15, id);
    query.Step();
    if (id != 0 && m_store.Changes() == 0)
        Fail("Transaktion " + std::to_string(id) + " nicht gefunden");
    unit.Commit();
}

HRESULT TxnDatabase::InsertTransaction(BSTR transaction, long* id)
{
    return Run("InsertTransaction", [&]() -> HRESULT {
        RequiredOut(id);
        StoreTransaction(0, Utf8(transaction));
        *id = (long)m_store.LastId();
        RecordCall("  -> " + std::to_string(*id));
        return S_OK;
    });
}

HRESULT TxnDatabase::UpdateTransaction(long id, BSTR transaction)
{
    return Run("UpdateTransaction(" + std::to_string(id) + ")", [&]() -> HRESULT {
        StoreTransaction(id, Utf8(transaction));
        return S_OK;
    });
}

HRESULT TxnDatabase::GetTransaction(long id, BSTR* transaction)
{
    return Run("GetTransaction(" + std::to_string(id) + ")", [&]() -> HRESULT {
        RequiredOut(transaction);
        *transaction = NULL;
        TxnQuery query(m_store, "SELECT Document FROM T_Transaction WHERE TxnId = ?1");
        query.Bind(1, (long long)id);
        if (!query.Step())
            return S_FALSE;
        *transaction = NewBstr(query.Text(0));
        return S_OK;
    });
}

HRESULT TxnDatabase::DeleteTransaction(long id)
{
    return Run("DeleteTransaction(" + std::to_string(id) + ")", [&]() -> HRESULT {
        PruefeLoeschen();
        TxnQuery query(m_store, "DELETE FROM T_Transaction WHERE TxnId = ?1");
        query.Bind(1, (long long)id).Step();
        return S_OK;
    });
}

HRESULT TxnDatabase::SelectTransactions(BSTR where, BSTR* transactions)
{
    std::string condition = Utf8(where);
    return Run("SelectTransactions(" + condition + ")", [&]() -> HRESULT {
        RequiredOut(transactions);
        *transactions = NULL;
        // The database becomes unreadable from the n-th selection of this object on.
        PruefeAnweisung(condition);
        std::string failsFrom = StandinSetting("ONLINE_STANDIN_SELECT_FAILS_FROM");
        ++m_selections;
        if (!failsFrom.empty() && m_selections >= atol(failsFrom.c_str()))
            Fail("Datenbank nicht lesbar");
        TxnQuery query(m_store, "SELECT TxnId, StateOfExecution, Document FROM T_Transaction WHERE " + condition +
                                    " ORDER BY TxnId");
        std::string result = "<TRANSACTIONS>";
        while (query.Step()) {
            StandinXml doc(query.Text(2));
            doc.SetChildText(L"TRANSACTION", L"TRANSACTION_ID", query.Text(0));
            doc.SetText(L"TRANSACTION/STATE_OF_EXECUTION", query.IsNull(1) ? std::string() : query.Text(1));
            result += doc.Xml();
        }
        result += "</TRANSACTIONS>";
        *transactions = NewBstr(result);
        return S_OK;
    });
}

HRESULT TxnDatabase::GetProgramID(BSTR name, long* id)
{
    std::string program = Utf8(name);
    return Run("GetProgramID(" + program + ")", [&]() -> HRESULT {
        RequiredOut(id);
        TxnQuery find(m_store, "SELECT ProgramID FROM T_ProgramID WHERE ProgramName = ?1");
        find.Bind(1, program);
        if (find.Step()) {
            *id = (long)find.Integer(0);
            return S_OK;
        }
        TxnQuery insert(m_store, "INSERT INTO T_ProgramID (ProgramID, ProgramName)"
                                 " SELECT COALESCE(MAX(ProgramID), 0) + 1, ?1 FROM T_ProgramID");
        insert.Bind(1, program).Step();
        *id = (long)m_store.LastId();
        return S_OK;
    });
}

HRESULT TxnDatabase::ClearProgramID(long id)
{
    return Run("ClearProgramID(" + std::to_string(id) + ")", [&]() -> HRESULT {
        TxnQuery query(m_store, "DELETE FROM T_ProgramID WHERE ProgramID = ?1");
        query.Bind(1, (long long)id).Step();
        return S_OK;
    });
}

HRESULT TxnDatabase::FindAccount(BSTR kontoDocument, long* id)
{
    return Run("FindAccount", [&]() -> HRESULT {
        RequiredOut(id);
        StandinXml doc(Utf8(kontoDocument));
        std::string number = doc.Text(L"KONTO/NUMMER");
        std::string bankCode = doc.Text(L"KONTO/BLZ");
        TxnQuery find(m_store, "SELECT AccountId FROM T_Account WHERE Number = ?1 AND BankCode = ?2");
        find.Bind(1, number).Bind(2, bankCode);
        if (find.Step())
            *id = (long)find.Integer(0);
        else if (*id == -100)
            *id = (long)SenderAccount(number, bankCode);
        else
            *id = -1;
        return S_OK;
    });
}

namespace {

// The account's online state, contact type and last download ("day.month.year") as the
// elements of its KONTO; each only once it was set (UpdateAccount).
std::string KontoVorlage(const TxnQuery& query)
{
    std::string xml = "<KONTEN><KONTO><ID/><NUMMER/><BLZ/><CURRENCY/><NAME/>";
    if (!query.IsNull(4))
        xml += "<ONLINE/>";
    if (!query.IsNull(5))
        xml += "<CONTACTTYPE/>";
    if (!query.IsNull(6))
        xml += "<DATE_LASTDOWNLOAD><DATE DAY='' MONTH='' YEAR=''/></DATE_LASTDOWNLOAD>";
    return xml + "</KONTO></KONTEN>";
}

void SetzeLetztenAbruf(StandinXml& doc, const std::string& datum)
{
    size_t punkt1 = datum.find('.');
    size_t punkt2 = punkt1 == std::string::npos ? punkt1 : datum.find('.', punkt1 + 1);
    if (punkt2 == std::string::npos)
        return;
    const wchar_t* pfad = L"KONTEN/KONTO/DATE_LASTDOWNLOAD/DATE";
    doc.SetAttribute(pfad, L"DAY", datum.substr(0, punkt1));
    doc.SetAttribute(pfad, L"MONTH", datum.substr(punkt1 + 1, punkt2 - punkt1 - 1));
    doc.SetAttribute(pfad, L"YEAR", datum.substr(punkt2 + 1));
}

// The last download of a KONTEN document as "day.month.year"; empty when it has none.
std::string LetzterAbruf(const StandinXml& doc)
{
    const wchar_t* pfad = L"KONTEN/KONTO/DATE_LASTDOWNLOAD/DATE";
    if (!doc.Has(pfad))
        return std::string();
    return doc.Attribute(pfad, L"DAY") + "." + doc.Attribute(pfad, L"MONTH") + "." + doc.Attribute(pfad, L"YEAR");
}

} // namespace

HRESULT TxnDatabase::GetAccount(long id, BSTR* kontenDocument)
{
    return Run("GetAccount(" + std::to_string(id) + ")", [&]() -> HRESULT {
        RequiredOut(kontenDocument);
        *kontenDocument = NULL;
        TxnQuery query(m_store, "SELECT Number, BankCode, Currency, Name, Online, ContactType, LastDownload"
                                " FROM T_Account WHERE AccountId = ?1");
        query.Bind(1, (long long)id);
        if (!query.Step())
            return S_FALSE;
        StandinXml doc(KontoVorlage(query));
        doc.SetText(L"KONTEN/KONTO/ID", std::to_string(id));
        doc.SetText(L"KONTEN/KONTO/NUMMER", query.Text(0));
        doc.SetText(L"KONTEN/KONTO/BLZ", query.Text(1));
        doc.SetText(L"KONTEN/KONTO/CURRENCY", query.Text(2));
        doc.SetText(L"KONTEN/KONTO/NAME", query.Text(3));
        if (!query.IsNull(4))
            doc.SetText(L"KONTEN/KONTO/ONLINE", query.Text(4));
        if (!query.IsNull(5))
            doc.SetText(L"KONTEN/KONTO/CONTACTTYPE", query.Text(5));
        if (!query.IsNull(6))
            SetzeLetztenAbruf(doc, query.Text(6));
        *kontenDocument = NewBstr(doc.Xml());
        return S_OK;
    });
}

// Stores the name and, where the document has them, the online state, the contact type and
// the last download.
HRESULT TxnDatabase::UpdateAccount(long id, BSTR kontenDocument)
{
    return Run("UpdateAccount(" + std::to_string(id) + ")", [&]() -> HRESULT {
        StandinXml doc(Utf8(kontenDocument));
        TxnQuery query(m_store, "UPDATE T_Account SET Name = ?1, Online = COALESCE(?3, Online),"
                                " ContactType = COALESCE(?4, ContactType), LastDownload = COALESCE(?5, LastDownload)"
                                " WHERE AccountId = ?2");
        query.Bind(1, doc.Text(L"KONTEN/KONTO/NAME")).Bind(2, (long long)id);
        BindeWennDa(query, 3, doc.Has(L"KONTEN/KONTO/ONLINE"), doc.Text(L"KONTEN/KONTO/ONLINE"));
        BindeWennDa(query, 4, doc.Has(L"KONTEN/KONTO/CONTACTTYPE"), doc.Text(L"KONTEN/KONTO/CONTACTTYPE"));
        std::string abruf = LetzterAbruf(doc);
        BindeWennDa(query, 5, !abruf.empty(), abruf);
        query.Step();
        if (m_store.Changes() == 0)
            Fail("Konto " + std::to_string(id) + " nicht gefunden");
        return S_OK;
    });
}

HRESULT TxnDatabase::GetErrorText(long code, BSTR* text)
{
    RecordCall("QorTxnDB.GetErrorText(" + std::to_string(code) + ")");
    if (text == NULL)
        return E_POINTER;
    *text = NewBstr(m_lastError);
    return S_OK;
}

HRESULT TxnDatabase::PrepareStatements(BSTR bankCode, BSTR account, BSTR currency, long programId, long option)
{
    return Run("PrepareStatements(" + Utf8(bankCode) + ", " + Utf8(account) + ", " + Utf8(currency) + ", " +
                   std::to_string(programId) + ", " + std::to_string(option) + ")",
               [&]() -> HRESULT {
                   m_store.Handle();
                   return S_OK;
               });
}
