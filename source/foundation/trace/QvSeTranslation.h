#pragma once
// Per-thread translation of processor exceptions into C++ exceptions. A vectored exception
// handler sends a faulting thread that installed a translator to a thunk that calls the
// translator, which throws. Only faults in registered modules are translated: their code must
// be compiled with -fnon-call-exceptions so that the faulting instruction can unwind.
#include "framework.h"
#include "qvtool_export.h"

namespace Quorvel {
namespace Common {
namespace Exception {

typedef void (*QV_SE_TRANSLATOR)(UINT code, EXCEPTION_POINTERS* pointers);

// Installs translator for the calling thread (NULL removes it); returns the previous one.
QVTOOL_API QV_SE_TRANSLATOR QVSetSeTranslator(QV_SE_TRANSLATOR translator);
// Registers a module whose faults may be translated. Every library of the system is built with
// -fnon-call-exceptions (QV_NON_CALL_EXCEPTIONS): the tools library registers itself and the
// framework and theme libraries it stands on, the payment module registers itself while it is
// loaded, and the application base registers the host's executable.
QVTOOL_API void QVSeAddModule(HMODULE module);
// Withdraws a module that is about to be unloaded.
QVTOOL_API void QVSeRemoveModule(HMODULE module);

} // namespace Exception
} // namespace Common
} // namespace Quorvel
