#pragma once
// The heap blocks of CString texts. Small blocks are kept in lists by size when freed and
// handed out again, which costs far less than the process heap for the many short texts of
// a program; larger blocks come from the heap.
#include <stddef.h>

void* AllocStringBlock(size_t nBytes);
void FreeStringBlock(void* pBlock, size_t nBytes);
