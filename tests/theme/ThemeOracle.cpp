// The tests' own model of the theme store (see ThemeOracle.h).
#include "ThemeOracle.h"
#include <climits>
#include <ctype.h>
#include <stdlib.h>
#include <fstream>
#include <sstream>

namespace {

// Id of the built-in theme. SetTheme, ScanThemeDirectory and ReadTheme compare it without regard
// to case.
const char kDefaultId[] = "default";

// Weight names for a font's weight element, matched after lower-casing. A name not in the table
// leaves OracleFont's own default weight, and since the names are distinct, at most one entry
// matches.
const struct {
    const char* name;
    LONG weight;
} kWeightTable[] = {{"dontcare", 0},   {"thin", 100},      {"extralight", 200}, {"ultralight", 200}, {"light", 300},
                {"normal", 400},   {"regular", 400},   {"medium", 500},     {"semibold", 600},   {"demibold", 600},
                {"bold", 700},     {"extrabold", 800}, {"ultrabold", 800},  {"heavy", 900},      {"black", 900}};

// Upper uses the C library's toupper for name lookups, while Lower uses the Windows ANSI lowering
// for size and weight texts.
std::string Upper(std::string text)
{
    for (char& c : text)
        c = (char)toupper((unsigned char)c);
    return text;
}

std::string Lower(std::string text)
{
    if (!text.empty())
        CharLowerBuffA(&text[0], (DWORD)text.size());
    return text;
}

// lstrcmpiA compares by locale rules rather than by bytes.
bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

// Strips only blanks, tabs, CR and LF; text of nothing else gives "".
std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The text of an element and its descendants, joined, without white space at either end.
std::string Text(const XmlElement& element)
{
    // Descendant texts are appended depth first after the element's own text, and only the joined
    // result is trimmed.
    std::string text = element.text;
    for (const XmlElement& child : element.children)
        text += Text(child);
    return Trimmed(text);
}

// A missing id attribute gives -1 and a non-numeric one gives 0; "12abc" gives 12.
int Identifier(const XmlElement& item)
{
    return item.HasAttribute("id") ? (int)strtol(item.Attribute("id").c_str(), NULL, 10) : -1;
}

// Every "#" removed, blanks skipped, the hexadecimal digits that follow; more than eight fail.
bool ColourValue(const std::string& text, DWORD& value)
{
    // Example: "# ff8000" becomes " ff8000"; the blank is skipped and six digits give 0xFF8000.
    // "#1#2" gives 0x12. The scan ends at the first non-hex character, text without digits gives 0
    // and true, and a ninth digit fails.
    std::string digits;
    for (char c : text)
        if (c != '#')
            digits += c;
    size_t at = 0;
    while (at < digits.size() && isspace((unsigned char)digits[at]))
        ++at;
    value = 0;
    int count = 0;
    for (; at < digits.size() && isxdigit((unsigned char)digits[at]); ++at, ++count)
        value = (value << 4) | (DWORD)strtoul(digits.substr(at, 1).c_str(), NULL, 16);
    return count <= 8;
}

LONG FirstDecimal(const std::string& text)
{
    // The number starts at the first digit, or one character earlier when a sign precedes it:
    // "size -12" gives -12, and text without digits gives 0.
    for (size_t i = 0; i < text.size(); ++i)
        if (isdigit((unsigned char)text[i]))
            return strtol(text.c_str() + (i > 0 && (text[i - 1] == '-' || text[i - 1] == '+') ? i - 1 : i), NULL, 10);
    return 0;
}

void DropFirst(std::string& text, const char* unit, bool* found = NULL)
{
    // Erases two characters at the first occurrence, which is the length of both units passed;
    // found reports whether the unit was present.
    const size_t at = text.find(unit);
    if (found != NULL)
        *found = at != std::string::npos;
    if (at != std::string::npos)
        text.erase(at, 2);
}

OracleFont FontRecord(const std::string& family, const std::string& size, const std::string& weight)
{
    OracleFont font;
    // Cut to LF_FACESIZE - 1 characters so that the face name fits a LOGFONT with its terminator.
    font.face = family.substr(0, LF_FACESIZE - 1);
    std::string sizeText = Lower(size);
    bool pixels = false;
    DropFirst(sizeText, "pt");
    DropFirst(sizeText, "px", &pixels);
    const LONG n = FirstDecimal(sizeText);
    HDC screen = GetDC(NULL);
    // Pixels become a negative height directly ("16px" gives -16), and points are scaled by the
    // screen's vertical dpi ("9pt" at 96 dpi gives -MulDiv(9, 96, 72) = -12).
    font.height = pixels ? -n : -MulDiv(n, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(NULL, screen);
    for (const auto& entry : kWeightTable)
        if (Lower(weight) == entry.name)
            font.weight = entry.weight;
    return font;
}

bool IsPlainId(const std::string& id)
{
    // An id with a path separator, a drive colon or ".." is never turned into a file path.
    return id.find_first_of("\\/:") == std::string::npos && id.find("..") == std::string::npos;
}

bool IsFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // A directory with a matching name does not count as a file.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The document's bytes as UTF-8, decoded as the file says: a byte order mark, or the encoding
// its declaration names; undeclared bytes must be UTF-8.
bool Utf8Text(const std::string& bytes, std::string& text)
{
    // Decodes from a code page and re-encodes as UTF-8; three UTF-8 bytes per UTF-16 unit are
    // always enough.
    auto convert = [&](UINT codePage, const std::string& from) {
        std::wstring wide(from.size() + 1, L'\0');
        wide.resize(MultiByteToWideChar(codePage, 0, from.data(), (int)from.size(), &wide[0], (int)wide.size()));
        text.assign(wide.size() * 3 + 1, '\0');
        text.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), (int)wide.size(), &text[0], (int)text.size(), NULL,
                                        NULL));
    };
    // With a UTF-16 little-endian byte order mark, the rest is read as wide characters. An odd
    // byte count loses its last byte and makes the result false.
    if (bytes.compare(0, 2, "\xFF\xFE") == 0) {
        const std::wstring wide((const wchar_t*)(bytes.data() + 2), (bytes.size() - 2) / 2);
        text.assign(wide.size() * 3 + 1, '\0');
        text.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), (int)wide.size(), &text[0], (int)text.size(), NULL,
                                        NULL));
        return (bytes.size() % 2) == 0;
    }
    // A UTF-8 byte order mark is dropped. The declaration is the text up to "?>", and only when
    // the body starts with "<?xml".
    const std::string body = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? bytes.substr(3) : bytes;
    const std::string declaration = body.compare(0, 5, "<?xml") == 0 ? body.substr(0, body.find("?>")) : "";
    // Encoding names are matched case-sensitively anywhere in the declaration; 28591 is the
    // ISO-8859-1 code page.
    if (declaration.find("windows-1252") != std::string::npos) {
        convert(1252, body);
        return true;
    }
    if (declaration.find("ISO-8859-1") != std::string::npos) {
        convert(28591, body);
        return true;
    }
    // Any other bytes are kept as they are and must form valid UTF-8; MB_ERR_INVALID_CHARS makes
    // invalid sequences fail, and empty input counts as valid.
    text = body;
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, body.data(), (int)body.size(), NULL, 0) > 0 ||
           body.empty();
}

} // namespace

