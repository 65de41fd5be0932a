#pragma once
// A small MSXML 3.0 document for the stand-in's documents; failures throw StandinFailure.
#include "ComObject.h"
#include "framework.h"
#include <vector>

class StandinXml {
public:
    explicit StandinXml(const std::string& xml);

    bool Has(const wchar_t* path) const;
    // The text of the first node of the path, empty when there is none.
    std::string Text(const wchar_t* path) const;
    std::string Attribute(const wchar_t* path, const wchar_t* name) const;
    void SetText(const wchar_t* path, const std::string& text);
    void SetAttribute(const wchar_t* path, const wchar_t* name, const std::string& value);
    // Sets the text of the element's child of that name; a missing child is created as the first.
    void SetChildText(const wchar_t* path, const wchar_t* child, const std::string& text);
    // Appends an element with a text and attributes to the node of the path.
    void AppendElement(const wchar_t* path, const wchar_t* name, const std::string& text,
                       const std::vector<std::pair<std::wstring, std::string>>& attributes);
    // The XML of every node of the path.
    std::vector<std::string> Nodes(const wchar_t* path) const;
    std::string Xml() const;

private:
    IXMLDOMNodePtr Node(const wchar_t* path) const;
    IXMLDOMNodePtr RequiredNode(const wchar_t* path) const;

    IXMLDOMDocument2Ptr m_doc;
};
