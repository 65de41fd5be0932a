// CQVDirSpec: the operations that work through a path pattern: a unique directory name,
// the longest existing part and the emptiness test.
#include "foundation/files/QvPathSpec.h"

int CQVDirSpec::MakeUnique()
{
    CQVPathSpec path;
    if (!path.SetPath(GetDirectory()))
        return 0;
    path.MakeUnique();
    return SetDirectory(path.GetPath());
}

int CQVDirSpec::MakeLargestExisting()
{
    CQVPathSpec probe;
    probe.SetPath(*this, CQVFileSpec("dummy.tmp"));
    if (!probe.MakeAbsolute()) {
        SetSubdirectory("\\");
        return 0;
    }
    *this = probe;
    if (Exists())
        return 1;
    CString remembered = "\\";
    for (int slash = m_subdirectory.Find('\\', 1); slash > 0; slash = m_subdirectory.Find('\\', slash + 1)) {
        CQVDirSpec prefix;
        prefix.m_drive = m_drive;
        prefix.m_subdirectory = m_subdirectory.Left(slash);
        if (!prefix.Exists())
            break;
        remembered = prefix.m_subdirectory;
    }
    m_subdirectory = remembered;
    return 1;
}

int CQVDirSpec::IsEmptyDir() const
{
    CQVPathSpec pattern;
    pattern.SetPath(*this, CQVFileSpec("*.*"));
    WIN32_FIND_DATAA entry;
    HANDLE search = ::FindFirstFileA(pattern.GetPath(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return 1;
    int empty = 1;
    do {
        if (entry.cFileName[0] != '.')
            empty = 0;
    } while (empty && ::FindNextFileA(search, &entry));
    ::FindClose(search);
    return empty;
}
