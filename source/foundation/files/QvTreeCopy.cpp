// CQVCopyTree: copying a directory tree level by level, and undoing a failed copy.
#include "foundation/files/QvTreeCopy.h"
#include "foundation/files/QvDirEntries.h"
#include "foundation/files/QvDirLink.h"
#include "foundation/files/QvReplaceFile.h"

IMPLEMENT_DYNAMIC(CQVCopyTree, CObject)

namespace {

LONG s_copyRunning = 0;

const char kDeletingTitle[] = "Dateien werden gel\xF6scht";

// Marks the copy as running while it lives.
class RunningMark
{
public:
    RunningMark() : m_owner(::InterlockedCompareExchange(&s_copyRunning, 1, 0) == 0) {}
    ~RunningMark()
    {
        if (m_owner)
            ::InterlockedExchange(&s_copyRunning, 0);
    }
    bool Owner() const { return m_owner; }

private:
    bool m_owner;
};

// Keeps the application's main window disabled while it lives.
class MainWindowLock
{
public:
    explicit MainWindowLock(bool active) : m_window(active ? AfxGetMainWnd() : NULL), m_disabled(false)
    {
        if (m_window != NULL && ::IsWindowEnabled(m_window->GetSafeHwnd())) {
            m_window->EnableWindow(FALSE);
            m_disabled = true;
        }
    }
    ~MainWindowLock()
    {
        if (m_disabled)
            m_window->EnableWindow(TRUE);
    }

private:
    CWnd* m_window;
    bool m_disabled;
};

// The path the system itself gives an existing directory, with short names written out and
// directory links followed; false when it does not exist or the system cannot tell.
bool FinalPathOf(const CString& path, CString& final)
{
    HANDLE directory = ::CreateFileA(path, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     NULL, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, NULL);
    if (directory == INVALID_HANDLE_VALUE)
        return false;
    DWORD size = MAX_PATH;
    DWORD length = 0;
    for (int attempt = 0; attempt < 2; attempt++) {
        length = ::GetFinalPathNameByHandleA(directory, final.GetBufferSetLength((int)size), size, 0);
        final.ReleaseBuffer(length > 0 && length < size ? (int)length : 0);
        if (length < size)
            break;
        size = length + 1;
    }
    ::CloseHandle(directory);
    if (final.IsEmpty())
        return false;
    if (final.Left(8) == "\\\\?\\UNC\\")
        final = "\\" + final.Mid(7);
    else if (final.Left(4) == "\\\\?\\")
        final = final.Mid(4);
    return true;
}

// The directory holding path ("C:\" for "C:\DATA"); empty above a root.
CString ParentOf(const CString& path)
{
    int slash = path.ReverseFind('\\');
    if (slash < 0 || slash == path.GetLength() - 1)
        return CString();
    CString parent = path.Left(slash);
    return parent.GetLength() == 2 && parent[1] == ':' ? parent + '\\' : parent;
}

// True when path (absolute) names root's text or lies below it.
bool IsSameOrBelowByName(const CString& path, const CString& root)
{
    int length = root.GetLength();
    if (length == 0 || path.GetLength() < length || path.Left(length).CompareNoCase(root) != 0)
        return false;
    return path.GetLength() == length || root[length - 1] == '\\' || path[length] == '\\';
}

// The real place of an absolute path: the final path of its deepest existing directory,
// followed by the rest of the path.
CString RealPath(const CString& path)
{
    CString rest;
    for (CString folder = path; !folder.IsEmpty(); folder = ParentOf(folder)) {
        CString final;
        if (FinalPathOf(folder, final) && !rest.IsEmpty() && final.Right(1) == "\\")
            return final.Left(final.GetLength() - 1) + rest;
        if (!final.IsEmpty())
            return final + rest;
        int slash = folder.ReverseFind('\\');
        if (slash < 0)
            break;
        rest = folder.Mid(slash) + rest;
    }
    return path;
}

// True when path is the directory root itself or lies below it. The real places are compared,
// not only the names: a short (8.3) name or a directory link to the source or into it reaches
// the same directory under another name.
bool IsSameOrBelow(const CString& path, const CString& root)
{
    return IsSameOrBelowByName(path, root) || IsSameOrBelowByName(RealPath(path), RealPath(root));
}

} // namespace

CQVCopyTree::CQVCopyTree() : m_error(NoError), m_dialog(NULL), m_savedCursor(NULL) {}

CQVCopyTree::~CQVCopyTree() {}

bool CQVCopyTree::Fail(short error)
{
    if (m_error == NoError)
        m_error = error;
    return false;
}

