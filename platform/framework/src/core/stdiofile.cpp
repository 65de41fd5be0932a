// CStdioFile: a run-time library stream over a CFile handle, text mode by default.
#include "core/core.h"
#include <errno.h>
#include <fcntl.h>
#include <io.h>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile() : m_pStream(NULL) {}

CStdioFile::CStdioFile(FILE* pOpenStream) : CFile((HANDLE)_get_osfhandle(_fileno(pOpenStream))), m_pStream(pOpenStream) {}

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags) : m_pStream(NULL)
{
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CStdioFile::~CStdioFile()
{
    if (m_pStream != NULL && m_bCloseOnDelete)
        Abort();
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    m_pStream = NULL;
    if (!CFile::Open(lpszFileName, nOpenFlags & ~(typeText | typeBinary), pError))
        return FALSE;

    char szMode[4];
    int nMode = 0;
    int nFlags = 0;
    if (nOpenFlags & modeCreate) {
        szMode[nMode++] = (nOpenFlags & modeNoTruncate) ? 'a' : 'w';
        nFlags |= (nOpenFlags & modeNoTruncate) ? _O_APPEND : 0;
    } else if (nOpenFlags & modeWrite) {
        szMode[nMode++] = 'a';
        nFlags |= _O_APPEND;
    } else {
        szMode[nMode++] = 'r';
        nFlags |= (nOpenFlags & modeReadWrite) ? 0 : _O_RDONLY;
    }
    if (nOpenFlags & modeReadWrite)
        szMode[nMode++] = '+';
    BOOL bBinary = (nOpenFlags & typeBinary) != 0;
    szMode[nMode++] = bBinary ? 'b' : 't';
    szMode[nMode] = '\0';
    nFlags |= bBinary ? _O_BINARY : _O_TEXT;

    int fd = _open_osfhandle((intptr_t)m_hFile, nFlags);
    m_pStream = fd != -1 ? _fdopen(fd, szMode) : NULL;
    if (m_pStream == NULL) {
        if (fd != -1)
            _close(fd);
        else
            CFile::Abort();
        m_hFile = hFileNull;
        if (pError != NULL) {
            pError->m_cause = CFileException::ErrnoToException(errno);
            pError->m_lOsError = -1;
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    return TRUE;
}

void CStdioFile::ThrowStreamError() const
{
    CFileException::ThrowErrno(errno ? errno : EIO, m_strFileName);
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return 0;
    UINT nRead = (UINT)fread(lpBuf, 1, nCount, m_pStream);
    if (nRead == 0 && ferror(m_pStream)) {
        clearerr(m_pStream);
        ThrowStreamError();
    }
    return nRead;
}

void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    if (fwrite(lpBuf, 1, nCount, m_pStream) != nCount)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

void CStdioFile::WriteString(LPCTSTR lpsz)
{
    if (lpsz == NULL)
        AfxThrowInvalidArgException();
    if (fputs(lpsz, m_pStream) == EOF)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax)
{
    LPTSTR lpszResult = fgets(lpsz, (int)nMax, m_pStream);
    if (lpszResult == NULL && ferror(m_pStream)) {
        clearerr(m_pStream);
        ThrowStreamError();
    }
    return lpszResult;
}

BOOL CStdioFile::ReadString(CString& rString)
{
    rString.Empty();
    char szChunk[256];
    LPTSTR lpszResult;
    while ((lpszResult = ReadString(szChunk, sizeof(szChunk))) != NULL) {
        rString += szChunk;
        if (!rString.IsEmpty() && rString[rString.GetLength() - 1] == '\n')
            break;
    }
    BOOL bAny = lpszResult != NULL || !rString.IsEmpty();
    if (!rString.IsEmpty() && rString[rString.GetLength() - 1] == '\n')
        rString.Truncate(rString.GetLength() - 1);
    return bAny;
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom)
{
    int nOrigin = nFrom == begin ? SEEK_SET : (nFrom == end ? SEEK_END : SEEK_CUR);
    if (_fseeki64(m_pStream, lOff, nOrigin) != 0)
        AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
    return GetPosition();
}

ULONGLONG CStdioFile::GetPosition() const
{
    __int64 nPos = _ftelli64(m_pStream);
    if (nPos < 0)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    return (ULONGLONG)nPos;
}

ULONGLONG CStdioFile::GetLength() const
{
    __int64 nPos = _ftelli64(m_pStream);
    _fseeki64(m_pStream, 0, SEEK_END);
    __int64 nLength = _ftelli64(m_pStream);
    _fseeki64(m_pStream, nPos, SEEK_SET);
    return (ULONGLONG)nLength;
}

void CStdioFile::Flush()
{
    if (m_pStream != NULL && fflush(m_pStream) != 0)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

void CStdioFile::Close()
{
    int nResult = m_pStream ? fclose(m_pStream) : 0; // closes the handle too
    m_pStream = NULL;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    if (nResult != 0)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
    m_strFileName.Empty();
}

void CStdioFile::Abort()
{
    if (m_pStream != NULL && m_bCloseOnDelete)
        fclose(m_pStream);
    m_pStream = NULL;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}
