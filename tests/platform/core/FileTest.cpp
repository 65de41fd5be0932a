// CFile, CStdioFile, CFileFind and CFileStatus against real files, and the causes of
// CFileException for the failures callers tell apart.
#include <gtest/gtest.h>
#include "core/core.h"
#include "TempDir.h"
#include <set>

namespace {

struct OpenError
{
    int cause;
    LONG lOsError;
    std::string fileName;
};

// What the CFileException of a failed Open reports.
OpenError OpenFailure(const std::string& path, UINT nFlags)
{
    CFile file;
    CFileException e;
    EXPECT_FALSE(file.Open(path.c_str(), nFlags, &e));
    return {e.m_cause, e.m_lOsError, (LPCTSTR)e.m_strFileName};
}

} // namespace

TEST(FileTest, OpenFailuresReportCauseAndSystemError)
{
    TempDir dir;
    OpenError missing = OpenFailure(dir.File("fehlt.txt"), CFile::modeRead);
    EXPECT_EQ(CFileException::fileNotFound, missing.cause);
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, missing.lOsError);
    EXPECT_EQ(dir.File("fehlt.txt"), missing.fileName);

    OpenError badPath = OpenFailure(dir.File("kein\\ordner\\x.txt"), CFile::modeRead);
    EXPECT_EQ(CFileException::badPath, badPath.cause);
    EXPECT_EQ(ERROR_PATH_NOT_FOUND, badPath.lOsError);

    CFile holder(dir.File("gesperrt.txt").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
    OpenError shared = OpenFailure(dir.File("gesperrt.txt"), CFile::modeRead | CFile::shareDenyNone);
    EXPECT_EQ(CFileException::sharingViolation, shared.cause);
    EXPECT_EQ(ERROR_SHARING_VIOLATION, shared.lOsError);
}

TEST(FileTest, ShareModesAllowWhatTheyPromise)
{
    TempDir dir;
    std::string path = dir.File("geteilt.txt");
    CFile writer(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareDenyWrite);
    CFile reader;
    EXPECT_TRUE(reader.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone));
    reader.Close();
    OpenError e = OpenFailure(path, CFile::modeWrite | CFile::shareDenyNone);
    EXPECT_EQ(CFileException::sharingViolation, e.cause);
}

TEST(FileTest, ConstructorThrowsTheFileException)
{
    TempDir dir;
    try {
        CFile file(dir.File("nicht da.bin").c_str(), CFile::modeRead);
        FAIL() << "no exception";
    } catch (CFileException* e) {
        EXPECT_EQ(CFileException::fileNotFound, e->m_cause);
        char szMessage[256];
        EXPECT_TRUE(e->GetErrorMessage(szMessage, sizeof(szMessage)));
        EXPECT_STREQ((dir.File("nicht da.bin") + " wurde nicht gefunden.").c_str(), szMessage);
        e->Delete();
    }
}

