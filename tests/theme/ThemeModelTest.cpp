// The randomised model of the theme service: random theme files written, changed and deleted
// in a theme directory whose name may hold "%", blanks, umlauts and markup characters, and
// random sequences of every call (the C functions, the store class and the COM class), each
// answer and, after each call, the whole store compared with the tests' own model of it
// (ThemeOracle), which reads the files with the tests' own XML reader. The store is one per
// process, and so is its model: the first seed of a process starts from a store never used, each
// further seed (the test repeated) from what the seeds before it left. CI runs each seed in a
// process of its own (ctest runs each test so); tools/theme-model-seeds.sh runs blocks of many.
#include "ModelRun.h"
#include "QvUISettingsApi.h"
#include "TempDir.h"
#include "ThemeGenerator.h"
#include "ThemeOracle.h"
#include "UISettingsInternal.h"
#include <UISettings_h.h>
#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using Quorvel::UI::CUISettingsInternal;
using Quorvel::UI::eQvColor;
using Quorvel::UI::eQvFont;
using Quorvel::UI::eQvMeasure;

namespace {

// File stems for the written theme files. Several differ only in case, and others hold "%", blanks
// or markup characters, so the store and the model must treat such names the same way.
const char* const kStems[] = {"ocean", "wald",    "gr\xFCn", "Blau%41", "BlauA",   "Themen neu", "a#b&c;d",
                              "[x]'y+z@w~v$u!", "default", "Default", "x.y",     "100%",       "blau%2541"};
// Header identifiers, used in half the written files in place of the stem. A header can then name
// another file's theme, the default in another case, an empty id or an id with a path separator.
const char* const kHeaderIds[] = {"ocean",      "wald", "gr\xFCn", "Blau%41", "BlauA", "default", "DEFAULT",
                                  "Themen neu", "x&y",  "a/b",     "",        "nowhere"};
// Names for the theme directory under the temporary directory; one is picked for each model.
const char* const kFolders[] = {"themes", "Themen%20neu", "pct%41", "gr\xFCn & blau", "a#b;c[1]"};
// Colour names for the COM calls, differing in case and surrounding blanks.
// ThemeOracle::ColourByName trims and upper-cases them before it looks up the id that the expected
// text needs.
const char* const kColourNames[] = {"eColorSheetRow", "ECOLORSHEETSELECTEDROW", " eColorSheetGrid ",
                                    "eColorViewMyQuorvelTabSelected", "eColorNothing"};
const char* const kFontNames[] = {"eFontSheetBold", "efontnavigation", "eFontNothing"};
// Ids probed by Query, ClassCalls and Check. The list holds negative ids and arbitrary numbers as
// well as likely ones. Check probes all of these plus every id the model holds a value for.
const int kProbeIds[] = {-1, 0, 1001, 3001, 4001, 7001, 7013, 8001, 8002, 8005, 13004, 99001, 99002, 99003, 12345, 6001, -5};
// Default passed to the store's GetColor in Check; it must come back unchanged exactly when the
// model holds no colour for the id.
const DWORD kUnknown = 0x12345678;

// The built-in theme as the theme library carries it.
std::string BuiltInText()
{
    // The model starts from the same built-in bytes as the store by reading them from the
    // library's resource. A missing module or resource yields an empty string.
    HMODULE module = GetModuleHandleA("QvUISettings.dll");
    HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(2002), "THEMEFILE");
    const char* bytes = resource != NULL ? (const char*)LockResource(LoadResource(module, resource)) : NULL;
    // strnlen bounds the text by the resource size, so the resource need not end in a zero byte; a
    // zero byte inside it ends the text there.
    return bytes != NULL ? std::string(bytes, strnlen(bytes, SizeofResource(module, resource))) : std::string();
}

// Converts a BSTR answer from the COM class to the ANSI code page for comparison with the model's
// narrow strings; NULL and empty both give "".
std::string Narrow(BSTR text)
{
    if (text == NULL || *text == 0)
        return std::string();
    // Two bytes per UTF-16 unit, plus one, leave room for double-byte ANSI characters. The string
    // is then shrunk to the count WideCharToMultiByte returns, which is 0 on failure.
    std::string result(SysStringLen(text) * 2 + 1, '\0');
    result.resize(WideCharToMultiByte(CP_ACP, 0, text, (int)SysStringLen(text), &result[0], (int)result.size(), NULL,
                                      NULL));
    return result;
}

