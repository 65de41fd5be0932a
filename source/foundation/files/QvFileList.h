#pragma once
// CQVFileList: the files that match a pattern, as a sortable list of owned CQVFileSpec.
#include "foundation/files/QvPathSpec.h"

class QVTOOL_API CQVFileList : public CObject
{
    DECLARE_DYNAMIC(CQVFileList)
public:
    CQVFileList();
    virtual ~CQVFileList();

    int SetPath(CQVPathSpec pattern);
    CQVPathSpec GetPath() const { return m_pattern; }

    // Appends every matching file that is no directory and whose name has no leading dot.
    int Search();
    // The list takes ownership.
    void Add(CQVFileSpec* file);
    CQVFileSpec* GetAt(int index) const;
    int GetSize() const { return (int)m_list.GetSize(); }
    int IsEmpty() const { return m_list.GetSize() == 0; }
    CObArray& GetList() { return m_list; }
    void Sort();
    void RemoveAt(int index);
    void ClearList();

private:
    CQVFileList(const CQVFileList&) = delete;
    CQVFileList& operator=(const CQVFileList&) = delete;

    CQVPathSpec m_pattern;
    CObArray m_list;
};
