#include "WordLetterFixture.h"
#include <cstdio>

void WordLetterTest::SetUp()
{
    ASSERT_TRUE(SUCCEEDED(CoInitialize(NULL)));
    m_mutex = CreateMutexA(NULL, FALSE, "QvWordStandinRegistry");
    ASSERT_NE((HANDLE)NULL, m_mutex);
    DWORD wait = WaitForSingleObject(m_mutex, 60000);
    ASSERT_TRUE(wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED);
    SetEnvironmentVariableA("WORD_STANDIN_LOG", m_dir.File("calls.log").c_str());
    RegisterStandin();
}

void WordLetterTest::TearDown()
{
    SetEnvironmentVariableA("WORD_STANDIN_LOG", NULL);
    SetEnvironmentVariableA("WORD_STANDIN_REJECT", NULL);
    if (m_mutex != NULL) {
        ReleaseMutex(m_mutex);
        CloseHandle(m_mutex);
    }
    CoUninitialize();
}

void WordLetterTest::CallServerEntry(const char* entry)
{
    char path[MAX_PATH];
    GetModuleFileNameA(NULL, path, MAX_PATH);
    std::string dll(path);
    dll = dll.substr(0, dll.rfind('\\') + 1) + "WordStandin.dll";
    HMODULE module = LoadLibraryA(dll.c_str());
    ASSERT_NE((HMODULE)NULL, module) << dll;
    typedef HRESULT(STDAPICALLTYPE * ServerEntry)();
    ServerEntry function = (ServerEntry)GetProcAddress(module, entry);
    ASSERT_NE((ServerEntry)NULL, function) << entry;
    EXPECT_EQ(S_OK, function());
    FreeLibrary(module);
}

void WordLetterTest::RegisterStandin()
{
    CallServerEntry("DllRegisterServer");
}

void WordLetterTest::UnregisterStandin()
{
    CallServerEntry("DllUnregisterServer");
}

std::string WordLetterTest::WritePattern(const std::string& name, const std::string& text)
{
    m_dir.Write(name, text);
    return m_dir.File(name);
}

bool WordLetterTest::CallLogExists() const
{
    return GetFileAttributesA(m_dir.File("calls.log").c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string WordLetterTest::CallLog() const
{
    return CallLogExists() ? m_dir.Read("calls.log") : std::string();
}

std::string WordLetterTest::Today()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    char text[16];
    snprintf(text, sizeof(text), "%02d.%02d.%04d", now.wDay, now.wMonth, now.wYear);
    return text;
}
