// The print utility server is only looked for: a library of that name outside the module's
// folder is neither loaded nor registered.
#include "StarMoneyFixture.h"
#include "engine/ZahlungsVerkehr.h"
#include <gtest/gtest.h>

namespace {

bool IstRegistriert(const char* progId)
{
    HKEY key = NULL;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, progId, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

class PrintServer : public StarMoneyTest {};

// A self-registering library planted under the server's name in the current folder.
TEST_F(PrintServer, LibraryInTheCurrentFolderIsNotRegistered)
{
    Registriere(false);
    ASSERT_FALSE(IstRegistriert("Quorvel.StmZvk"));
    char exe[MAX_PATH];
    GetModuleFileNameA(NULL, exe, MAX_PATH);
    std::string standin(exe);
    standin = standin.substr(0, standin.rfind('\\') + 1) + "StarMoneyStandin.dll";
    ASSERT_TRUE(CopyFileA(standin.c_str(), m_dir.File("DAVevEzod10.dll").c_str(), FALSE));
    char vorher[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, vorher);
    ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));

    CZahlungsVerkehr zv(NULL);
    SetCurrentDirectoryA(vorher);
    EXPECT_FALSE(zv.IsDruckServerVorhanden());
    EXPECT_FALSE(IstRegistriert("Quorvel.StmZvk"));
    EXPECT_EQ(NULL, GetModuleHandleA("DAVevEzod10.dll"));
}

}
