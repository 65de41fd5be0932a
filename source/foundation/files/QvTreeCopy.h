#pragma once
// CQVCopyTree: one copy of a directory tree, with the record of what it created, so that a
// failed or cancelled copy can be undone (internal to the library). The copy walks the tree by
// absolute paths and leaves the process's current directory alone; directory links inside the
// tree are not entered but skipped and listed.
#include "foundation/files/QvCopyStatusDialog.h"
#include "foundation/files/QvDoubleStringList.h"
#include "foundation/files/QvPathSpec.h"

class CQVCopyTree : public CObject
{
    DECLARE_DYNAMIC(CQVCopyTree)
public:
    // Error states; after a rollback the state is Cancelled.
    enum {
        NoError = 0,
        OutOfMemory = 2,
        SourceDirFailed = 9,
        TargetDirFailed = 10,
        FileCopyFailed = 11,
        Cancelled = 14
    };

    CQVCopyTree();
    virtual ~CQVCopyTree();

    // Copies source's tree to target; 1 when the whole tree was copied. A second copy while
    // one runs in the process returns 0 at once.
    int Run(const CQVDirSpec& source, const CQVDirSpec& target, int intoTarget, int rollback,
            CQVCopyStatusDialog* dialog);
    short GetError() const { return m_error; }
    // Source paths of the directory links that the copy skipped.
    const CStringArray& GetSkippedLinks() const { return m_skippedLinks; }

private:
    CQVCopyTree(const CQVCopyTree&) = delete;
    CQVCopyTree& operator=(const CQVCopyTree&) = delete;

    bool Fail(short error);
    bool Record(COXDoubleStringList& list, const char* text);
    bool Prepare(int intoTarget);
    static bool MakeAbsolute(CQVDirSpec& directory);
    void CopyTree(int rollback, CQVCopyStatusDialog* dialog);
    bool NameTarget(int intoTarget);
    bool MakeTargetDirectory();
    void CopyLevel();
    bool CopyEntry(const WIN32_FIND_DATAA& entry);
    bool CopySubdirectory(const char* name);
    bool CopyFile(const char* name);
    bool KeepCopyOfExistingTarget(CString& backup);
    void Rollback();
    bool UndoFiles();
    void UndoDirectories();
    void DropBackups();

    COXDoubleStringList m_copiedFiles;
    COXDoubleStringList m_createdDirs;
    // Per copied file, in the same order: a copy of the earlier target file, or "".
    COXDoubleStringList m_backups;
    CStringArray m_skippedLinks;
    short m_error;
    // The absolute source and target directories of the level being copied.
    CQVDirSpec m_source;
    CQVDirSpec m_target;
    CQVPathSpec m_sourceFile;
    CQVPathSpec m_targetFile;
    CQVCopyStatusDialog* m_dialog;
    HCURSOR m_savedCursor;
};
