// CQvIniFile: the lock and the change count of an INI file, kept per process.
#include "foundation/profile/QvIniFile.h"

#include <winternl.h>

#include <map>
#include <mutex>
#include <string>

namespace {

// How long an access waits for another process's access to the same file.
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

// The path the system gives an existing directory, with short (8.3) names written out and links
// followed; empty when it does not exist or the system cannot tell.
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

struct Identity {
    CString text;
    ULONGLONG index;
};

// The identity of the file at path: while it exists, its volume and its index there, which all
// its names share; else its place, the final path of its folder followed by its name (upper
// case), so that two spellings of one place meet while the file is still to be made.
Identity IdentityAt(const CString& path)
{
    HANDLE handle = ::CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, NULL);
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
    CString place = path;
    int slash = path.ReverseFind('\\');
    CString folder = slash > 0 ? FinalPathOf(path.Left(slash + 1)) : CString();
    if (!folder.IsEmpty())
        place = (folder.Right(1) == "\\" ? folder : folder + "\\") + path.Mid(slash + 1);
    place.MakeUpper();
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

// The names of the kernel objects of one file: a hash of its identity.
CString ObjectName(const CString& identity, const char* suffix)
{
    unsigned long long hash = 14695981039346656037ULL;
    for (int i = 0; i < identity.GetLength(); i++) {
        hash ^= (unsigned char)identity[i];
        hash *= 1099511628211ULL;
    }
    CString name;
    name.Format("QvIniFile-%08lx%08lx%s", (unsigned long)(hash >> 32), (unsigned long)hash, suffix);
    return name;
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

CQvIniFile::CQvIniFile(const CString& path, const CString& identity, ULONGLONG index)
    : m_path(path), m_identity(identity), m_index(index), m_mutex(::CreateMutexA(NULL, FALSE, ObjectName(identity, ""))),
      m_mapping(::CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, sizeof(LONG),
                                     ObjectName(identity, "-Aenderungen"))),
      m_changes(NULL), m_lastRead(-1)
{
    if (m_mapping != NULL)
        m_changes = static_cast<volatile LONG*>(::MapViewOfFile(m_mapping, FILE_MAP_WRITE, 0, 0, sizeof(LONG)));
}

CQvIniFile* CQvIniFile::Create(const CString& path)
{
    Identity identity = IdentityAt(path);
    return new CQvIniFile(path, identity.text, identity.index);
}

CQvIniFile& CQvIniFile::Of(const char* name)
{
    CString path = IniFilePath(name);
    std::lock_guard<std::mutex> guard(s_recordsGuard);
    CQvIniFile*& record = Records()[RecordKey(path)];
    // The record of a missing file is worked out again once the file is there.
    if (record == NULL || (!record->Exists() && ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES))
        record = Create(path);
    return *record;
}

CQvIniFile& CQvIniFile::Renew(const char* name)
{
    CString path = IniFilePath(name);
    CQvIniFile* record = Create(path);
    std::lock_guard<std::mutex> guard(s_recordsGuard);
    Records()[RecordKey(path)] = record;
    return *record;
}

HANDLE CQvIniFile::OpenForChange() const
{
    return ::CreateFileA(m_path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         NULL, OPEN_EXISTING, 0, NULL);
}

bool CQvIniFile::IsFile(HANDLE handle) const
{
    return Exists() && IndexOf(handle) == m_index;
}

LONG CQvIniFile::Changes() const
{
    // Without a count (the system refused it), every read counts as overlapping a change.
    return m_changes != NULL ? ::InterlockedCompareExchange(const_cast<LONG*>(m_changes), 0, 0) : 1;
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
    if (m_file.m_changes != NULL)
        ::InterlockedIncrement(const_cast<LONG*>(m_file.m_changes));
}
