#pragma once
// The framework's typed collections, each a run-time class over one of the templates.
#include "array.h"
#include "list.h"
#include "map.h"

#define FW_TYPED_COLLECTION(name, declare, ...) \
    class FW_API name : public __VA_ARGS__ \
    { \
        declare(name) \
    public: \
        typedef __VA_ARGS__ CBase; \
        using CBase::CBase; \
    };

FW_TYPED_COLLECTION(CByteArray, DECLARE_SERIAL, CArray<BYTE, BYTE>)
FW_TYPED_COLLECTION(CWordArray, DECLARE_SERIAL, CArray<WORD, WORD>)
FW_TYPED_COLLECTION(CDWordArray, DECLARE_SERIAL, CArray<DWORD, DWORD>)
FW_TYPED_COLLECTION(CUIntArray, DECLARE_DYNAMIC, CArray<UINT, UINT>)
FW_TYPED_COLLECTION(CObArray, DECLARE_SERIAL, CArray<CObject*, CObject*>)
FW_TYPED_COLLECTION(CPtrArray, DECLARE_DYNAMIC, CArray<void*, void*>)
FW_TYPED_COLLECTION(CStringArray, DECLARE_SERIAL, CArray<CString, LPCTSTR>)

FW_TYPED_COLLECTION(CObList, DECLARE_SERIAL, CList<CObject*, CObject*>)
FW_TYPED_COLLECTION(CPtrList, DECLARE_DYNAMIC, CList<void*, void*>)
FW_TYPED_COLLECTION(CStringList, DECLARE_SERIAL, CList<CString, LPCTSTR>)

FW_TYPED_COLLECTION(CMapStringToOb, DECLARE_SERIAL, CMap<CString, LPCTSTR, CObject*, CObject*>)
FW_TYPED_COLLECTION(CMapStringToString, DECLARE_SERIAL, CMap<CString, LPCTSTR, CString, LPCTSTR>)
FW_TYPED_COLLECTION(CMapStringToPtr, DECLARE_DYNAMIC, CMap<CString, LPCTSTR, void*, void*>)
FW_TYPED_COLLECTION(CMapPtrToPtr, DECLARE_DYNAMIC, CMap<void*, void*, void*, void*>)
FW_TYPED_COLLECTION(CMapPtrToWord, DECLARE_DYNAMIC, CMap<void*, void*, WORD, WORD>)
FW_TYPED_COLLECTION(CMapWordToPtr, DECLARE_DYNAMIC, CMap<WORD, WORD, void*, void*>)
FW_TYPED_COLLECTION(CMapWordToOb, DECLARE_SERIAL, CMap<WORD, WORD, CObject*, CObject*>)

#undef FW_TYPED_COLLECTION
