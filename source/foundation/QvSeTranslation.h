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
// Registers a module whose faults may be translated. The tools library registers itself when
// built with QVTOOL_NON_CALL_EXCEPTIONS (and -fnon-call-exceptions); the application base
// registers the host's executable.
QVTOOL_API void QVSeAddModule(HMODULE module);

} // namespace Exception
} // namespace Common
} // namespace Quorvel
