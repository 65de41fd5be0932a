// CQvIniChange: a change of an INI file through a scratch copy, put in place in one write.
#include "foundation/profile/QvIniChange.h"

namespace {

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

// Writes bytes where the file's pointer stands; false with the system's reason when not all of
// them reach the file. (Under Wine a write cut short by a full volume answers TRUE with fewer
// bytes written, and leaves the reason unset.)
bool WriteWhole(HANDLE handle, const std::string& bytes)
{
    DWORD written = 0;
    if (!::WriteFile(handle, bytes.data(), (DWORD)bytes.size(), &written, NULL))
        return false;
    if (written == bytes.size())
        return true;
    ::SetLastError(ERROR_DISK_FULL);
    return false;
}

// Writes bytes from the file's start and cuts the file after length bytes (not at all when it
// is no longer than that).
bool WriteAt(HANDLE handle, const std::string& bytes, size_t length, size_t oldLength)
{
    if (::SetFilePointer(handle, 0, NULL, FILE_BEGIN) != 0 || !WriteWhole(handle, bytes))
        return false;
    return length >= oldLength ||
           (::SetFilePointer(handle, (LONG)length, NULL, FILE_BEGIN) == (DWORD)length && ::SetEndOfFile(handle));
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
    if (WriteAt(handle, padded, bytes.size(), old.size()))
        return true;
    CQvKeptError error;
    WriteAt(handle, old, old.size(), padded.size());
    return false;
}

// A new file at path holding bytes; false (with the system's error) when it cannot be made.
bool WriteNewFile(const CString& path, const std::string& bytes)
{
    HANDLE handle = ::CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    bool ok = WriteWhole(handle, bytes);
    CQvKeptError error;
    ::CloseHandle(handle);
    if (!ok)
        ::DeleteFileA(path);
    return ok;
}

// A scratch file of a name of its own among the user's temporary files, holding bytes; empty
// when none can be made.
CString NewScratch(const std::string& bytes)
{
    char folder[MAX_PATH];
    char scratch[MAX_PATH];
    // The system makes names of up to 14 characters in the folder.
    DWORD length = ::GetTempPathA(MAX_PATH, folder);
    if (length == 0 || length > MAX_PATH - 14 || ::GetTempFileNameA(folder, "qv", 0, scratch) == 0)
        return CString();
    return WriteNewFile(scratch, bytes) ? CString(scratch) : CString();
}

// True when the system may have cut the file at path short: it ends on the border of an
// allocation unit, where a write that ran out of room stops, and its volume has no room left.
// (The system's INI writer does not tell a write it could not finish: it answers TRUE and leaves
// the file cut.) Allocation units are whole sectors of 512 bytes, which the file's size tells
// first without asking the volume.
bool MayBeCut(const CString& path)
{
    WIN32_FILE_ATTRIBUTE_DATA file;
    if (!::GetFileAttributesExA(path, GetFileExInfoStandard, &file) || file.nFileSizeLow % 512 != 0)
        return false;
    DWORD sectorsPerCluster, bytesPerSector, freeClusters, clusters;
    if (!::GetDiskFreeSpaceA(path.Left(path.ReverseFind('\\') + 1), &sectorsPerCluster, &bytesPerSector,
                             &freeClusters, &clusters) ||
        freeClusters > 0)
        return false;
    ULONGLONG cluster = (ULONGLONG)sectorsPerCluster * bytesPerSector;
    ULONGLONG size = ((ULONGLONG)file.nFileSizeHigh << 32) | file.nFileSizeLow;
    return cluster == 0 || size % cluster == 0;
}

// The bytes the system wrote into the scratch file, which goes with the reading. The system
// keeps a copy of the scratch file too, checked against its time of change: it is let go, so
// that the next scratch file of the same name is read as it is.
bool TakeScratch(const CString& scratch, std::string& bytes)
{
    HANDLE handle = ::CreateFileA(scratch, GENERIC_READ | DELETE, CQvIniFile::kShareAll, NULL, OPEN_EXISTING,
                                  FILE_FLAG_DELETE_ON_CLOSE, NULL);
    bool ok = handle != INVALID_HANDLE_VALUE && ReadAll(handle, bytes);
    CQvKeptError error;
    if (handle != INVALID_HANDLE_VALUE)
        ::CloseHandle(handle);
    else
        ::DeleteFileA(scratch);
    ::WritePrivateProfileStringA(NULL, NULL, NULL, scratch);
    return ok;
}

} // namespace

