// CQVPathSpec: operations on the single file a path names: status, time, length,
// attributes, removal, move and copy.
#include "foundation/files/QvPathSpec.h"
#include "foundation/files/QvReplaceFile.h"

#include <memory>
#include <new>

namespace {

const UINT kCopyBlock = 2048;

// Handles one pending message of the calling thread; a quit request stays queued.
void PumpOneMessage()
{
    MSG msg;
    if (!::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
        return;
    if (msg.message == WM_QUIT) {
        ::PostQuitMessage((int)msg.wParam);
        return;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
}

bool WriteStatusOnce(const char* path, const CFileStatus& status)
{
    try {
        CFile::SetStatus(path, status);
        return true;
    } catch (CFileException* e) {
        e->Delete();
        return false;
    }
}

// Copies the source's bytes in blocks into the replacement's scratch file, handling one window
// message per block.
bool CopyContents(CFile& source, CQvReplaceFile& target)
{
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kCopyBlock + 1]);
    if (!buffer)
        return false;
    try {
        UINT got;
        do {
            PumpOneMessage();
            got = source.Read(buffer.get(), kCopyBlock);
            if (!target.Write(buffer.get(), got))
                return false;
        } while (got == kCopyBlock);
        return true;
    } catch (CFileException* e) {
        e->Delete();
        return false;
    }
}

// The file goes to another volume as a copy beside the target, with its times and attributes,
// which takes the target's name only when it is complete; then the source goes. A copy that
// fails leaves nothing on the other volume, and when the source cannot be removed the copy goes
// again, so that the file is in one place.
bool MoveAcrossVolumes(const CString& sourcePath, const CString& targetPath)
{
    CQvReplaceFile copy(targetPath, CQvReplaceFile::KeepExisting);
    if (!copy.Begin() || !copy.CopyFrom(sourcePath) || !copy.Commit())
        return false;
    DWORD attributes = ::GetFileAttributesA(sourcePath);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        ::SetFileAttributesA(sourcePath, attributes & ~FILE_ATTRIBUTE_READONLY);
    if (::DeleteFileA(sourcePath))
        return true;
    DWORD reason = ::GetLastError();
    if (attributes != INVALID_FILE_ATTRIBUTES)
        ::SetFileAttributesA(sourcePath, attributes);
    ::SetFileAttributesA(copy.GetTarget(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileA(copy.GetTarget());
    ::SetLastError(reason);
    return false;
}

} // namespace

int CQVPathSpec::DoGetInfo()
{
    CFileStatus status;
    if (!CFile::GetStatus(GetPath(), status))
        return 0;
    TakeStatus(status);
    return 1;
}

int CQVPathSpec::DoSetTime() const
{
    CFileStatus status;
    if (!CFile::GetStatus(GetPath(), status))
        return 0;
    status.m_ctime = status.m_mtime = status.m_atime = GetTime();
    return WriteStatusOnce(GetPath(), status) ? 1 : 0;
}

int CQVPathSpec::DoSetLength() const
{
    CFile file;
    if (!file.Open(GetPath(), CFile::modeReadWrite | CFile::shareExclusive))
        return 0;
    try {
        file.SetLength((ULONGLONG)GetLength());
        file.Close();
        return 1;
    } catch (CFileException* e) {
        e->Delete();
        file.Abort();
        return 0;
    }
}

int CQVPathSpec::DoSetAttributes() const
{
    CFileStatus status;
    if (!CFile::GetStatus(GetPath(), status))
        return 0;
    status.m_attribute = GetAttributes();
    return WriteStatusOnce(GetPath(), status) ? 1 : 0;
}

int CQVPathSpec::DoRemove(int clearAttributes) const
{
    if (clearAttributes && !::SetFileAttributesA(GetPath(), FILE_ATTRIBUTE_NORMAL))
        return 0;
    return ::DeleteFileA(GetPath()) ? 1 : 0;
}

int CQVPathSpec::DoMove(CQVPathSpec target) const
{
    if (target.GetDrive().IsEmpty())
        target.SetDrive(GetDrive());
    if (target.GetSubdirectory().IsEmpty())
        target.SetSubdirectory(GetSubdirectory());
    if (target.GetFileName().IsEmpty())
        target.SetFileName(GetFileName());
    if (target == *this)
        return 1;
    if (::MoveFileExA(GetPath(), target.GetPath(), 0))
        return 1;
    return ::GetLastError() == ERROR_NOT_SAME_DEVICE && MoveAcrossVolumes(GetPath(), target.GetPath()) ? 1 : 0;
}

// The bytes go to a scratch file beside the target, which replaces the target only when the
// copy is complete: a failed copy leaves an existing target as it was and no new file, and a
// read-only target or one another program holds is not replaced.
int CQVPathSpec::DoCopy(CQVPathSpec target) const
{
    if (target.GetFileName().IsEmpty())
        target.SetFileName(GetFileName());
    CFile source;
    if (!source.Open(GetPath(), CFile::modeRead | CFile::shareDenyWrite))
        return 0;
    CQvReplaceFile copy(target.GetPath());
    return copy.Begin() && CopyContents(source, copy) && copy.Commit() ? 1 : 0;
}
