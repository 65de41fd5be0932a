#pragma once
// CExtTraceClipboardData: a reduced trace sink for the debugger and the clipboard only; the
// collected text goes to the clipboard as CF_OEMTEXT when the sink is destroyed.
#include "framework.h"
#include "qvtool_export.h"
#include "foundation/trace/QvTraceClipText.h"

class QVTOOL_API CExtTraceClipboardData {
public:
    explicit CExtTraceClipboardData(DWORD targets);
    ~CExtTraceClipboardData();
    CExtTraceClipboardData(const CExtTraceClipboardData&) = delete;
    CExtTraceClipboardData& operator=(const CExtTraceClipboardData&) = delete;

    void SendOut(const char* text);

private:
    CQvTraceClipText m_clipText;
    DWORD m_dwTarget;
};
