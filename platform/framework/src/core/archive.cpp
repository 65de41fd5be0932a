// CArchive: buffered transfer, values, counts, strings and the object/class tag machinery.
#include "core/core.h"
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

const WORD wNullTag = 0;
const WORD wNewClassTag = 0xFFFF;
const WORD wClassTag = 0x8000;
const WORD wBigObjectTag = 0x7FFF;
const DWORD dwBigClassTag = 0x80000000;
const UINT nStringChunk = 0x10000; // strings are read in chunks: a corrupt length cannot allocate
const UINT nNotSerializable = 0xFFFF; // the schema of classes without IMPLEMENT_SERIAL
// Objects are written and read recursively, one level per nested object: a nesting deeper
// than this is refused, so that no archive can exhaust the stack.
const UINT nMaxObjectDepth = 1000;

struct CLoadEntry
{
    CRuntimeClass* pClass; // a class entry, or the class of an object entry
    CObject* pOb;          // NULL for a class entry
    UINT nSchema;
};

// One level of object nesting while it lives; a level beyond the limit is refused.
class CNestingLevel
{
public:
    CNestingLevel(UINT& nDepth, const CString& strFileName) : m_nDepth(nDepth)
    {
        if (m_nDepth >= nMaxObjectDepth)
            AfxThrowArchiveException(CArchiveException::genericException, strFileName);
        ++m_nDepth;
    }
    ~CNestingLevel() { --m_nDepth; }

private:
    UINT& m_nDepth;
};

} // namespace

// Indices of the classes and objects met so far; both share one sequence from 1.
struct CArchiveMaps
{
    std::unordered_map<const void*, DWORD> store;
    std::vector<CLoadEntry> load{CLoadEntry{NULL, NULL, 0}}; // index 0: the null object
    UINT nDepth = 0; // objects being written or read, one inside the other
    DWORD NextIndex() const { return (DWORD)(store.size() + load.size()); }
};

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_nObjectSchema((UINT)-1), m_nMode(nMode), m_pFile(pFile), m_bUserBuf(lpBuf != NULL),
      m_nBufSize(std::max(nBufSize, 128)), m_pMaps(NULL)
{
    if (pFile == NULL)
        AfxThrowInvalidArgException();
    m_strFileName = pFile->GetFilePath();
    m_lpBufStart = m_bUserBuf ? (BYTE*)lpBuf : new BYTE[m_nBufSize];
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
}

CArchive::~CArchive()
{
    if (m_pFile != NULL && !(m_nMode & bNoFlushOnDelete)) {
        try {
            Close();
        } catch (CException* e) {
            e->Delete();
        }
    }
    if (!m_bUserBuf)
        delete[] m_lpBufStart;
    delete m_pMaps;
}

CArchiveMaps& CArchive::Maps()
{
    if (m_pMaps == NULL)
        m_pMaps = new CArchiveMaps;
    return *m_pMaps;
}

UINT CArchive::GetObjectSchema()
{
    UINT nResult = m_nObjectSchema;
    m_nObjectSchema = (UINT)-1; // the schema may be asked for only once
    return nResult;
}

void CArchive::CheckMode(BOOL bLoading) const
{
    if (m_pFile == NULL)
        AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
    if (bLoading && !IsLoading())
        AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    if (!bLoading && IsLoading())
        AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
}

// Refills the load buffer with what the file still holds after the unread bytes.
void CArchive::FillBuffer(UINT nAtLeast)
{
    UINT nUnread = (UINT)(m_lpBufMax - m_lpBufCur);
    memmove(m_lpBufStart, m_lpBufCur, nUnread);
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_lpBufStart + nUnread;
    while ((UINT)(m_lpBufMax - m_lpBufStart) < nAtLeast) {
        UINT nRead = m_pFile->Read(m_lpBufMax, m_nBufSize - (UINT)(m_lpBufMax - m_lpBufStart));
        if (nRead == 0)
            break;
        m_lpBufMax += nRead;
    }
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    CheckMode(TRUE);
    BYTE* pOut = (BYTE*)lpBuf;
    UINT nDone = 0;
    while (nDone < nMax) {
        if (m_lpBufCur == m_lpBufMax) {
            FillBuffer(1);
            if (m_lpBufCur == m_lpBufMax)
                break;
        }
        UINT nCopy = std::min(nMax - nDone, (UINT)(m_lpBufMax - m_lpBufCur));
        memcpy(pOut + nDone, m_lpBufCur, nCopy);
        m_lpBufCur += nCopy;
        nDone += nCopy;
    }
    return nDone;
}

