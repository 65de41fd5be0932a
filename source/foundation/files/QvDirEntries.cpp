// CQVDirEntries: a directory's entries by the wide search, in their ANSI form.
#include "foundation/files/QvDirEntries.h"

#include <vector>

namespace {

// The ANSI form of a wide name; false when a character has none of its own.
bool ToAnsi(const WCHAR* name, char* target, int size)
{
    BOOL usedDefault = FALSE;
    int length = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name, -1, target, size, NULL, &usedDefault);
    if (length == 0)
        target[0] = '\0';
    return length != 0 && !usedDefault;
}

bool IsDotEntry(const WCHAR* name)
{
    return wcscmp(name, L".") == 0 || wcscmp(name, L"..") == 0;
}

} // namespace

CQVDirEntries::CQVDirEntries(const CString& directory) : m_failed(false), m_more(false), m_foreign(false)
{
    CString pattern = directory;
    if (pattern.IsEmpty() || pattern[pattern.GetLength() - 1] != '\\')
        pattern += '\\';
    pattern += '*';
    std::vector<WCHAR> widePattern(pattern.GetLength() + 1);
    ::MultiByteToWideChar(CP_ACP, 0, pattern, -1, widePattern.data(), (int)widePattern.size());
    WIN32_FIND_DATAW found;
    ZeroMemory(&found, sizeof(found));
    m_search = ::FindFirstFileW(widePattern.data(), &found);
    m_failed = m_search == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_NOT_FOUND;
    m_more = m_search != INVALID_HANDLE_VALUE;
    if (m_more && IsDotEntry(found.cFileName))
        Next();
    else if (m_more)
        Take(found);
}

CQVDirEntries::~CQVDirEntries()
{
    if (m_search != INVALID_HANDLE_VALUE)
        ::FindClose(m_search);
}

void CQVDirEntries::Next()
{
    WIN32_FIND_DATAW found;
    do {
        ZeroMemory(&found, sizeof(found));
        m_more = ::FindNextFileW(m_search, &found) != FALSE;
    } while (m_more && IsDotEntry(found.cFileName));
    if (m_more)
        Take(found);
}

void CQVDirEntries::Take(const WIN32_FIND_DATAW& found)
{
    ZeroMemory(&m_entry, sizeof(m_entry));
    m_entry.dwFileAttributes = found.dwFileAttributes;
    m_entry.ftCreationTime = found.ftCreationTime;
    m_entry.ftLastAccessTime = found.ftLastAccessTime;
    m_entry.ftLastWriteTime = found.ftLastWriteTime;
    m_entry.nFileSizeHigh = found.nFileSizeHigh;
    m_entry.nFileSizeLow = found.nFileSizeLow;
    m_entry.dwReserved0 = found.dwReserved0;
    m_entry.dwReserved1 = found.dwReserved1;
    m_foreign = !ToAnsi(found.cFileName, m_entry.cFileName, sizeof(m_entry.cFileName));
    ToAnsi(found.cAlternateFileName, m_entry.cAlternateFileName, sizeof(m_entry.cAlternateFileName));
}
