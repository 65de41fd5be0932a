/*
 * Identifies the running Windows from GetVersionExA, the registry and the version resource of
 * comdlg32.dll. Identify asks for the extended record, falls back to the basic one, and passes it
 * to Classify. Classify sorts by platform into a type number that indexes kNames and writes the
 * service-pack and "major.minor" texts. Identify then reads the system language. GetOSText builds
 * its display line separately, from the registry product name. The WOW64 state is fixed at
 * construction, using a function pointer resolved when the library loads.
 */
#include "frames/version/OSVersionInfo.h"
#include <cstdio>

namespace {
// The pointer is resolved during static initialisation, before any object exists; when the export
// is absent, IsWow64 reports false.
typedef BOOL(WINAPI* PFN_ISWOW64PROCESS)(HANDLE, PBOOL);
// Looked up once when the library is loaded; NULL on systems without it.
const PFN_ISWOW64PROCESS s_pfnIsWow64Process =
    (PFN_ISWOW64PROCESS)::GetProcAddress(::GetModuleHandleA("kernel32"), "IsWow64Process");

const char kNtKey[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
const char k9xKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
const DWORD kSuitePersonal = 0x200;
const DWORD kSuiteDatacenter = 0x80;
const DWORD kSuiteEnterprise = 0x2;
const DWORD kSuiteBladeWeb = 0x400;

// The position in this table is the type number; FillNameTable copies it into m_names, so
// GetTypeName returns an empty string for any number outside it.
const char* const kNames[] = {
    "Unbekanntes Microsoft Windows",
    "Microsoft Windows 95",
    "Microsoft Windows 95",
    "Microsoft Windows 98",
    "Microsoft Windows 98 SE",
    "Microsoft Windows ME",
    "Microsoft Windows NT",
    "Microsoft Windows NT 3.51",
    "Microsoft Windows NT 4.0 Workstation",
    "Microsoft Windows NT 4.0 Server",
    "Microsoft Windows NT 4.0 Enterprise Server",
    "Microsoft Windows 2000",
    "Microsoft Windows 2000 Professional",
    "Microsoft Windows 2000 Server",
    "Microsoft Windows 2000 Server Datacenter",
    "Microsoft Windows 2000 Advanced Server",
    "Microsoft Windows XP",
    "Microsoft Windows XP Home Edition",
    "Microsoft Windows XP Professional",
    "Microsoft Windows Server 2003 Standard Edition",
    "Microsoft Windows Server 2003 Enterprise Edition",
    "Microsoft Windows Server 2003 Datacenter",
    "Microsoft Windows Server 2003 WebEdition",
    "Microsoft Windows 32s",
    "Microsoft Windows Vista",
    "Microsoft Windows Vista x64",
    "Micorosft Windows XP Professional x64 Edition",
    "Microsoft Windows Server Longhorn",
    "Microsoft Windows Server Longhorn x64",
    "Microsoft Windows 7",
    "Microsoft Windows 7 x64",
    "Microsoft Windows 2008 Server R2 x64",
};

// Only checks that the key exists; the key is closed straight away.
bool KeyOpens(HKEY root, const char* keyPath)
{
    HKEY key;
    if (::RegOpenKeyExA(root, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    ::RegCloseKey(key);
    return true;
}

// Returns the language name of the first translation entry of comdlg32.dll in the system
// directory; any failed step gives an empty string.
std::string LanguageOfComdlg()
{
    char path[MAX_PATH];
    if (::GetSystemDirectoryA(path, MAX_PATH) == 0) return "";
    lstrcatA(path, "\\comdlg32.dll");
    DWORD handle = 0;
    DWORD size = ::GetFileVersionInfoSizeA(path, &handle);
    if (size == 0) return "";
    std::string data(size, '\0');
    if (!::GetFileVersionInfoA(path, 0, size, &data[0])) return "";
    WORD* translation = NULL;
    UINT length = 0;
    // A translation entry is two WORDs (language, code page), so fewer than 4 bytes leaves no
    // language to read.
    if (!::VerQueryValueA(&data[0], "\\VarFileInfo\\Translation", (void**)&translation, &length) || length < 4)
        return "";
    char name[256] = "";
    ::VerLanguageNameA(translation[0], name, sizeof(name));
    return name;
}
} // namespace

// The delegating constructor zeroes the record first, then identification and the name table are
// filled in.
COSVersionInfo::COSVersionInfo() : COSVersionInfo(NoIdentify())
{
    Identify();
    FillNameTable();
}

COSVersionInfo::COSVersionInfo(NoIdentify) : m_nType(0), m_bExtended(false), m_bWow64(IsWow64())
{
    m_szServicePack[0] = '\0';
    ZeroMemory(&m_osvi, sizeof(m_osvi));
}

COSVersionInfo::~COSVersionInfo() {}

bool COSVersionInfo::IsWow64()
{
    BOOL wow64 = FALSE;
    return s_pfnIsWow64Process != NULL && s_pfnIsWow64Process(::GetCurrentProcess(), &wow64) && wow64;
}

void COSVersionInfo::Identify()
{
    m_nType = 0;
    m_szServicePack[0] = '\0';
    m_bExtended = false;
    ZeroMemory(&m_osvi, sizeof(m_osvi));
    // The extended size is tried first. A system that rejects it fails the call, and the retry
    // with the basic size leaves m_bExtended false, so the product type, suite mask and
    // service-pack fields are not read.
    m_osvi.dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXA);
    m_bExtended = ::GetVersionExA((OSVERSIONINFOA*)&m_osvi) != FALSE;
    if (!m_bExtended) {
        m_osvi.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
        // If both calls fail, the type stays 0 and the version and language texts stay empty.
        if (!::GetVersionExA((OSVERSIONINFOA*)&m_osvi)) return;
    }
    Classify();
    m_strLanguage = LanguageOfComdlg();
}

void COSVersionInfo::Classify()
{
    switch (m_osvi.dwPlatformId) {
    case VER_PLATFORM_WIN32s:
        m_nType = 23;
        break;
    case VER_PLATFORM_WIN32_WINDOWS:
        ClassifyWin9x();
        break;
    case VER_PLATFORM_WIN32_NT:
        if (!m_bExtended)
            ClassifyNtFromRegistry();
        else if (m_osvi.wProductType == VER_NT_WORKSTATION)
            ClassifyWorkstation();
        else
            ClassifyServer();
        break;
    default:
        break;
    }
    char text[300];
    // For example, CSD "Service Pack 1" and build 7601 on 6.1 give "6.1 Service Pack 1 (Build
    // 7601)". On the 9x path the service-pack text stays empty.
    snprintf(text, sizeof(text), "%lu.%lu %s", m_osvi.dwMajorVersion, m_osvi.dwMinorVersion, m_szServicePack);
    m_strVersion = text;
}

void COSVersionInfo::ClassifyWin9x()
{
    if (m_osvi.dwMajorVersion != 4) return;
    // The letter after the CSD string's first character tells the releases apart; it is read only
    // when the string is not empty. For example, minor 10 with "xA" gives 4.
    char second = m_osvi.szCSDVersion[0] != '\0' ? m_osvi.szCSDVersion[1] : '\0';
    if (m_osvi.dwMinorVersion == 0)
        m_nType = (second == 'C' || second == 'B') ? 2 : 1;
    else if (m_osvi.dwMinorVersion == 10)
        m_nType = second == 'A' ? 4 : 3;
    else if (m_osvi.dwMinorVersion == 90)
        m_nType = 5;
}

void COSVersionInfo::ClassifyWorkstation()
{
    DWORD major = m_osvi.dwMajorVersion, minor = m_osvi.dwMinorVersion;
    if (major == 4)
        m_nType = 8;
    else if (major == 5)
        m_nType = minor == 0 ? 12 : minor == 1 ? ((m_osvi.wSuiteMask & kSuitePersonal) ? 17 : 18) : 26;
    else if (major >= 6)
        m_nType = minor == 0 ? (m_bWow64 ? 25 : 24) : (m_bWow64 ? 30 : 29);
    else
        m_nType = 0;
    SetNtServicePack();
}

void COSVersionInfo::ClassifyServer()
{
    DWORD major = m_osvi.dwMajorVersion, minor = m_osvi.dwMinorVersion;
    WORD suite = m_osvi.wSuiteMask;
    if (major == 5 && minor == 2)
        m_nType = (suite & kSuiteDatacenter) ? 21 : (suite & kSuiteEnterprise) ? 20 : suite == kSuiteBladeWeb ? 22 : 19;
    else if (major == 5 && minor == 0)
        m_nType = (suite & kSuiteDatacenter) ? 14 : (suite & kSuiteEnterprise) ? 15 : 13;
    else if (major < 6)
        m_nType = (suite & kSuiteEnterprise) ? 10 : 9;
    else
        m_nType = m_bWow64 ? (minor == 0 ? 28 : 31) : 27;
    SetNtServicePack();
}

void COSVersionInfo::ClassifyNtFromRegistry()
{
    HKEY key;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\ProductOptions", 0, KEY_QUERY_VALUE,
                        &key) != ERROR_SUCCESS)
        return;
    char productType[80] = "";
    DWORD size = sizeof(productType);
    LONG result = ::RegQueryValueExA(key, "ProductType", NULL, NULL, (BYTE*)productType, &size);
    ::RegCloseKey(key);
    if (result != ERROR_SUCCESS) return;
    // Registry data need not end in a null character, so the last byte is forced to terminate it.
    productType[sizeof(productType) - 1] = '\0';
    DWORD major = m_osvi.dwMajorVersion, minor = m_osvi.dwMinorVersion;
    if (lstrcmpiA(productType, "WINNT") == 0 && major <= 4)
        m_nType = 8;
    else if (lstrcmpiA(productType, "LANMANNT") == 0)
        m_nType = (major == 5 && minor == 2) ? 19 : (major == 5 && minor == 0) ? 13 : major <= 4 ? 9 : m_nType;
    else if (lstrcmpiA(productType, "SERVERNT") == 0)
        m_nType = (major == 5 && minor == 2) ? 20 : (major == 5 && minor == 0) ? 15 : major <= 4 ? 10 : m_nType;
    SetNtServicePack();
}

