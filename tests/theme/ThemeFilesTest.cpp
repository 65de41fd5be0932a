// Theme files in a theme directory: scanning, switching, reading and their errors.
// The store is one per process: each test expects a fresh process (ctest runs them so).
#include "QvUISettingsApi.h"
#include "TempDir.h"
#include "ThemeFileBuilder.h"
#include "UISettingsInternal.h"
#include <comdef.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

using Quorvel::UI::CUISettingsInternal;
using Quorvel::UI::eQvColor;
using Quorvel::UI::eQvFont;

namespace {

const COLORREF kDefaultRow = 0x00FFFFFF;          // colour 8001
const COLORREF kDefaultAlternateRow = 0x00F6F2F2; // colour 8002

CUISettingsInternal& Store()
{
    return CUISettingsInternal::Instance();
}

std::string Ocean()
{
    return ThemeFileBuilder("ocean", "Ocean", "5", "Meer")
        .Color("8001", "#FF102030")
        .Color("99001", "#FF0000FF")
        .Measure("8002", "33")
        .Measure("99001", "7")
        .Font("8001", "arial", "12px", "bold")
        .Xml();
}

std::string Forest()
{
    return ThemeFileBuilder("forest", "Forest", "7", "Wald").Color("8002", "#FF405060").Xml();
}

// The description of the error record; the tests' texts are plain ASCII.
std::string ErrorText(const _com_error& error)
{
    std::string text;
    IErrorInfo* record = error.ErrorInfo(); // with a reference added
    BSTR description = NULL;
    if (record != NULL && SUCCEEDED(record->GetDescription(&description))) {
        for (UINT i = 0; i < SysStringLen(description); ++i)
            text.push_back((char)description[i]);
        SysFreeString(description);
    }
    if (record != NULL)
        record->Release();
    return text;
}

// The description of the error a store call raises ("" when it raises none).
template <class Call>
std::string RaisedText(Call call, HRESULT* hr = NULL)
{
    try {
        call();
    } catch (const _com_error& error) {
        if (hr != NULL)
            *hr = error.Error();
        return ErrorText(error);
    }
    return "";
}

std::set<std::string> ListedIds()
{
    std::set<std::string> ids;
    for (INT_PTR i = 1; i < Store().GetThemeArray().GetSize(); ++i)
        ids.insert((LPCTSTR)Store().GetThemeArray()[i].GetID());
    return ids;
}

class ThemeFiles : public ::testing::Test {
protected:
    void WriteTheme(const std::string& name, const std::string& xml) { m_dir.Write(name, xml); }
    void Init() { Quorvel_UI_Init(m_dir.Path().c_str()); }
    std::string Path(const std::string& name) const { return m_dir.File(name); }

    TempDir m_dir;
};

} // namespace

TEST_F(ThemeFiles, ScanListsThemeFilesAfterTheBuiltInEntryAndSkipsDefault)
{
    WriteTheme("ocean.theme", Ocean());
    WriteTheme("forest.theme", Forest());
    WriteTheme("copy.theme", ThemeFileBuilder("Default", "Copy of the built-in").Xml());
    WriteTheme("DEFAULT2.theme", ThemeFileBuilder("DEFAULT", "Upper case").Xml());
    WriteTheme("notes.xml", ThemeFileBuilder("notes", "Not a theme file").Xml());
    Init();

    ASSERT_EQ(3, Store().GetThemeArray().GetSize());
    EXPECT_STREQ("default", Store().GetThemeArray()[0].GetID());
    EXPECT_EQ((std::set<std::string>{"forest", "ocean"}), ListedIds());
    for (INT_PTR i = 1; i < 3; ++i) {
        const Quorvel::UI::CQvTheme& theme = Store().GetThemeArray()[i];
        if (theme.GetID() == "forest") {
            EXPECT_STREQ("Forest", theme.GetName());
            EXPECT_EQ(7, theme.GetQvXtremeID());
            EXPECT_STREQ("Wald", theme.GetHtmlSubdirectory());
        }
    }
    // The scan changes neither the current theme nor its values.
    EXPECT_STREQ("blue design", Store().GetCurrentTheme().GetName());
    EXPECT_EQ(kDefaultRow, Quorvel_UI_GetColor(8001));
}

