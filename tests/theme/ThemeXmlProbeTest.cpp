// Theme files read as the process's first call and through the byte loader: every weight name,
// encodings the parser must detect from the bytes alone, entities and names a URL would bend.
// Each test runs in a process of its own (the store is one per process).
#include "QvUISettingsApi.h"
#include "TempDir.h"
#include "ThemeFileBuilder.h"
#include <gtest/gtest.h>
#include <string>

namespace theme_xml_probe {
namespace {

const COLORREF kDefaultRow = 0x00FFFFFF; // colour 8001 of the built-in theme

std::string Utf16Le(const std::string& ascii, bool mark)
{
    std::string bytes = mark ? "\xFF\xFE" : "";
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

std::string Utf16Be(const std::string& ascii, bool mark)
{
    std::string bytes = mark ? "\xFE\xFF" : "";
    for (char c : ascii) {
        bytes += '\0';
        bytes += c;
    }
    return bytes;
}

std::string Blue()
{
    return ThemeFileBuilder("blau", "Blau").Color("8001", "#FF102030").Xml();
}

} // namespace

std::string DeclaredUtf16()
{
    std::string xml = Blue();
    return "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + xml.substr(xml.find("?>") + 2);
}

std::string Declared1252()
{
    std::string xml = Blue();
    xml = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" + xml.substr(xml.find("?>") + 2);
    const size_t at = xml.find(">Blau<");
    return xml.replace(at, 6, ">Gr\xFCn \x80<");
}

// Each weight name, in odd case, read as the first call of the process.
TEST(ThemeXmlProbe, EveryWeightNameReadAsTheFirstCall)
{
    const struct {
        const char* text;
        LONG weight;
    } cases[] = {{"dontcare", 0},  {"Thin", 100},     {"extraLight", 200}, {"ULTRALIGHT", 200}, {"light", 300},
                 {"Normal", 400},  {"regular", 400},  {"MEDIUM", 500},     {"semibold", 600},   {"DemiBold", 600},
                 {"BOLD", 700},    {"ExtraBold", 800}, {"ultrabold", 800}, {"heavy", 900},      {"Black", 900},
                 {"fett", 0},      {"700", 0}};
    ThemeFileBuilder theme("w", "W");
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        theme.Font(std::to_string(99001 + i), "arial", "9px", cases[i].text);
    TempDir dir;
    dir.Write("w.theme", theme.Xml());
    ASSERT_EQ(0, Quorvel_UI_ReadTheme(dir.File("w.theme").c_str()));
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const LOGFONTA* font = Quorvel_UI_GetFont((int)(99001 + i));
        ASSERT_TRUE(font != NULL) << cases[i].text;
        EXPECT_EQ(cases[i].weight, font->lfWeight) << cases[i].text;
        EXPECT_EQ(-9, font->lfHeight) << cases[i].text;
    }
}

// UTF-16 in both byte orders, with and without a byte order mark, UTF-8 with a mark and
// windows-1252 declared: the file's colour is read, as the parser reads such a file by its name.
TEST(ThemeXmlProbe, EncodedFilesAreReadFromTheirBytes)
{
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"Utf16LeMark", Utf16Le(DeclaredUtf16(), true)}, {"Utf16LeNoMark", Utf16Le(DeclaredUtf16(), false)},
                 {"Utf16BeMark", Utf16Be(DeclaredUtf16(), true)}, {"Utf16BeNoMark", Utf16Be(DeclaredUtf16(), false)},
                 {"Utf8Mark", "\xEF\xBB\xBF" + Blue()},           {"Windows1252", Declared1252()}};
    TempDir dir;
    dir.Write("rot.theme", ThemeFileBuilder("rot", "Rot").Color("8001", "#FF0A0B0C").Xml());
    for (const auto& c : cases) {
        dir.Write("enc.theme", c.bytes);
        EXPECT_EQ(0, Quorvel_UI_ReadTheme(dir.File("enc.theme").c_str())) << c.name;
        EXPECT_EQ(0x00302010u, (DWORD)Quorvel_UI_GetColor(8001)) << c.name;
        EXPECT_EQ(0, Quorvel_UI_ReadTheme(dir.File("rot.theme").c_str()));
    }
}

