#pragma once
// One INI file as the processes that keep settings in it share it: a lock named after the file
// itself, so that every name and spelling of the file (another hard link, a short name, another
// case, forward slashes, a link to its folder) takes one lock, and a count of the changes made to
// the file's bytes in place, by which a read that takes no lock tells whether a change ran while
// it read. Beside them a count of the changes made through the file's name, whichever file it
// held, tells a process that the file under the name may be another than the one it knows (made
// anew, renamed over). All are worked out on a process's first access to a name and kept; the
// record of a name is worked out again once its file exists, or once a change through its name
// ran and the file under the name is another.
#include "framework.h"

class CQvIniFile {
public:
    // The sharing of every open of a profile: nobody else's access to it is shut out.
    static const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

    // The file that name names for the INI functions (a bare name lies in the Windows directory).
    static CQvIniFile& Of(const char* name);
    // True when the system keeps the profile of name in its own way: the null name (win.ini) and
    // a bare name the system maps to the registry (IniFileMapping). Any other bare name names a
    // file of the Windows directory, changed as any profile named by its full path.
    static bool KeptBySystem(const char* name);
    // Works out anew the file that name names: the file there may be another than on the
    // process's first access (created since, or replaced by another program).
    static CQvIniFile& Renew(const char* name);
    // The record of the file under name now: worked out anew where another program put another
    // file under the name or removed it since the process worked out its record, so that a
    // write waits for no lock of a file it will not change.
    static CQvIniFile& OfFileThere(const char* name);

    const CString& Path() const { return m_path; }
    // False when the file's full path is longer than the system's INI functions take.
    bool Reachable() const { return m_reachable; }
    // True when the file existed when this record was worked out.
    bool Exists() const { return m_identity[0] == 'V'; }
    // The file at the path, opened for a change: for reading and writing, sharing everything. A
    // read-only file is refused with ERROR_ACCESS_DENIED, as the system refuses it, also where
    // it would let the user write it (Wine lets root write read-only files).
    HANDLE OpenForChange() const;
    // The name of the scratch copies of a change of this file: of its own to the file, so that
    // the next change of the file removes a copy that a process ended amid a change left.
    const CString& ScratchName() const { return m_scratchName; }
    // True when the file open through handle (opened on this record's path) is the file this
    // record was worked out for.
    bool IsFile(HANDLE handle) const;
    // True when the file open through handle is known to be another than this record's: the
    // system tells its index, and the record has none (its file was missing) or another.
    bool IsAnother(HANDLE handle) const;
    // True when the file path names now is the file this record was worked out for.
    bool IsFileAt(const CString& path) const;
    // The changes begun and ended; odd while one runs or after a process ended amid one.
    LONG Changes() const;
    // The changes begun and ended through the file's name (whichever file it held).
    LONG NameChanges() const;
    // True when changes (a count read from Changes) differs from the count of this process's
    // last read of the file: the system's copy of the file in the process may then be older
    // than the file, also where the file's time of change stayed.
    bool ChangedSinceLastRead(LONG changes);

    // The file's lock between processes and threads for one access.
    class Lock {
    public:
        explicit Lock(CQvIniFile& file);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

        // False when another process kept the file longer than the wait.
        bool Held() const { return m_held; }
        CQvIniFile& File() const { return m_file; }
        // Brackets a change of the file's bytes in place, for the reads that take no lock.
        void BeginChange();
        void EndChange();

    private:
        void Step();

        CQvIniFile& m_file;
        bool m_held;
    };

private:
    explicit CQvIniFile(const CString& path);
    CQvIniFile(const CQvIniFile&) = delete;
    CQvIniFile& operator=(const CQvIniFile&) = delete;
    bool Outdated();

    CString m_path;
    bool m_reachable;
    volatile LONG* m_nameChanges;
    // The count of changes through the name when the file under it was last known to be this
    // record's file.
    volatile LONG m_nameChangesSeen;
    // "V" with the volume and the index of an existing file, "P" with the place of a missing one.
    CString m_identity;
    // The index of the file on its volume, 0 for a missing one.
    ULONGLONG m_index;
    HANDLE m_mutex;
    CString m_scratchName;
    volatile LONG* m_changes;
    // The count of changes at this process's last read; none read yet at first.
    volatile LONG m_lastRead;
};
