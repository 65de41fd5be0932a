#pragma once
// The reports of the application base for exceptions that escape a window procedure.
#include "framework.h"
#include "foundation/QVAPPBAS.h"
#include "foundation/QvErrorReport.h"
#include "foundation/QvSeException.h"

// The report of a processor exception (e may be NULL: then without dump, registers and stack).
ErrorReport QvSeExceptionReport(const CQVAppBase& app, Quorvel::Common::Exception::CQVSeException* e);
