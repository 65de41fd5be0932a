// CQVPathSpec searching and enumeration, and CQVFileList.
#include <gtest/gtest.h>

#include "FilesHost.h"
#include "TempDir.h"
#include "foundation/files/QvFileList.h"
#include "foundation/files/QvPathSpec.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Opens the protected environment search to the tests.
class SearchablePath : public CQVPathSpec {
public:
    using CQVPathSpec::SearchEnvironment;
};

class ScopedCurrentDir {
public:
    explicit ScopedCurrentDir(const std::string& path) : m_saved(CurrentDirectory())
    {
        ::SetCurrentDirectoryA(path.c_str());
    }
    ~ScopedCurrentDir() { ::SetCurrentDirectoryA(m_saved.c_str()); }

private:
    std::string m_saved;
};

class ScopedPath {
public:
    explicit ScopedPath(const std::string& value)
    {
        char old[32767] = {};
        m_had = ::GetEnvironmentVariableA("PATH", old, sizeof old) > 0;
        m_saved = old;
        ::SetEnvironmentVariableA("PATH", value.c_str());
    }
    ~ScopedPath() { ::SetEnvironmentVariableA("PATH", m_had ? m_saved.c_str() : NULL); }

private:
    bool m_had;
    std::string m_saved;
};

std::string SystemDir(UINT (WINAPI* query)(LPSTR, UINT))
{
    char buffer[MAX_PATH] = {};
    query(buffer, MAX_PATH);
    return buffer;
}

std::string ExecutableDir()
{
    char buffer[MAX_PATH] = {};
    ::GetModuleFileNameA(NULL, buffer, MAX_PATH);
    std::string path = buffer;
    return path.substr(0, path.rfind('\\'));
}

TEST(PathSearch, GivenDirectoryComesFirst)
{
    TempDir given, current;
    given.Write("twice.cfg", "given");
    current.Write("twice.cfg", "current");
    ScopedCurrentDir here(current.Path());
    CQVPathSpec found;
    ASSERT_EQ(found.DoSearch(CQVFileSpec("twice.cfg"), CQVDirSpec(given.Path().c_str()), 0), 1);
    EXPECT_EQ(std::string(found.GetPath()), Upper(given.Path()) + "\\twice.cfg");
}

struct PlaceCase {
    const char* file;
    std::string (*directory)();
};

std::ostream& operator<<(std::ostream& os, const PlaceCase& c)
{
    return os << c.file;
}

