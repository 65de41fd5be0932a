#pragma once
// CQVDirSpec: a directory as drive ("C:" or empty) and upper-case subdirectory, with the
// operations on one directory (existence, creation, current directory, volume queries) and
// on whole trees (removal, copy with rollback).
#include "framework.h"
#include "qvtool_export.h"

class CQVCopyStatusDialog;

class QVTOOL_API CQVDirSpec : public CObject
{
    DECLARE_DYNAMIC(CQVDirSpec)
public:
    CQVDirSpec();
    CQVDirSpec(const char* directory);
    CQVDirSpec(const CQVDirSpec& other);
    virtual ~CQVDirSpec();
    CQVDirSpec& operator=(const CQVDirSpec& other);

    CString GetDrive() const { return m_drive; }
    int SetDrive(const char* drive);
    void ForceSetDrive(const char* drive);
    CString GetSubdirectory() const { return m_subdirectory; }
    int SetSubdirectory(const char* subdirectory);
    int ForceSetSubdirectory(const char* subdirectory);
    // Drive followed by subdirectory, without a separator.
    CString GetDirectory() const { return m_drive + m_subdirectory; }
    int SetDirectory(const char* directory);
    int ForceSetDirectory(const char* directory);

    int IsEmpty() const { return GetDirectory().IsEmpty(); }
    void Empty();

    int AppendDirectory(CQVDirSpec other);
    CQVDirSpec GetLastSubdirectory() const;
    void RemoveLastSubdirectory();
    // A directory entry other than "." and ".." whose name does not begin with a dot.
    static int IsChildDir(WIN32_FIND_DATAA* data);

    int Exists() const;
    int DoMakeNew() const;
    int DoSetCurrentDir() const;
    int DoGetCurrentDir();
    UINT DoGetDriveType() const;
    CString DoGetVolumeInformation() const;
    CString GetFileSystemType() const;
    DWORD DoGetDiskFreeSpace() const;
    int MakeTemp();
    int RemoveReadOnlyFlag(const char* path) const;

    // Through a path pattern.
    int MakeUnique();
    int MakeLargestExisting();
    int IsEmptyDir() const;

    // Whole trees. Directory links inside a tree are never entered: removal removes the link
    // itself, the copy skips it and, when asked, lists its source path in skippedLinks. A copy
    // whose target is the source or lies inside it is refused (0).
    int DoRemove(int recursive, int clearReadOnly) const;
    int DoCopyDirectory(CQVDirSpec target, int intoTarget, int rollback, CQVCopyStatusDialog* dialog,
                        CStringArray* skippedLinks = NULL);

    int operator==(const CQVDirSpec& other) const;
    int operator!=(const CQVDirSpec& other) const;
    int operator<(const CQVDirSpec& other) const;
    int operator<=(const CQVDirSpec& other) const;
    int operator>(const CQVDirSpec& other) const;
    int operator>=(const CQVDirSpec& other) const;

protected:
    CQVDirSpec FindLowerDirectory() const;
    int RemoveAllFiles(int clearReadOnly) const;

private:
    CString m_drive;
    CString m_subdirectory;
};
