// Wizard texts from a real INI file: present, empty and missing keys, the kinds by number.
#include "frames/AssistentText.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class AssistentTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_file = m_dir.Path() + "\\Assistententexte.ini";
        std::ofstream out(m_file);
        out << "[Lohn]\r\nLohn.Start.Caption=Willkommen\r\nLohn.Start.Title=Lohnabrechnung\r\nLohn.Ende.Subtitle=\r\n";
    }
    TempDir m_dir;
    std::string m_file;
};

TEST_F(AssistentTextTest, PresentEmptyAndMissingKeys)
{
    StdTools::CAssistentText texts(m_file.c_str());
    struct Case {
        const char* page;
        const char* kind;
        const char* expected;
    } cases[] = {
        {"Start", "Caption", "Willkommen"},
        {"Start", "Title", "Lohnabrechnung"},
        {"Ende", "Subtitle", ""},
        {"Ende", "Navigation", "FELD NICHT VORHANDEN!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(texts.GetAssistentText("Lohn", c.page, c.kind)), c.expected) << c.page << "." << c.kind;

    std::string content = ReadFile(m_file);
    EXPECT_NE(content.find("Lohn.Ende.Navigation=FELD NICHT VORHANDEN!"), std::string::npos);
    EXPECT_NE(content.find("Lohn.Ende.Subtitle=\n"), std::string::npos) << "an empty text stays empty:\n" << content;
    EXPECT_EQ(content.find("Lohn.Ende.Subtitle=FELD"), std::string::npos);
}

TEST_F(AssistentTextTest, KindsByNumberAndTheInvalidKind)
{
    StdTools::CAssistentText texts(m_file.c_str());
    EXPECT_EQ(std::string(texts.GetAssistentText("Lohn", "Start", StdTools::eCaption)), "Willkommen");
    EXPECT_EQ(std::string(texts.GetAssistentText("Lohn", "Start", StdTools::eTitle)), "Lohnabrechnung");
    texts.GetAssistentText("Lohn", "Start", (StdTools::eGetAssistentText_t)9);
    EXPECT_NE(ReadFile(m_file).find("Lohn.Start.INVALID=FELD NICHT VORHANDEN!"), std::string::npos);
}

TEST_F(AssistentTextTest, NullApplicationOrKindIsRefused)
{
    StdTools::CAssistentText texts(m_file.c_str());
    EXPECT_THROW(texts.GetAssistentText(NULL, "Start", "Caption"), CInvalidArgException*);
    EXPECT_THROW(texts.GetAssistentText("Lohn", "Start", (const char*)NULL), CInvalidArgException*);
}

TEST_F(AssistentTextTest, DefaultFileLivesInTheWindowsDirectoryAndCopiesKeepThePath)
{
    StdTools::CAssistentText standard;
    char windows[MAX_PATH] = {};
    ::GetWindowsDirectoryA(windows, MAX_PATH);
    EXPECT_EQ(std::string(standard.GetPath()), std::string(windows) + "\\Assistententexte.ini");
    StdTools::CAssistentText mine(m_file.c_str());
    StdTools::CAssistentText copy(mine);
    EXPECT_EQ(std::string(copy.GetPath()), m_file);
    standard = mine;
    EXPECT_EQ(std::string(standard.GetPath()), m_file);
}

} // namespace
