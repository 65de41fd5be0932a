// CString: storage, assignment, concatenation and the search and edit members.
#include "core/core.h"
#include "string_pool.h"
#include <algorithm>
#include <utility>

using std::max;
using std::min;

namespace {

// The block before the text. nRefs counts the strings holding the block; -1 marks a locked
// block, which has one holder and is never shared.
struct CStringData
{
    volatile LONG nRefs;
    int nDataLength;
    int nAllocLength;
};

const LONG kLocked = -1;

// The shared empty string: capacity 0, never written, never freed.
struct
{
    CStringData hdr;
    char chNil[4];
} g_nil = {{0, 0, 0}, {0, 0, 0, 0}};

inline LPTSTR NilString() { return g_nil.chNil; }
inline CStringData* DataOf(LPTSTR p) { return ((CStringData*)p) - 1; }

// A block of at least nCapacity characters; it takes all the room its pool size gives.
LPTSTR NewBlock(int nCapacity, LONG nRefs)
{
    size_t nBytes = AfxTextBlockSize(sizeof(CStringData) + (size_t)nCapacity + 1);
    CStringData* pData = (CStringData*)AfxAllocTextBlock(nBytes);
    if (pData == NULL)
        AfxThrowMemoryException();
    pData->nRefs = nRefs;
    pData->nAllocLength = (int)(nBytes - sizeof(CStringData) - 1);
    pData->nDataLength = 0;
    LPTSTR p = (LPTSTR)(pData + 1);
    p[0] = '\0';
    // ReleaseBuffer(-1) after a text that fills the room asked for stops here, not in the rest
    p[nCapacity] = '\0';
    return p;
}

// Drops one holder of the block; the last one frees it.
void ReleaseBlock(LPTSTR p)
{
    if (p == NilString())
        return;
    CStringData* pData = DataOf(p);
    if (pData->nRefs <= 1 || InterlockedDecrement(&pData->nRefs) == 0)
        AfxFreeTextBlock(pData, sizeof(CStringData) + pData->nAllocLength + 1);
}

const char kWhitespace[] = " \t\n\v\f\r";

// Copies nLength bytes between blocks that do not overlap. Most texts are short, and a call of
// the runtime's memcpy costs more than copying them: up to 64 bytes are copied in words, the
// last word overlapping the one before it.
inline void CopyText(LPTSTR pDest, LPCSTR pSrc, int nLength)
{
    if (nLength > 64) {
        memcpy(pDest, pSrc, nLength);
    } else if (nLength >= 8) {
        for (int i = 0; i < nLength - 8; i += 8)
            __builtin_memcpy(pDest + i, pSrc + i, 8);
        __builtin_memcpy(pDest + nLength - 8, pSrc + nLength - 8, 8);
    } else if (nLength >= 4) {
        __builtin_memcpy(pDest, pSrc, 4);
        __builtin_memcpy(pDest + nLength - 4, pSrc + nLength - 4, 4);
    } else {
        for (int i = 0; i < nLength; ++i)
            pDest[i] = pSrc[i];
    }
}

} // namespace

CString::CString() : m_pchData(NilString()) {}

CString::CString(const CString& str) : m_pchData(NilString()) { Share(str); }

CString::CString(CString&& str) noexcept : m_pchData(str.m_pchData) { str.m_pchData = NilString(); }

CString::CString(LPCSTR psz) : m_pchData(NilString())
{
    if (psz != NULL && IS_INTRESOURCE(psz))
        LoadString(LOWORD((DWORD_PTR)psz));
    else if (psz != NULL)
        Assign(psz, lstrlenA(psz));
}

CString::CString(LPCSTR pch, int nLength) : m_pchData(NilString())
{
    if (pch != NULL && nLength > 0)
        Assign(pch, nLength);
}

CString::CString(const unsigned char* psz) : CString((LPCSTR)psz) {}

CString::CString(LPCWSTR pwsz) : m_pchData(NilString()) { AssignWide(pwsz, -1); }

CString::CString(LPCWSTR pwch, int nLength) : m_pchData(NilString()) { AssignWide(pwch, nLength); }

CString::CString(char ch, int nRepeat) : m_pchData(NilString())
{
    if (nRepeat > 0) {
        Reserve(nRepeat, false);
        memset(m_pchData, ch, nRepeat);
        SetLength(nRepeat);
    }
}

