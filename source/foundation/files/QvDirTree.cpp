// CQVDirSpec: removing a directory with its files and subdirectories, and copying a tree.
#include "foundation/files/QvDirEntries.h"
#include "foundation/files/QvDirLink.h"
#include "foundation/files/QvTreeCopy.h"

namespace {

const char kRemoveCaption[] = "Fehler beim L\xF6schen eines Verzeichnisses";
const char kRemoveText[] = "Fehler beim L\xF6schen des Verzeichnisses ";

CString JoinPath(const CString& directory, const char* name)
{
    if (directory.IsEmpty() || directory[directory.GetLength() - 1] == '\\')
        return directory + name;
    return directory + "\\" + name;
}

CString SystemMessage(DWORD error)
{
    char* text = NULL;
    ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL,
                     error, 0, (LPSTR)&text, 0, NULL);
    CString message(text ? text : "");
    ::LocalFree(text);
    return message;
}

bool HoldsForeignName(const CString& directory)
{
    for (CQVDirEntries entries(directory); entries.Current() != NULL; entries.Next()) {
        if (entries.Foreign())
            return true;
    }
    return false;
}

// Shows why the directory could not be removed; the last error gives the system's reason.
int ReportRemoveFailure(const CString& directory)
{
    CString text = kRemoveText + directory + "!\n" + SystemMessage(::GetLastError());
    ::MessageBoxA(NULL, text, kRemoveCaption, MB_OK | MB_ICONINFORMATION);
    return 0;
}

} // namespace

CQVDirSpec CQVDirSpec::FindLowerDirectory() const
{
    for (CQVDirEntries entries(GetDirectory()); entries.Current() != NULL; entries.Next()) {
        WIN32_FIND_DATAA entry = *entries.Current();
        CQVDirSpec child = *this;
        if (!entries.Foreign() && IsChildDir(&entry) && child.AppendDirectory(CQVDirSpec(entry.cFileName)))
            return child;
    }
    return CQVDirSpec();
}

// Deletes the files of this directory; names with a leading dot stay. A read-only file
// stops the removal unless clearReadOnly allows clearing its attribute.
int CQVDirSpec::RemoveAllFiles(int clearReadOnly) const
{
    for (CQVDirEntries entries(GetDirectory()); entries.Current() != NULL; entries.Next()) {
        const WIN32_FIND_DATAA& entry = *entries.Current();
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || entry.cFileName[0] == '.')
            continue;
        CString path = JoinPath(GetDirectory(), entry.cFileName);
        bool readOnly = (entry.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
        if (entries.Foreign() || (readOnly && (!clearReadOnly || !RemoveReadOnlyFlag(path))) || !::DeleteFileA(path))
            return 0;
    }
    return 1;
}

// A drive alone and a root directory are never removed. A directory link (symbolic link or
// junction) is removed itself: what it leads to lies outside the tree and stays. A directory
// holding a name with characters outside the code page is left whole: no ANSI call reaches
// that entry, and its ANSI name may lead to another one or to none.
int CQVDirSpec::DoRemove(int recursive, int clearReadOnly) const
{
    if (m_subdirectory.IsEmpty() || m_subdirectory == "\\")
        return 1;
    if (QvDirLink::IsLink(GetDirectory()))
        return QvDirLink::Remove(GetDirectory()) ? 1 : ReportRemoveFailure(GetDirectory());
    if (HoldsForeignName(GetDirectory())) {
        ::SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return ReportRemoveFailure(GetDirectory());
    }
    for (CQVDirSpec child = recursive ? FindLowerDirectory() : CQVDirSpec(); !child.IsEmpty();
         child = FindLowerDirectory()) {
        // A child that is still there after its removal would be found again and again.
        if (!child.DoRemove(recursive, clearReadOnly) || child.Exists())
            return 0;
    }
    if (!RemoveAllFiles(clearReadOnly))
        return 0;
    if (!Exists())
        return 1;
    DWORD attributes = ::GetFileAttributesA(GetDirectory());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        RemoveReadOnlyFlag(GetDirectory());
    return ::RemoveDirectoryA(GetDirectory()) ? 1 : ReportRemoveFailure(GetDirectory());
}

int CQVDirSpec::DoCopyDirectory(CQVDirSpec target, int intoTarget, int rollback, CQVCopyStatusDialog* dialog,
                                CStringArray* skippedLinks)
{
    CQVCopyTree copy;
    int result = copy.Run(*this, target, intoTarget, rollback, dialog);
    if (skippedLinks != NULL)
        skippedLinks->Copy(copy.GetSkippedLinks());
    return result;
}
