// COM support: the compiler's string and variant classes with the framework's helpers,
// COleVariant, COleDispatchDriver against a recording dispatch object and against MSXML,
// and the MSXML 3.0 identifiers and smart pointers.
#include <gtest/gtest.h>
#include "core/core.h"
#include <vector>

namespace {

struct ComInit
{
    ComInit() { EXPECT_TRUE(AfxOleInit()); }
    ~ComInit() { OleUninitialize(); }
};

// Records the last call and answers by dispatch id:
// 1 returns the sum of its two I4 arguments; 2 fills its by-reference outputs (long*, BSTR*)
// and returns a text; 3 fails with an exception; 4 fails with E_FAIL; 5 is a property.
class CRecordingDispatch : public IDispatch
{
public:
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_nRef; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_nRef; }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IDispatch) {
            *ppv = this;
            AddRef();
            return S_OK;
        }
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) override { *pctinfo = 0; return S_OK; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD wFlags, DISPPARAMS* p, VARIANT* pResult,
                                     EXCEPINFO* pExcep, UINT*) override
    {
        m_lastId = id;
        m_lastFlags = wFlags;
        m_lastTypes.clear();
        for (UINT i = 0; i < p->cArgs; ++i)
            m_lastTypes.push_back(p->rgvarg[i].vt);
        m_nNamed = p->cNamedArgs;
        m_namedId = p->cNamedArgs ? p->rgdispidNamedArgs[0] : 0;
        switch (id) {
        case 1:
            pResult->vt = VT_I4;
            pResult->lVal = p->rgvarg[1].lVal * 10 + p->rgvarg[0].lVal; // first argument is last
            return S_OK;
        case 2:
            *p->rgvarg[1].plVal = 4711;
            *p->rgvarg[0].pbstrVal = SysAllocString(L"Konto \u00DC");
            m_lastText = p->rgvarg[2].bstrVal;
            pResult->vt = VT_BSTR;
            pResult->bstrVal = SysAllocString(L"ERR_ACCOUNT_EXIST");
            return S_OK;
        case 3:
            pExcep->wCode = 1001;
            pExcep->bstrDescription = SysAllocString(L"StarMoney ist besch\u00E4ftigt");
            pExcep->bstrSource = SysAllocString(L"Bridge");
            return DISP_E_EXCEPTION;
        case 4:
            return E_FAIL;
        case 5:
            if (wFlags & DISPATCH_PROPERTYPUT) {
                m_nProperty = p->rgvarg[0].iVal;
                return S_OK;
            }
            pResult->vt = VT_I2;
            pResult->iVal = m_nProperty;
            return S_OK;
        }
        return DISP_E_MEMBERNOTFOUND;
    }

    ULONG m_nRef = 1;
    DISPID m_lastId = 0;
    WORD m_lastFlags = 0;
    std::vector<VARTYPE> m_lastTypes;
    UINT m_nNamed = 0;
    DISPID m_namedId = 0;
    std::wstring m_lastText;
    short m_nProperty = 0;
};

DISPID IdOfName(IDispatch* pDispatch, const wchar_t* name)
{
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[1] = {const_cast<LPOLESTR>(name)};
    EXPECT_EQ(S_OK, pDispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id));
    return id;
}

VARIANT_BOOL LoadXml(IXMLDOMDocument2Ptr& doc, const char* xml)
{
    VARIANT_BOOL bLoaded = VARIANT_FALSE;
    doc->loadXML(_bstr_t(xml), &bLoaded);
    return bLoaded;
}

} // namespace

TEST(ComTest, BstrAndVariantConvertCodePage1252)
{
    _bstr_t bstr("Gr\xFC\xDF" "e \x80");
    EXPECT_EQ(0, wcscmp(L"Gr\u00FC\u00DFe \u20AC", (const wchar_t*)bstr));
    EXPECT_STREQ("Gr\xFC\xDF" "e \x80", (const char*)bstr);
    _bstr_t wide(L"\u00C4rger");
    EXPECT_STREQ("\xC4rger", (const char*)wide);
    _variant_t variant("Text");
    EXPECT_EQ(VT_BSTR, variant.vt);
    variant.ChangeType(VT_BSTR);
    EXPECT_STREQ("Text", (const char*)_bstr_t(variant));
    try {
        _com_issue_errorex(E_NOINTERFACE, NULL, IID_IUnknown);
        ADD_FAILURE();
    } catch (const _com_error& e) {
        EXPECT_EQ(E_NOINTERFACE, e.Error());
    }
}