TEST_F(ThemeFiles, SetThemeLaysTheFileOverTheDefaults)
{
    WriteTheme("ocean.theme", Ocean());
    Init();
    Quorvel_UI_SetTheme("ocean");

    EXPECT_STREQ("Ocean", Store().GetCurrentTheme().GetName());
    EXPECT_STREQ("Meer", Store().GetHtmlThemeDirectory());
    EXPECT_EQ(5, Store().GetXtremeTheme());
    EXPECT_EQ(0x00302010u, Quorvel_UI_GetColor(8001));
    EXPECT_EQ(kDefaultAlternateRow, Quorvel_UI_GetColor(8002));
    EXPECT_EQ(0x00FF0000u, Quorvel_UI_GetColor(99001));
    EXPECT_EQ(33, Quorvel_UI_GetMeasure(8002));
    EXPECT_EQ(20, Quorvel_UI_GetMeasure(8001));
    const LOGFONTA* font = Quorvel_UI_GetFont(8001);
    ASSERT_TRUE(font != NULL);
    EXPECT_STREQ("arial", font->lfFaceName);
    EXPECT_EQ(-12, font->lfHeight);
    EXPECT_EQ(700, font->lfWeight);
    EXPECT_EQ(700, Quorvel_UI_GetFont(8002)->lfWeight);
}

TEST_F(ThemeFiles, SwitchingThemesKeepsNoItemOfThePreviousTheme)
{
    WriteTheme("ocean.theme", Ocean());
    WriteTheme("forest.theme", Forest());
    Init();

    Quorvel_UI_SetTheme("ocean");
    ASSERT_EQ(0x00FF0000u, Quorvel_UI_GetColor(99001));
    Quorvel_UI_SetTheme("forest");
    EXPECT_EQ(0xFFFFFFFFu, Quorvel_UI_GetColor(99001));
    EXPECT_EQ(-1, Quorvel_UI_GetMeasure(99001));
    EXPECT_EQ(kDefaultRow, Quorvel_UI_GetColor(8001));
    EXPECT_EQ(0x00605040u, Quorvel_UI_GetColor(8002));
}

TEST_F(ThemeFiles, BackToTheBuiltInThemeRestoresExactlyTheBuiltInValues)
{
    WriteTheme("ocean.theme", Ocean());
    WriteTheme("forest.theme", Forest());
    Init();

    Quorvel_UI_SetTheme("ocean");
    Quorvel_UI_SetTheme("default");
    EXPECT_STREQ("blue design", Store().GetCurrentTheme().GetName());
    EXPECT_EQ(0xFFFFFFFFu, Quorvel_UI_GetColor(99001));
    EXPECT_EQ(-1, Quorvel_UI_GetMeasure(99001));
    EXPECT_EQ(kDefaultRow, Quorvel_UI_GetColor(8001));
    EXPECT_EQ(20, Quorvel_UI_GetMeasure(8002));
    EXPECT_STREQ("tahoma", Quorvel_UI_GetFont(8001)->lfFaceName);

    // The default maps took nothing over from the disk theme either.
    Quorvel_UI_SetTheme("forest");
    EXPECT_EQ(0xFFFFFFFFu, Quorvel_UI_GetColor(99001));
    EXPECT_EQ(kDefaultRow, Quorvel_UI_GetColor(8001));
    Quorvel_UI_SetTheme("DeFaUlT");
    EXPECT_EQ(kDefaultAlternateRow, Quorvel_UI_GetColor(8002));
}

TEST_F(ThemeFiles, UnknownThemeKeepsTheDescriptorAndMakesTheDefaultsCurrent)
{
    WriteTheme("ocean.theme", Ocean());
    Init();
    Quorvel_UI_SetTheme("ocean");
    Quorvel_UI_SetTheme("nowhere");
    EXPECT_STREQ("Ocean", Store().GetCurrentTheme().GetName());
    EXPECT_EQ(kDefaultRow, Quorvel_UI_GetColor(8001));
    EXPECT_EQ(0xFFFFFFFFu, Quorvel_UI_GetColor(99001));
}

TEST_F(ThemeFiles, DirectoryWithTrailingBackslashGivesTheSamePaths)
{
    WriteTheme("ocean.theme", Ocean());
    Quorvel_UI_Init((m_dir.Path() + "\\").c_str());
    EXPECT_EQ((std::set<std::string>{"ocean"}), ListedIds());
    Quorvel_UI_SetTheme("ocean");
    EXPECT_EQ(0x00302010u, Quorvel_UI_GetColor(8001));
}

TEST_F(ThemeFiles, UseDiskThemeSelectsTheLastListedTheme)
{
    WriteTheme("ocean.theme", Ocean());
    WriteTheme("forest.theme", Forest());
    Init();
    Quorvel_UI_UseDiskTheme();
    const Quorvel::UI::CQvTheme& last = Store().GetThemeArray()[Store().GetThemeArray().GetSize() - 1];
    EXPECT_EQ(last.GetName(), Store().GetCurrentTheme().GetName());
    EXPECT_NE(CString("blue design"), Store().GetCurrentTheme().GetName());
}

TEST_F(ThemeFiles, UseDiskThemeWithoutDiskThemesChangesNothing)
{
    Init();
    Quorvel_UI_UseDiskTheme();
    EXPECT_STREQ("blue design", Store().GetCurrentTheme().GetName());
    EXPECT_EQ(1, Store().GetThemeArray().GetSize());
}

