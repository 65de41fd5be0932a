// CWinApp profile: HKCU\Software\<key>\<profile name>\<section> once a registry key is
// set, otherwise the INI file m_pszProfileName.
#include "wndstate.h"
#include <vector>

namespace {

// Closes a registry key when it leaves scope.
class CRegKeyGuard {
public:
    explicit CRegKeyGuard(HKEY hKey) : m_hKey(hKey) {}
    ~CRegKeyGuard()
    {
        if (m_hKey != NULL) ::RegCloseKey(m_hKey);
    }
    HKEY Get() const { return m_hKey; }

    CRegKeyGuard(const CRegKeyGuard&) = delete;
    CRegKeyGuard& operator=(const CRegKeyGuard&) = delete;

private:
    HKEY m_hKey;
};

HKEY CreateSubKey(HKEY hParent, LPCTSTR lpszName)
{
    HKEY hKey = NULL;
    DWORD dwDisposition = 0;
    if (hParent == NULL ||
        ::RegCreateKeyEx(hParent, lpszName, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, NULL, &hKey,
                         &dwDisposition) != ERROR_SUCCESS)
        return NULL;
    return hKey;
}

// Binary values in the INI file: two letters per byte, 'A' plus the low, then the high nibble.
CString EncodeBinary(const BYTE* pData, UINT nBytes)
{
    CString strText;
    LPTSTR p = strText.GetBufferSetLength((int)nBytes * 2);
    for (UINT i = 0; i < nBytes; ++i) {
        p[i * 2] = (TCHAR)((pData[i] & 0x0F) + 'A');
        p[i * 2 + 1] = (TCHAR)(((pData[i] >> 4) & 0x0F) + 'A');
    }
    strText.ReleaseBuffer((int)nBytes * 2);
    return strText;
}

BOOL DecodeBinary(const CString& strText, LPBYTE* ppData, UINT* pBytes)
{
    int nLen = strText.GetLength();
    if (nLen == 0 || (nLen % 2) != 0) return FALSE;
    UINT nBytes = (UINT)nLen / 2;
    BYTE* pData = new BYTE[nBytes];
    for (UINT i = 0; i < nBytes; ++i)
        pData[i] = (BYTE)(((strText[(int)(i * 2 + 1)] - 'A') << 4) | (strText[(int)(i * 2)] - 'A'));
    *ppData = pData;
    *pBytes = nBytes;
    return TRUE;
}

// The whole value of an INI entry, however long. The reader answers size - 1 for a cut text;
// for a quoted text that just fills the buffer it drops the last character and answers
// size - 2, so only an answer below size - 2 is surely complete.
CString ReadIniString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault, LPCTSTR lpszFile)
{
    std::vector<char> buffer(256);
    for (;;) {
        DWORD nRead = ::GetPrivateProfileString(lpszSection, lpszEntry, lpszDefault != NULL ? lpszDefault : "",
                                                &buffer[0], (DWORD)buffer.size(), lpszFile);
        if (nRead + 2 < buffer.size()) return CString(&buffer[0]);
        buffer.resize(buffer.size() * 2);
    }
}

// Reads a registry value of any size into bytes (with a zero after them) and its type; FALSE
// when it is missing.
BOOL QueryAnyValue(HKEY hKey, LPCTSTR lpszEntry, DWORD& dwType, std::vector<BYTE>& data)
{
    DWORD dwCount = 0;
    if (hKey == NULL || ::RegQueryValueEx(hKey, lpszEntry, NULL, &dwType, NULL, &dwCount) != ERROR_SUCCESS)
        return FALSE;
    data.assign(dwCount + 1, 0);
    return ::RegQueryValueEx(hKey, lpszEntry, NULL, &dwType, &data[0], &dwCount) == ERROR_SUCCESS;
}

// Reads a registry value of any size into bytes; FALSE when missing or of another type.
BOOL QueryValue(HKEY hKey, LPCTSTR lpszEntry, DWORD dwWantedType, std::vector<BYTE>& data)
{
    DWORD dwType = REG_NONE;
    return QueryAnyValue(hKey, lpszEntry, dwType, data) && dwType == dwWantedType;
}

// A REG_DWORD, written by WriteProfileInt.
BOOL IsDword(DWORD dwType, const std::vector<BYTE>& data)
{
    return dwType == REG_DWORD && data.size() == sizeof(DWORD) + 1;
}

// A decimal text's number as the INI reader converts it: blanks before it skipped, a sign, the
// digits up to the first other character, taken modulo 2^32, so that the text of an unsigned
// number above INT_MAX reads as that number.
int DecimalOf(const char* p)
{
    while (*p != '\0' && (unsigned char)*p <= ' ') ++p;
    bool bNegative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    DWORD dwValue = 0;
    for (; *p >= '0' && *p <= '9'; ++p) dwValue = dwValue * 10 + (DWORD)(*p - '0');
    return (int)(bNegative ? 0u - dwValue : dwValue);
}

