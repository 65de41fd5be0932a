// The translators that turn processor exceptions into CQVSeException.
#include "foundation/trace/QvAppExceptionHandling.h"
#include "foundation/trace/QvSeException.h"

#include <exception>

namespace Quorvel {
namespace Common {
namespace Exception {

namespace {

std::terminate_handler s_previousTerminate = NULL;

// A translated exception that no handler takes ends the process through the unhandled-
// exception filter, as the processor exception would have done untranslated.
[[noreturn]] void TerminateUncaught()
{
    try {
        if (std::current_exception())
            throw;
    } catch (CQVSeException* e) {
        EXCEPTION_POINTERS* pointers = e->GetSePointers();
        if (pointers != NULL) {
            ::UnhandledExceptionFilter(pointers);
            ::TerminateProcess(::GetCurrentProcess(), pointers->ExceptionRecord->ExceptionCode);
        }
    } catch (...) {
    }
    if (s_previousTerminate != NULL)
        s_previousTerminate();
    abort();
}

} // namespace

void QVSeTranslator(UINT code, EXCEPTION_POINTERS* pointers)
{
    static const bool terminateInstalled = (s_previousTerminate = std::set_terminate(TerminateUncaught), true);
    (void)terminateInstalled;
    CQVSeException* e = new CQVSeException(code, pointers);
    e->FillTrace();
    throw e;
}

// Nobody caught the exception: the application base reports it, then the process ends with
// the exception's code.
LONG WINAPI QVUnhandledSeTranslator(EXCEPTION_POINTERS* pointers)
{
    // 64-bit code throws C++ exceptions as system exceptions of this code; one that nobody
    // catches goes on, so the runtime calls std::terminate (which reports a translated fault).
    const DWORD cppException = 0x20474343;
    const EXCEPTION_RECORD* record = pointers != NULL ? pointers->ExceptionRecord : NULL;
    if (record != NULL && record->ExceptionCode == cppException &&
        (record->ExceptionFlags & EXCEPTION_NONCONTINUABLE) == 0)
        return EXCEPTION_CONTINUE_EXECUTION;
    try {
        CQVSeException* e = new CQVSeException(0, pointers);
        CWinApp* app = AfxGetApp();
        if (app != NULL && app->IsKindOf(RUNTIME_CLASS(CQVAppBase)))
            QvHandleAppSeException(*static_cast<CQVAppBase*>(app), e);
        e->Delete();
    } catch (...) {
    }
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace Exception
} // namespace Common
} // namespace Quorvel
