#pragma once
// The library's window classes for a module's own dialog templates: a template loaded from
// a module creates its controls through classes registered for that module's instance, so
// the tools library and the payment module register them for themselves when they load,
// whatever the host registered, and take them back when they unload.
#include "framework.h"
#include "qvtool_export.h"

// Registers every window class the library offers templates ("QorInt", "QorFloat",
// "QorDatum", "QorTime", "QorPic" and their "32" twins, "QorBmpBttn", "QorSelBtn",
// "QorCurBtn", "QorSheet", "QvRoundCorner") for hModule; classes already registered there
// are kept. 1 when all of them are registered afterwards.
QVTOOL_API int QvRegisterModuleClasses(HINSTANCE hModule);
// Unregisters those classes of hModule (a class with windows left stays registered).
QVTOOL_API void QvUnregisterModuleClasses(HINSTANCE hModule);
// The class names both functions handle, ending with NULL.
QVTOOL_API const char* const* QvModuleClassNames();
