// Test host of the base dialog.
#include "DialogHost.h"
#include "foundation/dialog/Dialog3d.h"

#include <gtest/gtest.h>
#include "FrameworkHost.h"
#include <shlwapi.h>

// The single application object for this test executable; the global test environment below and
// CreateHost both refer to it.
CDialogTestApp theApp;

// Forwards to the free UseIniProfile function with this object, so its profile reads and writes go
// to the given INI file.
void CDialogTestApp::UseIniProfile(const std::string& iniFile)
{
    ::UseIniProfile(*this, iniFile);
}

void CHostMainWnd::CreateHost()
{
    LPCTSTR cls = AfxRegisterWndClass(0);
    // ASSERT_TRUE returns only from this void method, so a failed CreateEx skips setting
    // m_pMainWnd while the calling test carries on with a recorded failure.
    ASSERT_TRUE(CreateEx(0, cls, "Testwirt", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, NULL, NULL));
    theApp.m_pMainWnd = this;
}

LRESULT CHostMainWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Every palette request is logged whatever its wParam. Only wParam 1 gets the palette set by
    // Answer, which is null until Answer is called; any other wParam gets 0.
    if (message == UWM_HOST_PALETTE) {
        m_requests.push_back({wParam, lParam});
        return wParam == 1 ? reinterpret_cast<LRESULT>(m_answer) : 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

namespace {

::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));

} // namespace

std::string RegText(HKEY root, const std::string& key, const std::string& value)
{
    char data[512] = {};
    // One byte is held back from the size, so a string stored without its terminator still ends in
    // the zeroed last byte.
    DWORD size = sizeof(data) - 1, type = 0;
    HKEY handle;
    if (::RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return "<missing>";
    LONG rc = ::RegQueryValueExA(handle, value.c_str(), NULL, &type, (BYTE*)data, &size);
    ::RegCloseKey(handle);
    if (rc != ERROR_SUCCESS)
        return "<missing>";
    // A value that is not REG_SZ returns its type number instead, so a REG_DWORD value gives
    // "<type 4>".
    return type == REG_SZ ? std::string(data) : "<type " + std::to_string(type) + ">";
}

void RegWriteText(HKEY root, const std::string& key, const std::string& value, const std::string& text)
{
    HKEY handle;
    ASSERT_EQ(::RegCreateKeyExA(root, key.c_str(), 0, NULL, 0, KEY_WRITE, NULL, &handle, NULL), ERROR_SUCCESS);
    // The length counts the terminating null, which REG_SZ data should include.
    ASSERT_EQ(::RegSetValueExA(handle, value.c_str(), 0, REG_SZ, (const BYTE*)text.c_str(), (DWORD)text.size() + 1),
              ERROR_SUCCESS);
    ::RegCloseKey(handle);
}

void RegDeleteTree(HKEY root, const std::string& key)
{
    ::SHDeleteKeyA(root, key.c_str());
}

std::string IniText(const std::string& file, const std::string& section, const std::string& key)
{
    // A missing section or key yields the default "<missing>", the same marker RegText uses.
    char buffer[1024];
    ::GetPrivateProfileStringA(section.c_str(), key.c_str(), "<missing>", buffer, sizeof(buffer), file.c_str());
    return buffer;
}

std::string UniqueProfileName()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "QvDialogTest_";
    // Outside a running test the info is null, and the name has only the prefix and the process
    // ID, such as "QvDialogTest__1234".
    if (info)
        name += std::string(info->name());
    return name + "_" + std::to_string(::GetCurrentProcessId());
}

void ShieldFromCatcher(HWND dialog)
{
    ::SetPropA(dialog, "QvCaught", reinterpret_cast<HANDLE>(1));
}

void PumpMessages()
{
    MSG msg;
    // Only drains the queue and returns as soon as it is empty; it never waits for new messages.
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}