bool CQVCopyTree::Record(COXDoubleStringList& list, const char* text)
{
    return list.Add(text) == COXDoubleStringList::Ok || Fail(OutOfMemory);
}

int CQVCopyTree::Run(const CQVDirSpec& source, const CQVDirSpec& target, int intoTarget, int rollback,
                     CQVCopyStatusDialog* dialog)
{
    RunningMark mark;
    if (!mark.Owner())
        return 0;
    m_source = source;
    m_target = target;
    if (Prepare(intoTarget))
        CopyTree(rollback, dialog);
    return m_error == NoError ? 1 : 0;
}

// Checks the source and sets up the target; nothing is rolled back here. Relative names are
// taken from the current directory at the start, once. The source and target trees must lie
// apart, under any name, or the target is refused before anything is written: a target that is
// the source or lies inside it would have the copy copy its own copy until the paths overflow,
// and through a target that holds the source the copy reaches the source and overwrites its
// files with those of its own subfolders.
bool CQVCopyTree::Prepare(int intoTarget)
{
    if (m_source.IsEmpty() || !m_source.Exists() || !MakeAbsolute(m_source))
        return Fail(SourceDirFailed);
    if (!MakeAbsolute(m_target) || !NameTarget(intoTarget) ||
        IsSameOrBelow(m_target.GetDirectory(), m_source.GetDirectory()) ||
        IsSameOrBelow(m_source.GetDirectory(), m_target.GetDirectory()))
        return Fail(TargetDirFailed);
    if (m_target.Exists())
        return true;
    return intoTarget ? Fail(TargetDirFailed) : MakeTargetDirectory();
}

bool CQVCopyTree::MakeAbsolute(CQVDirSpec& directory)
{
    char full[MAX_PATH];
    DWORD length = ::GetFullPathNameA(directory.GetDirectory(), MAX_PATH, full, NULL);
    if (length == 0 || length >= MAX_PATH)
        return false;
    size_t end = strlen(full);
    if (end > 3 && full[end - 1] == '\\')
        full[end - 1] = '\0';
    return directory.SetDirectory(full) != 0;
}

void CQVCopyTree::CopyTree(int rollback, CQVCopyStatusDialog* dialog)
{
    MainWindowLock lock(dialog != NULL);
    if (dialog != NULL && dialog->StartCopyStatus())
        m_dialog = dialog;
    CopyLevel();
    if (rollback)
        Rollback();
    else
        DropBackups();
    if (m_dialog != NULL)
        m_dialog->DestroyWindow();
}

// Without intoTarget the tree goes below the target under the source's own last name.
bool CQVCopyTree::NameTarget(int intoTarget)
{
    if (intoTarget)
        return true;
    CQVDirSpec name = m_source.GetLastSubdirectory();
    name.SetDrive("");
    return m_target.AppendDirectory(name) != 0;
}

// A target that does not exist yet is created and recorded, with each missing parent.
bool CQVCopyTree::MakeTargetDirectory()
{
    CStringArray missing;
    for (CString path = m_target.GetDirectory(); !path.IsEmpty() && !CQVDirSpec(path).Exists(); path = ParentOf(path))
        missing.InsertAt(0, path);
    if (!m_target.DoMakeNew())
        return Fail(TargetDirFailed);
    for (int i = 0; i < missing.GetSize(); i++) {
        if (!Record(m_createdDirs, missing[i]))
            return false;
    }
    return true;
}

