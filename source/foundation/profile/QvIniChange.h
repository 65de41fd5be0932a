#pragma once
// One change of an existing INI file through a scratch copy. The system's INI writer empties a
// file and writes it anew, so a process that ends amid it (killed, crashed) would leave the
// profile empty. The system therefore writes into a scratch copy of the file's bytes, and Commit
// puts the copy's bytes in place of the file's in one write. The file itself stays: its other
// names (hard links) see the change, and its security, owner, attributes, time of creation and
// identity stay as they were. Several writes of one save go into one copy. The copy lies among
// the user's temporary files, which the system's INI writer reaches whatever the length of the
// profile's path; where it cannot be made or kept whole there (no folder of temporary files, a
// full volume), it lies beside the file, on the file's volume. Its name is the file's own
// (CQvIniFile::ScratchName), which no other change uses at the same time; a change first removes
// the copies a process ended amid a change of the file left. The system never writes the file
// itself: a change that cannot have a whole copy is refused, and the file stays as it was.
#include "framework.h"
#include "foundation/profile/QvIniFile.h"

#include <string>
#include <vector>

// Keeps the system's error of a failed step while the step's leftovers are cleared away.
class CQvKeptError {
public:
    CQvKeptError() : m_error(::GetLastError()) {}
    ~CQvKeptError() { ::SetLastError(m_error); }

private:
    DWORD m_error;
};

class CQvIniChange {
public:
    // A change of the file at path, open through handle for reading and writing, under lock;
    // INVALID_HANDLE_VALUE for a file not there yet, which Commit makes with the change's bytes.
    CQvIniChange(CQvIniFile::Lock& lock, HANDLE handle, const CString& path);
    // A copy that was not committed goes.
    ~CQvIniChange();
    CQvIniChange(const CQvIniChange&) = delete;
    CQvIniChange& operator=(const CQvIniChange&) = delete;

    // Reads the file's bytes and makes the copy; false with the system's reason when the bytes
    // cannot be read or no copy can be made (ERROR_DISK_FULL where the volumes have no room).
    bool Begin();
    // The system's write into the copy; its result, with the system's reason when it fails.
    // Where the system may have cut the copy (its volume ran full), the writes of the change go
    // into a copy beside the file; where that may be cut too, the change is refused with
    // ERROR_DISK_FULL: this write and the later ones answer FALSE, and so does Commit.
    BOOL Write(const char* section, const char* key, const char* value);
    // Puts the copy's bytes in place of the file's; false with the system's reason when the
    // system refuses (the file's bytes then are as they were) or the change was refused.
    bool Commit();
    // The file that holds the change's writes so far: the copy, or the file itself once the
    // change was refused.
    const CString& WrittenTo() const { return m_scratch.IsEmpty() ? m_path : m_scratch; }

    // The system's write on the file itself, after letting go of the copy of the file that the
    // system keeps in the process (it is checked against the file's time of change, which misses
    // a change another process made within the same tick of the clock), marked as a change for
    // the reads that take no lock.
    static BOOL WriteInPlace(CQvIniFile::Lock& lock, const char* section, const char* key, const char* value,
                             const char* file);

private:
    // One write of the change, kept so that a copy made at another place can be given it.
    class IniWrite {
    public:
        IniWrite(const char* section, const char* key, const char* value);
        const char* Section() const { return m_section; }
        const char* Key() const { return m_keyGiven ? (const char*)m_key : NULL; }
        const char* Value() const { return m_valueGiven ? (const char*)m_value : NULL; }

    private:
        CString m_section;
        CString m_key;
        CString m_value;
        bool m_keyGiven;
        bool m_valueGiven;
    };

    bool CommitNew(const std::string& bytes);
    bool CopyAtNextPlace();
    bool WriteIntoCopy(const IniWrite& write);
    BOOL Refuse();

    CQvIniFile::Lock& m_lock;
    HANDLE m_file;
    CString m_path;
    // The places of the copy, in the order they are tried, and the next one to try.
    std::vector<CString> m_places;
    size_t m_nextPlace;
    // The copy; empty before Begin, after Commit and once the change was refused.
    CString m_scratch;
    DWORD m_refusal;
    std::string m_old;
    FILETIME m_changedBefore;
    std::vector<IniWrite> m_writes;
};
