// CQVFileList: collecting, sorting and releasing the files that match a pattern.
#include "foundation/files/QvFileList.h"

IMPLEMENT_DYNAMIC(CQVFileList, CObject)

CQVFileList::CQVFileList() {}

CQVFileList::~CQVFileList()
{
    ClearList();
}

int CQVFileList::SetPath(CQVPathSpec pattern)
{
    if (pattern.GetFileName().IsEmpty())
        pattern.SetFileName("*.*");
    if (!pattern.MakeAbsolute())
        return 0;
    m_pattern = pattern;
    return 1;
}

int CQVFileList::Search()
{
    WIN32_FIND_DATAA entry;
    HANDLE search = ::FindFirstFileA(m_pattern.GetPath(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return 1;
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && entry.cFileName[0] != '.')
            Add(new CQVFileSpec(entry));
    } while (::FindNextFileA(search, &entry));
    ::FindClose(search);
    return 1;
}

void CQVFileList::Add(CQVFileSpec* file)
{
    m_list.Add(file);
}

CQVFileSpec* CQVFileList::GetAt(int index) const
{
    return static_cast<CQVFileSpec*>(m_list.GetAt(index));
}

// Exchange sort: each position receives the smallest of the names from there on.
void CQVFileList::Sort()
{
    for (int i = 0; i < GetSize(); i++) {
        for (int j = i + 1; j < GetSize(); j++) {
            if (*GetAt(j) < *GetAt(i)) {
                CObject* held = m_list.GetAt(i);
                m_list.SetAt(i, m_list.GetAt(j));
                m_list.SetAt(j, held);
            }
        }
    }
}

void CQVFileList::RemoveAt(int index)
{
    if (index >= GetSize())
        return;
    delete GetAt(index);
    m_list.RemoveAt(index);
}

void CQVFileList::ClearList()
{
    for (int i = 0; i < GetSize(); i++)
        delete GetAt(i);
    m_list.RemoveAll();
}
