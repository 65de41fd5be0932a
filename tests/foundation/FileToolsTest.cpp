// File and directory tests, the rights probe, file-error messages and path shortening.
#include <gtest/gtest.h>

#include "FoundationHost.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include "foundation/files/QvFileTools.h"

// QVDirExists accepts a trailing backslash and refuses plain files, while QVFileExists also
// reports directories.
TEST(FileTools, DirectoryAndFileExistence)
{
    TempDir dir;
    dir.Write("probe.txt", "x");
    EXPECT_EQ(QVDirExists(dir.Path().c_str()), 1);
    EXPECT_EQ(QVDirExists((dir.Path() + "\\").c_str()), 1);
    EXPECT_EQ(QVDirExists(dir.File("probe.txt").c_str()), 0) << "a file is not a directory";
    EXPECT_EQ(QVDirExists(dir.File("missing").c_str()), 0);
    EXPECT_EQ(QVFileExists(dir.File("probe.txt").c_str()), 1);
    EXPECT_EQ(QVFileExists(dir.Path().c_str()), 1) << "directories have a status too";
    EXPECT_EQ(QVFileExists(dir.File("missing").c_str()), 0);
}

TEST(FileTools, DrivesAreTestedByChangingToThem)
{
    // The drive is remembered before the checks so the last line can show that probing a drive
    // leaves the current drive as it was; the lowercase form without a backslash also counts.
    int current = _getdrive();
    EXPECT_EQ(QVDirExists("C:\\"), 1);
    EXPECT_EQ(QVDirExists("c:"), 1);
    EXPECT_EQ(QVDirExists("Q:"), 0) << "the Wine prefix maps no drive Q:";
    EXPECT_EQ(_getdrive(), current) << "the current drive is restored";
}

TEST(FileTools, CopyReplacesTarget)
{
    TempDir dir;
    dir.Write("a.txt", "neu");
    dir.Write("b.txt", "alt und lang");
    // A longer existing target is replaced completely, so none of its old text is left over; a
    // missing source makes the copy return false.
    EXPECT_TRUE(QVFileCopy(NULL, 0, dir.File("a.txt").c_str(), dir.File("b.txt").c_str()));
    EXPECT_EQ(dir.Read("b.txt"), "neu");
    EXPECT_FALSE(QVFileCopy(NULL, 0, dir.File("none.txt").c_str(), dir.File("c.txt").c_str()));
}

TEST(FileTools, RightsProbeInWritableDirectory)
{
    TempDir dir;
    short cause = 99;
    // Success returns 0 and sets the cause to 0. The probe file "~qortest.tmp" must be gone
    // afterwards, and a NULL cause pointer and a trailing backslash are both accepted.
    EXPECT_EQ(CheckRights(dir.Path().c_str(), &cause), 0);
    EXPECT_EQ(cause, 0);
    EXPECT_EQ(::GetFileAttributesA(dir.File("~qortest.tmp").c_str()), INVALID_FILE_ATTRIBUTES)
        << "the probe file is removed";
    EXPECT_EQ(CheckRights((dir.Path() + "\\").c_str(), NULL), 0);
}

TEST(FileTools, RightsProbeInMissingDirectoryFailsAtCreation)
{
    TempDir dir;
    short cause = 0;
    // 0x7E is the code that RightsErrorMsg below reports as missing create rights. Which
    // CFileException cause accompanies it is allowed to vary.
    EXPECT_EQ(CheckRights(dir.File("fehlt").c_str(), &cause), 0x7E);
    EXPECT_TRUE(cause == CFileException::badPath || cause == CFileException::fileNotFound) << cause;
}

TEST(FileTools, RightsProbeRefusesOverlongPath)
{
    std::string longPath = "C:\\" + std::string(250, 'a');
    short cause = 5;
    // A 253-character path returns 1 and sets the cause to 0, so no file operation took place.
    EXPECT_EQ(CheckRights(longPath.c_str(), &cause), 1);
    EXPECT_EQ(cause, 0);
}

