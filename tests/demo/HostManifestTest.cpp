// The sample host chooses the look of every control in it, its own and the library's: its
// manifest asks for version 6 of the common controls, which draw in the visual style when one
// is active, as the library's masked fields and buttons do.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>

TEST(HostManifest, AsksForTheCommonControlsOfVersionSix)
{
    HMODULE host = LoadLibraryExA("DemoHost.exe", NULL, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(host, nullptr) << GetLastError();
    HRSRC found = FindResourceA(host, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    ASSERT_NE(found, nullptr);
    const char* bytes = static_cast<const char*>(LockResource(LoadResource(host, found)));
    std::string manifest(bytes, SizeofResource(host, found));
    FreeLibrary(host);
    size_t controls = manifest.find("name=\"Microsoft.Windows.Common-Controls\"");
    ASSERT_NE(controls, std::string::npos) << manifest;
    size_t end = manifest.find("/>", controls);
    std::string identity = manifest.substr(controls, end - controls);
    EXPECT_NE(identity.find("version=\"6.0.0.0\""), std::string::npos) << identity;
    EXPECT_NE(identity.find("publicKeyToken=\"6595b64144ccf1df\""), std::string::npos) << identity;
}
