// CXThemeHelper: the system's UxTheme under Wine, and stand-in libraries (complete and
// without IsThemeActive). The stand-in tests re-run themselves in a copy of this executable,
// "uxfake_test.exe", that sits next to a stand-in and for which Wine prefers the native
// UXTHEME.DLL, so that the helper's load by name finds the stand-in.
#include "controls/XThemeHelper.h"
#include "TestSharding.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// The theme handle the fake tests expect from the fake library's OpenThemeData; it is only
// compared and passed back in.
const HTHEME kFakeTheme = reinterpret_cast<HTHEME>(0x5151);

// The running executable's directory, which the uxfake_<kind> subdirectories and the child output
// files are located relative to.
std::string BinaryDir()
{
    char path[MAX_PATH];
    ::GetModuleFileNameA(NULL, path, MAX_PATH);
    ::PathRemoveFileSpecA(path);
    return path;
}

// Returns an empty string when the variable is unset, which is how RunsWithStandIn tells the
// parent process from the child.
std::string Env(const char* name)
{
    char value[4096] = {};
    ::GetEnvironmentVariableA(name, value, sizeof(value));
    return value;
}

// Common-controls version of the process, major * 65536 + minor, asked independently.
DWORD CommonControlsVersion()
{
    HMODULE comctl = ::GetModuleHandleA("comctl32.dll");
    // Returns 0 when comctl32 is not loaded or lacks DllGetVersion, so comparisons against 6.0
    // treat that case as older.
    if (comctl == NULL)
        return 0;
    auto getVersion = reinterpret_cast<DLLGETVERSIONPROC>(::GetProcAddress(comctl, "DllGetVersion"));
    DLLVERSIONINFO info = {sizeof(info)};
    if (getVersion == NULL || FAILED(getVersion(&info)))
        return 0;
    // Version 6.0 gives 6 * 65536 + 0 = 0x60000, so "> 0x5FFFF" and "< 0x60000" below both split
    // at 6.0.
    return info.dwMajorVersion * 65536 + info.dwMinorVersion;
}

std::string ModulePath(HMODULE module)
{
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(module, path, MAX_PATH);
    return path;
}

class XThemeFakeTest : public ::testing::Test {
protected:
    // In the stand-in process: lets the stand-in load from now on. Elsewhere: runs the
    // current test in the copy next to the stand-in of the given kind, checks that it
    // passed and returns true.
    bool RunsWithStandIn(const char* kind)
    {
        // QV_UXFAKE is set only for the child that RunChild starts, so a non-empty value means
        // this is the child.
        if (!Env("QV_UXFAKE").empty()) {
            // The child must get here before anything has loaded UXTHEME.DLL; otherwise the
            // helper's own load of the fake could not be observed.
            EXPECT_EQ(::GetModuleHandleA("UXTHEME.DLL"), nullptr) << "nothing holds the stand-in yet";
            ::SetEnvironmentVariableA("QV_UXFAKE_READY", "1");
            return false;
        }
        // The parent returns true so the test body returns at once; only the child goes on to the
        // checks after the call.
        RunChild(kind);
        return true;
    }

    void RunChild(const char* kind)
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string bin = BinaryDir();
        std::string exe = bin + "\\uxfake_" + kind + "\\uxfake_test.exe";
        // The filter names exactly the current test, so the child runs only that test and, with
        // QV_UXFAKE set, takes the child branch of RunsWithStandIn.
        std::string command = "\"" + exe + "\" --gtest_filter=" + info->test_suite_name() + "." + info->name();
        std::string output = bin + "\\uxfake_" + kind + "\\" + info->name() + ".txt";

