#include "StarMoneyFixture.h"
#include <sstream>

void StarMoneyTest::SetUp()
{
    ASSERT_TRUE(SUCCEEDED(CoInitialize(NULL)));
    m_lock.reset(new StandinLock("QvStarMoneyStandinRegistry"));
    ASSERT_TRUE(m_lock->Held());
    SetEnvironmentVariableA("STARMONEY_STANDIN_DIR", m_dir.Path().c_str());
    Registriere(true);
}

void StarMoneyTest::TearDown()
{
    SetEnvironmentVariableA("STARMONEY_STANDIN_DIR", NULL);
    m_lock.reset();
    CoUninitialize();
}

void StarMoneyTest::Registriere(bool an)
{
    EXPECT_EQ(S_OK, CallStandinEntry("StarMoneyStandin.dll", an ? "DllRegisterServer" : "DllUnregisterServer"));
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