CString::~CString() { ReleaseBlock(m_pchData); }

void CString::Empty()
{
    ReleaseBlock(m_pchData);
    m_pchData = NilString();
}

// True when this string alone holds its block, so that it may write into it.
bool CString::IsOwnBlock() const
{
    return m_pchData != NilString() && DataOf(m_pchData)->nRefs <= 1;
}

// Takes the text of str: holds its block too, or copies a locked one. An empty text stays nil.
void CString::Share(const CString& str)
{
    ASSERT(m_pchData == NilString());
    if (str.IsEmpty())
        return;
    CStringData* pData = DataOf(str.m_pchData);
    if (pData->nRefs == kLocked) {
        Assign(str.m_pchData, str.GetLength());
    } else {
        InterlockedIncrement(&pData->nRefs);
        m_pchData = str.m_pchData;
    }
}

// Puts an empty block of its own in place of the current one and returns the old block, which
// the caller releases once it has copied what it needs from it. A locked string stays locked.
LPTSTR CString::SwapInNewBlock(int nCapacity)
{
    bool bLocked = m_pchData != NilString() && DataOf(m_pchData)->nRefs == kLocked;
    LPTSTR pOld = m_pchData;
    m_pchData = NewBlock(nCapacity, bLocked ? kLocked : 1);
    return pOld;
}

// Makes room of its own for nLength characters plus the terminator; keeps the text when bKeep.
void CString::Reserve(int nLength, bool bKeep)
{
    if (nLength < 0)
        AfxThrowInvalidArgException();
    int nOldLength = GetLength();
    if (bKeep)
        nLength = max(nLength, nOldLength);
    if (IsOwnBlock() && nLength <= Capacity())
        return;
    int nAlloc = nLength;
    if (bKeep && m_pchData != NilString() && nLength > Capacity())
        nAlloc = max(nLength, Capacity() + Capacity() / 2);
    LPTSTR pOld = SwapInNewBlock(nAlloc);
    if (bKeep) {
        memcpy(m_pchData, pOld, nOldLength + 1);
        DataOf(m_pchData)->nDataLength = nOldLength;
    }
    ReleaseBlock(pOld);
}

// Gives a shared text a block of its own before it is written.
void CString::MakeUnique()
{
    if (m_pchData != NilString() && !IsOwnBlock())
        Reserve(GetLength(), true);
}

void CString::SetLength(int nLength)
{
    if (m_pchData == NilString())
        return;
    ASSERT(IsOwnBlock() && nLength >= 0 && nLength <= Capacity());
    DataOf(m_pchData)->nDataLength = nLength;
    m_pchData[nLength] = '\0';
}

void CString::Assign(LPCSTR pch, int nLength)
{
    if (nLength <= 0) {
        Empty();
        return;
    }
    if (IsOwnBlock() && nLength <= Capacity()) {
        // pch may point into this very text
        memmove(m_pchData, pch, nLength);
    } else {
        // pch may point into the old block: copy before letting it go
        LPTSTR pOld = SwapInNewBlock(nLength);
        CopyText(m_pchData, pch, nLength);
        ReleaseBlock(pOld);
    }
    SetLength(nLength);
}

void CString::AssignWide(LPCWSTR pwch, int nLength)
{
    Empty();
    if (pwch == NULL || nLength == 0)
        return;
    if (nLength < 0)
        nLength = lstrlenW(pwch);
    int nBytes = WideCharToMultiByte(CP_ACP, 0, pwch, nLength, NULL, 0, NULL, NULL);
    if (nBytes <= 0)
        return;
    Reserve(nBytes, false);
    WideCharToMultiByte(CP_ACP, 0, pwch, nLength, m_pchData, nBytes, NULL, NULL);
    SetLength(nBytes);
}

void CString::SetString(LPCSTR pch, int nLength)
{
    Assign(pch, pch ? nLength : 0);
}

CString& CString::operator=(const CString& str)
{
    if (m_pchData == str.m_pchData)
        return *this;
    if (m_pchData != NilString() && DataOf(m_pchData)->nRefs == kLocked) {
        Assign(str.m_pchData, str.GetLength());
    } else {
        CString strCopy(str);
        std::swap(m_pchData, strCopy.m_pchData);
    }
    return *this;
}

CString& CString::operator=(CString&& str) noexcept
{
    std::swap(m_pchData, str.m_pchData);
    return *this;
}