// Formats a colour with a printf format; "#ff" plus eight digits and the terminator still fit in
// 16 bytes. Example: HexText("#%06x", 0x80FF8000 & 0xFFFFFF) gives "#ff8000".
std::string HexText(const char* format, DWORD value)
{
    char text[16];
    sprintf(text, format, (unsigned)value);
    return text;
}

// Runs random steps against the real store and the shared ThemeOracle side by side. Every step
// ends in Check, which compares the whole store with the model, so a divergence is reported at the
// step that caused it.
class ThemeModel
{
public:
    ThemeModel(std::mt19937& random, ThemeOracle& oracle) : m_generator(random), m_oracle(oracle)
    {
        m_folder = m_dir.File(m_generator.OneOf(kFolders));
        // Nothing in the model writes into the second directory, so initialising with it gives a
        // store without any themes from disk.
        m_otherFolder = m_dir.File("zweiter Ordner%41");
        EXPECT_TRUE(CreateDirectoryA(m_folder.c_str(), NULL));
        EXPECT_TRUE(CreateDirectoryA(m_otherFolder.c_str(), NULL));
    }
    ~ThemeModel()
    {
        if (m_com != NULL)
            m_com->Release();
    }

    void Step()
    {
        // Sixteen equally likely outcomes: writing takes three, Query, SetTheme and ReadTheme two
        // each, and the rest one each; the default branch is outcome 15 only.
        switch (m_generator.Pick(0, 15)) {
        case 0: case 1: case 2: return WriteFile();
        case 3: return RemoveFile();
        case 4: return Init();
        case 5: case 6: return Query();
        case 7: case 8: return SetTheme();
        case 9: return Scan();
        case 10: case 11: return ReadTheme();
        case 12: return UseDiskTheme();
        case 13: return ClassCalls();
        case 14: return ComCalls();
        default: return StoreInit();
        }
    }

    // Cleanup revokes the class and leaves the store as it is.
    void Finish()
    {
        // Cleanup revokes the COM class, so creating it afterwards must fail with
        // REGDB_E_CLASSNOTREG whatever the model says about registration. The held object is
        // released before Cleanup runs.
        SCOPED_TRACE("cleanup");
        if (m_com != NULL)
            m_com->Release();
        m_com = NULL;
        Quorvel_UI_Cleanup();
        m_oracle.Cleanup();
        IUnknown* object = NULL;
        EXPECT_EQ(REGDB_E_CLASSNOTREG, CoCreateInstance(__uuidof(UISettings), NULL, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                                        (void**)&object));
        Check();
    }

private:
    // --- Files ------------------------------------------------------------------------------

    void WriteFile()
    {
        const std::string stem = m_generator.OneOf(kStems);
        // 85% of files get the extension the scan searches for. The ".xml" files must never appear
        // in the theme list, but ReadTheme can still reach them by full path.
        const std::string name = stem + (m_generator.Chance(85) ? ".theme" : ".xml");
        // One file in ten lands in the parent temporary directory, which no initialisation names,
        // so it can only be reached by ReadTheme.
        const std::string path = (m_generator.Chance(90) ? m_folder : m_dir.Path()) + "\\" + name;
        const std::string bytes = m_generator.File(m_generator.Chance(50) ? stem : m_generator.OneOf(kHeaderIds));
        // The file is written in binary so the generator's byte order marks, encodings and cut-off
        // bytes reach the disk unchanged. trunc replaces an earlier file at the same path, and the
        // set keeps one entry for that path.
        std::ofstream(path.c_str(), std::ios::binary | std::ios::trunc) << bytes;
        m_files.insert(path);
        // Writing a file alone must not change the store; the check catches any call that reads
        // the disk behind the model's back.
        Check();
    }

    void RemoveFile()
    {
        if (m_files.empty())
            return;
        auto chosen = m_files.begin();
        // Picks an existing written path uniformly. The deletion result is not checked, and the
        // path is dropped from the set either way.
        std::advance(chosen, m_generator.Pick(0, (int)m_files.size() - 1));
        ::DeleteFileA(chosen->c_str());
        m_files.erase(chosen);
        Check();
    }

    // --- The C functions --------------------------------------------------------------------

