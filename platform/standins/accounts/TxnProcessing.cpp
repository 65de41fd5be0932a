/*
 * Implements the transaction-processing dispatch object with one member, GetOnlineAccounts,
 * reachable as a method or as a property get. The text it gives is either a fixed answer from an
 * environment setting or the document built from the online account list; a read failure becomes
 * E_FAIL with error information.
 */
#include "TxnProcessing.h"
#include "OnlineAccountList.h"

#include <stdexcept>

namespace {
const DISPID kGetOnlineAccounts = 1;
const AccountsMember kTxnMembers[] = {{L"GetOnlineAccounts", kGetOnlineAccounts}};
const wchar_t kTxnSource[] = L"QorTxnProcessing2";
} // namespace

// The literal count 1 has to match the length of kTxnMembers.
TxnProcessing::TxnProcessing() : AccountsObject(AccountsMembers{kTxnMembers, 1})
{
    AccountsRecord(L"QorTxnProcessing2 Create");
}

TxnProcessing::~TxnProcessing()
{
    AccountsRecord(L"QorTxnProcessing2 Release");
}

STDMETHODIMP TxnProcessing::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                                   UINT*)
{
    if (id != kGetOnlineAccounts || !(flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)))
        return DISP_E_MEMBERNOTFOUND;
    BSTR accounts = NULL;
    HRESULT hr = GetOnlineAccounts(&accounts);
    if (SUCCEEDED(hr))
        AccountsReturnText(result, accounts);
    return hr;
}

STDMETHODIMP TxnProcessing::GetOnlineAccounts(BSTR* accounts)
{
    if (accounts == NULL)
        return E_POINTER;
    *accounts = NULL;
    try {
        std::wstring answer = AccountsSetting(L"TXNPROCESSING_STANDIN_ANSWER");
        // A non-empty setting replaces the list entirely, so neither the registry nor the file is
        // read, and the record shows the text instead of an account count.
        if (!answer.empty()) {
            *accounts = SysAllocString(answer.c_str());
            AccountsRecord(L"QorTxnProcessing2 GetOnlineAccounts = " + answer);
            return S_OK;
        }
        std::vector<OnlineAccount> listed = ReadOnlineAccounts();
        std::wstring document = OnlineAccountsDocument(listed);
        *accounts = SysAllocStringLen(document.data(), (UINT)document.size());
        AccountsRecord(L"QorTxnProcessing2 GetOnlineAccounts = " + std::to_wstring(listed.size()));
        return S_OK;
    } catch (const std::exception& error) {
        return AccountsFailure(kTxnSource, error.what());
    }
}
