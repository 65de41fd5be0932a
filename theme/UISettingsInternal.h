#pragma once
// The theme store: the process's colours, measures and fonts by identifier, from the
// built-in theme and the theme files of a theme directory.
#include "qvui_export.h"
#include "QvTheme.h"
#include "QvUIEnums.h"
#include <framework.h>
#include <map>

namespace QvXmlClass {
class CQvXmlDocument;
class CQvXmlNode;
}

namespace Quorvel {
namespace UI {

class QVUI_API CUISettingsInternal
{
public:
    typedef CArray<CQvTheme, CQvTheme> CThemeArray;
    typedef CArray<eQvColor, const eQvColor&> CColorEnumArray;
    typedef CArray<eQvFont, const eQvFont&> CFontEnumArray;
    typedef CArray<eQvMeasure, const eQvMeasure&> CMeasureEnumArray;

    ~CUISettingsInternal();

    static CUISettingsInternal& Instance();

    int IsInitialized() const;
    void EnsureBasicInit();
    void Init(const char* themeDirectory);
    void SetTheme(const CString& id);
    int ReadTheme(const CString& source);
    void ScanThemeDirectory();
    void UseDiskTheme();

    DWORD GetColor(eQvColor id);
    DWORD GetColor(eQvColor id, DWORD defaultValue);
    CString GetHtmlColor(eQvColor id);
    CString GetARGBHtmlColor(eQvColor id);
    int GetMeasure(eQvMeasure id);
    LOGFONTA* GetFont(eQvFont id);
    CFont* GetCFont(eQvFont id);
    CString GetHtmlFont(eQvFont id);

    CQvTheme& GetCurrentTheme();
    CThemeArray& GetThemeArray();
    int GetXtremeTheme();
    CString GetHtmlThemeDirectory();
    bool IsLowResolution(long level);
    CColorEnumArray* GetColorEnums();
    CFontEnumArray* GetFontEnums();
    CMeasureEnumArray* GetMeasureEnums();

    static CString ConvertToARGBString(DWORD color);

protected:
    void AddDefaultThemeToList();
    void ClearCFontMap();
    void InitMaps();
    bool LoadDefaultTheme();
    void SetLogFont(eQvFont id, CString& family, CString& size, CString& weight);

private:
    CUISettingsInternal();
    CUISettingsInternal(const CUISettingsInternal&) = delete;
    CUISettingsInternal& operator=(const CUISettingsInternal&) = delete;

    // The four value maps of a theme, kept aside while the store initialises itself.
    struct CThemeValues;
    void CopyCurrentValues(CThemeValues& to) const;
    void LayOverCurrentValues(const CThemeValues& values);
    void BuildDefaultMaps();
    void RestoreDefaultMaps();
    void OpenDocument(QvXmlClass::CQvXmlDocument& document, const CString& source) const;
    static CQvTheme ReadHeader(const QvXmlClass::CQvXmlDocument& document);
    void ReadColors(const QvXmlClass::CQvXmlDocument& document);
    void ReadMeasures(const QvXmlClass::CQvXmlDocument& document);
    void ReadFonts(const QvXmlClass::CQvXmlDocument& document);
    void ReadFont(const QvXmlClass::CQvXmlNode& font);
    void AddThemeOfFile(const CString& path);
    bool ThemeFilePath(const CString& name, CString& path) const;
    bool LookupColor(eQvColor id, DWORD& argb);

    bool m_bInitialized;
    CThemeArray m_themes;
    CMap<eQvColor, eQvColor, DWORD, DWORD> m_colors;
    CMap<eQvColor, eQvColor, DWORD, DWORD> m_defaultColors;
    CMap<eQvMeasure, eQvMeasure, int, int> m_measures;
    CMap<eQvMeasure, eQvMeasure, int, int> m_defaultMeasures;
    CMap<eQvFont, eQvFont, CString, CString&> m_fontTexts;
    CMap<eQvFont, eQvFont, CString, CString&> m_defaultFontTexts;
    CMap<eQvFont, eQvFont, LOGFONTA, LOGFONTA&> m_fonts;
    CMap<eQvFont, eQvFont, LOGFONTA, LOGFONTA&> m_defaultFonts;
    CMap<eQvFont, eQvFont, CFont*, CFont*> m_fontCache;
    std::map<CString, int> m_weights;
    CColorEnumArray m_colorIds;
    CFontEnumArray m_fontIds;
    CMeasureEnumArray m_measureIds;
    CColorEnumArray m_defaultColorIds;
    CFontEnumArray m_defaultFontIds;
    CMeasureEnumArray m_defaultMeasureIds;
    CString m_themeDirectory;
    CQvTheme m_currentTheme;
    CString m_defaultThemeText;
};

} // namespace UI
} // namespace Quorvel
