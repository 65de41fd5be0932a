// The pools of CString's text blocks.
#include "string_pool.h"
#include "core/core.h"
#include "core/fixedalloc.h"
#include <cstdlib>

namespace {

CFixedAlloc g_pools[] = {CFixedAlloc(32), CFixedAlloc(64), CFixedAlloc(128), CFixedAlloc(256)};

CFixedAlloc* PoolFor(size_t nBytes)
{
    for (CFixedAlloc& pool : g_pools)
        if (nBytes <= pool.GetBlockSize())
            return &pool;
    return NULL;
}

} // namespace

size_t AfxTextBlockSize(size_t nBytes)
{
    CFixedAlloc* pPool = PoolFor(nBytes);
    return pPool != NULL ? pPool->GetBlockSize() : nBytes;
}

void* AfxAllocTextBlock(size_t nBytes)
{
    CFixedAlloc* pPool = PoolFor(nBytes);
    return pPool != NULL ? pPool->Alloc() : malloc(nBytes);
}

void AfxFreeTextBlock(void* p, size_t nBytes)
{
    CFixedAlloc* pPool = PoolFor(nBytes);
    if (pPool != NULL)
        pPool->Free(p);
    else
        free(p);
}
