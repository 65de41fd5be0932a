#pragma once
// The exception handling of the application base: installing the translation for the host's
// thread and process, and the reports of exceptions that escape a window procedure.
// CQVAppBase's QvInitExceptionhandling, QvHandleException and QvHandleSeException run these.
#include "framework.h"
#include "qvtool_export.h"
#include "foundation/app/QVAPPBAS.h"
#include "foundation/trace/QvSeException.h"

// Sets the error number, installs the translator for the calling thread and the unhandled-
// exception filter, and reads the host's path and file version into the application base
// ("-" when missing). 1 when the version was read, else 0.
QVTOOL_API int QvInitAppExceptionHandling(CQVAppBase& app, int errorNumber);
// Reports an exception that is not a processor exception; 1.
QVTOOL_API long QvHandleAppException(const CQVAppBase& app, CException* e);
// Reports a processor exception (e may be NULL); 1.
QVTOOL_API long QvHandleAppSeException(const CQVAppBase& app, Quorvel::Common::Exception::CQVSeException* e);
