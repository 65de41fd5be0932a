// CQVPathSpec: operations on the single file a path names: status, time, length,
// attributes, removal, move and copy.
#include "foundation/files/QvPathSpec.h"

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

// A new, empty file beside the target, to receive the copy until it is complete.
CString StagingFileFor(const CQVPathSpec& target)
{
    CQVPathSpec absolute(target);
    char name[MAX_PATH];
    if (!absolute.MakeAbsolute() || !::GetTempFileNameA(absolute.GetDirectory(), "qvc", 0, name))
        return CString();
    return name;
}

// Copies the source's bytes in blocks, handling one window message per block.
bool CopyContents(CFile& source, const char* targetPath)
{
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kCopyBlock + 1]);
    CFile target;
    if (!buffer || !target.Open(targetPath, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive))
        return false;
    try {
        UINT got;
        do {
            PumpOneMessage();
            got = source.Read(buffer.get(), kCopyBlock);
            target.Write(buffer.get(), got);
        } while (got == kCopyBlock);
        target.Close();
        return true;
    } catch (CFileException* e) {
        e->Delete();
        target.Abort();
        return false;
    }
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
    try {
        CFile::Rename(GetPath(), target.GetPath());
        return 1;
    } catch (CFileException* e) {
        e->Delete();
        return 0;
    }
}

// The bytes go to a new file beside the target, which replaces the target only when the
// copy is complete: a failed copy leaves an existing target as it was and no new file.
int CQVPathSpec::DoCopy(CQVPathSpec target) const
{
    if (target.GetFileName().IsEmpty())
        target.SetFileName(GetFileName());
    CFile source;
    if (!source.Open(GetPath(), CFile::modeRead | CFile::shareDenyWrite))
        return 0;
    CString staging = StagingFileFor(target);
    if (staging.IsEmpty())
        return 0;
    bool copied = CopyContents(source, staging);
    source.Close();
    if (copied && ::MoveFileExA(staging, target.GetPath(), MOVEFILE_REPLACE_EXISTING))
        return 1;
    ::DeleteFileA(staging);
    return 0;
}
