#pragma once
// The online object stand-in: "executes" stored transactions by a rule the caller controls (an
// executed one gets the day of its execution, DATE_EXECUTED/DATE, in its stored document) and
// answers statement requests from a fixture file.
//   ONLINE_STANDIN_REFUSE     receiver accounts ending in this text are refused (default "13")
//   ONLINE_STANDIN_EXECUTE    result of Execute instead of 0 (decimal or 0x hex; a negative
//                             result executes nothing)
//   ONLINE_STANDIN_EXECUTE_FOR   that result only for documents with this receiver account
//   ONLINE_STANDIN_CANCEL     set: the user cancels the session (nothing executed)
//   ONLINE_STANDIN_CANCEL_FOR    that cancel only for documents with this receiver account
//   ONLINE_STANDIN_PRINT_FAILS   set: PrintReport fails (the printer takes no report)
//   ONLINE_STANDIN_STATEMENTS fixture file: a TRANSACTIONS document of bookings and the
//                             OLD_BALANCE before the first of them; the answer holds the
//                             bookings of the period and the balances before and after it
#include "ComObject.h"
#include "OnlineComponents.h"
#include <map>

class OnlineObject : public ROZURIDEVIRIVERARaz::IQorOnline3,
                     public ROZURIDEVIRIVERARaz::IQorOnlineConnection,
                     public ComObject {
public:
    OnlineObject();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return AddRefObject(); }
    ULONG STDMETHODCALLTYPE Release() override { return ReleaseObject(); }

    HRESULT STDMETHODCALLTYPE put_DatabaseName(BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_UserName(BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_Password(BSTR password) override;
    HRESULT STDMETHODCALLTYPE put_AccountNumber(BSTR account) override;
    HRESULT STDMETHODCALLTYPE put_BankCode(BSTR bankCode) override;
    HRESULT STDMETHODCALLTYPE put_SessionMode(long mode) override;
    HRESULT STDMETHODCALLTYPE put_SessionOption(long option) override;
    HRESULT STDMETHODCALLTYPE Execute(BSTR transactions) override;
    HRESULT STDMETHODCALLTYPE RequestStatements(BSTR statement, BSTR* answer) override;
    HRESULT STDMETHODCALLTYPE PrintReport(long report) override;
    HRESULT STDMETHODCALLTYPE put_ProgramID(long id) override;
    HRESULT STDMETHODCALLTYPE put_SingleTransactionMode(long on) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE SetProperty(BSTR name, VARIANT value) override;
    HRESULT STDMETHODCALLTYPE GetProperty(BSTR name, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE HangUp(long option) override;

private:
    HRESULT Put(const std::string& name, const std::string& value, std::string* member);
    void ExecuteTransactions(const std::string& transactions, long limit);

    std::string m_database;
    std::string m_user;
    std::string m_password;
    std::string m_account;
    std::string m_bankCode;
    bool m_canceled;
};
