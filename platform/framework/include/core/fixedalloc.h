#pragma once
// CFixedAlloc: blocks of one fixed size for objects made and freed in great numbers. Blocks are
// cut in order from 64 KiB chunks and, once returned, kept in a list for the next request; the
// chunks stay with the process. Taking or returning a block is a few instructions under the
// allocator's own lock, where the heap would search and split its free blocks. An allocator
// is usable before any constructor runs, so objects with static storage may use it.
#include "base.h"

class FW_API CFixedAlloc
{
public:
    constexpr explicit CFixedAlloc(size_t nBlockSize)
        : m_nBlockSize((nBlockSize + 7) / 8 * 8), m_lock(0), m_pFree(NULL), m_pNext(NULL), m_pEnd(NULL)
    {
    }

    size_t GetBlockSize() const { return m_nBlockSize; }
    void* Alloc();          // NULL when memory runs out
    void Free(void* p);

private:
    CFixedAlloc(const CFixedAlloc&) = delete;
    void operator=(const CFixedAlloc&) = delete;
    void Lock();
    void Unlock();

    size_t m_nBlockSize;    // a multiple of 8, so that the blocks are aligned for doubles
    LONG m_lock;
    void* m_pFree;          // returned blocks, each holding the address of the next
    BYTE* m_pNext;          // the rest of the newest chunk
    BYTE* m_pEnd;
};
