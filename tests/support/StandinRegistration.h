#pragma once
// Helpers of tests that register a stand-in COM server in the prefix's HKCR. The registration
// is machine-wide, so such tests run one at a time across processes: StandinLock holds a named
// mutex while it lives.
#include <windows.h>
#include <functional>
#include <string>

class StandinLock {
public:
    explicit StandinLock(const char* name);
    ~StandinLock();
    StandinLock(const StandinLock&) = delete;
    StandinLock& operator=(const StandinLock&) = delete;

    bool Held() const { return m_held; }

private:
    HANDLE m_mutex;
    bool m_held;
};

// Calls an entry point ("DllRegisterServer", "DllUnregisterServer") of a stand-in DLL lying
// next to the test program; E_FAIL when the DLL or the entry point is missing.
HRESULT CallStandinEntry(const char* dll, const char* entry);

// Runs an export into the Excel stand-in, registered for it alone, which writes the workbook the
// export leaves to the user into the file once the export lets it go. False when the stand-in
// could not be registered (the export then does not run) or unregistered.
bool ExportIntoExcelStandin(const std::string& workbook, const std::function<void()>& exportRows);
