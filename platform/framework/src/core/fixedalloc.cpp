// CFixedAlloc: fixed-size blocks from chunks of 64 KiB.
#include "core/core.h"
#include "core/fixedalloc.h"

namespace {

const size_t kChunkSize = 64 * 1024;

} // namespace

void CFixedAlloc::Lock()
{
    while (__atomic_exchange_n(&m_lock, 1, __ATOMIC_ACQUIRE) != 0)
        SwitchToThread();
}

void CFixedAlloc::Unlock()
{
    __atomic_store_n(&m_lock, 0, __ATOMIC_RELEASE);
}

void* CFixedAlloc::Alloc()
{
    Lock();
    void* p = m_pFree;
    if (p != NULL) {
        m_pFree = *(void**)p;
    } else {
        if (m_pNext == NULL || (size_t)(m_pEnd - m_pNext) < m_nBlockSize) {
            BYTE* pChunk = (BYTE*)VirtualAlloc(NULL, kChunkSize, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
            m_pNext = pChunk;
            m_pEnd = pChunk != NULL ? pChunk + kChunkSize : NULL;
        }
        if (m_pNext != NULL) {
            p = m_pNext;
            m_pNext += m_nBlockSize;
        }
    }
    Unlock();
    return p;
}

void CFixedAlloc::Free(void* p)
{
    if (p == NULL)
        return;
    Lock();
    *(void**)p = m_pFree;
    m_pFree = p;
    Unlock();
}
