// Small CString blocks in lists by size, filled from chunks of the heap; any thread may free a
// block another one took.
#include "core/core.h"
#include "stringblocks.h"

namespace {

const size_t kClassBytes[] = {32, 48, 64, 96, 128};
const int kClasses = sizeof kClassBytes / sizeof kClassBytes[0];
const size_t kChunkBytes = 64 * 1024;

struct FreeBlock
{
    FreeBlock* pNext;
};

// The free blocks of one size and the rest of the chunk being cut up. Chunks are never
// given back: their blocks are used again and again.
struct SizeClass
{
    SRWLOCK lock;
    FreeBlock* pFree;
    char* pNext;
    char* pEnd;
};

SizeClass g_classes[kClasses] = {};

int ClassOf(size_t nBytes)
{
    for (int i = 0; i < kClasses; ++i)
        if (nBytes <= kClassBytes[i])
            return i;
    return -1;
}

void* TakeBlock(SizeClass& sizeClass, size_t nBlockBytes)
{
    if (FreeBlock* pBlock = sizeClass.pFree) {
        sizeClass.pFree = pBlock->pNext;
        return pBlock;
    }
    if (sizeClass.pNext == sizeClass.pEnd) {
        char* pChunk = (char*)malloc(kChunkBytes);
        if (pChunk == NULL)
            return NULL;
        sizeClass.pNext = pChunk;
        sizeClass.pEnd = pChunk + kChunkBytes / nBlockBytes * nBlockBytes;
    }
    void* pBlock = sizeClass.pNext;
    sizeClass.pNext += nBlockBytes;
    return pBlock;
}

} // namespace

void* AllocStringBlock(size_t nBytes)
{
    int nClass = ClassOf(nBytes);
    if (nClass < 0)
        return malloc(nBytes);
    SizeClass& sizeClass = g_classes[nClass];
    AcquireSRWLockExclusive(&sizeClass.lock);
    void* pBlock = TakeBlock(sizeClass, kClassBytes[nClass]);
    ReleaseSRWLockExclusive(&sizeClass.lock);
    return pBlock;
}

void FreeStringBlock(void* pBlock, size_t nBytes)
{
    int nClass = ClassOf(nBytes);
    if (nClass < 0) {
        free(pBlock);
        return;
    }
    SizeClass& sizeClass = g_classes[nClass];
    FreeBlock* pFree = (FreeBlock*)pBlock;
    AcquireSRWLockExclusive(&sizeClass.lock);
    pFree->pNext = sizeClass.pFree;
    sizeClass.pFree = pFree;
    ReleaseSRWLockExclusive(&sizeClass.lock);
}