TEST_F(ThemeFiles, RescanWithoutThemeFilesLeavesTheListAsItWas)
{
    WriteTheme("ocean.theme", Ocean());
    Init();
    ASSERT_EQ(2, Store().GetThemeArray().GetSize());
    ASSERT_TRUE(DeleteFileA(Path("ocean.theme").c_str()));
    Quorvel_UI_ScanThemeDirectory();
    EXPECT_EQ((std::set<std::string>{"ocean"}), ListedIds());

    WriteTheme("forest.theme", Forest());
    Quorvel_UI_ScanThemeDirectory();
    EXPECT_EQ((std::set<std::string>{"forest"}), ListedIds());
}

TEST_F(ThemeFiles, InvalidXmlFailsWithTheParseErrorText)
{
    Init();
    WriteTheme("broken.xml", "<QvTheme><colors><color id=\"8001\">#FF000000</colors></QvTheme>");
    EXPECT_EQ(-1, Quorvel_UI_ReadTheme(Path("broken.xml").c_str()));
    EXPECT_EQ(kDefaultRow, Quorvel_UI_GetColor(8001));

    HRESULT hr = S_OK;
    std::string text = RaisedText([&] { Store().ReadTheme(Path("broken.xml").c_str()); }, &hr);
    EXPECT_LT(hr, 0);
    // Wine's parser reports its own reason and position; the frame around them is ours.
    EXPECT_TRUE(std::regex_match(text, std::regex("XML ParseError:\r\nDescription: [^\r]+\r\nSource: [^\r]*\r\n"
                                                  "Line: -?[0-9]+\r\nPos: -?[0-9]+")))
        << text;
}

TEST_F(ThemeFiles, MissingFileFailsAndLeavesEveryMapAsItWas)
{
    Init();
    const int colours = (int)Store().GetColorEnums()->GetSize();
    EXPECT_EQ(-1, Quorvel_UI_ReadTheme(Path("missing.theme").c_str()));
    EXPECT_EQ(colours, Store().GetColorEnums()->GetSize());
    EXPECT_EQ(kDefaultRow, Quorvel_UI_GetColor(8001));
    std::string text = RaisedText([&] { Store().ReadTheme(Path("missing.theme").c_str()); });
    EXPECT_EQ(0u, text.find("XML ParseError:\r\nDescription: ")) << text;
    EXPECT_NE(std::string::npos, text.find("\r\nSource: " + Path("missing.theme") + "\r\n")) << text;
}

TEST_F(ThemeFiles, MissingSectionOrFontPartIsReportedAndEarlierItemsStay)
{
    Init();
    WriteTheme("partial.xml", "<t><colors><color id=\"8001\">#FF010203</color></colors>"
                              "<measures><measure id=\"8001\">44</measure></measures></t>");
    EXPECT_EQ("XML Element not initialized!",
              RaisedText([&] { Store().ReadTheme(Path("partial.xml").c_str()); }));
    EXPECT_EQ(0x00030201u, Quorvel_UI_GetColor(8001));
    EXPECT_EQ(44, Quorvel_UI_GetMeasure(8001));

    WriteTheme("nosize.xml", ThemeFileBuilder("x", "x")
                                 .Raw("fonts", "<font id=\"8001\"><family>arial</family><weight>bold</weight></font>")
                                 .Xml());
    EXPECT_EQ("XML Element not initialized!", RaisedText([&] { Store().ReadTheme(Path("nosize.xml").c_str()); }));
}

TEST_F(ThemeFiles, MeasureWithoutDigitStopsTheRead)
{
    Init();
    WriteTheme("bad.xml", ThemeFileBuilder("x", "x").Color("8001", "#FF0A0B0C").Measure("8001", "55")
                              .Measure("8002", "wide").Measure("8003", "66").Xml());
    EXPECT_EQ("Can't convert string 'wide' to long",
              RaisedText([&] { Store().ReadTheme(Path("bad.xml").c_str()); }));
    EXPECT_EQ(0x000C0B0Au, Quorvel_UI_GetColor(8001));
    EXPECT_EQ(55, Quorvel_UI_GetMeasure(8001));
    EXPECT_EQ(26, Quorvel_UI_GetMeasure(8003));
    ASSERT_EQ(1, Store().GetMeasureEnums()->GetSize());
    EXPECT_EQ(8001, Store().GetMeasureEnums()->GetAt(0));
}

TEST_F(ThemeFiles, HeaderXtremeIdWithoutDigitFailsTheScan)
{
    WriteTheme("bad.theme", ThemeFileBuilder("bad", "Bad", "none").Xml());
    Init();
    EXPECT_EQ(1, Store().GetThemeArray().GetSize());
    EXPECT_EQ("Theme file '" + Path("bad.theme") + "' skipped: Can't convert string 'none' to long",
              RaisedText([] { Store().ScanThemeDirectory(); }));
    EXPECT_EQ(1, Store().GetThemeArray().GetSize());

    WriteTheme("bad.theme", ThemeFileBuilder("bad", "Bad", "12abc").Xml());
    Quorvel_UI_ScanThemeDirectory();
    ASSERT_EQ(2, Store().GetThemeArray().GetSize());
    EXPECT_EQ(12, Store().GetThemeArray()[1].GetQvXtremeID());
}

