// CQVPathIterator: one directory search, filtered by the kind of entry wanted.
#include "foundation/files/QvPathIterator.h"

IMPLEMENT_DYNAMIC(CQVPathIterator, CObject)

CQVPathIterator::CQVPathIterator() : m_search(INVALID_HANDLE_VALUE), m_entry(), m_valid(0) {}

CQVPathIterator::~CQVPathIterator()
{
    Close();
}

int CQVPathIterator::Start(const char* pattern, Accept accept)
{
    // Closing first lets one iterator be started again without leaving the previous search handle
    // open.
    Close();
    m_search = ::FindFirstFileA(pattern, &m_entry);
    if (m_search == INVALID_HANDLE_VALUE)
        return 0;
    return SkipTo(accept);
}

int CQVPathIterator::Advance(Accept accept)
{
    if (m_search != INVALID_HANDLE_VALUE && ::FindNextFileA(m_search, &m_entry) && SkipTo(accept))
        return 1;
    Close();
    return 0;
}

int CQVPathIterator::SkipTo(Accept accept)
{
    // m_valid is 0 while skipping, so a search that runs out leaves the iterator invalid. The
    // handle then stays open until Advance, Start, Close or the destructor closes it.
    m_valid = 0;
    while (!accept(&m_entry)) {
        if (!::FindNextFileA(m_search, &m_entry))
            return 0;
    }
    m_valid = 1;
    return 1;
}

void CQVPathIterator::Close()
{
    if (m_search != INVALID_HANDLE_VALUE)
        ::FindClose(m_search);
    m_search = INVALID_HANDLE_VALUE;
    m_valid = 0;
}
