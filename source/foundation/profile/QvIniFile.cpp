// CQvIniFile: the lock and the change count of an INI file, kept per process.
#include "foundation/profile/QvIniFile.h"

#include <string.h>
#include <winternl.h>

#include <map>
#include <mutex>
#include <string>

namespace {

// How long an access waits for another process's access to the same file.
const DWORD kIniLockWait = 30000;
// The system's map of the INI files it keeps in the registry, a key per file name.
const char kIniFileMapping[] = "Software\\Microsoft\\Windows NT\\CurrentVersion\\IniFileMapping\\";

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

// True when the system's INI functions reach the file at path: its full path fits their buffers.
bool FitsTheIniFunctions(const CString& path)
{
    char full[MAX_PATH];
    DWORD length = ::GetFullPathNameA(path, MAX_PATH, full, NULL);
    return length > 0 && length < MAX_PATH;
}

// The path the system gives an existing directory, with short (8.3) names written out and links
// followed; empty when it does not exist or the system cannot tell.
CString FinalPathOf(const char* path)
{
    HANDLE handle = ::CreateFileA(path, 0, CQvIniFile::kShareAll, NULL, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, NULL);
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

// The place that path names: the final path of its folder followed by the name of the file
// (its long name where the file exists), in upper case, so that every spelling of one name (a
// short name, another case, forward slashes, another drive or a link to the folder) meets.
CString PlaceOf(const CString& path)
{
    CString place = path;
    int slash = path.ReverseFind('\\');
    CString folder = slash > 0 ? FinalPathOf(path.Left(slash + 1)) : CString();
    if (!folder.IsEmpty()) {
        WIN32_FIND_DATAA found;
        HANDLE search = ::FindFirstFileA(path, &found);
        CString name = search != INVALID_HANDLE_VALUE ? CString(found.cFileName) : path.Mid(slash + 1);
        if (search != INVALID_HANDLE_VALUE)
            ::FindClose(search);
        place = (folder.Right(1) == "\\" ? folder : folder + "\\") + name;
    }
    place.MakeUpper();
    return place;
}

struct Identity {
    CString text;
    ULONGLONG index;
};

// The identity of the file at path: while it exists, its volume and its index there, which all
// its names share; else its place, so that two spellings of one place meet while the file is
// still to be made.
Identity IdentityAt(const CString& path, const CString& place)
{
    HANDLE handle = ::CreateFileA(path, 0, CQvIniFile::kShareAll, NULL, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, NULL);
    if (handle != INVALID_HANDLE_VALUE) {
        BY_HANDLE_FILE_INFORMATION info;
        bool known = ::GetFileInformationByHandle(handle, &info) != FALSE;
        ::CloseHandle(handle);
        if (known) {
            Identity identity;
            identity.text.Format("V%08lx-%08lx%08lx", info.dwVolumeSerialNumber, info.nFileIndexHigh,
                                 info.nFileIndexLow);
            identity.index = ((ULONGLONG)info.nFileIndexHigh << 32) | info.nFileIndexLow;
            return identity;
        }
    }
    return Identity{ "P" + place, 0 };
}

// The index of an open file on its volume, or 0 when the system cannot tell. The system's
// query of the file's own index is asked directly: the query of the whole file information
// also asks for the volume, which costs a call to the volume's manager each time.
ULONGLONG IndexOf(HANDLE handle)
{
    typedef NTSTATUS(NTAPI * QueryFile)(HANDLE, PIO_STATUS_BLOCK, PVOID, ULONG, FILE_INFORMATION_CLASS);
    static const QueryFile query =
        reinterpret_cast<QueryFile>(::GetProcAddress(::GetModuleHandleA("ntdll.dll"), "NtQueryInformationFile"));
    IO_STATUS_BLOCK status;
    FILE_INTERNAL_INFORMATION internal;
    if (query != NULL && query(handle, &status, &internal, sizeof(internal), FileInternalInformation) >= 0)
        return (ULONGLONG)internal.IndexNumber.QuadPart;
    BY_HANDLE_FILE_INFORMATION info;
    if (::GetFileInformationByHandle(handle, &info))
        return ((ULONGLONG)info.nFileIndexHigh << 32) | info.nFileIndexLow;
    return 0;
}

// A hash of a file's identity, in 16 hexadecimal digits.
CString IdentityHash(const CString& identity)
{
    unsigned long long hash = 14695981039346656037ULL;
    for (int i = 0; i < identity.GetLength(); i++) {
        hash ^= (unsigned char)identity[i];
        hash *= 1099511628211ULL;
    }
    CString text;
    text.Format("%08lx%08lx", (unsigned long)(hash >> 32), (unsigned long)hash);
    return text;
}

// The names of the kernel objects of one file: a hash of its identity.
CString ObjectName(const CString& identity, const char* suffix)
{
    return "QvIniFile-" + IdentityHash(identity) + suffix;
}

// A count shared by the processes under name; null when the system refuses it. The mapping
// stays open while the process lives, as the record that uses it does: under Wine its name goes
// with the last handle, though a view of it is left.
volatile LONG* SharedCount(const CString& name)
{
    HANDLE mapping = ::CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, sizeof(LONG), name);
    return mapping != NULL ? static_cast<volatile LONG*>(::MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(LONG)))
                           : NULL;
}

// Without a count (the system refused it), every read counts as overlapping a change.
LONG CountOf(volatile LONG* count)
{
    return count != NULL ? ::InterlockedCompareExchange(const_cast<LONG*>(count), 0, 0) : 1;
}

// The count after one more step; 0 without a count.
LONG StepCount(volatile LONG* count)
{
    return count != NULL ? ::InterlockedIncrement(const_cast<LONG*>(count)) : 0;
}

