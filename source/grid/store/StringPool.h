#pragma once
// CStringPool: the texts of the string cells. Each string cell owns a slot of exactly its
// capacity at a fixed offset; slots are handed out from a running counter and never freed one
// by one, only all at once (Reset). The reported size follows the grid's steps of 8092 bytes;
// the storage behind it grows geometrically and always covers every slot handed out, so a
// slot can be written as soon as it exists.
#include <vector>
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CStringPool {
public:
    enum { eStep = 8092 };

    CStringPool();
    // Empties the pool: size one step, nothing used.
    void Reset();
    // A new zero-filled slot of capacity bytes; raises the memory exception when it cannot grow.
    long NewSlot(long capacity);
    // Raises the reported size to cover what is used (the step rule).
    void Grow();
    // The text cut to the capacity and zero-filled up to it (no terminator when it fills it).
    void Write(long offset, long capacity, const char* text);
    // The slot's characters up to the first zero, at most capacity.
    CString Read(long offset, long capacity) const;
    // The same characters read in place (not terminated when they fill the slot) and their
    // count; an empty text for a slot outside the pool.
    const char* Chars(long offset, long capacity, long& length) const;
    long Used() const { return m_lUsed; }
    long Size() const { return m_lSize; }

private:
    std::vector<char> m_data;
    long m_lUsed;
    long m_lSize;
};
