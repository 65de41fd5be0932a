#pragma once
// Memory of the text blocks of CString. Most texts are short: blocks of up to 256 bytes come
// from four CFixedAlloc pools (32, 64, 128 and 256 bytes), larger ones from the heap.
#include <cstddef>

// The size a block of at least nBytes is given: the pool size that holds it, or nBytes.
size_t AfxTextBlockSize(size_t nBytes);
// A block of a size AfxTextBlockSize gave; NULL when memory runs out.
void* AfxAllocTextBlock(size_t nBytes);
// Returns a block of AfxAllocTextBlock with its size.
void AfxFreeTextBlock(void* p, size_t nBytes);
