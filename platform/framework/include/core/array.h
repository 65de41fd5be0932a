#pragma once
// CArray: a growable array with the framework's SetSize/grow-by semantics.
#include "colltraits.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject
{
public:
    CArray() : m_pData(NULL), m_nSize(0), m_nMaxSize(0), m_nGrowBy(0) {}
    virtual ~CArray() { SetSize(0, m_nGrowBy); }

    INT_PTR GetSize() const { return m_nSize; }
    INT_PTR GetCount() const { return m_nSize; }
    BOOL IsEmpty() const { return m_nSize == 0; }
    INT_PTR GetUpperBound() const { return m_nSize - 1; }
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1);
    void FreeExtra();
    void RemoveAll() { SetSize(0, -1); }

    const TYPE& GetAt(INT_PTR nIndex) const { ASSERT(IsValid(nIndex)); return m_pData[nIndex]; }
    TYPE& GetAt(INT_PTR nIndex) { ASSERT(IsValid(nIndex)); return m_pData[nIndex]; }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { ASSERT(IsValid(nIndex)); m_pData[nIndex] = newElement; }
    TYPE& ElementAt(INT_PTR nIndex) { ASSERT(IsValid(nIndex)); return m_pData[nIndex]; }
    const TYPE& ElementAt(INT_PTR nIndex) const { ASSERT(IsValid(nIndex)); return m_pData[nIndex]; }
    const TYPE* GetData() const { return m_pData; }
    TYPE* GetData() { return m_pData; }
    const TYPE& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }

    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement);
    INT_PTR Add(ARG_TYPE newElement);
    INT_PTR Append(const CArray& src);
    void Copy(const CArray& src);
    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1);
    void InsertAt(INT_PTR nStartIndex, const CArray* pNewArray);
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1);

    virtual void Serialize(CArchive& ar);

protected:
    BOOL IsValid(INT_PTR nIndex) const { return nIndex >= 0 && nIndex < m_nSize; }
    void Reallocate(INT_PTR nNewMax);

    TYPE* m_pData;
    INT_PTR m_nSize;
    INT_PTR m_nMaxSize;
    INT_PTR m_nGrowBy;
};