        // The handle is inheritable so the child can write its stdout and stderr into the file.
        SECURITY_ATTRIBUTES inherit = {sizeof(inherit), NULL, TRUE};
        HANDLE out = ::CreateFileA(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, NULL);
        ASSERT_NE(out, INVALID_HANDLE_VALUE);
        // The override is keyed by program name, which is why the child is a copy under the fixed
        // name uxfake_test.exe.
        PreferNativeUxTheme("uxfake_test.exe");
        ForgetTestSharding();
        // bin is put first on PATH so the child, which sits in a subdirectory, still finds DLLs
        // next to this executable.
        std::string path = Env("PATH");
        ::SetEnvironmentVariableA("PATH", (bin + ";" + path).c_str());
        ::SetEnvironmentVariableA("QV_UXFAKE", kind);
        STARTUPINFOA startup = {sizeof(startup)};
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = out;
        startup.hStdError = out;
        PROCESS_INFORMATION process = {};
        // With a NULL environment the child copies this process's environment at creation. That is
        // why PATH and QV_UXFAKE are set just before this call and restored or removed right after
        // it.
        BOOL started = ::CreateProcessA(exe.c_str(), &command[0], NULL, NULL, TRUE, 0, NULL, NULL, &startup, &process);
        ::SetEnvironmentVariableA("PATH", path.c_str());
        ::SetEnvironmentVariableA("QV_UXFAKE", NULL);
        ::CloseHandle(out);
        // The output handle is already closed and the environment restored before this assert, so
        // a failed start leaves neither behind.
        ASSERT_TRUE(started) << exe;
        // Starting at 1 makes a failed GetExitCodeProcess count as a failure.
        DWORD exitCode = 1;
        // On a timeout the child is still running, its exit code reads as STILL_ACTIVE, and the
        // exit-code check below fails too.
        EXPECT_EQ(::WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
        ::GetExitCodeProcess(process.hProcess, &exitCode);
        ::CloseHandle(process.hProcess);
        ::CloseHandle(process.hThread);
        std::ifstream file(output);
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_EQ(exitCode, 0u) << text.str();
        // An exit code of 0 alone would also come from a filter that matched no test; the summary
        // line proves exactly one test ran and passed.
        EXPECT_NE(text.str().find("[  PASSED  ] 1 test."), std::string::npos) << text.str();
    }

    // Wine's per-program setting (Wine reads WINEDLLOVERRIDES only from the Unix side).
    static void PreferNativeUxTheme(const char* program)
    {
        std::string key = std::string("Software\\Wine\\AppDefaults\\") + program + "\\DllOverrides";
        HKEY handle;
        ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, NULL, 0, KEY_WRITE, NULL, &handle, NULL),
                  ERROR_SUCCESS);
        // sizeof counts the terminating null, which REG_SZ data should carry.
        const char native[] = "native";
        ::RegSetValueExA(handle, "uxtheme", 0, REG_SZ, (const BYTE*)native, sizeof(native));
        ::RegCloseKey(handle);
    }

    // The stand-in, once the helper loaded it.
    HMODULE StandIn()
    {
        HMODULE module = ::GetModuleHandleA("UXTHEME.DLL");
        // The path check shows that the loaded UXTHEME.DLL came from a uxfake directory rather
        // than the system one.
        EXPECT_NE(ModulePath(module).find("uxfake"), std::string::npos) << ModulePath(module);
        return module;
    }
    std::wstring LastClassList()
    {
        auto get = reinterpret_cast<const WCHAR* (*)()>(::GetProcAddress(StandIn(), "FakeLastClassList"));
        return get ? get() : L"<none>";
    }
};

