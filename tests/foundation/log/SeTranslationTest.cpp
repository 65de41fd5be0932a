// Processor exceptions on a thread that asked for translation arrive as CQVSeException.
// This file is built with -fnon-call-exceptions, as code whose faults are translated must be.
#include "UISettingsInternal.h"
#include "foundation/trace/QvSeException.h"
#include "foundation/trace/QvSeTranslation.h"

#include "ContextRegisters.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Quorvel::Common::Exception;

namespace {

// Being volatile, the zero is read at run time, so the compiler cannot fold or reject the division
// and DivideByZero faults when it runs.
volatile int s_zero = 0;
// The volatile pointer makes each access through it really happen; ReadFrom0x10 adds 4 ints to it,
// which is 16 bytes with 4-byte ints, so it reads address 0x10 as the read case expects.
int* volatile s_nowhere = NULL;
// CleanUp's destructor sets this flag and Translated clears it before each fault, so true
// afterwards shows that the faulting function's local guard was destroyed while the exception left
// its frame.
bool s_cleanedUp = false;

struct CleanUp {
    ~CleanUp() { s_cleanedUp = true; }
};

// noinline keeps each fault in its own frame, with its own CleanUp guard to be unwound.
__attribute__((noinline)) int WriteToNull()
{
    CleanUp guard;
    *s_nowhere = 1;
    return 0;
}

__attribute__((noinline)) int ReadFrom0x10()
{
    CleanUp guard;
    return *(s_nowhere + 4);
}

__attribute__((noinline)) int DivideByZero()
{
    CleanUp guard;
    return 100 / s_zero;
}

// Takes the main module's bounds from its PE headers: e_lfanew leads from the DOS header to the NT
// headers, whose SizeOfImage gives the extent, and the address must lie in [base, base +
// SizeOfImage); all addresses are cut to 32 bits.
bool IsInThisExe(DWORD address)
{
    const BYTE* base = (const BYTE*)::GetModuleHandleA(NULL);
    const IMAGE_NT_HEADERS* nt = (const IMAGE_NT_HEADERS*)(base + ((const IMAGE_DOS_HEADER*)base)->e_lfanew);
    return address >= (DWORD)(DWORD_PTR)base && address < (DWORD)(DWORD_PTR)base + nt->OptionalHeader.SizeOfImage;
}

// Expects FormatStack's text to begin with the label "Stack Trace    : " and parses the hex digits
// after it; strtoul stops at the first non-hex character, so only the first address is read.
DWORD FirstTraceEntry(CQVSeException& e)
{
    CString stack;
    e.FormatStack(stack);
    return strtoul((const char*)stack + strlen("Stack Trace    : "), NULL, 16);
}

class SeTranslationTest : public ::testing::Test {
protected:
    // SetUp registers the executable's module handle and installs QVSeTranslator; the translator
    // it replaces is kept in m_previous so that TearDown can put it back.
    void SetUp() override
    {
        QVSeAddModule(::GetModuleHandleA(NULL));
        m_previous = QVSetSeTranslator(QVSeTranslator);
    }
    void TearDown() override { QVSetSeTranslator(m_previous); }

    // Runs fault and returns the exception it was translated into (NULL when none).
    CQVSeException* Translated(const std::function<int()>& fault)
    {
        s_cleanedUp = false;
        // Only a CQVSeException thrown by pointer is caught; the caller receives that object and
        // must Delete it, and any other exception type passes through.
        try {
            fault();
        } catch (CQVSeException* e) {
            return e;
        }
        return NULL;
    }

    QV_SE_TRANSLATOR m_previous = NULL;
};

// messageStart and messageEnd surround the eight hex digits of the faulting address in the
// expected message.
struct FaultCase {
    const char* name;
    int (*fault)();
    DWORD code;
    const char* messageStart;
    const char* messageEnd;
};

const FaultCase s_faults[] = {
    {"write", WriteToNull, 0xC0000005, "Exception ACCESS_VIOLATION (0xc0000005) at address 0x",
     " trying to write address 0x00000000."},
    {"read", ReadFrom0x10, 0xC0000005, "Exception ACCESS_VIOLATION (0xc0000005) at address 0x",
     " trying to read address 0x00000010."},
    {"divide", DivideByZero, 0xC0000094, "Exception INT_DIVIDE_BY_ZERO (0xc0000094) at address 0x", "."},
};

} // namespace

TEST_F(SeTranslationTest, FaultsArriveWithCodeAddressAndTrace)
{
    for (const FaultCase& entry : s_faults) {
        SCOPED_TRACE(entry.name);
        CQVSeException* e = Translated(entry.fault);
        ASSERT_NE(e, (CQVSeException*)NULL);
        EXPECT_TRUE(s_cleanedUp) << "the faulting frame was unwound";
        EXPECT_EQ(e->GetSeCode(), entry.code);
        // The address is cut to 32 bits, as IsInThisExe and the message format also assume.
        DWORD address = (DWORD)(DWORD_PTR)e->GetExceptionAddress();
        EXPECT_TRUE(IsInThisExe(address));
        ASSERT_NE(e->GetSePointers(), (EXCEPTION_POINTERS*)NULL);
        // The saved context's instruction register must hold the same address as the one the
        // exception reports.
        EXPECT_EQ((DWORD)e->GetSePointers()->ContextRecord->QV_REG(ip), address);

        CString text;
        EXPECT_EQ(e->GetErrorMessage(text), 1);
        char hex[16];
        // "%.8x" pads to eight lower-case digits; for example, 0x401a2c gives "00401a2c", as the
        // message prints it.
        snprintf(hex, sizeof(hex), "%.8x", (unsigned)address);
        EXPECT_EQ(std::string(text), std::string(entry.messageStart) + hex + entry.messageEnd);
        // The first return address leads back into the test's caller.
        EXPECT_TRUE(IsInThisExe(FirstTraceEntry(*e))) << std::hex << FirstTraceEntry(*e);
        // The exception was caught by pointer, so each round releases its own object.
        e->Delete();
    }
}

