// CQVAppBase profile calls: integers, texts, numbers, colours and dates, routed to
// HKLM/HKCU "Software\Quorvel\<profile>\<section>" once SetProfileName ran, before that to
// the framework's INI profile.
#include "foundation/app/QVAPPBAS.h"
#include "foundation/profile/QvProfileItem.h"
#include "foundation/profile/QvProfileStore.h"

namespace {

const UINT kAppTitleString = 0xE000;

CString LongText(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

// The year of a stored date: one of one or two digits lies in the 1900s, as profiles with
// two-digit years hold it; a longer one (the writer's four digits, "0000" of the empty date among
// them) stands as written.
int StoredYear(const char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    int year = atoi(text);
    return year < 100 && strspn(text, "0123456789") <= 2 ? year + 1900 : year;
}

} // namespace

void CQVAppBase::SetProfileName(const char* registryKey, const char* profileName, int defaultLocation)
{
    CString name;
    if (profileName != NULL)
        name = profileName;
    else
        name.LoadString(kAppTitleString);
    SetRegistryKey(registryKey);
    m_nDefaultLocation = defaultLocation;
    free((void*)m_pszProfileName);
    m_pszProfileName = _strdup(name);
}

// "HKLM\section\entry" for the machine-wide store, "HKCU\section\entry" otherwise.
CString CQVAppBase::ItemPath(const char* section, const char* entry, int store) const
{
    if (store == QV_STORE_DEFAULT)
        store = m_nDefaultLocation == QV_STORE_MACHINE ? QV_STORE_MACHINE : QV_STORE_USER;
    CString path = store == QV_STORE_MACHINE ? "HKLM\\" : "HKCU\\";
    return path + (section ? section : "") + "\\" + (entry ? entry : "");
}

// Read as the profile reads, which sees another process's save at once, and as the framework's
// INI read converts; written under the profile's lock.
UINT CQVAppBase::GetProfileIntA(LPCTSTR section, LPCTSTR entry, int defaultValue)
{
    return HasRegistryKey() ? CWinApp::GetProfileIntA(section, entry, defaultValue)
                            : QvReadIniInt(section, entry, defaultValue, m_pszProfileName);
}

BOOL CQVAppBase::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value)
{
    return HasRegistryKey() ? CWinApp::WriteProfileInt(section, entry, value)
                            : QvWriteIniText(section, entry, LongText(value), m_pszProfileName);
}

CString CQVAppBase::GetProfileStringA(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue)
{
    return HasRegistryKey() ? CWinApp::GetProfileStringA(section, entry, defaultValue)
                            : QvReadIniText(section, entry, defaultValue, m_pszProfileName);
}

BOOL CQVAppBase::WriteProfileStringA(LPCTSTR section, LPCTSTR entry, LPCTSTR value)
{
    return HasRegistryKey() ? CWinApp::WriteProfileStringA(section, entry, value)
                            : QvWriteIniText(section, entry, value, m_pszProfileName);
}

UINT CQVAppBase::GetProfileIntA(const char* section, const char* entry, int defaultValue, int store)
{
    if (!HasRegistryKey())
        return CQVAppBase::GetProfileIntA(section, entry, defaultValue);
    CQvProfileInt item(ItemPath(section, entry, store), defaultValue, 1);
    return (UINT)(long)item;
}

int CQVAppBase::WriteProfileInt(const char* section, const char* entry, int value, int store)
{
    if (!HasRegistryKey())
        return CQVAppBase::WriteProfileInt(section, entry, value);
    CQvProfileInt item(ItemPath(section, entry, store), 0, 0);
    item = (long)value;
    return item.Save();
}

CString CQVAppBase::GetProfileStringA(const char* section, const char* entry, const char* defaultValue, int store)
{
    if (!HasRegistryKey())
        return CQVAppBase::GetProfileStringA(section, entry, defaultValue);
    CQvProfileString item(ItemPath(section, entry, store), defaultValue, 1);
    return CString((const char*)item);
}

int CQVAppBase::WriteProfileStringA(const char* section, const char* entry, const char* value, int store)
{
    if (!HasRegistryKey())
        return CQVAppBase::WriteProfileStringA(section, entry, value);
    CQvProfileString item(ItemPath(section, entry, store), NULL, 0);
    item = value ? value : "";
    return item.Save();
}

long CQVAppBase::GetProfileLong(const char* section, const char* entry, long defaultValue, int store)
{
    CString text = GetProfileStringA(section, entry, "", store);
    return text.IsEmpty() ? defaultValue : atol(text);
}

int CQVAppBase::WriteProfileLong(const char* section, const char* entry, long value, int store)
{
    return WriteProfileStringA(section, entry, LongText(value), store);
}

double CQVAppBase::GetProfileFloat(const char* section, const char* entry, double defaultValue, int store)
{
    CString text = GetProfileStringA(section, entry, "", store);
    return text.IsEmpty() ? defaultValue : atof(text);
}

int CQVAppBase::WriteProfileFloat(const char* section, const char* entry, double value, int store)
{
    CString text;
    text.Format("%lf", value);
    return WriteProfileStringA(section, entry, text, store);
}

COLORREF CQVAppBase::GetProfileColorref(const char* section, const char* entry, COLORREF defaultValue, int store)
{
    CString text = GetProfileStringA(section, entry, NULL, store);
    return text.IsEmpty() ? defaultValue : (COLORREF)atol(text);
}

int CQVAppBase::WriteProfileColorref(const char* section, const char* entry, COLORREF value, int store)
{
    return WriteProfileStringA(section, entry, LongText((long)value), store);
}

QV_DATE CQVAppBase::GetProfileDate(const char* section, const char* entry, QV_DATE defaultValue, int store)
{
    CString text = GetProfileStringA(section, entry, "", store);
    if (text.IsEmpty())
        return defaultValue;
    int firstDot = text.Find('.');
    int secondDot = firstDot < 0 ? -1 : text.Find('.', firstDot + 1);
    if (secondDot < 0)
        return 0;
    int year = StoredYear(text.Mid(secondDot + 1));
    return CDate((short)atoi(text.Left(firstDot)), (short)atoi(text.Mid(firstDot + 1)), (short)year);
}

CDate CQVAppBase::GetProfileDate(const char* section, const char* entry, CDate defaultValue, int store)
{
    return CDate(GetProfileDate(section, entry, (QV_DATE)defaultValue, store));
}

int CQVAppBase::WriteProfileDate(const char* section, const char* entry, QV_DATE value, int store)
{
    char text[QV_DATE_STRLEN + 1];
    CDate(value).String(text, QV_DATE_FULLYEAR);
    return WriteProfileStringA(section, entry, text, store);
}

int CQVAppBase::WriteProfileDate(const char* section, const char* entry, CDate value, int store)
{
    return WriteProfileDate(section, entry, (QV_DATE)value, store);
}
