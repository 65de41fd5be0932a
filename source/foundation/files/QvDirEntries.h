#pragma once
// CQVDirEntries: the entries of one directory, found by the system's wide search (internal to
// the library). The ANSI search gives "?" or a look-alike letter for a character outside the
// code page (the Greek "Ωmega" as "Omega"), a name that leads to another entry or to none;
// here each entry says whether its ANSI name is its own.
#include "framework.h"

class CQVDirEntries
{
public:
    // Walks directory (without a pattern); "." and ".." are left out.
    explicit CQVDirEntries(const CString& directory);
    ~CQVDirEntries();
    CQVDirEntries(const CQVDirEntries&) = delete;
    CQVDirEntries& operator=(const CQVDirEntries&) = delete;

    // The directory could not be searched (a missing or empty directory is no failure).
    bool Failed() const { return m_failed; }
    // The current entry in the ANSI search's form, its record cleared before each entry (see
    // QvDirLink::IsLink); null after the last one.
    const WIN32_FIND_DATAA* Current() const { return m_more ? &m_entry : NULL; }
    // The current entry's name has characters outside the code page: its ANSI name is not its
    // own, and no ANSI call reaches the entry.
    bool Foreign() const { return m_foreign; }
    void Next();

private:
    void Take(const WIN32_FIND_DATAW& found);

    HANDLE m_search;
    WIN32_FIND_DATAA m_entry;
    bool m_failed;
    bool m_more;
    bool m_foreign;
};
