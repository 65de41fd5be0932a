// CQVAppBase: values in the global INI files of m_strGlobalIniDir.
#include "foundation/app/QVAPPBAS.h"
#include "foundation/profile/QvProfileStore.h"

namespace {

const int kLongTextSize = 32;

} // namespace

CString CQVAppBase::GlobalIniFile(const char* file) const
{
    CString path = m_strGlobalIniDir;
    if (path.IsEmpty() || path[path.GetLength() - 1] != '\\')
        path += '\\';
    return path + (file ? file : "");
}

long CQVAppBase::GetGlobalLong(const char* file, const char* section, const char* key, long defaultValue)
{
    char defaultText[kLongTextSize];
    snprintf(defaultText, sizeof(defaultText), "%ld", defaultValue);
    // Read as the profile reads, which sees another process's save at once; cut as the system's
    // read into a buffer of this size cuts.
    CString text = QvReadIniText(section, key, defaultText, GlobalIniFile(file)).Left(kLongTextSize - 1);
    return !text.IsEmpty() ? atol(text) : defaultValue;
}

int CQVAppBase::WriteGlobalLong(const char* file, const char* section, const char* key, long value)
{
    char text[kLongTextSize];
    snprintf(text, sizeof(text), "%ld", value);
    return QvWriteIniText(section, key, text, GlobalIniFile(file));
}

CString CQVAppBase::GetGlobalString(const char* file, const char* section, const char* key, const char* defaultValue)
{
    return QvReadIniText(section, key, defaultValue, GlobalIniFile(file));
}

int CQVAppBase::WriteGlobalString(const char* file, const char* section, const char* key, const char* value)
{
    return QvWriteIniText(section, key, value, GlobalIniFile(file));
}