TEST(ComTest, OleVariantHoldsAndConvertsValues)
{
    COleVariant text("Gr\xFC\xDF" "e");
    EXPECT_EQ(VT_BSTR, text.vt);
    EXPECT_EQ(0, wcscmp(L"Gr\u00FC\u00DFe", text.bstrVal));
    COleVariant number(42L);
    EXPECT_EQ(VT_I4, number.vt);
    number.ChangeType(VT_BSTR);
    EXPECT_EQ(0, wcscmp(L"42", number.bstrVal));
    EXPECT_EQ(VT_BOOL, COleVariant((short)1, VT_BOOL).vt);
    EXPECT_EQ(VARIANT_TRUE, COleVariant((short)1, VT_BOOL).boolVal);
    EXPECT_EQ(VT_DATE, COleVariant(COleDateTime(2024, 1, 2, 0, 0, 0)).vt);
    EXPECT_EQ(VT_I4, COleVariant(7).vt);
    EXPECT_TRUE(COleVariant("a") == COleVariant("a"));
    EXPECT_FALSE(COleVariant("a") == COleVariant(1L));
    COleVariant copy(text);
    EXPECT_TRUE(copy == text);
    VARIANT detached = copy.Detach();
    EXPECT_EQ(VT_EMPTY, copy.vt);
    VariantClear(&detached);
    COleVariant bad("kein Datum");
    try {
        bad.ChangeType(VT_DATE);
        ADD_FAILURE();
    } catch (COleException* e) {
        EXPECT_TRUE(FAILED(e->m_sc));
        e->Delete();
    }
}

TEST(ComTest, InvokeHelperPassesArgumentsInOrderAndReturnsResults)
{
    CRecordingDispatch object;
    COleDispatchDriver driver(&object, FALSE);
    long sum = 0;
    static const BYTE params1[] = VTS_I4 VTS_I4;
    driver.InvokeHelper(1, DISPATCH_METHOD, VT_I4, &sum, params1, 3L, 4L);
    EXPECT_EQ(34, sum);
    EXPECT_EQ((std::vector<VARTYPE>{VT_I4, VT_I4}), object.m_lastTypes);
    EXPECT_EQ(0u, object.m_nNamed);

    long properties = 0;
    BSTR account = NULL;
    CString result;
    static const BYTE params2[] = VTS_BSTR VTS_PI4 VTS_PBSTR;
    driver.InvokeHelper(2, DISPATCH_METHOD, VT_BSTR, &result, params2, "M\xFCller", &properties, &account);
    EXPECT_STREQ("ERR_ACCOUNT_EXIST", result);
    EXPECT_EQ(4711, properties);
    EXPECT_EQ(0, wcscmp(L"Konto \u00DC", account));
    EXPECT_EQ(L"M\u00FCller", object.m_lastText);
    EXPECT_EQ((std::vector<VARTYPE>{VT_BYREF | VT_BSTR, VT_BYREF | VT_I4, VT_BSTR}), object.m_lastTypes);
    SysFreeString(account);

    driver.SetProperty(5, VT_I2, 12);
    EXPECT_EQ(DISPATCH_PROPERTYPUT, object.m_lastFlags);
    EXPECT_EQ(1u, object.m_nNamed);
    EXPECT_EQ(DISPID_PROPERTYPUT, object.m_namedId);
    short value = 0;
    driver.GetProperty(5, VT_I2, &value);
    EXPECT_EQ(12, value);
    long widened = 0;
    driver.GetProperty(5, VT_I4, &widened); // converted to the requested type
    EXPECT_EQ(12, widened);
    EXPECT_EQ(&object, driver.DetachDispatch());
    EXPECT_EQ(1u, object.m_nRef);
}

TEST(ComTest, InvokeFailuresThrowOleExceptions)
{
    CRecordingDispatch object;
    COleDispatchDriver driver(&object, FALSE);
    try {
        driver.InvokeHelper(3, DISPATCH_METHOD, VT_EMPTY, NULL, NULL);
        ADD_FAILURE();
    } catch (COleDispatchException* e) {
        EXPECT_EQ(1001, e->m_wCode);
        EXPECT_STREQ("StarMoney ist besch\xE4" "ftigt", e->m_strDescription);
        EXPECT_STREQ("Bridge", e->m_strSource);
        e->Delete();
    }
    try {
        driver.InvokeHelper(4, DISPATCH_METHOD, VT_EMPTY, NULL, NULL);
        ADD_FAILURE();
    } catch (COleException* e) {
        EXPECT_EQ(E_FAIL, e->m_sc);
        e->Delete();
    }
    driver.ReleaseDispatch();
    try {
        driver.InvokeHelper(1, DISPATCH_METHOD, VT_EMPTY, NULL, NULL);
        ADD_FAILURE();
    } catch (COleException* e) {
        e->Delete();
    }
}