TEST(FileTools, RightsMessageNamesDirectoryProblemAndCause)
{
    MessageBoxCatcher catcher;
    // Code 0 shows no box at all. 0x7E reports a create problem, 0x60 a delete problem and 0x78 a
    // write problem, and each appends the cause's text with the cause number in parentheses. With
    // cause 0 the text simply ends after "\n ".
    RightsErrorMsg(0, "C:\\Daten", 0);
    EXPECT_EQ(catcher.Count(), 0u);
    RightsErrorMsg(0x7E, "C:\\Daten", 3);
    RightsErrorMsg(0x60, "C:\\Daten", 13);
    RightsErrorMsg(0x78, "C:\\Daten", 0);
    std::vector<CaughtBox> boxes = ShownBoxes(catcher);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].caption, "Dateifehler");
    std::string expected = "Im u. g. Verzeichnis sollen Datenbankoperationen abgewickelt werden.\n"
                           "Sie brauchen in diesem Verzeichnis Rechte f\xFCr folgende Dateioperationen:\n"
                           "- Erstellen - Lesen - Schreiben - Ver\xE4ndern\nBei der \xDC"
                           "berpr\xFC"
                           "fung des Pfades:\n C:\\Daten\ntrat folgendes Problem auf:\n"
                           "Keine Erstell-Rechte.\nDer Pfad ist ganz oder teilweise ung\xFCltig.(3)\n";
    EXPECT_EQ(boxes[0].text, expected);
    std::string second = boxes[1].text;
    EXPECT_NE(second.find("Keine L\xF6sch-Rechte. Fehler: Der Datentr\xE4ger ist voll oder schreibgesch\xFCtzt.(13)\n"),
              std::string::npos)
        << second;
    std::string third = boxes[2].text;
    const std::string writeProblem = "Keine Schreib-Rechte.\n ";
    ASSERT_GT(third.size(), writeProblem.size());
    EXPECT_EQ(third.substr(third.size() - writeProblem.size()), writeProblem) << third;
}

TEST(FileTools, RightsMessageIsCutToItsBuffer)
{
    MessageBoxCatcher catcher;
    std::string directory(3000, 'd');
    // A 3000-character directory name still yields a message cut to 1499 characters.
    RightsErrorMsg(2, directory.c_str(), 0);
    ASSERT_EQ(ShownBoxes(catcher).size(), 1u);
    EXPECT_EQ(catcher.Last().text.size(), 1499u);
}

TEST(FileTools, FileErrorMessageAddsTheCauseText)
{
    MessageBoxCatcher catcher;
    // The cause's text follows after three line breaks; an unknown cause, 99, gets the generic
    // unspecified-error text.
    QvFileErrorMsg("Datei kann nicht gelesen werden.", 2);
    QvFileErrorMsg("Unbekannt", 99);
    std::vector<CaughtBox> boxes = ShownBoxes(catcher);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Datei kann nicht gelesen werden.\n\n\nDie Datei wurde nicht gefunden.");
    EXPECT_EQ(boxes[1].text, "Unbekannt\n\n\nEin nicht n\xE4her bezeichneter Fehler ist aufgetreten.");
}

TEST(FileTools, PathShortening)
{
    // The drive and as many trailing parts as fit are kept, with ".." for the dropped middle. At
    // max 20, "C:\..\GHI\report.txt" is exactly 20 characters, and the full path is 25, so max 25
    // leaves it alone. The file name is kept even when it alone exceeds max, and paths with no
    // middle directory or no backslash are not changed.
    struct { const char* path; short max; const char* expected; } cases[] = {
        { "C:\\ABC\\DEF\\GHI\\report.txt", 20, "C:\\..\\GHI\\report.txt" },
        { "C:\\ABC\\DEF\\GHI\\report.txt", 24, "C:\\..\\DEF\\GHI\\report.txt" },
        { "C:\\ABC\\DEF\\GHI\\report.txt", 25, "C:\\ABC\\DEF\\GHI\\report.txt" },
        { "C:\\ABC\\DEF\\GHI\\report.txt", 10, "C:\\..\\report.txt" },
        { "C:\\VERZEICHNIS\\datei.txt", 10, "C:\\..\\datei.txt" },
        { "C:\\datei-mit-langem-namen.txt", 10, "C:\\datei-mit-langem-namen.txt" },
        { "ohne-backslash-und-sehr-lang", 5, "ohne-backslash-und-sehr-lang" },
    };
    for (auto& c : cases) {
        CString path(c.path);
        CheckFilenameLength(path, c.max);
        EXPECT_STREQ(path, c.expected) << c.path << " max " << c.max;
    }
    std::string fifty = "C:\\" + std::string(20, 'a') + "\\" + std::string(20, 'b') + "\\12345";
    // A path exactly as long as the limit stays unchanged, so the limit is inclusive.
    ASSERT_EQ(fifty.size(), 50u);
    CString unchanged(fifty.c_str());
    CheckFilenameLength(unchanged, 50);
    EXPECT_STREQ(unchanged, fifty.c_str());
}
