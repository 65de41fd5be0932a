#pragma once
// A theme document read with MSXML 3.0: sections below the root, items below a section.
#include "QvXmlException.h"
#include <vector>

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

    // The file of exactly this name (no URL); one that cannot be read raises the parse error's
    // text with the system's reason and the path.
    void LoadFile(const CString& path);
    // An empty text loads nothing.
    void LoadText(const CString& text);

    // A section directly below the root element.
    CQvXmlNode Section(const char* name) const;

private:
    void UseXPath();
    void CheckParseResult(VARIANT_BOOL loaded);
    static void RaiseParseError(const CString& reason, const CString& source, long line, long position,
                                HRESULT code);

    IXMLDOMDocumentPtr m_document;
};

} // namespace QvXmlClass