TEST(FileTest, OsErrorsMapToTheStandardCauses)
{
    const struct { LONG error; int cause; } cases[] = {
        {NO_ERROR, CFileException::none},
        {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
        {ERROR_PATH_NOT_FOUND, CFileException::badPath},
        {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
        {ERROR_ACCESS_DENIED, CFileException::accessDenied},
        {ERROR_INVALID_BLOCK, CFileException::invalidFile},
        {ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir},
        {ERROR_CANNOT_MAKE, CFileException::directoryFull},
        {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
        {ERROR_CRC, CFileException::hardIO},
        {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
        {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
        {ERROR_DISK_FULL, CFileException::diskFull},
        {ERROR_HANDLE_EOF, CFileException::endOfFile},
        {ERROR_OUTOFMEMORY, CFileException::genericException},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.cause, CFileException::OsErrorToException(c.error)) << c.error;
    EXPECT_EQ(14, CFileException::endOfFile);
}

TEST(FileTest, ReadWriteSeekAndLength)
{
    TempDir dir;
    std::string path = dir.File("daten.bin");
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite));
    EXPECT_STREQ(path.c_str(), file.GetFilePath());
    EXPECT_STREQ("daten.bin", file.GetFileName());
    EXPECT_STREQ("daten", file.GetFileTitle());
    file.Write("0123456789", 10);
    EXPECT_EQ(10u, file.GetLength());
    EXPECT_EQ(10u, file.GetPosition());
    file.SeekToBegin();
    char buffer[16] = {};
    EXPECT_EQ(4u, file.Read(buffer, 4));
    EXPECT_STREQ("0123", buffer);
    EXPECT_EQ(8u, file.Seek(-2, CFile::end));
    EXPECT_EQ(2u, file.Read(buffer, 16));
    EXPECT_EQ(0u, file.Read(buffer, 16));
    file.SetLength(4);
    EXPECT_EQ(4u, file.SeekToEnd());
    file.Close();
    EXPECT_EQ(CFile::hFileNull, file.m_hFile);
    EXPECT_EQ("0123", dir.Read("daten.bin"));

    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
    file.SeekToEnd();
    file.Write("45", 2);
    file.Close();
    EXPECT_EQ("012345", dir.Read("daten.bin"));
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    file.Close();
    EXPECT_EQ("", dir.Read("daten.bin"));
}

TEST(FileTest, StdioFileWritesAndReadsTextLines)
{
    TempDir dir;
    std::string path = dir.File("text.txt");
    std::string longLine(600, 'L');
    {
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        file.WriteString("Zeile 1\n");
        file.WriteString("Gr\xFC\xDF" "e\n");
        file.WriteString(longLine.c_str());
        file.WriteString("\nletzte");
    }
    EXPECT_EQ("Zeile 1\r\nGr\xFC\xDF" "e\r\n" + longLine + "\r\nletzte", dir.Read("text.txt"));

    CStdioFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead | CFile::typeText));
    char buffer[64];
    ASSERT_NE(nullptr, file.ReadString(buffer, sizeof(buffer)));
    EXPECT_STREQ("Zeile 1\n", buffer);
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_STREQ("Gr\xFC\xDF" "e", line);
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_STREQ(longLine.c_str(), line);
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_STREQ("letzte", line);
    EXPECT_FALSE(file.ReadString(line));
    EXPECT_TRUE(line.IsEmpty());
    EXPECT_EQ(nullptr, file.ReadString(buffer, sizeof(buffer)));
}

TEST(FileTest, StdioFileOpenedForWritingAppends)
{
    TempDir dir;
    dir.Write("log.txt", "alt\r\n");
    {
        CStdioFile file(dir.File("log.txt").c_str(), CFile::modeWrite | CFile::typeText);
        file.WriteString("neu\n");
    }
    {
        CStdioFile file(dir.File("log.txt").c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
        file.WriteString("noch\n");
    }
    EXPECT_EQ("alt\r\nneu\r\nnoch\r\n", dir.Read("log.txt"));
}

TEST(FileTest, StdioFileBinaryModeKeepsBytes)
{
    TempDir dir;
    std::string path = dir.File("binaer.txt");
    {
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary);
        file.WriteString("a\nb");
        EXPECT_EQ(3u, file.GetLength());
        file.SeekToBegin();
        char buffer[8] = {};
        EXPECT_EQ(3u, file.Read(buffer, 8));
        EXPECT_STREQ("a\nb", buffer);
    }
    EXPECT_EQ("a\nb", dir.Read("binaer.txt"));
}

TEST(FileTest, FindFileVisitsEveryMatch)
{
    TempDir dir;
    dir.Write("a.frm", "1");
    dir.Write("b.frm", "22");
    dir.Write("c.txt", "333");
    CreateDirectoryA(dir.File("sub.frm").c_str(), NULL);

    CFileFind finder;
    std::set<std::string> names;
    BOOL bWorking = finder.FindFile((dir.Path() + "\\*.frm").c_str());
    while (bWorking) {
        bWorking = finder.FindNextFile();
        names.insert((LPCTSTR)finder.GetFileName());
        EXPECT_STREQ((dir.Path() + "\\" + (LPCTSTR)finder.GetFileName()).c_str(), finder.GetFilePath());
        if (finder.GetFileName() == "b.frm") {
            EXPECT_EQ(2u, finder.GetLength());
            EXPECT_FALSE(finder.IsDirectory());
            EXPECT_STREQ("b", finder.GetFileTitle());
            CTime written;
            EXPECT_TRUE(finder.GetLastWriteTime(written));
            EXPECT_LT(llabs((long long)(CTime::GetCurrentTime() - written).GetTotalSeconds()), 120);
        }
        if (finder.GetFileName() == "sub.frm") {
            EXPECT_TRUE(finder.IsDirectory());
        }
    }
    EXPECT_EQ((std::set<std::string>{"a.frm", "b.frm", "sub.frm"}), names);
    EXPECT_STREQ(dir.Path().c_str(), finder.GetRoot());

    EXPECT_TRUE(finder.FindFile((dir.Path() + "\\*").c_str()));
    int dots = 0;
    for (BOOL more = TRUE; more;) {
        more = finder.FindNextFile();
        dots += finder.IsDots();
    }
    EXPECT_EQ(2, dots);
    EXPECT_FALSE(finder.FindFile((dir.Path() + "\\*.xyz").c_str()));
}

TEST(FileTest, StatusReadsAndSetsTimesAndAttributes)
{
    TempDir dir;
    dir.Write("status.txt", "12345");
    std::string path = dir.File("status.txt");
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(path.c_str(), status));
    EXPECT_EQ(5u, status.m_size);
    EXPECT_STREQ(path.c_str(), status.m_szFullName);
    EXPECT_EQ(0, status.m_attribute & CFile::readOnly);
    EXPECT_FALSE(CFile::GetStatus(dir.File("fehlt").c_str(), status));

    CFileStatus newStatus;
    ASSERT_TRUE(CFile::GetStatus(path.c_str(), newStatus));
    newStatus.m_mtime = CTime(2020, 2, 29, 13, 14, 15);
    newStatus.m_attribute = CFile::readOnly | CFile::archive;
    CFile::SetStatus(path.c_str(), newStatus);
    EXPECT_EQ((DWORD)(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE), GetFileAttributesA(path.c_str()));
    CFileStatus reread;
    ASSERT_TRUE(CFile::GetStatus(path.c_str(), reread));
    EXPECT_EQ(CTime(2020, 2, 29, 13, 14, 15), reread.m_mtime);

    CFile file(path.c_str(), CFile::modeRead);
    CFileStatus byHandle;
    ASSERT_TRUE(file.GetStatus(byHandle));
    EXPECT_EQ(5u, byHandle.m_size);
    EXPECT_EQ(reread.m_mtime, byHandle.m_mtime);
    file.Close();
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(FileTest, RenameAndRemoveThrowOnFailure)
{
    TempDir dir;
    dir.Write("alt.txt", "x");
    CFile::Rename(dir.File("alt.txt").c_str(), dir.File("neu.txt").c_str());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(dir.File("alt.txt").c_str()));
    EXPECT_EQ("x", dir.Read("neu.txt"));
    CFile::Remove(dir.File("neu.txt").c_str());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(dir.File("neu.txt").c_str()));
    for (int i = 0; i < 2; ++i) {
        try {
            if (i == 0)
                CFile::Remove(dir.File("neu.txt").c_str());
            else
                CFile::Rename(dir.File("neu.txt").c_str(), dir.File("x.txt").c_str());
            ADD_FAILURE() << "no exception " << i;
        } catch (CFileException* e) {
            EXPECT_EQ(CFileException::fileNotFound, e->m_cause);
            EXPECT_STREQ(dir.File("neu.txt").c_str(), e->m_strFileName);
            e->Delete();
        }
    }
}
