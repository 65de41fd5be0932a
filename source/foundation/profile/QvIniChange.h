#pragma once
// One change of an existing INI file through a scratch copy. The system's INI writer empties a
// file and writes it anew, so a process that ends amid it (killed, crashed) would leave the
// profile empty. The system therefore writes into a scratch copy of the file's bytes, and Commit
// puts the copy's bytes in place of the file's in one write. The file itself stays: its other
// names (hard links) see the change, and its security, owner, attributes, time of creation and
// identity stay as they were. Several writes of one save go into one copy. The copy has a short
// name of its own among the user's temporary files, which the system's INI writer reaches
// whatever the length of the profile's path, and which no other change uses at the same time.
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
    // A change of the file at path, open through handle for reading and writing, under lock.
    CQvIniChange(CQvIniFile::Lock& lock, HANDLE handle, const CString& path);
    // A copy that was not committed goes.
    ~CQvIniChange();
    CQvIniChange(const CQvIniChange&) = delete;
    CQvIniChange& operator=(const CQvIniChange&) = delete;

    // Reads the file's bytes and makes the copy; false with the system's reason when the bytes
    // cannot be read. Where no copy can be made (no folder of temporary files, a full disk), the
    // writes go to the file itself through the system.
    bool Begin();
    // The system's write into the copy; its result, with the system's reason when it fails.
    // Where the system may have cut the copy (its volume ran full), the copy goes and the writes
    // of the change go to the file itself. A write on the file itself that may have been cut
    // puts the file's bytes back as they were and refuses the change with ERROR_DISK_FULL.
    BOOL Write(const char* section, const char* key, const char* value);
    // Puts the copy's bytes in place of the file's; false with the system's reason when the
    // system refuses (the file's bytes then are as they were).
    bool Commit();
    // The file that holds the change's writes so far: the copy, or the file itself where no copy
    // could be made.
    const CString& WrittenTo() const { return m_copied ? m_scratch : m_path; }

    // The system's write on the file itself, after letting go of the copy of the file that the
    // system keeps in the process (it is checked against the file's time of change, which misses
    // a change another process made within the same tick of the clock), marked as a change for
    // the reads that take no lock.
    static BOOL WriteInPlace(CQvIniFile::Lock& lock, const char* section, const char* key, const char* value,
                             const char* file);

private:
    // One write of the change, kept while the writes go into the copy.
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

    BOOL WriteHere(const char* section, const char* key, const char* value);
    void PutBack();

    CQvIniFile::Lock& m_lock;
    HANDLE m_file;
    CString m_path;
    CString m_scratch;
    std::string m_old;
    FILETIME m_changedBefore;
    bool m_copied;
    // True once a write on the file itself may have been cut: the change is refused.
    bool m_cut;
    std::vector<IniWrite> m_writes;
};
