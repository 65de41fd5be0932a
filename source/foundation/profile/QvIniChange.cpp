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

// Writes bytes from the file's start and cuts the file after length bytes (not at all when it
// is no longer than that).
bool WriteAt(HANDLE handle, const std::string& bytes, size_t length, size_t oldLength)
{
    DWORD written = 0;
    if (::SetFilePointer(handle, 0, NULL, FILE_BEGIN) != 0 ||
        !::WriteFile(handle, bytes.data(), (DWORD)bytes.size(), &written, NULL) || written != bytes.size())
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
    DWORD written = 0;
    bool ok = ::WriteFile(handle, bytes.data(), (DWORD)bytes.size(), &written, NULL) && written == bytes.size();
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
    : m_lock(lock), m_file(handle), m_path(path), m_changedBefore(), m_copied(false)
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
    return m_copied ? ::WritePrivateProfileStringA(section, key, value, m_scratch)
                    : WriteInPlace(m_lock, section, key, value, m_path);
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
    if (!m_copied)
        return true;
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
