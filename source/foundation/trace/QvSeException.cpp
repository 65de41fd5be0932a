// The framework exception for processor exceptions.
#include "foundation/trace/QvSeException.h"

#include <string.h>

namespace Quorvel {
namespace Common {
namespace Exception {

IMPLEMENT_DYNAMIC(CQVSeException, CException)

namespace {

struct SeName {
    DWORD code;
    const char* name;
};

const SeName s_names[] = {
    {0x80000001, "GUARD_PAGE"},
    {0x80000002, "DATATYPE_MISALIGNMENT"},
    {0x80000003, "BREAKPOINT"},
    {0x80000004, "SINGLE_STEP"},
    {0xC0000005, "ACCESS_VIOLATION"},
    {0xC0000006, "IN_PAGE_ERROR"},
    {0xC0000008, "INVALID_HANDLE"},
    {0xC000001D, "ILLEGAL_INSTRUCTION"},
    {0xC0000025, "NONCONTINUABLE_EXCEPTION"},
    {0xC0000026, "INVALID_DISPOSITION"},
    {0xC000008C, "ARRAY_BOUNDS_EXCEEDED"},
    {0xC000008D, "FLT_DENORMAL_OPERAND"},
    {0xC000008E, "FLT_DIVIDE_BY_ZERO"},
    {0xC000008F, "FLT_INEXACT_RESULT"},
    {0xC0000090, "FLT_INVALID_OPERATION"},
    {0xC0000091, "FLT_OVERFLOW"},
    {0xC0000092, "FLT_STACK_CHECK"},
    {0xC0000093, "FLT_UNDERFLOW"},
    {0xC0000094, "INT_DIVIDE_BY_ZERO"},
    {0xC0000095, "INT_OVERFLOW"},
    {0xC0000096, "PRIV_INSTRUCTION"},
    {0xC00000FD, "STACK_OVERFLOW"},
};

const char* SeName(DWORD code)
{
    for (const auto& entry : s_names) {
        if (entry.code == code)
            return entry.name;
    }
    return NULL;
}

bool IsReadable(const void* address, size_t size)
{
    MEMORY_BASIC_INFORMATION info;
    const char* start = (const char*)address;
    const char* end = start + size;
    for (const char* at = start; at < end; at = (const char*)info.BaseAddress + info.RegionSize) {
        if (::VirtualQuery(at, &info, sizeof(info)) == 0 || info.State != MEM_COMMIT)
            return false;
        const DWORD readable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                               PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
        if ((info.Protect & readable) == 0 || (info.Protect & PAGE_GUARD) != 0)
            return false;
    }
    return true;
}

const char* AccessKind(const EXCEPTION_RECORD& record)
{
    return record.NumberParameters >= 1 && record.ExceptionInformation[0] != 0 ? "write" : "read";
}

DWORD AccessedAddress(const EXCEPTION_RECORD& record)
{
    return record.NumberParameters >= 2 ? (DWORD)record.ExceptionInformation[1] : 0;
}

} // namespace

CQVSeException::CQVSeException(UINT code, EXCEPTION_POINTERS* pointers) : m_nSeCode(code)
{
    CopyPointers(pointers);
}

CQVSeException::CQVSeException(CQVSeException& other) : CException(), m_nSeCode(other.m_nSeCode)
{
    CopyPointers(other.m_pSePointers);
}

CQVSeException::~CQVSeException() {}

void CQVSeException::CopyPointers(const EXCEPTION_POINTERS* pointers)
{
    memset(m_dwTrace, 0, sizeof(m_dwTrace));
    memset(&m_record, 0, sizeof(m_record));
    memset(&m_context, 0, sizeof(m_context));
    m_pointers.ExceptionRecord = &m_record;
    m_pointers.ContextRecord = &m_context;
    m_pSePointers = NULL;
    if (pointers == NULL)
        return;
    if (pointers->ExceptionRecord != NULL) {
        m_record = *pointers->ExceptionRecord;
        m_record.ExceptionRecord = NULL;
    }
    if (pointers->ContextRecord != NULL)
        m_context = *pointers->ContextRecord;
    m_pSePointers = &m_pointers;
}

#ifdef _WIN64
// 64-bit code keeps no frame-pointer chain: each step unwinds the context by the unwind data of
// the function it is in (a function without any is a leaf, its return address on top of the
// stack). The trace keeps the addresses' low 32 bits.
void CQVSeException::FillTrace()
{
    CONTEXT context = m_context;
    bool walking = true;
    for (DWORD& entry : m_dwTrace) {
        if (walking) {
            DWORD64 imageBase = 0;
            PRUNTIME_FUNCTION function = ::RtlLookupFunctionEntry(context.Rip, &imageBase, NULL);
            if (function != NULL) {
                PVOID handlerData = NULL;
                DWORD64 establisher = 0;
                ::RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, context.Rip, function, &context, &handlerData,
                                   &establisher, NULL);
            } else if (IsReadable((const void*)context.Rsp, sizeof(DWORD64))) {
                context.Rip = *(const DWORD64*)context.Rsp;
                context.Rsp += sizeof(DWORD64);
            } else {
                context.Rip = 0;
            }
            walking = context.Rip != 0;
        }
        entry = walking ? (DWORD)context.Rip : 0;
    }
}
#else
void CQVSeException::FillTrace()
{
    DWORD frame = m_context.Ebp;
    for (DWORD& entry : m_dwTrace) {
        const DWORD* slots = (const DWORD*)frame;
        if (IsReadable(slots, 2 * sizeof(DWORD)) && slots[0] != 0) {
            entry = slots[1];
            frame = slots[0];
        } else {
            entry = 0;
        }
    }
}
#endif

int CQVSeException::GetErrorMessage(CString& text, UINT* helpContext) const
{
    if (helpContext != NULL)
        *helpContext = 0;
    const char* name = SeName(m_nSeCode);
    DWORD address = (DWORD)(DWORD_PTR)m_record.ExceptionAddress;
    if (m_nSeCode == EXCEPTION_ACCESS_VIOLATION) {
        text.Format("Exception %s (0x%.8x) at address 0x%.8x trying to %s address 0x%.8x.", name, m_nSeCode,
                    (unsigned)address, AccessKind(m_record), (unsigned)AccessedAddress(m_record));
    } else if (name != NULL) {
        text.Format("Exception %s (0x%.8x) at address 0x%.8x.", name, m_nSeCode, (unsigned)address);
    } else {
        text = "Unbekannter Fehler";
        return 0;
    }
    return 1;
}

BOOL CQVSeException::GetErrorMessage(LPTSTR buffer, UINT maxLength, PUINT helpContext) const
{
    CString text;
    GetErrorMessage(text, helpContext);
    if (buffer == NULL || maxLength == 0)
        return FALSE;
    if ((UINT)text.GetLength() < maxLength) {
        memcpy(buffer, (const char*)text, text.GetLength() + 1);
        return TRUE;
    }
    buffer[0] = '\0';
    return FALSE;
}

int CQVSeException::ReportError(UINT type, UINT messageId)
{
    CString text;
    GetErrorMessage(text);
    return AfxMessageBox(text, type, messageId);
}

void CQVSeException::FormatDump(CString& text) const
{
    bool isAccess = m_record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION;
    text.Format("Exception      : %.8x\r\nAddress        : %.8x\r\nAccess Type    : %s\r\nAccess Address : %.8x\r\n",
                (unsigned)m_record.ExceptionCode, (unsigned)(DWORD_PTR)m_record.ExceptionAddress,
                isAccess ? AccessKind(m_record) : "NA", isAccess ? (unsigned)AccessedAddress(m_record) : 0u);
}

void CQVSeException::FormatRegs(CString& text) const
{
    const CONTEXT& c = m_context;
#ifdef _WIN64
    text.Format("Registers      : RAX=%.16llx CS=%.4x RIP=%.16llx EFLGS=%.8x\r\n"
                "               : RBX=%.16llx SS=%.4x RSP=%.16llx RBP=%.16llx\r\n"
                "               : RCX=%.16llx DS=%.4x RSI=%.16llx FS=%.4x\r\n"
                "               : RDX=%.16llx ES=%.4x RDI=%.16llx GS=%.4x\r\n",
                c.Rax, (unsigned)c.SegCs, c.Rip, (unsigned)c.EFlags, c.Rbx, (unsigned)c.SegSs, c.Rsp, c.Rbp,
                c.Rcx, (unsigned)c.SegDs, c.Rsi, (unsigned)c.SegFs, c.Rdx, (unsigned)c.SegEs, c.Rdi,
                (unsigned)c.SegGs);
#else
    text.Format("Registers      : EAX=%.8x CS=%.4x EIP=%.8x EFLGS=%.8x\r\n"
                "               : EBX=%.8x SS=%.4x ESP=%.8x EBP=%.8x\r\n"
                "               : ECX=%.8x DS=%.4x ESI=%.8x FS=%.4x\r\n"
                "               : EDX=%.8x ES=%.4x EDI=%.8x GS=%.4x\r\n",
                (unsigned)c.Eax, (unsigned)c.SegCs, (unsigned)c.Eip, (unsigned)c.EFlags, (unsigned)c.Ebx,
                (unsigned)c.SegSs, (unsigned)c.Esp, (unsigned)c.Ebp, (unsigned)c.Ecx, (unsigned)c.SegDs,
                (unsigned)c.Esi, (unsigned)c.SegFs, (unsigned)c.Edx, (unsigned)c.SegEs, (unsigned)c.Edi,
                (unsigned)c.SegGs);
#endif
}

void CQVSeException::FormatStack(CString& text) const
{
    text.Empty();
    for (int line = 0; line < TRACE_DEPTH / 4; ++line) {
        const DWORD* entries = m_dwTrace + 4 * line;
        text.AppendFormat("%s: %.8x %.8x %.8x %.8x\r\n", line == 0 ? "Stack Trace    " : "               ",
                          (unsigned)entries[0], (unsigned)entries[1], (unsigned)entries[2], (unsigned)entries[3]);
    }
}

} // namespace Exception
} // namespace Common
} // namespace Quorvel
