#pragma once
// The fixture of the bank-code lookup tests: the stand-in registered in HKCR (one test process
// at a time), its call record in a file of the test's own, and calls through the dispatch
// interface as the payment dialogs make them.
#include <gtest/gtest.h>
#include "framework.h"
#include "OnlineComponents.h"
#include "StandinRegistration.h"
#include "TempDir.h"

#include <comdef.h>
#include <memory>

_COM_SMARTPTR_TYPEDEF(IUnknown, IID_IUnknown);
_COM_SMARTPTR_TYPEDEF(IDispatch, IID_IDispatch);
#include <string>
#include <vector>

class BankCodeLookupTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The control's dispatch interface, created by class id as a container creates it.
    static IDispatchPtr CreateLookup();
    // A method with one argument, whose answer must have the type given.
    static _variant_t CallMethod(IDispatch* lookup, DISPID id, _variant_t argument, VARTYPE answer);
    // Method 10 (bank code as VT_I4): the bank's name.
    static std::wstring BankName(IDispatch* lookup, long code);
    // Method 5 (bank name as VT_BSTR): the bank code.
    static long BankCode(IDispatch* lookup, const std::wstring& name);
    static HRESULT PutLong(IDispatch* lookup, DISPID id, long value);
    static long GetLong(IDispatch* lookup, DISPID id);
    // The lines of the call record.
    std::vector<std::string> Calls() const;
    static std::string Ansi(const std::wstring& text);

    TempDir m_dir;

private:
    std::unique_ptr<StandinLock> m_lock;
};
