#pragma once
// The text of the search mirror, written element by element (code page 1252) and handed to
// the DOM in one piece, which is far faster than one DOM call per cell.
#include <string>
#include "framework.h"

class CFilterXmlText {
public:
    void Open(const char* name);
    void Attribute(const char* name, const CString& value);
    void CloseStart();
    void Close(const char* name);
    // <name dt:dt="type">value</name>
    void Element(const CString& name, const char* type, const CString& value);
    const std::string& Text() const { return m_text; }
    // The text as UTF-16 for loadXML.
    std::wstring Wide() const;

private:
    void Escaped(const CString& value);
    std::string m_text;
};
