// CQVDirSpec: drive and subdirectory parts, appending, parents, comparison.
#include <gtest/gtest.h>

#include "FilesHost.h"
#include "foundation/files/QvDirSpec.h"

#include <string>

namespace {

struct DriveCase {
    const char* input;
    int accepted;
    const char* stored; // starting from "E:"
    const char* forced;
};

std::ostream& operator<<(std::ostream& os, const DriveCase& c)
{
    return os << Printable(c.input);
}

class DriveTable : public ::testing::TestWithParam<DriveCase> {};

TEST_P(DriveTable, SetAndForce)
{
    const DriveCase& c = GetParam();
    CQVDirSpec set("E:"), forced("E:");
    EXPECT_EQ(set.SetDrive(c.input), c.accepted) << c.input;
    EXPECT_STREQ(set.GetDrive(), c.stored) << c.input;
    forced.ForceSetDrive(c.input);
    EXPECT_STREQ(forced.GetDrive(), c.forced) << c.input;
}

INSTANTIATE_TEST_SUITE_P(DirSpec, DriveTable,
    ::testing::Values(DriveCase{"d:\\data", 1, "D:", "D:"}, DriveCase{"c", 1, "C:", "C:"},
                      DriveCase{"Z:", 1, "Z:", "Z:"}, DriveCase{"", 1, "", ""}, DriveCase{"1", 0, "E:", ""},
                      DriveCase{"\\x", 0, "E:", ""}, DriveCase{"\xE4:", 0, "E:", ""}));

struct SubdirCase {
    const char* input;
    int accepted;
    const char* stored; // starting from "\OLD"
    const char* forced;
};

std::ostream& operator<<(std::ostream& os, const SubdirCase& c)
{
    return os << Printable(c.input);
}

class SubdirectoryTable : public ::testing::TestWithParam<SubdirCase> {};

TEST_P(SubdirectoryTable, SetAndForce)
{
    const SubdirCase& c = GetParam();
    CQVDirSpec set("\\OLD"), forced("\\OLD");
    EXPECT_EQ(set.SetSubdirectory(c.input), c.accepted) << c.input;
    EXPECT_STREQ(set.GetSubdirectory(), c.stored) << c.input;
    forced.ForceSetSubdirectory(c.input);
    EXPECT_STREQ(forced.GetSubdirectory(), c.forced) << c.input;
}

INSTANTIATE_TEST_SUITE_P(DirSpec, SubdirectoryTable,
    ::testing::Values(SubdirCase{"\\Work", 1, "\\WORK", "\\WORK"}, SubdirCase{"\\Work\\", 0, "\\OLD", "\\WORK"},
                      SubdirCase{"\\", 1, "\\", "\\"}, SubdirCase{"", 1, "", ""},
                      SubdirCase{"rel\\sub", 1, "REL\\SUB", "REL\\SUB"},
                      SubdirCase{"\\Wo*rk\\", 0, "\\OLD", "\\WORK"}, SubdirCase{"\\a?b", 0, "\\OLD", "\\AB"},
                      SubdirCase{"\\a:b", 0, "\\OLD", "\\AB"}, SubdirCase{"\\a|<>\"b", 0, "\\OLD", "\\AB"},
                      SubdirCase{"\\\\x\\\\", 0, "\\OLD", "\\OLD"}, SubdirCase{"\\\\\\", 0, "\\OLD", "\\OLD"},
                      SubdirCase{"\\m\xFCll", 1, "\\M\xDCLL", "\\M\xDCLL"}));

struct DirectoryCase {
    const char* input;
    int result;
    const char* drive;
    const char* subdirectory;
};

std::ostream& operator<<(std::ostream& os, const DirectoryCase& c)
{
    return os << Printable(c.input);
}

class SetDirectoryTable : public ::testing::TestWithParam<DirectoryCase> {};

TEST_P(SetDirectoryTable, SplitsDriveAndSubdirectory)
{
    const DirectoryCase& c = GetParam();
    CQVDirSpec dirSpec("E:\\OLD");
    EXPECT_EQ(dirSpec.SetDirectory(c.input), c.result) << c.input;
    EXPECT_STREQ(dirSpec.GetDrive(), c.drive) << c.input;
    EXPECT_STREQ(dirSpec.GetSubdirectory(), c.subdirectory) << c.input;
}

INSTANTIATE_TEST_SUITE_P(DirSpec, SetDirectoryTable,
    ::testing::Values(DirectoryCase{"C:", 1, "C:", ""}, DirectoryCase{"c:\\Work\\Data", 1, "C:", "\\WORK\\DATA"},
                      DirectoryCase{"C:\\", 1, "C:", "\\"}, DirectoryCase{"C:rel", 1, "C:", "REL"},
                      DirectoryCase{"\\\\server\\share", 1, "", "\\\\SERVER\\SHARE"},
                      DirectoryCase{"relative", 1, "", "RELATIVE"},
                      DirectoryCase{"C:\\A\\", 0, "C:", "\\OLD"},
                      DirectoryCase{"1:\\A", 0, "E:", "\\OLD"},
                      DirectoryCase{"\\A\\", 0, "", "\\OLD"}));

TEST(DirSpec, DirectoryTextJoinsDriveAndSubdirectory)
{
    CQVDirSpec dirSpec;
    dirSpec.SetDrive("C:");
    dirSpec.SetSubdirectory("\\Work");
    EXPECT_STREQ(dirSpec.GetDirectory(), "C:\\WORK");
    dirSpec.SetSubdirectory("Work");
    EXPECT_STREQ(dirSpec.GetDirectory(), "C:WORK");
}

TEST(DirSpec, ConstructorEmptiesBothPartsOnRefusal)
{
    CQVDirSpec refused("C:\\A\\");
    EXPECT_TRUE(refused.IsEmpty());
    EXPECT_STREQ(refused.GetDrive(), "");

    CQVDirSpec forced;
    EXPECT_EQ(forced.ForceSetDirectory("c:\\a*b\\c\\"), 1);
    EXPECT_STREQ(forced.GetDirectory(), "C:\\AB\\C");
    forced.ForceSetDirectory("9:\\x");
    EXPECT_STREQ(forced.GetDrive(), "") << "a drive without a letter is emptied by force";
    EXPECT_STREQ(forced.GetSubdirectory(), "\\X");
}

TEST(DirSpec, CopyAndAssignmentTakeBothParts)
{
    CQVDirSpec source("D:\\Data");
    CQVDirSpec copy(source);
    CQVDirSpec assigned("C:\\Other");
    assigned = source;
    EXPECT_STREQ(copy.GetDirectory(), "D:\\DATA");
    EXPECT_STREQ(assigned.GetDirectory(), "D:\\DATA");
    assigned.Empty();
    EXPECT_TRUE(assigned.IsEmpty());
    EXPECT_STREQ(source.GetDirectory(), "D:\\DATA");
}

struct AppendCase {
    const char* base;
    const char* other;
    int result;
    const char* after;
};

std::ostream& operator<<(std::ostream& os, const AppendCase& c)
{
    return os << Printable(c.base) << " + " << Printable(c.other);
}

class AppendTable : public ::testing::TestWithParam<AppendCase> {};

TEST_P(AppendTable, AppendsRelativeSubdirectories)
{
    const AppendCase& c = GetParam();
    CQVDirSpec dirSpec(c.base);
    EXPECT_EQ(dirSpec.AppendDirectory(CQVDirSpec(c.other)), c.result) << c.base << " + " << c.other;
    EXPECT_STREQ(dirSpec.GetDirectory(), c.after) << c.base << " + " << c.other;
}

INSTANTIATE_TEST_SUITE_P(DirSpec, AppendTable,
    ::testing::Values(AppendCase{"C:", "SUB", 1, "C:SUB"}, AppendCase{"C:\\A", "Sub", 1, "C:\\A\\SUB"},
                      AppendCase{"C:\\", "SUB", 1, "C:\\SUB"}, AppendCase{"C:\\A", "D:SUB", 0, "C:\\A"},
                      AppendCase{"C:\\A", "C:SUB", 1, "C:\\A\\SUB"}, AppendCase{"C:\\A", "\\SUB", 0, "C:\\A"},
                      AppendCase{"C:\\A", "", 1, "C:\\A"}, AppendCase{"C:\\A", "X\\Y", 1, "C:\\A\\X\\Y"},
                      AppendCase{"", "SUB", 1, "SUB"}));

TEST(DirSpec, LastSubdirectory)
{
    CQVDirSpec dirSpec("C:\\A\\B");
    CQVDirSpec last = dirSpec.GetLastSubdirectory();
    EXPECT_STREQ(last.GetDrive(), "C:");
    EXPECT_STREQ(last.GetSubdirectory(), "B");
    EXPECT_STREQ(CQVDirSpec("REL").GetLastSubdirectory().GetDirectory(), "REL");
    EXPECT_STREQ(CQVDirSpec("C:\\").GetLastSubdirectory().GetDirectory(), "C:");
}

struct RemoveLastCase {
    const char* before;
    const char* after;
};

std::ostream& operator<<(std::ostream& os, const RemoveLastCase& c)
{
    return os << Printable(c.before);
}

class RemoveLastTable : public ::testing::TestWithParam<RemoveLastCase> {};

TEST_P(RemoveLastTable, CutsBeforeLastBackslash)
{
    CQVDirSpec dirSpec(GetParam().before);
    dirSpec.RemoveLastSubdirectory();
    EXPECT_STREQ(dirSpec.GetDirectory(), GetParam().after) << GetParam().before;
}

INSTANTIATE_TEST_SUITE_P(DirSpec, RemoveLastTable,
    ::testing::Values(RemoveLastCase{"C:\\A\\B", "C:\\A"}, RemoveLastCase{"C:\\A", "C:\\"},
                      RemoveLastCase{"C:\\", "C:\\"}, RemoveLastCase{"C:REL", "C:REL"},
                      RemoveLastCase{"A\\B\\C", "A\\B"}));

TEST(DirSpec, ChildDirectoryEntries)
{
    WIN32_FIND_DATAA entry = {};
    entry.dwFileAttributes = FILE_ATTRIBUTE_DIRECTORY;
    strcpy(entry.cFileName, "sub");
    EXPECT_TRUE(CQVDirSpec::IsChildDir(&entry));
    strcpy(entry.cFileName, ".");
    EXPECT_FALSE(CQVDirSpec::IsChildDir(&entry));
    strcpy(entry.cFileName, "..");
    EXPECT_FALSE(CQVDirSpec::IsChildDir(&entry));
    strcpy(entry.cFileName, ".git");
    EXPECT_FALSE(CQVDirSpec::IsChildDir(&entry));
    strcpy(entry.cFileName, "file.txt");
    entry.dwFileAttributes = FILE_ATTRIBUTE_ARCHIVE;
    EXPECT_FALSE(CQVDirSpec::IsChildDir(&entry));
    EXPECT_FALSE(CQVDirSpec::IsChildDir(NULL));
}

TEST(DirSpec, ComparisonByCharacterCodes)
{
    CQVDirSpec a("C:\\A"), b("C:\\B"), a2("c:\\a"), noDrive("\\A");
    EXPECT_EQ(a == a2, 1);
    EXPECT_EQ(a != b, 1);
    EXPECT_EQ(a == noDrive, 0);
    EXPECT_EQ(a < b, 1);
    EXPECT_EQ(b >= a, 1);
    EXPECT_EQ(a <= a2, 1);
    EXPECT_EQ(b > a, 1);
    EXPECT_EQ(noDrive > a, 1) << "'\\A' against 'C:\\A': 0x5C orders after 0x43";
}

} // namespace
