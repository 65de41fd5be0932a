// Module version and string-file information queries against modules with known resources:
// the test host (11.0.0.28, German block) and the fixture library (2.5.13.456, US block).
#include <gtest/gtest.h>

#include "FoundationHost.h"
#include "foundation/app/QvModuleInfo.h"

// Importing this symbol loads the fixture library into the process, so GetModuleHandleA can find
// it; its return value 42 confirms the right library.
extern "C" __declspec(dllimport) int VersionFixtureMarker();

namespace {

std::string FixtureFile()
{
    char path[MAX_PATH];
    ::GetModuleFileNameA(::GetModuleHandleA("QvVersionFixture.dll"), path, sizeof(path));
    return path;
}

struct Version {
    UINT major, minor, build, revision;
};

Version Query(int which, const char* module, int* result)
{
    // Starts at 99 so an output left unwritten shows as 99, while one the query zeroes shows as 0.
    Version v = { 99, 99, 99, 99 };
    *result = QvGetModuleVersion(&v.major, &v.minor, &v.build, &v.revision, which, module);
    return v;
}

} // namespace

TEST(ModuleVersion, NumbersByModuleAndKind)
{
    ASSERT_EQ(VersionFixtureMarker(), 42);
    std::string file = FixtureFile();
    // NULL names the host. The fixture is found by bare name, by name with ".dll" and by full path
    // alike. Kind 0 and kind 1 give different numbers for each module; -1 matches kind 0 for the
    // host but kind 1 for the fixture.
    struct { int which; const char* module; Version expected; } cases[] = {
        { 0, NULL, { 11, 0, 0, 28 } },
        { 1, NULL, { 11, 5, 0, 3 } },
        { -1, NULL, { 11, 0, 0, 28 } },
        { 0, "QvVersionFixture", { 2, 5, 13, 456 } },
        { 1, "QvVersionFixture", { 3, 1, 0, 7 } },
        { -1, "QvVersionFixture", { 3, 1, 0, 7 } },
        { 0, file.c_str(), { 2, 5, 13, 456 } },
        { 0, "QvVersionFixture.dll", { 2, 5, 13, 456 } },
    };
    for (auto& c : cases) {
        int result = 0;
        Version v = Query(c.which, c.module, &result);
        EXPECT_EQ(result, 1) << (c.module ? c.module : "host") << " " << c.which;
        EXPECT_EQ(v.major, c.expected.major) << (c.module ? c.module : "host") << " " << c.which;
        EXPECT_EQ(v.minor, c.expected.minor);
        EXPECT_EQ(v.build, c.expected.build);
        EXPECT_EQ(v.revision, c.expected.revision);
    }
}

TEST(ModuleVersion, MissingModuleZeroesOutputs)
{
    int result = 1;
    // For a module that cannot be found, the result is 0 and all four outputs are set to 0, so
    // their sum is 0.
    Version v = Query(0, "GibtEsNicht", &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(v.major + v.minor + v.build + v.revision, 0u);
    UINT major = 7;
    // Null output pointers are allowed; only major is written, 2 from the fixture.
    EXPECT_EQ(QvGetModuleVersion(&major, NULL, NULL, NULL, 0, "QvVersionFixture"), 1) << "outputs may be null";
    EXPECT_EQ(major, 2u);
}

TEST(ModuleVersion, TextForms)
{
    CString text;
    EXPECT_EQ(QvGetModuleVersion(text, 1, 0, NULL), 1);
    EXPECT_STREQ(text, "11.00");
    EXPECT_EQ(QvGetModuleVersion(text, 0, 0, "QvVersionFixture"), 1);
    EXPECT_STREQ(text, "2.05.13.0456");
    EXPECT_EQ(QvGetModuleVersion(text, 0, 0, "GibtEsNicht"), 0);
    EXPECT_STREQ(text, "?");
    UINT major, minor, build, revision;
    ASSERT_EQ(QvGetModuleVersion(&major, &minor, &build, &revision, 0, "kernel32"), 1);
    CString expected;
    // Builds the expected text from the numeric query with the same padding, so any system version
    // can be checked.
    expected.Format("%u.%02u.%02u.%04u", major, minor, build, revision);
    EXPECT_EQ(QvGetModuleVersion(text, 0, 0, "kernel32"), 1);
    EXPECT_STREQ(text, expected);
}

TEST(ModuleInformation, GermanBlockFirstThenUsBlock)
{
    CString value("alt");
    EXPECT_NE(QvGetModuleInformation(value, "CompanyName", NULL), 0);
    EXPECT_STREQ(value, "Quorvel Testhaus");
    EXPECT_NE(QvGetModuleInformation(value, 1, NULL), 0);
    EXPECT_STREQ(value, "Testwirt der Grundlagen");
    EXPECT_NE(QvGetModuleInformation(value, 2, NULL), 0);
    EXPECT_STREQ(value, "Testrechte");
    // A key the module lacks returns 0 and clears the output instead of leaving "alt".
    EXPECT_EQ(QvGetModuleInformation(value, 3, NULL), 0) << "the host has no SpecialBuild";
    EXPECT_STREQ(value, "");
    EXPECT_NE(QvGetModuleInformation(value, 3, "QvVersionFixture"), 0);
    EXPECT_STREQ(value, "Build f\xFCr Tests");
    EXPECT_NE(QvGetModuleInformation(value, 0, "QvVersionFixture"), 0);
    EXPECT_STREQ(value, "Fixture Works");
}

TEST(ModuleInformation, UnknownIndexKeyOrModule)
{
    CString value("alt");
    // Index 4 is outside the known indexes: 0 with an emptied output.
    EXPECT_EQ(QvGetModuleInformation(value, 4, NULL), 0);
    EXPECT_STREQ(value, "");
    value = "alt";
    EXPECT_EQ(QvGetModuleInformation(value, "Fehlt", "QvVersionFixture"), 0);
    EXPECT_STREQ(value, "");
    EXPECT_EQ(QvGetModuleInformation(value, "CompanyName", "GibtEsNicht.dll"), 0);
}

TEST(ModuleVersion, HostQueriesNeedAnApplicationObject)
{
    AFX_MODULE_STATE* state = AfxGetModuleState();
    CWinApp* current = state->m_pCurrentWinApp;
    // Detaching the current application makes NULL-module queries fail while named-module queries
    // still succeed. The pointer is restored before any check, so later tests see theApp again.
    state->m_pCurrentWinApp = NULL;
    CString text, value;
    int version = QvGetModuleVersion(text, 1, 0, NULL);
    int information = QvGetModuleInformation(value, 0, NULL);
    int named = QvGetModuleVersion(text, 1, 0, "QvVersionFixture");
    state->m_pCurrentWinApp = current;
    EXPECT_EQ(version, 0);
    EXPECT_EQ(information, 0);
    EXPECT_EQ(named, 1);
}