// Moves the live elements into a new block of nNewMax slots (raw move, as the framework does).
template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Reallocate(INT_PTR nNewMax)
{
    if ((size_t)nNewMax > (size_t)-1 / sizeof(TYPE))
        AfxThrowMemoryException();
    TYPE* pNew = NULL;
    if (nNewMax) {
        pNew = (TYPE*)::operator new(nNewMax * sizeof(TYPE), std::nothrow);
        if (pNew == NULL)
            AfxThrowMemoryException();
    }
    if (pNew != NULL && m_nSize)
        memcpy((void*)pNew, (const void*)m_pData, m_nSize * sizeof(TYPE));
    ::operator delete((void*)m_pData);
    m_pData = pNew;
    m_nMaxSize = nNewMax;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetSize(INT_PTR nNewSize, INT_PTR nGrowBy)
{
    if (nNewSize < 0)
        AfxThrowInvalidArgException();
    if (nGrowBy >= 0)
        m_nGrowBy = nGrowBy;
    if (nNewSize == 0) {
        DestructElements(m_pData, m_nSize);
        m_nSize = 0;
        Reallocate(0);
        return;
    }
    if (nNewSize > m_nMaxSize) {
        INT_PTR nGrow = m_nGrowBy;
        if (nGrow == 0) {
            nGrow = m_nSize / 8;
            nGrow = nGrow < 4 ? 4 : (nGrow > 1024 ? 1024 : nGrow);
        }
        INT_PTR nNewMax = m_pData == NULL ? (nNewSize > m_nGrowBy ? nNewSize : m_nGrowBy)
                          : (nNewSize < m_nMaxSize + nGrow ? m_nMaxSize + nGrow : nNewSize);
        Reallocate(nNewMax);
    }
    if (nNewSize > m_nSize)
        ConstructElements(m_pData + m_nSize, nNewSize - m_nSize);
    else
        DestructElements(m_pData + nNewSize, m_nSize - nNewSize);
    m_nSize = nNewSize;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::FreeExtra()
{
    if (m_nSize != m_nMaxSize)
        Reallocate(m_nSize);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement)
{
    if (nIndex < 0)
        AfxThrowInvalidArgException();
    if (nIndex >= m_nSize) {
        TYPE copy = newElement; // newElement may refer into this array
        SetSize(nIndex + 1, -1);
        m_pData[nIndex] = copy;
    } else {
        m_pData[nIndex] = newElement;
    }
}

template <class TYPE, class ARG_TYPE>
INT_PTR CArray<TYPE, ARG_TYPE>::Add(ARG_TYPE newElement)
{
    INT_PTR nIndex = m_nSize;
    SetAtGrow(nIndex, newElement);
    return nIndex;
}

template <class TYPE, class ARG_TYPE>
INT_PTR CArray<TYPE, ARG_TYPE>::Append(const CArray& src)
{
    ASSERT(this != &src);
    INT_PTR nOldSize = m_nSize;
    SetSize(m_nSize + src.m_nSize, -1);
    for (INT_PTR i = 0; i < src.m_nSize; ++i)
        m_pData[nOldSize + i] = src.m_pData[i];
    return nOldSize;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Copy(const CArray& src)
{
    if (this == &src)
        return;
    SetSize(src.m_nSize, -1);
    for (INT_PTR i = 0; i < src.m_nSize; ++i)
        m_pData[i] = src.m_pData[i];
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount)
{
    if (nIndex < 0 || nCount <= 0)
        AfxThrowInvalidArgException();
    TYPE copy = newElement;
    if (nIndex >= m_nSize) {
        SetSize(nIndex + nCount, -1);
    } else {
        INT_PTR nOldSize = m_nSize;
        SetSize(m_nSize + nCount, -1);
        DestructElements(m_pData + nOldSize, nCount);
        memmove((void*)(m_pData + nIndex + nCount), (const void*)(m_pData + nIndex),
                (nOldSize - nIndex) * sizeof(TYPE));
        ConstructElements(m_pData + nIndex, nCount);
    }
    while (nCount--)
        m_pData[nIndex++] = copy;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR nStartIndex, const CArray* pNewArray)
{
    if (pNewArray == NULL || nStartIndex < 0)
        AfxThrowInvalidArgException();
    if (pNewArray->GetSize() == 0)
        return;
    InsertAt(nStartIndex, pNewArray->GetAt(0), pNewArray->GetSize());
    for (INT_PTR i = 1; i < pNewArray->GetSize(); ++i)
        m_pData[nStartIndex + i] = pNewArray->GetAt(i);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::RemoveAt(INT_PTR nIndex, INT_PTR nCount)
{
    INT_PTR nUpper = nIndex + nCount;
    if (nIndex < 0 || nCount < 0 || nUpper > m_nSize)
        AfxThrowInvalidArgException();
    INT_PTR nMoveCount = m_nSize - nUpper;
    DestructElements(m_pData + nIndex, nCount);
    if (nMoveCount)
        memmove((void*)(m_pData + nIndex), (const void*)(m_pData + nUpper), nMoveCount * sizeof(TYPE));
    m_nSize -= nCount;
}

// Loading grows the array batch by batch, so that a corrupt count meets the end of the
// archive before it can allocate much.
template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(m_nSize);
        SerializeElements(ar, m_pData, m_nSize);
        return;
    }
    DWORD_PTR nCount = ar.ReadCount();
    if (nCount > (DWORD_PTR)INTPTR_MAX)
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    SetSize(0, -1);
    const INT_PTR nBatch = 4096;
    for (INT_PTR nDone = 0; nDone < (INT_PTR)nCount;) {
        INT_PTR n = (INT_PTR)nCount - nDone < nBatch ? (INT_PTR)nCount - nDone : nBatch;
        SetSize(nDone + n, -1);
        SerializeElements(ar, m_pData + nDone, n);
        nDone += n;
    }
}
