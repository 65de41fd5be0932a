#include "XmlReader.h"
#include <windows.h>
#include <fstream>
#include <sstream>

namespace {

// The bytes as code points: UTF-8 where the whole text is valid UTF-8, else ISO-8859-1.
std::u32string Decode(const std::string& bytes)
{
    std::u32string out;
    size_t i = 0;
    bool valid = true;
    while (i < bytes.size() && valid) {
        unsigned char lead = (unsigned char)bytes[i];
        int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || i + extra >= bytes.size()) {
            valid = false;
            break;
        }
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char next = (unsigned char)bytes[i + k];
            if ((next & 0xC0) != 0x80)
                valid = false;
            code = (code << 6) | (next & 0x3F);
        }
        if (extra > 0 && (code < (extra == 1 ? 0x80u : extra == 2 ? 0x800u : 0x10000u) || code > 0x10FFFF))
            valid = false;
        out += code;
        i += extra + 1;
    }
    if (valid)
        return out;
    out.clear();
    for (unsigned char byte : bytes)
        out += (char32_t)byte;
    return out;
}

std::string Ansi(const std::u32string& text)
{
    std::wstring wide;
    for (char32_t code : text) {
        if (code >= 0x10000) {
            code -= 0x10000;
            wide += (wchar_t)(0xD800 + (code >> 10));
            wide += (wchar_t)(0xDC00 + (code & 0x3FF));
        } else {
            wide += (wchar_t)code;
        }
    }
    if (wide.empty())
        return std::string();
    int size = WideCharToMultiByte(1252, 0, wide.data(), (int)wide.size(), NULL, 0, "?", NULL);
    std::string out(size, '\0');
    WideCharToMultiByte(1252, 0, wide.data(), (int)wide.size(), &out[0], size, "?", NULL);
    return out;
}

class Reader {
public:
    explicit Reader(const std::u32string& text) : m_text(text) {}

