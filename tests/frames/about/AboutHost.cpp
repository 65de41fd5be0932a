// Test host of the about box.
#include "AboutHost.h"
#include "FrameworkHost.h"

CAboutTestApp theApp;

namespace {
::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));
} // namespace

void HKLM::Write(const std::string& key, const char* name, const std::string& value)
{
    HKEY hKey = NULL;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, NULL, 0, KEY_WRITE, NULL, &hKey, NULL),
              ERROR_SUCCESS);
    ::RegSetValueExA(hKey, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), (DWORD)value.size() + 1);
    ::RegCloseKey(hKey);
}

void HKLM::DeleteTree(const std::string& key)
{
    ::SHDeleteKeyA(HKEY_LOCAL_MACHINE, key.c_str());
}

std::string FolderWithBlanks(const TempDir& dir, const std::string& name)
{
    std::string folder = dir.File(name);
    ::CreateDirectoryA(folder.c_str(), NULL);
    return folder;
}

std::string LibraryText(UINT id)
{
    CString text;
    text.LoadString(id);
    return (const char*)text;
}
