// The reduced trace sink for debugger and clipboard.
#include "foundation/trace/ExtTraceClipboardData.h"

CExtTraceClipboardData::CExtTraceClipboardData(DWORD targets) : m_dwTarget(targets) {}

CExtTraceClipboardData::~CExtTraceClipboardData()
{
    m_clipText.HandOver(CF_OEMTEXT);
}

void CExtTraceClipboardData::SendOut(const char* text)
{
    if (text != NULL && *text != '\0')
        QvTraceToDebuggerAndClipboard(text, m_dwTarget, m_clipText);
}
