// Identification of Windows versions and the one-line description of the about box.
#include "frames/version/OSVersionInfo.h"

#include <gtest/gtest.h>

namespace {

const char kNtKey[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";

// A system described by its version record instead of the running one.
class RecordedOS : public COSVersionInfo {
public:
    RecordedOS(DWORD platform, DWORD major, DWORD minor, BYTE productType, WORD suite, bool wow64,
               const char* servicePack = "", WORD spMajor = 0)
        : COSVersionInfo(NoIdentify())
    {
        m_osvi.dwOSVersionInfoSize = sizeof(m_osvi);
        m_osvi.dwPlatformId = platform;
        m_osvi.dwMajorVersion = major;
        m_osvi.dwMinorVersion = minor;
        m_osvi.dwBuildNumber = 0x0A280A28; // low word 2600
        m_osvi.wProductType = productType;
        m_osvi.wSuiteMask = suite;
        m_osvi.wServicePackMajor = spMajor;
        lstrcpynA(m_osvi.szCSDVersion, servicePack, sizeof(m_osvi.szCSDVersion));
        m_bExtended = true;
        m_bWow64 = wow64;
        Classify();
        FillNameTable();
    }
};

const DWORD NT = VER_PLATFORM_WIN32_NT;
const DWORD W9X = VER_PLATFORM_WIN32_WINDOWS;
const BYTE WS = VER_NT_WORKSTATION;
const BYTE SRV = VER_NT_SERVER;

TEST(OSVersionInfo, ClassifiesByPlatformVersionProductTypeAndSuite)
{
    struct Case {
        DWORD platform, major, minor;
        BYTE productType;
        WORD suite;
        bool wow64;
        const char* sp;
        int type;
    } cases[] = {
        {VER_PLATFORM_WIN32s, 3, 1, WS, 0, false, "", 23},
        {W9X, 4, 0, 0, 0, false, "", 1},
        {W9X, 4, 0, 0, 0, false, " C", 2},
        {W9X, 4, 10, 0, 0, false, "", 3},
        {W9X, 4, 10, 0, 0, false, " A ", 4},
        {W9X, 4, 90, 0, 0, false, "", 5},
        {W9X, 5, 0, 0, 0, false, "", 0},
        {NT, 4, 0, WS, 0, false, "", 8},
        {NT, 5, 0, WS, 0, false, "", 12},
        {NT, 5, 1, WS, 0x200, false, "", 17},
        {NT, 5, 1, WS, 0, false, "", 18},
        {NT, 5, 2, WS, 0, false, "", 26},
        {NT, 6, 0, WS, 0, false, "", 24},
        {NT, 6, 0, WS, 0, true, "", 25},
        {NT, 6, 1, WS, 0, false, "", 29},
        {NT, 6, 1, WS, 0, true, "", 30},
        {NT, 3, 51, WS, 0, false, "", 0},
        {NT, 5, 2, SRV, 0x80, false, "", 21},
        {NT, 5, 2, SRV, 0x2, false, "", 20},
        {NT, 5, 2, SRV, 0x400, false, "", 22},
        {NT, 5, 2, SRV, 0x410, false, "", 19},
        {NT, 5, 0, SRV, 0x80, false, "", 14},
        {NT, 5, 0, SRV, 0x2, false, "", 15},
        {NT, 5, 0, SRV, 0, false, "", 13},
        {NT, 4, 0, SRV, 0x2, false, "", 10},
        {NT, 4, 0, SRV, 0, false, "", 9},
        {NT, 6, 0, SRV, 0, false, "", 27},
        {NT, 6, 0, SRV, 0, true, "", 28},
        {NT, 6, 1, SRV, 0, true, "", 31},
    };
    for (const Case& c : cases) {
        RecordedOS os(c.platform, c.major, c.minor, c.productType, c.suite, c.wow64, c.sp);
        EXPECT_EQ(c.type, os.GetType()) << c.platform << " " << c.major << "." << c.minor << " suite " << c.suite;
    }
}

TEST(OSVersionInfo, NamesAndVersionText)
{
    RecordedOS xpHome(NT, 5, 1, WS, 0x200, false, "Service Pack 3", 3);
    EXPECT_EQ("Microsoft Windows XP Home Edition", xpHome.GetTypeName());
    EXPECT_STREQ("Service Pack 3 (Build 2600)", xpHome.GetServicePackText());
    EXPECT_EQ("5.1 Service Pack 3 (Build 2600)", xpHome.GetVersionText());
    RecordedOS xp64(NT, 5, 2, WS, 0, false);
    EXPECT_EQ("Micorosft Windows XP Professional x64 Edition", xp64.GetTypeName());
}

TEST(OSVersionInfo, DescriptionAddsEditionServicePackAndBitness)
{
    std::string product = COSVersionInfo::ReadRegistryString(HKEY_LOCAL_MACHINE, kNtKey, "ProductName");
    ASSERT_FALSE(product.empty());
    struct Case {
        RecordedOS os;
        std::string expected;
    } cases[] = {
        {RecordedOS(NT, 5, 1, WS, 0x200, false, "Service Pack 2", 2), product + " Home SP2"},
        {RecordedOS(NT, 5, 1, WS, 0, false), product + " Professional"},
        {RecordedOS(NT, 5, 1, WS, 0, true, "Service Pack 3", 3), product + " Professional SP3 - 64 Bit"},
        {RecordedOS(NT, 6, 1, WS, 0, true, "Service Pack 1", 1), product + " SP1 - 64 Bit"},
        {RecordedOS(NT, 6, 1, WS, 0, false, "Service Pack 12", 12), product + " SP12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.os.GetOSText());
}

TEST(OSVersionInfo, RunningSystemIsIdentified)
{
    COSVersionInfo os;
    OSVERSIONINFOA info = {sizeof(info)};
    ASSERT_TRUE(::GetVersionExA(&info));
    EXPECT_NE(0, os.GetType());
    EXPECT_FALSE(os.GetTypeName().empty());
    char prefix[32];
    snprintf(prefix, sizeof(prefix), "%lu.%lu ", info.dwMajorVersion, info.dwMinorVersion);
    EXPECT_EQ(0u, os.GetVersionText().find(prefix)) << os.GetVersionText();
    EXPECT_EQ(0u, os.GetOSText().find(COSVersionInfo::ReadRegistryString(HKEY_LOCAL_MACHINE, kNtKey, "ProductName")));
    EXPECT_FALSE(COSVersionInfo::IsWow64()) << "the prefix is a 32-bit Windows";
    EXPECT_FALSE(os.GetLanguageText().empty()) << "language of comdlg32's version resource";
}

TEST(OSVersionInfo, RegistryStringsOnlyOfStringTypes)
{
    const char key[] = "Software\\Quorvel\\OSVersionInfoTest";
    HKEY h;
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, NULL, 0, KEY_WRITE, NULL, &h, NULL));
    DWORD number = 5;
    ::RegSetValueExA(h, "Zahl", 0, REG_DWORD, (const BYTE*)&number, sizeof(number));
    ::RegSetValueExA(h, "Text", 0, REG_SZ, (const BYTE*)"Windows", 8);
    ::RegSetValueExA(h, "Pfad", 0, REG_EXPAND_SZ, (const BYTE*)"%WINDIR%", 9);
    std::string longText(600, 'x');
    ::RegSetValueExA(h, "Lang", 0, REG_SZ, (const BYTE*)longText.c_str(), (DWORD)longText.size() + 1);
    ::RegCloseKey(h);
    EXPECT_EQ("Windows", COSVersionInfo::ReadRegistryString(HKEY_CURRENT_USER, key, "Text"));
    EXPECT_EQ("%WINDIR%", COSVersionInfo::ReadRegistryString(HKEY_CURRENT_USER, key, "Pfad"));
    EXPECT_EQ("", COSVersionInfo::ReadRegistryString(HKEY_CURRENT_USER, key, "Zahl"));
    EXPECT_EQ("", COSVersionInfo::ReadRegistryString(HKEY_CURRENT_USER, key, "Lang"));
    EXPECT_EQ("", COSVersionInfo::ReadRegistryString(HKEY_CURRENT_USER, key, "Fehlt"));
    ::RegDeleteTreeA(HKEY_CURRENT_USER, key);
}

} // namespace
