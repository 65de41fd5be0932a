#pragma once
// CExtTraceData: a trace sink that sends developer traces to the debugger, a clipboard text,
// a trace file and the window of the trace viewer at once (target bits QV_TRACE_*).
#include "framework.h"
#include "qvtool_export.h"
#include "foundation/trace/QvTraceClipText.h"

class QVTOOL_API CExtTraceData : public CObject {
public:
    explicit CExtTraceData(DWORD targets = QV_TRACE_CLIPBOARD);
    virtual ~CExtTraceData();
    CExtTraceData(const CExtTraceData&) = delete;
    CExtTraceData& operator=(const CExtTraceData&) = delete;

    void SetTarget(DWORD targets) { m_dwTarget = targets; }
    void SetMessageID(UINT messageId) { m_nMessageID = messageId; }
    // 0: the receiver is sent the message and the call waits; otherwise the message is posted.
    void SetSendMode(int mode) { m_nSendMode = mode; }

    static void SetFileName(const char* name);
    // The trace file name becomes directory\<previous name>.
    static void SetFilePath(const char* directory);
    static CString GetFileName();
    static void SetReciever(const char* title);

    // Returns 0, or the file-error cause of a failed write to the trace file.
    int WriteString(const char* text);
    void WriteString(UINT stringId);
    void FormatString(const char* format, ...);
    CExtTraceData& operator<<(const char* text);
    CExtTraceData& operator<<(unsigned char value);
    CExtTraceData& operator<<(unsigned short value);
    CExtTraceData& operator<<(unsigned int value);
    CExtTraceData& operator<<(long value);
    CExtTraceData& operator<<(unsigned long value);
    CExtTraceData& operator<<(int value);
    CExtTraceData& operator<<(const void* pointer);
    // Writes count bytes as " %02X", perLine to a line, each line headed by lineFormat
    // applied to the address of its first byte.
    void HexDump(const char* lineFormat, BYTE* data, int count, int perLine);
    void Flush();
    void Close();

    static CString sm_strFilename;
    static CString sm_strReciever;

protected:
    // Opens the trace file (name, when given, becomes the trace file name) keeping its
    // content; returns 0 or the file-error cause.
    int OpenFile(const char* name, int atStart);

private:
    int WriteToFile(const char* text);
    void SendToReceiver(const char* text);
    HANDLE CreateReceiverBlock(DWORD size);

    CQvTraceClipText m_clipText;
    DWORD m_dwTarget;
    long m_lSharedCounter;
    int m_nSendMode;
    UINT m_nMessageID;
    CStdioFile m_file;
};