// Each of the other values adds to or overwrites this one's values; the id lists are left
// untouched.
void OracleValues::LayOver(const OracleValues& other)
{
    for (const auto& entry : other.colours)
        colours[entry.first] = entry.second;
    for (const auto& entry : other.measures)
        measures[entry.first] = entry.second;
    for (const auto& entry : other.fontTexts)
        fontTexts[entry.first] = entry.second;
    for (const auto& entry : other.fonts)
        fonts[entry.first] = entry.second;
}

// The reason for a failure is written to why. Undecodable bytes are rejected before ParseXml runs,
// and root is assigned only on success.
bool ThemeOracle::Parse(const std::string& bytes, XmlElement& root, std::string& why)
{
    std::string text;
    if (!Utf8Text(bytes, text)) {
        why = "no UTF-8";
        return false;
    }
    try {
        root = ParseXml(text);
    } catch (const XmlError& error) {
        why = error.what();
        return false;
    }
    return true;
}

ThemeOracle::ThemeOracle(const std::string& builtIn) : m_builtIn(builtIn)
{
    std::string why;
    Parse(builtIn, m_builtInRoot, why);
    // Maps the built-in theme's colour and font names, upper-cased, to their ids so that the COM
    // calls' name arguments can be resolved. A missing section is iterated as an empty list.
    for (const auto& section : {std::make_pair("colors", &m_colourNames), std::make_pair("fonts", &m_fontNames)}) {
        const XmlElement* items = m_builtInRoot.Child(section.first);
        for (const XmlElement& item : items != NULL ? items->children : std::vector<XmlElement>())
            if (item.HasAttribute("name"))
                section.second->insert(std::make_pair(Upper(item.Attribute("name")), Identifier(item)));
    }
}

