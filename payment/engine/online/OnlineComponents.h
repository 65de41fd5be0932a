#pragma once
// Interfaces of the online-banking installation's COM components, as the payment module calls
// them: the online object, its optional connection interface, the transaction database, the
// transaction processing, the account manager and the bank-code lookup control.
// Every method returns an HRESULT: S_OK or a positive status on success, a negative code on
// failure (the component then sets the thread's error information).
#include <windows.h>
#include <oleauto.h>

#define QOR_GUID(name, l, w1, w2, b1, b2, b3, b4, b5, b6, b7, b8) \
    EXTERN_C const GUID __declspec(selectany) name = {l, w1, w2, {b1, b2, b3, b4, b5, b6, b7, b8}};

// Online object.
QOR_GUID(CLSID_QorOnline, 0xc7fdeca8, 0x8d32, 0x46ca, 0x8b, 0xef, 0x72, 0xd4, 0xb4, 0xbf, 0x5f, 0x21)
QOR_GUID(IID_IQorOnline3, 0x3b7e5d21, 0x90c4, 0x4a6e, 0xa1, 0x52, 0x6d, 0x0f, 0x8e, 0x33, 0x27, 0xb9)
QOR_GUID(IID_IQorOnlineConnection, 0xeaedd79c, 0x2256, 0x4feb, 0xbf, 0x2a, 0x51, 0x92, 0xb7, 0x8d, 0x17, 0xda)
// Transaction database.
QOR_GUID(CLSID_QorTxnDB, 0xe8dc90a1, 0x5314, 0x11d4, 0x8d, 0x99, 0x00, 0x50, 0xda, 0x18, 0x36, 0x03)
QOR_GUID(IID_IQorTxnDB, 0x6f1c2a47, 0x3d85, 0x4b90, 0x9e, 0x07, 0xc4, 0x2b, 0x71, 0x5a, 0xd8, 0x13)
// Transaction processing, created by its ProgID QOR_TXNPROCESSING_PROGID.
QOR_GUID(CLSID_QorTxnProcessing2, 0x8a77dff8, 0x5392, 0x46d2, 0xa1, 0x3f, 0x54, 0x25, 0xb4, 0xee, 0x56, 0x7d)
QOR_GUID(IID_IQorTxnProcessing2, 0xf1e6dc3e, 0x419d, 0x49da, 0x8d, 0x84, 0x15, 0x8e, 0xab, 0xca, 0x3e, 0x4f)
// Account manager.
QOR_GUID(CLSID_Morvane, 0xb5c57f2c, 0xfa7d, 0x4124, 0x8b, 0x8f, 0x2f, 0xbe, 0xe2, 0xde, 0xb9, 0x9d)
QOR_GUID(IID_IMorvane, 0x6aa66915, 0xdb1f, 0x4b38, 0x90, 0x95, 0xd5, 0xe7, 0xac, 0x31, 0x69, 0xad)
// Bank-code lookup control and its dispatch interface (members by the QORBLZ_DISPID_* ids).
QOR_GUID(CLSID_QorBlzLookup, 0x5480521d, 0x4eeb, 0x11d3, 0xb2, 0x8c, 0x00, 0xa0, 0x24, 0xa8, 0x13, 0x1e)
QOR_GUID(DIID_QorBlzLookup, 0x5480521e, 0x4eeb, 0x11d3, 0xb2, 0x8c, 0x00, 0xa0, 0x24, 0xa8, 0x13, 0x1e)
#undef QOR_GUID

// Results of IQorOnline3::Execute besides S_OK and S_FALSE.
const HRESULT QOR_EXECUTE_STOP = 0x40002;     // ends the payment run
const HRESULT QOR_EXECUTE_RESULTS = 0x40003;  // results can be read

#define QOR_TXNPROCESSING_PROGID "Quorvel.QorTxnProcessing2"

// Members of the bank-code lookup control's dispatch interface.
enum {
    QORBLZ_DISPID_BLZ_EDIT = 1,   // property (VT_I4): the control id of the bank-code edit
    QORBLZ_DISPID_BANK_EDIT = 2,  // property (VT_I4): the control id of the bank-name edit
    QORBLZ_DISPID_BANK_CODE = 5,  // method (bank name, VT_BSTR): its bank code (VT_I4), 0 when unknown
    QORBLZ_DISPID_BANK_NAME = 10  // method (bank code, VT_I4): the bank's name (VT_BSTR), empty when unknown
};