TEST_F(SeTranslationTest, AccessViolationDumpTellsTheWriteAccess)
{
    CQVSeException* e = Translated(WriteToNull);
    ASSERT_NE(e, (CQVSeException*)NULL);
    CString dump;
    e->FormatDump(dump);
    // The dump separates its fields with CR LF and prints the access address as eight digits.
    EXPECT_NE(dump.Find("Access Type    : write\r\nAccess Address : 00000000\r\n"), -1) << (const char*)dump;
    e->Delete();
}

TEST_F(SeTranslationTest, EveryFaultIsTranslatedAgain)
{
    // Odd rounds write through null and even rounds divide by zero, so the two kinds alternate
    // over 50 faults.
    for (int round = 0; round < 50; ++round) {
        CQVSeException* e = Translated(round % 2 ? WriteToNull : DivideByZero);
        ASSERT_NE(e, (CQVSeException*)NULL) << round;
        EXPECT_EQ(e->GetSeCode(), round % 2 ? 0xC0000005u : 0xC0000094u);
        e->Delete();
    }
}

TEST_F(SeTranslationTest, AFaultWhileHandlingAnotherIsTranslatedToo)
{
    // The outer exception stays alive while the inner fault is translated; its saved pointers must
    // still describe its own record afterwards.
    CQVSeException* outer = Translated(WriteToNull);
    ASSERT_NE(outer, (CQVSeException*)NULL);
    CQVSeException* inner = Translated(DivideByZero);
    ASSERT_NE(inner, (CQVSeException*)NULL);
    EXPECT_EQ(outer->GetSeCode(), 0xC0000005u);
    EXPECT_EQ(outer->GetSePointers()->ExceptionRecord->ExceptionCode, 0xC0000005u);
    EXPECT_EQ(inner->GetSeCode(), 0xC0000094u);
    outer->Delete();
    inner->Delete();
}

namespace {

struct ThreadResult {
    DWORD code = 0;
    // The default is non-NULL, so a NULL here shows that QVSetSeTranslator on the new thread found
    // no translator.
    QV_SE_TRANSLATOR before = QVSeTranslator;
};

DWORD WINAPI AskingThread(LPVOID parameter)
{
    ThreadResult* result = (ThreadResult*)parameter;
    result->before = QVSetSeTranslator(QVSeTranslator);
    try {
        DivideByZero();
    } catch (CQVSeException* e) {
        // code stays 0 unless a translated exception reached this handler.
        result->code = e->GetSeCode();
        e->Delete();
    }
    return 0;
}

} // namespace

TEST_F(SeTranslationTest, OtherThreadsTranslateOnlyAfterAsking)
{
    ThreadResult result;
    // result lives on this stack, which is safe because the test waits for the thread without a
    // timeout before returning.
    HANDLE thread = ::CreateThread(NULL, 0, AskingThread, &result, 0, NULL);
    ASSERT_NE(thread, (HANDLE)NULL);
    ::WaitForSingleObject(thread, INFINITE);
    ::CloseHandle(thread);
    // The new thread had no translator of its own; this thread keeps its own.
    EXPECT_EQ(result.before, (QV_SE_TRANSLATOR)NULL);
    EXPECT_EQ(result.code, 0xC0000094u);
    // Setting the translator again returns the one SetUp installed, so the other thread left this
    // thread's translator unchanged.
    EXPECT_EQ(QVSetSeTranslator(QVSeTranslator), QVSeTranslator);
}

namespace {

// Pointers that point nowhere, as a caller's dangling pointers would; the fault happens in the
// library's own code.
__attribute__((noinline)) int FaultInTheFramework()
{
    const CString* volatile broken = reinterpret_cast<const CString*>(16);
    return broken->Find('x', 0);
}

__attribute__((noinline)) int FaultInTheThemeLibrary()
{
    Quorvel::UI::CUISettingsInternal* volatile broken = reinterpret_cast<Quorvel::UI::CUISettingsInternal*>(16);
    return broken->IsInitialized();
}

struct LibraryFault {
    const char* module;
    int (*fault)();
};

// FROM_ADDRESS finds the loaded module that contains the address, and UNCHANGED_REFCOUNT means no
// FreeLibrary is owed; module stays NULL when no module contains it.
HMODULE ModuleOf(const void* address)
{
    HMODULE module = NULL;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         (LPCSTR)address, &module);
    return module;
}

} // namespace

// The libraries below the tools library are built for translation and registered with it.
TEST_F(SeTranslationTest, FaultsInsideTheOtherLibrariesArriveToo)
{
    const LibraryFault faults[] = {{"Framework.dll", FaultInTheFramework},
                                   {"QvUISettings.dll", FaultInTheThemeLibrary}};
    for (const LibraryFault& entry : faults) {
        SCOPED_TRACE(entry.module);
        CQVSeException* e = Translated(entry.fault);
        ASSERT_NE(e, (CQVSeException*)NULL);
        EXPECT_EQ(e->GetSeCode(), 0xC0000005u);
        // The exception's address must lie in the named DLL, as found by its loaded name.
        EXPECT_EQ(ModuleOf(e->GetExceptionAddress()), ::GetModuleHandleA(entry.module));
        e->Delete();
    }
}
