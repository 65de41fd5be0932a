// CFileFind: directory search with one match of look-ahead, as callers loop on FindNextFile.
#include "core/core.h"
#include <algorithm>

IMPLEMENT_DYNAMIC(CFileFind, CObject)

CFileFind::CFileFind() : m_hContext(INVALID_HANDLE_VALUE), m_bHaveFound(FALSE), m_bHaveNext(FALSE)
{
    memset(&m_found, 0, sizeof(m_found));
    memset(&m_next, 0, sizeof(m_next));
}

CFileFind::~CFileFind() { Close(); }

void CFileFind::Close()
{
    if (m_hContext != INVALID_HANDLE_VALUE)
        FindClose(m_hContext);
    m_hContext = INVALID_HANDLE_VALUE;
    m_bHaveFound = m_bHaveNext = FALSE;
    m_strRoot.Empty();
}

BOOL CFileFind::FindFile(LPCTSTR pstrName, DWORD dwUnused)
{
    UNUSED(dwUnused);
    Close();
    if (pstrName == NULL || *pstrName == '\0')
        pstrName = "*.*";
    m_hContext = FindFirstFileA(pstrName, &m_next);
    if (m_hContext == INVALID_HANDLE_VALUE)
        return FALSE;
    m_bHaveNext = TRUE;

    char szFull[MAX_PATH];
    LPSTR pszFilePart = NULL;
    DWORD n = GetFullPathNameA(pstrName, MAX_PATH, szFull, &pszFilePart);
    m_strRoot = (n > 0 && n < MAX_PATH) ? szFull : pstrName;
    int nSep = std::max(m_strRoot.ReverseFind('\\'), m_strRoot.ReverseFind('/'));
    m_strRoot = nSep >= 0 ? m_strRoot.Left(nSep) : CString();
    if (m_strRoot.GetLength() == 2 && m_strRoot[1] == ':')
        m_strRoot += '\\';
    return TRUE;
}

BOOL CFileFind::FindNextFile()
{
    if (!m_bHaveNext)
        return FALSE;
    m_found = m_next;
    m_bHaveFound = TRUE;
    m_bHaveNext = ::FindNextFileA(m_hContext, &m_next);
    return m_bHaveNext;
}

ULONGLONG CFileFind::GetLength() const
{
    return m_bHaveFound ? ((ULONGLONG)m_found.nFileSizeHigh << 32) | m_found.nFileSizeLow : 0;
}

CString CFileFind::GetFileName() const { return m_bHaveFound ? CString(m_found.cFileName) : CString(); }

CString CFileFind::GetFilePath() const
{
    CString strPath = m_strRoot;
    if (!strPath.IsEmpty() && strPath[strPath.GetLength() - 1] != '\\' && strPath[strPath.GetLength() - 1] != '/')
        strPath += '\\';
    return strPath + GetFileName();
}

CString CFileFind::GetFileTitle() const
{
    CString strName = GetFileName();
    int nDot = strName.ReverseFind('.');
    return nDot > 0 ? strName.Left(nDot) : strName;
}

CString CFileFind::GetRoot() const { return m_strRoot; }

#define FW_FILEFIND_TIME(Name, member) \
    BOOL CFileFind::Name(FILETIME* pTimeStamp) const \
    { \
        if (!m_bHaveFound || pTimeStamp == NULL) \
            return FALSE; \
        *pTimeStamp = m_found.member; \
        return TRUE; \
    } \
    BOOL CFileFind::Name(CTime& refTime) const \
    { \
        if (!m_bHaveFound || !CTime::IsValidFILETIME(m_found.member)) \
            return FALSE; \
        refTime = CTime(m_found.member); \
        return TRUE; \
    }

FW_FILEFIND_TIME(GetLastWriteTime, ftLastWriteTime)
FW_FILEFIND_TIME(GetCreationTime, ftCreationTime)
FW_FILEFIND_TIME(GetLastAccessTime, ftLastAccessTime)
#undef FW_FILEFIND_TIME

BOOL CFileFind::MatchesMask(DWORD dwMask) const
{
    return m_bHaveFound && (m_found.dwFileAttributes & dwMask) != 0;
}

BOOL CFileFind::IsDots() const
{
    return m_bHaveFound && IsDirectory() &&
           (lstrcmpA(m_found.cFileName, ".") == 0 || lstrcmpA(m_found.cFileName, "..") == 0);
}