// The records of the process by the upper-case full path of the name they were worked out
// for. A record is never freed: a lock taken through it may outlive its place in the map.
std::mutex s_recordsGuard;
std::map<std::string, CQvIniFile*>& Records()
{
    static std::map<std::string, CQvIniFile*> records;
    return records;
}

std::string RecordKey(const CString& path)
{
    CString key = path;
    key.MakeUpper();
    return std::string(key);
}

} // namespace

CQvIniFile::CQvIniFile(const CString& path)
    : m_path(path), m_reachable(FitsTheIniFunctions(path)), m_nameChanges(NULL), m_nameChangesSeen(0), m_index(0),
      m_mutex(NULL), m_changes(NULL), m_lastRead(-1)
{
    CString place = PlaceOf(path);
    // The count of the name is read before the file is looked at, so that a change through the
    // name after that is seen.
    m_nameChanges = SharedCount(ObjectName("N" + place, "-Namensaenderungen"));
    m_nameChangesSeen = CountOf(m_nameChanges);
    Identity identity = IdentityAt(path, place);
    m_identity = identity.text;
    m_index = identity.index;
    m_mutex = ::CreateMutexA(NULL, FALSE, ObjectName(m_identity, ""));
    m_scratchName = "qv" + IdentityHash(m_identity) + ".tmp";
    m_changes = SharedCount(ObjectName(m_identity, "-Aenderungen"));
}

CQvIniFile& CQvIniFile::Of(const char* name)
{
    CString path = IniFilePath(name);
    std::lock_guard<std::mutex> guard(s_recordsGuard);
    CQvIniFile*& record = Records()[RecordKey(path)];
    if (record == NULL || record->Outdated())
        record = new CQvIniFile(path);
    return *record;
}

bool CQvIniFile::KeptBySystem(const char* name)
{
    if (name == NULL)
        return true;
    if (strpbrk(name, "\\/:") != NULL)
        return false;
    HKEY mapping;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, CString(kIniFileMapping) + name, 0, KEY_QUERY_VALUE, &mapping) !=
        ERROR_SUCCESS)
        return false;
    ::RegCloseKey(mapping);
    return true;
}

CQvIniFile& CQvIniFile::Renew(const char* name)
{
    CString path = IniFilePath(name);
    CQvIniFile* record = new CQvIniFile(path);
    std::lock_guard<std::mutex> guard(s_recordsGuard);
    Records()[RecordKey(path)] = record;
    return *record;
}

CQvIniFile& CQvIniFile::OfFileThere(const char* name)
{
    CQvIniFile& record = Of(name);
    return record.Exists() && !record.IsFileAt(record.Path()) ? Renew(name) : record;
}

// True when the file under the record's name is another than the record's: the file of a
// missing name is there now, or a change through the name ran since this process last looked
// and the file there is another (made anew, renamed over) or gone.
bool CQvIniFile::Outdated()
{
    if (!Exists())
        return ::GetFileAttributesA(m_path) != INVALID_FILE_ATTRIBUTES;
    LONG nameChanges = NameChanges();
    if (nameChanges == m_nameChangesSeen)
        return false;
    bool same = IsFileAt(m_path);
    if (same)
        ::InterlockedExchange(&m_nameChangesSeen, nameChanges);
    return !same;
}

HANDLE CQvIniFile::OpenForChange() const
{
    HANDLE handle = ::CreateFileA(m_path, GENERIC_READ | GENERIC_WRITE, kShareAll, NULL, OPEN_EXISTING, 0, NULL);
    BY_HANDLE_FILE_INFORMATION info;
    if (handle == INVALID_HANDLE_VALUE || !::GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0)
        return handle;
    ::CloseHandle(handle);
    ::SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
}

bool CQvIniFile::IsFile(HANDLE handle) const
{
    return Exists() && IndexOf(handle) == m_index;
}

bool CQvIniFile::IsAnother(HANDLE handle) const
{
    ULONGLONG index = IndexOf(handle);
    return index != 0 && (!Exists() || index != m_index);
}

bool CQvIniFile::IsFileAt(const CString& path) const
{
    HANDLE handle = ::CreateFileA(path, 0, kShareAll, NULL, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, NULL);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    bool same = IsFile(handle);
    ::CloseHandle(handle);
    return same;
}

LONG CQvIniFile::Changes() const
{
    return CountOf(m_changes);
}

LONG CQvIniFile::NameChanges() const
{
    return CountOf(m_nameChanges);
}

bool CQvIniFile::ChangedSinceLastRead(LONG changes)
{
    return ::InterlockedExchange(&m_lastRead, changes) != changes;
}

CQvIniFile::Lock::Lock(CQvIniFile& file) : m_file(file), m_held(false)
{
    if (file.m_mutex == NULL)
        return;
    DWORD waited = ::WaitForSingleObject(file.m_mutex, kIniLockWait);
    m_held = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    // A count left odd belongs to a process that ended amid its change: none runs now.
    if (m_held && (m_file.Changes() & 1) != 0)
        Step();
}

CQvIniFile::Lock::~Lock()
{
    if (m_held)
        ::ReleaseMutex(m_file.m_mutex);
}

void CQvIniFile::Lock::BeginChange()
{
    Step();
}

void CQvIniFile::Lock::EndChange()
{
    Step();
}

void CQvIniFile::Lock::Step()
{
    StepCount(m_file.m_changes);
    // A change of this record's file leaves it the file under the name: where no other change
    // through the name ran since the process last looked, it need not look again.
    LONG nameChanges = StepCount(m_file.m_nameChanges);
    ::InterlockedCompareExchange(&m_file.m_nameChangesSeen, nameChanges, nameChanges - 1);
}
