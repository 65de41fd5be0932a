// The pools of CString's text blocks.
#include "string_pool.h"
#include <windows.h>
#include <cstdlib>

namespace {

const size_t kPoolSizes[] = {32, 64, 128, 256};
const int kPools = sizeof kPoolSizes / sizeof kPoolSizes[0];
const size_t kChunkSize = 64 * 1024;

// Zero-initialised before any code runs, so strings of static objects may use the pools.
struct TextPool
{
    LONG lock;
    void* pFree;      // returned blocks, each holding the address of the next
    BYTE* pNext;      // the rest of the newest chunk
    BYTE* pEnd;
};

TextPool g_pools[kPools];

class PoolLock
{
public:
    explicit PoolLock(TextPool& pool) : m_pool(pool)
    {
        while (__atomic_exchange_n(&pool.lock, 1, __ATOMIC_ACQUIRE) != 0)
            SwitchToThread();
    }
    ~PoolLock() { __atomic_store_n(&m_pool.lock, 0, __ATOMIC_RELEASE); }
    PoolLock(const PoolLock&) = delete;
    void operator=(const PoolLock&) = delete;

private:
    TextPool& m_pool;
};

int PoolIndex(size_t nBytes)
{
    for (int i = 0; i < kPools; ++i)
        if (nBytes <= kPoolSizes[i])
            return i;
    return -1;
}

} // namespace

size_t AfxTextBlockSize(size_t nBytes)
{
    int i = PoolIndex(nBytes);
    return i < 0 ? nBytes : kPoolSizes[i];
}

void* AfxAllocTextBlock(size_t nBytes)
{
    int i = PoolIndex(nBytes);
    if (i < 0)
        return malloc(nBytes);
    TextPool& pool = g_pools[i];
    PoolLock lock(pool);
    if (pool.pFree != NULL) {
        void* p = pool.pFree;
        pool.pFree = *(void**)p;
        return p;
    }
    if (pool.pNext == pool.pEnd) {
        BYTE* pChunk = (BYTE*)VirtualAlloc(NULL, kChunkSize, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        if (pChunk == NULL)
            return NULL;
        pool.pNext = pChunk;
        pool.pEnd = pChunk + kChunkSize;
    }
    void* p = pool.pNext;
    pool.pNext += kPoolSizes[i];
    return p;
}

void AfxFreeTextBlock(void* p, size_t nBytes)
{
    int i = PoolIndex(nBytes);
    if (i < 0) {
        free(p);
        return;
    }
    TextPool& pool = g_pools[i];
    PoolLock lock(pool);
    *(void**)p = pool.pFree;
    pool.pFree = p;
}
