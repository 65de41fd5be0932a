#pragma once
// CQVPathIterator: the state of one directory search of CQVPathSpec's enumeration.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CQVPathIterator : public CObject
{
    DECLARE_DYNAMIC(CQVPathIterator)
public:
    CQVPathIterator();
    // Closes a search that is still open.
    virtual ~CQVPathIterator();

    int IsItValid() const { return m_valid; }

private:
    CQVPathIterator(const CQVPathIterator&) = delete;
    CQVPathIterator& operator=(const CQVPathIterator&) = delete;

    // Decides which entries the search returns.
    typedef int (*Accept)(WIN32_FIND_DATAA* entry);

    // Starts a search and moves to its first accepted entry; 0 when there is none.
    int Start(const char* pattern, Accept accept);
    // Moves to the next accepted entry; closes the search when there is none.
    int Advance(Accept accept);
    // Moves forward from the held entry to the first accepted one; the search stays open.
    int SkipTo(Accept accept);
    void Close();

    HANDLE m_search;
    WIN32_FIND_DATAA m_entry;
    int m_valid;

    friend class CQVPathSpec;
};
