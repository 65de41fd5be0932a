#pragma once
// Gathers the INI writes of one save into one change of the file: while a CQvIniSave of a file
// lives, the writes of its thread to that file go into one scratch copy (CQvIniChange), which
// Finish puts in place of the file's bytes in one write. A profile's Save writes its items so.
// The file's lock is held from the first gathered write to Finish.
#include "framework.h"
#include "foundation/profile/QvIniChange.h"

#include <memory>

class CQvIniSave {
public:
    explicit CQvIniSave(const char* file);
    // Finishes a save that was not finished.
    ~CQvIniSave();
    CQvIniSave(const CQvIniSave&) = delete;
    CQvIniSave& operator=(const CQvIniSave&) = delete;

    // The save of this thread that gathers the writes to file, or null: none lives, it is of
    // another file, or the file cannot be changed so (it cannot be opened), and the writes go
    // their own way. A file not there yet is gathered too, and made whole when the save ends. A save that holds its file gathers the writes
    // through every name of it (another link, a name the process knew as another file), also
    // those made amid a save nested in it, and the writes of a nested save of the same file. A
    // save that could not have its file's lock takes the writes to refuse them.
    static CQvIniSave* Gathering(CQvIniFile& file);
    // The save of this thread (or one further out) that holds file and gathers the writes to it
    // already (or refuses them), or null. A write through the bare name of a file, which the
    // system writes on its own, goes into such a save, whose change would undo it otherwise; it
    // starts none.
    static CQvIniSave* Holding(const CQvIniFile& file);
    // The system's write into the save's copy; its result, with its reason when it fails
    // (ERROR_TIMEOUT when the save could not have its file's lock).
    BOOL Write(const char* section, const char* key, const char* value);
    // The file a read of the save's file amid the save reads, so that it gives what the save
    // gathered so far: the save's copy, or the file itself.
    CString ReadPath() const;
    // 1 when the gathered writes reached the file (or none was gathered: the error a write left
    // stays); 0 with the system's reason when it refused.
    int Finish();

private:
    bool Start();
    bool Takes(const CQvIniFile& file) const;
    bool Open();
    void Release();

    CString m_name;
    CQvIniFile* m_file;
    CQvIniSave* m_outer;
    enum { kWaiting, kGathering, kPassing, kRefusing, kFinished } m_state;
    std::unique_ptr<CQvIniFile::Lock> m_lock;
    HANDLE m_handle;
    std::unique_ptr<CQvIniChange> m_change;
};
