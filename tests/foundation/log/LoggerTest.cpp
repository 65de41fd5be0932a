// The log writer: line format, appending, sharing and the directory path helper.
#include "foundation/trace/QvLogger.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

using Quorvel::Logging::Bereich;
using Quorvel::Logging::CLogger;
using Quorvel::Logging::Level;

namespace {

std::string LocalStamp()
{
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    char stamp[32];
    snprintf(stamp, sizeof(stamp), "%04u-%02u-%02uT%02u:%02u:%02u.%03u", now.wYear, now.wMonth, now.wDay,
             now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
    return stamp;
}

class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override { m_log = m_dir.File("protokoll.log"); }
    void TearDown() override { Logger().CloseLog(); }

    CLogger& Logger() { return CLogger::GetInstance(); }
    std::string Content() { return m_dir.Read("protokoll.log"); }

    TempDir m_dir;
    std::string m_log;
};

// Splits a written line into its time stamp and the rest; checks the stamp's form and time.
void ExpectLine(const std::string& content, const std::string& before, const std::string& after,
                const std::string& rest)
{
    ASSERT_GE(content.size(), 25u) << content;
    std::string stamp = content.substr(0, 23);
    EXPECT_TRUE(std::regex_match(stamp, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3})"))) << stamp;
    EXPECT_LE(before, stamp);
    EXPECT_GE(after, stamp);
    EXPECT_EQ(content.substr(23), rest + "\r\n");
}

struct EntryCase {
    const char* texts[4];
    int area;
    int level;
    const char* written; // everything after the time stamp, without the line end
};

const EntryCase s_entries[] = {
    {{"a;b", "x\r\ny", NULL, "1\n2"}, 3, 1, ";Warnung;a<sem>b;x<nl>y;;1<nl>2;Programm-Aktion"},
    {{"Start", "", "", ""}, 1, 0, ";Info;Start;;;;Installation"},
    {{"Datei", "fehlt", "C:\\x", ";;"}, 2, 2, ";Fehler;Datei;fehlt;C:\\x;<sem><sem>;Daten"},
    {{"ohne", "Bereich", "und", "Stufe"}, 0, 5, ";;ohne;Bereich;und;Stufe;"},
    {{"negativ", NULL, NULL, NULL}, 4, -1, ";;negativ;;;;"},
    {{"nur\rCR", "a\n\nb", "\r\n\n", "x;\r\n;y"}, 3, 0, ";Info;nur<nl>CR;a<nl><nl>b;<nl><nl>;x<sem><nl><sem>y;Programm-Aktion"},
    {{"\r\r\n\n\r", "a", "b", "c"}, 1, 0, ";Info;<nl><nl><nl><nl>;a;b;c;Installation"},
};

} // namespace

TEST_F(LoggerTest, FullEntriesAreWrittenFieldByField)
{
    for (const EntryCase& entry : s_entries) {
        ::DeleteFileA(m_log.c_str());
        Logger().OpenLog(m_log.c_str());
        std::string before = LocalStamp();
        Logger().WriteLogEntry(entry.texts[0], entry.texts[1], entry.texts[2], entry.texts[3], (Bereich)entry.area,
                               (Level)entry.level);
        std::string after = LocalStamp();
        Logger().CloseLog();
        SCOPED_TRACE(entry.written);
        ExpectLine(Content(), before, after, entry.written);
    }
}

TEST_F(LoggerTest, ShortEntryWritesTwoTextsUnchanged)
{
    Logger().OpenLog(m_log.c_str());
    std::string before = LocalStamp();
    Logger().WriteLogEntry("Import;Teil", "zwei");
    std::string after = LocalStamp();
    Logger().CloseLog();
    ExpectLine(Content(), before, after, ";Import;Teil;zwei");
}