    XmlElement Document()
    {
        SkipProlog();
        if (!At(U"<"))
            Fail("no document element");
        XmlElement root = Element();
        SkipMisc();
        if (m_pos != m_text.size())
            Fail("content after the document element");
        return root;
    }

private:
    [[noreturn]] void Fail(const char* what) const
    {
        std::ostringstream message;
        message << "XML: " << what << " at character " << m_pos;
        throw XmlError(message.str());
    }
    bool At(const char32_t* literal) const { return m_text.compare(m_pos, std::char_traits<char32_t>::length(literal), literal) == 0; }
    void Expect(const char32_t* literal)
    {
        if (!At(literal))
            Fail("unexpected character");
        m_pos += std::char_traits<char32_t>::length(literal);
    }
    static bool Space(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    void SkipSpace()
    {
        while (m_pos < m_text.size() && Space(m_text[m_pos]))
            ++m_pos;
    }
    void SkipPast(const char32_t* end)
    {
        size_t found = m_text.find(end, m_pos);
        if (found == std::u32string::npos)
            Fail("unterminated markup");
        m_pos = found + std::char_traits<char32_t>::length(end);
    }
    // Comments, processing instructions and white space.
    void SkipMisc()
    {
        for (;;) {
            SkipSpace();
            if (At(U"<?"))
                SkipPast(U"?>");
            else if (At(U"<!--"))
                SkipPast(U"-->");
            else
                return;
        }
    }
    void SkipProlog()
    {
        if (At(U"\uFEFF"))
            ++m_pos;
        SkipMisc();
        if (At(U"<!DOCTYPE")) {
            int depth = 0;
            for (; m_pos < m_text.size(); ++m_pos) {
                if (m_text[m_pos] == '[')
                    ++depth;
                else if (m_text[m_pos] == ']')
                    --depth;
                else if (m_text[m_pos] == '>' && depth == 0)
                    break;
            }
            Expect(U">");
            SkipMisc();
        }
    }
    static bool NameChar(char32_t c)
    {
        return !(Space(c) || c == '<' || c == '>' || c == '=' || c == '/' || c == '"' || c == '\'' || c == '&' ||
                 c == '?' || c == '!');
    }
    std::u32string Name()
    {
        size_t start = m_pos;
        while (m_pos < m_text.size() && NameChar(m_text[m_pos]))
            ++m_pos;
        if (m_pos == start)
            Fail("a name is missing");
        return m_text.substr(start, m_pos - start);
    }
    // An entity or character reference after its "&".
    void Reference(std::u32string& out)
    {
        size_t end = m_text.find(U';', m_pos);
        if (end == std::u32string::npos || end - m_pos > 12)
            Fail("unterminated reference");
        std::u32string name = m_text.substr(m_pos, end - m_pos);
        m_pos = end + 1;
        if (name == U"amp")
            out += '&';
        else if (name == U"lt")
            out += '<';
        else if (name == U"gt")
            out += '>';
        else if (name == U"quot")
            out += '"';
        else if (name == U"apos")
            out += '\'';
        else if (name.size() > 1 && name[0] == '#') {
            bool hex = name[1] == 'x';
            unsigned long code = 0;
            for (size_t i = hex ? 2 : 1; i < name.size(); ++i) {
                char32_t c = name[i];
                int digit = c >= '0' && c <= '9' ? (int)(c - '0')
                            : hex && c >= 'a' && c <= 'f' ? (int)(c - 'a' + 10)
                            : hex && c >= 'A' && c <= 'F' ? (int)(c - 'A' + 10)
                                                          : -1;
                if (digit < 0)
                    Fail("bad character reference");
                code = code * (hex ? 16 : 10) + digit;
            }
            out += (char32_t)code;
        } else {
            Fail("unknown entity");
        }
    }
    // Character data up to the next markup, line ends normalised.
    void CharData(std::u32string& out)
    {
        while (m_pos < m_text.size() && m_text[m_pos] != '<') {
            char32_t c = m_text[m_pos++];
            if (c == '&') {
                Reference(out);
            } else if (c == '\r') {
                out += '\n';
                if (m_pos < m_text.size() && m_text[m_pos] == '\n')
                    ++m_pos;
            } else {
                out += c;
            }
        }
    }
    std::u32string AttributeValue()
    {
        char32_t quote = m_pos < m_text.size() ? m_text[m_pos] : 0;
        if (quote != '"' && quote != '\'')
            Fail("attribute value without quotes");
        ++m_pos;
        std::u32string value;
        while (m_pos < m_text.size() && m_text[m_pos] != quote) {
            char32_t c = m_text[m_pos++];
            if (c == '&')
                Reference(value);
            else if (c == '<')
                Fail("'<' in an attribute value");
            else
                value += Space(c) ? U' ' : c;   // attribute value normalisation
        }
        Expect(quote == '"' ? U"\"" : U"'");
        return value;
    }
    XmlElement Element()
    {
        Expect(U"<");
        XmlElement element;
        std::u32string name = Name();
        element.name = Ansi(name);
        for (;;) {
            SkipSpace();
            if (At(U"/>")) {
                m_pos += 2;
                return element;
            }
            if (At(U">")) {
                ++m_pos;
                break;
            }
            std::string attribute = Ansi(Name());
            SkipSpace();
            Expect(U"=");
            SkipSpace();
            element.attributes.push_back({attribute, Ansi(AttributeValue())});
        }
        std::u32string text;
        for (;;) {
            CharData(text);
            if (m_pos >= m_text.size())
                Fail("unterminated element");
            if (At(U"</")) {
                m_pos += 2;
                if (Name() != name)
                    Fail("end tag of another element");
                SkipSpace();
                Expect(U">");
                element.text = Ansi(text);
                return element;
            }
            if (At(U"<![CDATA[")) {
                m_pos += 9;
                size_t end = m_text.find(U"]]>", m_pos);
                if (end == std::u32string::npos)
                    Fail("unterminated CDATA section");
                text += m_text.substr(m_pos, end - m_pos);
                m_pos = end + 3;
            } else if (At(U"<!--")) {
                SkipPast(U"-->");
            } else if (At(U"<?")) {
                SkipPast(U"?>");
            } else {
                element.children.push_back(Element());
            }
        }
    }

    const std::u32string& m_text;
    size_t m_pos = 0;
};

bool NameMatches(const std::string& name, const std::string& wanted)
{
    if (name == wanted)
        return true;
    size_t colon = name.find(':');
    return wanted.find(':') == std::string::npos && colon != std::string::npos && name.compare(colon + 1, std::string::npos, wanted) == 0;
}

} // namespace

std::string XmlElement::Attribute(const std::string& attribute, const std::string& fallback) const
{
    for (const auto& entry : attributes)
        if (entry.first == attribute)
            return entry.second;
    return fallback;
}

bool XmlElement::HasAttribute(const std::string& attribute) const
{
    for (const auto& entry : attributes)
        if (entry.first == attribute)
            return true;
    return false;
}

std::vector<const XmlElement*> XmlElement::Children(const std::string& child) const
{
    std::vector<const XmlElement*> found;
    for (const XmlElement& element : children)
        if (NameMatches(element.name, child))
            found.push_back(&element);
    return found;
}

const XmlElement* XmlElement::Child(const std::string& child) const
{
    for (const XmlElement& element : children)
        if (NameMatches(element.name, child))
            return &element;
    return nullptr;
}

XmlElement ParseXml(const std::string& bytes)
{
    std::u32string text = Decode(bytes);
    return Reader(text).Document();
}

XmlElement ParseXmlFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw XmlError("XML: cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return ParseXml(bytes.str());
}
