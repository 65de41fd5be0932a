#pragma once
// Memory of the text blocks of CString. Most texts are short: blocks of up to 256 bytes come
// from pools of four fixed sizes, each a list of returned blocks and 64 KiB chunks cut in
// order, kept for the life of the process (a returned block serves the next text of its size).
// Taking or returning such a block is a few instructions under the pool's own lock, where the
// heap would search and split its free blocks. Larger blocks come from the heap.
#include <cstddef>

// The size a block of at least nBytes is given: the pool size that holds it, or nBytes.
size_t AfxTextBlockSize(size_t nBytes);
// A block of a size AfxTextBlockSize gave; NULL when memory runs out.
void* AfxAllocTextBlock(size_t nBytes);
// Returns a block of AfxAllocTextBlock with its size.
void AfxFreeTextBlock(void* p, size_t nBytes);
