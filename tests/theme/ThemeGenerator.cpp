// Random theme files (see ThemeGenerator.h).
#include "ThemeGenerator.h"
#include <windows.h>
#include <algorithm>
#include <vector>

namespace {

const char* const kIdentifiers[] = {"8001", "8002", "8005", "7001", "1001", "3001", "4001", "13004", "99001",
                                    "99002", "99003", "0", "-5", "+8002", "  8001", "99001abc", "abc", "7013"};
const char* const kFamilies[] = {"arial", "tahoma", "Times New Roman", "Gr\xFCn Sans", "x&y", "\x80uro",
                                 "ffffffffffffffffffffffffffffffffffffffff"};
const char* const kSizes[] = {"12px", "10", "10pt", "10 Pt", "9PX", "big", "8ptpx", "size 14pt", "-3px", "0", "7pt"};
const char* const kWeights[] = {"DONTCARE", "thin", "ExtraLight", "ULTRALIGHT", "light", "Normal", "REGULAR",
                                "medium", "SemiBold", "demibold", "bold", "ExtraBold", "ultrabold", "Heavy",
                                "black", "weird", ""};
const char* const kXtremeIds[] = {"12", "  7", "-3", "+4", "12abc", "0", "2989"};
const char* const kRoots[] = {"QvTheme", "theme", "Thema"};
const char kTextCharacters[] = "abcXYZ019 \xE4\xF6\xFC\xDF\x80&<>\"'%#";

std::string Hex(unsigned value, int digits)
{
    // Hex writes the low 4 × digits bits, most significant nibble first, because shift starts at 4
    // × (digits − 1). For example, Hex(0x1234ABCD, 6) starts at shift 20 and gives "34ABCD".
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        text += kDigits[(value >> shift) & 15];
    return text;
}

std::wstring Wide(const std::string& text, UINT codePage)
{
    // A single-byte code page maps each byte to one UTF-16 unit, so a buffer of text.size() units
    // is large enough. It is then cut to the count MultiByteToWideChar returns, which is 0 on
    // failure and leaves an empty string.
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(codePage, 0, text.data(), (int)text.size(), &wide[0], (int)wide.size()));
    return wide;
}

std::string Utf8(const std::wstring& wide)
{
    // Each UTF-16 unit needs at most three UTF-8 bytes, and a surrogate pair of two units needs
    // four, so three bytes per unit always fits. The result is then shrunk to the bytes actually
    // written.
    std::string bytes(wide.size() * 3, '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), (int)wide.size(), &bytes[0], (int)bytes.size(), NULL,
                                     NULL));
    return bytes;
}

} // namespace

