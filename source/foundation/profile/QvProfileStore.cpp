// INI and registry access of the settings profile, without limits on text or name lengths.
#include "foundation/profile/QvProfileStore.h"

#include "foundation/profile/QvIniFile.h"

#include <string.h>

#include <string>

namespace {

const DWORD kFirstBufferSize = 256;
const DWORD kLongestRegistryName = 16384;
const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// A file that another program creates at the moment this process creates it is then changed.
const int kCreateAttempts = 2;

// The system's write to one file, after letting go of the copy of the file that the system
// keeps in the process, so that it changes the file as it is: the copy is checked against the
// file's time of change, which misses a change that another process made within the same tick
// of the clock.
BOOL FreshIniWrite(const char* section, const char* key, const char* value, const char* file)
{
    ::WritePrivateProfileStringA(NULL, NULL, NULL, file);
    return ::WritePrivateProfileStringA(section, key, value, file);
}

// The system's write on the file itself, marked as a change for the reads that take no lock.
BOOL SystemWriteInPlace(CQvIniFile::Lock& lock, const char* section, const char* key, const char* value,
                        const char* file)
{
    lock.BeginChange();
    BOOL written = FreshIniWrite(section, key, value, file);
    lock.EndChange();
    return written;
}

// Keeps the system's error of a failed step while the step's leftovers are cleared away.
class ErrorKeeper {
public:
    ErrorKeeper() : m_error(::GetLastError()) {}
    ~ErrorKeeper() { ::SetLastError(m_error); }

private:
    DWORD m_error;
};

// The bytes of an open file from its start.
bool ReadAll(HANDLE handle, std::string& bytes)
{
    bytes.clear();
    if (::SetFilePointer(handle, 0, NULL, FILE_BEGIN) != 0)
        return false;
    char block[16384];
    for (;;) {
        DWORD read = 0;
        if (!::ReadFile(handle, block, sizeof(block), &read, NULL))
            return false;
        if (read == 0)
            return true;
        bytes.append(block, read);
    }
}

bool WriteAt(HANDLE handle, const std::string& bytes, size_t length)
{
    DWORD written = 0;
    return ::SetFilePointer(handle, 0, NULL, FILE_BEGIN) == 0 &&
           ::WriteFile(handle, bytes.data(), (DWORD)bytes.size(), &written, NULL) && written == bytes.size() &&
           ::SetFilePointer(handle, (LONG)length, NULL, FILE_BEGIN) == (DWORD)length && ::SetEndOfFile(handle);
}

// Puts bytes in the place of the file's old bytes in one write. Shorter bytes are padded with
// blanks to the old length before the file is cut, so that a process ending between the two
// leaves blanks behind the settings, not the end of the old ones. A write the system refuses
// (a full disk) puts the old bytes back.
bool Overwrite(HANDLE handle, const std::string& bytes, const std::string& old)
{
    std::string padded = bytes;
    if (padded.size() < old.size())
        padded.append(old.size() - padded.size(), ' ');
    if (WriteAt(handle, padded, bytes.size()))
        return true;
    ErrorKeeper error;
    WriteAt(handle, old, old.size());
    return false;
}

// A new file at path holding bytes; false (with the system's error) when it cannot be made.
bool WriteNewFile(const CString& path, const std::string& bytes)
{
    HANDLE handle = ::CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool ok = ::WriteFile(handle, bytes.data(), (DWORD)bytes.size(), &written, NULL) && written == bytes.size();
    ErrorKeeper error;
    ::CloseHandle(handle);
    if (!ok)
        ::DeleteFileA(path);
    return ok;
}

// The bytes the system wrote into the scratch file, which goes with the reading. The system
// keeps a copy of the scratch file too, checked against its time of change: it is let go, so
// that the next scratch file of the same name is read as it is.
bool TakeScratch(const CString& scratch, std::string& bytes)
{
    HANDLE handle = ::CreateFileA(scratch, GENERIC_READ | DELETE, kShareAll, NULL, OPEN_EXISTING,
                                  FILE_FLAG_DELETE_ON_CLOSE, NULL);
    bool ok = handle != INVALID_HANDLE_VALUE && ReadAll(handle, bytes);
    ErrorKeeper error;
    if (handle != INVALID_HANDLE_VALUE)
        ::CloseHandle(handle);
    else
        ::DeleteFileA(scratch);
    ::WritePrivateProfileStringA(NULL, NULL, NULL, scratch);
    return ok;
}

// Changes an existing profile, open through handle for reading and writing. The system's
// writer empties a file and writes it anew, so a process that ends amid it (killed, crashed)
// would leave the profile empty. The system therefore writes the change into a scratch copy of
// the profile's bytes beside it, and the result replaces the profile's bytes in one write. The
// file itself stays: its other names (hard links) see every save, and its security, owner,
// attributes, time of creation and identity stay as they were. Where no scratch file can be
// made (a folder without the right to create files), the system changes the file in place.
BOOL ChangeInPlace(CQvIniFile::Lock& lock, HANDLE handle, const char* section, const char* key, const char* value,
                   const CString& path)
{
    std::string old;
    FILETIME before;
    if (!ReadAll(handle, old) || !::GetFileTime(handle, NULL, NULL, &before))
        return FALSE;
    CString scratch = path + ".qvneu";
    if (!WriteNewFile(scratch, old))
        return SystemWriteInPlace(lock, section, key, value, path);
    BOOL written = ::WritePrivateProfileStringA(section, key, value, scratch);
    std::string changed;
    {
        ErrorKeeper error;
        bool taken = TakeScratch(scratch, changed);
        if (written && !taken)
            return FALSE;
    }
    if (!written)
        return FALSE;
    lock.BeginChange();
    bool overwritten = Overwrite(handle, changed, old);
    lock.EndChange();
    // The system's copy of the profile in this process is checked against the time of change,
    // which a file system of coarse times may leave as it was: the copy is let go then.
    FILETIME changedAt;
    if (overwritten && ::GetFileTime(handle, NULL, NULL, &changedAt) &&
        ::CompareFileTime(&changedAt, &before) == 0)
        ::WritePrivateProfileStringA(NULL, NULL, NULL, path);
    return overwritten;
}

// Makes a profile that does not exist yet: the system writes it at a scratch place, from which
// it moves to its name in one step. ERROR_ALREADY_EXISTS when another program made the file
// meanwhile.
BOOL Create(const char* section, const char* key, const char* value, const CString& path)
{
    CString scratch = path + ".qvneu";
    BOOL written = FreshIniWrite(section, key, value, scratch);
    {
        ErrorKeeper error;
        ::WritePrivateProfileStringA(NULL, NULL, NULL, scratch);
        if (!written)
            ::DeleteFileA(scratch);
    }
    // A removal from a file that does not exist leaves no file to put in place.
    if (!written || ::GetFileAttributesA(scratch) == INVALID_FILE_ATTRIBUTES)
        return written;
    if (::MoveFileExA(scratch, path, MOVEFILE_WRITE_THROUGH))
        return written;
    ErrorKeeper error;
    ::DeleteFileA(scratch);
    return FALSE;
}

// The write under the lock of the file the process took path for. When the file there is
// another (made, removed or replaced since the process worked out its lock), its own lock is
// taken as well, so that the processes that know it as it is now wait for this write.
BOOL WriteUnderLock(CQvIniFile& ini, CQvIniFile::Lock& lock, const char* section, const char* key,
                    const char* value, const char* file, int attempt)
{
    HANDLE handle = ::CreateFileA(ini.Path(), GENERIC_READ | GENERIC_WRITE, kShareAll, NULL, OPEN_EXISTING, 0, NULL);
    bool exists = handle != INVALID_HANDLE_VALUE;
    // A file that is there but cannot be opened (held by a program that shares no writing, a
    // folder, no right to write) is refused with the system's reason.
    if (!exists && ::GetLastError() != ERROR_FILE_NOT_FOUND)
        return FALSE;
    if (exists ? !ini.IsFile(handle) : ini.Exists()) {
        if (handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle);
        CQvIniFile& current = CQvIniFile::Renew(file);
        CQvIniFile::Lock currentLock(current);
        if (!currentLock.Held()) {
            ::SetLastError(ERROR_TIMEOUT);
            return FALSE;
        }
        return WriteUnderLock(current, currentLock, section, key, value, file, attempt);
    }
    if (!exists) {
        BOOL created = Create(section, key, value, ini.Path());
        if (created || ::GetLastError() != ERROR_ALREADY_EXISTS || attempt + 1 >= kCreateAttempts)
            return created;
        return WriteUnderLock(ini, lock, section, key, value, file, attempt + 1);
    }
    BOOL written = ChangeInPlace(lock, handle, section, key, value, ini.Path());
    ErrorKeeper error;
    ::CloseHandle(handle);
    return written;
}

// The system's write under the file's lock; 0 with the system's reason when it is refused, and
// with ERROR_TIMEOUT when another process holds the file for more than half a minute.
int LockedIniWrite(const char* section, const char* key, const char* value, const char* file)
{
    CQvIniFile& ini = CQvIniFile::Of(file);
    BOOL written = FALSE;
    DWORD error = ERROR_TIMEOUT;
    {
        CQvIniFile::Lock lock(ini);
        if (lock.Held()) {
            // A bare file name names a profile of the Windows directory, which the system may keep
            // in the registry (win.ini): it is written through the system alone.
            written = file == NULL || strpbrk(file, "\\/:") == NULL
                          ? SystemWriteInPlace(lock, section, key, value, file)
                          : WriteUnderLock(ini, lock, section, key, value, file, 0);
            error = ::GetLastError();
        }
    }
    ::SetLastError(written ? ERROR_SUCCESS : error);
    return written;
}

// The system's read, until the buffer holds the whole answer. The call answers size - 1 for a
// cut text and size - 2 for a cut name list; Wine also drops the last character of a quoted
// text that just fills the buffer and answers size - 2 then. An answer below size - 2 is
// therefore complete.
std::vector<char> SystemRead(const char* section, const char* key, const char* defaultText, const char* file)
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

// A read takes no lock: a save replaces the file's bytes in one write, and the system reads the
// file in one. Only when a change in place ran while the system read (the count of changes moved
// on) may the system have read, and kept, a half-written file: the read is then made again under
// the lock, after letting go of the system's copy.
std::vector<char> ReadIni(const char* section, const char* key, const char* defaultText, const char* file)
{
    CQvIniFile& ini = CQvIniFile::Of(file);
    LONG before = ini.Changes();
    if ((before & 1) == 0) {
        std::vector<char> answer = SystemRead(section, key, defaultText, file);
        if (ini.Changes() == before)
            return answer;
    }
    // A read that cannot have the lock reads anyway: it changes nothing.
    CQvIniFile::Lock lock(ini);
    ::WritePrivateProfileStringA(NULL, NULL, NULL, file);
    return SystemRead(section, key, defaultText, file);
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
