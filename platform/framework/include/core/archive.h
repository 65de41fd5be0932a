#pragma once
// CArchive: binary serialisation of values, strings and object graphs over a CFile.
//  - counts: WORD, or 0xFFFF followed by a DWORD;
//  - strings: length BYTE, or 0xFF + WORD, or 0xFF 0xFFFF + DWORD, then the 1252 bytes
//    (0xFF 0xFFFE before the length marks UTF-16 text, accepted when reading);
//  - objects: WORD 0 for none; a new class as 0xFFFF, schema WORD, name length WORD and
//    name; a known class as 0x8000 | index; a known object as its index. Classes and
//    objects draw their indices, from 1, from one sequence.
#include "exception.h"

class CFile;
struct CArchiveMaps;

class FW_API CArchive
{
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = NULL);
    ~CArchive();

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    BOOL IsBufferEmpty() const { return m_lpBufCur == m_lpBufMax; }
    CFile* GetFile() const { return m_pFile; }
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    UINT Read(void* lpBuf, UINT nMax);
    void EnsureRead(void* lpBuf, UINT nCount);
    void Write(const void* lpBuf, UINT nCount);
    void Flush();
    void Close();
    void Abort();

    // Text lines (CR LF), as a CStdioFile would write them.
    void WriteString(LPCTSTR lpsz);
    LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
    BOOL ReadString(CString& rString);

    DWORD_PTR ReadCount();
    void WriteCount(DWORD_PTR dwCount);

    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
    void WriteObject(const CObject* pOb);
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = NULL,
                             UINT* pSchema = NULL, DWORD* pObTag = NULL);
    void WriteClass(const CRuntimeClass* pClassRef);
    void SerializeClass(const CRuntimeClass* pClassRef);

    CArchive& operator<<(BYTE by);
    CArchive& operator<<(WORD w);
    CArchive& operator<<(LONG l);
    CArchive& operator<<(DWORD dw);
    CArchive& operator<<(float f);
    CArchive& operator<<(double d);
    CArchive& operator<<(LONGLONG ll);
    CArchive& operator<<(ULONGLONG ull);
    CArchive& operator<<(int i) { return *this << (LONG)i; }
    CArchive& operator<<(short w) { return *this << (WORD)w; }
    CArchive& operator<<(char ch) { return *this << (BYTE)ch; }
    CArchive& operator<<(unsigned u) { return *this << (DWORD)u; }
    CArchive& operator<<(bool b) { return *this << (BYTE)(b ? 1 : 0); }
    CArchive& operator<<(const CString& str);
    CArchive& operator<<(LPCTSTR psz);

    CArchive& operator>>(BYTE& by);
    CArchive& operator>>(WORD& w);
    CArchive& operator>>(LONG& l);
    CArchive& operator>>(DWORD& dw);
    CArchive& operator>>(float& f);
    CArchive& operator>>(double& d);
    CArchive& operator>>(LONGLONG& ll);
    CArchive& operator>>(ULONGLONG& ull);
    CArchive& operator>>(int& i) { return *this >> (LONG&)i; }
    CArchive& operator>>(short& w) { return *this >> (WORD&)w; }
    CArchive& operator>>(char& ch) { return *this >> (BYTE&)ch; }
    CArchive& operator>>(unsigned& u) { return *this >> (DWORD&)u; }
    CArchive& operator>>(bool& b);
    CArchive& operator>>(CString& str);

    UINT m_nObjectSchema;
    CString m_strFileName;

private:
    CArchive(const CArchive&) = delete;
    void operator=(const CArchive&) = delete;

    void FillBuffer(UINT nAtLeast);
    void ReadBytes(void* p, UINT n);
    void WriteBytes(const void* p, UINT n);
    void CheckMode(BOOL bLoading) const;
    void WriteTag(DWORD dwIndex, BOOL bClass);
    DWORD ReadTag(WORD wTag, BOOL* pbClass);
    CArchiveMaps& Maps();

    UINT m_nMode;
    CFile* m_pFile;
    BOOL m_bUserBuf;
    UINT m_nBufSize;
    BYTE* m_lpBufStart;
    BYTE* m_lpBufCur;
    BYTE* m_lpBufMax;
    CArchiveMaps* m_pMaps;
};

FW_API CArchive& AFXAPI operator<<(CArchive& ar, const CObject* pOb);
FW_API CArchive& AFXAPI operator>>(CArchive& ar, CObject*& pOb);
FW_API CArchive& AFXAPI operator>>(CArchive& ar, const CObject*& pOb);
