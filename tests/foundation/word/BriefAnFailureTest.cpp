// Letters that cannot be made: the word processor is told to quit without saving and the user
// reads the reason; when it cannot even be started, nothing is shown at all.
#include "WordLetterFixture.h"
#include "MessageBoxCatcher.h"
#include <cstdio>
#include <gmock/gmock.h>

using ::testing::EndsWith;

namespace {

const char kBookmarks[] =
    "[[SenderName]][[SenderAddressStr]][[SenderAddressStrNo]][[SenderAddressPlz]][[SenderAddressOrt]]"
    "[[RecipientAnrede]][[RecipientFirstName]][[RecipientLastName]][[RecipientZusatz]]"
    "[[RecipientAnsprechpartner]][[RecipientAddressStr]][[RecipientAddressStrNo]][[RecipientAddressPlz]]"
    "[[RecipientAddressOrt]][[RecipientKuLiNrText]]";

struct FailureCase {
    const char* name;
    std::string pattern;    // "" = the pattern file is missing
    bool saveIntoMissingDir;
    const char* details;
    const char* lastCallBeforeQuit;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string Substituted(std::string text, const std::string& mark, const std::string& value)
{
    size_t pos = text.find(mark);
    return pos == std::string::npos ? text : text.replace(pos, mark.size(), value);
}

class WordLetterFailureTest : public WordLetterTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WordLetterFailureTest, QuitsWithoutSavingAndReportsTheReason)
{
    const FailureCase& c = GetParam();
    std::string pattern = c.pattern.empty() ? m_dir.File("fehlt.txt") : WritePattern("muster.txt", c.pattern);
    std::string target = c.saveIntoMissingDir ? m_dir.File("fehlt\\brief.doc") : m_dir.File("brief.doc");
    CBriefAn letter;
    letter.SetPatternFile(pattern.c_str());
    MessageBoxCatcher boxes(IDOK);

    EXPECT_EQ(E_FAIL, letter.PrintAndSaveAs(target.c_str()));

    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ(std::string("Das Dokument konnte nicht erzeugt werden.\nDetails:\n") + c.details, boxes.Last().text);
    std::string lastCall = Substituted(Substituted(c.lastCallBeforeQuit, "%PATTERN%", pattern), "%TARGET%", target);
    EXPECT_THAT(CallLog(), EndsWith(lastCall + "\nApplication.Quit(0)\nApplication.Release\n"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(m_dir.File("brief.doc").c_str()));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WordLetterFailureTest,
    ::testing::Values(
        FailureCase{"NoInputMark", std::string(kBookmarks) + "[[RecipientKuLiNr]][[Date]]", false,
                    "The bookmark does not exist.", "Selection.GoTo(-1, <omitted>, <omitted>, InputMark)"},
        FailureCase{"MissingBookmark", std::string(kBookmarks) + "[[Date]][[InputMark]]", false,
                    "The requested member of the collection does not exist.", "Range.Text[RecipientKuLiNrText]= "},
        FailureCase{"MissingPattern", "", false, "This file could not be found.", "Documents.Add(%PATTERN%)"},
        FailureCase{"SaveFails", std::string(kBookmarks) + "[[RecipientKuLiNr]][[Date]][[InputMark]]", true,
                    "The file could not be saved.", "Document.SaveAs(%TARGET%)"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// The system's text for a status code or, where the system has none (Wine for RPC codes),
// the framework's fallback text.
std::string StatusText(HRESULT status)
{
    char* system = NULL;
    if (!FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS,
                        NULL, (DWORD)status, 0, (LPSTR)&system, 0, NULL)) {
        char code[16];
        snprintf(code, sizeof(code), "%08lX", (unsigned long)status);
        return std::string("Unbekannter COM-Fehler 0x") + code + ".";
    }
    std::string text(system);
    LocalFree(system);
    return text.erase(text.find_last_not_of(" \r\n\t") + 1);
}

} // namespace

TEST_F(WordLetterTest, EmptyPatternFailsAndStartsNothing)
{
    CBriefAn letter;
    MessageBoxCatcher boxes;

    EXPECT_EQ(E_FAIL, letter.Print());
    EXPECT_EQ(E_FAIL, letter.PrintAndSaveAs(m_dir.File("brief.doc").c_str()));

    EXPECT_EQ(0u, boxes.Count());
    EXPECT_FALSE(CallLogExists());
}

TEST_F(WordLetterTest, UnregisteredWordFailsWithoutMessage)
{
    UnregisterStandin();
    std::string pattern = WritePattern("muster.txt", std::string(kBookmarks) + "[[RecipientKuLiNr]][[Date]][[InputMark]]");
    CBriefAn letter;
    letter.SetPatternFile(pattern.c_str());
    MessageBoxCatcher boxes;

    EXPECT_FALSE(letter.IsWordAvail());
    EXPECT_EQ(E_FAIL, letter.PrintAndSaveAs(m_dir.File("brief.doc").c_str()));

    EXPECT_EQ(0u, boxes.Count());
    EXPECT_FALSE(CallLogExists());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(m_dir.File("brief.doc").c_str()));
}

TEST_F(WordLetterTest, RejectedCallIsReportedWithTheSystemText)
{
    SetEnvironmentVariableA("WORD_STANDIN_REJECT", "Activate");
    std::string pattern = WritePattern("muster.txt", std::string(kBookmarks) + "[[RecipientKuLiNr]][[Date]][[InputMark]]");
    CBriefAn letter;
    letter.SetPatternFile(pattern.c_str());
    MessageBoxCatcher boxes(IDOK);

    EXPECT_EQ(E_FAIL, letter.PrintAndSaveAs(m_dir.File("brief.doc").c_str()));

    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Das Dokument konnte nicht erzeugt werden.\nDetails:\n" + StatusText(RPC_E_CALL_REJECTED), boxes.Last().text);
    EXPECT_THAT(CallLog(),
                EndsWith("Application.Visible=True\nRejected Activate\nApplication.Quit(0)\nApplication.Release\n"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(m_dir.File("brief.doc").c_str()));
}
