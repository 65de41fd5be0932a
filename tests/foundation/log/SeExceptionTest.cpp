// CQVSeException built from given exception records: texts, dump, registers and trace.
#include "foundation/trace/QvSeException.h"

#include "ContextRegisters.h"
#include "MessageBoxCatcher.h"

#include <gtest/gtest.h>

using Quorvel::Common::Exception::CQVSeException;

namespace {

const DWORD FAULT_ADDRESS = 0x00401234;

// An exception record and context as the system hands them over.
struct SeFixture {
    EXCEPTION_RECORD record = {};
    CONTEXT context = {};
    EXCEPTION_POINTERS pointers = {&record, &context};

    SeFixture(DWORD code, DWORD accessKind = 0, DWORD accessed = 0)
    {
        record.ExceptionCode = code;
        record.ExceptionAddress = (PVOID)(DWORD_PTR)FAULT_ADDRESS;
        if (code == EXCEPTION_ACCESS_VIOLATION) {
            record.NumberParameters = 2;
            record.ExceptionInformation[0] = accessKind;
            record.ExceptionInformation[1] = accessed;
        }
    }
};

struct MessageCase {
    DWORD code;
    DWORD accessKind;
    DWORD accessed;
    int result;
    const char* text;
};

const MessageCase s_messages[] = {
    {0xC0000005, 1, 0, 1,
     "Exception ACCESS_VIOLATION (0xc0000005) at address 0x00401234 trying to write address 0x00000000."},
    {0xC0000005, 0, 0x10, 1,
     "Exception ACCESS_VIOLATION (0xc0000005) at address 0x00401234 trying to read address 0x00000010."},
    {0xC0000094, 0, 0, 1, "Exception INT_DIVIDE_BY_ZERO (0xc0000094) at address 0x00401234."},
    {0x80000001, 0, 0, 1, "Exception GUARD_PAGE (0x80000001) at address 0x00401234."},
    {0xC000008E, 0, 0, 1, "Exception FLT_DIVIDE_BY_ZERO (0xc000008e) at address 0x00401234."},
    {0xC00000FD, 0, 0, 1, "Exception STACK_OVERFLOW (0xc00000fd) at address 0x00401234."},
    {0xC0000096, 0, 0, 1, "Exception PRIV_INSTRUCTION (0xc0000096) at address 0x00401234."},
    {0xE0001234, 0, 0, 0, "Unbekannter Fehler"},
    {0, 0, 0, 0, "Unbekannter Fehler"},
};

} // namespace

TEST(SeException, MessagesNameTheCodeAddressAndAccess)
{
    for (const MessageCase& entry : s_messages) {
        SeFixture fault(entry.code, entry.accessKind, entry.accessed);
        CQVSeException e(entry.code, &fault.pointers);
        CString text;
        UINT help = 99;
        EXPECT_EQ(e.GetErrorMessage(text, &help), entry.result) << entry.text;
        EXPECT_EQ(std::string(text), entry.text);
        EXPECT_EQ(help, 0u);
    }
}

