// CQvReplaceFile: new contents for a file through a scratch file beside it.
#include "foundation/files/QvReplaceFile.h"

#include <algorithm>

namespace {

// The most handed to the system in one write.
const size_t kWriteChunk = 1 << 20;
const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

CString AbsolutePath(const char* path)
{
    if (path == NULL || path[0] == '\0')
        return CString();
    char full[MAX_PATH];
    DWORD length = ::GetFullPathNameA(path, MAX_PATH, full, NULL);
    return length > 0 && length < MAX_PATH ? CString(full) : CString(path);
}

// The folder of an absolute path, with its backslash ("C:\" for "C:\x.dat").
CString FolderOf(const CString& path)
{
    int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    return slash >= 0 ? path.Left(slash + 1) : CString(".");
}

// The system's reason of a framework file exception; a short write carries none of its own.
DWORD ReasonOf(const CFileException& e)
{
    if (e.m_lOsError > 0)
        return (DWORD)e.m_lOsError;
    return e.m_cause == CFileException::diskFull ? ERROR_DISK_FULL : ERROR_WRITE_FAULT;
}

const int kArchiveBuffer = 4096;

// The scratch files of a target lie beside it under names of its own: "qv", three hex digits of
// its name, a slot and ".tmp", ten characters, which fit beside a file in any folder the system
// makes (a folder's path leaves room for a name of eight and three characters). A writer that
// ends amid a replacement leaves its scratch file under such a name, which the next replacement
// of the target removes; a live writer holds its scratch file without leave to delete it.
const int kScratchSlots = 16;

CString ScratchName(const CString& target, int slot)
{
    CString name = target.Mid(std::max(target.ReverseFind('\\'), target.ReverseFind('/')) + 1);
    name.MakeUpper();
    unsigned long hash = 2166136261UL;
    for (int i = 0; i < name.GetLength(); i++)
        hash = ((hash ^ (unsigned char)name[i]) * 16777619UL) & 0xFFFFFFFFUL;
    CString scratch;
    scratch.Format("%sqv%03lx%x.tmp", (const char*)FolderOf(target), (hash ^ (hash >> 16)) & 0xFFF, slot);
    return scratch;
}

// Removes the scratch file of an ended writer (also one it left read-only); a live writer's stays.
void RemoveLeftScratch(const CString& scratch)
{
    if (::DeleteFileA(scratch) || ::GetLastError() != ERROR_ACCESS_DENIED)
        return;
    DWORD attributes = ::GetFileAttributesA(scratch);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
        ::SetFileAttributesA(scratch, FILE_ATTRIBUTE_NORMAL))
        ::DeleteFileA(scratch);
}

// The thread's last error, never 0: a call that failed without saying why still failed.
DWORD LastError()
{
    DWORD error = ::GetLastError();
    return error != 0 ? error : ERROR_GEN_FAILURE;
}

} // namespace

CQvReplaceFile::CQvReplaceFile(const char* target, Existing existing)
    : m_target(AbsolutePath(target)), m_existing(existing), m_copied(false), m_error(0)
{
}

CQvReplaceFile::~CQvReplaceFile()
{
    RemoveScratch();
}

bool CQvReplaceFile::Fail(DWORD reason)
{
    if (m_error == 0)
        m_error = reason != 0 ? reason : ERROR_GEN_FAILURE;
    RemoveScratch();
    ::SetLastError(m_error);
    return false;
}

bool CQvReplaceFile::Begin()
{
    RemoveScratch();
    m_error = 0;
    if (m_target.IsEmpty())
        return Fail(ERROR_INVALID_NAME);
    if (DWORD refused = CheckTarget(m_target, m_existing))
        return Fail(refused);
    if (ScratchName(m_target, 0).GetLength() >= MAX_PATH)
        return Fail(ERROR_FILENAME_EXCED_RANGE);
    for (int slot = 0; slot < kScratchSlots; slot++)
        RemoveLeftScratch(ScratchName(m_target, slot));
    m_copied = false;
    // The first slot no live writer holds is this replacement's.
    DWORD reason = ERROR_SHARING_VIOLATION;
    for (int slot = 0; slot < kScratchSlots; slot++) {
        CString scratch = ScratchName(m_target, slot);
        CFileException error;
        if (m_file.Open(scratch, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &error)) {
            m_scratch = scratch;
            return true;
        }
        reason = (DWORD)error.m_lOsError;
    }
    return Fail(reason);
}

bool CQvReplaceFile::Write(const void* bytes, size_t count)
{
    if (m_file.m_hFile == CFile::hFileNull)
        return Fail(ERROR_INVALID_HANDLE);
    const char* next = static_cast<const char*>(bytes);
    for (size_t left = count; left > 0;) {
        DWORD chunk = (DWORD)std::min(left, kWriteChunk);
        DWORD written = 0;
        if (!::WriteFile(m_file.m_hFile, next, chunk, &written, NULL))
            return Fail(LastError());
        if (written != chunk)
            return Fail(ERROR_DISK_FULL);
        next += chunk;
        left -= chunk;
    }
    return true;
}