struct ColorTextCase {
    const char* text;
    DWORD argb;
};

TEST_F(ThemeFiles, ColourTextsAreReadAsHexadecimalArgb)
{
    const ColorTextCase cases[] = {
        {"#FF102030", 0xFF102030}, {"  #ff102030  ", 0xFF102030}, {"#00FF00", 0x0000FF00},
        {"##80#112233", 0x80112233}, {"zz", 0}, {"", 0}, {"12G4", 0x12},
    };
    ThemeFileBuilder theme("x", "x");
    for (int i = 0; i < (int)_countof(cases); ++i)
        theme.Color(std::to_string(90001 + i), cases[i].text);
    WriteTheme("colours.xml", theme.Xml());
    Init();
    ASSERT_EQ(0, Quorvel_UI_ReadTheme(Path("colours.xml").c_str()));
    for (int i = 0; i < (int)_countof(cases); ++i) {
        CString expected;
        expected.Format("#%08x", (unsigned)cases[i].argb);
        EXPECT_EQ(expected, Store().GetARGBHtmlColor((eQvColor)(90001 + i))) << "\"" << cases[i].text << "\"";
    }
}

TEST_F(ThemeFiles, IdentifiersAndMeasuresTakeTheLeadingNumber)
{
    WriteTheme("ids.xml", ThemeFileBuilder("x", "x")
                              .Raw("colors", "<color name=\"no id\">#FF000001</color>")
                              .Raw("colors", "<color id=\" 90010abc\">#FF000002</color>")
                              .Raw("colors", "<color id=\"abc\">#FF000003</color>")
                              .Measure("90001", "  -15")
                              .Measure("90002", "12abc")
                              .Measure("90003", "+8")
                              .Xml());
    Init();
    ASSERT_EQ(0, Quorvel_UI_ReadTheme(Path("ids.xml").c_str()));
    EXPECT_EQ(0x00010000u, Quorvel_UI_GetColor(-1));
    EXPECT_EQ(0x00020000u, Quorvel_UI_GetColor(90010));
    EXPECT_EQ(0x00030000u, Quorvel_UI_GetColor(0));
    EXPECT_EQ(-15, Quorvel_UI_GetMeasure(90001));
    EXPECT_EQ(12, Quorvel_UI_GetMeasure(90002));
    EXPECT_EQ(8, Quorvel_UI_GetMeasure(90003));
}

TEST_F(ThemeFiles, RepeatedIdentifierTakesTheLaterValueAndIsListedTwice)
{
    WriteTheme("twice.xml", ThemeFileBuilder("x", "x").Color("8001", "#FF000001").Color("8002", "#FF000002")
                                .Color("8001", "#FF000003").Xml());
    Init();
    ASSERT_EQ(0, Quorvel_UI_ReadTheme(Path("twice.xml").c_str()));
    EXPECT_EQ(0x00030000u, Quorvel_UI_GetColor(8001));
    ASSERT_EQ(3, Store().GetColorEnums()->GetSize());
    EXPECT_EQ(8001, Store().GetColorEnums()->GetAt(0));
    EXPECT_EQ(8002, Store().GetColorEnums()->GetAt(1));
    EXPECT_EQ(8001, Store().GetColorEnums()->GetAt(2));
}

struct FontTextCase {
    const char* size;
    const char* weight;
    LONG height; // at 96 dots per inch
    LONG lfWeight;
};

TEST_F(ThemeFiles, FontSizesAndWeights)
{
    const FontTextCase cases[] = {
        {"12PX", "Heavy", -12, 900}, {"10", "SemiBold", -13, 600}, {"10pt", "semibold", -13, 600},
        {"10 Pt", "THIN", -13, 100}, {"9px", "weird", -9, 0},       {"big", "ultrabold", 0, 800},
        {"8ptpx", "extralight", -8, 200}, {"size 14pt", "black", -19, 900},
    };
    ThemeFileBuilder theme("x", "x");
    for (int i = 0; i < (int)_countof(cases); ++i)
        theme.Font(std::to_string(90001 + i), "tahoma", cases[i].size, cases[i].weight);
    WriteTheme("fonts.xml", theme.Xml());
    Init();
    ASSERT_EQ(0, Quorvel_UI_ReadTheme(Path("fonts.xml").c_str()));
    for (int i = 0; i < (int)_countof(cases); ++i) {
        const LOGFONTA* font = Quorvel_UI_GetFont(90001 + i);
        ASSERT_TRUE(font != NULL) << i;
        EXPECT_EQ(cases[i].height, font->lfHeight) << cases[i].size;
        EXPECT_EQ(cases[i].lfWeight, font->lfWeight) << cases[i].weight;
    }
}

