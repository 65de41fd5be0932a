#pragma once
// The account-manager stand-in (Morvane): given a bank code and an account number its run sets
// up the account's online contact, which adds the account to the installation's online accounts;
// given neither, the user picks an existing contact. What the "user" does is set by the
// environment:
//   MORVANE_STANDIN_RUN=abbrechen  the user gives up: the run answers 0 and changes nothing;
//   MORVANE_STANDIN_PICK=<bank code>/<account>  the contact picked when none was given (without
//                                   it the first online account listed; none listed answers 0).
#include "AccountsObject.h"
#include "OnlineComponents.h"

class AccountManager : public AccountsObject<IMorvane, &IID_IMorvane> {
public:
    AccountManager();

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                        UINT*) override;

    STDMETHODIMP put_BankCode(BSTR bankCode) override;
    STDMETHODIMP get_BankCode(BSTR* bankCode) override;
    STDMETHODIMP put_AccountNumber(BSTR account) override;
    STDMETHODIMP get_AccountNumber(BSTR* account) override;
    STDMETHODIMP put_Currency(BSTR currency) override;
    STDMETHODIMP Run(long* success) override;

private:
    ~AccountManager() override;
    HRESULT Put(const wchar_t* name, std::wstring& member, BSTR value);
    HRESULT Get(const wchar_t* name, const std::wstring& member, BSTR* value);
    // The contact the user picks when none was given; false when there is none.
    bool Pick();
    HRESULT InvokeText(WORD flags, DISPPARAMS* params, VARIANT* result, HRESULT (STDMETHODCALLTYPE AccountManager::*put)(BSTR),
                       HRESULT (STDMETHODCALLTYPE AccountManager::*get)(BSTR*));

    std::wstring m_bankCode;
    std::wstring m_account;
    std::wstring m_currency;
};