// Copies the entries of the source directory of this level into its target directory. An
// entry whose name has characters outside the code page cannot be reached by its ANSI name
// (which names another entry or none): the copy fails rather than miss it.
void CQVCopyTree::CopyLevel()
{
    CQVDirEntries entries(m_source.GetDirectory());
    if (entries.Failed()) {
        Fail(SourceDirFailed);
        return;
    }
    for (const WIN32_FIND_DATAA* entry; (entry = entries.Current()) != NULL; entries.Next()) {
        if (entries.Foreign()) {
            Fail((entry->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? SourceDirFailed : FileCopyFailed);
            return;
        }
        if (!CopyEntry(*entry))
            return;
    }
}

// Directories, also those whose names begin with a dot, are copied level by level; a
// directory link is skipped and listed, so no copy leaves the tree or runs round a loop.
bool CQVCopyTree::CopyEntry(const WIN32_FIND_DATAA& entry)
{
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return CopyFile(entry.cFileName);
    if (!QvDirLink::IsLink(entry))
        return CopySubdirectory(entry.cFileName);
    m_sourceFile.SetPath(m_source, CQVFileSpec(entry.cFileName));
    m_skippedLinks.Add(m_sourceFile.GetPath());
    return true;
}

bool CQVCopyTree::CopySubdirectory(const char* name)
{
    m_source.AppendDirectory(CQVDirSpec(name));
    if (!m_target.AppendDirectory(CQVDirSpec(name)))
        return Fail(TargetDirFailed);
    if (!m_target.Exists()) {
        if (!m_target.DoMakeNew())
            return Fail(TargetDirFailed);
        if (!Record(m_createdDirs, m_target.GetDirectory()))
            return false;
    }
    CopyLevel();
    if (m_error != NoError)
        return false;
    m_source.RemoveLastSubdirectory();
    m_target.RemoveLastSubdirectory();
    return true;
}

bool CQVCopyTree::CopyFile(const char* name)
{
    m_sourceFile.SetPath(m_source, CQVFileSpec(name));
    m_targetFile.SetPath(m_target, CQVFileSpec(name));
    if (m_dialog != NULL) {
        if (m_dialog->IsCopyCancelled())
            return Fail(Cancelled);
        m_dialog->ReportCopyAction(CQVCopyStatusDialog::ActionCopy, m_sourceFile.GetPath(), m_targetFile.GetPath());
    }
    CString backup;
    if (!KeepCopyOfExistingTarget(backup))
        return Fail(FileCopyFailed);
    if (!m_sourceFile.DoCopy(m_targetFile)) {
        // The earlier file was never moved: only its copy goes.
        if (!backup.IsEmpty())
            ::DeleteFileA(backup);
        return Fail(FileCopyFailed);
    }
    return Record(m_copiedFiles, m_targetFile.GetPath()) && Record(m_backups, backup);
}

// An existing target file is copied beside itself, so that a rollback can bring it back. The
// file itself keeps its name until the new one replaces it in one step: were it moved aside,
// another program could take the free name meanwhile, and the earlier file could not be put
// back. A target that may not be replaced (read-only, held by another program, a folder) is
// not: the copy fails and it stays as it is.
bool CQVCopyTree::KeepCopyOfExistingTarget(CString& backup)
{
    if (::GetFileAttributesA(m_targetFile.GetPath()) == INVALID_FILE_ATTRIBUTES)
        return true;
    if (CQvReplaceFile::CheckTarget(m_targetFile.GetPath()) != 0)
        return false;
    char name[MAX_PATH];
    if (!::GetTempFileNameA(m_target.GetDirectory(), "qvb", 0, name))
        return false;
    if (!::CopyFileA(m_targetFile.GetPath(), name, FALSE)) {
        ::DeleteFileA(name);
        return false;
    }
    backup = name;
    return true;
}

void CQVCopyTree::Rollback()
{
    if (m_error == NoError) {
        DropBackups();
        return;
    }
    m_error = Cancelled;
    if (m_copiedFiles.IsEmpty() && m_createdDirs.IsEmpty())
        return;
    m_savedCursor = ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
    if (m_dialog != NULL)
        m_dialog->SetWindowText(kDeletingTitle);
    if (UndoFiles())
        UndoDirectories();
    ::SetCursor(m_savedCursor);
}

// Deletes the copied files from the first to the last, or puts back in one step the files they
// replaced; stops at the first failure.
bool CQVCopyTree::UndoFiles()
{
    const char* backup = m_backups.GetHead();
    for (const char* path = m_copiedFiles.GetHead(); path != NULL; path = m_copiedFiles.GetNext()) {
        if (m_dialog != NULL)
            m_dialog->ReportCopyAction(CQVCopyStatusDialog::ActionDelete, path, "");
        bool undone = backup != NULL && backup[0] != '\0' ? CQvReplaceFile::MoveOver(backup, path)
                                                         : CQVPathSpec(path).DoRemove(0) != 0;
        if (!undone)
            return false;
        backup = m_backups.GetNext();
    }
    return true;
}

// Removes the created directories, the last created first; stops at the first failure.
void CQVCopyTree::UndoDirectories()
{
    for (const char* path = m_createdDirs.GetTail(); path != NULL; path = m_createdDirs.GetPrev()) {
        if (m_dialog != NULL)
            m_dialog->ReportCopyAction(CQVCopyStatusDialog::ActionDelete, path, "");
        if (!CQVDirSpec(path).DoRemove(0, 0))
            return;
    }
}

// The copies of the earlier files are given up once the copy stands; one that cannot be
// deleted would stay as a stray file in the user's folder, so the copy fails.
void CQVCopyTree::DropBackups()
{
    for (const char* backup = m_backups.GetHead(); backup != NULL; backup = m_backups.GetNext()) {
        if (backup[0] != '\0' && !::DeleteFileA(backup))
            Fail(FileCopyFailed);
    }
}
