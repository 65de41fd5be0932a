// CQvAboutBoxHelper with real registry values and real program starts: the header title
// from year, installer product code and version, the quoting of program paths, and the
// registered event viewer and remote-support program with their messages.
#include "AboutHost.h"
#include "frames/about/QorAboutDlg.h"
#include "frames/about/QvAboutBoxHelper.h"

#include <string>
#include <vector>

namespace {

const char kViewerKey[] = "SOFTWARE\\Quorvel\\Gemeinsame Dateien\\Tulvane";
const char kRemoteKey[] = "SOFTWARE\\Quorvel\\Gemeinsame Dateien\\DarOdidav";

struct TitleCase {
    const char* year;
    const char* productCode;
    const char* version;
    bool longForm;
    const char* title;
};

class HeaderTitle : public ::testing::TestWithParam<TitleCase> {
};

TEST_P(HeaderTitle, IsTheNameWithTheRegisteredYearAndVersion)
{
    const TitleCase& c = GetParam();
    std::string key = "SOFTWARE\\QvAboutTest\\Titel" + std::to_string(::GetCurrentProcessId());
    if (c.year != NULL)
        HKLM::Write(key, "Jahr", c.year);
    if (c.productCode != NULL)
        HKLM::Write(key, "ProductCode", c.productCode);
    if (c.version != NULL)
        HKLM::Write(key, "Version", c.version);
    CString title = CQvAboutBoxHelper::GetHeaderTitle("Fibu", key.c_str(), c.longForm);
    HKLM::DeleteTree(key);
    EXPECT_STREQ(title, c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Values, HeaderTitle,
    ::testing::Values(TitleCase{NULL, NULL, NULL, false, "Fibu"},
                      TitleCase{"2024", NULL, "11.0.0.28", false, "Fibu 2024 V 11.00"},
                      TitleCase{"2024", NULL, "11.0.0.28", true, "Fibu 2024 V 11.00.00.0028"},
                      TitleCase{NULL, NULL, "9.5", false, "Fibu V 9.05"},
                      TitleCase{NULL, NULL, "9.5", true, "Fibu V 9.05.00.0000"},
                      TitleCase{"2025", NULL, NULL, false, "Fibu 2025"},
                      // A product the installer does not know falls back to the version value.
                      TitleCase{NULL, "{4E1C7A52-0F3B-4D9A-9E57-3C1D2B8A6F10}", "3.1.4.15", false, "Fibu V 3.01"}));

TEST(HeaderTitleWithoutKey, IsTheNameAlone)
{
    EXPECT_STREQ(CQvAboutBoxHelper::GetHeaderTitle("Lohn", "", true), "Lohn");
    EXPECT_STREQ(CQvAboutBoxHelper::GetHeaderTitle("Lohn", "SOFTWARE\\QvAboutTest\\GibtEsNicht", false), "Lohn");
}

TEST(QuoteProgramPath, QuotesEveryProgramPathWithBlanks)
{
    TempDir dir;
    std::string folder = FolderWithBlanks(dir, "Quorvel Werkzeuge");
    std::string program = folder + "\\Pelkon 32.exe";
    dir.Write("Quorvel Werkzeuge\\Pelkon 32.exe", "MZ");
    struct Case {
        std::string path;
        std::string quoted;
    } cases[] = {
        {program, "\"" + program + "\""},
        {"  " + program + " ", "\"" + program + "\""},
        {"\"" + program + "\"", "\"" + program + "\""},
        {dir.File("ohne.exe"), dir.File("ohne.exe")},
        // A missing program with blanks must not start "<dir>\Quorvel.exe".
        {folder + "\\Fehlt 32.exe", "\"" + folder + "\\Fehlt 32.exe\""},
        {"notepad.exe /p datei.txt", "\"notepad.exe /p datei.txt\""},
        {folder, "\"" + folder + "\""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(CQvAboutBoxHelper::QuoteProgramPath(c.path.c_str()), c.quoted.c_str()) << c.path;
}

// The registered viewer's key is the same for every test process, so its cases run in turn.
TEST(RegisteredViewer, StartsFromItsPathWithBlanksOrExplainsWhatIsMissing)
{
    HKLM::DeleteTree(kViewerKey);
    TempDir dir;
    ProgramRecorder recorder;
    std::string viewer = recorder.Install(FolderWithBlanks(dir, "Quorvel Ereignisse") + "\\Tulvane Viewer.exe");
    std::vector<std::string> boxes;
    {
        DialogDriver driver({DialogDriver::AnswerBox(), DialogDriver::AnswerBox(), DialogDriver::AnswerBox()});
        CQvAboutBoxHelper::StartTulvane("/log a.txt");
        HKLM::Write(kViewerKey, "andere", "x");
        CQvAboutBoxHelper::StartTulvane();
        HKLM::Write(kViewerKey, "exe", "   ");
        CQvAboutBoxHelper::StartTulvane("/log a.txt");
        boxes = driver.boxTexts;
    }
    const std::string notFound = " konnte nicht gefunden werden.";
    const std::string check = "Bitte \xFC" "berpr\xFC" "fen Sie Ihre Installation";
    std::vector<std::string> expected = {
        "Der Registrierungsschl\xFC" "ssel 'HKLM\\" + std::string(kViewerKey) + "'" + notFound + "  " + check,
        "Der Registrierungswert 'HKLM\\" + std::string(kViewerKey) + "\\exe'" + notFound + " " + check,
        "Der Registrierungswert 'HKLM\\" + std::string(kViewerKey) + "\\exe'" + notFound + " " + check};
    EXPECT_EQ(boxes, expected);
    EXPECT_TRUE(recorder.WaitForRuns(1, 300).empty());

    HKLM::Write(kViewerKey, "exe", viewer);
    CQvAboutBoxHelper::StartTulvane("/log \"C:\\Protokolle\\heute.log\"");
    CQvAboutBoxHelper::StartTulvane("/ohne", "");
    std::vector<ProgramRun> runs = recorder.WaitForRuns(2);
    HKLM::DeleteTree(kViewerKey);
    ASSERT_EQ(runs.size(), 2u);
    for (const ProgramRun& run : runs)
        EXPECT_STRCASEEQ(run.program.c_str(), viewer.c_str());
    // The two run side by side: their lines come in either order.
    std::string both = runs[0].commandLine + "\n" + runs[1].commandLine;
    EXPECT_NE(both.find("\" /log \"C:\\Protokolle\\heute.log\""), std::string::npos) << both;
    EXPECT_NE(both.find("\" /ohne"), std::string::npos) << both;
}

TEST(ExplicitViewer, StartsTheGivenPathWithBlanksWithTheParameters)
{
    TempDir dir;
    ProgramRecorder recorder;
    std::string viewer = recorder.Install(FolderWithBlanks(dir, "Mein Betrachter") + "\\Log Viewer.exe");
    CQvAboutBoxHelper::StartTulvane("/datei protokoll.log", viewer.c_str());
    std::vector<ProgramRun> runs = recorder.WaitForRuns(1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_STRCASEEQ(runs[0].program.c_str(), viewer.c_str());
    EXPECT_NE(runs[0].commandLine.find("/datei protokoll.log"), std::string::npos) << runs[0].commandLine;
}

TEST(RegisteredRemoteSupport, StartsOrExplainsTheMissingKey)
{
    HKLM::DeleteTree(kRemoteKey);
    TempDir dir;
    ProgramRecorder recorder;
    std::vector<std::string> boxes;
    {
        DialogDriver driver({DialogDriver::AnswerBox()});
        CQvAboutBoxHelper::StartDarOdidav();
        boxes = driver.boxTexts;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Der Registrierungsschl\xFC" "ssel 'HKLM\\" + std::string(kRemoteKey) +
                            "' konnte nicht gefunden werden.  Bitte \xFC" "berpr\xFC" "fen Sie Ihre Installation");
    std::string program = recorder.Install(FolderWithBlanks(dir, "Fern Hilfe") + "\\Dar Odidav.exe");
    HKLM::Write(kRemoteKey, "exe", program);
    CQvAboutBoxHelper::StartDarOdidav();
    std::vector<ProgramRun> runs = recorder.WaitForRuns(1);
    HKLM::DeleteTree(kRemoteKey);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_STRCASEEQ(runs[0].program.c_str(), program.c_str());
}

} // namespace
