#pragma once
// CList: a doubly linked list; a POSITION is the address of a node. Nodes are taken from
// blocks of nBlockSize nodes, which the list keeps until it is empty again, so that a list
// costs one allocation per block instead of one per element and its nodes lie together.
#include "colltraits.h"
#include <new>

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject
{
protected:
    struct CNode
    {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    explicit CList(INT_PTR nBlockSize = 10)
        : m_pNodeHead(NULL), m_pNodeTail(NULL), m_nCount(0), m_pNodeFree(NULL), m_pBlocks(NULL),
          m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10)
    {
    }
    virtual ~CList() { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { ASSERT(m_pNodeHead); return m_pNodeHead->data; }
    const TYPE& GetHead() const { ASSERT(m_pNodeHead); return m_pNodeHead->data; }
    TYPE& GetTail() { ASSERT(m_pNodeTail); return m_pNodeTail->data; }
    const TYPE& GetTail() const { ASSERT(m_pNodeTail); return m_pNodeTail->data; }

    TYPE RemoveHead();
    TYPE RemoveTail();
    POSITION AddHead(ARG_TYPE newElement) { return InsertBefore((POSITION)m_pNodeHead, newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertAfter((POSITION)m_pNodeTail, newElement); }
    void AddHead(const CList* pNewList);
    void AddTail(const CList* pNewList);
    void RemoveAll();

    POSITION GetHeadPosition() const { return (POSITION)m_pNodeHead; }
    POSITION GetTailPosition() const { return (POSITION)m_pNodeTail; }
    TYPE& GetNext(POSITION& rPosition) { CNode* p = Node(rPosition); rPosition = (POSITION)p->pNext; return p->data; }
    const TYPE& GetNext(POSITION& rPosition) const { CNode* p = Node(rPosition); rPosition = (POSITION)p->pNext; return p->data; }
    TYPE& GetPrev(POSITION& rPosition) { CNode* p = Node(rPosition); rPosition = (POSITION)p->pPrev; return p->data; }
    const TYPE& GetPrev(POSITION& rPosition) const { CNode* p = Node(rPosition); rPosition = (POSITION)p->pPrev; return p->data; }
    TYPE& GetAt(POSITION position) { return Node(position)->data; }
    const TYPE& GetAt(POSITION position) const { return Node(position)->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { Node(pos)->data = newElement; }
    void RemoveAt(POSITION position);

    POSITION InsertBefore(POSITION position, ARG_TYPE newElement);
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement);
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = NULL) const;
    POSITION FindIndex(INT_PTR nIndex) const;

    virtual void Serialize(CArchive& ar);

protected:
    static CNode* Node(POSITION pos) { ASSERT(pos != NULL); return (CNode*)pos; }
    CNode* NewNode(CNode* pNext, CNode* pPrev, ARG_TYPE newElement);
    void FreeNode(CNode* pNode);
    void FreeBlocks();

    // A block: the address of the next block, then the nodes.
    struct CBlock
    {
        CBlock* pNext;
    };
    static size_t BlockHeader() { return (sizeof(CBlock) + alignof(CNode) - 1) / alignof(CNode) * alignof(CNode); }

    CNode* m_pNodeHead;
    CNode* m_pNodeTail;
    INT_PTR m_nCount;
    CNode* m_pNodeFree;     // unused nodes, chained through pNext
    CBlock* m_pBlocks;
    INT_PTR m_nBlockSize;
};

// A node of a new block, or of the unused ones; the element is copied into it.
template <class TYPE, class ARG_TYPE>
typename CList<TYPE, ARG_TYPE>::CNode* CList<TYPE, ARG_TYPE>::NewNode(CNode* pNext, CNode* pPrev, ARG_TYPE newElement)
{
    if (m_pNodeFree == NULL) {
        CBlock* pBlock = (CBlock*)::operator new(BlockHeader() + m_nBlockSize * sizeof(CNode));
        pBlock->pNext = m_pBlocks;
        m_pBlocks = pBlock;
        CNode* pFirst = (CNode*)((BYTE*)pBlock + BlockHeader());
        // chained so that the nodes are taken in the order of their addresses
        for (INT_PTR i = m_nBlockSize - 1; i >= 0; --i) {
            pFirst[i].pNext = m_pNodeFree;
            m_pNodeFree = &pFirst[i];
        }
    }
    CNode* pNode = m_pNodeFree;
    CNode* pFreeNext = pNode->pNext;
    ::new ((void*)pNode) CNode{pNext, pPrev, newElement};
    m_pNodeFree = pFreeNext;
    return pNode;
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::FreeNode(CNode* pNode)
{
    pNode->~CNode();
    pNode->pNext = m_pNodeFree;
    m_pNodeFree = pNode;
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::FreeBlocks()
{
    while (m_pBlocks) {
        CBlock* pNext = m_pBlocks->pNext;
        ::operator delete(m_pBlocks);
        m_pBlocks = pNext;
    }
    m_pNodeFree = NULL;
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAll()
{
    while (m_pNodeHead) {
        CNode* pNext = m_pNodeHead->pNext;
        m_pNodeHead->~CNode();
        m_pNodeHead = pNext;
    }
    m_pNodeTail = NULL;
    m_nCount = 0;
    FreeBlocks();
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveHead()
{
    if (m_pNodeHead == NULL)
        AfxThrowInvalidArgException();
    TYPE value = m_pNodeHead->data;
    RemoveAt((POSITION)m_pNodeHead);
    return value;
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveTail()
{
    if (m_pNodeTail == NULL)
        AfxThrowInvalidArgException();
    TYPE value = m_pNodeTail->data;
    RemoveAt((POSITION)m_pNodeTail);
    return value;
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddHead(const CList* pNewList)
{
    // walk backwards so the new elements keep their order in front
    for (POSITION pos = pNewList->GetTailPosition(); pos != NULL;)
        AddHead(pNewList->GetPrev(pos));
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddTail(const CList* pNewList)
{
    for (POSITION pos = pNewList->GetHeadPosition(); pos != NULL;)
        AddTail(pNewList->GetNext(pos));
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAt(POSITION position)
{
    CNode* pOld = Node(position);
    (pOld->pPrev ? pOld->pPrev->pNext : m_pNodeHead) = pOld->pNext;
    (pOld->pNext ? pOld->pNext->pPrev : m_pNodeTail) = pOld->pPrev;
    FreeNode(pOld);
    if (--m_nCount == 0)
        FreeBlocks();
}

// A NULL position inserts at the head (InsertBefore) or the tail (InsertAfter).
template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertBefore(POSITION position, ARG_TYPE newElement)
{
    CNode* pOld = (CNode*)position;
    if (pOld == NULL)
        pOld = m_pNodeHead;
    CNode* pNew = NewNode(pOld, pOld ? pOld->pPrev : m_pNodeTail, newElement);
    (pNew->pPrev ? pNew->pPrev->pNext : m_pNodeHead) = pNew;
    (pNew->pNext ? pNew->pNext->pPrev : m_pNodeTail) = pNew;
    ++m_nCount;
    return (POSITION)pNew;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertAfter(POSITION position, ARG_TYPE newElement)
{
    CNode* pOld = (CNode*)position;
    if (pOld == NULL)
        pOld = m_pNodeTail;
    CNode* pNew = NewNode(pOld ? pOld->pNext : m_pNodeHead, pOld, newElement);
    (pNew->pPrev ? pNew->pPrev->pNext : m_pNodeHead) = pNew;
    (pNew->pNext ? pNew->pNext->pPrev : m_pNodeTail) = pNew;
    ++m_nCount;
    return (POSITION)pNew;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::Find(ARG_TYPE searchValue, POSITION startAfter) const
{
    CNode* pNode = startAfter ? ((CNode*)startAfter)->pNext : m_pNodeHead;
    for (; pNode != NULL; pNode = pNode->pNext)
        if (CompareElements(&pNode->data, &searchValue))
            return (POSITION)pNode;
    return NULL;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::FindIndex(INT_PTR nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nCount)
        return NULL;
    CNode* pNode = m_pNodeHead;
    while (nIndex--)
        pNode = pNode->pNext;
    return (POSITION)pNode;
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(m_nCount);
        for (CNode* pNode = m_pNodeHead; pNode != NULL; pNode = pNode->pNext)
            SerializeElements(ar, &pNode->data, 1);
    } else {
        DWORD_PTR nNewCount = ar.ReadCount();
        while (nNewCount--) {
            TYPE newData[1] = {};
            SerializeElements(ar, newData, 1);
            AddTail(newData[0]);
        }
    }
}
