// Vectored exception handler and throwing thunk behind the per-thread translators.
#include "foundation/trace/QvSeTranslation.h"

#include <atomic>

namespace Quorvel {
namespace Common {
namespace Exception {

namespace {

struct SeThreadState {
    QV_SE_TRANSLATOR translator;
    bool redirected; // sent to the thunk, which has not taken the record yet
    EXCEPTION_RECORD record;
    CONTEXT context;
};

struct ModuleRange {
    DWORD_PTR start;
    DWORD_PTR end;
};

const int MAX_MODULES = 32;
ModuleRange s_modules[MAX_MODULES];
std::atomic<int> s_moduleCount(0);
DWORD s_stateIndex = TLS_OUT_OF_INDEXES;

SeThreadState* CurrentState()
{
    return s_stateIndex != TLS_OUT_OF_INDEXES ? (SeThreadState*)::TlsGetValue(s_stateIndex) : NULL;
}

// Frees the calling thread's state when the thread ends.
struct ThreadStateOwner {
    SeThreadState* state = NULL;
    ~ThreadStateOwner()
    {
        ::TlsSetValue(s_stateIndex, NULL);
        delete state;
    }
};

thread_local ThreadStateOwner t_stateOwner;

bool IsOwnAddress(DWORD_PTR address)
{
    int count = s_moduleCount.load();
    for (int index = 0; index < count; ++index) {
        if (address >= s_modules[index].start && address < s_modules[index].end)
            return true;
    }
    return false;
}

// Faults that can be resumed in a thunk: errors and the two listed warnings, but not a stack
// overflow, which leaves no stack to unwind on.
bool IsTranslatable(const EXCEPTION_RECORD& record)
{
    DWORD code = record.ExceptionCode;
    if ((record.ExceptionFlags & EXCEPTION_NONCONTINUABLE) != 0 || code == EXCEPTION_STACK_OVERFLOW)
        return false;
    return (code & 0xC0000000) == 0xC0000000 || code == EXCEPTION_GUARD_PAGE ||
           code == EXCEPTION_DATATYPE_MISALIGNMENT;
}

// Runs in place of the faulting instruction, as if that instruction had called it, so the
// exception the translator throws unwinds from the faulting frame.
__attribute__((used, noinline, force_align_arg_pointer)) void QvSeRaiseThunk()
{
    SeThreadState* state = CurrentState();
    EXCEPTION_RECORD record = state->record;
    CONTEXT context = state->context;
    state->redirected = false;
    EXCEPTION_POINTERS pointers = {&record, &context};
    state->translator(record.ExceptionCode, &pointers);
    // A translator that returns leaves nothing to resume.
    ::RaiseException(record.ExceptionCode, EXCEPTION_NONCONTINUABLE, record.NumberParameters,
                     record.ExceptionInformation);
}

LONG CALLBACK SeVectoredHandler(EXCEPTION_POINTERS* pointers)
{
    SeThreadState* state = CurrentState();
    const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
    CONTEXT& context = *pointers->ContextRecord;
    if (state == NULL || state->translator == NULL || state->redirected || !IsTranslatable(record) ||
        !IsOwnAddress((DWORD_PTR)record.ExceptionAddress))
        return EXCEPTION_CONTINUE_SEARCH;
    state->record = record;
    state->record.ExceptionRecord = NULL;
    state->context = context;
    state->redirected = true;
    // The return address points into the faulting instruction, so the unwinder finds that
    // instruction's frame and handler.
#ifdef _WIN64
    context.Rsp -= sizeof(DWORD64);
    *(DWORD64*)context.Rsp = context.Rip + 1;
    context.Rip = (DWORD64)&QvSeRaiseThunk;
#else
    context.Esp -= sizeof(DWORD);
    *(DWORD*)context.Esp = context.Eip + 1;
    context.Eip = (DWORD)(DWORD_PTR)&QvSeRaiseThunk;
#endif
    return EXCEPTION_CONTINUE_EXECUTION;
}

DWORD_PTR ImageSize(HMODULE module)
{
    const IMAGE_DOS_HEADER* dos = (const IMAGE_DOS_HEADER*)module;
    const IMAGE_NT_HEADERS* nt = (const IMAGE_NT_HEADERS*)((const BYTE*)module + dos->e_lfanew);
    return nt->OptionalHeader.SizeOfImage;
}

// Installs the vectored handler while the library is loaded.
class CSeTranslation {
public:
    CSeTranslation()
    {
        s_stateIndex = ::TlsAlloc();
#ifdef QV_NON_CALL_EXCEPTIONS
        // Only a library built with -fnon-call-exceptions can unwind from its faulting
        // instructions; the libraries below this one are built the same way and loaded first.
        HMODULE self = NULL;
        ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                             (LPCSTR)&s_stateIndex, &self);
        QVSeAddModule(self);
        QVSeAddModule(::GetModuleHandleA("Framework.dll"));
        QVSeAddModule(::GetModuleHandleA("QvUISettings.dll"));
#endif
        m_handler = ::AddVectoredExceptionHandler(0, SeVectoredHandler);
    }
    ~CSeTranslation()
    {
        if (m_handler != NULL)
            ::RemoveVectoredExceptionHandler(m_handler);
        ::TlsFree(s_stateIndex);
        s_stateIndex = TLS_OUT_OF_INDEXES;
    }

private:
    PVOID m_handler;
};

CSeTranslation s_translation;

} // namespace

QV_SE_TRANSLATOR QVSetSeTranslator(QV_SE_TRANSLATOR translator)
{
    SeThreadState* state = CurrentState();
    if (state == NULL) {
        state = new SeThreadState();
        t_stateOwner.state = state;
        ::TlsSetValue(s_stateIndex, state);
    }
    QV_SE_TRANSLATOR previous = state->translator;
    state->translator = translator;
    return previous;
}

// A module keeps its entry once registered; withdrawing it empties the entry's range, so the
// handler, which reads the entries without a lock, never sees a half-written one.
void QVSeAddModule(HMODULE module)
{
    if (module == NULL)
        return;
    DWORD_PTR start = (DWORD_PTR)module;
    DWORD_PTR end = start + ImageSize(module);
    int count = s_moduleCount.load();
    for (int index = 0; index < count; ++index) {
        if (s_modules[index].start == start) {
            s_modules[index].end = end;
            return;
        }
    }
    if (count == MAX_MODULES)
        return;
    s_modules[count] = {start, end};
    s_moduleCount.store(count + 1);
}

void QVSeRemoveModule(HMODULE module)
{
    int count = s_moduleCount.load();
    for (int index = 0; index < count; ++index) {
        if (s_modules[index].start == (DWORD_PTR)module)
            s_modules[index].end = s_modules[index].start;
    }
}

} // namespace Exception
} // namespace Common
} // namespace Quorvel
