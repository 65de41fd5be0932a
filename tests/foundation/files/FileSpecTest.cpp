// CQVFileSpec: checked and forced names, base name and extension, fields and comparison.
#include <gtest/gtest.h>

#include "FilesHost.h"
#include "foundation/files/QvFileSpec.h"

#include <string>

namespace {

struct NameCase {
    const char* input;
    int accepted;
    const char* stored; // name afterwards, starting from "old.txt"
};

std::ostream& operator<<(std::ostream& os, const NameCase& c)
{
    return os << Printable(c.input);
}

class SetFileNameTable : public ::testing::TestWithParam<NameCase> {};

TEST_P(SetFileNameTable, ChecksAndLowerCases)
{
    const NameCase& c = GetParam();
    CQVFileSpec fileSpec("old.txt");
    EXPECT_EQ(fileSpec.SetFileName(c.input), c.accepted) << c.input;
    EXPECT_STREQ(fileSpec.GetFileName(), c.stored) << c.input;
}

INSTANTIATE_TEST_SUITE_P(FileSpec, SetFileNameTable,
    ::testing::Values(NameCase{"Report.TXT", 1, "report.txt"}, NameCase{"*.*", 1, "*.*"},
                      NameCase{"a?.dat", 1, "a?.dat"}, NameCase{"", 1, ""}, NameCase{"a/b", 0, "old.txt"},
                      NameCase{"a\\b", 0, "old.txt"}, NameCase{"c:x", 0, "old.txt"},
                      NameCase{"a<b", 0, "old.txt"}, NameCase{"a>b", 0, "old.txt"},
                      NameCase{"a\"b", 0, "old.txt"}, NameCase{"a|b", 0, "old.txt"},
                      NameCase{"tab\there", 0, "old.txt"}, NameCase{"\x1F", 0, "old.txt"},
                      NameCase{"\xC4RGER.DOC", 1, "\xE4rger.doc"}));

TEST(FileSpec, NameLengthLimitIs255)
{
    CQVFileSpec fileSpec;
    std::string longest(255, 'A');
    EXPECT_EQ(fileSpec.SetFileName(longest.c_str()), 1);
    EXPECT_EQ(fileSpec.GetFileName().GetLength(), 255);
    EXPECT_EQ(fileSpec.SetFileName((longest + "b").c_str()), 0);
    EXPECT_EQ(fileSpec.GetFileName().GetLength(), 255) << "a refused name leaves the old one";

    fileSpec.ForceSetFileName((longest + "BCD").c_str());
    EXPECT_EQ(std::string(fileSpec.GetFileName()), std::string(255, 'a'));
}

struct ForceCase {
    const char* input;
    const char* stored;
};

std::ostream& operator<<(std::ostream& os, const ForceCase& c)
{
    return os << Printable(c.input);
}

class ForceSetFileNameTable : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceSetFileNameTable, DeletesForbiddenCharacters)
{
    CQVFileSpec fileSpec("old.txt");
    fileSpec.ForceSetFileName(GetParam().input);
    EXPECT_STREQ(fileSpec.GetFileName(), GetParam().stored) << GetParam().input;
}

INSTANTIATE_TEST_SUITE_P(FileSpec, ForceSetFileNameTable,
    ::testing::Values(ForceCase{"a<b>c.txt", "abc.txt"}, ForceCase{"C:\\Dir/File.Txt", "cdirfile.txt"},
                      ForceCase{"<<>>", ""}, ForceCase{"x\r\ny|z\".TXT", "xyz.txt"}, ForceCase{"*.Bak", "*.bak"}));

TEST(FileSpec, ConstructorRefusalLeavesNameEmpty)
{
    EXPECT_STREQ(CQVFileSpec("Ok.Txt").GetFileName(), "ok.txt");
    EXPECT_TRUE(CQVFileSpec("bad|name").IsEmpty());
    EXPECT_TRUE(CQVFileSpec().IsEmpty());
}

struct PartsCase {
    const char* name;
    const char* base;
    const char* extension;
};

std::ostream& operator<<(std::ostream& os, const PartsCase& c)
{
    return os << Printable(c.name);
}

class BaseAndExtensionTable : public ::testing::TestWithParam<PartsCase> {};

