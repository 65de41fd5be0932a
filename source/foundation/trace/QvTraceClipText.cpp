// Clipboard text of the trace sinks.
#include "foundation/trace/QvTraceClipText.h"

#include <string.h>

namespace {

const DWORD FIRST_CAPACITY = 1024;
const DWORD CAPACITY_LIMIT = 0x100000;

} // namespace

// Doubles the capacity, starting at 1024, until the text plus its terminator fits: with 1000 bytes
// stored, a 100-byte text needs 1101 and gets 2048. m_dwLength excludes the terminator, so the
// next append overwrites it and the block stays terminated.
void CQvTraceClipText::Append(const char* text, DWORD& targets)
{
    DWORD textLength = (DWORD)strlen(text);
    DWORD needed = m_dwLength + textLength + 1;
    DWORD capacity = m_dwCapacity != 0 ? m_dwCapacity : FIRST_CAPACITY;
    while (needed >= capacity)
        capacity *= 2;
    if (capacity != m_dwCapacity) {
        HGLOBAL block = m_hBlock == NULL ? ::GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, capacity)
                                         : ::GlobalReAlloc(m_hBlock, capacity, GMEM_MOVEABLE);
        if (block == NULL) {
            // A failed allocation keeps the old block and its text, but clears the caller's
            // clipboard bit so later calls stop collecting.
            targets &= ~QV_TRACE_CLIPBOARD;
            return;
        }
        m_hBlock = block;
        m_dwCapacity = capacity;
    }
    char* data = (char*)::GlobalLock(m_hBlock);
    if (data == NULL) {
        targets &= ~QV_TRACE_CLIPBOARD;
        return;
    }
    memcpy(data + m_dwLength, text, textLength + 1);
    m_dwLength += textLength;
    ::GlobalUnlock(m_hBlock);
    // Past 0x100000 bytes the text just stored is kept, but later calls skip the clipboard.
    if (capacity > CAPACITY_LIMIT)
        targets &= ~QV_TRACE_CLIPBOARD;
}

void CQvTraceClipText::HandOver(UINT format)
{
    if (m_hBlock == NULL)
        return;
    bool taken = false;
    if (::OpenClipboard(NULL)) {
        ::EmptyClipboard();
        taken = ::SetClipboardData(format, m_hBlock) != NULL;
        ::CloseClipboard();
    }
    // After a successful SetClipboardData the clipboard owns the block, so the object lets go of
    // it before Discard would free it.
    if (taken)
        m_hBlock = NULL;
    Discard();
}

void CQvTraceClipText::Discard()
{
    if (m_hBlock != NULL)
        ::GlobalFree(m_hBlock);
    m_hBlock = NULL;
    m_dwCapacity = 0;
    m_dwLength = 0;
}

void QvTraceToDebuggerAndClipboard(const char* text, DWORD& targets, CQvTraceClipText& clip)
{
    if (targets & QV_TRACE_DEBUGGER)
        ::OutputDebugStringA(text);
    if (targets & QV_TRACE_CLIPBOARD)
        clip.Append(text, targets);
}