// Runs in this process against Wine's own UXTHEME.DLL, without a child.
TEST(XThemeHelperTest, WineUxThemeAnswersLikeTheSystemFunctions)
{
    CXThemeHelper helper;
    HMODULE uxtheme = ::GetModuleHandleA("UXTHEME.DLL");
    ASSERT_NE(uxtheme, nullptr) << "the helper keeps the library loaded";
    auto isAppThemed = reinterpret_cast<BOOL(WINAPI*)()>(::GetProcAddress(uxtheme, "IsAppThemed"));
    ASSERT_NE(isAppThemed, nullptr);
    // IsThemed is expected to be true only when the library reports the application themed and
    // common controls are version 6.0 or later.
    BOOL expected = isAppThemed() && CommonControlsVersion() > 0x5FFFF;
    EXPECT_EQ(helper.IsThemed(), expected);

    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "Button", "Knopf", WS_POPUP, 0, 0, 80, 20, NULL, NULL));
    auto openThemeData = reinterpret_cast<HTHEME(WINAPI*)(HWND, LPCWSTR)>(::GetProcAddress(uxtheme, "OpenThemeData"));
    HTHEME direct = openThemeData(wnd.m_hWnd, L"Button");
    HTHEME wrapped = helper.OpenThemeData(wnd.m_hWnd, "Button");
    // Only whether a handle came back is compared, since two separate opens need not return the
    // same value.
    EXPECT_EQ(direct != NULL, wrapped != NULL);
    // CloseThemeData is expected to succeed exactly when there was a handle to close.
    EXPECT_EQ(helper.CloseThemeData(wrapped), wrapped != NULL);
    // The direct handle is closed through the library's own export, because the helper did not
    // open it.
    if (direct != NULL)
        reinterpret_cast<HRESULT(WINAPI*)(HTHEME)>(::GetProcAddress(uxtheme, "CloseThemeData"))(direct);
    wnd.DestroyWindow();
}

TEST(XThemeHelperTest, NullArgumentsGiveNullAndFailure)
{
    CXThemeHelper helper;
    RECT rect = {0, 0, 10, 10}, content;
    EXPECT_EQ(helper.OpenThemeData(NULL, nullptr), nullptr);
    EXPECT_FALSE(helper.CloseThemeData(NULL));
    EXPECT_FALSE(helper.DrawThemeBackground(NULL, NULL, 1, 1, &rect, NULL));
    EXPECT_FALSE(helper.GetThemeBackgroundContentRect(NULL, NULL, 1, 1, &rect, &content));
}

TEST_F(XThemeFakeTest, WithoutCommonControls6NothingIsThemed)
{
    if (RunsWithStandIn("full"))
        return;
    CXThemeHelper helper;
    // The child copy runs with common controls below 6.0, and that alone must make IsThemed false.
    EXPECT_LT(CommonControlsVersion(), 0x60000u);
    EXPECT_FALSE(helper.IsThemed()) << "although the application is themed";
}

TEST_F(XThemeFakeTest, CompleteLibraryIsUsedWithTheClassListInUtf16)
{
    if (RunsWithStandIn("full"))
        return;
    CXThemeHelper helper;
    // The narrow class name reaches the library as UTF-16, which the fake records for
    // LastClassList.
    EXPECT_EQ(helper.OpenThemeData(NULL, "Combobox"), kFakeTheme);
    EXPECT_EQ(LastClassList(), L"Combobox");
    // A semicolon-separated list passes through as one string, and the narrow byte 0xF6 is
    // expected to arrive as U+00F6.
    EXPECT_EQ(helper.OpenThemeData(NULL, "Kn\xF6pfe;Header"), kFakeTheme);
    EXPECT_EQ(LastClassList(), L"Kn\u00F6pfe;Header");
}