int ThemeOracle::ColourByName(const std::string& name) const
{
    // The lookup ignores case and surrounding blanks; an unknown name gives INT_MIN.
    const auto found = m_colourNames.find(Upper(Trimmed(name)));
    return found != m_colourNames.end() ? found->second : INT_MIN;
}

int ThemeOracle::FontByName(const std::string& name) const
{
    const auto found = m_fontNames.find(Upper(Trimmed(name)));
    return found != m_fontNames.end() ? found->second : INT_MIN;
}

bool ThemeOracle::ReadFile(const std::string& path, XmlElement& root) const
{
    std::ifstream file(path.c_str(), std::ios::binary);
    // Missing paths and directories fail here. Undecodable or unparsable content then fails in
    // Parse.
    if (!file || !IsFile(path))
        return false;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    std::string why;
    return Parse(bytes.str(), root, why);
}

bool ThemeOracle::Header(const XmlElement& root, OracleTheme& theme) const
{
    const XmlElement* header = root.Child("header");
    if (header == NULL)
        return false;
    const XmlElement* id = header->Child("id");
    const XmlElement* name = header->Child("name");
    const XmlElement* xtreme = header->Child("xtremeid");
    const XmlElement* html = header->Child("htmlsubdirectory");
    // All four header elements are required and the xtreme id must contain a digit; "v7" passes
    // and converts to 0. On failure theme is left untouched.
    if (id == NULL || name == NULL || xtreme == NULL || html == NULL ||
        Text(*xtreme).find_first_of("0123456789") == std::string::npos)
        return false;
    theme.id = Text(*id);
    theme.name = Text(*name);
    theme.xtreme = (int)strtol(Text(*xtreme).c_str(), NULL, 10);
    theme.html = Text(*html);
    return true;
}

// Lays the document's items over the current values, section by section, until an item cannot
// be read; false then, with what came before it kept.
bool ThemeOracle::ReadDocument(const XmlElement& root)
{
    // Sections are read in the order colors, measures, fonts. Each section's id list is cleared
    // only when that section is reached, so after a failure the earlier sections hold new lists
    // and the later ones old lists. Values are only added or overwritten.
    const XmlElement* colours = root.Child("colors");
    if (colours == NULL)
        return false;
    m_current.colourIds.clear();
    for (const XmlElement* item : colours->Children("color")) {
        DWORD value = 0;
        if (!ColourValue(Text(*item), value))
            return false;
        m_current.colours[Identifier(*item)] = value;
        m_current.colourIds.push_back(Identifier(*item));
    }
    const XmlElement* measures = root.Child("measures");
    if (measures == NULL)
        return false;
    m_current.measureIds.clear();
    for (const XmlElement* item : measures->Children("measure")) {
        const std::string text = Text(*item);
        // A measure needs a digit anywhere in its text: "x5" passes and converts to 0.
        if (text.find_first_of("0123456789") == std::string::npos)
            return false;
        m_current.measures[Identifier(*item)] = (int)strtol(text.c_str(), NULL, 10);
        m_current.measureIds.push_back(Identifier(*item));
    }
    const XmlElement* fonts = root.Child("fonts");
    if (fonts == NULL)
        return false;
    m_current.fontIds.clear();
    for (const XmlElement* item : fonts->Children("font")) {
        const XmlElement* family = item->Child("family");
        const XmlElement* size = item->Child("size");
        const XmlElement* weight = item->Child("weight");
        // A font lacking any of family, size or weight stops the whole read at that item.
        if (family == NULL || size == NULL || weight == NULL)
            return false;
        const int id = Identifier(*item);
        m_current.fontTexts[id] = Text(*item);
        m_current.fonts[id] = FontRecord(Text(*family), Text(*size), Text(*weight));
        m_current.fontIds.push_back(id);
    }
    return true;
}

