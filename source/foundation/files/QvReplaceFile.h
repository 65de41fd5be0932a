#pragma once
// CQvReplaceFile: the one way the libraries give a file new contents. The bytes go into a
// scratch file beside the target (its own folder, so the same volume and no temporary folder),
// which is flushed and then takes the target's place in one step: whatever happens, the target
// holds its earlier contents or the new ones, whole. A target that may not be replaced (a
// read-only file, a file another program holds without sharing, a folder) is refused before
// anything is written; the system lets some of these through on some machines, so they are
// checked here rather than left to the rename. On every failure the scratch file is removed and
// GetError gives the reason as a system error code, which the callers put into their messages.
// The scratch file's name is the target's own, so that the next replacement of the target
// removes one a writer ended amid its replacement left; the target's attributes stay.
//
// Use: Begin, then Write or stream into File (a CArchive on it, say), then Commit. A replacement
// that is begun and not committed is abandoned when the object goes.
#include "framework.h"
#include "qvtool_export.h"

#include <functional>

class QVTOOL_API CQvReplaceFile
{
public:
    // What becomes of a file already there under the target's name.
    enum Existing {
        ReplaceExisting, // it is replaced
        KeepExisting     // the target must not exist: a move never overwrites (ERROR_ALREADY_EXISTS)
    };

    explicit CQvReplaceFile(const char* target, Existing existing = ReplaceExisting);
    ~CQvReplaceFile();
    CQvReplaceFile(const CQvReplaceFile&) = delete;
    CQvReplaceFile& operator=(const CQvReplaceFile&) = delete;

    // Checks the target and makes the scratch file, open for writing without sharing; false
    // with the reason and nothing made.
    bool Begin();
    // The open scratch file, between Begin and Commit, for writers that stream into a CFile.
    // Its file exceptions are the caller's to catch (and then to Abandon); a caller may close it
    // before Commit.
    CFile& File() { return m_file; }
    // Fills the scratch file with the system's copy of the file at source: its bytes, times and
    // attributes. False with the reason, the scratch removed.
    bool CopyFrom(const char* source);
    // Appends bytes to the scratch file; false with the reason (ERROR_DISK_FULL for a write
    // the volume took only in part). The scratch stays until Commit or Abandon.
    bool Write(const void* bytes, size_t count);
    // Flushes and closes the scratch file, checks the target again and puts the scratch in its
    // place in one step; false with the reason, the scratch removed and the target as it was.
    bool Commit();
    // Closes and removes the scratch file; the target stays as it was. Keeps the reason of an
    // earlier failure; a caller that abandons for a reason of its own may give it.
    void Abandon(DWORD reason = 0);

    // The system error code of the failure; 0 while none happened.
    DWORD GetError() const { return m_error; }
    // The target as an absolute path (as given when it cannot be made absolute).
    const CString& GetTarget() const { return m_target; }
    // The scratch file's path between Begin and Commit, for a writer that fills it by name once
    // File is closed; empty otherwise.
    const CString& GetScratch() const { return m_scratch; }

    // The whole of the bytes as the target's new contents, in one call; the reason of a failure
    // also in *error and as the thread's last error.
    static bool WriteWhole(const char* target, const void* bytes, size_t count, DWORD* error = NULL);
    // The same for a writer that stores through an archive: store runs on an archive over the
    // scratch file; its false (ERROR_CANCELLED) or a framework exception (the file's reason, or
    // ERROR_WRITE_FAULT) leaves the target as it was.
    static bool WriteArchive(const char* target, const std::function<bool(CArchive&)>& store, DWORD* error = NULL);
    // Puts an existing, complete file in the target's place in one step, with the same checks
    // of the target; false with the system's reason as the thread's last error, both files then
    // as they were.
    static bool MoveOver(const char* complete, const char* target, Existing existing = ReplaceExisting);
    // 0 when the target may receive new contents: it is not there (and, for ReplaceExisting,
    // it is a file that is neither read-only nor held open by another without leave to replace
    // it). Otherwise the reason: ERROR_ACCESS_DENIED for a read-only file or a folder,
    // ERROR_SHARING_VIOLATION for a file held, ERROR_ALREADY_EXISTS for KeepExisting.
    static DWORD CheckTarget(const char* target, Existing existing = ReplaceExisting);

private:
    bool Fail(DWORD reason);
    bool Store(const std::function<bool(CArchive&)>& store);
    static bool Finish(CQvReplaceFile& replace, bool written, DWORD* error);
    bool FlushScratch();
    void TakeTargetAttributes();
    void RemoveScratch();

    CString m_target;
    CString m_scratch;
    Existing m_existing;
    // True when the scratch is the system's copy of a file, with that file's attributes.
    bool m_copied;
    CFile m_file;
    DWORD m_error;
};
