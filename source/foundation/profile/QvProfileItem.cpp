// CQvProfileItem: place of one setting (store, key path, value name) and its removal.
#include "foundation/profile/QvProfileItem.h"
#include "foundation/profile/QvProfile.h"
#include "foundation/profile/QvProfileStore.h"

#include <string>

IMPLEMENT_DYNCREATE(CQvProfileItem, CObject)

namespace {

struct LocationName {
    const char* head;
    int location;
};

// Read both ways: SetLocation maps a head to a location, and GetPath maps a location back to its
// head.
const LocationName kLocations[] = {
    { "HKLM", QV_PROFILE_HKLM },
    { "HKCU", QV_PROFILE_HKCU },
    { "INI", QV_PROFILE_INI },
};

const char kProfileRoot[] = "Software\\Quorvel";

// Skips empty parts, so there is no doubled or leading backslash: ("Software\Quorvel", "") gives
// "Software\Quorvel".
CString JoinKey(const CString& a, const CString& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return a + "\\" + b;
}

} // namespace

CQvProfileItem::CQvProfileItem(const char* path, int autoFlag)
    : m_bAuto(0), m_nLocation(QV_PROFILE_NONE), m_bFullPath(0), m_pProfile(NULL)
{
    Create(path, autoFlag);
}

// "HKLM\Apps\Tool\Exe" gives location HKLM, key path "Apps\Tool" and value name "Exe". An unknown
// head is dropped from the path and leaves the location as it was.
void CQvProfileItem::Create(const char* path, int autoFlag)
{
    m_bAuto = autoFlag;
    m_pProfile = NULL;
    CString rest(path ? path : "");
    CString head = ExtractPathHead(rest);
    if (head.IsEmpty())
        m_nLocation = QV_PROFILE_HKCU;
    else
        SetLocation(head);
    m_strValueName = ExtractPathTail(rest);
    m_strKeyPath = rest;
}

void CQvProfileItem::SetLocation(const char* head)
{
    if (head == NULL)
        return;
    for (const LocationName& entry : kLocations) {
        if (strcmp(head, entry.head) == 0)
            m_nLocation = entry.location;
    }
}

void CQvProfileItem::SetFullPath(int fullPath)
{
    m_bFullPath = fullPath;
}

int CQvProfileItem::Attach(CQvProfile* profile)
{
    m_pProfile = profile;
    return 1;
}

CString CQvProfileItem::GetKey() const
{
    return m_strValueName;
}

// Rebuilds the path from head, key path and value name; CQvProfile stores the item under this
// path.
CString CQvProfileItem::GetPath() const
{
    CString path;
    for (const LocationName& entry : kLocations) {
        if (entry.location == m_nLocation)
            path = entry.head;
    }
    if (!m_strKeyPath.IsEmpty())
        path += "\\" + m_strKeyPath;
    return path + "\\" + m_strValueName;
}

int CQvProfileItem::Delete(int deleteKey)
{
    // In the registry, deleteKey removes the subkey named by the value name, and otherwise the
    // value itself is removed. In an INI file, a null text removes the key from the section, which
    // is the first component of the key path. Any other location gives 0.
    if (IsRegistry()) {
        HKEY key = OpenRegistryPath(KEY_WRITE);
        if (key == NULL)
            return 0;
        LONG result = deleteKey ? ::RegDeleteKeyA(key, m_strValueName) : ::RegDeleteValueA(key, m_strValueName);
        ::RegCloseKey(key);
        return RegistryDone(result);
    }
    if (m_nLocation == QV_PROFILE_INI)
        return QvWriteIniText(IniSection(), m_strValueName, NULL, GetBaseName());
    return 0;
}

CString CQvProfileItem::ExtractPathHead(CString& path)
{
    // "A\B\C" gives head "A" and leaves "B\C". Without a backslash, the whole path is the head and
    // path becomes empty.
    int slash = path.Find('\\');
    CString head;
    if (slash < 0) {
        head = path;
        path.Empty();
    } else {
        head = path.Left(slash);
        path = path.Mid(slash + 1);
    }
    return head;
}

CString CQvProfileItem::ExtractPathTail(CString& path)
{
    int slash = path.ReverseFind('\\');
    CString tail;
    if (slash < 0) {
        tail = path;
        path.Empty();
    } else {
        tail = path.Mid(slash + 1);
        path = path.Left(slash);
    }
    return tail;
}

// The base class stores nothing, so its Load and Save give 0, which CQvProfile counts as failure.
int CQvProfileItem::Load()
{
    return 0;
}

int CQvProfileItem::Save()
{
    return 0;
}

// The key is opened through the wide calls: the ANSI ones refuse a path longer than MAX_PATH
// characters under Wine (ERROR_MORE_DATA), which a long section below a long profile name
// reaches, though the framework's calls, which open the key a name at a time, reach it.
HKEY CQvProfileItem::OpenRegistryPath(REGSAM access) const
{
    // Every location other than HKLM, including INI and none, opens under HKCU.
    HKEY root = m_nLocation == QV_PROFILE_HKLM ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    // A full path is taken from the root as it stands; otherwise the key is Software\Quorvel\<base
    // name>\<key path>.
    CString path = m_bFullPath ? m_strKeyPath : JoinKey(JoinKey(kProfileRoot, GetBaseName()), m_strKeyPath);
    // Sized with -1, so the count includes the terminating null, which the second call writes into
    // the string.
    std::wstring widePath(::MultiByteToWideChar(CP_ACP, 0, path, -1, NULL, 0), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, path, -1, &widePath[0], (int)widePath.size());
    HKEY key = NULL;
    LONG result;
    // Write access creates missing keys, while any other access only opens them, so a missing key
    // gives NULL.
    if (access == KEY_WRITE)
        result = ::RegCreateKeyExW(root, widePath.c_str(), 0, NULL, REG_OPTION_NON_VOLATILE, KEY_WRITE, NULL, &key,
                                   NULL);
    else
        result = ::RegOpenKeyExW(root, widePath.c_str(), 0, access, &key);
    return RegistryDone(result) ? key : NULL;
}

int CQvProfileItem::RegistryDone(LONG result)
{
    if (result == ERROR_SUCCESS)
        return 1;
    ::SetLastError((DWORD)result);
    return 0;
}

// An attached item takes its profile's base name. A detached item takes the application's profile
// name when it is an INI item or a registry key is set, and the application's name otherwise.
CString CQvProfileItem::GetBaseName() const
{
    if (m_pProfile != NULL)
        return m_pProfile->GetBaseName();
    CWinApp* app = AfxGetApp();
    if (app == NULL)
        return CString();
    if (m_nLocation == QV_PROFILE_INI || app->m_pszRegistryKey != NULL)
        return CString(app->m_pszProfileName);
    return CString(app->m_pszAppName);
}

// The INI section of an item: the first component of its key path.
CString CQvProfileItem::IniSection() const
{
    // Works on a copy, since ExtractPathHead cuts its argument.
    CString rest = m_strKeyPath;
    return ExtractPathHead(rest);
}