TEST_F(ThemeFiles, LongFamilyNameIsCutToTheFaceNameField)
{
    const std::string family(40, 'f');
    WriteTheme("long.xml", ThemeFileBuilder("x", "x").Font("90001", family, "8pt", "bold").Xml());
    Init();
    ASSERT_EQ(0, Quorvel_UI_ReadTheme(Path("long.xml").c_str()));
    const LOGFONTA* font = Quorvel_UI_GetFont(90001);
    ASSERT_TRUE(font != NULL);
    EXPECT_EQ(std::string(31, 'f'), font->lfFaceName);
    EXPECT_EQ(-11, font->lfHeight);
}

TEST_F(ThemeFiles, DirectReadKeepsCachedGdiFontsUntilTheNextThemeChange)
{
    WriteTheme("ocean.theme", Ocean());
    Init();
    CFont* cached = Store().GetCFont((eQvFont)8001);
    ASSERT_TRUE(cached != NULL);
    ASSERT_EQ(0, Quorvel_UI_ReadTheme(Path("ocean.theme").c_str()));
    EXPECT_EQ(-12, Quorvel_UI_GetFont(8001)->lfHeight);
    EXPECT_EQ(cached, Store().GetCFont((eQvFont)8001));
    LOGFONTA used = {};
    GetObjectA((HFONT)Store().GetCFont((eQvFont)8001)->GetSafeHandle(), sizeof used, &used);
    EXPECT_EQ(-11, used.lfHeight);

    Quorvel_UI_SetTheme("ocean");
    GetObjectA((HFONT)Store().GetCFont((eQvFont)8001)->GetSafeHandle(), sizeof used, &used);
    EXPECT_EQ(-12, used.lfHeight);
    EXPECT_STREQ("arial", used.lfFaceName);
}

// Without a theme directory no theme is looked for on disk, not even at the drive's root.
TEST_F(ThemeFiles, WithoutDirectoryNoDiskThemeIsRead)
{
    char root[MAX_PATH];
    ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));
    ASSERT_NE(0u, GetFullPathNameA("\\qvroottheme.theme", MAX_PATH, root, NULL));
    const std::string xml = ThemeFileBuilder("qvroottheme", "Root").Color("8001", "#FF010203").Xml();
    FILE* file = fopen(root, "wb");
    ASSERT_TRUE(file != NULL) << root;
    fwrite(xml.data(), 1, xml.size(), file);
    fclose(file);

    Quorvel_UI_Init(NULL);
    Quorvel_UI_SetTheme("qvroottheme");
    const COLORREF row = Quorvel_UI_GetColor(8001);
    Quorvel_UI_ScanThemeDirectory();
    const INT_PTR listed = Store().GetThemeArray().GetSize();
    DeleteFileA(root);

    EXPECT_EQ(kDefaultRow, row);
    EXPECT_EQ(1, listed);
}

TEST_F(ThemeFiles, FailedThemeSwitchKeepsWhatWasReadBeforeTheFailure)
{
    WriteTheme("halfbad.theme", ThemeFileBuilder("halfbad", "Half bad").Color("8001", "#FF0A0B0C")
                                    .Measure("8001", "30").Measure("8002", "tall").Xml());
    Init();
    ASSERT_EQ(2, Store().GetThemeArray().GetSize());
    Quorvel_UI_SetTheme("halfbad");
    EXPECT_STREQ("Half bad", Store().GetCurrentTheme().GetName());
    EXPECT_EQ(0x000C0B0Au, Quorvel_UI_GetColor(8001));
    EXPECT_EQ(30, Quorvel_UI_GetMeasure(8001));
    EXPECT_EQ(20, Quorvel_UI_GetMeasure(8002));
    EXPECT_STREQ("tahoma", Quorvel_UI_GetFont(8001)->lfFaceName);
}

// Values read before the first query stay over the built-in theme; the default values still
// come from the built-in theme alone.
TEST_F(ThemeFiles, FileReadBeforeInitialisationStaysOverTheBuiltInTheme)
{
    WriteTheme("early.xml", ThemeFileBuilder("early", "Early").Color("8001", "#FF010203").Color("99001", "#FF000001")
                                .Measure("99001", "5").Font("99001", "arial", "9px", "bold").Xml());
    ASSERT_EQ(0, Quorvel_UI_ReadTheme(Path("early.xml").c_str()));
    ASSERT_EQ(0, Store().IsInitialized());

    EXPECT_EQ(0x00030201u, Quorvel_UI_GetColor(8001));
    EXPECT_EQ(0x00010000u, Quorvel_UI_GetColor(99001));
    EXPECT_EQ(kDefaultAlternateRow, Quorvel_UI_GetColor(8002));
    EXPECT_EQ(5, Quorvel_UI_GetMeasure(99001));
    EXPECT_EQ(20, Quorvel_UI_GetMeasure(8001));
    ASSERT_TRUE(Quorvel_UI_GetFont(99001) != NULL);
    EXPECT_STREQ("arial", Quorvel_UI_GetFont(99001)->lfFaceName);
    EXPECT_STREQ("tahoma", Quorvel_UI_GetFont(8001)->lfFaceName);
    EXPECT_EQ(92, Store().GetColorEnums()->GetSize());

    Quorvel_UI_SetTheme("default");
    EXPECT_EQ(kDefaultRow, Quorvel_UI_GetColor(8001));
    EXPECT_EQ(0xFFFFFFFFu, Quorvel_UI_GetColor(99001));
    EXPECT_EQ(-1, Quorvel_UI_GetMeasure(99001));
    EXPECT_TRUE(Quorvel_UI_GetFont(99001) == NULL);
}

