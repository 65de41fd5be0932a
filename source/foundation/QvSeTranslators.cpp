// The translators that turn processor exceptions into CQVSeException.
#include "foundation/QvAppExceptionHandling.h"
#include "foundation/QvSeException.h"

namespace Quorvel {
namespace Common {
namespace Exception {

void QVSeTranslator(UINT code, EXCEPTION_POINTERS* pointers)
{
    CQVSeException* e = new CQVSeException(code, pointers);
    e->FillTrace();
    throw e;
}

// Nobody caught the exception: the application base reports it, then the process ends with
// the exception's code.
LONG WINAPI QVUnhandledSeTranslator(EXCEPTION_POINTERS* pointers)
{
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
