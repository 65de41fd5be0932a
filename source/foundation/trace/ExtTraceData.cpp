// The trace sink with debugger, clipboard, file and receiver outputs.
#include "foundation/trace/ExtTraceData.h"

#include <deque>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

CString CExtTraceData::sm_strFilename = "Logfile.txt";
CString CExtTraceData::sm_strReciever = "Ausgabe - Tracewick";

namespace {

const int TEXT_BUFFER_SIZE = 512;
const int PENDING_LIMIT = 509;
const DWORD RECEIVER_BLOCK_SIZE = 255;

// Posted blocks kept open for the receiver, for all sinks of the process together.
const size_t POSTED_BLOCKS_KEPT = 1024;

char s_formatBuffer[TEXT_BUFFER_SIZE];
char s_lineBuffer[TEXT_BUFFER_SIZE];

// A posted block must outlive the post until the receiver has opened it while handling the
// message. The newest blocks stay open; the oldest is closed once more are waiting, so a long
// traced run holds a bounded number of blocks. The rest close when the library unloads.
class CPostedBlocks {
public:
    ~CPostedBlocks()
    {
        for (HANDLE block : m_blocks)
            ::CloseHandle(block);
    }
    void Keep(HANDLE block)
    {
        m_blocks.push_back(block);
        if (m_blocks.size() > POSTED_BLOCKS_KEPT) {
            ::CloseHandle(m_blocks.front());
            m_blocks.pop_front();
        }
    }

private:
    std::deque<HANDLE> m_blocks;
};

CPostedBlocks s_postedBlocks;

} // namespace

CExtTraceData::CExtTraceData(DWORD targets)
    : m_dwTarget(targets), m_lSharedCounter(1), m_nSendMode(0), m_nMessageID(0x1FFF)
{
}

CExtTraceData::~CExtTraceData()
{
    Close();
}

void CExtTraceData::SetFileName(const char* name)
{
    if (name != NULL)
        sm_strFilename = name;
}

void CExtTraceData::SetFilePath(const char* directory)
{
    if (directory == NULL)
        return;
    CString path(directory);
    if (path.IsEmpty() || path[path.GetLength() - 1] != '\\')
        path += '\\';
    sm_strFilename = path + sm_strFilename;
}

CString CExtTraceData::GetFileName()
{
    return sm_strFilename;
}

void CExtTraceData::SetReciever(const char* title)
{
    if (title != NULL)
        sm_strReciever = title;
}

int CExtTraceData::OpenFile(const char* name, int atStart)
{
    if (name != NULL)
        sm_strFilename = name;
    CFileException error;
    UINT flags = CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::shareDenyNone |
                 CFile::typeText;
    if (!m_file.Open(sm_strFilename, flags, &error))
        return error.m_cause != CFileException::none ? error.m_cause : CFileException::genericException;
    if (!atStart)
        m_file.SeekToEnd();
    return 0;
}

int CExtTraceData::WriteString(const char* text)
{
    if (text == NULL || *text == '\0')
        return 0;
    QvTraceToDebuggerAndClipboard(text, m_dwTarget, m_clipText);
    int cause = (m_dwTarget & QV_TRACE_FILE) ? WriteToFile(text) : 0;
    if (m_dwTarget & QV_TRACE_RECEIVER)
        SendToReceiver(text);
    return cause;
}

int CExtTraceData::WriteToFile(const char* text)
{
    if (m_file.m_pStream == NULL && OpenFile(NULL, 0) != 0) {
        m_dwTarget &= ~QV_TRACE_FILE;
        return 0;
    }
    try {
        m_file.WriteString(text);
    } catch (CFileException* e) {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    if (text[strlen(text) - 1] == '\n')
        return 0;
    try {
        m_file.WriteString("\n");
    } catch (CFileException* e) {
        int cause = e->m_cause;
        e->Delete();
        m_dwTarget &= ~QV_TRACE_FILE;
        return cause;
    }
    return 0;
}

// Block names are the session's: names that blocks still waiting for their receiver hold, this
// process's or any other traced program's (each keeps up to POSTED_BLOCKS_KEPT), are skipped,
// however many. Each skipped name is a block that exists, so the search ends.
HANDLE CExtTraceData::CreateReceiverBlock(DWORD size)
{
    for (;;) {
        ++m_lSharedCounter;
        CString name;
        name.Format("%ld", m_lSharedCounter);
        HANDLE block = ::CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, size, name);
        if (block == NULL || ::GetLastError() != ERROR_ALREADY_EXISTS)
            return block;
        ::CloseHandle(block);
    }
}

