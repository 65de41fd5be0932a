// CQVDirSpec on the disk: existence, creation, current directory, volume queries, temporary
// directory, read-only flag, unique names, longest existing part and emptiness.
#include <gtest/gtest.h>

#include "FilesHost.h"
#include "TempDir.h"
#include "foundation/files/QvDirSpec.h"

#include <string>

namespace {

// Restores the process's current directory when it goes.
class CurrentDirGuard {
public:
    CurrentDirGuard() : m_saved(CurrentDirectory()) {}
    ~CurrentDirGuard() { ::SetCurrentDirectoryA(m_saved.c_str()); }

private:
    std::string m_saved;
};

TEST(DirDisk, ExistsLooksForADirectory)
{
    TempDir dir;
    dir.Write("file.txt", "x");
    EXPECT_EQ(CQVDirSpec(dir.Path().c_str()).Exists(), 1);
    EXPECT_EQ(CQVDirSpec(dir.File("file.txt").c_str()).Exists(), 0) << "a file is not a directory";
    EXPECT_EQ(CQVDirSpec(dir.File("missing").c_str()).Exists(), 0);
    EXPECT_EQ(CQVDirSpec().Exists(), 1) << "an empty directory name counts as existing";
    EXPECT_EQ(CQVDirSpec("Q:\\").Exists(), 1) << "a root is not looked up";
}

TEST(DirDisk, MakeNewCreatesParentsAndFailsOnExisting)
{
    TempDir dir;
    CQVDirSpec deep((dir.Path() + "\\one\\two\\three").c_str());
    EXPECT_EQ(deep.DoMakeNew(), 1);
    EXPECT_TRUE(IsDirectory(dir.File("one\\two\\three")));
    EXPECT_EQ(deep.DoMakeNew(), 0) << "an existing directory is reported as not created";
    EXPECT_EQ(CQVDirSpec("C:\\").DoMakeNew(), 1);
    EXPECT_EQ(CQVDirSpec("C:").DoMakeNew(), 1);
    dir.Write("blocker", "x");
    EXPECT_EQ(CQVDirSpec(dir.File("blocker\\sub").c_str()).DoMakeNew(), 0);
}

TEST(DirDisk, SetAndGetCurrentDirectory)
{
    TempDir dir;
    CurrentDirGuard guard; // goes first: a folder that is the current directory cannot be removed
    CQVDirSpec target(dir.Path().c_str());
    ASSERT_EQ(target.DoSetCurrentDir(), 1);
    EXPECT_EQ(Upper(CurrentDirectory()), Upper(dir.Path()));

    CQVDirSpec read("X:\\STALE");
    ASSERT_EQ(read.DoGetCurrentDir(), 1);
    EXPECT_TRUE(read == target) << read.GetDirectory();

    ::CreateDirectoryA(dir.File("sub").c_str(), NULL);
    CQVDirSpec relative("sub");
    ASSERT_EQ(relative.DoSetCurrentDir(), 1) << "a subdirectory without drive is taken relatively";
    EXPECT_EQ(Upper(CurrentDirectory()), Upper(dir.File("sub")));
    EXPECT_EQ(CQVDirSpec(dir.File("missing").c_str()).DoSetCurrentDir(), 0);
    EXPECT_EQ(CQVDirSpec("Q:\\").DoSetCurrentDir(), 0) << "the prefix maps no drive Q:";
}

TEST(DirDisk, CurrentDirectoryAtRoot)
{
    CurrentDirGuard guard;
    ASSERT_TRUE(::SetCurrentDirectoryA("C:\\"));
    CQVDirSpec read;
    ASSERT_EQ(read.DoGetCurrentDir(), 1);
    EXPECT_STREQ(read.GetDrive(), "C:");
    EXPECT_STREQ(read.GetSubdirectory(), "\\");
}

TEST(DirDisk, VolumeQueries)
{
    CQVDirSpec c("C:\\Windows");
    EXPECT_EQ(c.DoGetDriveType(), (UINT)::GetDriveTypeA("C:\\"));
    EXPECT_EQ(c.DoGetDriveType(), (UINT)DRIVE_FIXED);
    EXPECT_EQ(CQVDirSpec("\\Windows").DoGetDriveType(), (UINT)DRIVE_UNKNOWN);

    char label[MAX_PATH] = {}, system[50] = {};
    ASSERT_TRUE(::GetVolumeInformationA("C:\\", label, MAX_PATH, NULL, NULL, NULL, system, sizeof system));
    EXPECT_STREQ(c.DoGetVolumeInformation(), label);
    EXPECT_STREQ(c.GetFileSystemType(), system);
    EXPECT_FALSE(c.GetFileSystemType().IsEmpty());
    EXPECT_STREQ(CQVDirSpec("\\A").GetFileSystemType(), "");
    EXPECT_STREQ(CQVDirSpec("\\A").DoGetVolumeInformation(), "");
    EXPECT_STREQ(CQVDirSpec("Q:\\").GetFileSystemType(), "") << "no drive Q:";

    ULARGE_INTEGER available, total, free;
    ASSERT_TRUE(::GetDiskFreeSpaceExA("C:\\", &available, &total, &free));
    DWORD expected = free.QuadPart > 0xFFFFFFFFull ? 0xFFFFFFFFu : (DWORD)free.QuadPart;
    DWORD reported = c.DoGetDiskFreeSpace();
    EXPECT_NEAR((double)reported, (double)expected, 64.0 * 1024 * 1024) << "free space moves a little between calls";
    EXPECT_GT(reported, 0u);
    EXPECT_EQ(CQVDirSpec("\\A").DoGetDiskFreeSpace(), 0u);
}

TEST(DirDisk, ErrorModeIsRestoredAfterFileSystemQuery)
{
    UINT before = ::SetErrorMode(0);
    ::SetErrorMode(before);
    CQVDirSpec("C:").GetFileSystemType();
    UINT after = ::SetErrorMode(before);
    EXPECT_EQ(after, before);
}

TEST(DirDisk, TemporaryDirectoryWithoutTrailingBackslash)
{
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    std::string expected = Upper(temp);
    expected.pop_back();
    CQVDirSpec dirSpec("D:\\OLD");
    EXPECT_EQ(dirSpec.MakeTemp(), 1);
    EXPECT_EQ(std::string(dirSpec.GetDirectory()), expected);
    EXPECT_EQ(dirSpec.Exists(), 1);
}

TEST(DirDisk, RemoveReadOnlyFlagOfFileAndDirectory)
{
    TempDir dir;
    dir.Write("ro.txt", "x");
    std::string file = dir.File("ro.txt");
    ASSERT_TRUE(::SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    CQVDirSpec any;
    EXPECT_EQ(any.RemoveReadOnlyFlag(file.c_str()), 1);
    EXPECT_EQ(Attributes(file) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_NE(Attributes(file) & FILE_ATTRIBUTE_HIDDEN, 0u) << "other attributes stay";

    std::string sub = dir.File("rodir");
    ::CreateDirectoryA(sub.c_str(), NULL);
    ASSERT_TRUE(::SetFileAttributesA(sub.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(any.RemoveReadOnlyFlag(sub.c_str()), 1);
    EXPECT_EQ(Attributes(sub) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_NE(Attributes(sub) & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

TEST(DirDisk, RemoveReadOnlyFlagOfMissingPathFailsAtOnce)
{
    TempDir dir;
    DWORD start = ::GetTickCount();
    EXPECT_EQ(CQVDirSpec().RemoveReadOnlyFlag(dir.File("missing.txt").c_str()), 0);
    EXPECT_EQ(CQVDirSpec().RemoveReadOnlyFlag(NULL), 0);
    EXPECT_LT(::GetTickCount() - start, 900u) << "a missing file is not retried";
}

TEST(DirDisk, MakeUniqueDirectoryName)
{
    TempDir dir;
    CQVDirSpec fresh(dir.File("New").c_str());
    EXPECT_EQ(fresh.MakeUnique(), 1);
    EXPECT_EQ(std::string(fresh.GetDirectory()), Upper(dir.File("New"))) << "a free name stays";

    ::CreateDirectoryA(dir.File("new").c_str(), NULL);
    ::CreateDirectoryA(dir.File("new_____2").c_str(), NULL);
    CQVDirSpec taken(dir.File("New").c_str());
    EXPECT_EQ(taken.MakeUnique(), 1);
    EXPECT_EQ(std::string(taken.GetDirectory()), Upper(dir.File("new_____3")));
    EXPECT_FALSE(IsDirectory(dir.File("new_____3"))) << "the directory is not created";
}

TEST(DirDisk, MakeLargestExistingShrinksToExistingPart)
{
    TempDir dir;
    ::CreateDirectoryA(dir.File("a").c_str(), NULL);
    ::CreateDirectoryA(dir.File("a\\b").c_str(), NULL);

    CQVDirSpec deep(dir.File("a\\b\\c\\d").c_str());
    EXPECT_EQ(deep.MakeLargestExisting(), 1);
    EXPECT_EQ(std::string(deep.GetDirectory()), Upper(dir.File("a\\b")));

    CQVDirSpec existing(dir.File("a").c_str());
    EXPECT_EQ(existing.MakeLargestExisting(), 1);
    EXPECT_EQ(std::string(existing.GetDirectory()), Upper(dir.File("a")));

    CQVDirSpec nothing("C:\\no-such-dir-here\\x");
    EXPECT_EQ(nothing.MakeLargestExisting(), 1);
    EXPECT_STREQ(nothing.GetDirectory(), "C:\\") << "the root at least";
}

TEST(DirDisk, MakeLargestExistingMakesRelativeDirectoriesAbsolute)
{
    TempDir dir;
    CurrentDirGuard guard; // goes first: a folder that is the current directory cannot be removed
    ::CreateDirectoryA(dir.File("x").c_str(), NULL);
    ASSERT_TRUE(::SetCurrentDirectoryA(dir.Path().c_str()));
    CQVDirSpec relative("x\\y\\z");
    EXPECT_EQ(relative.MakeLargestExisting(), 1);
    EXPECT_EQ(std::string(relative.GetDirectory()), Upper(dir.File("x")));
}

TEST(DirDisk, EmptyDirectoryIgnoresDotNames)
{
    TempDir dir;
    CQVDirSpec dirSpec(dir.Path().c_str());
    EXPECT_EQ(dirSpec.IsEmptyDir(), 1);
    dir.Write(".hidden", "x");
    ::CreateDirectoryA(dir.File(".git").c_str(), NULL);
    EXPECT_EQ(dirSpec.IsEmptyDir(), 1) << "names with a leading dot do not count";
    ::CreateDirectoryA(dir.File("sub").c_str(), NULL);
    EXPECT_EQ(dirSpec.IsEmptyDir(), 0) << "a subdirectory counts";
    ::RemoveDirectoryA(dir.File("sub").c_str());
    dir.Write("file", "x");
    EXPECT_EQ(dirSpec.IsEmptyDir(), 0);
    EXPECT_EQ(CQVDirSpec(dir.File("missing").c_str()).IsEmptyDir(), 1);
}

} // namespace
