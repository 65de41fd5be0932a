/*
 * Implements the account-manager object behind a dispatch interface: Invoke routes the member ids
 * of the name table to the typed put and get methods through InvokeText, which turns the single
 * argument into text and hands text results back in the VARIANT. Bank code, account number and
 * currency are kept as strings between calls and are read only when Run is called. Run takes the
 * given pair, or one picked from an environment setting or the online account list, and appends it
 * to that list. Each call writes a line to the call record.
 */
#include "AccountManager.h"
#include "OnlineAccountList.h"
#include "StandinRecord.h"

#include <stdexcept>

namespace {

// Ids start at 1 and count up: BankCode 1, AccountNumber 2, Currency 3, Run 4; Invoke switches on
// the same values.
enum { kBankCode = 1, kAccountNumber, kCurrency, kRun };
const AccountsMember kManagerMembers[] = {
    {L"BankCode", kBankCode}, {L"AccountNumber", kAccountNumber}, {L"Currency", kCurrency}, {L"Run", kRun}};
const wchar_t kManagerSource[] = L"Morvane";

} // namespace

AccountManager::AccountManager() : AccountsObject(AccountsMembers{kManagerMembers, sizeof(kManagerMembers) / sizeof(kManagerMembers[0])})
{
    AccountsRecord(L"Morvane Create");
}

AccountManager::~AccountManager()
{
    AccountsRecord(L"Morvane Release");
}

HRESULT AccountManager::InvokeText(WORD flags, DISPPARAMS* params, VARIANT* result,
                                   HRESULT (STDMETHODCALLTYPE AccountManager::*put)(BSTR), HRESULT (STDMETHODCALLTYPE AccountManager::*get)(BSTR*))
{
    // A put is served before the getter is checked, so Currency, which has no getter, still takes
    // assignments; the argument is freed afterwards because Put keeps its own std::wstring.
    if (flags & DISPATCH_PROPERTYPUT) {
        BSTR text = NULL;
        HRESULT hr = AccountsTextArgument(params, &text);
        if (SUCCEEDED(hr))
            hr = (this->*put)(text);
        SysFreeString(text);
        return hr;
    }
    // A null getter, or any access that is not a property get, answers DISP_E_MEMBERNOTFOUND.
    if (get == NULL || !(flags & DISPATCH_PROPERTYGET))
        return DISP_E_MEMBERNOTFOUND;
    BSTR text = NULL;
    HRESULT hr = (this->*get)(&text);
    if (SUCCEEDED(hr))
        AccountsReturnText(result, text);
    return hr;
}

STDMETHODIMP AccountManager::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                    EXCEPINFO*, UINT*)
{
    if (result != NULL)
        VariantInit(result);
    switch (id) {
    case kBankCode:
        return InvokeText(flags, params, result, &AccountManager::put_BankCode, &AccountManager::get_BankCode);
    case kAccountNumber:
        return InvokeText(flags, params, result, &AccountManager::put_AccountNumber,
                          &AccountManager::get_AccountNumber);
    case kCurrency:
        return InvokeText(flags, params, result, &AccountManager::put_Currency, NULL);
    case kRun:
        // Run is reachable only as a method; a property access on id 4 falls through to
        // DISP_E_MEMBERNOTFOUND.
        if (flags & DISPATCH_METHOD) {
            long success = 0;
            HRESULT hr = Run(&success);
            if (SUCCEEDED(hr) && result != NULL) {
                result->vt = VT_I4;
                result->lVal = success;
            }
            return hr;
        }
        break;
    }
    return DISP_E_MEMBERNOTFOUND;
}

STDMETHODIMP AccountManager::put_BankCode(BSTR bankCode)
{
    return Put(L"BankCode", m_bankCode, bankCode);
}

STDMETHODIMP AccountManager::get_BankCode(BSTR* bankCode)
{
    return Get(L"BankCode", m_bankCode, bankCode);
}

STDMETHODIMP AccountManager::put_AccountNumber(BSTR account)
{
    return Put(L"AccountNumber", m_account, account);
}

STDMETHODIMP AccountManager::get_AccountNumber(BSTR* account)
{
    return Get(L"AccountNumber", m_account, account);
}

STDMETHODIMP AccountManager::put_Currency(BSTR currency)
{
    return Put(L"Currency", m_currency, currency);
}

HRESULT AccountManager::Put(const wchar_t* name, std::wstring& member, BSTR value)
{
    member = StandinText(value);
    AccountsRecord(std::wstring(L"Morvane put_") + name + L"(" + member + L")");
    return S_OK;
}

HRESULT AccountManager::Get(const wchar_t* name, const std::wstring& member, BSTR* value)
{
    if (value == NULL)
        return E_POINTER;
    AccountsRecord(std::wstring(L"Morvane get_") + name + L" = " + member);
    *value = SysAllocStringLen(member.data(), (UINT)member.size());
    return S_OK;
}

bool AccountManager::Pick()
{
    // A setting such as "12345678/0001" splits at the first slash into bank code and account and
    // wins over the list; a setting without a slash falls back to the first listed account.
    std::wstring pick = AccountsSetting(L"MORVANE_STANDIN_PICK");
    size_t slash = pick.find(L'/');
    if (slash != std::wstring::npos) {
        m_bankCode = pick.substr(0, slash);
        m_account = pick.substr(slash + 1);
        return true;
    }
    std::vector<OnlineAccount> listed = ReadOnlineAccounts();
    if (listed.empty())
        return false;
    m_bankCode = listed.front().bankCode;
    m_account = listed.front().number;
    return true;
}

STDMETHODIMP AccountManager::Run(long* success)
{
    if (success == NULL)
        return E_POINTER;
    *success = 0;
    try {
        // With only one of the two set, the pair is neither given nor none, so Run answers 0
        // without picking.
        bool given = !m_bankCode.empty() && !m_account.empty();
        bool none = m_bankCode.empty() && m_account.empty();
        if (AccountsSetting(L"MORVANE_STANDIN_RUN") != L"abbrechen" && (given || (none && Pick()))) {
            // AddOnlineAccount skips pairs already listed, so repeating Run for the same pair
            // answers 1 again without adding a second line.
            AddOnlineAccount(OnlineAccount{m_bankCode, m_account});
            *success = 1;
        }
        AccountsRecord(L"Morvane Run = " + std::to_wstring(*success) + L" (" + m_bankCode + L"/" + m_account + L")");
        return S_OK;
    } catch (const std::exception& error) {
        return AccountsFailure(kManagerSource, error.what());
    }
}