class SearchPlaces : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(SearchPlaces, FindsInStandardPlace)
{
    CQVPathSpec found;
    ASSERT_EQ(found.DoSearch(CQVFileSpec(GetParam().file), CQVDirSpec(), 0), 1) << GetParam().file;
    EXPECT_EQ(Upper(found.GetPath().GetString()), Upper(GetParam().directory() + "\\" + GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(PathSearch, SearchPlaces,
    ::testing::Values(PlaceCase{"Framework.dll", ExecutableDir},
                      PlaceCase{"win.ini", [] { return SystemDir(::GetWindowsDirectoryA); }},
                      PlaceCase{"kernel32.dll", [] { return SystemDir(::GetSystemDirectoryA); }}));

TEST(PathSearch, CurrentDirectoryBeforeWindowsDirectory)
{
    TempDir current;
    current.Write("win.ini", "mine");
    ScopedCurrentDir here(current.Path());
    CQVPathSpec found;
    ASSERT_EQ(found.DoSearch(CQVFileSpec("win.ini"), CQVDirSpec(), 0), 1);
    EXPECT_EQ(std::string(found.GetPath()), Upper(current.Path()) + "\\win.ini");
}

TEST(PathSearch, PathVariableIsTheLastPlace)
{
    TempDir first, second;
    second.Write("only-on-path.txt", "x");
    ScopedPath path(first.Path() + ";" + second.Path() + "\\");
    CQVPathSpec found;
    ASSERT_EQ(found.DoSearch(CQVFileSpec("only-on-path.txt"), CQVDirSpec(), 0), 1);
    EXPECT_EQ(std::string(found.GetPath()), Upper(second.Path()) + "\\only-on-path.txt");
}

TEST(PathSearch, NotFoundLeavesTheObject)
{
    CQVPathSpec found("C:\\Keep\\me.txt");
    EXPECT_EQ(found.DoSearch(CQVFileSpec("no-such-file-anywhere.xyz"), CQVDirSpec("C:\\"), 0), 0);
    EXPECT_STREQ(found.GetPath(), "C:\\KEEP\\me.txt");
}

TEST(PathSearch, EnvironmentSearchWalksTheListInOrder)
{
    TempDir a, b;
    a.Write("cfg.ini", "a");
    b.Write("cfg.ini", "b");
    b.Write("only-b.ini", "b");
    std::string overlong = "C:\\" + std::string(300, 'x');
    ::SetEnvironmentVariableA("QV_SEARCH", (";;" + overlong + ";" + a.Path() + "\\;" + b.Path()).c_str());
    char result[MAX_PATH] = "stale";
    ASSERT_EQ(SearchablePath::SearchEnvironment("cfg.ini", "QV_SEARCH", result), 1);
    EXPECT_EQ(std::string(result), a.Path() + "\\cfg.ini") << "a trailing backslash is not doubled";
    ASSERT_EQ(SearchablePath::SearchEnvironment("only-b.ini", "QV_SEARCH", result), 1);
    EXPECT_EQ(std::string(result), b.Path() + "\\only-b.ini");
    EXPECT_EQ(SearchablePath::SearchEnvironment("none.ini", "QV_SEARCH", result), 0);
    EXPECT_STREQ(result, "");
    EXPECT_EQ(SearchablePath::SearchEnvironment("", "QV_SEARCH", result), 0);
    EXPECT_EQ(SearchablePath::SearchEnvironment("cfg.ini", "QV_SEARCH_UNSET", result), 0);
}

TEST(PathSearch, EnvironmentSearchReadsLongValuesWhole)
{
    TempDir dir;
    dir.Write("far.ini", "x");
    std::string value;
    for (int i = 0; i < 40; i++)
        value += "C:\\does-not-exist-" + std::to_string(i) + ";";
    value += dir.Path();
    ASSERT_GT(value.size(), 300u);
    ::SetEnvironmentVariableA("QV_SEARCH_LONG", value.c_str());
    char result[MAX_PATH] = {};
    ASSERT_EQ(SearchablePath::SearchEnvironment("far.ini", "QV_SEARCH_LONG", result), 1);
    EXPECT_EQ(std::string(result), dir.Path() + "\\far.ini");
}

// A directory with files, hidden dot names and subdirectories for the walks.
class WalkFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.Write("b.txt", "12345");
        dir.Write("a.TXT", "1");
        dir.Write("c.dat", "");
        dir.Write(".hidden", "x");
        ::CreateDirectoryA(dir.File("sub1").c_str(), NULL);
        ::CreateDirectoryA(dir.File("Sub2").c_str(), NULL);
        ::CreateDirectoryA(dir.File(".git").c_str(), NULL);
        dir.Write("sub1\\inner.txt", "x");
    }

    CQVPathSpec Pattern(const char* name) const
    {
        CQVPathSpec pattern;
        pattern.SetPath(CQVDirSpec(dir.Path().c_str()), CQVFileSpec(name));
        return pattern;
    }

    std::vector<std::string> WalkFiles(const CQVPathSpec& pattern) const
    {
        std::vector<std::string> names;
        CQVPathIterator it;
        if (!pattern.GetFirstFile(it))
            return names;
        while (it.IsItValid())
            names.push_back(pattern.GetNextFile(it).GetFileName().GetString());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir dir;
};

TEST_F(WalkFixture, FilesSkipDirectoriesAndDotNames)
{
    EXPECT_EQ(WalkFiles(Pattern("")), (std::vector<std::string>{"a.txt", "b.txt", "c.dat"}));
    EXPECT_EQ(WalkFiles(Pattern("*.txt")), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_TRUE(WalkFiles(Pattern("*.none")).empty());
}

TEST_F(WalkFixture, FileEntriesCarryTheirStatus)
{
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(dir.File("b.txt").c_str(), status));
    CQVPathSpec pattern = Pattern("b.txt");
    CQVPathIterator it;
    ASSERT_EQ(pattern.GetFirstFile(it), 1);
    CQVFileSpec file = pattern.GetNextFile(it);
    EXPECT_STREQ(file.GetFileName(), "b.txt");
    EXPECT_EQ(file.GetLength(), 5);
    EXPECT_EQ(file.GetTime(), status.m_mtime);
    EXPECT_EQ(file.GetAttributes(), status.m_attribute);
}

TEST_F(WalkFixture, IteratorStates)
{
    CQVPathIterator it;
    EXPECT_EQ(it.IsItValid(), 0);
    CQVPathSpec single = Pattern("c.dat");
    ASSERT_EQ(single.GetFirstFile(it), 1);
    EXPECT_EQ(it.IsItValid(), 1);
    CQVFileSpec last = single.GetNextFile(it);
    EXPECT_STREQ(last.GetFileName(), "c.dat") << "the last entry is still returned";
    EXPECT_EQ(it.IsItValid(), 0);
    EXPECT_TRUE(single.GetNextFile(it).IsEmpty()) << "nothing more after the end";

    EXPECT_EQ(Pattern("sub*").GetFirstFile(it), 0) << "a pattern that matches only directories";
    EXPECT_EQ(it.IsItValid(), 0);
    EXPECT_EQ(Pattern(".hidden").GetFirstFile(it), 0);
    EXPECT_EQ(Pattern("missing.*").GetFirstFile(it), 0);
}

TEST_F(WalkFixture, DirectoriesSkipFilesAndDotNames)
{
    CQVPathSpec pattern = Pattern("");
    std::vector<std::string> found;
    CQVPathIterator it;
    ASSERT_EQ(pattern.GetFirstDir(it), 1);
    while (it.IsItValid())
        found.push_back(pattern.GetNextDir(it).GetDirectory().GetString());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{Upper(dir.File("sub1")), Upper(dir.File("sub2"))}));