// The system's copy makes the scratch file anew, as it makes a new file, so that it takes the
// source's attributes; should another program take the name meanwhile, that file is not ours.
bool CQvReplaceFile::CopyFrom(const char* source)
{
    if (m_scratch.IsEmpty())
        return Fail(ERROR_INVALID_FUNCTION);
    m_file.Abort();
    ::DeleteFileA(m_scratch);
    m_copied = true;
    if (::CopyFileA(source, m_scratch, TRUE))
        return true;
    DWORD reason = LastError();
    if (reason == ERROR_FILE_EXISTS || reason == ERROR_ALREADY_EXISTS)
        m_scratch.Empty();
    return Fail(reason);
}

// What the scratch file holds goes to the disk before it takes the target's place, also when
// it was closed already (a read-only copy is opened for it with its attribute lifted).
bool CQvReplaceFile::FlushScratch()
{
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    if (m_file.m_hFile == CFile::hFileNull) {
        attributes = ::GetFileAttributesA(m_scratch);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            ::SetFileAttributesA(m_scratch, attributes & ~FILE_ATTRIBUTE_READONLY);
        CFileException error;
        if (!m_file.Open(m_scratch, CFile::modeWrite | CFile::shareExclusive, &error))
            return Fail((DWORD)error.m_lOsError);
    }
    bool flushed = ::FlushFileBuffers(m_file.m_hFile) != FALSE;
    DWORD reason = flushed ? 0 : LastError();
    try {
        m_file.Close();
    } catch (CFileException* e) {
        reason = ReasonOf(*e);
        e->Delete();
    }
    if (reason != 0)
        return Fail(reason);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        ::SetFileAttributesA(m_scratch, attributes);
    return true;
}

bool CQvReplaceFile::Commit()
{
    if (m_scratch.IsEmpty())
        return Fail(ERROR_INVALID_FUNCTION);
    if (!FlushScratch())
        return false;
    if (!m_copied)
        TakeTargetAttributes();
    if (!MoveOver(m_scratch, m_target, m_existing))
        return Fail(LastError());
    m_scratch.Empty();
    return true;
}

// A written file takes the place of the target with the target's attributes (hidden, system,
// archive and the like), as a file written in place would keep them.
void CQvReplaceFile::TakeTargetAttributes()
{
    DWORD attributes = ::GetFileAttributesA(m_target);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return;
    ::SetFileAttributesA(m_scratch, (attributes & ~FILE_ATTRIBUTE_READONLY) | FILE_ATTRIBUTE_ARCHIVE);
}

void CQvReplaceFile::Abandon(DWORD reason)
{
    if (m_error == 0)
        m_error = reason;
    RemoveScratch();
}

void CQvReplaceFile::RemoveScratch()
{
    m_file.Abort();
    if (m_scratch.IsEmpty())
        return;
    ::SetFileAttributesA(m_scratch, FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileA(m_scratch);
    m_scratch.Empty();
}

bool CQvReplaceFile::Store(const std::function<bool(CArchive&)>& store)
{
    CArchive ar(&m_file, CArchive::store, kArchiveBuffer);
    try {
        if (!store(ar)) {
            ar.Abort();
            return Fail(ERROR_CANCELLED);
        }
        ar.Close();
        return true;
    } catch (CFileException* e) {
        DWORD reason = ReasonOf(*e);
        e->Delete();
        ar.Abort();
        return Fail(reason);
    } catch (CException* e) {
        e->Delete();
        ar.Abort();
        return Fail(ERROR_WRITE_FAULT);
    }
}

bool CQvReplaceFile::Finish(CQvReplaceFile& replace, bool written, DWORD* error)
{
    if (error != NULL)
        *error = replace.GetError();
    ::SetLastError(replace.GetError());
    return written;
}

bool CQvReplaceFile::WriteWhole(const char* target, const void* bytes, size_t count, DWORD* error)
{
    CQvReplaceFile replace(target);
    return Finish(replace, replace.Begin() && replace.Write(bytes, count) && replace.Commit(), error);
}

bool CQvReplaceFile::WriteArchive(const char* target, const std::function<bool(CArchive&)>& store, DWORD* error)
{
    CQvReplaceFile replace(target);
    return Finish(replace, replace.Begin() && replace.Store(store) && replace.Commit(), error);
}

bool CQvReplaceFile::MoveOver(const char* complete, const char* target, Existing existing)
{
    if (DWORD refused = CheckTarget(target, existing)) {
        ::SetLastError(refused);
        return false;
    }
    DWORD flags = MOVEFILE_WRITE_THROUGH | (existing == ReplaceExisting ? MOVEFILE_REPLACE_EXISTING : 0);
    return ::MoveFileExA(complete, target, flags) != FALSE;
}

// The system refuses to replace a read-only file or one opened without leave to delete it on
// one machine and lets it happen on another (a process with every right, or a file system of
// another kind): asked here, it is refused everywhere.
DWORD CQvReplaceFile::CheckTarget(const char* target, Existing existing)
{
    DWORD attributes = ::GetFileAttributesA(target);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DWORD error = LastError();
        return error == ERROR_FILE_NOT_FOUND ? 0 : error;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return ERROR_ACCESS_DENIED;
    if (existing == KeepExisting)
        return ERROR_ALREADY_EXISTS;
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return ERROR_ACCESS_DENIED;
    HANDLE held = ::CreateFileA(target, DELETE, kShareAll, NULL, OPEN_EXISTING, 0, NULL);
    if (held == INVALID_HANDLE_VALUE) {
        DWORD error = LastError();
        return error == ERROR_FILE_NOT_FOUND ? 0 : error;
    }
    ::CloseHandle(held);
    return 0;
}
