/*
 * Wraps one MSXML 3.0 DOM document parsed from UTF-8 text. Readers take XPath paths and give empty
 * text for missing nodes, while writers need their node to exist and throw StandinFailure through
 * Fail otherwise. Text crosses into MSXML as UTF-16 through Wide and back through Utf8. Nodes
 * returns copies of each node's XML, which callers parse again as separate documents.
 */
#include "StandinXml.h"

StandinXml::StandinXml(const std::string& xml)
{
    if (FAILED(m_doc.CreateInstance(CLSID_DOMDocument30, NULL, CLSCTX_INPROC_SERVER)))
        Fail("MSXML 3.0 nicht verf\xC3\xBCgbar");
    // Synchronous loading means the document is complete when loadXML returns.
    m_doc->put_async(VARIANT_FALSE);
    VARIANT_BOOL ok = VARIANT_FALSE;
    _bstr_t text(Wide(xml).c_str());
    // A parse error can return a success code with ok false, so both are checked. The message
    // quotes at most the first 80 bytes.
    if (FAILED(m_doc->loadXML(text, &ok)) || ok != VARIANT_TRUE)
        Fail("Dokument ist kein g\xC3\xBCltiges XML: " + xml.substr(0, 80));
}

IXMLDOMNodePtr StandinXml::Node(const wchar_t* path) const
{
    IXMLDOMNodePtr node;
    // Only the first match is taken; no match leaves node null.
    m_doc->selectSingleNode(_bstr_t(path), &node);
    return node;
}

IXMLDOMNodePtr StandinXml::RequiredNode(const wchar_t* path) const
{
    IXMLDOMNodePtr node = Node(path);
    if (!node)
        Fail("Knoten fehlt: " + Utf8(path));
    return node;
}

bool StandinXml::Has(const wchar_t* path) const
{
    return Node(path) ? true : false;
}

std::string StandinXml::Text(const wchar_t* path) const
{
    IXMLDOMNodePtr node = Node(path);
    if (!node)
        return std::string();
    BSTR text = NULL;
    node->get_text(&text);
    std::string result = Utf8(text);
    SysFreeString(text);
    return result;
}

std::string StandinXml::Attribute(const wchar_t* path, const wchar_t* name) const
{
    // Assigning to the element pointer queries IXMLDOMElement, so a path to a node that is not an
    // element also gives empty text.
    IXMLDOMElementPtr element = Node(path);
    if (!element)
        return std::string();
    VARIANT value;
    VariantInit(&value);
    element->getAttribute(_bstr_t(name), &value);
    // A missing attribute does not come back as VT_BSTR and so gives empty text.
    std::string result = value.vt == VT_BSTR ? Utf8(value.bstrVal) : std::string();
    VariantClear(&value);
    return result;
}

void StandinXml::SetText(const wchar_t* path, const std::string& text)
{
    RequiredNode(path)->put_text(_bstr_t(Wide(text).c_str()));
}

void StandinXml::SetAttribute(const wchar_t* path, const wchar_t* name, const std::string& value)
{
    IXMLDOMElementPtr element = RequiredNode(path);
    element->setAttribute(_bstr_t(name), _variant_t(Wide(value).c_str()));
}

void StandinXml::SetChildText(const wchar_t* path, const wchar_t* child, const std::string& text)
{
    IXMLDOMNodePtr parent = RequiredNode(path);
    IXMLDOMNodePtr node;
    parent->selectSingleNode(_bstr_t(child), &node);
    if (!node) {
        IXMLDOMElementPtr element;
        if (FAILED(m_doc->createElement(_bstr_t(child), &element)))
            Fail("Element kann nicht angelegt werden: " + Utf8(child));
        IXMLDOMNodePtr first, inserted;
        parent->get_firstChild(&first);
        // The new element goes in before the first child, or is appended when there is none, so a
        // created child always comes first.
        HRESULT hr = first ? parent->insertBefore(element, _variant_t((IUnknown*)first.GetInterfacePtr()), &inserted)
                           : parent->appendChild(element, &inserted);
        if (FAILED(hr))
            Fail("Element kann nicht eingef\xC3\xBCgt werden: " + Utf8(child));
        node = inserted;
    }
    // put_text replaces all of the node's content with this one text.
    node->put_text(_bstr_t(Wide(text).c_str()));
}

void StandinXml::AppendElement(const wchar_t* path, const wchar_t* name, const std::string& text,
                               const std::vector<std::pair<std::wstring, std::string>>& attributes)
{
    IXMLDOMNodePtr parent = RequiredNode(path);
    IXMLDOMElementPtr element;
    IXMLDOMNodePtr appended;
    if (FAILED(m_doc->createElement(_bstr_t(name), &element)) || FAILED(parent->appendChild(element, &appended)))
        Fail("Element kann nicht angeh\xC3\xA4ngt werden: " + Utf8(name));
    element->put_text(_bstr_t(Wide(text).c_str()));
    for (const auto& attribute : attributes)
        element->setAttribute(_bstr_t(attribute.first.c_str()), _variant_t(Wide(attribute.second).c_str()));
}

std::vector<std::string> StandinXml::Nodes(const wchar_t* path) const
{
    std::vector<std::string> result;
    IXMLDOMNodeListPtr list;
    // A failed selection leaves list null and count 0, which gives an empty vector.
    m_doc->selectNodes(_bstr_t(path), &list);
    long count = 0;
    if (list)
        list->get_length(&count);
    for (long i = 0; i < count; ++i) {
        IXMLDOMNodePtr node;
        list->get_item(i, &node);
        BSTR xml = NULL;
        node->get_xml(&xml);
        // Each node's XML is copied out, so later changes to this document do not reach the
        // returned texts.
        result.push_back(Utf8(xml));
        SysFreeString(xml);
    }
    return result;
}

std::string StandinXml::Xml() const
{
    BSTR xml = NULL;
    m_doc->get_xml(&xml);
    std::string result = Utf8(xml);
    SysFreeString(xml);
    return result;
}