// Fonts read before the first query get their weights as fonts read later do, in their font
// records and in the GDI fonts made from them.
TEST_F(ThemeFiles, FontsReadBeforeTheFirstQueryKeepTheirWeights)
{
    WriteTheme("early.xml", ThemeFileBuilder("early", "Early")
                                .Font("99001", "arial", "9px", "bold")
                                .Font("99002", "arial", "9px", "Heavy")
                                .Font("99003", "arial", "9px", "thin")
                                .Font("99004", "arial", "9px", "SemiBold")
                                .Xml());
    ASSERT_EQ(0, Quorvel_UI_ReadTheme(Path("early.xml").c_str()));
    const LONG weights[] = {700, 900, 100, 600};
    for (int i = 0; i < 4; ++i) {
        const LOGFONTA* font = Quorvel_UI_GetFont(99001 + i);
        ASSERT_TRUE(font != NULL) << i;
        EXPECT_STREQ("arial", font->lfFaceName);
        EXPECT_EQ(-9, font->lfHeight);
        EXPECT_EQ(weights[i], font->lfWeight) << 99001 + i;
    }
    LOGFONTA used = {};
    GetObjectA((HFONT)Store().GetCFont((eQvFont)99002)->GetSafeHandle(), sizeof used, &used);
    EXPECT_EQ(900, used.lfWeight);
    EXPECT_EQ(700, Quorvel_UI_GetFont(8002)->lfWeight) << "the built-in fonts keep theirs";
}

// A read before initialisation does not initialise the store: Init still takes its directory.
TEST_F(ThemeFiles, InitAfterAnEarlyReadStillScansTheDirectory)
{
    WriteTheme("early.xml", ThemeFileBuilder("early", "Early").Color("99001", "#FF000001").Xml());
    WriteTheme("ocean.theme", Ocean());
    ASSERT_EQ(0, Quorvel_UI_ReadTheme(Path("early.xml").c_str()));
    Init();
    EXPECT_EQ((std::set<std::string>{"ocean"}), ListedIds());
    EXPECT_EQ(0x00010000u, Quorvel_UI_GetColor(99001));
}

struct IdListCase {
    const char* theme;
    int colours;
    int measures;
    int fonts;
    int firstColour; // -1: the list is empty
};

// Every theme change brings the identifier lists of the theme it makes current.
TEST_F(ThemeFiles, IdentifierListsFollowEveryThemeChange)
{
    WriteTheme("ocean.theme", Ocean());
    WriteTheme("forest.theme", Forest());
    Init();
    const IdListCase cases[] = {
        {"ocean", 2, 2, 1, 8001}, {"default", 92, 61, 17, 1001}, {"forest", 1, 0, 0, 8002},
        {"DEFAULT", 92, 61, 17, 1001}, {"nowhere", 92, 61, 17, 1001},
    };
    for (const IdListCase& entry : cases) {
        SCOPED_TRACE(entry.theme);
        Quorvel_UI_SetTheme(entry.theme);
        EXPECT_EQ(entry.colours, Store().GetColorEnums()->GetSize());
        EXPECT_EQ(entry.measures, Store().GetMeasureEnums()->GetSize());
        EXPECT_EQ(entry.fonts, Store().GetFontEnums()->GetSize());
        if (entry.firstColour >= 0 && Store().GetColorEnums()->GetSize() > 0) {
            EXPECT_EQ(entry.firstColour, Store().GetColorEnums()->GetAt(0));
        }
    }
}

