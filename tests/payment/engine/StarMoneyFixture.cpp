#include "StarMoneyFixture.h"
#include <sstream>

void StarMoneyTest::SetUp()
{
    ASSERT_TRUE(SUCCEEDED(CoInitialize(NULL)));
    m_mutex = CreateMutexA(NULL, FALSE, "QvStarMoneyStandinRegistry");
    ASSERT_NE((HANDLE)NULL, m_mutex);
    DWORD wait = WaitForSingleObject(m_mutex, 60000);
    ASSERT_TRUE(wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED);
    SetEnvironmentVariableA("STARMONEY_STANDIN_DIR", m_dir.Path().c_str());
    CallServerEntry("DllRegisterServer");
}

void StarMoneyTest::TearDown()
{
    SetEnvironmentVariableA("STARMONEY_STANDIN_DIR", NULL);
    if (m_mutex != NULL) {
        ReleaseMutex(m_mutex);
        CloseHandle(m_mutex);
    }
    CoUninitialize();
}

void StarMoneyTest::CallServerEntry(const char* entry)
{
    char path[MAX_PATH];
    GetModuleFileNameA(NULL, path, MAX_PATH);
    std::string dll(path);
    dll = dll.substr(0, dll.rfind('\\') + 1) + "StarMoneyStandin.dll";
    HMODULE module = LoadLibraryA(dll.c_str());
    ASSERT_NE((HMODULE)NULL, module) << dll;
    typedef HRESULT(STDAPICALLTYPE * ServerEntry)();
    ServerEntry function = (ServerEntry)GetProcAddress(module, entry);
    ASSERT_NE((ServerEntry)NULL, function) << entry;
    EXPECT_EQ(S_OK, function());
    FreeLibrary(module);
}

std::string StarMoneyTest::Datei(const char* name) const
{
    return GetFileAttributesA(m_dir.File(name).c_str()) == INVALID_FILE_ATTRIBUTES ? std::string() : m_dir.Read(name);
}

std::string StarMoneyTest::Aufrufe() const
{
    std::istringstream zeilen(Datei("aufrufe.log"));
    std::string zeile, aufrufe;
    while (std::getline(zeilen, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        if (zeile != "Erzeugt" && zeile != "Freigegeben")
            aufrufe += zeile + "\n";
    }
    return aufrufe;
}