    std::string SomeFolder()
    {
        const int pick = m_generator.Pick(0, 9);
        // From 0 to 9: seven give the theme directory, one the same with a trailing backslash, one
        // the second directory and one an empty string.
        return pick < 7 ? m_folder : pick < 8 ? m_folder + "\\" : pick < 9 ? m_otherFolder : std::string();
    }

    void Init()
    {
        const std::string folder = SomeFolder();
        SCOPED_TRACE("Init " + folder);
        // One time in ten, an empty folder is passed as NULL instead of "". This covers both
        // forms, and the model gets "" for either.
        Quorvel_UI_Init(m_generator.Chance(10) && folder.empty() ? NULL : folder.c_str());
        m_oracle.Init(folder);
        Check();
    }

    // The store class's own Init: it takes the directory at any time and scans it.
    void StoreInit()
    {
        const std::string folder = SomeFolder();
        SCOPED_TRACE("store Init " + folder);
        try {
            // The oracle's StoreInit has no initialised check, so this call is modelled at any
            // time. The store may throw _com_error after scanning, and that exception does not
            // alter what the model expects.
            CUISettingsInternal::Instance().Init(folder.c_str());
        } catch (const _com_error&) {
            // skipped theme files are reported once the scan is complete
        }
        m_oracle.StoreInit(folder);
        Check();
    }

    // 80% of ids come from the probe list and the rest from 1000 to 14000.
    int SomeId() { return m_generator.Chance(80) ? m_generator.OneOf(kProbeIds) : m_generator.Pick(1000, 14000); }

    void Query()
    {
        const int id = SomeId();
        SCOPED_TRACE(testing::Message() << "query " << id);
        switch (m_generator.Pick(0, 2)) {
        case 0:
            EXPECT_EQ(m_oracle.GetColor(id), Quorvel_UI_GetColor(id));
            break;
        case 1:
            EXPECT_EQ(m_oracle.GetMeasure(id), Quorvel_UI_GetMeasure(id));
            break;
        default:
            ExpectFont(m_oracle.GetFont(id), Quorvel_UI_GetFont(id));
        }
        Check();
    }

    void ExpectFont(const OracleFont* expected, const LOGFONTA* font)
    {
        // ASSERT, so that a font on only one side stops the step before either pointer is
        // dereferenced; fonts are compared by face, height and weight only.
        ASSERT_EQ(expected != NULL, font != NULL);
        if (font == NULL)
            return;
        EXPECT_EQ(expected->face, font->lfFaceName);
        EXPECT_EQ(expected->height, font->lfHeight);
        EXPECT_EQ(expected->weight, font->lfWeight);
    }

    std::string SomeThemeId()
    {
        const auto& themes = m_oracle.Themes();
        switch (m_generator.Pick(0, 4)) {
        case 0:
            // Case 0 takes a theme the model knows, or "default" before the list has any entries.
            // The other cases try header ids, case variants of the default and path-like ids,
            // which IsPlainId keeps the model from loading.
            return themes.empty() ? "default" : themes[m_generator.Pick(0, (int)themes.size() - 1)].id;
        case 1:
            return m_generator.OneOf(kHeaderIds);
        case 2:
            return m_generator.OneOf({"default", "Default", "DEFAULT", "..\\ocean", "themes\\ocean", "c:ocean"});
        default:
            return m_generator.OneOf(kStems);
        }
    }

    void SetTheme()
    {
        const std::string id = SomeThemeId();
        SCOPED_TRACE("SetTheme " + id);
        Quorvel_UI_SetTheme(id.c_str());
        m_oracle.SetTheme(id);
        Check();
    }

    void Scan()
    {
        SCOPED_TRACE("scan");
        Quorvel_UI_ScanThemeDirectory();
        m_oracle.ScanThemeDirectory();
        Check();
    }

    void ReadTheme()
    {
        std::string source;
        // Three reads in four take a written file by full path, which may lie outside the theme
        // directory or end in ".xml". The remaining reads take the default by name or a stem that
        // may never have been written.
        if (!m_files.empty() && m_generator.Chance(75)) {
            auto chosen = m_files.begin();
            std::advance(chosen, m_generator.Pick(0, (int)m_files.size() - 1));
            source = *chosen;
        } else {
            source = m_generator.Chance(50) ? m_generator.OneOf({"default", "Default"})
                                            : m_folder + "\\" + m_generator.OneOf(kStems) + ".theme";
        }
        SCOPED_TRACE("ReadTheme " + source);
        // Both sides return 0 for a fully read document and -1 otherwise. A partly read document
        // still changes the current values, and the next Check compares those values.
        EXPECT_EQ(m_oracle.ReadTheme(source), Quorvel_UI_ReadTheme(source.c_str()));
        Check();
    }

