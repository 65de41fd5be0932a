// INI and registry access of the settings profile, without limits on text or name lengths.
#include "foundation/profile/QvProfileStore.h"

#include <string.h>

namespace {

const DWORD kFirstBufferSize = 256;
const DWORD kLongestRegistryName = 16384;

// Reads with GetPrivateProfileStringA until the buffer holds the whole answer. The call
// answers size - 1 for a cut text and size - 2 for a cut name list; Wine also drops the last
// character of a quoted text that just fills the buffer and answers size - 2 then. An answer
// below size - 2 is therefore complete.
std::vector<char> ReadIni(const char* section, const char* key, const char* defaultText, const char* file)
{
    std::vector<char> buffer(kFirstBufferSize);
    for (;;) {
        DWORD read = ::GetPrivateProfileStringA(section, key, defaultText ? defaultText : "", buffer.data(),
                                                (DWORD)buffer.size(), file);
        if (read + 2 < buffer.size())
            return buffer;
        buffer.assign(buffer.size() * 2, '\0');
    }
}

// Characters the INI reader strips from both ends of a value.
bool IsIniBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a';
}

bool IsQuote(char c)
{
    return c == '"' || c == '\'';
}

// True when the reader would not give the value back as it stands.
bool NeedsQuotes(const CString& value)
{
    int length = value.GetLength();
    if (length == 0)
        return false;
    if (IsIniBlank(value[0]) || IsIniBlank(value[length - 1]))
        return true;
    return length >= 2 && IsQuote(value[0]) && value[length - 1] == value[0];
}

// A section or key name the INI file holds as it stands: not empty, without a line end or "=".
bool IsIniName(const char* name)
{
    return name != NULL && *name != '\0' && strpbrk(name, "\r\n=") == NULL;
}

} // namespace

CString QvReadIniText(const char* section, const char* key, const char* defaultText, const char* file)
{
    return CString(ReadIni(section, key, defaultText, file).data());
}

std::vector<CString> QvReadIniNames(const char* section, const char* file)
{
    std::vector<char> list = ReadIni(section, NULL, "", file);
    std::vector<CString> names;
    for (const char* p = list.data(); *p != '\0'; p += strlen(p) + 1)
        names.push_back(p);
    return names;
}

int QvWriteIniText(const char* section, const char* key, const char* value, const char* file)
{
    // A null key (removing the whole section) is the only name that may be missing.
    if (!IsIniName(section) || (key != NULL && !IsIniName(key))) {
        ::SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    if (value == NULL)
        return ::WritePrivateProfileStringA(section, key, NULL, file);
    CString stored(value);
    if (stored.FindOneOf("\r\n") >= 0) {
        ::SetLastError(ERROR_INVALID_DATA);
        return 0;
    }
    if (NeedsQuotes(stored))
        stored = "\"" + stored + "\"";
    if (stored.GetLength() > QV_INI_MAX_TEXT) {
        ::SetLastError(ERROR_BAD_LENGTH);
        return 0;
    }
    return ::WritePrivateProfileStringA(section, key, stored, file);
}

bool QvEnumRegistryName(HKEY key, DWORD index, int values, CString& name)
{
    for (DWORD size = kFirstBufferSize; size <= kLongestRegistryName * 2; size *= 2) {
        DWORD length = size;
        char* buffer = name.GetBufferSetLength((int)size);
        LONG result = values ? ::RegEnumValueA(key, index, buffer, &length, NULL, NULL, NULL, NULL)
                             : ::RegEnumKeyExA(key, index, buffer, &length, NULL, NULL, NULL, NULL);
        name.ReleaseBuffer(result == ERROR_SUCCESS ? (int)length : 0);
        if (result != ERROR_MORE_DATA)
            return result == ERROR_SUCCESS;
    }
    return false;
}
