/*
 * Builds XML markup by appending to one std::string. Open writes only "<name", so Attribute calls
 * must come between Open and CloseStart. Element writes a whole typed element in one call, and
 * Escaped is applied to values but not to names.
 */
#include "grid/filter/FilterXmlText.h"

void CFilterXmlText::Open(const char* name)
{
    m_text += '<';
    m_text += name;
}

void CFilterXmlText::Attribute(const char* name, const CString& value)
{
    m_text += ' ';
    m_text += name;
    m_text += "=\"";
    Escaped(value);
    m_text += '"';
}

void CFilterXmlText::CloseStart()
{
    m_text += '>';
}

void CFilterXmlText::Close(const char* name)
{
    m_text += "</";
    m_text += name;
    m_text += '>';
}

void CFilterXmlText::Element(const CString& name, const char* type, const CString& value)
{
    m_text += '<';
    m_text += (LPCTSTR)name;
    m_text += " dt:dt=\"";
    m_text += type;
    m_text += "\">";
    Escaped(value);
    m_text += "</";
    m_text += (LPCTSTR)name;
    m_text += '>';
}

// Markup characters as entities; control characters XML cannot carry are left out.
void CFilterXmlText::Escaped(const CString& value)
{
    for (int i = 0; i < value.GetLength(); ++i) {
        unsigned char ch = (unsigned char)value[i];
        switch (ch) {
        case '&': m_text += "&amp;"; break;
        case '<': m_text += "&lt;"; break;
        case '>': m_text += "&gt;"; break;
        case '"': m_text += "&quot;"; break;
        // An XML parser would normalise a literal CR, so the character reference is what keeps it.
        case '\r': m_text += "&#13;"; break;
        default:
            if (ch >= 0x20 || ch == '\t' || ch == '\n')
                m_text += (char)ch;
        }
    }
}

std::wstring CFilterXmlText::Wide() const
{
    // Each code page 1252 byte becomes one UTF-16 unit, so the byte count is enough room. A failed
    // conversion returns 0 and yields an empty string.
    std::wstring wide(m_text.size(), L'\0');
    int n = MultiByteToWideChar(1252, 0, m_text.data(), (int)m_text.size(), &wide[0], (int)wide.size());
    wide.resize(n > 0 ? n : 0);
    return wide;
}
