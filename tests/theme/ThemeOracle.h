#pragma once
// The tests' own model of the theme store: what it must hold after each call of the C
// functions, the store class and the COM class, worked out by reading the theme files with the
// tests' own XML reader (XmlReader.h) and the rules of theme files, apart from the store's code.
#include "XmlReader.h"
#include <windows.h>
#include <map>
#include <string>
#include <vector>

struct OracleFont {
    std::string face;
    LONG height = 0;
    LONG weight = 0;
    bool operator==(const OracleFont& other) const
    {
        return face == other.face && height == other.height && weight == other.weight;
    }
};

struct OracleTheme {
    std::string id, name, html;
    int xtreme = 0;
    bool operator==(const OracleTheme& other) const
    {
        return id == other.id && name == other.name && html == other.html && xtreme == other.xtreme;
    }
};

// The four value maps of a theme and the identifiers in the order the last read met them.
struct OracleValues {
    std::map<int, DWORD> colours; // ARGB
    std::map<int, int> measures;
    std::map<int, std::string> fontTexts;
    std::map<int, OracleFont> fonts;
    std::vector<int> colourIds, measureIds, fontIds;

    void LayOver(const OracleValues& other); // the maps only
};

class ThemeOracle
{
public:
    // The built-in theme's text, as the theme library carries it.
    explicit ThemeOracle(const std::string& builtIn);

    // The C functions.
    void Init(const std::string& directory); // Quorvel_UI_Init
    COLORREF GetColor(int id);
    int GetMeasure(int id);
    const OracleFont* GetFont(int id);
    void SetTheme(const std::string& id);
    void ScanThemeDirectory();
    int ReadTheme(const std::string& source);
    void UseDiskTheme();
    void Cleanup() { m_registered = false; } // Quorvel_UI_Cleanup: the values stay
    // The store class.
    void StoreInit(const std::string& directory); // CUISettingsInternal::Init
    void EnsureBasicInit();

    bool Initialised() const { return m_initialised; }
    bool ClassRegistered() const { return m_registered; }
    const std::vector<OracleTheme>& Themes() const { return m_themes; }
    const OracleTheme& Current() const { return m_currentTheme; }
    const OracleValues& Values() const { return m_current; }
    // The enumerator names of the built-in theme's items ("name" attributes), first come first.
    int ColourByName(const std::string& name) const;
    int FontByName(const std::string& name) const;

    // A theme file's document: false, with the reason, when the parser refuses its bytes.
    static bool Parse(const std::string& bytes, XmlElement& root, std::string& why);

private:
    bool ReadDocument(const XmlElement& root);
    bool ReadFile(const std::string& path, XmlElement& root) const;
    bool Header(const XmlElement& root, OracleTheme& theme) const;
    bool ThemeFilePath(const std::string& name, std::string& path) const;

    std::string m_builtIn;
    XmlElement m_builtInRoot;
    bool m_initialised = false;
    bool m_registered = false;
    std::string m_directory;
    std::vector<OracleTheme> m_themes;
    OracleTheme m_currentTheme;
    OracleValues m_current, m_defaults;
    std::map<std::string, int> m_colourNames, m_fontNames; // upper-cased names
};
