#include "UISettingsInternal.h"
#include "QvXmlDocument.h"
#include "ThemeValueParser.h"
#include "TypeInfo.h"

namespace Quorvel {
namespace UI {

namespace {

const char kDefaultThemeId[] = "default";
const char kThemeExtension[] = ".theme";
const int kDefaultThemeResource = 2002;

struct WeightName {
    const char* name;
    int weight;
};

const WeightName kWeightNames[] = {
    {"DONTCARE", 0},     {"THIN", 100},      {"EXTRALIGHT", 200}, {"ULTRALIGHT", 200},
    {"LIGHT", 300},      {"NORMAL", 400},    {"REGULAR", 400},    {"MEDIUM", 500},
    {"SEMIBOLD", 600},   {"DEMIBOLD", 600},  {"BOLD", 700},       {"EXTRABOLD", 800},
    {"ULTRABOLD", 800},  {"HEAVY", 900},     {"BLACK", 900},
};

bool IsDefaultThemeName(const CString& id)
{
    return id.CompareNoCase(kDefaultThemeId) == 0;
}

bool FileExists(const CString& path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CopyMap(const CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>& from, CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>& to)
{
    to.RemoveAll();
    POSITION position = from.GetStartPosition();
    while (position != NULL) {
        KEY key;
        VALUE value;
        from.GetNextAssoc(position, key, value);
        to.SetAt(key, value);
    }
}

// Closes a directory search however the scan ends.
class CFindHandle
{
public:
    explicit CFindHandle(HANDLE handle) : m_handle(handle) {}
    ~CFindHandle()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            FindClose(m_handle);
    }
    HANDLE Get() const { return m_handle; }

private:
    HANDLE m_handle;
};

} // namespace

CUISettingsInternal::CUISettingsInternal() : m_bInitialized(false)
{
}

CUISettingsInternal::~CUISettingsInternal()
{
    ClearCFontMap();
}

CUISettingsInternal& CUISettingsInternal::Instance()
{
    static CUISettingsInternal instance;
    return instance;
}

int CUISettingsInternal::IsInitialized() const
{
    return m_bInitialized ? 1 : 0;
}

void CUISettingsInternal::EnsureBasicInit()
{
    if (m_bInitialized)
        return;
    InitMaps();
    LoadDefaultTheme();
    AddDefaultThemeToList();
    m_bInitialized = true;
    BuildDefaultMaps();
    SetTheme(kDefaultThemeId);
}

void CUISettingsInternal::Init(const char* themeDirectory)
{
    m_themeDirectory = themeDirectory != NULL ? themeDirectory : "";
    EnsureBasicInit();
    if (!m_themeDirectory.IsEmpty())
        ScanThemeDirectory();
}

void CUISettingsInternal::InitMaps()
{
    m_weights.clear();
    for (const WeightName& entry : kWeightNames) {
        CString name(entry.name);
        name.MakeLower();
        m_weights[name] = entry.weight;
    }
}

bool CUISettingsInternal::LoadDefaultTheme()
{
    HMODULE module = GetThemeModule();
    HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(kDefaultThemeResource), "THEMEFILE");
    HGLOBAL loaded = resource != NULL ? LoadResource(module, resource) : NULL;
    const char* bytes = loaded != NULL ? static_cast<const char*>(LockResource(loaded)) : NULL;
    if (bytes == NULL) {
        AfxMessageBox("Das Default-Theme kann nicht aus den Ressourcen geladen werden.", MB_OK);
        return false;
    }
    DWORD size = SizeofResource(module, resource);
    DWORD length = 0;
    while (length < size && bytes[length] != 0)
        ++length;
    m_defaultThemeText = CString(bytes, (int)length);
    return true;
}

void CUISettingsInternal::OpenDocument(QvXmlClass::CQvXmlDocument& document, const CString& source) const
{
    if (IsDefaultThemeName(source))
        document.LoadText(m_defaultThemeText);
    else
        document.LoadFile(source);
}

CQvTheme CUISettingsInternal::ReadHeader(const QvXmlClass::CQvXmlDocument& document)
{
    QvXmlClass::CQvXmlNode header = document.Section("header");
    CString id = header.Child("id").Text();
    CString name = header.Child("name").Text();
    int xtremeId = (int)RequiredDecimal(header.Child("xtremeid").Text());
    CString htmlSubdirectory = header.Child("htmlsubdirectory").Text();
    return CQvTheme(id, name, xtremeId, htmlSubdirectory);
}

void CUISettingsInternal::AddDefaultThemeToList()
{
    QvXmlClass::CQvXmlDocument document;
    OpenDocument(document, kDefaultThemeId);
    m_themes.Add(ReadHeader(document));
}

// The default maps are built once, from the built-in text alone.
void CUISettingsInternal::BuildDefaultMaps()
{
    m_colors.RemoveAll();
    m_measures.RemoveAll();
    m_fontTexts.RemoveAll();
    m_fonts.RemoveAll();
    ReadTheme(kDefaultThemeId);
    CopyMap(m_colors, m_defaultColors);
    CopyMap(m_measures, m_defaultMeasures);
    CopyMap(m_fontTexts, m_defaultFontTexts);
    CopyMap(m_fonts, m_defaultFonts);
}

void CUISettingsInternal::RestoreDefaultMaps()
{
    CopyMap(m_defaultColors, m_colors);
    CopyMap(m_defaultMeasures, m_measures);
    CopyMap(m_defaultFontTexts, m_fontTexts);
    CopyMap(m_defaultFonts, m_fonts);
}

bool CUISettingsInternal::ThemeFilePath(const CString& name, CString& path) const
{
    if (m_themeDirectory.IsEmpty())
        return false;
    path = m_themeDirectory;
    if (path[path.GetLength() - 1] != '\\')
        path += '\\';
    path += name;
    return true;
}

void CUISettingsInternal::ScanThemeDirectory()
{
    CString pattern;
    if (!ThemeFilePath(CString("*") + kThemeExtension, pattern))
        return;
    WIN32_FIND_DATAA found;
    CFindHandle search(FindFirstFileA(pattern, &found));
    if (search.Get() == INVALID_HANDLE_VALUE)
        return;
    CoInitialize(NULL);
    m_themes.RemoveAll();
    AddDefaultThemeToList();
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        CString path;
        ThemeFilePath(found.cFileName, path);
        QvXmlClass::CQvXmlDocument document;
        document.LoadFile(path);
        CQvTheme theme = ReadHeader(document);
        if (!IsDefaultThemeName(theme.GetID()))
            m_themes.Add(theme);
    } while (FindNextFileA(search.Get(), &found));
}

void CUISettingsInternal::SetTheme(const CString& id)
{
    EnsureBasicInit();
    for (INT_PTR i = 0; i < m_themes.GetSize(); ++i) {
        if (m_themes[i].GetID() == id) {
            m_currentTheme = m_themes[i];
            break;
        }
    }
    ClearCFontMap();
    RestoreDefaultMaps();
    CString path;
    if (!IsDefaultThemeName(id) && ThemeFilePath(id + kThemeExtension, path) && FileExists(path))
        ReadTheme(path);
}

void CUISettingsInternal::UseDiskTheme()
{
    if (m_themes.GetSize() > 1)
        SetTheme(m_themes[m_themes.GetSize() - 1].GetID());
}

} // namespace UI
} // namespace Quorvel
