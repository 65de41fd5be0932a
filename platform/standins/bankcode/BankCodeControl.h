#pragma once
// The bank-code lookup stand-in: an ActiveX control with the lookup's dispatch interface
// (the edit ids as properties 1 and 2, bank name of a code by method 10, code of a bank name by
// method 5) answering from the bank-code list, activated in place in a child window that shows
// the bank last found. Every call is recorded in the file named by BANKCODE_STANDIN_LOG.
#include "OnlineComponents.h"
#include "StandinControl.h"

#include <string>

class BankCodeControl : public IDispatch, public StandinControl {
public:
    BankCodeControl();
    static LONG Alive();

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    // IDispatch: the members by their ids only
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                        EXCEPINFO* excepInfo, UINT* argErr) override;

    void Paint(HDC dc) override;

private:
    ~BankCodeControl() override;
    void Record(const std::wstring& line) override;
    // One member; throws BankCodeFault.
    void Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result);
    void EditIdProperty(DISPID id, long& value, WORD flags, const DISPPARAMS& params, VARIANT* result);
    void BankName(const DISPPARAMS& params, VARIANT* result);
    void BankCode(const DISPPARAMS& params, VARIANT* result);
    void Show(const std::wstring& text);

    LONG m_refs;
    long m_blzEdit;
    long m_bankEdit;
    std::wstring m_shown;
};
