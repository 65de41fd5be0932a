// CQVPathSpec: parsing and building path texts, comparison, absolute, unique and short forms,
// temporary files.
#include <gtest/gtest.h>

#include "FilesHost.h"
#include "TempDir.h"
#include "foundation/files/QvPathSpec.h"

#include <memory>
#include <string>

namespace {

struct ParseCase {
    const char* input;
    int result;
    const char* drive;
    const char* subdirectory;
    const char* name;
    const char* path;
};

std::ostream& operator<<(std::ostream& os, const ParseCase& c)
{
    return os << Printable(c.input);
}

class ParseTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, SplitsAndRebuilds)
{
    const ParseCase& c = GetParam();
    CQVPathSpec pathSpec;
    // The name set first shows what a refused SetPath leaves behind: every row that returns 0
    // expects "previous.name" to survive, so a refusal keeps the earlier file name.
    pathSpec.SetFileName("previous.name");
    EXPECT_EQ(pathSpec.SetPath(c.input), c.result) << c.input;
    EXPECT_STREQ(pathSpec.GetDrive(), c.drive) << c.input;
    EXPECT_STREQ(pathSpec.GetSubdirectory(), c.subdirectory) << c.input;
    EXPECT_STREQ(pathSpec.GetFileName(), c.name) << c.input;
    EXPECT_STREQ(pathSpec.GetPath(), c.path) << c.input;
}

// Drive letters and directories come out upper-cased, names lower-cased, and a backslash is
// inserted between directory and name. For example, "c:\Temp\Report.TXT" gives "C:", "\TEMP" and
// "report.txt". A forward-slash directory keeps its slash, and the rebuild still adds a backslash.
// On refusal, a digit drive clears drive and directory, a '*' in the directory clears only the
// directory, and a '|' in the name keeps both drive and directory.
INSTANTIATE_TEST_SUITE_P(PathSpec, ParseTable,
    ::testing::Values(
        ParseCase{"c:\\Temp\\Report.TXT", 1, "C:", "\\TEMP", "report.txt", "C:\\TEMP\\report.txt"},
        ParseCase{"C:\\", 1, "C:", "\\", "", "C:\\"},
        ParseCase{"C:", 1, "C:", "", "", "C:"},
        ParseCase{"C:\\Forms\\a.b.frm", 1, "C:", "\\FORMS", "a.b.frm", "C:\\FORMS\\a.b.frm"},
        ParseCase{"C:\\x.txt", 1, "C:", "\\", "x.txt", "C:\\x.txt"},
        ParseCase{"name.dat", 1, "", "", "name.dat", "name.dat"},
        ParseCase{"rel\\sub\\f", 1, "", "REL\\SUB", "f", "REL\\SUB\\f"},
        ParseCase{"C:rel\\f.txt", 1, "C:", "REL", "f.txt", "C:REL\\f.txt"},
        ParseCase{"c:/unix/style.txt", 1, "C:", "/UNIX", "style.txt", "C:/UNIX\\style.txt"},
        ParseCase{"\\\\server\\share\\file.doc", 1, "", "\\\\SERVER\\SHARE", "file.doc",
                  "\\\\SERVER\\SHARE\\file.doc"},
        ParseCase{"C:\\dir\\.hidden", 1, "C:", "\\DIR", ".hidden", "C:\\DIR\\.hidden"},
        ParseCase{"C:\\dir\\*.*", 1, "C:", "\\DIR", "*.*", "C:\\DIR\\*.*"},
        ParseCase{"1:\\dir\\f.txt", 0, "", "", "previous.name", "previous.name"},
        ParseCase{"C:\\d*r\\f.txt", 0, "C:", "", "previous.name", "C:\\previous.name"},
        ParseCase{"C:\\dir\\f|g.txt", 0, "C:", "\\DIR", "previous.name", "C:\\DIR\\previous.name"},
        ParseCase{"", 1, "", "", "", ""}));

TEST(PathSpec, OverlongNamesAreRefusedWithoutOverrun)
{
    std::string base(300, 'b');
    CQVPathSpec pathSpec;
    // A 300-character base name is over the 255-character name limit shown by ForceSetPath below.
    // SetPath returns 0, keeps the directory parsed before the name and empties the name.
    EXPECT_EQ(pathSpec.SetPath(("C:\\dir\\" + base + ".txt").c_str()), 0);
    EXPECT_STREQ(pathSpec.GetSubdirectory(), "\\DIR") << "the steps before the name stay";
    EXPECT_TRUE(pathSpec.GetFileName().IsEmpty());

    std::string directory = "C:\\" + std::string(1000, 'd');
    EXPECT_EQ(pathSpec.SetPath((directory + "\\f.txt").c_str()), 1) << "a long directory text is kept whole";
    // Directories have no such limit: the leading backslash plus 1000 'd's gives 1001.
    EXPECT_EQ(pathSpec.GetSubdirectory().GetLength(), 1001);

    CQVPathSpec forced;
    // ForceSetPath cuts the overlong name down to 255 characters instead of refusing it.
    forced.ForceSetPath(("C:\\dir\\" + base + ".txt").c_str());
    EXPECT_EQ(forced.GetFileName().GetLength(), 255);
}