void CArchive::EnsureRead(void* lpBuf, UINT nCount)
{
    if (Read(lpBuf, nCount) != nCount)
        AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
}

void CArchive::ReadBytes(void* p, UINT n) { EnsureRead(p, n); }

void CArchive::Write(const void* lpBuf, UINT nCount)
{
    CheckMode(FALSE);
    const BYTE* pIn = (const BYTE*)lpBuf;
    while (nCount > 0) {
        if (m_lpBufCur == m_lpBufMax)
            Flush();
        UINT nCopy = std::min(nCount, (UINT)(m_lpBufMax - m_lpBufCur));
        memcpy(m_lpBufCur, pIn, nCopy);
        m_lpBufCur += nCopy;
        pIn += nCopy;
        nCount -= nCopy;
    }
}

void CArchive::WriteBytes(const void* p, UINT n) { Write(p, n); }

// Storing: writes the buffer to the file. Loading: puts the file back to the logical position.
void CArchive::Flush()
{
    if (m_pFile == NULL)
        return;
    if (IsStoring()) {
        if (m_lpBufCur != m_lpBufStart)
            m_pFile->Write(m_lpBufStart, (UINT)(m_lpBufCur - m_lpBufStart));
        m_lpBufCur = m_lpBufStart;
    } else if (m_lpBufCur != m_lpBufMax) {
        m_pFile->Seek(-(LONGLONG)(m_lpBufMax - m_lpBufCur), CFile::current);
        m_lpBufCur = m_lpBufMax = m_lpBufStart;
    }
}

void CArchive::Close()
{
    Flush();
    m_pFile = NULL;
}

void CArchive::Abort()
{
    m_pFile = NULL;
}

void CArchive::WriteString(LPCTSTR lpsz)
{
    if (lpsz != NULL)
        Write(lpsz, lstrlenA(lpsz));
}

LPTSTR CArchive::ReadString(LPTSTR lpsz, UINT nMax)
{
    if (lpsz == NULL || nMax == 0)
        return NULL;
    UINT n = 0;
    char ch;
    while (n + 1 < nMax && Read(&ch, 1) == 1) {
        if (ch == '\r')
            continue;
        lpsz[n++] = ch;
        if (ch == '\n')
            break;
    }
    lpsz[n] = '\0';
    return n > 0 ? lpsz : NULL;
}

BOOL CArchive::ReadString(CString& rString)
{
    rString.Empty();
    char ch;
    BOOL bAny = FALSE;
    while (Read(&ch, 1) == 1) {
        bAny = TRUE;
        if (ch == '\n')
            break;
        rString += ch;
    }
    if (!rString.IsEmpty() && rString[rString.GetLength() - 1] == '\r')
        rString.Truncate(rString.GetLength() - 1);
    return bAny;
}

DWORD_PTR CArchive::ReadCount()
{
    WORD wCount;
    *this >> wCount;
    if (wCount != 0xFFFF)
        return wCount;
    DWORD dwCount;
    *this >> dwCount;
    return dwCount;
}

void CArchive::WriteCount(DWORD_PTR dwCount)
{
    if (dwCount < 0xFFFF) {
        *this << (WORD)dwCount;
    } else {
        *this << (WORD)0xFFFF;
        *this << (DWORD)dwCount;
    }
}

#define FW_ARCHIVE_VALUE(type) \
    CArchive& CArchive::operator<<(type value) { WriteBytes(&value, sizeof(value)); return *this; } \
    CArchive& CArchive::operator>>(type& value) { ReadBytes(&value, sizeof(value)); return *this; }

FW_ARCHIVE_VALUE(BYTE)
FW_ARCHIVE_VALUE(WORD)
FW_ARCHIVE_VALUE(LONG)
FW_ARCHIVE_VALUE(DWORD)
FW_ARCHIVE_VALUE(float)
FW_ARCHIVE_VALUE(double)
FW_ARCHIVE_VALUE(LONGLONG)
FW_ARCHIVE_VALUE(ULONGLONG)
#undef FW_ARCHIVE_VALUE