// Only &, <, > and " are replaced; apostrophes pass through unchanged. The result is fit for
// element text and for double-quoted attributes. The loop works byte by byte, so bytes above 0x7F
// are copied as they are.
std::string EscapeXml(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string ThemeGenerator::File(const std::string& id)
{
    // The document is built as single-byte text first and converted to its final bytes only in
    // Encoded.
    return Encoded(Document(id));
}

std::string ThemeGenerator::Document(const std::string& id)
{
    std::vector<std::string> parts;
    if (Chance(92))
        parts.push_back(Header(id));
    if (Chance(92))
        parts.push_back(Colours());
    if (Chance(92))
        parts.push_back(Measures());
    if (Chance(88))
        parts.push_back(Fonts());
    if (Chance(15))
        parts.push_back("<notes><note>" + Text() + "</note></notes>");
    if (Chance(10))
        parts.push_back(Colours()); // a second section of a name: only the first is read
    // Shuffling also randomises the order of sections, so the repeated colours section may come
    // before the other one.
    std::shuffle(parts.begin(), parts.end(), m_random);
    const std::string root = OneOf(kRoots);
    std::string document = "<" + root + ">";
    for (const std::string& part : parts)
        document += "\r\n  " + part;
    return document + "\r\n</" + root + ">\r\n";
}

std::string ThemeGenerator::Header(const std::string& id)
{
    std::vector<std::string> children;
    // Chance(20) decides whether a blank is placed before the escaped id text.
    if (Chance(96))
        children.push_back("<id>" + std::string(Chance(20) ? " " : "") + EscapeXml(id) + "</id>");
    if (Chance(96))
        children.push_back("<name>" + Text() + "</name>");
    if (Chance(96))
        children.push_back(std::string("<xtremeid>") + (Chance(4) ? "none" : OneOf(kXtremeIds)) + "</xtremeid>");
    if (Chance(96))
        children.push_back("<htmlsubdirectory>" + Text() + "</htmlsubdirectory>");
    std::shuffle(children.begin(), children.end(), m_random);
    std::string header = "<header>";
    for (const std::string& child : children)
        header += child;
    return header + "</header>";
}

std::string ThemeGenerator::Colours()
{
    std::string section = "<colors>";
    // When Pick returns 0 the section is written empty, with only its closing line.
    for (int n = Pick(0, 10); n > 0; --n)
        section += "\r\n    " + Item("color", ColourText());
    // The other element follows the last item directly, with no line break before it.
    if (Chance(15))
        section += "<other>" + Text() + "</other>";
    return section + "\r\n  </colors>";
}

std::string ThemeGenerator::Measures()
{
    std::string section = "<measures>";
    for (int n = Pick(0, 8); n > 0; --n)
        section += "\r\n    " + Item("measure", MeasureText());
    return section + "\r\n  </measures>";
}

// Fonts are written on one line: the font element's text is its children's texts joined.
std::string ThemeGenerator::Fonts()
{
    std::string section = "<fonts>";
    for (int n = Pick(0, 6); n > 0; --n) {
        std::vector<std::string> children;
        if (Chance(97))
            children.push_back("<family>" + EscapeXml(OneOf(kFamilies)) + "</family>");
        if (Chance(97))
            children.push_back(std::string("<size>") + OneOf(kSizes) + "</size>");
        if (Chance(97))
            children.push_back(std::string("<weight>") + OneOf(kWeights) + "</weight>");
        if (Chance(15))
            children.push_back("<note>" + std::string(1, "xyz"[Pick(0, 2)]) + "</note>");
        if (Chance(15))
            children.push_back("<!-- " + std::string(Chance(50) ? "alt" : "neu") + " -->");
        std::shuffle(children.begin(), children.end(), m_random);
        std::string content;
        for (const std::string& child : children)
            content += child;
        section += "\r\n    " + Item("font", content);
    }
    return section + "\r\n  </fonts>";
}

std::string ThemeGenerator::Item(const char* name, const std::string& content)
{
    std::string item = std::string("<") + name;
    if (Chance(94))
        item += " id=\"" + Identifier() + "\"";
    if (Chance(80))
        item += " name=\"" + Text() + "\"";
    return item + ">" + content + "</" + name + ">";
}

std::string ThemeGenerator::Identifier()
{
    return OneOf(kIdentifiers);
}

// Five forms: eight digits, six digits, blanks around, the text split by a comment, a
// character reference or a CDATA section, and texts that read as 0 or in part; rarely more
// digits than a colour holds.
std::string ThemeGenerator::ColourText()
{
    // Pick is bounded by 0x7FFFFFFF, so doubling and adding a separate low bit reaches the full
    // 32-bit range. For example, 0x7FFFFFFF × 2 + 1 gives 0xFFFFFFFF.
    const unsigned value = (unsigned)Pick(0, 0x7FFFFFFF) * 2u + (unsigned)Pick(0, 1);
    // six keeps only the low 24 bits. For value 0x11223344, eight is "11223344" and six is
    // "223344".
    const std::string eight = Hex(value, 8), six = Hex(value, 6);
    switch (Pick(0, 9)) {
    case 0: case 1: return "#" + eight;
    case 2: return "#" + six;
    // One to three blanks come before the value, and a blank, CRLF and two blanks come after it.
    case 3: return std::string(Pick(1, 3), ' ') + "#" + (Chance(50) ? eight : six) + " \r\n  ";
    // The comment goes after the first two digits, for example "#11<!-- Alpha -->223344".
    case 4: return "#" + eight.substr(0, 2) + "<!-- Alpha -->" + eight.substr(2);
    // &#35; is the character reference for '#'.
    case 5: return "&#35;" + eight;
    case 6: return "<![CDATA[#" + eight + "]]>";
    case 7: return OneOf({"##80#112233", "zz", "", "12G4", "#ff102030 ab"});
    case 8: return "#" + std::string(Chance(50) ? "a" : "") + six;
    // Prefixing "1" to eight digits gives nine hex digits.
    default: return Chance(30) ? "#1" + eight : "#" + eight;
    }
}

std::string ThemeGenerator::MeasureText()
{
    if (Chance(4))
        return "wide";
    // The list holds signed, padded, partly numeric, escaped and CDATA forms of a number.
    return OneOf({"20", "  -15", "12abc", "+8", "0", " 7 ", "&#52;2", "300", "-1", "<![CDATA[33]]>"});
}

std::string ThemeGenerator::Text()
{
    std::string text;
    // sizeof counts the terminating NUL, so the bound sizeof − 2 is the index of the last real
    // character.
    for (int n = Pick(1, 10); n > 0; --n)
        text += kTextCharacters[Pick(0, (int)sizeof(kTextCharacters) - 2)];
    // Escaping comes after the characters are chosen, so a single & grows to five bytes and one to
    // ten source characters can give a longer result.
    return EscapeXml(text);
}

// The document in one of the encodings theme files come in; now and then cut short, or with
// bytes that are no UTF-8 in an undeclared file.
std::string ThemeGenerator::Encoded(const std::string& document)
{
    std::string bytes;
    switch (Pick(0, 6)) {
    // Without a declaration, the document bytes are read as code page 1252 and re-encoded as
    // UTF-8.
    case 0: bytes = Utf8(Wide(document, 1252)); break;
    case 1: bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + Utf8(Wide(document, 1252)); break;
    case 2: bytes = "\xEF\xBB\xBF" + std::string(Chance(50) ? "<?xml version=\"1.0\"?>\r\n" : "") + Utf8(Wide(document, 1252)); break;
    // Cases 3 and 4 keep the single-byte document unchanged and only declare an encoding.
    case 3: bytes = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n" + document; break;
    case 4: bytes = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n" + document; break;
    case 5: {
        // wchar_t is 16 bits on Windows, so the bytes are UTF-16 little-endian, with the FEFF mark
        // first.
        const std::wstring wide = L"\xFEFF<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n" + Wide(document, 1252);
        bytes.assign((const char*)wide.data(), wide.size() * sizeof(wchar_t));
        break;
    }
    default: bytes = document; // undeclared: UTF-8 only when it holds no character beyond ASCII
    }
    if (Chance(6))
        bytes.resize(Pick(0, (int)bytes.size() - 12));
    return bytes;
}
