#include "UISettingsInternal.h"
#include "QvXmlDocument.h"
#include "QvXmlException.h"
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

// A name the system takes for a device whatever the folder and extension ("COM1.theme" is the
// serial port): the part before the first dot, trailing blanks ignored.
bool IsDeviceName(const CString& id)
{
    CString base = id.SpanExcluding(".");
    base.TrimRight(' ');
    base.MakeUpper();
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL" || base == "CONIN$" || base == "CONOUT$" ||
        base == "CLOCK$")
        return true;
    return base.GetLength() == 4 && (base.Left(3) == "COM" || base.Left(3) == "LPT") && base[3] >= '0' &&
           base[3] <= '9';
}

// An identifier that names a file of the theme directory itself: no path separator, no drive
// colon, no "..", so that it cannot lead out of the directory, and no device name, whose reading
// would wait on the device.
bool IsPlainThemeId(const CString& id)
{
    return id.FindOneOf("\\/:") < 0 && id.Find("..") < 0 && !IsDeviceName(id);
}

bool FileExists(const CString& path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Sets every entry of from in to; entries of to that from lacks stay.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void LayOverMap(const CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>& from, CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>& to)
{
    POSITION position = from.GetStartPosition();
    while (position != NULL) {
        KEY key;
        VALUE value;
        from.GetNextAssoc(position, key, value);
        to.SetAt(key, value);
    }
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CopyMap(const CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>& from, CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>& to)
{
    to.RemoveAll();
    LayOverMap(from, to);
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

// The theme files a scan skipped, reported together when the scan is complete: on the
// debugger's output at once, and as one error raised to the caller at the end.
class CSkippedFiles
{
public:
    CSkippedFiles() : m_firstError(S_OK) {}
    void Add(const CString& path, const _com_error& error)
    {
        CString line;
        line.Format("Theme file '%s' skipped: %s", (LPCTSTR)path, (LPCTSTR)QvXmlClass::XmlErrorText(error));
        OutputDebugStringA(line + "\n");
        if (!m_lines.IsEmpty())
            m_lines += "\r\n";
        m_lines += line;
        if (m_firstError == S_OK)
            m_firstError = error.Error();
    }
    void RaiseIfAny() const
    {
        if (!m_lines.IsEmpty())
            QvXmlClass::RaiseXmlError(m_lines, m_firstError);
    }

private:
    CString m_lines;
    HRESULT m_firstError;
};

} // namespace

struct CUISettingsInternal::CThemeValues {
    CMap<eQvColor, eQvColor, DWORD, DWORD> colors;
    CMap<eQvMeasure, eQvMeasure, int, int> measures;
    CMap<eQvFont, eQvFont, CString, CString&> fontTexts;
    CMap<eQvFont, eQvFont, LOGFONTA, LOGFONTA&> fonts;
};

// The weight table is there from the start: a theme read before the first query (ReadTheme does
// not initialise the store) gives its fonts their weights too.
CUISettingsInternal::CUISettingsInternal() : m_bInitialized(false)
{
    InitMaps();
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
    LoadDefaultTheme();
    AddDefaultThemeToList();
    m_bInitialized = true;
    // Values that ReadTheme laid over the store before it was initialised stay over the
    // built-in theme; the default values come from the built-in theme alone.
    CThemeValues early;
    CopyCurrentValues(early);
    BuildDefaultMaps();
    SetTheme(kDefaultThemeId);
    LayOverCurrentValues(early);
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

void CUISettingsInternal::CopyCurrentValues(CThemeValues& to) const
{
    CopyMap(m_colors, to.colors);
    CopyMap(m_measures, to.measures);
    CopyMap(m_fontTexts, to.fontTexts);
    CopyMap(m_fonts, to.fonts);
}

void CUISettingsInternal::LayOverCurrentValues(const CThemeValues& values)
{
    LayOverMap(values.colors, m_colors);
    LayOverMap(values.measures, m_measures);
    LayOverMap(values.fontTexts, m_fontTexts);
    LayOverMap(values.fonts, m_fonts);
}

// The default maps and identifier lists are built once, from the built-in text alone.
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
    m_defaultColorIds.Copy(m_colorIds);
    m_defaultFontIds.Copy(m_fontIds);
    m_defaultMeasureIds.Copy(m_measureIds);
}

// The values of the built-in theme together with its identifier lists.
void CUISettingsInternal::RestoreDefaultMaps()
{
    CopyMap(m_defaultColors, m_colors);
    CopyMap(m_defaultMeasures, m_measures);
    CopyMap(m_defaultFontTexts, m_fontTexts);
    CopyMap(m_defaultFonts, m_fonts);
    m_colorIds.Copy(m_defaultColorIds);
    m_fontIds.Copy(m_defaultFontIds);
    m_measureIds.Copy(m_defaultMeasureIds);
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
    CSkippedFiles skipped;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        CString path;
        ThemeFilePath(found.cFileName, path);
        try {
            AddThemeOfFile(path);
        } catch (const _com_error& error) {
            skipped.Add(path, error);
        }
    } while (FindNextFileA(search.Get(), &found));
    // A broken file does not hide the themes after it; it is reported once the list is complete.
    skipped.RaiseIfAny();
}

void CUISettingsInternal::AddThemeOfFile(const CString& path)
{
    QvXmlClass::CQvXmlDocument document;
    document.LoadFile(path);
    CQvTheme theme = ReadHeader(document);
    if (!IsDefaultThemeName(theme.GetID()))
        m_themes.Add(theme);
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
    if (!IsDefaultThemeName(id) && IsPlainThemeId(id) && ThemeFilePath(id + kThemeExtension, path) &&
        FileExists(path))
        ReadTheme(path);
}

void CUISettingsInternal::UseDiskTheme()
{
    if (m_themes.GetSize() > 1)
        SetTheme(m_themes[m_themes.GetSize() - 1].GetID());
}

} // namespace UI
} // namespace Quorvel