CArchive& CArchive::operator>>(bool& b)
{
    BYTE by;
    *this >> by;
    b = by != 0;
    return *this;
}

CArchive& CArchive::operator<<(LPCTSTR psz)
{
    return *this << CString(psz);
}

CArchive& CArchive::operator<<(const CString& str)
{
    DWORD nLength = (DWORD)str.GetLength();
    if (nLength < 0xFF) {
        *this << (BYTE)nLength;
    } else if (nLength < 0xFFFE) {
        *this << (BYTE)0xFF << (WORD)nLength;
    } else {
        *this << (BYTE)0xFF << (WORD)0xFFFF << nLength;
    }
    Write((LPCTSTR)str, nLength);
    return *this;
}

namespace {

// Length prefix of a stored string; bWide when the UTF-16 marker 0xFF 0xFFFE precedes it.
DWORD ReadStringLength(CArchive& ar, BOOL& bWide)
{
    bWide = FALSE;
    BYTE bLength;
    ar >> bLength;
    if (bLength < 0xFF)
        return bLength;
    WORD wLength;
    ar >> wLength;
    if (wLength == 0xFFFE) {
        bWide = TRUE;
        ar >> bLength;
        if (bLength < 0xFF)
            return bLength;
        ar >> wLength;
    }
    if (wLength < 0xFFFF)
        return wLength;
    DWORD dwLength;
    ar >> dwLength;
    if (dwLength == 0xFFFFFFFF) {
        ULONGLONG qwLength;
        ar >> qwLength;
        if (qwLength > 0x7FFFFFFF)
            AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        dwLength = (DWORD)qwLength;
    }
    return dwLength;
}

} // namespace

CArchive& CArchive::operator>>(CString& str)
{
    BOOL bWide;
    DWORD nLength = ReadStringLength(*this, bWide);
    UINT nBytes = bWide ? nLength * 2 : nLength;
    if (bWide && nLength > 0x7FFFFFFF)
        AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    std::vector<BYTE> data;
    for (UINT nDone = 0; nDone < nBytes;) {
        UINT nChunk = std::min(nBytes - nDone, nStringChunk);
        data.resize(nDone + nChunk);
        EnsureRead(data.data() + nDone, nChunk);
        nDone += nChunk;
    }
    if (bWide)
        str = CString((LPCWSTR)data.data(), (int)nLength);
    else
        str = CString((LPCSTR)data.data(), (int)nLength);
    return *this;
}

void CRuntimeClass::Store(CArchive& ar) const
{
    WORD nLength = (WORD)lstrlenA(m_lpszClassName);
    ar << (WORD)m_wSchema << nLength;
    ar.Write(m_lpszClassName, nLength);
}

CRuntimeClass* PASCAL CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum)
{
    WORD wSchema, nLength;
    ar >> wSchema >> nLength;
    char szClassName[64];
    if (nLength >= sizeof(szClassName))
        return NULL;
    ar.EnsureRead(szClassName, nLength);
    szClassName[nLength] = '\0';
    if (pwSchemaNum != NULL)
        *pwSchemaNum = wSchema;
    return FromName(szClassName);
}

void CArchive::WriteTag(DWORD dwIndex, BOOL bClass)
{
    if (dwIndex < wBigObjectTag) {
        *this << (WORD)(bClass ? (wClassTag | dwIndex) : dwIndex);
    } else {
        *this << wBigObjectTag;
        *this << (DWORD)(bClass ? (dwBigClassTag | dwIndex) : dwIndex);
    }
}

DWORD CArchive::ReadTag(WORD wTag, BOOL* pbClass)
{
    if (wTag == wBigObjectTag) {
        DWORD dwTag;
        *this >> dwTag;
        *pbClass = (dwTag & dwBigClassTag) != 0;
        return dwTag & ~dwBigClassTag;
    }
    *pbClass = (wTag & wClassTag) != 0;
    return wTag & ~wClassTag;
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    CheckMode(FALSE);
    if (pClassRef == NULL || pClassRef->m_wSchema == nNotSerializable)
        AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    CArchiveMaps& maps = Maps();
    auto it = maps.store.find(pClassRef);
    if (it != maps.store.end()) {
        WriteTag(it->second, TRUE);
        return;
    }
    *this << wNewClassTag;
    pClassRef->Store(*this);
    DWORD nIndex = maps.NextIndex();
    maps.store[pClassRef] = nIndex;
}