TEST_P(BaseAndExtensionTable, SplitAtLastDot)
{
    CQVFileSpec fileSpec(GetParam().name);
    EXPECT_STREQ(fileSpec.GetBaseName(), GetParam().base) << GetParam().name;
    EXPECT_STREQ(fileSpec.GetExtender(), GetParam().extension) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(FileSpec, BaseAndExtensionTable,
    ::testing::Values(PartsCase{"report.txt", "report", "txt"}, PartsCase{"a.b.frm", "a.b", "frm"},
                      PartsCase{"noext", "noext", ""}, PartsCase{".hidden", "", "hidden"},
                      PartsCase{"trail.", "trail", ""}, PartsCase{"", "", ""}));

TEST(FileSpec, SettingBaseNameAndExtension)
{
    CQVFileSpec fileSpec("report.txt");
    EXPECT_EQ(fileSpec.SetExtender(""), 1);
    EXPECT_STREQ(fileSpec.GetFileName(), "report");
    EXPECT_EQ(fileSpec.SetExtender("TXT"), 1);
    EXPECT_STREQ(fileSpec.GetFileName(), "report.txt");
    EXPECT_EQ(fileSpec.SetBaseName("Summary"), 1);
    EXPECT_STREQ(fileSpec.GetFileName(), "summary.txt");
    EXPECT_EQ(fileSpec.SetBaseName("a/b"), 0);
    EXPECT_EQ(fileSpec.SetExtender("t:x"), 0);
    EXPECT_STREQ(fileSpec.GetFileName(), "summary.txt");

    CQVFileSpec plain("readme");
    EXPECT_EQ(plain.SetBaseName("Notes"), 1);
    EXPECT_STREQ(plain.GetFileName(), "notes") << "no extension is added to a name without one";
}

TEST(FileSpec, ExtensionThatMakesTheNameTooLongIsRefused)
{
    CQVFileSpec fileSpec((std::string(250, 'n') + ".txt").c_str());
    EXPECT_EQ(fileSpec.SetExtender("abcd"), 1) << "250 + 1 + 4 = 255 characters";
    EXPECT_EQ(fileSpec.SetExtender("abcde"), 0);
    EXPECT_STREQ(fileSpec.GetExtender(), "abcd");
}

TEST(FileSpec, ForcedBaseNameAndExtension)
{
    CQVFileSpec fileSpec("report.txt");
    fileSpec.ForceSetBaseName("Su|mm<ary");
    EXPECT_STREQ(fileSpec.GetFileName(), "summary.txt");
    fileSpec.ForceSetExtender("D:OC");
    EXPECT_STREQ(fileSpec.GetFileName(), "summary.doc");
    fileSpec.ForceSetExtender("");
    EXPECT_STREQ(fileSpec.GetFileName(), "summary") << "an empty extension removes it";
}

TEST(FileSpec, FieldsAndTheirChecks)
{
    CQVFileSpec fileSpec("a.txt");
    EXPECT_EQ(fileSpec.GetLength(), 0);
    EXPECT_EQ(fileSpec.GetTime().GetTime(), 0);
    EXPECT_EQ(fileSpec.GetAttributes(), 0);
    EXPECT_EQ(fileSpec.SetLength(1234), 1);
    EXPECT_EQ(fileSpec.SetLength(-1), 0);
    EXPECT_EQ(fileSpec.GetLength(), 1234);
    EXPECT_EQ(fileSpec.SetTime(CTime(2024, 5, 17, 10, 30, 0)), 1);
    EXPECT_EQ(fileSpec.SetAttributes((CFile::Attribute)(CFile::readOnly | CFile::archive | 0x100)), 1);
    EXPECT_EQ(fileSpec.GetAttributes(), CFile::readOnly | CFile::archive) << "only the low 8 bits are kept";
    fileSpec.SetLNumber(-7);
    fileSpec.SetKSize(99);
    fileSpec.SetBool1(1);
    EXPECT_EQ(fileSpec.GetLNumber(), -7);
    EXPECT_EQ(fileSpec.GetKSize(), 99);
    EXPECT_EQ(fileSpec.GetBool1(), 1);

    fileSpec.Empty();
    EXPECT_TRUE(fileSpec.IsEmpty());
    EXPECT_EQ(fileSpec.GetLength(), 1234) << "Empty clears the name only";
}

TEST(FileSpec, CopyTakesTheNameOnly)
{
    CQVFileSpec source("data.bin");
    source.SetLength(500);
    source.SetTime(CTime(2020, 1, 2, 3, 4, 5));
    source.SetAttributes(CFile::hidden);
    source.SetLNumber(3);

    CQVFileSpec copy(source);
    EXPECT_STREQ(copy.GetFileName(), "data.bin");
    EXPECT_EQ(copy.GetLength(), 0);
    EXPECT_EQ(copy.GetTime().GetTime(), 0);
    EXPECT_EQ(copy.GetAttributes(), 0);
    EXPECT_EQ(copy.GetLNumber(), 0);

    CQVFileSpec target("other.bin");
    target.SetLength(77);
    target = source;
    EXPECT_STREQ(target.GetFileName(), "data.bin");
    EXPECT_EQ(target.GetLength(), 77) << "assignment keeps the target's other fields";
}

TEST(FileSpec, ComparisonByCharacterCodes)
{
    CQVFileSpec a("a.txt"), b("b.txt"), a2("a.txt"), umlaut("\xE4.txt"), tilde("~.txt");
    EXPECT_EQ(a == a2, 1);
    EXPECT_EQ(a != b, 1);
    EXPECT_EQ(a < b, 1);
    EXPECT_EQ(b > a, 1);
    EXPECT_EQ(a <= a2, 1);
    EXPECT_EQ(a >= a2, 1);
    EXPECT_EQ(b < a, 0);
    EXPECT_EQ(tilde < umlaut, 1) << "0x7E before 0xE4: codes, not the locale's order";
    EXPECT_EQ(umlaut > b, 1);
}

TEST(FileSpec, RunTimeClass)
{
    CQVFileSpec fileSpec;
    EXPECT_STREQ(fileSpec.GetRuntimeClass()->m_lpszClassName, "CQVFileSpec");
    EXPECT_TRUE(fileSpec.IsKindOf(RUNTIME_CLASS(CObject)));
}

} // namespace