// A number is kept as a REG_DWORD or as its decimal text (the application's other profile calls
// keep numbers so, as an INI profile does); FALSE for an empty text or another type.
BOOL NumberOf(DWORD dwType, const std::vector<BYTE>& data, int& nValue)
{
    if (IsDword(dwType, data)) {
        memcpy(&nValue, &data[0], sizeof(DWORD));
        return TRUE;
    }
    const char* pszText = reinterpret_cast<const char*>(&data[0]);
    if (dwType != REG_SZ || *pszText == '\0') return FALSE;
    nValue = DecimalOf(pszText);
    return TRUE;
}

} // namespace

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    ReplaceString(m_pszRegistryKey, lpszRegistryKey);
    // In the registry the profile is named after the application.
    ReplaceString(m_pszProfileName, m_pszAppName);
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    CString strKey;
    strKey.LoadString(nIDRegistryKey);
    SetRegistryKey(strKey);
}

HKEY CWinApp::GetAppRegistryKey()
{
    if (m_pszRegistryKey == NULL || m_pszProfileName == NULL) return NULL;
    HKEY hSoftKey = NULL;
    if (::RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_READ | KEY_WRITE, &hSoftKey) != ERROR_SUCCESS)
        return NULL;
    CRegKeyGuard softKey(hSoftKey);
    CRegKeyGuard companyKey(CreateSubKey(softKey.Get(), m_pszRegistryKey));
    return CreateSubKey(companyKey.Get(), m_pszProfileName);
}

HKEY CWinApp::GetSectionKey(LPCTSTR lpszSection)
{
    CRegKeyGuard appKey(GetAppRegistryKey());
    return CreateSubKey(appKey.Get(), lpszSection);
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    if (m_pszRegistryKey == NULL) return ::GetPrivateProfileInt(lpszSection, lpszEntry, nDefault, m_pszProfileName);
    CRegKeyGuard key(GetSectionKey(lpszSection));
    DWORD dwType = REG_NONE;
    std::vector<BYTE> data;
    int nValue = nDefault;
    if (!QueryAnyValue(key.Get(), lpszEntry, dwType, data) || !NumberOf(dwType, data, nValue)) return (UINT)nDefault;
    return (UINT)nValue;
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    if (m_pszRegistryKey == NULL) {
        char szValue[16];
        wsprintf(szValue, "%d", nValue);
        return ::WritePrivateProfileString(lpszSection, lpszEntry, szValue, m_pszProfileName);
    }
    CRegKeyGuard key(GetSectionKey(lpszSection));
    DWORD dwValue = (DWORD)nValue;
    return key.Get() != NULL && ::RegSetValueEx(key.Get(), lpszEntry, 0, REG_DWORD, (const BYTE*)&dwValue,
                                                sizeof(dwValue)) == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    if (m_pszRegistryKey == NULL) return ReadIniString(lpszSection, lpszEntry, lpszDefault, m_pszProfileName);
    CRegKeyGuard key(GetSectionKey(lpszSection));
    DWORD dwType = REG_NONE;
    std::vector<BYTE> data;
    CString strDefault(lpszDefault != NULL ? lpszDefault : "");
    if (!QueryAnyValue(key.Get(), lpszEntry, dwType, data)) return strDefault;
    if (dwType == REG_SZ) return CString(reinterpret_cast<const char*>(&data[0]));
    // A number written by WriteProfileInt reads as its text, as it does from an INI profile.
    int nValue = 0;
    if (!IsDword(dwType, data) || !NumberOf(dwType, data, nValue)) return strDefault;
    CString strNumber;
    strNumber.Format("%d", nValue);
    return strNumber;
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    if (m_pszRegistryKey == NULL)
        return ::WritePrivateProfileString(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
    if (lpszEntry == NULL) {
        // No entry: remove the whole section.
        CRegKeyGuard appKey(GetAppRegistryKey());
        return appKey.Get() != NULL && ::RegDeleteKey(appKey.Get(), lpszSection) == ERROR_SUCCESS;
    }
    CRegKeyGuard key(GetSectionKey(lpszSection));
    if (key.Get() == NULL) return FALSE;
    if (lpszValue == NULL) return ::RegDeleteValue(key.Get(), lpszEntry) == ERROR_SUCCESS;
    return ::RegSetValueEx(key.Get(), lpszEntry, 0, REG_SZ, (const BYTE*)lpszValue,
                           (DWORD)(lstrlen(lpszValue) + 1)) == ERROR_SUCCESS;
}

BOOL CWinApp::GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes)
{
    *ppData = NULL;
    *pBytes = 0;
    if (m_pszRegistryKey == NULL)
        return DecodeBinary(GetProfileString(lpszSection, lpszEntry, NULL), ppData, pBytes);
    CRegKeyGuard key(GetSectionKey(lpszSection));
    std::vector<BYTE> data;
    if (!QueryValue(key.Get(), lpszEntry, REG_BINARY, data)) return FALSE;
    UINT nBytes = (UINT)data.size() - 1;
    *ppData = new BYTE[nBytes > 0 ? nBytes : 1];
    if (nBytes > 0) memcpy(*ppData, &data[0], nBytes);
    *pBytes = nBytes;
    return TRUE;
}

BOOL CWinApp::WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes)
{
    if (m_pszRegistryKey == NULL)
        return WriteProfileString(lpszSection, lpszEntry, EncodeBinary(pData, nBytes));
    CRegKeyGuard key(GetSectionKey(lpszSection));
    return key.Get() != NULL && ::RegSetValueEx(key.Get(), lpszEntry, 0, REG_BINARY, pData, nBytes) == ERROR_SUCCESS;
}