void CArchive::WriteObject(const CObject* pOb)
{
    if (pOb == NULL) {
        *this << wNullTag;
        return;
    }
    CArchiveMaps& maps = Maps();
    auto it = maps.store.find(pOb);
    if (it != maps.store.end()) {
        WriteTag(it->second, FALSE);
        return;
    }
    CNestingLevel level(maps.nDepth, m_strFileName);
    WriteClass(pOb->GetRuntimeClass());
    DWORD nIndex = maps.NextIndex();
    maps.store[pOb] = nIndex;
    const_cast<CObject*>(pOb)->Serialize(*this);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag)
{
    CheckMode(TRUE);
    CArchiveMaps& maps = Maps();
    WORD wTag;
    *this >> wTag;
    CRuntimeClass* pClass;
    UINT nSchema;
    if (wTag == wNewClassTag) {
        pClass = CRuntimeClass::Load(*this, &nSchema);
        // A stored schema equal to the mark of classes without serialisation names no class.
        if (pClass == NULL || pClass->m_wSchema == nNotSerializable)
            AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
        if (!(pClass->m_wSchema & VERSIONABLE_SCHEMA) && pClass->m_wSchema != nSchema)
            AfxThrowArchiveException(CArchiveException::badSchema, m_strFileName);
        maps.load.push_back(CLoadEntry{pClass, NULL, nSchema});
    } else {
        BOOL bClass;
        DWORD nIndex = ReadTag(wTag, &bClass);
        if (!bClass) {
            if (pObTag == NULL)
                AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
            *pObTag = nIndex; // an object reference (0: the null object)
            return NULL;
        }
        if (nIndex >= maps.load.size() || maps.load[nIndex].pClass == NULL || maps.load[nIndex].pOb != NULL)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        pClass = maps.load[nIndex].pClass;
        nSchema = maps.load[nIndex].nSchema;
    }
    if (pClassRefRequested != NULL && !pClass->IsDerivedFrom(pClassRefRequested))
        AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    if (pSchema != NULL)
        *pSchema = nSchema;
    else
        m_nObjectSchema = nSchema;
    return pClass;
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef)
{
    if (IsStoring())
        WriteClass(pClassRef);
    else
        ReadClass(pClassRef);
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    UINT nSchema;
    DWORD nObTag = 0;
    CRuntimeClass* pClass = ReadClass(pClassRefRequested, &nSchema, &nObTag);
    CArchiveMaps& maps = Maps();
    if (pClass == NULL) {
        if (nObTag == 0)
            return NULL;
        if (nObTag >= maps.load.size() || maps.load[nObTag].pOb == NULL)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        CObject* pOb = maps.load[nObTag].pOb;
        if (pClassRefRequested != NULL && !pOb->IsKindOf(pClassRefRequested))
            AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
        return pOb;
    }
    CNestingLevel level(maps.nDepth, m_strFileName);
    CObject* pOb = pClass->CreateObject();
    if (pOb == NULL)
        AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    size_t nIndex = maps.load.size();
    maps.load.push_back(CLoadEntry{pClass, pOb, nSchema}); // before Serialize: back references
    UINT nSchemaSave = m_nObjectSchema;
    m_nObjectSchema = nSchema;
    try {
        pOb->Serialize(*this);
    } catch (...) {
        maps.load[nIndex] = CLoadEntry{NULL, NULL, 0};
        delete pOb;
        throw;
    }
    m_nObjectSchema = nSchemaSave;
    return pOb;
}

CArchive& AFXAPI operator<<(CArchive& ar, const CObject* pOb)
{
    ar.WriteObject(pOb);
    return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, CObject*& pOb)
{
    pOb = ar.ReadObject(NULL);
    return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, const CObject*& pOb)
{
    pOb = ar.ReadObject(NULL);
    return ar;
}