CString& CString::operator=(LPCSTR psz)
{
    Assign(psz, psz ? lstrlenA(psz) : 0);
    return *this;
}

CString& CString::operator=(LPCWSTR pwsz)
{
    AssignWide(pwsz, -1);
    return *this;
}

CString& CString::operator=(const unsigned char* psz) { return *this = (LPCSTR)psz; }

CString& CString::operator=(char ch)
{
    Assign(&ch, 1);
    return *this;
}

void CString::Append(LPCSTR pch, int nLength)
{
    if (pch == NULL || nLength <= 0)
        return;
    int nOldLength = GetLength();
    if (pch >= m_pchData && pch <= m_pchData + nOldLength) {
        ptrdiff_t nOffset = pch - m_pchData;
        Reserve(nOldLength + nLength, true);
        pch = m_pchData + nOffset;
    } else {
        Reserve(nOldLength + nLength, true);
    }
    memmove(m_pchData + nOldLength, pch, nLength);
    SetLength(nOldLength + nLength);
}

void CString::Append(LPCSTR psz) { Append(psz, psz ? lstrlenA(psz) : 0); }
void CString::AppendChar(char ch) { Append(&ch, 1); }

CString& CString::operator+=(const CString& str)
{
    if (m_pchData == NilString())
        return *this = str;
    Append(str.m_pchData, str.GetLength());
    return *this;
}

CString& CString::operator+=(LPCSTR psz)
{
    Append(psz);
    return *this;
}

CString& CString::operator+=(char ch)
{
    AppendChar(ch);
    return *this;
}

CString& CString::operator+=(LPCWSTR pwsz)
{
    CString str(pwsz);
    return *this += str;
}

CString AFXAPI operator+(const CString& s1, const CString& s2)
{
    CString s(s1);
    s += s2;
    return s;
}

CString AFXAPI operator+(const CString& s1, LPCTSTR s2)
{
    CString s(s1);
    s += s2;
    return s;
}

CString AFXAPI operator+(LPCTSTR s1, const CString& s2)
{
    CString s(s1);
    s += s2;
    return s;
}

CString AFXAPI operator+(const CString& s1, char ch)
{
    CString s(s1);
    s += ch;
    return s;
}

CString AFXAPI operator+(char ch, const CString& s2)
{
    CString s(ch);
    s += s2;
    return s;
}

char CString::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex > GetLength())
        AfxThrowInvalidArgException();
    return m_pchData[nIndex];
}

void CString::SetAt(int nIndex, char ch)
{
    if (nIndex < 0 || nIndex >= GetLength())
        AfxThrowInvalidArgException();
    MakeUnique();
    m_pchData[nIndex] = ch;
}

int CString::Compare(LPCTSTR psz) const { return strcmp(m_pchData, psz ? psz : ""); }
int CString::CompareNoCase(LPCTSTR psz) const { return lstrcmpiA(m_pchData, psz ? psz : ""); }
int CString::Collate(LPCTSTR psz) const { return lstrcmpA(m_pchData, psz ? psz : ""); }
int CString::CollateNoCase(LPCTSTR psz) const { return lstrcmpiA(m_pchData, psz ? psz : ""); }

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength()); }

CString CString::Mid(int nFirst, int nCount) const
{
    int nLength = GetLength();
    nFirst = min(max(nFirst, 0), nLength);
    nCount = min(max(nCount, 0), nLength - nFirst);
    if (nCount == nLength)
        return *this;
    return CString(m_pchData + nFirst, nCount);
}

CString CString::Left(int nCount) const { return Mid(0, nCount); }

CString CString::Right(int nCount) const
{
    nCount = min(max(nCount, 0), GetLength());
    return Mid(GetLength() - nCount, nCount);
}

CString CString::SpanIncluding(LPCTSTR pszCharSet) const
{
    return Left((int)strspn(m_pchData, pszCharSet));
}

CString CString::SpanExcluding(LPCTSTR pszCharSet) const
{
    return Left((int)strcspn(m_pchData, pszCharSet));
}

