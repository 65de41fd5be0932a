// CQvProfileStrBase: a setting kept as text in the registry (REG_SZ) or an INI file.
#include "foundation/profile/QvProfileItem.h"
#include "foundation/profile/QvProfileStore.h"

#include <vector>

IMPLEMENT_DYNCREATE(CQvProfileStrBase, CQvProfileItem)

namespace {

const char kInvalidValue[] = "~~~~INVALID_VALUE~~~~";

// Reads a value of any length as text; false when it is missing. A REG_DWORD gives its number
// in the text form of the integer items; any other type gives its bytes up to the first zero.
bool QueryText(HKEY key, const char* name, CString& text)
{
    DWORD size = 0;
    if (::RegQueryValueExA(key, name, NULL, NULL, NULL, &size) != ERROR_SUCCESS)
        return false;
    std::vector<char> buffer(size + 1);
    DWORD type = REG_NONE;
    if (::RegQueryValueExA(key, name, NULL, &type, (BYTE*)buffer.data(), &size) != ERROR_SUCCESS)
        return false;
    if (type == REG_DWORD && size == sizeof(DWORD)) {
        LONG number;
        memcpy(&number, buffer.data(), sizeof(number));
        text.Format("%ld", number);
        return true;
    }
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
        m_strValue = QvReadIniText(IniSection(), m_strValueName, m_strDefault, GetBaseName());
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
        return RegistryDone(result);
    }
    if (m_nLocation == QV_PROFILE_INI)
        return QvWriteIniText(IniSection(), m_strValueName, m_strValue, GetBaseName());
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
