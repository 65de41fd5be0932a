#include "OnlineXml.h"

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