TEST(ComTest, CreateDispatchByProgIdAndClassId)
{
    ComInit com;
    COleException error;
    COleDispatchDriver missing;
    EXPECT_FALSE(missing.CreateDispatch("Quorvel.GibtEsNicht", &error));
    EXPECT_TRUE(FAILED(error.m_sc));
    EXPECT_EQ(nullptr, missing.m_lpDispatch);

    COleDispatchDriver doc;
    ASSERT_TRUE(doc.CreateDispatch("Msxml2.DOMDocument.3.0", &error));
    BOOL bLoaded = FALSE;
    static const BYTE params[] = VTS_BSTR;
    doc.InvokeHelper(IdOfName(doc.m_lpDispatch, L"loadXML"), DISPATCH_METHOD, VT_BOOL, &bLoaded, params,
                     "<Zahlung Betrag=\"12,50\">\xDC" "berweisung</Zahlung>");
    EXPECT_TRUE(bLoaded);
    CString text;
    doc.GetProperty(IdOfName(doc.m_lpDispatch, L"text"), VT_BSTR, &text);
    EXPECT_STREQ("\xDC" "berweisung", text);

    COleDispatchDriver byClass;
    ASSERT_TRUE(byClass.CreateDispatch(CLSID_DOMDocument30));
    EXPECT_NE(nullptr, byClass.m_lpDispatch);
}

TEST(ComTest, MsxmlSmartPointersAndIdentifiers)
{
    ComInit com;
    IXMLDOMDocument2Ptr doc;
    ASSERT_EQ(S_OK, doc.CreateInstance(CLSID_DOMDocument30));
    EXPECT_EQ(VARIANT_TRUE, LoadXml(doc, "<a><b n=\"1\">x</b><b n=\"2\">y</b></a>"));
    EXPECT_EQ(S_OK, doc->setProperty(_bstr_t("SelectionLanguage"), _variant_t("XPath")));
    IXMLDOMNodeListPtr nodes;
    ASSERT_EQ(S_OK, doc->selectNodes(_bstr_t("/a/b[@n='2']"), &nodes));
    long count = 0;
    nodes->get_length(&count);
    EXPECT_EQ(1, count);
    IXMLDOMNodePtr node;
    nodes->get_item(0, &node);
    IXMLDOMElementPtr element = node; // QueryInterface through the smart pointer
    ASSERT_NE(nullptr, element.GetInterfacePtr());
    BSTR text = NULL;
    element->get_text(&text);
    EXPECT_EQ(0, wcscmp(L"y", text));
    SysFreeString(text);

    IXSLTemplatePtr xslt;
    ASSERT_EQ(S_OK, xslt.CreateInstance(CLSID_XSLTemplate30));
    IXMLDOMDocument2Ptr style;
    ASSERT_EQ(S_OK, style.CreateInstance(CLSID_FreeThreadedDOMDocument30));
    EXPECT_EQ(VARIANT_TRUE, LoadXml(style,
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:output method=\"text\"/><xsl:template match=\"/\"><xsl:value-of select=\"count(//b)\"/>"
        "</xsl:template></xsl:stylesheet>"));
    ASSERT_EQ(S_OK, xslt->putref_stylesheet(style));
    IXSLProcessorPtr processor;
    ASSERT_EQ(S_OK, xslt->createProcessor(&processor));
    processor->put_input(_variant_t((IUnknown*)doc));
    VARIANT_BOOL done = VARIANT_FALSE;
    processor->transform(&done);
    _variant_t output;
    processor->get_output(&output);
    EXPECT_STREQ("2", (const char*)_bstr_t(output));

    IXMLDOMParseErrorPtr parseError;
    EXPECT_EQ(VARIANT_FALSE, LoadXml(doc, "<kaputt>"));
    doc->get_parseError(&parseError);
    long code = 0;
    parseError->get_errorCode(&code);
    EXPECT_NE(0, code);
}
