/*
 * Declares the dispatch object that answers GetOnlineAccounts; its destructor is private, so an
 * instance ends only through Release of the reference-counting base.
 */
#pragma once
// The transaction-processing stand-in ("Quorvel.QorTxnProcessing2"): lists the installation's
// online accounts.
#include "AccountsObject.h"
#include "OnlineComponents.h"

class TxnProcessing : public AccountsObject<IQorTxnProcessing2, &IID_IQorTxnProcessing2> {
public:
    TxnProcessing();

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                        UINT*) override;
    STDMETHODIMP GetOnlineAccounts(BSTR* accounts) override;

private:
    ~TxnProcessing() override;
};