CQvIniChange::CQvIniChange(CQvIniFile::Lock& lock, HANDLE handle, const CString& path)
    : m_lock(lock), m_file(handle), m_path(path), m_changedBefore(), m_copied(false), m_cut(false)
{
}

CQvIniChange::~CQvIniChange()
{
    if (m_copied) {
        CQvKeptError error;
        std::string unused;
        TakeScratch(m_scratch, unused);
    }
}

bool CQvIniChange::Begin()
{
    if (!ReadAll(m_file, m_old) || !::GetFileTime(m_file, NULL, NULL, &m_changedBefore))
        return false;
    m_scratch = NewScratch(m_old);
    m_copied = !m_scratch.IsEmpty();
    return true;
}

BOOL CQvIniChange::Write(const char* section, const char* key, const char* value)
{
    if (!m_copied)
        return WriteHere(section, key, value);
    m_writes.push_back(IniWrite(section, key, value));
    BOOL written = ::WritePrivateProfileStringA(section, key, value, m_scratch);
    if (!written || !MayBeCut(m_scratch))
        return written;
    // The copy may have been cut: it goes, and the writes of the change go to the file itself.
    m_copied = false;
    std::string unused;
    TakeScratch(m_scratch, unused);
    for (const IniWrite& write : m_writes) {
        if (!WriteHere(write.Section(), write.Key(), write.Value()))
            return FALSE;
    }
    return TRUE;
}

CQvIniChange::IniWrite::IniWrite(const char* section, const char* key, const char* value)
    : m_section(section), m_key(key ? key : ""), m_value(value ? value : ""), m_keyGiven(key != NULL),
      m_valueGiven(value != NULL)
{
}

// The system's write on the file itself. Where it may have been cut, the file's bytes from before
// the change are put back, and the change is refused.
BOOL CQvIniChange::WriteHere(const char* section, const char* key, const char* value)
{
    if (!m_cut) {
        BOOL written = WriteInPlace(m_lock, section, key, value, m_path);
        if (!written || !MayBeCut(m_path))
            return written;
        m_cut = true;
        PutBack();
    }
    ::SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

void CQvIniChange::PutBack()
{
    std::string cut;
    ReadAll(m_file, cut);
    m_lock.BeginChange();
    Overwrite(m_file, m_old, cut);
    m_lock.EndChange();
    // The system's copy of the file in this process holds the cut bytes.
    ::WritePrivateProfileStringA(NULL, NULL, NULL, m_path);
}

BOOL CQvIniChange::WriteInPlace(CQvIniFile::Lock& lock, const char* section, const char* key, const char* value,
                                const char* file)
{
    lock.BeginChange();
    ::WritePrivateProfileStringA(NULL, NULL, NULL, file);
    BOOL written = ::WritePrivateProfileStringA(section, key, value, file);
    lock.EndChange();
    return written;
}

bool CQvIniChange::Commit()
{
    if (!m_copied) {
        if (m_cut)
            ::SetLastError(ERROR_DISK_FULL);
        return !m_cut;
    }
    m_copied = false;
    std::string changed;
    if (!TakeScratch(m_scratch, changed))
        return false;
    m_lock.BeginChange();
    bool overwritten = Overwrite(m_file, changed, m_old);
    m_lock.EndChange();
    // The system's copy of the file in this process is checked against the time of change,
    // which a file system of coarse times may leave as it was: the copy is let go then.
    FILETIME changedAt;
    if (overwritten && ::GetFileTime(m_file, NULL, NULL, &changedAt) &&
        ::CompareFileTime(&changedAt, &m_changedBefore) == 0)
        ::WritePrivateProfileStringA(NULL, NULL, NULL, m_path);
    return overwritten;
}