CString CString::Tokenize(LPCTSTR pszTokens, int& iStart) const
{
    if (iStart < 0)
        AfxThrowInvalidArgException();
    int nLength = GetLength();
    if (pszTokens == NULL || *pszTokens == '\0') {
        if (iStart < nLength)
            return Mid(iStart);
    } else if (iStart < nLength) {
        int iFrom = iStart + (int)strspn(m_pchData + iStart, pszTokens);
        if (iFrom < nLength) {
            int nUntil = (int)strcspn(m_pchData + iFrom, pszTokens);
            iStart = iFrom + nUntil + 1;
            return Mid(iFrom, nUntil);
        }
    }
    iStart = -1;
    return CString();
}

CString& CString::MakeUpper()
{
    MakeUnique();
    if (!IsEmpty())
        CharUpperBuffA(m_pchData, GetLength());
    return *this;
}

CString& CString::MakeLower()
{
    MakeUnique();
    if (!IsEmpty())
        CharLowerBuffA(m_pchData, GetLength());
    return *this;
}

CString& CString::MakeReverse()
{
    MakeUnique();
    for (int i = 0, j = GetLength() - 1; i < j; ++i, --j)
        std::swap(m_pchData[i], m_pchData[j]);
    return *this;
}

CString& CString::TrimLeft(LPCTSTR pszTargets)
{
    if (pszTargets == NULL || IsEmpty())
        return *this;
    int nSkip = (int)strspn(m_pchData, pszTargets);
    if (nSkip > 0)
        Assign(m_pchData + nSkip, GetLength() - nSkip);
    return *this;
}

CString& CString::TrimRight(LPCTSTR pszTargets)
{
    if (pszTargets == NULL)
        return *this;
    int nLength = GetLength();
    while (nLength > 0 && strchr(pszTargets, m_pchData[nLength - 1]) != NULL)
        --nLength;
    Truncate(nLength);
    return *this;
}

CString& CString::Trim(LPCTSTR pszTargets) { return TrimRight(pszTargets).TrimLeft(pszTargets); }
CString& CString::Trim() { return Trim(kWhitespace); }
CString& CString::TrimLeft() { return TrimLeft(kWhitespace); }
CString& CString::TrimRight() { return TrimRight(kWhitespace); }

CString& CString::Trim(char chTarget)
{
    char sz[2] = {chTarget, 0};
    return chTarget ? Trim(sz) : *this;
}

CString& CString::TrimLeft(char chTarget)
{
    char sz[2] = {chTarget, 0};
    return chTarget ? TrimLeft(sz) : *this;
}

CString& CString::TrimRight(char chTarget)
{
    char sz[2] = {chTarget, 0};
    return chTarget ? TrimRight(sz) : *this;
}

int CString::Replace(char chOld, char chNew)
{
    int nCount = 0;
    if (chOld == chNew)
        return 0;
    for (int i = 0; i < GetLength(); ++i) {
        if (m_pchData[i] == chOld) {
            MakeUnique();
            m_pchData[i] = chNew;
            ++nCount;
        }
    }
    return nCount;
}

int CString::Replace(LPCTSTR pszOld, LPCTSTR pszNew)
{
    int nOldLength = pszOld ? lstrlenA(pszOld) : 0;
    if (nOldLength == 0)
        return 0;
    CString strResult;
    int nCount = 0;
    LPCTSTR pStart = m_pchData;
    for (LPCTSTR pHit; (pHit = strstr(pStart, pszOld)) != NULL; pStart = pHit + nOldLength) {
        strResult.Append(pStart, (int)(pHit - pStart));
        strResult.Append(pszNew);
        ++nCount;
    }
    if (nCount > 0) {
        strResult.Append(pStart);
        *this = std::move(strResult);
    }
    return nCount;
}

int CString::Remove(char ch)
{
    int nLength = GetLength();
    if (memchr(m_pchData, ch, nLength) == NULL)
        return 0;
    int nKept = 0;
    MakeUnique();
    for (int i = 0; i < nLength; ++i)
        if (m_pchData[i] != ch)
            m_pchData[nKept++] = m_pchData[i];
    SetLength(nKept);
    return nLength - nKept;
}

int CString::Insert(int nIndex, char ch)
{
    char sz[2] = {ch, 0};
    return Insert(nIndex, sz);
}

int CString::Insert(int nIndex, LPCTSTR psz)
{
    nIndex = min(max(nIndex, 0), GetLength());
    int nInsert = psz ? lstrlenA(psz) : 0;
    if (nInsert > 0) {
        CString strResult(m_pchData, nIndex);
        strResult.Append(psz, nInsert);
        strResult.Append(m_pchData + nIndex);
        *this = std::move(strResult);
    }
    return GetLength();
}