// A text with line breaks cannot add a line of its own: each break is written as "<nl>".
TEST_F(LoggerTest, ShortEntryStaysOneLineWhateverItsTextsHold)
{
    const char* const forged = "2099-01-01T00:00:00.000;Fehler;gef\xE4lscht";
    struct ShortCase {
        std::string text1, text2;
        const char* written;
    } cases[] = {
        {std::string("Import\r\n") + forged, "zwei", ";Import<nl>2099-01-01T00:00:00.000;Fehler;gef\xE4lscht;zwei"},
        {"Import", std::string("\n") + forged, ";Import;<nl>2099-01-01T00:00:00.000;Fehler;gef\xE4lscht"},
        {std::string("Import\r") + forged, "", ";Import<nl>2099-01-01T00:00:00.000;Fehler;gef\xE4lscht;"},
        {"a\n\r\nb\r\rc", "\r\n", ";a<nl><nl>b<nl><nl>c;<nl>"},
    };
    for (const ShortCase& c : cases) {
        SCOPED_TRACE(c.written);
        ::DeleteFileA(m_log.c_str());
        Logger().OpenLog(m_log.c_str());
        std::string before = LocalStamp();
        Logger().WriteLogEntry(c.text1.c_str(), c.text2.c_str());
        std::string after = LocalStamp();
        Logger().CloseLog();
        ExpectLine(Content(), before, after, c.written);
    }
}

// Other control characters are written as a blank, in both entry forms: an end-of-file mark
// (Ctrl-Z) would hide every later entry from a reader of the log in text mode, and a vertical
// tab, a form feed or a separator character (0x1C-0x1E) starts a line for some readers. A tab
// stays.
TEST_F(LoggerTest, OtherControlCharactersAreWrittenAsBlanks)
{
    Logger().OpenLog(m_log.c_str());
    Logger().WriteLogEntry("Import\x1A", "Ende", NULL, NULL, (Bereich)3, (Level)2);
    Logger().WriteLogEntry("a\vb\fc", "d\x1C" "e\x1D" "f\x1E" "g\x01\x1Fh\ti");
    Logger().WriteLogEntry("danach", "", "", "", (Bereich)1, (Level)0);
    Logger().CloseLog();
    std::vector<std::string> rests;
    std::string content = Content();
    size_t start = 0;
    for (size_t end = content.find("\r\n"); end != std::string::npos; end = content.find("\r\n", start)) {
        rests.push_back(content.substr(start + 23, end - start - 23));
        start = end + 2;
    }
    EXPECT_EQ(content.size(), start) << "nothing after the last line";
    EXPECT_EQ((std::vector<std::string>{";Fehler;Import ;Ende;;;Programm-Aktion", ";a b c;d e f g  h\ti",
                                        ";Info;danach;;;;Installation"}),
              rests);
    // A reader in text mode sees all three entries.
    FILE* file = fopen(m_log.c_str(), "rt");
    ASSERT_NE((FILE*)NULL, file);
    int lines = 0;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, file) != NULL)
        ++lines;
    fclose(file);
    EXPECT_EQ(3, lines);
}

TEST_F(LoggerTest, EntriesAreAppendedToExistingContent)
{
    m_dir.Write("protokoll.log", "alte Zeile\r\n");
    Logger().OpenLog(m_log.c_str());
    Logger().WriteLogEntry("eins", "", "", "", Quorvel::Logging::Daten, Quorvel::Logging::Info);
    Logger().CloseLog();
    Logger().OpenLog(m_log.c_str());
    Logger().WriteLogEntry("zwei", "drei");
    Logger().CloseLog();

    std::string content = Content();
    ASSERT_EQ(content.compare(0, 12, "alte Zeile\r\n"), 0) << content;
    std::regex lines(R"(alte Zeile\r\n[-0-9T:.]{23};Info;eins;;;;Daten\r\n[-0-9T:.]{23};zwei;drei\r\n)");
    EXPECT_TRUE(std::regex_match(content, lines)) << content;
}

