// Test host application object and registry helpers.
#include "FoundationHost.h"

#include <gtest/gtest.h>
#include "FrameworkHost.h"
#include <shlwapi.h>

#include <vector>

// The one application object of the test executable; the global test environment below is handed
// this same object.
CTestHostApp theApp;

// Forwards to the free UseIniProfile with this application object, so the profile switch acts on
// theApp's state.
void CTestHostApp::UseIniProfile(const std::string& iniFile)
{
    ::UseIniProfile(*this, iniFile);
}

namespace {

::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));

} // namespace

namespace Reg {

// Opens the key for reading and queries the value twice: first for its size, then for its bytes
// into a buffer one byte larger. Returns false if the key does not open or either query fails.
// Null data or type pointers skip that output.
bool Read(HKEY root, const std::string& key, const std::string& value, std::string* data, DWORD* type)
{
    HKEY handle;
    if (::RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    DWORD size = 0, kind = 0;
    bool ok = ::RegQueryValueExA(handle, value.c_str(), NULL, &kind, NULL, &size) == ERROR_SUCCESS;
    // When the size query failed, size stays 0 and the second query is skipped by the
    // short-circuit.
    std::vector<char> buffer(size + 1);
    ok = ok && ::RegQueryValueExA(handle, value.c_str(), NULL, &kind, (BYTE*)buffer.data(), &size) == ERROR_SUCCESS;
    ::RegCloseKey(handle);
    if (!ok)
        return false;
    // Copies exactly the bytes the value holds, so a REG_SZ keeps its terminating null; Text
    // relies on this.
    if (data)
        data->assign(buffer.data(), size);
    if (type)
        *type = kind;
    return true;
}

// Yields the string without its terminator, or a bracketed marker: "<missing>" when Read fails,
// "<type 4>" for a REG_DWORD, "<unterminated>" when the data is empty or its last byte is not
// null.
std::string Text(HKEY root, const std::string& key, const std::string& value)
{
    std::string data;
    DWORD type = 0;
    if (!Read(root, key, value, &data, &type))
        return "<missing>";
    if (type != REG_SZ)
        return "<type " + std::to_string(type) + ">";
    if (data.empty() || data.back() != '\0')
        return "<unterminated>";
    // Only the one final null is dropped; an earlier embedded null stays in the text.
    data.pop_back();
    return data;
}

bool Exists(HKEY root, const std::string& key, const std::string& value)
{
    return Read(root, key, value, nullptr);
}

// Writes size plus one bytes so the terminator is stored: "abc" becomes 4 bytes.
void WriteText(HKEY root, const std::string& key, const std::string& value, const std::string& text)
{
    WriteBytes(root, key, value, text.c_str(), (DWORD)text.size() + 1, REG_SZ);
}

// Creates the key if it is missing. A failing ASSERT_EQ returns from this function only and
// records a fatal failure for the current test.
void WriteBytes(HKEY root, const std::string& key, const std::string& value, const void* data, DWORD size, DWORD type)
{
    HKEY handle;
    ASSERT_EQ(::RegCreateKeyExA(root, key.c_str(), 0, NULL, 0, KEY_WRITE, NULL, &handle, NULL), ERROR_SUCCESS);
    ASSERT_EQ(::RegSetValueExA(handle, value.c_str(), 0, type, (const BYTE*)data, size), ERROR_SUCCESS);
    ::RegCloseKey(handle);
}

// Removes the key with all its subkeys; the result is ignored, so deleting a missing key is no
// error.
void DeleteTree(HKEY root, const std::string& key)
{
    ::SHDeleteKeyA(root, key.c_str());
}

} // namespace Reg

// Suite "Reg", test "Text" in process 1234 gives "QvTest_Reg_Text_1234"; outside a test,
// "QvTest__1234".
std::string UniqueProfileName()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "QvTest_";
    if (info)
        name += std::string(info->test_suite_name()) + "_" + info->name();
    return name + "_" + std::to_string(::GetCurrentProcessId());
}

void OwnProfileTest::SetUp()
{
    m_name = UniqueProfileName();
    m_base = "Software\\Quorvel\\" + m_name;
    // Switches the application to this test's INI file before the test body runs.
    theApp.UseIniProfile(m_ini);
}

void OwnProfileTest::TearDown()
{
    // Both trees are deleted; the unique name keeps other tests' keys untouched.
    Reg::DeleteTree(HKEY_CURRENT_USER, m_base);
    Reg::DeleteTree(HKEY_LOCAL_MACHINE, m_base);
}

std::string IniText(const std::string& file, const std::string& section, const std::string& key)
{
    char buffer[4096];
    ::GetPrivateProfileStringA(section.c_str(), key.c_str(), "<missing>", buffer, sizeof(buffer), file.c_str());
    // A missing key yields "<missing>"; values longer than the 4096-byte buffer come back cut.
    return buffer;
}

std::vector<CaughtBox> ShownBoxes(const MessageBoxCatcher& catcher)
{
    std::vector<CaughtBox> shown;
    for (const CaughtBox& box : catcher.Boxes()) {
        // Only adjacent repeats with equal caption and text collapse: A, A, B, A gives A, B, A.
        if (shown.empty() || shown.back().caption != box.caption || shown.back().text != box.text)
            shown.push_back(box);
    }
    return shown;
}