// A colour holds alpha, red, green and blue in eight hexadecimal digits; a longer number is
// refused instead of losing its leading digits.
TEST_F(ThemeFiles, ColourTextsOfMoreThanEightDigitsAreRefused)
{
    const char* refused[] = {"#1FF102030", "#FFFFFFFFF", "#FF1020304050", "#123456789A", "#00FF102030"};
    Init();
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        WriteTheme("long.xml", ThemeFileBuilder("x", "x").Color("8001", text).Xml());
        EXPECT_EQ(-1, Quorvel_UI_ReadTheme(Path("long.xml").c_str()));
        EXPECT_EQ(kDefaultRow, Quorvel_UI_GetColor(8001));
        EXPECT_EQ(std::string("Can't convert string '") + text + "' to color",
                  RaisedText([&] { Store().ReadTheme(Path("long.xml").c_str()); }));
    }
    WriteTheme("eight.xml", ThemeFileBuilder("x", "x").Color("8001", "#FF0A0B0C").Color("8002", "#FFFFFFFF").Xml());
    ASSERT_EQ(0, Quorvel_UI_ReadTheme(Path("eight.xml").c_str()));
    EXPECT_EQ(0x000C0B0Au, Quorvel_UI_GetColor(8001));
    EXPECT_STREQ("#ffffffff", Store().GetARGBHtmlColor((eQvColor)8002));
}

// Broken theme files are skipped and reported together; the themes around them are listed.
TEST_F(ThemeFiles, ScanSkipsBrokenFilesAndListsTheOthers)
{
    WriteTheme("ocean.theme", Ocean());
    WriteTheme("b_broken.theme", "<QvTheme><header><id>broken</id></QvTheme>");
    WriteTheme("c_noxtreme.theme", ThemeFileBuilder("noxtreme", "No number", "none").Xml());
    WriteTheme("forest.theme", Forest());
    WriteTheme("e_noheader.theme", ThemeFileBuilder("x", "x").WithoutHeader().Xml());
    Init();
    EXPECT_EQ((std::set<std::string>{"forest", "ocean"}), ListedIds());

    HRESULT hr = S_OK;
    std::string text = RaisedText([] { Store().ScanThemeDirectory(); }, &hr);
    EXPECT_LT(hr, 0);
    EXPECT_EQ((std::set<std::string>{"forest", "ocean"}), ListedIds()) << "the list is complete before the report";
    const std::string lines[] = {
        "Theme file '" + Path("b_broken.theme") + "' skipped: XML ParseError:",
        "Theme file '" + Path("c_noxtreme.theme") + "' skipped: Can't convert string 'none' to long",
        "Theme file '" + Path("e_noheader.theme") + "' skipped: XML Element not initialized!",
    };
    for (const std::string& line : lines)
        EXPECT_NE(std::string::npos, text.find(line)) << line << "\n in \n" << text;
    EXPECT_EQ(std::string::npos, text.find("ocean")) << text;

    Quorvel_UI_SetTheme("forest");
    EXPECT_EQ(0x00605040u, Quorvel_UI_GetColor(8002));
}

// A theme identifier names a file of the theme directory itself: one that climbs out of it, by
// a theme file's header or by a caller, reads nothing.
TEST_F(ThemeFiles, AnIdentifierLeadingOutOfTheDirectoryReadsNothing)
{
    ASSERT_TRUE(CreateDirectoryA(Path("themes").c_str(), NULL));
    ASSERT_TRUE(CreateDirectoryA(Path("outside").c_str(), NULL));
    WriteTheme("outside\\evil.theme", ThemeFileBuilder("evil", "Evil").Color("8001", "#FF0A0B0C").Xml());
    WriteTheme("themes\\trap.theme", ThemeFileBuilder("..\\outside\\evil", "Trap").Xml());
    Quorvel_UI_Init(Path("themes").c_str());
    ASSERT_EQ(2, Store().GetThemeArray().GetSize());

    Quorvel_UI_UseDiskTheme();
    EXPECT_EQ(kDefaultRow, Quorvel_UI_GetColor(8001)) << "the listed header identifier";
    const std::string ids[] = {"..\\outside\\evil", "../outside/evil", ".\\..\\outside\\evil",
                               "..\\..\\" + m_dir.Path().substr(m_dir.Path().rfind('\\') + 1) + "\\outside\\evil",
                               Path("outside\\evil"), "x/../../outside/evil"};
    for (const std::string& id : ids) {
        Quorvel_UI_SetTheme(id.c_str());
        EXPECT_EQ(kDefaultRow, Quorvel_UI_GetColor(8001)) << id;
    }
    // The file itself is a theme as good as any other.
    ASSERT_EQ(0, Quorvel_UI_ReadTheme(Path("outside\\evil.theme").c_str()));
    EXPECT_EQ(0x000C0B0Au, Quorvel_UI_GetColor(8001));
}

namespace {

struct DeviceNameThemeCall {
    const char* id;
    HANDLE done;
};

DWORD CALLBACK SetDeviceNameTheme(LPVOID data)
{
    DeviceNameThemeCall* call = static_cast<DeviceNameThemeCall*>(data);
    Quorvel_UI_SetTheme(call->id);
    ::SetEvent(call->done);
    return 0;
}

} // namespace

