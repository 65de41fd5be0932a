// CQVCopyTree: copying a directory tree level by level, and undoing a failed copy.
#include "foundation/files/QvTreeCopy.h"
#include "foundation/files/QvDirLink.h"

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

// True when path is root itself or lies below it; both are absolute.
bool IsSameOrBelow(const CString& path, const CString& root)
{
    int length = root.GetLength();
    if (length == 0 || path.GetLength() < length || path.Left(length).CompareNoCase(root) != 0)
        return false;
    return path.GetLength() == length || root[length - 1] == '\\' || path[length] == '\\';
}

CString ParentOf(const CString& path)
{
    int slash = path.ReverseFind('\\');
    return slash < 0 ? CString() : path.Left(slash);
}

// Walks the entries of a directory other than "." and ".."; a record is cleared before each
// entry (see QvDirLink::IsLink).
class CDirectoryEntries
{
public:
    explicit CDirectoryEntries(const CString& directory)
    {
        CString pattern = directory;
        if (pattern.IsEmpty() || pattern[pattern.GetLength() - 1] != '\\')
            pattern += '\\';
        ZeroMemory(&m_entry, sizeof(m_entry));
        m_search = ::FindFirstFileA(pattern + "*", &m_entry);
        m_failed = m_search == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_NOT_FOUND;
        m_more = m_search != INVALID_HANDLE_VALUE;
        SkipDots();
    }
    ~CDirectoryEntries()
    {
        if (m_search != INVALID_HANDLE_VALUE)
            ::FindClose(m_search);
    }
    bool Failed() const { return m_failed; }
    const WIN32_FIND_DATAA* Current() const { return m_more ? &m_entry : NULL; }
    void Next()
    {
        ZeroMemory(&m_entry, sizeof(m_entry));
        m_more = ::FindNextFileA(m_search, &m_entry) != FALSE;
        SkipDots();
    }

private:
    void SkipDots()
    {
        if (m_more && (strcmp(m_entry.cFileName, ".") == 0 || strcmp(m_entry.cFileName, "..") == 0))
            Next();
    }

    HANDLE m_search;
    WIN32_FIND_DATAA m_entry;
    bool m_failed;
    bool m_more;
};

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
// taken from the current directory at the start, once. A target inside the source (or the
// source itself) is refused: the copy would copy its own copy until the paths overflow.
bool CQVCopyTree::Prepare(int intoTarget)
{
    if (m_source.IsEmpty() || !m_source.Exists() || !MakeAbsolute(m_source))
        return Fail(SourceDirFailed);
    if (!MakeAbsolute(m_target) || IsSameOrBelow(m_target.GetDirectory(), m_source.GetDirectory()))
        return Fail(TargetDirFailed);
    return PrepareTarget(intoTarget);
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
// A target that does not exist yet is created and recorded, with each missing parent.
bool CQVCopyTree::PrepareTarget(int intoTarget)
{
    if (intoTarget)
        return m_target.Exists() || Fail(TargetDirFailed);
    CQVDirSpec name = m_source.GetLastSubdirectory();
    name.SetDrive("");
    if (!m_target.AppendDirectory(name))
        return Fail(TargetDirFailed);
    return m_target.Exists() || MakeTargetDirectory();
}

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

// Copies the entries of the source directory of this level into its target directory.
void CQVCopyTree::CopyLevel()
{
    CDirectoryEntries entries(m_source.GetDirectory());
    if (entries.Failed()) {
        Fail(SourceDirFailed);
        return;
    }
    for (const WIN32_FIND_DATAA* entry; (entry = entries.Current()) != NULL; entries.Next()) {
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
    if (!SetAsideExistingTarget(backup))
        return Fail(FileCopyFailed);
    if (!m_sourceFile.DoCopy(m_targetFile)) {
        if (!backup.IsEmpty())
            ::MoveFileA(backup, m_targetFile.GetPath());
        return Fail(FileCopyFailed);
    }
    return Record(m_copiedFiles, m_targetFile.GetPath()) && Record(m_backups, backup);
}

// An existing target file is renamed beside itself, so that a rollback can bring it back.
bool CQVCopyTree::SetAsideExistingTarget(CString& backup)
{
    DWORD attributes = ::GetFileAttributesA(m_targetFile.GetPath());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return true;
    char name[MAX_PATH];
    if (!::GetTempFileNameA(m_target.GetDirectory(), "qvb", 0, name))
        return false;
    if (!::MoveFileExA(m_targetFile.GetPath(), name, MOVEFILE_REPLACE_EXISTING)) {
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

// Deletes the copied files from the first to the last and brings back the files they
// replaced; stops at the first failure.
bool CQVCopyTree::UndoFiles()
{
    const char* backup = m_backups.GetHead();
    for (const char* path = m_copiedFiles.GetHead(); path != NULL; path = m_copiedFiles.GetNext()) {
        if (m_dialog != NULL)
            m_dialog->ReportCopyAction(CQVCopyStatusDialog::ActionDelete, path, "");
        if (!CQVPathSpec(path).DoRemove(0))
            return false;
        if (backup != NULL && backup[0] != '\0' && !::MoveFileA(backup, path))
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

// The files set aside are given up once the copy stands.
void CQVCopyTree::DropBackups()
{
    for (const char* backup = m_backups.GetHead(); backup != NULL; backup = m_backups.GetNext()) {
        if (backup[0] != '\0')
            ::DeleteFileA(backup);
    }
}