TEST(PathSpec, ConstructorEmptiesRefusedPath)
{
    CQVPathSpec good("C:\\Data\\File.Txt");
    EXPECT_STREQ(good.GetPath(), "C:\\DATA\\file.txt");
    // Unlike SetPath, the constructor empties the whole object on refusal, drive included.
    CQVPathSpec bad("C:\\Data\\bad|name.txt");
    EXPECT_TRUE(bad.IsEmpty());
    EXPECT_STREQ(bad.GetDrive(), "");
}

TEST(PathSpec, ForceSetPathNeverRefuses)
{
    CQVPathSpec pathSpec;
    // ForceSetPath drops what SetPath would refuse. The digit drive becomes empty, '*' leaves the
    // directory, and '|', '<' and '>' leave the name; the usual casing still applies.
    pathSpec.ForceSetPath("9:\\Da*ta\\fi|le<1>.TXT");
    EXPECT_STREQ(pathSpec.GetDrive(), "");
    EXPECT_STREQ(pathSpec.GetSubdirectory(), "\\DATA");
    EXPECT_STREQ(pathSpec.GetFileName(), "file1.txt");
}

TEST(PathSpec, ExtensionChangeOnAFreshPath)
{
    CQVPathSpec form("C:\\Forms\\a.b.frm");
    // Only the last extension is replaced: "a.b.frm" becomes "a.b.frt".
    EXPECT_EQ(form.SetExtender("frt"), 1);
    EXPECT_STREQ(form.GetPath(), "C:\\FORMS\\a.b.frt");
}

TEST(PathSpec, BuildFromDirectoryAndFile)
{
    CQVPathSpec pathSpec;
    CQVFileSpec file("x.txt");
    file.SetLength(10);
    EXPECT_EQ(pathSpec.SetPath(CQVDirSpec("D:\\Out"), file), 1);
    EXPECT_STREQ(pathSpec.GetPath(), "D:\\OUT\\x.txt");
    // Building from a directory and a file spec copies the name only, so the length set on the
    // file spec does not carry over.
    EXPECT_EQ(pathSpec.GetLength(), 0) << "only the name is taken";
    pathSpec.Empty();
    EXPECT_TRUE(pathSpec.IsEmpty());
    EXPECT_STREQ(pathSpec.GetPath(), "");
}

TEST(PathSpec, CopyAndAssignmentTakeDirectoryAndName)
{
    CQVPathSpec source("C:\\A\\b.txt");
    source.SetLength(99);
    // Copying, like assignment, takes directory and name but not the length, which reads 0
    // afterwards.
    CQVPathSpec copy(source);
    EXPECT_STREQ(copy.GetPath(), "C:\\A\\b.txt");
    EXPECT_EQ(copy.GetLength(), 0);
    CQVPathSpec assigned("D:\\x.y");
    assigned = source;
    EXPECT_STREQ(assigned.GetPath(), "C:\\A\\b.txt");
}

TEST(PathSpec, ComparisonNeedsBothParts)
{
    // Comparison ignores case. "<" needs both directory and name to be strictly smaller, while
    // "<=" accepts equal parts. So a and mixed (directory A before B, same name) give "<" false
    // but "<=" true.
    CQVPathSpec a("C:\\A\\a.txt"), same("c:\\a\\A.TXT"), b("C:\\B\\b.txt"), mixed("C:\\B\\a.txt");
    EXPECT_EQ(a == same, 1);
    EXPECT_EQ(a != mixed, 1);
    EXPECT_EQ(a < b, 1);
    EXPECT_EQ(b > a, 1);
    EXPECT_EQ(a < mixed, 0) << "the directory is smaller but the name is not";
    EXPECT_EQ(a <= mixed, 1);
    EXPECT_EQ(mixed >= a, 1);
    EXPECT_EQ(mixed > a, 0);
}

