// INI and registry access of the settings profile, without limits on text or name lengths.
#include "foundation/profile/QvProfileStore.h"

#include "foundation/profile/QvIniSave.h"

#include <string.h>

#include <string>

namespace {

const DWORD kFirstBufferSize = 256;
const DWORD kLongestRegistryName = 16384;
// How often a write looks at the file under its name, where another program makes or replaces
// it meanwhile each time, before it gives up.
const int kLooks = 10;

// Makes the empty file of a profile that does not exist yet, which the write then changes as
// any other; true also when another program made it meanwhile. (A profile written whole at a
// scratch place and moved to its name would need a scratch name in the profile's folder, which
// does not fit there at the longest paths the system's INI functions take.)
bool MakeEmpty(const CString& path)
{
    HANDLE handle = ::CreateFileA(path, GENERIC_WRITE, CQvIniFile::kShareAll, NULL, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                  NULL);
    if (handle == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_FILE_EXISTS;
    ::CloseHandle(handle);
    return true;
}

// What a write under the lock of the file a record was worked out for came to.
enum WriteOutcome { kWritten, kRefused, kAnotherFile };

// The write under the lock of ini's file. A profile that is not there is made empty first; a
// removal from it removes nothing and makes nothing. Where the file under the name is another
// than the record's (made, removed or replaced since the process worked out its lock), nothing
// is written: the write is to be made under the lock of the file there now.
WriteOutcome WriteUnderLock(CQvIniFile& ini, CQvIniFile::Lock& lock, const char* section, const char* key,
                            const char* value)
{
    HANDLE handle = ini.OpenForChange();
    if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_FILE_NOT_FOUND) {
        if (value == NULL)
            return kWritten;
        if (!MakeEmpty(ini.Path()))
            return kRefused;
        handle = ini.OpenForChange();
    }
    // A file that is there but cannot be opened (held by a program that shares no writing, a
    // folder, no right to write) is refused with the system's reason.
    if (handle == INVALID_HANDLE_VALUE)
        return kRefused;
    if (ini.IsAnother(handle)) {
        ::CloseHandle(handle);
        return kAnotherFile;
    }
    BOOL written;
    {
        CQvIniChange change(lock, handle, ini.Path());
        written = change.Begin() && change.Write(section, key, value) && change.Commit();
    }
    CQvKeptError error;
    ::CloseHandle(handle);
    return written ? kWritten : kRefused;
}

// The system's write under the file's lock; 0 with the system's reason when it is refused, with
// ERROR_TIMEOUT when another process holds the file for more than half a minute, with
// ERROR_SHARING_VIOLATION when another program put another file under the name at every look,
// and with ERROR_FILENAME_EXCED_RANGE when the file's path is longer than the system's INI
// functions take. A write that finds another file under the name than the process knew lets go
// of the lock it holds before it waits for the lock of the file there now: a process that holds
// the lock of a file it knew under a name may be waiting for the lock this one holds.
int LockedIniWrite(const char* section, const char* key, const char* value, const char* file)
{
    CQvIniFile* ini = &CQvIniFile::OfFileThere(file);
    if (!ini->Reachable()) {
        ::SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return 0;
    }
    // A profile the system keeps in its own way (in the registry, as win.ini) is written through
    // the system alone; any other bare name names a file of the Windows directory, reached
    // through its full path as any other profile.
    bool systemKept = CQvIniFile::KeptBySystem(file);
    if (CQvIniSave* save = systemKept ? CQvIniSave::Holding(*ini) : CQvIniSave::Gathering(*ini)) {
        return save->Write(section, key, value);
    }
    WriteOutcome outcome = kAnotherFile;
    DWORD error = ERROR_SHARING_VIOLATION;
    for (int look = 1; outcome == kAnotherFile && look <= kLooks; look++) {
        if (look > 1)
            ini = &CQvIniFile::Renew(file);
        CQvIniFile::Lock lock(*ini);
        if (!lock.Held()) {
            error = ERROR_TIMEOUT;
            break;
        }
        if (systemKept)
            outcome = CQvIniChange::WriteInPlace(lock, section, key, value, file) ? kWritten : kRefused;
        else
            outcome = WriteUnderLock(*ini, lock, section, key, value);
        error = outcome == kAnotherFile ? ERROR_SHARING_VIOLATION : ::GetLastError();
    }
    ::SetLastError(outcome == kWritten ? ERROR_SUCCESS : error);
    return outcome == kWritten;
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
// the lock, after letting go of the system's copy. read(path) is the system's read of the file
// at path. A read amid a save of this thread that holds the file reads what the save gathered.
template <class SystemReadOfFile>
auto ReadFresh(const char* file, SystemReadOfFile read) -> decltype(read(file))
{
    CQvIniFile& ini = CQvIniFile::Of(file);
    if (CQvIniSave* save = CQvIniSave::Holding(ini))
        return read(save->ReadPath());
    LONG before = ini.Changes();
    // A change through the name may also have put another file there while the system read.
    LONG nameBefore = ini.NameChanges();
    if ((before & 1) == 0) {
        // The system keeps its copy while the file's time of change stays, which a change of
        // another process within one tick of a coarse clock (a network share) leaves as it was.
        if (ini.ChangedSinceLastRead(before))
            ::WritePrivateProfileStringA(NULL, NULL, NULL, file);
        auto answer = read(file);
        if (ini.Changes() == before && ini.NameChanges() == nameBefore)
            return answer;
    }
    // A read that cannot have the lock reads anyway: it changes nothing.
    CQvIniFile::Lock lock(ini);
    ::WritePrivateProfileStringA(NULL, NULL, NULL, file);
    return read(file);
}

std::vector<char> ReadIni(const char* section, const char* key, const char* defaultText, const char* file)
{
    return ReadFresh(file, [=](const char* path) { return SystemRead(section, key, defaultText, path); });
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

// A section or key name the system's INI reader gives back under the same name, and under no
// other: not empty and no longer than the reader keeps, without a line end or "=", and without
// blanks at either end (the reader strips them from the names in the file and from the names it
// is asked for, so " Name" would read and write "Name"). A key name must not start with "[":
// the reader takes a line that starts so for a section as soon as a "]" follows in it, which
// the key or its value may bring.
bool IsIniName(const char* name, bool key)
{
    if (name == NULL || *name == '\0' || strpbrk(name, "\r\n=") != NULL || (key && *name == '['))
        return false;
    size_t length = strlen(name);
    return length <= (size_t)QV_INI_MAX_TEXT && !IsIniBlank(name[0]) && !IsIniBlank(name[length - 1]);
}

} // namespace

CString QvReadIniText(const char* section, const char* key, const char* defaultText, const char* file)
{
    return CString(ReadIni(section, key, defaultText, file).data());
}

UINT QvReadIniInt(const char* section, const char* key, int defaultValue, const char* file)
{
    return ReadFresh(file, [=](const char* path) { return ::GetPrivateProfileIntA(section, key, defaultValue, path); });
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
    if (!IsIniName(section, false) || (key != NULL && !IsIniName(key, true))) {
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