int CString::Delete(int nIndex, int nCount)
{
    int nLength = GetLength();
    nIndex = max(nIndex, 0);
    nCount = max(nCount, 0);
    if (nIndex < nLength && nCount > 0) {
        nCount = min(nCount, nLength - nIndex);
        MakeUnique();
        memmove(m_pchData + nIndex, m_pchData + nIndex + nCount, nLength - nIndex - nCount);
        SetLength(nLength - nCount);
    }
    return GetLength();
}

int CString::Find(char ch, int nStart) const
{
    if (nStart < 0 || nStart >= GetLength())
        return -1;
    LPCTSTR p = strchr(m_pchData + nStart, ch);
    return p && ch ? (int)(p - m_pchData) : -1;
}

int CString::Find(LPCTSTR pszSub, int nStart) const
{
    if (pszSub == NULL || nStart < 0 || nStart > GetLength())
        return -1;
    LPCTSTR p = strstr(m_pchData + nStart, pszSub);
    return p ? (int)(p - m_pchData) : -1;
}

int CString::ReverseFind(char ch) const
{
    LPCTSTR p = strrchr(m_pchData, ch);
    return p && ch ? (int)(p - m_pchData) : -1;
}

int CString::FindOneOf(LPCTSTR pszCharSet) const
{
    LPCTSTR p = pszCharSet ? strpbrk(m_pchData, pszCharSet) : NULL;
    return p ? (int)(p - m_pchData) : -1;
}

LPTSTR CString::GetBuffer() { return GetBuffer(0); }

LPTSTR CString::GetBuffer(int nMinBufLength)
{
    Reserve(max(nMinBufLength, GetLength()), true);
    return m_pchData;
}

LPTSTR CString::GetBufferSetLength(int nNewLength)
{
    GetBuffer(nNewLength);
    SetLength(nNewLength);
    return m_pchData;
}

void CString::ReleaseBuffer(int nNewLength)
{
    if (m_pchData == NilString())
        return;
    MakeUnique();
    if (nNewLength < 0) {
        nNewLength = 0;
        while (nNewLength < Capacity() && m_pchData[nNewLength] != '\0')
            ++nNewLength;
    }
    SetLength(min(nNewLength, Capacity()));
}

void CString::Preallocate(int nLength) { Reserve(nLength, true); }

LPTSTR CString::LockBuffer()
{
    LPTSTR p = GetBuffer();
    DataOf(p)->nRefs = kLocked;
    return p;
}

void CString::UnlockBuffer()
{
    if (m_pchData != NilString() && DataOf(m_pchData)->nRefs == kLocked)
        DataOf(m_pchData)->nRefs = 1;
}

void CString::FreeExtra()
{
    if (m_pchData != NilString() && Capacity() > GetLength()) {
        CString strCopy(m_pchData, GetLength());
        *this = std::move(strCopy);
    }
}

void CString::Truncate(int nNewLength)
{
    if (nNewLength >= 0 && nNewLength < GetLength()) {
        MakeUnique();
        SetLength(nNewLength);
    }
}

BSTR CString::AllocSysString() const
{
    int nChars = MultiByteToWideChar(CP_ACP, 0, m_pchData, GetLength(), NULL, 0);
    BSTR bstr = SysAllocStringLen(NULL, nChars);
    if (bstr == NULL)
        AfxThrowMemoryException();
    MultiByteToWideChar(CP_ACP, 0, m_pchData, GetLength(), bstr, nChars);
    return bstr;
}

BSTR CString::SetSysString(BSTR* pbstr) const
{
    int nChars = MultiByteToWideChar(CP_ACP, 0, m_pchData, GetLength(), NULL, 0);
    if (!SysReAllocStringLen(pbstr, NULL, nChars))
        AfxThrowMemoryException();
    MultiByteToWideChar(CP_ACP, 0, m_pchData, GetLength(), *pbstr, nChars);
    return *pbstr;
}

void CString::AnsiToOem()
{
    MakeUnique();
    if (!IsEmpty())
        CharToOemBuffA(m_pchData, m_pchData, GetLength());
}

void CString::OemToAnsi()
{
    MakeUnique();
    if (!IsEmpty())
        OemToCharBuffA(m_pchData, m_pchData, GetLength());
}