    CQVPathSpec inner;
    inner.SetPath(CQVDirSpec(dir.File("sub1").c_str()), CQVFileSpec());
    EXPECT_EQ(inner.GetFirstDir(it), 0) << "sub1 holds only a file";
}

TEST(FileList, SearchCollectsFilesWithStatus)
{
    TempDir dir;
    dir.Write("zeta.txt", "123");
    dir.Write("Alpha.txt", "1");
    dir.Write("mid.log", "12");
    dir.Write(".dot", "");
    ::CreateDirectoryA(dir.File("folder").c_str(), NULL);

    CQVFileList list;
    EXPECT_TRUE(list.IsEmpty());
    CQVPathSpec pattern;
    pattern.SetPath(CQVDirSpec(dir.Path().c_str()), CQVFileSpec());
    ASSERT_EQ(list.SetPath(pattern), 1);
    EXPECT_EQ(std::string(list.GetPath().GetPath()), Upper(dir.Path()) + "\\*.*");
    ASSERT_EQ(list.Search(), 1);
    ASSERT_EQ(list.GetSize(), 3);
    list.Sort();
    EXPECT_STREQ(list.GetAt(0)->GetFileName(), "alpha.txt");
    EXPECT_STREQ(list.GetAt(1)->GetFileName(), "mid.log");
    EXPECT_STREQ(list.GetAt(2)->GetFileName(), "zeta.txt");
    EXPECT_EQ(list.GetAt(2)->GetLength(), 3);
    EXPECT_EQ(list.GetList().GetSize(), 3);
}

TEST(FileList, SearchAppendsAndSortHandlesDuplicates)
{
    TempDir dir;
    dir.Write("b.txt", "");
    dir.Write("a.txt", "");
    CQVFileList list;
    ASSERT_EQ(list.SetPath(CQVPathSpec((dir.Path() + "\\*.txt").c_str())), 1);
    list.Search();
    list.Search();
    ASSERT_EQ(list.GetSize(), 4) << "without ClearList every file is listed twice";
    list.Sort();
    std::vector<std::string> names;
    for (int i = 0; i < list.GetSize(); i++)
        names.push_back(list.GetAt(i)->GetFileName().GetString());
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "a.txt", "b.txt", "b.txt"}));
}

TEST(FileList, RelativePatternIsMadeAbsolute)
{
    TempDir dir;
    dir.Write("r.txt", "");
    ScopedCurrentDir here(dir.Path());
    CQVFileList list;
    ASSERT_EQ(list.SetPath(CQVPathSpec("*.txt")), 1);
    EXPECT_EQ(std::string(list.GetPath().GetPath()), Upper(dir.Path()) + "\\*.txt");
    list.Search();
    ASSERT_EQ(list.GetSize(), 1);

    CQVFileList failing;
    failing.SetPath(CQVPathSpec("C:\\kept\\*.x"));
    EXPECT_EQ(failing.SetPath(CQVPathSpec(("C:\\" + std::string(300, 'p') + "\\f").c_str())), 0);
    EXPECT_STREQ(failing.GetPath().GetPath(), "C:\\KEPT\\*.x") << "a failed SetPath keeps the pattern";
}

TEST(FileList, AddRemoveAndClear)
{
    CQVFileList list;
    list.Add(new CQVFileSpec("one"));
    list.Add(new CQVFileSpec("two"));
    list.Add(new CQVFileSpec("three"));
    list.RemoveAt(7);
    EXPECT_EQ(list.GetSize(), 3) << "an index beyond the end is ignored";
    list.RemoveAt(1);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_STREQ(list.GetAt(1)->GetFileName(), "three");
    list.ClearList();
    EXPECT_TRUE(list.IsEmpty());
    list.Add(new CQVFileSpec("owned until the list goes"));
}

TEST(FileList, MissingDirectoryFindsNothing)
{
    TempDir dir;
    CQVFileList list;
    ASSERT_EQ(list.SetPath(CQVPathSpec(dir.File("none\\*.*").c_str())), 1);
    EXPECT_EQ(list.Search(), 1);
    EXPECT_TRUE(list.IsEmpty());
}

} // namespace