// Invalid UTF-8 in an undeclared file is refused and leaves the built-in colour.
TEST(ThemeXmlProbe, InvalidUtf8IsRefused)
{
    TempDir dir;
    std::string xml = Blue();
    xml.replace(xml.find(">Blau<"), 6, ">Bl\xC3\x28u<");
    dir.Write("bad.theme", xml);
    EXPECT_EQ(-1, Quorvel_UI_ReadTheme(dir.File("bad.theme").c_str()));
    EXPECT_EQ(kDefaultRow, (DWORD)Quorvel_UI_GetColor(8001));
}

// An external entity naming a file beside the theme, in the working folder or by its full path
// is not resolved: its colour is not taken.
TEST(ThemeXmlProbe, ExternalEntitiesAreNotResolved)
{
    TempDir dir;
    dir.Write("farbe.txt", "#FF0A0B0C");
    char cwd[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, cwd);
    ASSERT_TRUE(SetCurrentDirectoryA(dir.Path().c_str()));
    for (const std::string& target : {std::string("farbe.txt"), dir.File("farbe.txt")}) {
        std::string xml = ThemeFileBuilder("ext", "Ext").Color("8001", "&fremd;").Xml();
        xml.insert(xml.find("?>") + 2, "\n<!DOCTYPE QvTheme [<!ENTITY fremd SYSTEM \"" + target + "\">]>");
        dir.Write("ext.theme", xml);
        Quorvel_UI_ReadTheme(dir.File("ext.theme").c_str());
        EXPECT_NE(0x000C0B0Au, (DWORD)Quorvel_UI_GetColor(8001)) << target;
    }
    SetCurrentDirectoryA(cwd);
}

// An internal DTD with an entity of its own is the file's business: its text is the colour.
TEST(ThemeXmlProbe, AnInternalEntityGivesItsText)
{
    TempDir dir;
    std::string xml = ThemeFileBuilder("dtd", "Dtd").Color("8001", "&farbe;").Xml();
    xml.insert(xml.find("?>") + 2, "\n<!DOCTYPE QvTheme [<!ENTITY farbe \"#FF102030\">]>");
    dir.Write("dtd.theme", xml);
    EXPECT_EQ(0, Quorvel_UI_ReadTheme(dir.File("dtd.theme").c_str()));
    EXPECT_EQ(0x00302010u, (DWORD)Quorvel_UI_GetColor(8001));
}

// Names that a URL would cut or bend: "#", "%23", "%", blanks, umlauts of the ANSI code page.
TEST(ThemeXmlProbe, NamesAURLWouldBendAreReadAsTheyStand)
{
    TempDir dir;
    dir.Write("rot.theme", ThemeFileBuilder("rot", "Rot").Color("8001", "#FF0A0B0C").Xml());
    for (const char* name : {"blau#rot.theme", "blau%23rot.theme", "a #1 %25 \xE4\xF6\xFC\xDF.theme",
                             "file%3A.theme", "x%2e%2e%5crot.theme"}) {
        dir.Write(name, Blue());
        EXPECT_EQ(0, Quorvel_UI_ReadTheme(dir.File(name).c_str())) << name;
        EXPECT_EQ(0x00302010u, (DWORD)Quorvel_UI_GetColor(8001)) << name;
        EXPECT_EQ(0, Quorvel_UI_ReadTheme(dir.File("rot.theme").c_str()));
    }
}

// A file locked without sharing, an empty file and a folder of the name fail and keep the colour.
TEST(ThemeXmlProbe, FilesThatCannotBeReadFailAndKeepTheColours)
{
    TempDir dir;
    dir.Write("gesperrt.theme", Blue());
    dir.Write("leer.theme", "");
    ASSERT_TRUE(CreateDirectoryA(dir.File("ordner.theme").c_str(), NULL));
    HANDLE lock = CreateFileA(dir.File("gesperrt.theme").c_str(), GENERIC_READ | GENERIC_WRITE, 0, NULL,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, lock);
    for (const char* name : {"gesperrt.theme", "leer.theme", "ordner.theme", "fehlt.theme"}) {
        EXPECT_EQ(-1, Quorvel_UI_ReadTheme(dir.File(name).c_str())) << name;
        EXPECT_EQ(kDefaultRow, (DWORD)Quorvel_UI_GetColor(8001)) << name;
    }
    CloseHandle(lock);
    EXPECT_EQ(0, Quorvel_UI_ReadTheme(dir.File("gesperrt.theme").c_str()));
}

} // namespace theme_xml_probe
