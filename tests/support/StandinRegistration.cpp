#include "StandinRegistration.h"
#include <string>

StandinLock::StandinLock(const char* name) : m_mutex(CreateMutexA(NULL, FALSE, name)), m_held(false)
{
    if (m_mutex == NULL)
        return;
    // Many test processes queue here on a loaded machine; a test's own time limit ends a wait
    // that never ends.
    DWORD wait = WaitForSingleObject(m_mutex, 600000);
    m_held = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
}

StandinLock::~StandinLock()
{
    if (m_held)
        ReleaseMutex(m_mutex);
    if (m_mutex != NULL)
        CloseHandle(m_mutex);
}

HRESULT CallStandinEntry(const char* dll, const char* entry)
{
    char path[MAX_PATH];
    GetModuleFileNameA(NULL, path, MAX_PATH);
    std::string file(path);
    file = file.substr(0, file.rfind('\\') + 1) + dll;
    HMODULE module = LoadLibraryA(file.c_str());
    if (module == NULL)
        return E_FAIL;
    typedef HRESULT(STDAPICALLTYPE * ServerEntry)();
    ServerEntry function = (ServerEntry)GetProcAddress(module, entry);
    HRESULT hr = function ? function() : E_FAIL;
    FreeLibrary(module);
    return hr;
}

bool ExportIntoExcelStandin(const std::string& workbook, const std::function<void()>& exportRows)
{
    StandinLock lock("QvExcelStandinRegistry");
    if (!lock.Held() || CallStandinEntry("ExcelStandin.dll", "DllRegisterServer") != S_OK)
        return false;
    ::SetEnvironmentVariableA("EXCEL_STANDIN_WORKBOOK", workbook.c_str());
    exportRows();
    ::SetEnvironmentVariableA("EXCEL_STANDIN_WORKBOOK", NULL);
    return CallStandinEntry("ExcelStandin.dll", "DllUnregisterServer") == S_OK;
}