void ThemeOracle::EnsureBasicInit()
{
    // The flag is set before SetTheme is called, because SetTheme calls EnsureBasicInit again and
    // would otherwise re-enter this setup. The built-in theme becomes the first list entry, and
    // its values become the defaults.
    if (m_initialised)
        return;
    OracleTheme builtIn;
    Header(m_builtInRoot, builtIn);
    m_themes.push_back(builtIn);
    m_initialised = true;
    // What was read before stays over the built-in values.
    const OracleValues early = m_current;
    m_current = OracleValues();
    ReadDocument(m_builtInRoot);
    m_defaults = m_current;
    SetTheme(kDefaultId);
    // Values read by ReadTheme before initialisation are laid back over the default theme's
    // values.
    m_current.LayOver(early);
}

void ThemeOracle::Init(const std::string& directory)
{
    // Has no effect once initialised; otherwise it also marks the COM class as registered, which
    // ComCalls expects.
    if (m_initialised)
        return;
    m_registered = true;
    StoreInit(directory);
}

void ThemeOracle::StoreInit(const std::string& directory)
{
    // The directory is replaced on every call, even after initialisation; an empty directory skips
    // the scan.
    m_directory = directory;
    EnsureBasicInit();
    if (!m_directory.empty())
        ScanThemeDirectory();
}

COLORREF ThemeOracle::GetColor(int id)
{
    EnsureBasicInit();
    const auto found = m_current.colours.find(id);
    if (found == m_current.colours.end())
        return 0xFFFFFFFF;
    const DWORD argb = found->second;
    return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

int ThemeOracle::GetMeasure(int id)
{
    EnsureBasicInit();
    const auto found = m_current.measures.find(id);
    return found != m_current.measures.end() ? found->second : -1;
}

const OracleFont* ThemeOracle::GetFont(int id)
{
    EnsureBasicInit();
    const auto found = m_current.fonts.find(id);
    return found != m_current.fonts.end() ? &found->second : NULL;
}

bool ThemeOracle::ThemeFilePath(const std::string& name, std::string& path) const
{
    if (m_directory.empty())
        return false;
    // A backslash is added only when the directory does not already end in one.
    path = m_directory + (m_directory.back() == '\\' ? "" : "\\") + name;
    return true;
}

void ThemeOracle::SetTheme(const std::string& id)
{
    EnsureBasicInit();
    // The id is matched against the list case-sensitively. An unknown id keeps the previous
    // current theme, yet the values are still reset to the defaults.
    for (const OracleTheme& theme : m_themes) {
        if (theme.id == id) {
            m_currentTheme = theme;
            break;
        }
    }
    m_current = m_defaults;
    std::string path;
    XmlElement root;
    // The file is found from the id plus ".theme" in the directory, whether or not the scan listed
    // it, and never for the default id in any case.
    if (!SameIgnoringCase(id, kDefaultId) && IsPlainId(id) && ThemeFilePath(id + ".theme", path) && IsFile(path) &&
        ReadFile(path, root))
        ReadDocument(root);
}

void ThemeOracle::ScanThemeDirectory()
{
    std::string pattern;
    if (!ThemeFilePath("*.theme", pattern))
        return;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    // Without a directory, or without any match, the list stays as it was.
    if (search == INVALID_HANDLE_VALUE)
        return;
    // A directory is only set by StoreInit, which initialises first, so the built-in theme kept
    // here is already the first entry. Files without a readable header, or with the default id in
    // any case, are left out; duplicate ids are kept in the order found.
    m_themes.resize(1);
    do {
        std::string path;
        XmlElement root;
        OracleTheme theme;
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && ThemeFilePath(found.cFileName, path) &&
            ReadFile(path, root) && Header(root, theme) && !SameIgnoringCase(theme.id, kDefaultId))
            m_themes.push_back(theme);
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

int ThemeOracle::ReadTheme(const std::string& source)
{
    XmlElement root;
    if (SameIgnoringCase(source, kDefaultId)) {
        // The default is only readable by name after initialisation. Any other source is read as a
        // path, and a partial read still changes the current values.
        if (!m_initialised) // the built-in text is loaded by the first initialisation
            return -1;
        root = m_builtInRoot;
    } else if (!ReadFile(source, root)) {
        return -1;
    }
    return ReadDocument(root) ? 0 : -1;
}

void ThemeOracle::UseDiskTheme()
{
    // The last entry is the last theme the scan found; with only the built-in theme in the list,
    // nothing changes.
    if (m_themes.size() > 1)
        SetTheme(m_themes.back().id);
}