namespace ROZURIDEVIRIVERARaz {

struct IQorOnline3 : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE put_DatabaseName(BSTR name) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_UserName(BSTR name) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Password(BSTR password) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AccountNumber(BSTR account) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_BankCode(BSTR bankCode) = 0;
    // 2 keeps the connection after the run, 0 marks the last run.
    virtual HRESULT STDMETHODCALLTYPE put_SessionMode(long mode) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_SessionOption(long option) = 0;
    // Sends the transactions of a TRANSACTIONS document and sets their state of execution.
    virtual HRESULT STDMETHODCALLTYPE Execute(BSTR transactions) = 0;
    // Bookings of a STATEMENT document's account and period, as a TRANSACTIONS document.
    virtual HRESULT STDMETHODCALLTYPE RequestStatements(BSTR statement, BSTR* answer) = 0;
    // -2 result protocol, -1 statement.
    virtual HRESULT STDMETHODCALLTYPE PrintReport(long report) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ProgramID(long id) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_SingleTransactionMode(long on) = 0;
    virtual HRESULT STDMETHODCALLTYPE Reset() = 0;
    virtual HRESULT STDMETHODCALLTYPE SetProperty(BSTR name, VARIANT value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetProperty(BSTR name, VARIANT* value) = 0;
};

struct IQorOnlineConnection : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE HangUp(long option) = 0;
};

} // namespace ROZURIDEVIRIVERARaz

namespace ZOZORAZIZar {

// Tables T_Transaction (TxnId, ReferenceProgram, A_NameEx, A_Name, StateOfExecution, DBState,
// fk_A_Account) and T_ProgramID; SQL and WHERE texts are passed as they are.
struct IQorTxnDB : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Connect(BSTR connectDocument) = 0;
    virtual HRESULT STDMETHODCALLTYPE Disconnect() = 0;
    virtual HRESULT STDMETHODCALLTYPE ExecuteSql(BSTR statement) = 0;
    virtual HRESULT STDMETHODCALLTYPE InsertTransaction(BSTR transaction, long* id) = 0;
    virtual HRESULT STDMETHODCALLTYPE UpdateTransaction(long id, BSTR transaction) = 0;
    // S_OK found, S_FALSE not found.
    virtual HRESULT STDMETHODCALLTYPE GetTransaction(long id, BSTR* transaction) = 0;
    virtual HRESULT STDMETHODCALLTYPE DeleteTransaction(long id) = 0;
    virtual HRESULT STDMETHODCALLTYPE SelectTransactions(BSTR where, BSTR* transactions) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetProgramID(BSTR name, long* id) = 0;
    virtual HRESULT STDMETHODCALLTYPE ClearProgramID(long id) = 0;
    // id in: -1, or -100 to create an unknown account; out: the account's id, -1 when none.
    virtual HRESULT STDMETHODCALLTYPE FindAccount(BSTR kontoDocument, long* id) = 0;
    // S_OK found, S_FALSE not found.
    virtual HRESULT STDMETHODCALLTYPE GetAccount(long id, BSTR* kontenDocument) = 0;
    virtual HRESULT STDMETHODCALLTYPE UpdateAccount(long id, BSTR kontenDocument) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetErrorText(long code, BSTR* text) = 0;
    virtual HRESULT STDMETHODCALLTYPE PrepareStatements(BSTR bankCode, BSTR account, BSTR currency, long programId,
                                                        long option) = 0;
};

} // namespace ZOZORAZIZar

// The transaction processing: its one operation after the dispatch methods.
struct IQorTxnProcessing2 : public IDispatch {
    // The online accounts as a document of ACCOUNT elements with ACCOUNTID and FI children.
    virtual HRESULT STDMETHODCALLTYPE GetOnlineAccounts(BSTR* accounts) = 0;
};

// The account manager: creates or edits the online contact of an account, or lets the user
// pick one (empty bank code and account number).
struct IMorvane : public IDispatch {
    virtual HRESULT STDMETHODCALLTYPE put_BankCode(BSTR bankCode) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_BankCode(BSTR* bankCode) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AccountNumber(BSTR account) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AccountNumber(BSTR* account) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Currency(BSTR currency) = 0;
    // success: nonzero when the contact was set up (then the bank code and account number are
    // those of the contact), 0 when the user gave up.
    virtual HRESULT STDMETHODCALLTYPE Run(long* success) = 0;
};
