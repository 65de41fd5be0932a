// CQvProfileExplorer: walks the installed programs and reads their six values.
#include "foundation/profile/QvProfileExplorer.h"
#include "foundation/profile/QvProfile.h"
#include "foundation/profile/QvProfileStore.h"

namespace {

// Pairs a value name with the member it fills, so both loops in GetNextQvApp walk one list.
struct AppValue {
    const char* name;
    CString CQvProfileAppInfo::*field;
};

const AppValue kAppValues[] = {
    { "Exe", &CQvProfileAppInfo::m_strExe },
    { "Config", &CQvProfileAppInfo::m_strConfig },
    { "Name", &CQvProfileAppInfo::m_strName },
    { "Leg", &CQvProfileAppInfo::m_strLeg },
    { "Sysinfo", &CQvProfileAppInfo::m_strSysinfo },
    { "LDC", &CQvProfileAppInfo::m_strLDC },
};

} // namespace

CQvProfileAppInfo::CQvProfileAppInfo() {}

CQvProfileAppInfo::CQvProfileAppInfo(const CQvProfileAppInfo& other)
{
    *this = other;
}

CQvProfileAppInfo& CQvProfileAppInfo::operator=(const CQvProfileAppInfo& other)
{
    m_strName = other.m_strName;
    m_strConfig = other.m_strConfig;
    m_strExe = other.m_strExe;
    m_strLeg = other.m_strLeg;
    m_strSysinfo = other.m_strSysinfo;
    m_strLDC = other.m_strLDC;
    m_strKey = other.m_strKey;
    return *this;
}

CQvProfileExplorer::CQvProfileExplorer() : m_nIndex(0) {}

int CQvProfileExplorer::GetFirstQvApp(CQvProfileAppInfo* info)
{
    m_nIndex = 0;
    return GetNextQvApp(info);
}

int CQvProfileExplorer::GetNextQvApp(CQvProfileAppInfo* info)
{
    // Each call uses a fresh profile. With base name "Installiert", the probe "HKLM" has an empty
    // key path and value name, so it opens HKLM\Software\Quorvel\Installiert.
    CQvProfile profile("Installiert");
    CQvProfileString probe("HKLM");
    probe.Attach(&profile);
    HKEY key = probe.OpenRegistryPath(KEY_READ);
    if (key == NULL)
        return 0;
    CString name;
    // Reads the m_nIndex-th subkey of that key. When none is left, or the key will not open, the
    // walk ends with 0.
    bool found = QvEnumRegistryName(key, m_nIndex, 0, name);
    ::RegCloseKey(key);
    if (!found)
        return 0;
    // Items such as "HKLM\<name>\Exe" read the value Exe of that subkey.
    CString prefix = "HKLM\\" + name + "\\";
    for (const AppValue& value : kAppValues)
        profile.CreateProfileItem(RUNTIME_CLASS(CQvProfileString), prefix + value.name, NULL, 0);
    // The load result is not checked, so each field takes whatever its item gives after the load.
    profile.Load();
    for (const AppValue& value : kAppValues) {
        CQvProfileStrBase* item = static_cast<CQvProfileStrBase*>(profile.GetProfileItem(prefix + value.name));
        info->*value.field = (const char*)*item;
    }
    info->m_strKey = name;
    // The index moves on only after a subkey was read.
    m_nIndex++;
    return 1;
}
