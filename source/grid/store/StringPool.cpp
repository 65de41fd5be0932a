// The string pool of the grid's string cells.
#include "grid/store/StringPool.h"
#include <algorithm>
#include <cstring>
#include <new>

// The reported size starts at one step even though no bytes are stored yet.
CStringPool::CStringPool() : m_lUsed(0), m_lSize(eStep)
{
}

void CStringPool::Reset()
{
    // Swapping with an empty vector releases the storage itself, not just the contents.
    std::vector<char>().swap(m_data);
    m_lUsed = 0;
    m_lSize = eStep;
}

long CStringPool::NewSlot(long capacity)
{
    // A negative capacity gives a zero-byte slot at the current offset.
    if (capacity < 0)
        capacity = 0;
    long offset = m_lUsed;
    try {
        size_t needed = (size_t)offset + (size_t)capacity;
        if (needed > m_data.capacity())
            m_data.reserve(std::max(needed, m_data.capacity() * 2));
        m_data.resize(needed, '\0');
    } catch (const std::bad_alloc&) {
        // On failure the MFC memory exception is raised before m_lUsed moves, so no slot is handed
        // out.
        AfxThrowMemoryException();
    }
    std::fill(m_data.begin() + offset, m_data.begin() + offset + capacity, '\0');
    m_lUsed = offset + capacity;
    return offset;
}

void CStringPool::Grow()
{
    // The size rounds up to the step past what is used. For example, used 9000 gives 9000 / 8092 =
    // 1, so the size becomes 16184, and used 8092 also gives 16184. Below the size, nothing
    // changes.
    if (m_lUsed >= m_lSize)
        m_lSize = (m_lUsed / eStep) * eStep + eStep;
}

void CStringPool::Write(long offset, long capacity, const char* text)
{
    // A slot outside the stored bytes, or one with no capacity, is ignored.
    if (capacity <= 0 || offset < 0 || (size_t)offset + (size_t)capacity > m_data.size())
        return;
    size_t length = text ? strlen(text) : 0;
    size_t copied = std::min(length, (size_t)capacity);
    char* slot = &m_data[offset];
    memcpy(slot, text, copied);
    memset(slot + copied, 0, (size_t)capacity - copied);
}

CString CStringPool::Read(long offset, long capacity) const
{
    long length = 0;
    const char* chars = Chars(offset, capacity, length);
    return CString(chars, (int)length);
}

const char* CStringPool::Chars(long offset, long capacity, long& length) const
{
    length = 0;
    if (capacity <= 0 || offset < 0 || (size_t)offset + (size_t)capacity > m_data.size())
        return "";
    const char* slot = &m_data[offset];
    const char* end = static_cast<const char*>(memchr(slot, 0, (size_t)capacity));
    // The length runs to the first zero byte, or to the full capacity when the text fills the
    // slot.
    length = end ? (long)(end - slot) : capacity;
    return slot;
}
