#include "WordLetterFixture.h"
#include <cstdio>

void WordLetterTest::SetUp()
{
    ASSERT_TRUE(SUCCEEDED(CoInitialize(NULL)));
    m_lock.reset(new StandinLock("QvWordStandinRegistry"));
    ASSERT_TRUE(m_lock->Held());
    SetEnvironmentVariableA("WORD_STANDIN_LOG", m_dir.File("calls.log").c_str());
    RegisterStandin();
}

void WordLetterTest::TearDown()
{
    SetEnvironmentVariableA("WORD_STANDIN_LOG", NULL);
    SetEnvironmentVariableA("WORD_STANDIN_REJECT", NULL);
    m_lock.reset();
    CoUninitialize();
}

void WordLetterTest::RegisterStandin()
{
    EXPECT_EQ(S_OK, CallStandinEntry("WordStandin.dll", "DllRegisterServer"));
}

void WordLetterTest::UnregisterStandin()
{
    EXPECT_EQ(S_OK, CallStandinEntry("WordStandin.dll", "DllUnregisterServer"));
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
