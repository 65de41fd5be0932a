#pragma once
// CString: an ANSI (code page 1252) text of variable length. One pointer in size; every
// member that allocates or frees lives in the framework DLL, so strings cross DLLs freely.
// Copies share one block of text (counted across threads) until one of them is written:
// every member that changes the text, and GetBuffer, first gives the string a block of its own.
// LockBuffer keeps a string from being shared until UnlockBuffer.
#include "base.h"

class FW_API CString
{
public:
    CString();
    CString(const CString& str);
    CString(CString&& str) noexcept;
    CString(LPCSTR psz);          // MAKEINTRESOURCE(id) loads string id
    CString(LPCSTR pch, int nLength);
    CString(const unsigned char* psz);
    CString(LPCWSTR pwsz);
    CString(LPCWSTR pwch, int nLength);
    explicit CString(char ch, int nRepeat = 1);
    ~CString();

    CString& operator=(const CString& str);
    CString& operator=(CString&& str) noexcept;
    CString& operator=(LPCSTR psz);
    CString& operator=(LPCWSTR pwsz);
    CString& operator=(const unsigned char* psz);
    CString& operator=(char ch);

    CString& operator+=(const CString& str);
    CString& operator+=(LPCSTR psz);
    CString& operator+=(char ch);
    CString& operator+=(LPCWSTR pwsz);
    void Append(LPCSTR psz);
    void Append(LPCSTR pch, int nLength);
    void AppendChar(char ch);

    int GetLength() const { return ((const int*)m_pchData)[-2]; }
    BOOL IsEmpty() const { return GetLength() == 0; }
    void Empty();
    operator LPCTSTR() const { return m_pchData; }
    LPCTSTR GetString() const { return m_pchData; }
    char GetAt(int nIndex) const;
    char operator[](int nIndex) const { return GetAt(nIndex); }
    void SetAt(int nIndex, char ch);
    void SetString(LPCSTR pch, int nLength);

    int Compare(LPCTSTR psz) const;         // byte order (strcmp)
    int CompareNoCase(LPCTSTR psz) const;   // locale, ignoring case (lstrcmpi)
    int Collate(LPCTSTR psz) const;         // locale (lstrcmp)
    int CollateNoCase(LPCTSTR psz) const;

    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(LPCTSTR pszCharSet) const;
    CString SpanExcluding(LPCTSTR pszCharSet) const;
    CString Tokenize(LPCTSTR pszTokens, int& iStart) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    CString& Trim();
    CString& Trim(char chTarget);
    CString& Trim(LPCTSTR pszTargets);
    CString& TrimLeft();
    CString& TrimLeft(char chTarget);
    CString& TrimLeft(LPCTSTR pszTargets);
    CString& TrimRight();
    CString& TrimRight(char chTarget);
    CString& TrimRight(LPCTSTR pszTargets);

    int Replace(char chOld, char chNew);
    int Replace(LPCTSTR pszOld, LPCTSTR pszNew);
    int Remove(char ch);
    int Insert(int nIndex, char ch);
    int Insert(int nIndex, LPCTSTR psz);
    int Delete(int nIndex, int nCount = 1);

    int Find(char ch, int nStart = 0) const;
    int Find(LPCTSTR pszSub, int nStart = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCTSTR pszCharSet) const;

    void AFX_CDECL Format(LPCTSTR pszFormat, ...);
    void AFX_CDECL Format(UINT nFormatID, ...);
    void AFX_CDECL AppendFormat(LPCTSTR pszFormat, ...);
    void FormatV(LPCTSTR pszFormat, va_list args);
    void AppendFormatV(LPCTSTR pszFormat, va_list args);
    // "%1".."%99" inserts as the system's FormatMessage does.
    void AFX_CDECL FormatMessage(LPCTSTR pszFormat, ...);
    BOOL LoadString(UINT nID);
    BOOL LoadString(HINSTANCE hInstance, UINT nID);

    LPTSTR GetBuffer();
    LPTSTR GetBuffer(int nMinBufLength);
    LPTSTR GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);
    void Preallocate(int nLength);
    void FreeExtra();
    LPTSTR LockBuffer();
    void UnlockBuffer();
    void Truncate(int nNewLength);

    BSTR AllocSysString() const;
    BSTR SetSysString(BSTR* pbstr) const;
    void AnsiToOem();
    void OemToAnsi();

private:
    void Assign(LPCSTR pch, int nLength);
    void AssignWide(LPCWSTR pwch, int nLength);
    void Share(const CString& str);
    void Reserve(int nLength, bool bKeep);
    LPTSTR SwapInNewBlock(int nCapacity);
    void MakeUnique();
    bool IsOwnBlock() const;
    void SetLength(int nLength);
    int Capacity() const { return ((const int*)m_pchData)[-1]; }

    LPTSTR m_pchData; // text; the reference count, length and capacity stand in the three ints before it
};

FW_API CString AFXAPI operator+(const CString& s1, const CString& s2);
FW_API CString AFXAPI operator+(const CString& s1, LPCTSTR s2);
FW_API CString AFXAPI operator+(LPCTSTR s1, const CString& s2);
FW_API CString AFXAPI operator+(const CString& s1, char ch);
FW_API CString AFXAPI operator+(char ch, const CString& s2);

inline bool operator==(const CString& s1, const CString& s2) { return s1.Compare(s2) == 0; }
inline bool operator==(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) == 0; }
inline bool operator==(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) == 0; }
inline bool operator!=(const CString& s1, const CString& s2) { return s1.Compare(s2) != 0; }
inline bool operator!=(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) != 0; }
inline bool operator!=(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) != 0; }
inline bool operator<(const CString& s1, const CString& s2) { return s1.Compare(s2) < 0; }
inline bool operator<(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) < 0; }
inline bool operator<(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) > 0; }
inline bool operator>(const CString& s1, const CString& s2) { return s1.Compare(s2) > 0; }
inline bool operator>(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) > 0; }
inline bool operator>(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) < 0; }
inline bool operator<=(const CString& s1, const CString& s2) { return s1.Compare(s2) <= 0; }
inline bool operator<=(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) <= 0; }
inline bool operator<=(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) >= 0; }
inline bool operator>=(const CString& s1, const CString& s2) { return s1.Compare(s2) >= 0; }
inline bool operator>=(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) >= 0; }
inline bool operator>=(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) <= 0; }

typedef CString CStringA;

// Replaces "%1" (and "%2") in the string resource nIDS by the given texts.
FW_API void AFXAPI AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1);
FW_API void AFXAPI AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2);
FW_API void AFXAPI AfxFormatStrings(CString& rString, LPCTSTR lpszFormat, LPCTSTR const* rglpsz, int nString);
FW_API void AFXAPI AfxFormatStrings(CString& rString, UINT nIDS, LPCTSTR const* rglpsz, int nString);
