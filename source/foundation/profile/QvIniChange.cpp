// CQvIniChange: a change of an INI file through a scratch copy, put in place in one write.
#include "foundation/profile/QvIniChange.h"

#include "foundation/files/QvReplaceFile.h"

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

// Makes room for length bytes in a file of oldLength bytes: blanks after the old bytes, which the
// system's INI reader takes for nothing. Where the volume has no room for them, the file is cut
// back to its old bytes and the reason is the system's (ERROR_DISK_FULL).
bool Grow(HANDLE handle, size_t oldLength, size_t length)
{
    if (length <= oldLength)
        return true;
    if (::SetFilePointer(handle, (LONG)oldLength, NULL, FILE_BEGIN) == (DWORD)oldLength &&
        WriteWhole(handle, std::string(length - oldLength, ' ')))
        return true;
    CQvKeptError error;
    if (::SetFilePointer(handle, (LONG)oldLength, NULL, FILE_BEGIN) == (DWORD)oldLength)
        ::SetEndOfFile(handle);
    return false;
}

// Puts bytes in the place of the file's old bytes in one write. Longer bytes find their room
// made first, so that the write cannot run out of it midway; shorter bytes are padded with
// blanks to the old length before the file is cut, so that a process ending between the two
// leaves blanks behind the settings, not the end of the old ones. A write the system refuses
// puts the old bytes back.
bool Overwrite(HANDLE handle, const std::string& bytes, const std::string& old)
{
    if (!Grow(handle, old.size(), bytes.size()))
        return false;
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

// The folder of path, with its closing "\".
CString FolderOf(const CString& path)
{
    return path.Left(path.ReverseFind('\\') + 1);
}

// The places of the scratch copy of the file at path named name: among the user's temporary
// files, then beside the file. A place whose full path the system's INI functions do not take
// is left out.
std::vector<CString> ScratchPlaces(const CString& path, const CString& name)
{
    std::vector<CString> places;
    char folder[MAX_PATH];
    DWORD length = ::GetTempPathA(MAX_PATH, folder);
    for (const CString& place : { length > 0 && length < MAX_PATH ? CString(folder) + name : CString(),
                                  FolderOf(path) + name }) {
        if (!place.IsEmpty() && place.GetLength() < MAX_PATH)
            places.push_back(place);
    }
    return places;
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
    : m_lock(lock), m_file(handle), m_path(path), m_nextPlace(0), m_refusal(ERROR_SUCCESS), m_changedBefore()
{
}

CQvIniChange::~CQvIniChange()
{
    if (!m_scratch.IsEmpty()) {
        CQvKeptError error;
        std::string unused;
        TakeScratch(m_scratch, unused);
    }
}

bool CQvIniChange::Begin()
{
    if (m_file != INVALID_HANDLE_VALUE &&
        (!ReadAll(m_file, m_old) || !::GetFileTime(m_file, NULL, NULL, &m_changedBefore)))
        return false;
    m_places = ScratchPlaces(m_path, m_lock.File().ScratchName());
    for (const CString& place : m_places)
        ::DeleteFileA(place);
    // Where no place has a path the system's INI functions take, that is the reason.
    ::SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return CopyAtNextPlace() || Refuse();
}

// Makes the copy at the next place where it holds the file's bytes and the writes of the change
// so far whole; false with the reason of the last place tried when there is none.
bool CQvIniChange::CopyAtNextPlace()
{
    while (m_nextPlace < m_places.size()) {
        m_scratch = m_places[m_nextPlace++];
        if (!WriteNewFile(m_scratch, m_old)) {
            m_scratch.Empty();
            continue;
        }
        bool whole = true;
        for (size_t i = 0; whole && i < m_writes.size(); i++)
            whole = WriteIntoCopy(m_writes[i]);
        if (whole)
            return true;
        CQvKeptError error;
        std::string unused;
        TakeScratch(m_scratch, unused);
        m_scratch.Empty();
    }
    return false;
}

// The system's write into the copy; false with its reason, with ERROR_DISK_FULL where it may have
// cut the copy.
bool CQvIniChange::WriteIntoCopy(const IniWrite& write)
{
    if (!::WritePrivateProfileStringA(write.Section(), write.Key(), write.Value(), m_scratch))
        return false;
    if (!MayBeCut(m_scratch))
        return true;
    ::SetLastError(ERROR_DISK_FULL);
    return false;
}

// Refuses the change with the reason of its last step.
BOOL CQvIniChange::Refuse()
{
    m_refusal = ::GetLastError();
    return FALSE;
}

BOOL CQvIniChange::Write(const char* section, const char* key, const char* value)
{
    if (m_scratch.IsEmpty()) {
        ::SetLastError(m_refusal);
        return FALSE;
    }
    IniWrite write(section, key, value);
    if (WriteIntoCopy(write)) {
        m_writes.push_back(write);
        return TRUE;
    }
    // A write the system refuses on its own is no part of the change.
    if (::GetLastError() != ERROR_DISK_FULL)
        return FALSE;
    m_writes.push_back(write);
    {
        CQvKeptError error;
        std::string unused;
        TakeScratch(m_scratch, unused);
        m_scratch.Empty();
    }
    return CopyAtNextPlace() || Refuse();
}

CQvIniChange::IniWrite::IniWrite(const char* section, const char* key, const char* value)
    : m_section(section), m_key(key ? key : ""), m_value(value ? value : ""), m_keyGiven(key != NULL),
      m_valueGiven(value != NULL)
{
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
    if (m_scratch.IsEmpty()) {
        ::SetLastError(m_refusal);
        return false;
    }
    CString scratch = m_scratch;
    m_scratch.Empty();
    std::string changed;
    if (!TakeScratch(scratch, changed))
        return false;
    if (m_file == INVALID_HANDLE_VALUE)
        return CommitNew(changed);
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

// A profile that was not there comes into being whole, through a scratch file beside it that
// takes its name in one step; where the scratch name does not fit beside it, the file is made
// and written in one write. A change that wrote nothing (removals alone) makes nothing.
bool CQvIniChange::CommitNew(const std::string& bytes)
{
    if (bytes.empty())
        return true;
    m_lock.BeginChange();
    CQvReplaceFile replace(m_path, CQvReplaceFile::KeepExisting);
    bool made = replace.Begin() && replace.Write(bytes.data(), bytes.size()) && replace.Commit();
    if (!made && replace.GetError() == ERROR_FILENAME_EXCED_RANGE)
        made = WriteNewFile(m_path, bytes);
    CQvKeptError error;
    m_lock.EndChange();
    ::WritePrivateProfileStringA(NULL, NULL, NULL, m_path);
    return made;
}
