#pragma once
// The clipboard text a trace sink collects: a movable, shareable global memory block that
// grows by doubling and is handed to the clipboard when the sink closes.
#include "framework.h"

// Target bits of the trace sinks.
enum {
    QV_TRACE_RECEIVER = 0x01,
    QV_TRACE_CLIPBOARD = 0x02,
    QV_TRACE_FILE = 0x04,
    QV_TRACE_DEBUGGER = 0x10
};

class CQvTraceClipText {
public:
    CQvTraceClipText() : m_hBlock(NULL), m_dwCapacity(0), m_dwLength(0) {}
    ~CQvTraceClipText() { Discard(); }
    CQvTraceClipText(const CQvTraceClipText&) = delete;
    CQvTraceClipText& operator=(const CQvTraceClipText&) = delete;

    // Appends text; clears QV_TRACE_CLIPBOARD in targets when the block fails or when the
    // collection reaches its limit of about one mebibyte (that text is still kept).
    void Append(const char* text, DWORD& targets);
    // Puts the collected text on the clipboard in the given format, or frees it when the
    // clipboard does not take it; the sink starts empty again.
    void HandOver(UINT format);

private:
    void Discard();

    HGLOBAL m_hBlock;
    DWORD m_dwCapacity;
    DWORD m_dwLength;
};

// The debugger and clipboard outputs of a trace text, common to both sinks.
void QvTraceToDebuggerAndClipboard(const char* text, DWORD& targets, CQvTraceClipText& clip);