TEST(PathSpec, RunTimeClassAndHeapObjects)
{
    std::unique_ptr<CQVPathSpec> pathSpec(new CQVPathSpec("C:\\x.txt"));
    // The runtime class reports CQVDirSpec as its base, so the object still passes IsKindOf
    // through a base pointer.
    EXPECT_STREQ(pathSpec->GetRuntimeClass()->m_lpszClassName, "CQVPathSpec");
    EXPECT_EQ(pathSpec->GetRuntimeClass()->GetBaseClass(), RUNTIME_CLASS(CQVDirSpec));
    EXPECT_TRUE(static_cast<CQVDirSpec*>(pathSpec.get())->IsKindOf(RUNTIME_CLASS(CQVDirSpec)));
}

TEST(PathSpec, MakeAbsolute)
{
    TempDir dir;
    std::string saved = CurrentDirectory();
    // MakeAbsolute resolves against the process's current directory, so the test enters the
    // temporary directory and restores the saved one before checking anything.
    ASSERT_TRUE(::SetCurrentDirectoryA(dir.Path().c_str()));
    CQVPathSpec relative("sub\\File.txt");
    EXPECT_EQ(relative.MakeAbsolute(), 1);
    // "sub\" parses as directory "SUB" with no name; MakeAbsolute returns 1 and leaves it as it
    // was.
    CQVPathSpec nameOnly("sub\\");
    EXPECT_EQ(nameOnly.MakeAbsolute(), 1);
    ::SetCurrentDirectoryA(saved.c_str());

    EXPECT_EQ(std::string(relative.GetPath()), Upper(dir.File("sub")) + "\\file.txt");
    EXPECT_STREQ(nameOnly.GetPath(), "SUB") << "without a file name nothing changes";

    // 3 + 250 + 1 + 20 = 274 characters, past the 259 allowed, so MakeAbsolute returns 0.
    CQVPathSpec tooLong(("C:\\" + std::string(250, 'd') + "\\" + std::string(20, 'f')).c_str());
    EXPECT_EQ(tooLong.MakeAbsolute(), 0) << "no full path beyond 259 characters";
}

TEST(PathSpec, ExistsForFilesAndDirectories)
{
    TempDir dir;
    dir.Write("here.txt", "x");
    EXPECT_EQ(CQVPathSpec(dir.File("here.txt").c_str()).Exists(), 1);
    // Exists reports 1 for a directory as well as for a file.
    EXPECT_EQ(CQVPathSpec(dir.Path().c_str()).Exists(), 1);
    EXPECT_EQ(CQVPathSpec(dir.File("gone.txt").c_str()).Exists(), 0);
}

TEST(PathSpec, MakeUniqueKeepsAFreeName)
{
    TempDir dir;
    CQVPathSpec pathSpec(dir.File("x.dat").c_str());
    EXPECT_EQ(pathSpec.MakeUnique(), 1);
    EXPECT_STREQ(pathSpec.GetFileName(), "x.dat");

    CQVPathSpec noName(dir.Path().c_str());
    // Calling the CQVFileSpec base's Empty clears only the name and keeps the directory;
    // MakeUnique then supplies "unique".
    noName.CQVFileSpec::Empty();
    EXPECT_EQ(noName.MakeUnique(), 1);
    EXPECT_STREQ(noName.GetFileName(), "unique");
}

TEST(PathSpec, MakeUniquePadsAndNumbers)
{
    TempDir dir;
    dir.Write("x.dat", "");
    dir.Write("x_______2.dat", "");
    // The name is padded with underscores to nine characters, and the number overwrites its end.
    // With x.dat and "x_______2" taken, 2 is skipped and 3 is used.
    CQVPathSpec pathSpec(dir.File("x.dat").c_str());
    EXPECT_EQ(pathSpec.MakeUnique(), 1);
    EXPECT_STREQ(pathSpec.GetFileName(), "x_______3.dat");

    for (int n = 2; n <= 9; n++)
        dir.Write("longername_" + std::to_string(n) + ".txt", "");
    dir.Write("longername.txt", "");
    CQVPathSpec longer(dir.File("longername.txt").c_str());
    EXPECT_EQ(longer.MakeUnique(), 1);
    // A ten-character name gets one underscore, giving "longername_2" to "_9". From 10 onward the
    // two digits also overwrite that underscore.
    EXPECT_STREQ(longer.GetFileName(), "longername10.txt") << "the number takes characters from the end";

    dir.Write("abc.txt", "");
    for (int n = 2; n <= 9; n++)
        dir.Write("abc_____" + std::to_string(n) + ".txt", "");
    CQVPathSpec abc(dir.File("abc.txt").c_str());
    EXPECT_EQ(abc.MakeUnique(), 1);
    // With "abc_____2" to "_9" taken, the two-digit 10 overwrites one more underscore, keeping the
    // nine-character width.
    EXPECT_STREQ(abc.GetFileName(), "abc____10.txt");
}

