// INI and registry access of the settings profile, without limits on text or name lengths.
#include "foundation/profile/QvProfileStore.h"

#include <string.h>

namespace {

const DWORD kFirstBufferSize = 256;
const DWORD kLongestRegistryName = 16384;
// How long an INI access waits for another process's access to the same file.
const DWORD kIniLockWait = 30000;

// The file the INI functions use for name: a bare file name lies in the Windows directory.
CString IniFilePath(const char* name)
{
    CString file = name != NULL ? name : "win.ini";
    char full[MAX_PATH];
    if (file.FindOneOf("\\/") < 0 && (file.GetLength() < 2 || file[1] != ':')) {
        UINT length = ::GetWindowsDirectoryA(full, MAX_PATH);
        if (length > 0 && length < MAX_PATH)
            return CString(full) + "\\" + file;
        return file;
    }
    DWORD length = ::GetFullPathNameA(file, MAX_PATH, full, NULL);
    return length > 0 && length < MAX_PATH ? CString(full) : file;
}

// The path the system gives an existing file or directory, with short (8.3) names written out
// and links followed; empty when it does not exist or the system cannot tell.
CString FinalPathOf(const char* path)
{
    HANDLE handle = ::CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, NULL);
    if (handle == INVALID_HANDLE_VALUE)
        return CString();
    CString final;
    DWORD size = MAX_PATH;
    for (int attempt = 0; attempt < 2; attempt++) {
        DWORD length = ::GetFinalPathNameByHandleA(handle, final.GetBufferSetLength((int)size), size, 0);
        final.ReleaseBuffer(length > 0 && length < size ? (int)length : 0);
        if (length < size)
            break;
        size = length + 1;
    }
    ::CloseHandle(handle);
    if (final.Left(8) == "\\\\?\\UNC\\")
        final = "\\" + final.Mid(7);
    else if (final.Left(4) == "\\\\?\\")
        final = final.Mid(4);
    return final;
}

// The real place of an INI file: the final path of the file, or of its folder followed by its
// name while it does not exist yet. Two spellings of one file (a short name, another case,
// forward slashes, a link to its folder) give one place.
CString IniFilePlace(const char* file)
{
    CString path = IniFilePath(file);
    CString final = FinalPathOf(path);
    if (!final.IsEmpty())
        return final;
    int slash = path.ReverseFind('\\');
    if (slash > 0) {
        final = FinalPathOf(path.Left(slash + 1));
        if (!final.IsEmpty())
            return (final.Right(1) == "\\" ? final : final + "\\") + path.Mid(slash + 1);
    }
    return path;
}

// The name of the lock of one INI file: a hash of its real place, without case.
CString IniLockName(const char* file)
{
    CString path = IniFilePlace(file);
    path.MakeUpper();
    unsigned long long hash = 14695981039346656037ULL;
    for (int i = 0; i < path.GetLength(); i++) {
        hash ^= (unsigned char)path[i];
        hash *= 1099511628211ULL;
    }
    CString name;
    name.Format("QvIniFile-%08lx%08lx", (unsigned long)(hash >> 32), (unsigned long)hash);
    return name;
}

// Serialises the accesses to one INI file between processes. The system's INI writer reads the
// whole file, changes it and writes it anew; a second process that reads or writes meanwhile sees
// the file empty or half-written and writes back what it saw, losing settings that neither
// touched. Each access holds a named mutex of the file.
class IniFileLock
{
public:
    explicit IniFileLock(const char* file) : m_mutex(::CreateMutexA(NULL, FALSE, IniLockName(file))), m_held(false)
    {
        if (m_mutex != NULL) {
            DWORD waited = ::WaitForSingleObject(m_mutex, kIniLockWait);
            m_held = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
        }
    }
    ~IniFileLock()
    {
        if (m_held)
            ::ReleaseMutex(m_mutex);
        if (m_mutex != NULL)
            ::CloseHandle(m_mutex);
    }
    IniFileLock(const IniFileLock&) = delete;
    IniFileLock& operator=(const IniFileLock&) = delete;

    // False when another process kept the file longer than the wait.
    bool Held() const { return m_held; }

private:
    HANDLE m_mutex;
    bool m_held;
};

// The system's write to one file, after letting go of the copy of the file that the system
// keeps in the process, so that it changes the file as it is: the copy is checked against the
// file's time of change, which misses a change that another process made within the same tick
// of the clock.
BOOL FreshIniWrite(const char* section, const char* key, const char* value, const char* file)
{
    ::WritePrivateProfileStringA(NULL, NULL, NULL, file);
    return ::WritePrivateProfileStringA(section, key, value, file);
}

// The system's write under the file's lock; 0 when the lock could not be had. The system's INI
// writer empties the file and writes it anew: a process that ends there (killed, crashed, the
// machine switched off) would leave the profile empty. The change therefore goes to a copy
// beside the file, which then replaces it in one step. Where the copy cannot be made or cannot
// replace the file (a read-only file, a file another program holds open), and for a profile of
// the Windows directory named without a path, the file is changed in place as before. A copy
// left by a process that ended midway is overwritten by the next write.
int LockedIniWrite(const char* section, const char* key, const char* value, const char* file)
{
    IniFileLock lock(file);
    if (!lock.Held()) {
        ::SetLastError(ERROR_TIMEOUT);
        return 0;
    }
    // A bare file name names a profile of the Windows directory, which the system may keep in
    // the registry (win.ini): it is written through the system alone.
    if (file == NULL || strpbrk(file, "\\/:") == NULL)
        return FreshIniWrite(section, key, value, file);
    CString path = IniFilePlace(file);
    CString staging = path + ".qvneu";
    DWORD attributes = ::GetFileAttributesA(path);
    bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    bool staged = exists ? (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0 &&
                               ::CopyFileA(path, staging, FALSE)
                         : ::DeleteFileA(staging) || ::GetLastError() == ERROR_FILE_NOT_FOUND;
    if (!staged)
        return FreshIniWrite(section, key, value, file);
    BOOL written = FreshIniWrite(section, key, value, staging);
    ::WritePrivateProfileStringA(NULL, NULL, NULL, staging);
    if (!written) {
        DWORD error = ::GetLastError();
        ::DeleteFileA(staging);
        ::SetLastError(error);
        return 0;
    }
    // A removal from a file that does not exist leaves no file to put in place.
    if (!exists && ::GetFileAttributesA(staging) == INVALID_FILE_ATTRIBUTES)
        return written;
    if (::MoveFileExA(staging, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ::WritePrivateProfileStringA(NULL, NULL, NULL, file);
        return written;
    }
    ::DeleteFileA(staging);
    return FreshIniWrite(section, key, value, file);
}

// Reads with GetPrivateProfileStringA until the buffer holds the whole answer. The call
// answers size - 1 for a cut text and size - 2 for a cut name list; Wine also drops the last
// character of a quoted text that just fills the buffer and answers size - 2 then. An answer
// below size - 2 is therefore complete.
std::vector<char> ReadIni(const char* section, const char* key, const char* defaultText, const char* file)
{
    std::vector<char> buffer(kFirstBufferSize);
    // A read that cannot have the lock reads anyway: it changes nothing.
    IniFileLock lock(file);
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
        return LockedIniWrite(section, key, NULL, file);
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
    return LockedIniWrite(section, key, stored, file);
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
