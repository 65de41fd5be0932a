#include "OnlineXml.h"
#include "foundation/files/QvReplaceFile.h"

void OnlineCheck(HRESULT hr)
{
    if (FAILED(hr)) {
        IErrorInfo* info = NULL;
        if (GetErrorInfo(0, &info) != S_OK)
            info = NULL;
        throw _com_error(hr, info, false);
    }
}

IXMLDOMDocument2Ptr OnlineDokument()
{
    IXMLDOMDocument2Ptr doc;
    OnlineCheck(doc.CreateInstance(CLSID_DOMDocument30, NULL, CLSCTX_ALL));
    OnlineCheck(doc->put_validateOnParse(VARIANT_TRUE));
    OnlineCheck(doc->put_async(VARIANT_FALSE));
    return doc;
}

IXMLDOMDocument2Ptr OnlineDokument(const _bstr_t& xml)
{
    IXMLDOMDocument2Ptr doc = OnlineDokument();
    VARIANT_BOOL ok = VARIANT_FALSE;
    OnlineCheck(doc->loadXML(xml, &ok));
    if (ok != VARIANT_TRUE)
        OnlineCheck(E_FAIL);
    return doc;
}

IXMLDOMNodePtr OnlineKnoten(IXMLDOMNode* wurzel, const char* pfad)
{
    IXMLDOMNodePtr knoten;
    OnlineCheck(wurzel->selectSingleNode(_bstr_t(pfad), &knoten));
    return knoten;
}

CString OnlineText(IXMLDOMNode* wurzel, const char* pfad)
{
    IXMLDOMNodePtr knoten = OnlineKnoten(wurzel, pfad);
    if (!knoten)
        return CString();
    BSTR text = NULL;
    OnlineCheck(knoten->get_text(&text));
    return CString((const char*)_bstr_t(text, false));
}

namespace {

IXMLDOMNodePtr Pflichtknoten(IXMLDOMNode* wurzel, const char* pfad)
{
    IXMLDOMNodePtr knoten = OnlineKnoten(wurzel, pfad);
    if (!knoten)
        OnlineCheck(E_FAIL);
    return knoten;
}

} // namespace

void OnlineSetzeText(IXMLDOMNode* wurzel, const char* pfad, const CString& text)
{
    OnlineCheck(Pflichtknoten(wurzel, pfad)->put_text(_bstr_t((const char*)text)));
}

void OnlineSetzeAttribut(IXMLDOMNode* wurzel, const char* pfad, const char* name, const CString& wert)
{
    IXMLDOMElementPtr element = Pflichtknoten(wurzel, pfad);
    OnlineCheck(element->setAttribute(_bstr_t(name), _variant_t((const char*)wert)));
}

BSTR OnlineXmlText(IXMLDOMNode* knoten)
{
    BSTR xml = NULL;
    OnlineCheck(knoten->get_xml(&xml));
    return xml;
}

// The document's own save writes into memory; the bytes then replace the file in one step.
void OnlineSpeichere(IXMLDOMDocument* dokument, const CString& pfad)
{
    IStream* strom = NULL;
    OnlineCheck(::CreateStreamOnHGlobal(NULL, TRUE, &strom));
    HRESULT hr = dokument->save(_variant_t(static_cast<IUnknown*>(strom), true));
    HGLOBAL speicher = NULL;
    STATSTG groesse = {};
    if (SUCCEEDED(hr))
        hr = ::GetHGlobalFromStream(strom, &speicher);
    if (SUCCEEDED(hr))
        hr = strom->Stat(&groesse, STATFLAG_NONAME);
    if (SUCCEEDED(hr)) {
        DWORD fehler = 0;
        const void* bytes = ::GlobalLock(speicher);
        if (!CQvReplaceFile::WriteWhole(pfad, bytes, (size_t)groesse.cbSize.QuadPart, &fehler))
            hr = HRESULT_FROM_WIN32(fehler);
        ::GlobalUnlock(speicher);
    }
    strom->Release();
    OnlineCheck(hr);
}