    void UseDiskTheme()
    {
        SCOPED_TRACE("UseDiskTheme");
        Quorvel_UI_UseDiskTheme();
        m_oracle.UseDiskTheme();
        Check();
    }

    // --- The store class and the COM class --------------------------------------------------

    void ClassCalls()
    {
        const int id = SomeId();
        SCOPED_TRACE(testing::Message() << "class calls " << id);
        // The model is initialised first because these class calls are expected to initialise the
        // store before they answer.
        m_oracle.EnsureBasicInit();
        const COLORREF colour = m_oracle.GetColor(id);
        // The 0 fallback never reaches a comparison, because argb is only formatted when colour is
        // not the 0xFFFFFFFF answer for an unknown id.
        const DWORD argb = m_oracle.Values().colours.count(id) ? m_oracle.Values().colours.at(id) : 0;
        // The HTML form drops the alpha byte and the ARGB form keeps it: 0x80FF8000 gives
        // "#ff8000" and "#80ff8000".
        EXPECT_EQ(colour == 0xFFFFFFFF ? "" : HexText("#%06x", argb & 0xFFFFFF),
                  (LPCTSTR)CUISettingsInternal::Instance().GetHtmlColor((eQvColor)id));
        EXPECT_EQ(colour == 0xFFFFFFFF ? "" : HexText("#%08x", argb), (LPCTSTR)CUISettingsInternal::Instance().GetARGBHtmlColor((eQvColor)id));
        // A COLORREF keeps red in its low byte, so the bytes are reordered into RRGGBB with full
        // alpha: RGB(0x12,0x34,0x56) must give "#ff123456". This static call does not depend on
        // the store.
        const COLORREF any = (COLORREF)m_generator.Pick(0, 0xFFFFFF);
        EXPECT_EQ(HexText("#ff%06x", (GetRValue(any) << 16) | (GetGValue(any) << 8) | GetBValue(any)),
                  (LPCTSTR)CUISettingsInternal::ConvertToARGBString(any));
        // Levels -1 and 5 fall outside the five limits and must give false. Within range, both
        // screen sides must be below the limit: level 2 needs a screen narrower than 1024 and
        // lower than 768.
        const int level = m_generator.Pick(-1, 5);
        const SIZE limits[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {1600, 1200}};
        EXPECT_EQ(level >= 0 && level < 5 && GetSystemMetrics(SM_CXSCREEN) < limits[level].cx &&
                      GetSystemMetrics(SM_CYSCREEN) < limits[level].cy,
                  CUISettingsInternal::Instance().IsLowResolution(level));
        const OracleFont* font = m_oracle.GetFont(id);
        // The store's CFont is read back through GetObjectA so that its LOGFONT can be compared in
        // the same way as the C function's.
        CFont* made = CUISettingsInternal::Instance().GetCFont((eQvFont)id);
        ASSERT_EQ(font != NULL, made != NULL);
        if (made != NULL) {
            LOGFONTA used = {};
            ASSERT_NE(0, GetObjectA((HFONT)made->GetSafeHandle(), sizeof used, &used));
            ExpectFont(font, &used);
        }
        Check();
    }

