#pragma once
// CQVCopyTree: one copy of a directory tree, with the record of what it created, so that a
// failed or cancelled copy can be undone (internal to the library).
#include "foundation/QvCopyStatusDialog.h"
#include "foundation/QvDoubleStringList.h"
#include "foundation/QvPathSpec.h"

class CQVCopyTree : public CObject
{
    DECLARE_DYNAMIC(CQVCopyTree)
public:
    // Error states; after a rollback the state is Cancelled.
    enum {
        NoError = 0,
        OutOfMemory = 2,
        NoCurrentDir = 8,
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

private:
    CQVCopyTree(const CQVCopyTree&) = delete;
    CQVCopyTree& operator=(const CQVCopyTree&) = delete;

    bool Fail(short error);
    bool Record(COXDoubleStringList& list, const char* text);
    bool Prepare(int intoTarget);
    void CopyTree(int rollback, CQVCopyStatusDialog* dialog);
    void RestoreCurrentDirectory();
    bool PrepareTarget(int intoTarget);
    bool MakeTargetDirectory();
    void CopyLevel(int depth);
    bool CopySubdirectory(const char* name, int depth);
    bool CopyFile(const char* name);
    bool SetAsideExistingTarget(CString& backup);
    void Rollback();
    bool UndoFiles();
    void UndoDirectories();
    void DropBackups();

    COXDoubleStringList m_copiedFiles;
    COXDoubleStringList m_createdDirs;
    // Per copied file, in the same order: the earlier target file set aside, or "".
    COXDoubleStringList m_backups;
    short m_error;
    CQVDirSpec m_source;
    CQVDirSpec m_target;
    // The process's current directory at the start, restored as it was.
    CString m_current;
    CQVPathSpec m_sourceFile;
    CQVPathSpec m_targetFile;
    CQVCopyStatusDialog* m_dialog;
    HCURSOR m_savedCursor;
};