// A theme identifier that the system takes for a device ("COM1.theme" is the serial port,
// "AUX .x.theme" the auxiliary device) reads nothing: reading the device would wait on it.
TEST_F(ThemeFiles, ADeviceNameAsIdentifierReadsNothingAndReturnsAtOnce)
{
    ASSERT_TRUE(CreateDirectoryA(Path("themes").c_str(), NULL));
    WriteTheme("themes\\trap.theme", ThemeFileBuilder("COM1", "Trap").Xml());
    Quorvel_UI_Init(Path("themes").c_str());
    ASSERT_EQ(2, Store().GetThemeArray().GetSize());
    for (const char* id : {"COM1", "aux", "AUX .x", "com9.theme", "Lpt1 ", "NUL", "con", "CONIN$"}) {
        DeviceNameThemeCall call = {id, ::CreateEventA(NULL, TRUE, FALSE, NULL)};
        HANDLE worker = ::CreateThread(NULL, 0, SetDeviceNameTheme, &call, 0, NULL);
        ASSERT_NE(worker, (HANDLE)NULL);
        // A call that waits on a device is left behind; the process ends it.
        ASSERT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(call.done, 5000)) << id << " waits on the device";
        ::WaitForSingleObject(worker, INFINITE);
        ::CloseHandle(worker);
        ::CloseHandle(call.done);
        EXPECT_EQ(kDefaultRow, Quorvel_UI_GetColor(8001)) << id;
    }
}

// A path is a path: "%" with two hexadecimal digits in the name of a folder or file is part of
// the name, not an escape; the file of exactly that name is read, or none.
TEST_F(ThemeFiles, ReadThemeReadsTheFileOfTheExactNameWhateverPercentSignsItHolds)
{
    WriteTheme("BlauA.theme", ThemeFileBuilder("a", "A").Color("8001", "#FF0A0B0C").Xml());
    Init();
    struct Case {
        const char* folder; // made first; empty: the directory itself
        const char* file;
    } cases[] = {{"Themen%20neu", "blau.theme"}, {"pct%41", "blau.theme"}, {"", "Blau%41.theme"},
                 {"", "100%.theme"},          {"%E4%", "gr%FCn.theme"}, {"a%2e%2E", "%5C.theme"}};
    DWORD colour = 0xFF102030;
    for (const Case& c : cases) {
        const std::string name = *c.folder != 0 ? std::string(c.folder) + "\\" + c.file : std::string(c.file);
        SCOPED_TRACE(name);
        if (*c.folder != 0) {
            ASSERT_TRUE(CreateDirectoryA(Path(c.folder).c_str(), NULL));
        }
        char text[16];
        sprintf(text, "#%08lX", (unsigned long)++colour);
        WriteTheme(name, ThemeFileBuilder("p", "P").Color("8001", text).Xml());
        ASSERT_EQ(0, Quorvel_UI_ReadTheme(Path(name).c_str()));
        EXPECT_EQ(RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF), Quorvel_UI_GetColor(8001));
    }
    // The name an escape would make is another file, which stays unread; a missing name reads none.
    ASSERT_EQ(0, Quorvel_UI_ReadTheme(Path("Blau%41.theme").c_str()));
    EXPECT_NE(0x000C0B0Au, Quorvel_UI_GetColor(8001));
    EXPECT_EQ(-1, Quorvel_UI_ReadTheme(Path("Gelb%41.theme").c_str()));
    WriteTheme("GelbA.theme", ThemeFileBuilder("g", "G").Color("8001", "#FF0A0B0C").Xml());
    EXPECT_EQ(-1, Quorvel_UI_ReadTheme(Path("Gelb%41.theme").c_str()));
}

// A theme directory and theme identifiers with "%" in their names list and switch like others.
TEST_F(ThemeFiles, ThemeDirectoryAndThemesWithPercentSignsListAndSwitch)
{
    const std::string folder = Path("Themen%20neu");
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), NULL));
    WriteTheme("Themen%20neu\\ocean.theme", Ocean());
    WriteTheme("Themen%20neu\\blau%41.theme", ThemeFileBuilder("blau%41", "Blau").Color("8002", "#FF0D0E0F").Xml());
    WriteTheme("Themen%20neu\\blauA.theme", ThemeFileBuilder("blauA", "Falsch").Color("8002", "#FF010101").Xml());
    Quorvel_UI_Init(folder.c_str());
    EXPECT_EQ((std::set<std::string>{"blau%41", "blauA", "ocean"}), ListedIds());

    Quorvel_UI_SetTheme("ocean");
    EXPECT_STREQ("Ocean", Store().GetCurrentTheme().GetName());
    EXPECT_EQ(0x00302010u, Quorvel_UI_GetColor(8001));
    Quorvel_UI_SetTheme("blau%41");
    EXPECT_STREQ("Blau", Store().GetCurrentTheme().GetName());
    EXPECT_EQ(0x000F0E0Du, Quorvel_UI_GetColor(8002));
    EXPECT_EQ(kDefaultRow, Quorvel_UI_GetColor(8001));
}