    void ComCalls()
    {
        SCOPED_TRACE("COM calls");
        if (m_com == NULL) {
            // The object is created once and kept until Finish. Creation must succeed only while
            // the model says the class is registered, which only the oracle's Init sets.
            const HRESULT hr = CoCreateInstance(__uuidof(UISettings), NULL, CLSCTX_INPROC_SERVER,
                                                __uuidof(IUISettings2), (void**)&m_com);
            ASSERT_EQ(m_oracle.ClassRegistered() ? S_OK : REGDB_E_CLASSNOTREG, hr);
            if (m_com == NULL)
                return Check();
        }
        // Three calls in ten pass a colour by name and the rest pass a number as text. The
        // expected id is then the name's id in the built-in theme, or the number itself.
        const bool byName = m_generator.Chance(30);
        const std::string colourName = byName ? m_generator.OneOf(kColourNames) : std::to_string(SomeId());
        const int colourId = byName ? m_oracle.ColourByName(colourName) : std::stoi(colourName);
        // Widening byte by byte suffices because the name lists and the numbers are plain ASCII.
        BSTR argument = SysAllocString(std::wstring(colourName.begin(), colourName.end()).c_str());
        BSTR result = NULL;
        switch (m_generator.Pick(0, 4)) {
        case 0:
        case 1: {
            const bool argbText = m_generator.Chance(50);
            ASSERT_EQ(S_OK, argbText ? m_com->GetARGBHtmlColor(argument, &result) : m_com->GetHtmlColor(argument, &result));
            m_oracle.EnsureBasicInit();
            const auto& colours = m_oracle.Values().colours;
            const auto found = colours.find(colourId);
            const std::string expected = found == colours.end() ? ""
                                         : argbText          ? HexText("#%08x", found->second)
                                                             : HexText("#%06x", found->second & 0xFFFFFF);
            EXPECT_EQ(expected, Narrow(result)) << colourName;
            break;
        }
        case 2: {
            // Fonts by name use their own list; by number, the colour's id is reused. The argument
            // is replaced so the font name is passed.
            const std::string fontName = byName ? m_generator.OneOf(kFontNames) : colourName;
            const int fontId = byName ? m_oracle.FontByName(fontName) : colourId;
            SysFreeString(argument);
            argument = SysAllocString(std::wstring(fontName.begin(), fontName.end()).c_str());
            ASSERT_EQ(S_OK, m_com->GetHtmlFont(argument, &result));
            const auto& texts = m_oracle.Values().fontTexts;
            EXPECT_EQ(texts.count(fontId) ? texts.at(fontId) : "", Narrow(result)) << fontName;
            break;
        }
        case 3:
            ASSERT_EQ(S_OK, m_com->GetHtmlThemeDirectory(&result));
            EXPECT_EQ(m_oracle.Current().html, Narrow(result));
            break;
        default: {
            IDispatch* themeDispatch = NULL;
            ASSERT_EQ(S_OK, m_com->get_CurrentTheme(&themeDispatch));
            IQvTheme* theme = NULL;
            // get_CurrentTheme returns an IDispatch, and the theme interface is reached through
            // QueryInterface; both references are released afterwards.
            ASSERT_EQ(S_OK, themeDispatch->QueryInterface(__uuidof(IQvTheme), (void**)&theme));
            EXPECT_EQ(S_OK, theme->get_Name(&result));
            EXPECT_EQ(m_oracle.Current().name, Narrow(result));
            theme->Release();
            themeDispatch->Release();
        }
        }
        // SysFreeString accepts NULL, so these frees also work when no result was returned.
        SysFreeString(argument);
        SysFreeString(result);
        Check();
    }

    // --- The whole store, read without initialising it -------------------------------------