TEST_F(XThemeFakeTest, CallsPassArgumentsAndTurnResultCodesIntoTrueOrFalse)
{
    if (RunsWithStandIn("full"))
        return;
    CXThemeHelper helper;
    HDC dc = ::CreateCompatibleDC(NULL);
    RECT rect = {5, 6, 50, 60};
    // Part 3 and state 4 must reach the library unchanged, as FakeLastDraw reports back.
    EXPECT_TRUE(helper.DrawThemeBackground(kFakeTheme, dc, 3, 4, &rect, NULL));
    int part = 0, state = 0;
    RECT drawn = {};
    auto lastDraw = reinterpret_cast<void (*)(int*, int*, RECT*)>(::GetProcAddress(StandIn(), "FakeLastDraw"));
    ASSERT_NE(lastDraw, nullptr);
    lastDraw(&part, &state, &drawn);
    EXPECT_EQ(part, 3);
    EXPECT_EQ(state, 4);
    EXPECT_TRUE(::EqualRect(&drawn, &rect));
    // A null rectangle makes the fake return a failure code, which the helper turns into false.
    EXPECT_FALSE(helper.DrawThemeBackground(kFakeTheme, dc, 3, 4, NULL, NULL)) << "failure code";

    RECT content = {};
    EXPECT_TRUE(helper.GetThemeBackgroundContentRect(kFakeTheme, dc, 1, 1, &rect, &content));
    // The expected content rectangle is {5,6,50,60} moved in by 2 on the left and right and by 3
    // on the top and bottom.
    RECT expected = {7, 9, 48, 57};
    EXPECT_TRUE(::EqualRect(&content, &expected));
    EXPECT_FALSE(helper.GetThemeBackgroundContentRect(kFakeTheme, dc, 1, 1, &rect, NULL));

    EXPECT_TRUE(helper.CloseThemeData(kFakeTheme));
    // Only kFakeTheme closes successfully; any other handle gets a failure code and so false.
    EXPECT_FALSE(helper.CloseThemeData(reinterpret_cast<HTHEME>(0x77))) << "failure code";
    ::DeleteDC(dc);
}

TEST_F(XThemeFakeTest, LibraryWithoutIsThemeActiveIsFreedAndEverythingFallsBack)
{
    if (RunsWithStandIn("partial"))
        return;
    CXThemeHelper helper;
    // A library without IsThemeActive is freed during construction. After that every wrapper falls
    // back to null or false, even when given kFakeTheme.
    EXPECT_EQ(::GetModuleHandleA("UXTHEME.DLL"), nullptr) << "the incomplete library was let go";
    EXPECT_FALSE(helper.IsThemed());
    EXPECT_EQ(helper.OpenThemeData(NULL, "Button"), nullptr);
    RECT rect = {0, 0, 10, 10}, content;
    EXPECT_FALSE(helper.DrawThemeBackground(kFakeTheme, NULL, 1, 1, &rect, NULL));
    EXPECT_FALSE(helper.GetThemeBackgroundContentRect(kFakeTheme, NULL, 1, 1, &rect, &content));
    EXPECT_FALSE(helper.CloseThemeData(kFakeTheme));
    // A second helper also refuses the incomplete library, so the failed load is not turned into a
    // kept one.
    CXThemeHelper second;
    EXPECT_EQ(::GetModuleHandleA("UXTHEME.DLL"), nullptr);
    EXPECT_EQ(second.OpenThemeData(NULL, "Button"), nullptr);
}

TEST_F(XThemeFakeTest, LastInstanceUnloadsAndTheNextLoadsAgain)
{
    if (RunsWithStandIn("full"))
        return;
    auto first = std::make_unique<CXThemeHelper>();
    auto second = std::make_unique<CXThemeHelper>();
    EXPECT_EQ(second->OpenThemeData(NULL, "Edit"), kFakeTheme);
    EXPECT_EQ(LastClassList(), L"Edit");
    first.reset();
    // Instances share one loaded library: releasing one of two keeps it loaded, and the other
    // still opens themes.
    EXPECT_NE(::GetModuleHandleA("UXTHEME.DLL"), nullptr) << "one instance still holds the library";
    EXPECT_EQ(second->OpenThemeData(NULL, "Header"), kFakeTheme);
    second.reset();
    EXPECT_EQ(::GetModuleHandleA("UXTHEME.DLL"), nullptr) << "the last instance unloaded it";

    // After the last instance is released, a new helper loads the library afresh, so the fake's
    // recorded class list starts empty.
    CXThemeHelper third;
    EXPECT_EQ(LastClassList(), L"") << "a fresh load of the library";
    EXPECT_EQ(third.OpenThemeData(NULL, "Edit"), kFakeTheme);
}

} // namespace