void CExtTraceData::SendToReceiver(const char* text)
{
    HWND receiver = ::FindWindowA(NULL, sm_strReciever);
    if (receiver == NULL)
        return;
    DWORD length = (DWORD)strlen(text);
    DWORD size = length > RECEIVER_BLOCK_SIZE ? length : RECEIVER_BLOCK_SIZE;
    HANDLE block = CreateReceiverBlock(size);
    void* view = block != NULL ? ::MapViewOfFile(block, FILE_MAP_WRITE, 0, 0, size) : NULL;
    if (view == NULL) {
        if (block != NULL)
            ::CloseHandle(block);
        m_dwTarget &= ~QV_TRACE_RECEIVER;
        return;
    }
    memset(view, 0, size);
    memcpy(view, text, length);
    if (m_nSendMode == 0) {
        ::SendMessageA(receiver, m_nMessageID, 0, m_lSharedCounter);
        ::UnmapViewOfFile(view);
        ::CloseHandle(block);
    } else {
        ::PostMessageA(receiver, m_nMessageID, 0, m_lSharedCounter);
        ::UnmapViewOfFile(view);
        s_postedBlocks.Keep(block);
    }
}

void CExtTraceData::WriteString(UINT stringId)
{
    CString text;
    if (text.LoadString(stringId))
        WriteString((const char*)text);
}

void CExtTraceData::FormatString(const char* format, ...)
{
    if (format == NULL)
        return;
    va_list args;
    va_start(args, format);
    vsnprintf(s_formatBuffer, sizeof(s_formatBuffer), format, args);
    va_end(args);
    s_formatBuffer[sizeof(s_formatBuffer) - 1] = '\0';
    WriteString(s_formatBuffer);
}

CExtTraceData& CExtTraceData::operator<<(const char* text)
{
    if (text == NULL)
        return *this;
    int pending = 0;
    for (; *text != '\0'; ++text) {
        if (*text == '\n')
            s_lineBuffer[pending++] = '\r';
        s_lineBuffer[pending++] = *text;
        if (pending > PENDING_LIMIT) {
            s_lineBuffer[pending] = '\0';
            WriteString(s_lineBuffer);
            pending = 0;
        }
    }
    s_lineBuffer[pending] = '\0';
    WriteString(s_lineBuffer);
    return *this;
}

CExtTraceData& CExtTraceData::operator<<(unsigned char value)
{
    FormatString("%d", value);
    return *this;
}

CExtTraceData& CExtTraceData::operator<<(unsigned short value)
{
    FormatString("%u", value);
    return *this;
}

CExtTraceData& CExtTraceData::operator<<(unsigned int value)
{
    FormatString("0x%X", value);
    return *this;
}

CExtTraceData& CExtTraceData::operator<<(long value)
{
    FormatString("%ld", value);
    return *this;
}

CExtTraceData& CExtTraceData::operator<<(unsigned long value)
{
    FormatString("%lu", value);
    return *this;
}

CExtTraceData& CExtTraceData::operator<<(int value)
{
    FormatString("%d", value);
    return *this;
}

CExtTraceData& CExtTraceData::operator<<(const void* pointer)
{
    FormatString("$%lX", (unsigned long)(DWORD_PTR)pointer);
    return *this;
}

void CExtTraceData::HexDump(const char* lineFormat, BYTE* data, int count, int perLine)
{
    if (data == NULL)
        return;
    CString line;
    for (int index = 0; index < count; ++index) {
        if (line.IsEmpty() && lineFormat != NULL) {
            char head[32];
            snprintf(head, sizeof(head), lineFormat, data + index);
            line = head;
        }
        line.AppendFormat(" %02X", data[index]);
        if ((perLine > 0 && (index + 1) % perLine == 0) || index + 1 == count) {
            line += "\n";
            WriteString((const char*)line);
            line.Empty();
        }
    }
}

void CExtTraceData::Flush()
{
    try {
        if (m_file.m_pStream != NULL)
            m_file.Flush();
    } catch (CFileException* e) {
        e->Delete();
    }
}

void CExtTraceData::Close()
{
    try {
        if (m_file.m_pStream != NULL)
            m_file.Close();
    } catch (CFileException* e) {
        e->Delete();
        m_file.Abort();
    }
    m_clipText.HandOver(CF_TEXT);
}