    void Check()
    {
        // The initialised state must match first. The theme count is asserted before the loop so
        // that indexing the store's array stays in range.
        ASSERT_EQ(m_oracle.Initialised(), CUISettingsInternal::Instance().IsInitialized() != 0);
        const auto& themes = m_oracle.Themes();
        ASSERT_EQ(themes.size(), (size_t)CUISettingsInternal::Instance().GetThemeArray().GetSize());
        for (size_t i = 0; i < themes.size(); ++i)
            EXPECT_EQ(themes[i], Theme(CUISettingsInternal::Instance().GetThemeArray()[(INT_PTR)i])) << "theme " << i;
        EXPECT_EQ(m_oracle.Current(), Theme(CUISettingsInternal::Instance().GetCurrentTheme()));
        EXPECT_EQ(m_oracle.Current().xtreme, CUISettingsInternal::Instance().GetXtremeTheme());
        const OracleValues& values = m_oracle.Values();
        // The id lists keep file order and duplicates, because ReadDocument appends every item, so
        // they are compared as ordered vectors.
        EXPECT_EQ(values.colourIds, Ids(*CUISettingsInternal::Instance().GetColorEnums()));
        EXPECT_EQ(values.measureIds, Ids(*CUISettingsInternal::Instance().GetMeasureEnums()));
        EXPECT_EQ(values.fontIds, Ids(*CUISettingsInternal::Instance().GetFontEnums()));
        // Each probe id and each id with any value in the model is checked, so values missing on
        // either side are caught.
        std::set<int> ids(std::begin(kProbeIds), std::end(kProbeIds));
        for (const auto& entry : values.colours)
            ids.insert(entry.first);
        for (const auto& entry : values.measures)
            ids.insert(entry.first);
        for (const auto& entry : values.fonts)
            ids.insert(entry.first);
        for (int id : ids) {
            SCOPED_TRACE(testing::Message() << "item " << id);
            const auto colour = values.colours.find(id);
            const DWORD argb = colour != values.colours.end() ? colour->second : 0;
            // A known id must give the ARGB value's red, green and blue as a COLORREF, with alpha
            // dropped; an unknown id must give the default back.
            EXPECT_EQ(colour != values.colours.end() ? RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF) : kUnknown,
                      CUISettingsInternal::Instance().GetColor((eQvColor)id, kUnknown));
            const auto text = values.fontTexts.find(id);
            EXPECT_EQ(text != values.fontTexts.end() ? text->second : "", (LPCTSTR)CUISettingsInternal::Instance().GetHtmlFont((eQvFont)id));
            if (!m_oracle.Initialised())
                continue; // measures and fonts are only read through calls that initialise the store
            const auto measure = values.measures.find(id);
            // -1 is the model's answer for an unknown measure, as in ThemeOracle::GetMeasure.
            EXPECT_EQ(measure != values.measures.end() ? measure->second : -1, CUISettingsInternal::Instance().GetMeasure((eQvMeasure)id));
            const auto font = values.fonts.find(id);
            ExpectFont(font != values.fonts.end() ? &font->second : NULL, CUISettingsInternal::Instance().GetFont((eQvFont)id));
        }
    }

    // Copies the four header fields from the store's theme into the model's record so that the two
    // compare with OracleTheme's equality.
    static OracleTheme Theme(const Quorvel::UI::CQvTheme& theme)
    {
        OracleTheme result;
        result.id = (LPCTSTR)theme.GetID();
        result.name = (LPCTSTR)theme.GetName();
        result.html = (LPCTSTR)theme.GetHtmlSubdirectory();
        result.xtreme = theme.GetQvXtremeID();
        return result;
    }

    // Copies any array that has GetSize and indexing into a vector of int, so the store's enum
    // arrays compare with the model's id lists.
    template <class ARRAY>
    static std::vector<int> Ids(const ARRAY& array)
    {
        std::vector<int> ids;
        for (INT_PTR i = 0; i < array.GetSize(); ++i)
            ids.push_back((int)array[i]);
        return ids;
    }

    TempDir m_dir;
    std::string m_folder, m_otherFolder;
    // Every path written and not deleted since, in either directory; RemoveFile and ReadTheme draw
    // from it.
    std::set<std::string> m_files;
    ThemeGenerator m_generator;
    ThemeOracle& m_oracle;
    // Kept between ComCalls steps and released in Finish or in the destructor.
    IUISettings2* m_com = NULL;
};

class ThemeModelRun : public ::testing::TestWithParam<int> {};

// CI runs each of the three in a process of its own, each with a seed drawn.
TEST_P(ThemeModelRun, RandomFilesAndCallsGiveWhatTheFilesHold)
{
    // Static like the store, so each further instance in the same process continues from the state
    // the earlier ones left. It is built from the same resource bytes the store uses.
    static ThemeOracle s_oracle(BuiltInText()); // as the store, one per process
    // COM must be initialised for CoCreateInstance. The inner block destroys the model, and with
    // it the held object, before CoUninitialize.
    ASSERT_TRUE(SUCCEEDED(CoInitialize(NULL)));
    {
        std::mt19937 random;
        ModelRun run(random, 40, std::chrono::seconds(30));
        ThemeModel model(random, s_oracle);
        // Steps run until ModelRun stops them or a fatal failure occurs. After a fatal failure the
        // two sides may already disagree, so Finish is skipped.
        while (run.Next() && !::testing::Test::HasFatalFailure()) {
            SCOPED_TRACE(testing::Message() << "step " << run.Step());
            model.Step();
        }
        if (!::testing::Test::HasFatalFailure())
            model.Finish();
    }
    CoUninitialize();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ThemeModelRun, ::testing::Values(1, 2, 3));

} // namespace
