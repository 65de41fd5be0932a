// Test host of the dialog frames: a framework application object started before the tests.
#include "FramesHost.h"
#include "FrameworkHost.h"

CFramesTestApp theApp;

namespace {
::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp, [] { theApp.m_pszAppName = _strdup("Rahmentest"); }));
} // namespace

void PumpMessages()
{
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

void DeleteTestKey(const char* keyPath)
{
    ::RegDeleteTreeA(HKEY_CURRENT_USER, keyPath);
}

bool ReadTestDword(const char* keyPath, const char* valueName, DWORD& value)
{
    DWORD size = sizeof(value);
    return ::RegGetValueA(HKEY_CURRENT_USER, keyPath, valueName, RRF_RT_REG_DWORD, NULL, &value, &size) ==
           ERROR_SUCCESS;
}
