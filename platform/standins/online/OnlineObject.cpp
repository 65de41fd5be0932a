#include "OnlineObject.h"
#include "CallLog.h"
#include "StandinXml.h"
#include "TxnDatabase.h"
#include <cstdio>
#include <cstdlib>

namespace {

std::string Number(long value)
{
    return std::to_string(value);
}

bool EndsWith(const std::string& text, const std::string& end)
{
    // An empty end matches nothing, and the size check keeps compare's start inside text.
    return !end.empty() && text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A date attribute triple as yyyymmdd, 0 when incomplete.
long DateKey(const StandinXml& doc, const wchar_t* path)
{
    long day = atol(doc.Attribute(path, L"DAY").c_str());
    long month = atol(doc.Attribute(path, L"MONTH").c_str());
    long year = atol(doc.Attribute(path, L"YEAR").c_str());
    // year*10000 + month*100 + day keeps dates in order as plain numbers: DAY 1, MONTH 2, YEAR 3
    // gives 30201. Any missing or zero part, including text atol cannot read, gives 0.
    return day && month && year ? year * 10000 + month * 100 + day : 0;
}

// Records in the stored document of an executed transaction the day of its execution, as the
// bank reports it (DATE_EXECUTED/DATE with DAY, MONTH and YEAR); a date already there stays.
void RecordExecutionDate(TxnStore& store, long long id)
{
    TxnQuery select(store, "SELECT Document FROM T_Transaction WHERE TxnId = ?1");
    select.Bind(1, id);
    // An unknown id leaves nothing to update.
    if (!select.Step())
        return;
    StandinXml doc(select.Text(0));
    // An earlier execution date is kept, so a transaction executed again keeps its first day.
    if (doc.Has(L"TRANSACTION/DATE_EXECUTED"))
        return;
    SYSTEMTIME today;
    GetLocalTime(&today);
    // The empty DATE_EXECUTED is appended first, so the next call can find it by path and put DATE
    // inside it.
    doc.AppendElement(L"TRANSACTION", L"DATE_EXECUTED", "", {});
    doc.AppendElement(L"TRANSACTION/DATE_EXECUTED", L"DATE", "",
                      {{L"DAY", Number(today.wDay)}, {L"MONTH", Number(today.wMonth)}, {L"YEAR", Number(today.wYear)}});
    TxnQuery update(store, "UPDATE T_Transaction SET Document = ?1 WHERE TxnId = ?2");
    // Writes the whole serialized document back. Called inside the caller's TxnUnit, it commits
    // together with the state change.
    update.Bind(1, doc.Xml()).Bind(2, id).Step();
}

std::string ReadWholeFile(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        Fail("Datei fehlt: " + path);
    // The buffer is sized from the file's low size word. Resizing to the bytes actually read trims
    // it when the read comes up short.
    std::string bytes(GetFileSize(file, NULL), '\0');
    DWORD read = 0;
    ReadFile(file, &bytes[0], (DWORD)bytes.size(), &read, NULL);
    CloseHandle(file);
    bytes.resize(read);
    return bytes;
}

// A VALUE with its sign in PREFIX ("-" negative); 0 for a missing node.
double SignedValue(const StandinXml& doc, const wchar_t* path)
{
    std::string text = doc.Text(path);
    for (char& c : text)
        if (c == ',')
            c = '.';
    double value = strtod(text.c_str(), NULL);
    // Only PREFIX "-" makes the value negative; any other or missing prefix leaves it positive.
    return doc.Attribute(path, L"PREFIX") == "-" ? -value : value;
}

// The balance element of a statement answer: its size as VALUE, its sign in PREFIX.
void AppendBalance(StandinXml& statement, const wchar_t* name, double balance)
{
    char text[64];
    // The size is written with two decimals and the sign goes to PREFIX. -12.5 gives VALUE "12.50"
    // with PREFIX "-", and zero gets "+".
    snprintf(text, sizeof text, "%.2f", balance < 0 ? -balance : balance);
    // Balance elements go to the root TRANSACTIONS, after the bookings already copied into it.
    statement.AppendElement(L"TRANSACTIONS", name, "", {});
    std::wstring path = std::wstring(L"TRANSACTIONS/") + name;
    statement.AppendElement(path.c_str(), L"VALUE", text, {{L"CURRENCY", "EUR"}, {L"PREFIX", balance < 0 ? "-" : "+"}});
}

bool HasReceiver(const std::string& transactions, const std::string& account)
{
    StandinXml doc(transactions);
    // Compares the whole account text, unlike the suffix test used for refusals.
    for (const std::string& node : doc.Nodes(L"TRANSACTIONS/TRANSACTION"))
        if (StandinXml(node).Text(L"TRANSACTION/RECEIVER/ACCOUNT/ACCOUNTID") == account)
            return true;
    return false;
}

} // namespace

OnlineObject::OnlineObject() : m_canceled(false)
{
}

HRESULT OnlineObject::QueryInterface(REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    // IUnknown hands out the IQorOnline3 pointer, so every IUnknown query on this object yields
    // the same pointer.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IQorOnline3))
        *ppv = static_cast<ROZURIDEVIRIVERARaz::IQorOnline3*>(this);
    else if (IsEqualIID(riid, IID_IQorOnlineConnection))
        *ppv = static_cast<ROZURIDEVIRIVERARaz::IQorOnlineConnection*>(this);
    else {
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

HRESULT OnlineObject::Put(const std::string& name, const std::string& value, std::string* member)
{
    // The value is logged before it is stored. A null member means the value is only logged.
    RecordCall("QorOnline." + name + "=" + value);
    if (member != NULL)
        *member = value;
    return S_OK;
}

HRESULT OnlineObject::put_DatabaseName(BSTR name)
{
    return Put("DatabaseName", Utf8(name), &m_database);
}

HRESULT OnlineObject::put_UserName(BSTR name)
{
    return Put("UserName", Utf8(name), &m_user);
}

HRESULT OnlineObject::put_Password(BSTR password)
{
    // The password itself is never recorded.
    m_password = Utf8(password);
    return Put("Password", m_password.empty() ? "(leer)" : "(gesetzt)", NULL);
}

HRESULT OnlineObject::put_AccountNumber(BSTR account)
{
    return Put("AccountNumber", Utf8(account), &m_account);
}

HRESULT OnlineObject::put_BankCode(BSTR bankCode)
{
    return Put("BankCode", Utf8(bankCode), &m_bankCode);
}

HRESULT OnlineObject::put_SessionMode(long mode)
{
    return Put("SessionMode", Number(mode), NULL);
}

HRESULT OnlineObject::put_SessionOption(long option)
{
    return Put("SessionOption", Number(option), NULL);
}

HRESULT OnlineObject::put_ProgramID(long id)
{
    return Put("ProgramID", Number(id), NULL);
}

HRESULT OnlineObject::put_SingleTransactionMode(long on)
{
    return Put("SingleTransactionMode", Number(on), NULL);
}

HRESULT OnlineObject::Reset()
{
    RecordCall("QorOnline.Reset");
    m_canceled = false;
    return S_OK;
}

HRESULT OnlineObject::PrintReport(long report)
{
    RecordCall("QorOnline.PrintReport(" + Number(report) + ")");
    return Guard(L"QorOnline", [&]() -> HRESULT {
        if (!StandinSetting("ONLINE_STANDIN_PRINT_FAILS").empty())
            Fail("Druck fehlgeschlagen");
        return S_OK;
    });
}

HRESULT OnlineObject::HangUp(long option)
{
    RecordCall("QorOnline.HangUp(" + Number(option) + ")");
    return S_OK;
}

HRESULT OnlineObject::SetProperty(BSTR name, VARIANT value)
{
    VARIANT text;
    VariantInit(&text);
    VariantChangeType(&text, &value, 0, VT_BSTR);
    // A value that cannot be converted to text is logged as "?". The call still succeeds and
    // nothing is kept.
    std::string shown = text.vt == VT_BSTR ? Utf8(text.bstrVal) : std::string("?");
    VariantClear(&text);
    RecordCall("QorOnline.SetProperty(" + Utf8(name) + ", " + shown + ")");
    return S_OK;
}

HRESULT OnlineObject::GetProperty(BSTR name, VARIANT* value)
{
    std::string property = Utf8(name);
    RecordCall("QorOnline.GetProperty(" + property + ")");
    if (value == NULL)
        return E_POINTER;
    VariantInit(value);
    value->vt = VT_I4;
    // Only SessionCanceled after a canceled Execute reads 1; every other property, and that one
    // otherwise, reads 0.
    value->lVal = property == "SessionCanceled" && m_canceled ? 1 : 0;
    return S_OK;
}

// Sets the transactions of the document executed (10, with the day of execution) or refused
// (-10, or the state in ONLINE_STANDIN_REFUSE_STATE) in the database, at most the first `limit` of
// them (-1: all); each transaction is one unit of work, so that a connection breaking off leaves
// the executed ones recorded.
void OnlineObject::ExecuteTransactions(const std::string& transactions, long limit)
{
    // The refusal suffix defaults to "13", so a receiver account such as 4711013 is refused.
    std::string refuse = StandinSetting("ONLINE_STANDIN_REFUSE");
    if (refuse.empty())
        refuse = "13";
    const std::string refusedState = StandinSetting("ONLINE_STANDIN_REFUSE_STATE");
    // atoll reads the configured state; a setting that is not a number gives state 0.
    const long long abgelehnt = refusedState.empty() ? -10 : atoll(refusedState.c_str());
    TxnStore store;
    store.Open(DatabaseFile(m_database));
    StandinXml doc(transactions);
    for (const std::string& node : doc.Nodes(L"TRANSACTIONS/TRANSACTION")) {
        // The comparison happens before the decrement. Limit 2 handles two transactions and stops
        // at the third, and 0 handles none. -1 only moves further from 0, so every transaction is
        // handled.
        if (limit-- == 0)
            break;
        StandinXml transaction(node);
        std::string id = transaction.Text(L"TRANSACTION/TRANSACTION_ID");
        bool refused = EndsWith(transaction.Text(L"TRANSACTION/RECEIVER/ACCOUNT/ACCOUNTID"), refuse);
        RecordCall("  " + id + " Betrag " + transaction.Text(L"TRANSACTION/AMOUNT/VALUE"));
        RecordCall("  " + id + " an " + transaction.Text(L"TRANSACTION/RECEIVER/ADDRESS/NAME[0]") + ": " +
                   transaction.Text(L"TRANSACTION/PURPOSE/TEXT[0]"));
        RecordCall("  " + id + " Schl\xC3\xBCssel " + transaction.Text(L"TRANSACTION/TRANSACTION_KEY") + ", " +
                   transaction.Attribute(L"TRANSACTION/AMOUNT/VALUE", L"CURRENCY"));
        RecordCall("  " + id + (refused ? " abgelehnt" : " ausgef\xC3\xBChrt"));
        // One unit per transaction: the state change and the execution date commit together, and
        // earlier transactions stay committed if a later one throws.
        TxnUnit unit(store);
        TxnQuery update(store, "UPDATE T_Transaction SET StateOfExecution = ?1 WHERE TxnId = ?2");
        // Executed transactions get state 10 and refused ones the configured state. The id text is
        // read with atol, so a missing id gives 0.
        update.Bind(1, refused ? abgelehnt : 10LL).Bind(2, (long long)atol(id.c_str())).Step();
        if (!refused)
            RecordExecutionDate(store, atol(id.c_str()));
        unit.Commit();
    }
}

HRESULT OnlineObject::Execute(BSTR transactions)
{
    std::string text = Utf8(transactions);
    RecordCall("QorOnline.Execute(" + std::string(text.empty() ? "leer" : "Transaktionen") + ")");
    return Guard(L"QorOnline", [&]() -> HRESULT {
        // An empty document succeeds without touching the database or the canceled flag.
        if (text.empty())
            return S_OK;
        std::string cancelFor = StandinSetting("ONLINE_STANDIN_CANCEL_FOR");
        // Cancelling comes before any forced result. With ONLINE_STANDIN_CANCEL set and either no
        // CANCEL_FOR or a matching receiver, nothing is executed and Execute still returns S_OK.
        if (!StandinSetting("ONLINE_STANDIN_CANCEL").empty() && (cancelFor.empty() || HasReceiver(text, cancelFor))) {
            m_canceled = true;
            return S_OK;
        }
        std::string forced = StandinSetting("ONLINE_STANDIN_EXECUTE");
        std::string only = StandinSetting("ONLINE_STANDIN_EXECUTE_FOR");
        // A forced result meant for another receiver is dropped, so this document is executed
        // normally.
        if (!only.empty() && !HasReceiver(text, only))
            forced.clear();
        // Base 0 reads decimal or 0x hex. 0x80004005 casts to a failing HRESULT, while 1 is a
        // success code returned after executing every transaction.
        HRESULT result = forced.empty() ? S_OK : (HRESULT)strtoul(forced.c_str(), NULL, 0);
        if (FAILED(result)) {
            // The connection breaks off after the given number of transactions (none by default).
            std::string executed = StandinSetting("ONLINE_STANDIN_EXECUTE_BEFORE_FAILING");
            // The executed part is committed before Fail throws, so the store shows a connection
            // that broke off partway through the document.
            ExecuteTransactions(text, executed.empty() ? 0 : atol(executed.c_str()));
            Fail("Ausf\xC3\xBChrung fehlgeschlagen", result);
        }
        ExecuteTransactions(text, -1);
        return result;
    });
}

HRESULT OnlineObject::RequestStatements(BSTR statement, BSTR* answer)
{
    RecordCall("QorOnline.RequestStatements");
    return Guard(L"QorOnline", [&]() -> HRESULT {
        // Inside Guard, a null answer becomes E_POINTER with error information set.
        if (answer == NULL)
            Fail("Zeiger fehlt", E_POINTER);
        *answer = NULL;
        StandinXml request(Utf8(statement));
        RecordCall("  Konto " + request.Text(L"STATEMENT/ACCOUNT/ACCOUNTID") + " BLZ " +
                   request.Text(L"STATEMENT/ACCOUNT/FI"));
        // Missing period parts give 0. Without DATE_FROM, no booking counts as earlier. Without
        // DATE_TO, only bookings with key 0 can fall in the period.
        long from = DateKey(request, L"STATEMENT/DATE_FROM/DATE");
        long to = DateKey(request, L"STATEMENT/DATE_TO/DATE");
        std::string fixture = StandinSetting("ONLINE_STANDIN_STATEMENTS");
        std::string result = "<TRANSACTIONS>";
        double before = 0, after = 0;
        // Without a fixture the answer holds no bookings and both balances are 0.
        if (!fixture.empty()) {
            StandinXml bookings(ReadWholeFile(fixture));
            before = SignedValue(bookings, L"TRANSACTIONS/OLD_BALANCE/VALUE");
            for (const std::string& node : bookings.Nodes(L"TRANSACTIONS/TRANSACTION")) {
                StandinXml booking(node);
                long date = DateKey(booking, L"TRANSACTION/DATE_CREATION/DATE");
                double amount = SignedValue(booking, L"TRANSACTION/AMOUNT/VALUE");
                // Bookings before the period go into the old balance; those after it are left out
                // of both sums.
                if (date < from)
                    before += amount;
                else if (date <= to) {
                    after += amount;
                    result += node;
                }
            }
        }
        result += "</TRANSACTIONS>";
        // The new balance is the old one plus the period's bookings: old 100 with bookings +20 and
        // -5 gives 115.
        after += before;
        // The collected text is parsed again so that AppendBalance can add elements through the
        // DOM.
        StandinXml statement(result);
        AppendBalance(statement, L"OLD_BALANCE", before);
        AppendBalance(statement, L"NEW_BALANCE", after);
        *answer = NewBstr(statement.Xml());
        return S_OK;
    });
}
