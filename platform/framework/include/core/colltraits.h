#pragma once
// Element helpers of the collection templates: construction, comparison, hashing and
// archive transfer. Overloads for particular element types take precedence.
#include "archive.h"

template <class TYPE>
inline void AFXAPI ConstructElements(TYPE* pElements, INT_PTR nCount)
{
    for (; nCount-- > 0; ++pElements)
        ::new ((void*)pElements) TYPE();
}

template <class TYPE>
inline void AFXAPI DestructElements(TYPE* pElements, INT_PTR nCount)
{
    for (; nCount-- > 0; ++pElements)
        pElements->~TYPE();
}

template <class TYPE, class ARG_TYPE>
inline BOOL AFXAPI CompareElements(const TYPE* pElement1, const ARG_TYPE* pElement2)
{
    return *pElement1 == *pElement2;
}

template <class ARG_KEY>
inline UINT AFXAPI HashKey(ARG_KEY key)
{
    return (UINT)(((DWORD_PTR)key) >> 4);
}

FW_API UINT AFXAPI HashKey(LPCSTR key);
inline UINT AFXAPI HashKey(const CString& key) { return HashKey((LPCSTR)key); }

// Default transfer is bytewise; strings and objects go through the archive's own formats.
template <class TYPE>
inline void AFXAPI SerializeElements(CArchive& ar, TYPE* pElements, INT_PTR nCount)
{
    if (ar.IsStoring())
        ar.Write(pElements, (UINT)(nCount * sizeof(TYPE)));
    else
        ar.EnsureRead(pElements, (UINT)(nCount * sizeof(TYPE)));
}

FW_API void AFXAPI SerializeElements(CArchive& ar, CString* pElements, INT_PTR nCount);
FW_API void AFXAPI SerializeElements(CArchive& ar, CObject** pElements, INT_PTR nCount);