TEST(PathSpec, MakeUniqueCountsDirectoriesAsTaken)
{
    TempDir dir;
    ::CreateDirectoryA(dir.File("report.txt").c_str(), NULL);
    CQVPathSpec pathSpec(dir.File("report.txt").c_str());
    pathSpec.MakeUnique();
    // A directory holding the name counts as taken, so numbering starts at 2.
    EXPECT_STREQ(pathSpec.GetFileName(), "report__2.txt") << "padded to eight characters before the number";
}

struct ShortCase {
    const char* path;
    const char* description;
};

std::ostream& operator<<(std::ostream& os, const ShortCase& c)
{
    return os << Printable(c.path);
}

class ShortDescriptionTable : public ::testing::TestWithParam<ShortCase> {};

TEST_P(ShortDescriptionTable, KeepsDriveLastDirectoryAndName)
{
    EXPECT_STREQ(CQVPathSpec(GetParam().path).GetShortDescription(), GetParam().description) << GetParam().path;
}

// Directories between the drive and the last one collapse to "..", so "C:\A\B\C\x.txt" becomes
// "C:\..\C\x.txt". A single directory level stays whole, and the empty path gives the empty text.
INSTANTIATE_TEST_SUITE_P(PathSpec, ShortDescriptionTable,
    ::testing::Values(ShortCase{"C:\\A\\B\\C\\x.txt", "C:\\..\\C\\x.txt"}, ShortCase{"C:\\A\\x.txt", "C:\\A\\x.txt"},
                      ShortCase{"C:\\x.txt", "C:\\x.txt"}, ShortCase{"c:\\Work\\Sub\\Doc.TXT", "C:\\..\\SUB\\doc.txt"},
                      ShortCase{"", ""}));

TEST(PathSpec, ShortDescriptionOfRelativePathIsAbsolute)
{
    TempDir dir;
    std::string saved = CurrentDirectory();
    ASSERT_TRUE(::SetCurrentDirectoryA(dir.Path().c_str()));
    // The relative name is made absolute against the current directory before shortening. The
    // expected text assumes the temporary directory lies on drive C:.
    std::string description = CQVPathSpec("f.txt").GetShortDescription().GetString();
    ::SetCurrentDirectoryA(saved.c_str());
    CQVDirSpec here(dir.Path().c_str());
    std::string last = here.GetLastSubdirectory().GetSubdirectory().GetString();
    EXPECT_EQ(description, "C:\\..\\" + last + "\\f.txt");
}

TEST(PathSpec, TemporaryFileKeptOrDeleted)
{
    CQVPathSpec kept;
    // With 1 the file is created and kept. Its name starts with the prefix's first three
    // characters, lower-cased, and it lies in the directory CQVDirSpec::MakeTemp gives.
    ASSERT_EQ(kept.MakeTemp(1, "QvXtra"), 1);
    EXPECT_TRUE(IsFile(kept.GetPath().GetString()));
    EXPECT_EQ(std::string(kept.GetFileName()).substr(0, 3), "qvx") << "the system takes three prefix characters";
    EXPECT_EQ(kept.GetLength(), 0);
    CQVDirSpec temp;
    temp.MakeTemp();
    EXPECT_TRUE(static_cast<CQVDirSpec&>(kept) == temp);
    ::DeleteFileA(kept.GetPath());

    CQVPathSpec dropped;
    // With 0 a name is still produced, but no file remains at that path.
    ASSERT_EQ(dropped.MakeTemp(0, "qvd"), 1);
    EXPECT_FALSE(dropped.GetFileName().IsEmpty());
    EXPECT_EQ(Attributes(dropped.GetPath().GetString()), INVALID_FILE_ATTRIBUTES);
}

TEST(PathSpec, StaticHelpers)
{
    EXPECT_EQ(CQVPathSpec::GetThisModule(), ::GetModuleHandleA(NULL));
    ::SetEnvironmentVariableA("QV_FILES_TEST", "Wert");
    char buffer[20] = {};
    // The return is the value's length, 4 for "Wert", and 0 for an unset variable.
    EXPECT_EQ(CQVPathSpec::GetEnvironmentVar("QV_FILES_TEST", buffer, sizeof buffer), 4u);
    EXPECT_STREQ(buffer, "Wert");
    EXPECT_EQ(CQVPathSpec::GetEnvironmentVar("QV_FILES_TEST_UNSET", buffer, sizeof buffer), 0u);
}

} // namespace
