#include "BankCodeLookup.h"

#include <sstream>

void BankCodeLookupTest::SetUp()
{
    ASSERT_TRUE(SUCCEEDED(CoInitialize(NULL)));
    m_lock.reset(new StandinLock("QvBankCodeStandinRegistry"));
    ASSERT_TRUE(m_lock->Held());
    ASSERT_EQ(S_OK, CallStandinEntry("BankCodeStandin.dll", "DllRegisterServer"));
    SetEnvironmentVariableA("BANKCODE_STANDIN_REFUSE", NULL);
    SetEnvironmentVariableA("BANKCODE_STANDIN_LOG", m_dir.File("calls.log").c_str());
}

void BankCodeLookupTest::TearDown()
{
    SetEnvironmentVariableA("BANKCODE_STANDIN_REFUSE", NULL);
    SetEnvironmentVariableA("BANKCODE_STANDIN_LOG", NULL);
    m_lock.reset();
    CoUninitialize();
}

IDispatchPtr BankCodeLookupTest::CreateLookup()
{
    IUnknownPtr control;
    if (FAILED(control.CreateInstance(CLSID_QorBlzLookup, NULL, CLSCTX_INPROC_SERVER)))
        return IDispatchPtr();
    IDispatch* lookup = NULL;
    if (FAILED(control->QueryInterface(DIID_QorBlzLookup, (void**)&lookup)))
        return IDispatchPtr();
    return IDispatchPtr(lookup, false);
}

_variant_t BankCodeLookupTest::CallMethod(IDispatch* lookup, DISPID id, _variant_t argument, VARTYPE answer)
{
    DISPPARAMS params = {&argument, NULL, 1, 0};
    _variant_t result;
    EXPECT_EQ(S_OK, lookup->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result, NULL, NULL));
    EXPECT_EQ(answer, result.vt);
    return result;
}

std::wstring BankCodeLookupTest::BankName(IDispatch* lookup, long code)
{
    _variant_t name = CallMethod(lookup, QORBLZ_DISPID_BANK_NAME, _variant_t(code, VT_I4), VT_BSTR);
    return name.vt == VT_BSTR ? std::wstring(name.bstrVal, SysStringLen(name.bstrVal)) : L"<Fehler>";
}

long BankCodeLookupTest::BankCode(IDispatch* lookup, const std::wstring& name)
{
    _variant_t code = CallMethod(lookup, QORBLZ_DISPID_BANK_CODE, _variant_t(name.c_str()), VT_I4);
    return code.vt == VT_I4 ? code.lVal : -1;
}

HRESULT BankCodeLookupTest::PutLong(IDispatch* lookup, DISPID id, long value)
{
    _variant_t argument(value, VT_I4);
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params = {&argument, &named, 1, 1};
    return lookup->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, NULL, NULL, NULL);
}

long BankCodeLookupTest::GetLong(IDispatch* lookup, DISPID id)
{
    DISPPARAMS none = {NULL, NULL, 0, 0};
    _variant_t result;
    EXPECT_EQ(S_OK, lookup->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &result, NULL, NULL));
    return result.vt == VT_I4 ? result.lVal : -1;
}

std::vector<std::string> BankCodeLookupTest::Calls() const
{
    std::vector<std::string> lines;
    std::istringstream text(m_dir.Read("calls.log"));
    std::string line;
    while (std::getline(text, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string BankCodeLookupTest::Ansi(const std::wstring& text)
{
    std::string ansi(WideCharToMultiByte(CP_ACP, 0, text.data(), (int)text.size(), NULL, 0, NULL, NULL), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), (int)text.size(), &ansi[0], (int)ansi.size(), NULL, NULL);
    return ansi;
}
