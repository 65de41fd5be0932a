#pragma once
// A small XML reader of the tests' own, for reading back the files the system writes (the
// grid's XML export, the SpreadsheetML workbooks of the Excel stand-in) without the XML parser
// that wrote them. It reads elements with their attributes in order, character data with the
// five entities and character references, CDATA sections; comments, processing instructions
// and the document type are read over. Line ends in the text are normalised as XML requires
// (CR LF and a lone CR become LF); a character reference keeps its CR. The bytes are UTF-8
// where they are valid UTF-8 and ISO-8859-1 otherwise (MSXML under Wine writes UTF-8 whatever
// the declaration names); names and texts come out in code page 1252, a character it lacks
// as "?".
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct XmlElement {
    std::string name;   // with its prefix, as written ("ss:Data")
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::string text;   // the character data directly inside, in order

    // The attribute's value; the fallback when the element has none.
    std::string Attribute(const std::string& attribute, const std::string& fallback = "") const;
    bool HasAttribute(const std::string& attribute) const;
    // The children of this name (without a prefix: the local name matches any prefix).
    std::vector<const XmlElement*> Children(const std::string& child) const;
    // The first child of this name; null when there is none.
    const XmlElement* Child(const std::string& child) const;
};

struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The document element of the text; XmlError with the place for text that is not well formed.
XmlElement ParseXml(const std::string& bytes);
// The same for a file's bytes; XmlError when the file cannot be read.
XmlElement ParseXmlFile(const std::string& path);