TEST_F(LoggerTest, EachEntryIsOnDiskAtOnceAndTheFileStaysShared)
{
    Logger().OpenLog(m_log.c_str());
    Logger().WriteLogEntry("sofort", "da");
    // Another writer and reader may open the file while the log is open.
    HANDLE other = ::CreateFileA(m_log.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    char bytes[64] = "";
    DWORD read = 0;
    ASSERT_TRUE(::ReadFile(other, bytes, sizeof(bytes) - 1, &read, NULL));
    ::CloseHandle(other);
    EXPECT_EQ(std::string(bytes, read).substr(23), ";sofort;da\r\n");
}

TEST_F(LoggerTest, NothingIsWrittenWithoutAnOpenLog)
{
    m_dir.Write("protokoll.log", "unver\xE4ndert");
    Logger().CloseLog();
    Logger().WriteLogEntry("a", "b", "c", "d", Quorvel::Logging::Daten, Quorvel::Logging::Fehler);
    Logger().WriteLogEntry("a", "b");
    Logger().Flush();
    EXPECT_EQ(Content(), "unver\xE4ndert");
}

TEST_F(LoggerTest, AnUnopenableLogWritesNothingAndANewOneWorks)
{
    std::string missing = m_dir.File("fehlt\\protokoll.log");
    Logger().OpenLog(missing.c_str());
    Logger().WriteLogEntry("a", "b", "c", "d", Quorvel::Logging::Daten, Quorvel::Logging::Fehler);
    Logger().Flush();
    EXPECT_EQ(::GetFileAttributesA(missing.c_str()), INVALID_FILE_ATTRIBUTES);

    Logger().OpenLog(m_log.c_str());
    Logger().WriteLogEntry("wieder", "da");
    Logger().CloseLog();
    EXPECT_EQ(Content().substr(23), ";wieder;da\r\n");
}

TEST_F(LoggerTest, OpeningAnotherLogClosesTheFirst)
{
    std::string second = m_dir.File("zweites.log");
    Logger().OpenLog(m_log.c_str());
    Logger().OpenLog(second.c_str());
    Logger().WriteLogEntry("nur", "hier");
    // The first file is closed: it can be deleted.
    EXPECT_TRUE(::DeleteFileA(m_log.c_str()));
    Logger().CloseLog();
    EXPECT_EQ(m_dir.Read("zweites.log").substr(23), ";nur;hier\r\n");
}

namespace {

bool IsDirectory(const std::string& path)
{
    DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string CreateError(const std::string& base, const std::string& relative)
{
    try {
        CLogger::CreateDirPath(base.c_str(), relative.c_str());
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "<no exception>";
}

} // namespace

TEST(LoggerDirPath, CreatesEveryLevelAndSkipsEmptyParts)
{
    TempDir dir;
    CLogger::CreateDirPath(dir.Path().c_str(), "A/B\\C");
    EXPECT_TRUE(IsDirectory(dir.File("A")));
    EXPECT_TRUE(IsDirectory(dir.File("A\\B")));
    EXPECT_TRUE(IsDirectory(dir.File("A\\B\\C")));

    // Existing levels are fine; doubled and trailing separators add no level.
    CLogger::CreateDirPath(dir.Path().c_str(), "/A//B\\\\D/");
    EXPECT_TRUE(IsDirectory(dir.File("A\\B\\D")));
}

TEST(LoggerDirPath, AFileInTheWayIsReportedWithTheFailingLevel)
{
    TempDir dir;
    dir.Write("A", "eine Datei");
    std::string level = dir.File("A");
    EXPECT_EQ(CreateError(dir.Path(), "A\\B"),
              "Beim Anlegen des Verzeichnisses '" + level + "' ist der folgende Fehler aufgetreten: File exists");
    EXPECT_FALSE(IsDirectory(dir.File("A")));
}

TEST(LoggerDirPath, AMissingDriveIsReportedWithTheRunTimeText)
{
    std::string drive;
    for (char letter = 'Q'; letter <= 'Y' && drive.empty(); ++letter) {
        std::string root = std::string(1, letter) + ":\\";
        if (::GetDriveTypeA(root.c_str()) == DRIVE_NO_ROOT_DIR)
            drive = std::string(1, letter) + ":";
    }
    if (drive.empty())
        GTEST_SKIP() << "every drive letter from Q to Y is in use";
    EXPECT_EQ(CreateError(drive, "Daten"), "Beim Anlegen des Verzeichnisses '" + drive +
                                               "\\Daten' ist der folgende Fehler aufgetreten: No such file or directory");
}
