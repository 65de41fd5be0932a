// CQvProfileStrBase: a setting kept as text in the registry (REG_SZ) or an INI file.
#include "foundation/QvProfileItem.h"

#include <vector>

IMPLEMENT_DYNCREATE(CQvProfileStrBase, CQvProfileItem)

namespace {

const int kIniTextSize = 256;
const char kInvalidValue[] = "~~~~INVALID_VALUE~~~~";

// Reads a value of any length and type as text; false when it is missing.
bool QueryText(HKEY key, const char* name, CString& text)
{
    DWORD size = 0;
    if (::RegQueryValueExA(key, name, NULL, NULL, NULL, &size) != ERROR_SUCCESS)
        return false;
    std::vector<char> buffer(size + 1);
    if (::RegQueryValueExA(key, name, NULL, NULL, (BYTE*)buffer.data(), &size) != ERROR_SUCCESS)
        return false;
    buffer[size < buffer.size() ? size : buffer.size() - 1] = '\0';
    text = buffer.data();
    return true;
}

} // namespace

CQvProfileStrBase::CQvProfileStrBase(const char* path, int autoFlag) : CQvProfileItem(path, autoFlag) {}

int CQvProfileStrBase::SetDefaultValue(const char* text)
{
    if (text != NULL)
        m_strDefault = text;
    return 1;
}

CString CQvProfileStrBase::operator=(const char* text)
{
    if (text != NULL)
        m_strValue = text;
    if (m_bAuto)
        Save();
    return m_strValue;
}

CQvProfileStrBase::operator const char*()
{
    if (m_bAuto)
        Load();
    return m_strValue;
}

int CQvProfileStrBase::Load()
{
    if (IsRegistry()) {
        HKEY key = OpenRegistryPath(KEY_READ);
        bool ok = key != NULL && QueryText(key, m_strValueName, m_strValue);
        if (key != NULL)
            ::RegCloseKey(key);
        if (!ok)
            m_strValue = m_strDefault;
        return ok ? 1 : 0;
    }
    if (m_nLocation == QV_PROFILE_INI) {
        char text[kIniTextSize] = "";
        ::GetPrivateProfileStringA(IniSection(), m_strValueName, m_strDefault, text, sizeof(text), GetBaseName());
        m_strValue = text;
        return m_strValue.IsEmpty() ? 0 : 1;
    }
    return 0;
}

int CQvProfileStrBase::Save()
{
    if (IsRegistry()) {
        HKEY key = OpenRegistryPath(KEY_WRITE);
        if (key == NULL)
            return 0;
        LONG result = ::RegSetValueExA(key, m_strValueName, 0, REG_SZ, (const BYTE*)(const char*)m_strValue,
                                       m_strValue.GetLength() + 1);
        ::RegCloseKey(key);
        return result == ERROR_SUCCESS ? 1 : 0;
    }
    if (m_nLocation == QV_PROFILE_INI)
        return ::WritePrivateProfileStringA(IniSection(), m_strValueName, m_strValue, GetBaseName());
    return 0;
}

int CQvProfileStrBase::Exists()
{
    CString savedDefault = m_strDefault;
    CString savedValue = m_strValue;
    m_strDefault = kInvalidValue;
    int exists = Load() && m_strValue != kInvalidValue;
    m_strDefault = savedDefault;
    m_strValue = savedValue;
    return exists;
}