TEST(SeException, BufferMessageNeedsRoomForTheWholeText)
{
    SeFixture fault(0xC0000005, 1, 0);
    CQVSeException e(0xC0000005, &fault.pointers);
    CString text;
    e.GetErrorMessage(text);
    char buffer[200];
    UINT help = 5;
    strcpy(buffer, "alt");
    EXPECT_FALSE(e.GetErrorMessage(buffer, 10, &help));
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(help, 0u);
    EXPECT_FALSE(e.GetErrorMessage(buffer, (UINT)text.GetLength(), NULL));
    EXPECT_STREQ(buffer, "");
    EXPECT_TRUE(e.GetErrorMessage(buffer, (UINT)text.GetLength() + 1, NULL));
    EXPECT_STREQ(buffer, (const char*)text);

    // Through the framework's base class as well.
    CException* base = &e;
    EXPECT_TRUE(base->GetErrorMessage(buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, (const char*)text);
}

TEST(SeException, DumpShowsTheRecordsOwnCodeAndAccess)
{
    struct {
        DWORD code, accessKind, accessed;
        const char* dump;
    } cases[] = {
        {0xC0000005, 1, 0,
         "Exception      : c0000005\r\nAddress        : 00401234\r\nAccess Type    : write\r\nAccess Address : 00000000\r\n"},
        {0xC0000005, 0, 0xDEADBEEF,
         "Exception      : c0000005\r\nAddress        : 00401234\r\nAccess Type    : read\r\nAccess Address : deadbeef\r\n"},
        {0xC0000094, 0, 0,
         "Exception      : c0000094\r\nAddress        : 00401234\r\nAccess Type    : NA\r\nAccess Address : 00000000\r\n"},
    };
    for (const auto& entry : cases) {
        SeFixture fault(entry.code, entry.accessKind, entry.accessed);
        // The unhandled-exception filter builds its exception with code 0: the dump still tells.
        CQVSeException e(0, &fault.pointers);
        CString dump;
        e.FormatDump(dump);
        EXPECT_EQ(std::string(dump), entry.dump);
    }
}

TEST(SeException, RegistersComeFromTheContext)
{
    SeFixture fault(0xC0000094);
    CONTEXT& c = fault.context;
    c.QV_REG(ax) = 0x11111111, c.QV_REG(bx) = 0x22222222, c.QV_REG(cx) = 0x33333333, c.QV_REG(dx) = 0x44444444;
    c.QV_REG(si) = 0x55555555, c.QV_REG(di) = 0x66666666, c.QV_REG(bp) = 0x0012FF00, c.QV_REG(sp) = 0x0012FE00;
    c.QV_REG(ip) = 0x00401234, c.EFlags = 0x00010246;
    c.SegCs = 0x1B, c.SegSs = 0x23, c.SegDs = 0x23, c.SegEs = 0x23, c.SegFs = 0x3B, c.SegGs = 0x0;
    CQVSeException e(0xC0000094, &fault.pointers);
    CString regs;
    e.FormatRegs(regs);
#ifdef _WIN64
    EXPECT_EQ(std::string(regs),
              "Registers      : RAX=0000000011111111 CS=001b RIP=0000000000401234 EFLGS=00010246\r\n"
              "               : RBX=0000000022222222 SS=0023 RSP=000000000012fe00 RBP=000000000012ff00\r\n"
              "               : RCX=0000000033333333 DS=0023 RSI=0000000055555555 FS=003b\r\n"
              "               : RDX=0000000044444444 ES=0023 RDI=0000000066666666 GS=0000\r\n");
#else
    EXPECT_EQ(std::string(regs), "Registers      : EAX=11111111 CS=001b EIP=00401234 EFLGS=00010246\r\n"
                                 "               : EBX=22222222 SS=0023 ESP=0012fe00 EBP=0012ff00\r\n"
                                 "               : ECX=33333333 DS=0023 ESI=55555555 FS=003b\r\n"
                                 "               : EDX=44444444 ES=0023 EDI=66666666 GS=0000\r\n");
#endif
}

TEST(SeException, TraceFollowsTheCallChain)
{
    SeFixture fault(0xC0000005, 1, 0);
#ifdef _WIN64
    // Addresses outside every module have no unwind data: each is left like a leaf function,
    // through the return address on top of the stack.
    DWORD_PTR returns[3] = {0x00401111, 0x00402222, 0};
    fault.context.Rsp = (DWORD_PTR)returns;
#else
    // Three frames: each holds the saved frame pointer and then the return address.
    DWORD_PTR frames[6] = {};
    frames[0] = (DWORD_PTR)&frames[2], frames[1] = 0x00401111;
    frames[2] = (DWORD_PTR)&frames[4], frames[3] = 0x00402222;
    frames[4] = 0, frames[5] = 0x00403333; // the last frame: its return address is not taken
    fault.context.Ebp = (DWORD_PTR)frames;
#endif
    CQVSeException e(0xC0000005, &fault.pointers);
    e.FillTrace();
    CString stack;
    e.FormatStack(stack);
    const char* blank = "               : 00000000 00000000 00000000 00000000\r\n";
    std::string expected = "Stack Trace    : 00401111 00402222 00000000 00000000\r\n";
    for (int line = 1; line < 8; ++line)
        expected += blank;
    EXPECT_EQ(std::string(stack), expected);

    // A copy keeps code and record but starts without a trace.
    CQVSeException copy(e);
    CString copied, dump, copiedDump;
    copy.FormatStack(copied);
    EXPECT_EQ(std::string(copied), "Stack Trace    : 00000000 00000000 00000000 00000000\r\n" + std::string(blank) +
                                       blank + blank + blank + blank + blank + blank);
    EXPECT_EQ(copy.GetSeCode(), 0xC0000005u);
    e.FormatDump(dump);
    copy.FormatDump(copiedDump);
    EXPECT_EQ(copiedDump, dump);
    EXPECT_NE(copy.GetSePointers(), e.GetSePointers());
}

TEST(SeException, AnUnreadableFramePointerGivesAnEmptyTrace)
{
    SeFixture fault(0xC0000005, 1, 0);
    fault.context.QV_REG(bp) = 0x10;
    CQVSeException e(0xC0000005, &fault.pointers);
    e.FillTrace();
    CString stack;
    e.FormatStack(stack);
    EXPECT_EQ(stack.Find("Stack Trace    : 00000000 00000000 00000000 00000000\r\n"), 0);
    EXPECT_EQ(stack.Replace("00000000", "-"), 32);
}

TEST(SeException, KeepsItsOwnCopyOfRecordAndContext)
{
    CQVSeException* e = NULL;
    {
        SeFixture fault(0xC0000005, 1, 0x20);
        fault.context.QV_REG(ax) = 0xABCD;
        e = new CQVSeException(0xC0000005, &fault.pointers);
        memset(&fault.record, 0xCC, sizeof(fault.record));
        memset(&fault.context, 0xCC, sizeof(fault.context));
        memset(&fault.pointers, 0xCC, sizeof(fault.pointers));
    }
    EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CException)));
    EXPECT_STREQ(e->GetRuntimeClass()->m_lpszClassName, "CQVSeException");
    ASSERT_NE(e->GetSePointers(), (EXCEPTION_POINTERS*)NULL);
    EXPECT_EQ(e->GetSePointers()->ExceptionRecord->ExceptionInformation[1], 0x20u);
    EXPECT_EQ(e->GetSePointers()->ContextRecord->QV_REG(ax), 0xABCDu);
    EXPECT_EQ(e->GetExceptionAddress(), (void*)(DWORD_PTR)FAULT_ADDRESS);
    e->Delete();

    CQVSeException empty(0xC0000094, NULL);
    EXPECT_EQ(empty.GetSePointers(), (EXCEPTION_POINTERS*)NULL);
    EXPECT_EQ(empty.GetExceptionAddress(), (void*)NULL);
    CString text;
    empty.GetErrorMessage(text);
    EXPECT_EQ(std::string(text), "Exception INT_DIVIDE_BY_ZERO (0xc0000094) at address 0x00000000.");
}

TEST(SeException, ReportErrorShowsTheMessageInTheFrameworksBox)
{
    SeFixture fault(0xC0000094);
    CQVSeException e(0xC0000094, &fault.pointers);
    MessageBoxCatcher catcher(IDOK);
    EXPECT_EQ(e.ReportError(MB_ICONSTOP), IDOK);
    ASSERT_EQ(catcher.Count(), 1u);
    EXPECT_EQ(catcher.Last().text, "Exception INT_DIVIDE_BY_ZERO (0xc0000094) at address 0x00401234.");
}
