#include "QvXmlDocument.h"
#include "ComText.h"
#include <string.h>

namespace QvXmlClass {

using Quorvel::UI::AllocBstr;
using Quorvel::UI::BstrToAnsi;

namespace {

bool HasElementName(IXMLDOMNode* node, const char* name)
{
    DOMNodeType type = NODE_INVALID;
    if (FAILED(node->get_nodeType(&type)) || type != NODE_ELEMENT)
        return false;
    BSTR nodeName = NULL;
    if (FAILED(node->get_nodeName(&nodeName)))
        return false;
    bool same = BstrToAnsi(nodeName) == name;
    SysFreeString(nodeName);
    return same;
}

IXMLDOMNodeListPtr ChildList(IXMLDOMNode* node)
{
    IXMLDOMNodeListPtr list;
    if (FAILED(node->get_childNodes(&list)) || !list)
        RaiseXmlError("Nodelist not initialized!");
    return list;
}

// The system's text for an error, without the line end it brings.
CString SystemErrorText(HRESULT code)
{
    char* text = NULL;
    CString result;
    if (FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       NULL, (DWORD)code, 0, (LPSTR)&text, 0, NULL) != 0) {
        result = text;
        LocalFree(text);
    }
    result.TrimRight("\r\n");
    if (result.IsEmpty())
        result.Format("0x%08lX", (unsigned long)code);
    return result;
}

} // namespace

CQvXmlNode::CQvXmlNode(IXMLDOMNode* node) : m_node(node)
{
}

bool CQvXmlNode::FindChild(const char* name, IXMLDOMNodePtr& found) const
{
    IXMLDOMNodeListPtr list = ChildList(m_node);
    long count = 0;
    list->get_length(&count);
    for (long i = 0; i < count; ++i) {
        IXMLDOMNodePtr child;
        if (FAILED(list->get_item(i, &child)) || !child)
            RaiseXmlError("Current node doesn't exist!");
        if (HasElementName(child, name)) {
            found = child;
            return true;
        }
    }
    return false;
}

CQvXmlNode CQvXmlNode::Child(const char* name) const
{
    IXMLDOMNodePtr found;
    if (!FindChild(name, found))
        RaiseXmlError("XML Element not initialized!");
    return CQvXmlNode(found);
}

std::vector<CQvXmlNode> CQvXmlNode::Children(const char* name) const
{
    std::vector<CQvXmlNode> result;
    IXMLDOMNodeListPtr list = ChildList(m_node);
    long count = 0;
    list->get_length(&count);
    for (long i = 0; i < count; ++i) {
        IXMLDOMNodePtr child;
        if (FAILED(list->get_item(i, &child)) || !child)
            RaiseXmlError("Current node doesn't exist!");
        if (HasElementName(child, name))
            result.push_back(CQvXmlNode(child));
    }
    return result;
}

CString CQvXmlNode::Text() const
{
    BSTR text = NULL;
    if (FAILED(m_node->get_text(&text)))
        return CString();
    CString result = BstrToAnsi(text);
    SysFreeString(text);
    return result;
}

bool CQvXmlNode::GetAttribute(const char* name, CString& value) const
{
    if (name == NULL || *name == 0)
        RaiseXmlError("Invalid attribute string!");
    IXMLDOMElementPtr element = m_node;
    if (!element)
        return false;
    _bstr_t attributeName(AllocBstr(name), false);
    _variant_t attribute;
    if (element->getAttribute(attributeName, &attribute) != S_OK || attribute.vt != VT_BSTR)
        return false;
    value = BstrToAnsi(attribute.bstrVal);
    return true;
}

CQvXmlDocument::CQvXmlDocument()
{
    CoInitialize(NULL);
    HRESULT hr = CoCreateInstance(CLSID_DOMDocument30, NULL, CLSCTX_ALL, IID_IXMLDOMDocument,
                                  reinterpret_cast<void**>(&m_document));
    if (SUCCEEDED(hr))
        hr = OleRun(m_document);
    if (FAILED(hr) || !m_document)
        RaiseXmlError("Could not create XML Parser");
    m_document->put_async(VARIANT_FALSE);
    m_document->put_validateOnParse(VARIANT_FALSE);
    m_document->put_resolveExternals(VARIANT_FALSE);
    UseXPath();
}

void CQvXmlDocument::UseXPath()
{
    IXMLDOMDocument2Ptr document2 = m_document;
    if (document2 && FAILED(document2->setProperty(_bstr_t(L"SelectionLanguage"), _variant_t(L"XPath"))))
        RaiseXmlError("Failed to set SelectionLangauge for XMLParser to XPath");
}

// The file of exactly this name; one that cannot be read fails like a document that does not parse.
void CQvXmlDocument::LoadFile(const CString& path)
{
    VARIANT_BOOL loaded = VARIANT_FALSE;
    const HRESULT read = LoadXmlFile(m_document, path, &loaded);
    if (FAILED(read))
        RaiseParseError(SystemErrorText(read), path, 0, 0, read);
    CheckParseResult(loaded);
}

void CQvXmlDocument::LoadText(const CString& text)
{
    if (text.IsEmpty())
        return;
    VARIANT_BOOL loaded = VARIANT_FALSE;
    m_document->loadXML(_bstr_t(AllocBstr(text), false), &loaded);
    CheckParseResult(loaded);
}

void CQvXmlDocument::CheckParseResult(VARIANT_BOOL loaded)
{
    IXMLDOMParseErrorPtr error;
    long code = 0;
    if (SUCCEEDED(m_document->get_parseError(&error)) && error)
        error->get_errorCode(&code);
    if (code >= 0 && loaded != VARIANT_FALSE)
        return;
    BSTR reason = NULL, source = NULL;
    long line = 0, position = 0;
    if (error) {
        error->get_reason(&reason);
        error->get_srcText(&source);
        error->get_line(&line);
        error->get_linepos(&position);
    }
    const CString reasonText = BstrToAnsi(reason), sourceText = BstrToAnsi(source);
    SysFreeString(reason);
    SysFreeString(source);
    RaiseParseError(reasonText, sourceText, line, position, code < 0 ? (HRESULT)code : E_FAIL);
}

void CQvXmlDocument::RaiseParseError(const CString& reason, const CString& source, long line, long position,
                                     HRESULT code)
{
    CString description;
    description.Format("XML ParseError:\r\nDescription: %s\r\nSource: %s\r\nLine: %d\r\nPos: %d",
                       (LPCTSTR)reason, (LPCTSTR)source, (int)line, (int)position);
    RaiseXmlError(description, code);
}

CQvXmlNode CQvXmlDocument::Section(const char* name) const
{
    IXMLDOMElementPtr root;
    if (FAILED(m_document->get_documentElement(&root)) || !root)
        RaiseXmlError("XML Document is empty!");
    if (name == NULL || *name == 0)
        RaiseXmlError("Invalid format string!");
    return CQvXmlNode(root).Child(name);
}

} // namespace QvXmlClass
