// CQVFileSpec: checked and forced names, base name and extension, fields and comparison.
#include <gtest/gtest.h>

#include "FilesHost.h"
#include "foundation/QvFileSpec.h"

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
    CQVFileSpec spec("old.txt");
    EXPECT_EQ(spec.SetFileName(c.input), c.accepted) << c.input;
    EXPECT_STREQ(spec.GetFileName(), c.stored) << c.input;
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
    CQVFileSpec spec;
    std::string longest(255, 'A');
    EXPECT_EQ(spec.SetFileName(longest.c_str()), 1);
    EXPECT_EQ(spec.GetFileName().GetLength(), 255);
    EXPECT_EQ(spec.SetFileName((longest + "b").c_str()), 0);
    EXPECT_EQ(spec.GetFileName().GetLength(), 255) << "a refused name leaves the old one";

    spec.ForceSetFileName((longest + "BCD").c_str());
    EXPECT_EQ(std::string(spec.GetFileName()), std::string(255, 'a'));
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
    CQVFileSpec spec("old.txt");
    spec.ForceSetFileName(GetParam().input);
    EXPECT_STREQ(spec.GetFileName(), GetParam().stored) << GetParam().input;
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
    CQVFileSpec spec(GetParam().name);
    EXPECT_STREQ(spec.GetBaseName(), GetParam().base) << GetParam().name;
    EXPECT_STREQ(spec.GetExtender(), GetParam().extension) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(FileSpec, BaseAndExtensionTable,
    ::testing::Values(PartsCase{"report.txt", "report", "txt"}, PartsCase{"a.b.frm", "a.b", "frm"},
                      PartsCase{"noext", "noext", ""}, PartsCase{".hidden", "", "hidden"},
                      PartsCase{"trail.", "trail", ""}, PartsCase{"", "", ""}));

TEST(FileSpec, SettingBaseNameAndExtension)
{
    CQVFileSpec spec("report.txt");
    EXPECT_EQ(spec.SetExtender(""), 1);
    EXPECT_STREQ(spec.GetFileName(), "report");
    EXPECT_EQ(spec.SetExtender("TXT"), 1);
    EXPECT_STREQ(spec.GetFileName(), "report.txt");
    EXPECT_EQ(spec.SetBaseName("Summary"), 1);
    EXPECT_STREQ(spec.GetFileName(), "summary.txt");
    EXPECT_EQ(spec.SetBaseName("a/b"), 0);
    EXPECT_EQ(spec.SetExtender("t:x"), 0);
    EXPECT_STREQ(spec.GetFileName(), "summary.txt");

    CQVFileSpec plain("readme");
    EXPECT_EQ(plain.SetBaseName("Notes"), 1);
    EXPECT_STREQ(plain.GetFileName(), "notes") << "no extension is added to a name without one";
}

TEST(FileSpec, ExtensionThatMakesTheNameTooLongIsRefused)
{
    CQVFileSpec spec((std::string(250, 'n') + ".txt").c_str());
    EXPECT_EQ(spec.SetExtender("abcd"), 1) << "250 + 1 + 4 = 255 characters";
    EXPECT_EQ(spec.SetExtender("abcde"), 0);
    EXPECT_STREQ(spec.GetExtender(), "abcd");
}

TEST(FileSpec, ForcedBaseNameAndExtension)
{
    CQVFileSpec spec("report.txt");
    spec.ForceSetBaseName("Su|mm<ary");
    EXPECT_STREQ(spec.GetFileName(), "summary.txt");
    spec.ForceSetExtender("D:OC");
    EXPECT_STREQ(spec.GetFileName(), "summary.doc");
    spec.ForceSetExtender("");
    EXPECT_STREQ(spec.GetFileName(), "summary") << "an empty extension removes it";
}

TEST(FileSpec, FieldsAndTheirChecks)
{
    CQVFileSpec spec("a.txt");
    EXPECT_EQ(spec.GetLength(), 0);
    EXPECT_EQ(spec.GetTime().GetTime(), 0);
    EXPECT_EQ(spec.GetAttributes(), 0);
    EXPECT_EQ(spec.SetLength(1234), 1);
    EXPECT_EQ(spec.SetLength(-1), 0);
    EXPECT_EQ(spec.GetLength(), 1234);
    EXPECT_EQ(spec.SetTime(CTime(2024, 5, 17, 10, 30, 0)), 1);
    EXPECT_EQ(spec.SetAttributes((CFile::Attribute)(CFile::readOnly | CFile::archive | 0x100)), 1);
    EXPECT_EQ(spec.GetAttributes(), CFile::readOnly | CFile::archive) << "only the low 8 bits are kept";
    spec.SetLNumber(-7);
    spec.SetKSize(99);
    spec.SetBool1(1);
    EXPECT_EQ(spec.GetLNumber(), -7);
    EXPECT_EQ(spec.GetKSize(), 99);
    EXPECT_EQ(spec.GetBool1(), 1);

    spec.Empty();
    EXPECT_TRUE(spec.IsEmpty());
    EXPECT_EQ(spec.GetLength(), 1234) << "Empty clears the name only";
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
    CQVFileSpec spec;
    EXPECT_STREQ(spec.GetRuntimeClass()->m_lpszClassName, "CQVFileSpec");
    EXPECT_TRUE(spec.IsKindOf(RUNTIME_CLASS(CObject)));
}

} // namespace
