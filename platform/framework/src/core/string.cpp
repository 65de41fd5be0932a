// CString: storage, assignment, concatenation and the search and edit members.
#include "core/core.h"
#include <algorithm>
#include <utility>

using std::max;
using std::min;

namespace {

struct CStringData
{
    int nDataLength;
    int nAllocLength;
};

// The shared empty string: capacity 0, never written, never freed.
struct
{
    CStringData hdr;
    char chNil[4];
} g_nil = {{0, 0}, {0, 0, 0, 0}};

inline LPTSTR NilString() { return g_nil.chNil; }
inline CStringData* DataOf(LPTSTR p) { return ((CStringData*)p) - 1; }

const char kWhitespace[] = " \t\n\v\f\r";

} // namespace

CString::CString() : m_pchData(NilString()) {}

CString::CString(const CString& str) : m_pchData(NilString()) { Assign(str.m_pchData, str.GetLength()); }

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

CString::~CString() { Empty(); }

void CString::Empty()
{
    if (m_pchData != NilString())
        free(DataOf(m_pchData));
    m_pchData = NilString();
}

// Makes room for nLength characters plus the terminator; keeps the text when bKeep.
void CString::Reserve(int nLength, bool bKeep)
{
    if (nLength < 0)
        AfxThrowInvalidArgException();
    if (m_pchData != NilString() && nLength <= Capacity())
        return;
    int nAlloc = nLength;
    if (bKeep && m_pchData != NilString())
        nAlloc = max(nLength, Capacity() + Capacity() / 2);
    CStringData* pData = (CStringData*)malloc(sizeof(CStringData) + nAlloc + 1);
    if (pData == NULL)
        AfxThrowMemoryException();
    pData->nAllocLength = nAlloc;
    pData->nDataLength = 0;
    LPTSTR pNew = (LPTSTR)(pData + 1);
    pNew[0] = '\0';
    if (bKeep) {
        memcpy(pNew, m_pchData, GetLength() + 1);
        pData->nDataLength = GetLength();
    }
    Empty();
    m_pchData = pNew;
}

void CString::SetLength(int nLength)
{
    if (m_pchData == NilString())
        return;
    ASSERT(nLength >= 0 && nLength <= Capacity());
    DataOf(m_pchData)->nDataLength = nLength;
    m_pchData[nLength] = '\0';
}

void CString::Assign(LPCSTR pch, int nLength)
{
    if (nLength <= 0) {
        Empty();
        return;
    }
    // pch may point into this string: then the capacity suffices and nothing moves
    Reserve(nLength, false);
    memmove(m_pchData, pch, nLength);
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
    if (this != &str)
        Assign(str.m_pchData, str.GetLength());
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
    return CString(m_pchData + nFirst, nCount);
}

CString CString::Left(int nCount) const { return Mid(0, nCount); }

CString CString::Right(int nCount) const
{
    nCount = min(max(nCount, 0), GetLength());
    return CString(m_pchData + GetLength() - nCount, nCount);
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
    if (!IsEmpty())
        CharUpperBuffA(m_pchData, GetLength());
    return *this;
}

CString& CString::MakeLower()
{
    if (!IsEmpty())
        CharLowerBuffA(m_pchData, GetLength());
    return *this;
}

CString& CString::MakeReverse()
{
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
    int nKept = 0;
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
    if (nNewLength < 0) {
        nNewLength = 0;
        while (nNewLength < Capacity() && m_pchData[nNewLength] != '\0')
            ++nNewLength;
    }
    SetLength(min(nNewLength, Capacity()));
}

void CString::Preallocate(int nLength) { Reserve(nLength, true); }

void CString::FreeExtra()
{
    if (m_pchData != NilString() && Capacity() > GetLength()) {
        CString strCopy(m_pchData, GetLength());
        *this = std::move(strCopy);
    }
}

void CString::Truncate(int nNewLength)
{
    if (nNewLength >= 0 && nNewLength < GetLength())
        SetLength(nNewLength);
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
    if (!IsEmpty())
        CharToOemBuffA(m_pchData, m_pchData, GetLength());
}

void CString::OemToAnsi()
{
    if (!IsEmpty())
        OemToCharBuffA(m_pchData, m_pchData, GetLength());
}