void COSVersionInfo::SetNtServicePack()
{
    // Only the low word of the build number is used.
    int build = (int)(m_osvi.dwBuildNumber & 0xFFFF);
    // Service Pack 6 together with the Q246009 hotfix key is reported as 6a.
    if (m_osvi.dwMajorVersion == 4 && lstrcmpiA(m_osvi.szCSDVersion, "Service Pack 6") == 0 &&
        KeyOpens(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Hotfix\\Q246009"))
        snprintf(m_szServicePack, sizeof(m_szServicePack), "Service Pack 6a (Build %d)", build);
    else
        snprintf(m_szServicePack, sizeof(m_szServicePack), "%s (Build %d)", m_osvi.szCSDVersion, build);
}

void COSVersionInfo::FillNameTable()
{
    // The table is filled only once per object.
    if (!m_names.empty()) return;
    for (int type = 0; type < (int)(sizeof(kNames) / sizeof(kNames[0])); type++)
        m_names[type] = kNames[type];
}

std::string COSVersionInfo::GetTypeName() const
{
    std::map<int, std::string>::const_iterator it = m_names.find(m_nType);
    return it != m_names.end() ? it->second : std::string();
}

std::string COSVersionInfo::GetOSText() const
{
    std::string text;
    if (m_osvi.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS) {
        text = ReadRegistryString(HKEY_LOCAL_MACHINE, k9xKey, "ProductName");
    } else {
        text = ReadRegistryString(HKEY_LOCAL_MACHINE, kNtKey, "ProductName");
        // The edition suffix is added only before version 6, and only for types 17 and 18.
        if (m_osvi.dwMajorVersion < 6 && m_nType == 17) text += " Home";
        if (m_osvi.dwMajorVersion < 6 && m_nType == 18) text += " Professional";
    }
    // wServicePackMajor is valid only in the extended record, hence the m_bExtended check.
    if (m_bExtended && m_osvi.wServicePackMajor > 0) {
        char sp[16];
        snprintf(sp, sizeof(sp), " SP%u", (unsigned)m_osvi.wServicePackMajor);
        text += sp;
    }
    if (m_bWow64) text += " - 64 Bit";
    return text;
}

std::string COSVersionInfo::ReadRegistryString(HKEY root, const char* keyPath, const char* valueName)
{
    HKEY key;
    if (::RegOpenKeyExA(root, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return "";
    char buffer[513] = "";
    DWORD type = 0, size = 512;
    LONG result = ::RegQueryValueExA(key, valueName, NULL, &type, (BYTE*)buffer, &size);
    ::RegCloseKey(key);
    if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return "";
    // The string is terminated at the returned byte count, capped at 512, which the 513-byte
    // buffer holds. For example, "abc" returns size 4 and byte 4 is set to zero.
    buffer[size < 512 ? size : 512] = '\0';
    return buffer;
}
