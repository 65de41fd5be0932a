#pragma once
// A theme document read with MSXML 3.0: sections below the root, items below a section.
#include "QvXmlException.h"
#include <msxml2.h>
#include <comdef.h>
#include <vector>

// The interface identifiers of MSXML for __uuidof.
__CRT_UUID_DECL(IXMLDOMNode, 0x2933BF80, 0x7B36, 0x11D2, 0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60)
__CRT_UUID_DECL(IXMLDOMDocument, 0x2933BF81, 0x7B36, 0x11D2, 0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60)
__CRT_UUID_DECL(IXMLDOMNodeList, 0x2933BF82, 0x7B36, 0x11D2, 0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60)
__CRT_UUID_DECL(IXMLDOMElement, 0x2933BF86, 0x7B36, 0x11D2, 0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60)
__CRT_UUID_DECL(IXMLDOMDocument2, 0x2933BF95, 0x7B36, 0x11D2, 0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60)
__CRT_UUID_DECL(IXMLDOMParseError, 0x3EFAA426, 0x272F, 0x11D2, 0x83, 0x6F, 0x00, 0x00, 0xF8, 0x7A, 0x77, 0x82)

_COM_SMARTPTR_TYPEDEF(IXMLDOMDocument, __uuidof(IXMLDOMDocument));
_COM_SMARTPTR_TYPEDEF(IXMLDOMDocument2, __uuidof(IXMLDOMDocument2));
_COM_SMARTPTR_TYPEDEF(IXMLDOMNode, __uuidof(IXMLDOMNode));
_COM_SMARTPTR_TYPEDEF(IXMLDOMNodeList, __uuidof(IXMLDOMNodeList));
_COM_SMARTPTR_TYPEDEF(IXMLDOMElement, __uuidof(IXMLDOMElement));
_COM_SMARTPTR_TYPEDEF(IXMLDOMParseError, __uuidof(IXMLDOMParseError));

namespace QvXmlClass {

// One element of a document.
class CQvXmlNode
{
public:
    explicit CQvXmlNode(IXMLDOMNode* node);

    // The first child element of that name; raises when there is none.
    CQvXmlNode Child(const char* name) const;
    // Every child element of that name, in document order.
    std::vector<CQvXmlNode> Children(const char* name) const;
    // The text of the element and its descendants, in the ANSI code page.
    CString Text() const;
    // False when the element has no attribute of that name.
    bool GetAttribute(const char* name, CString& value) const;

private:
    bool FindChild(const char* name, IXMLDOMNodePtr& found) const;

    IXMLDOMNodePtr m_node;
};

class CQvXmlDocument
{
public:
    // Initialises COM on the calling thread and creates the parser.
    CQvXmlDocument();

    void LoadFile(const CString& path);
    // An empty text loads nothing.
    void LoadText(const CString& text);

    // A section directly below the root element.
    CQvXmlNode Section(const char* name) const;

private:
    void UseXPath();
    void CheckParseResult(VARIANT_BOOL loaded);

    IXMLDOMDocumentPtr m_document;
};

} // namespace QvXmlClass
