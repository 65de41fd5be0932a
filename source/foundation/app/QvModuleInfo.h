#pragma once
// Version and string-file information of modules, and the process-wide debug flag.
#include "framework.h"
#include "qvtool_export.h"

// which: 0 file version, nonzero product version, -1 product version for a named module
// and file version for the host. module: null (the host), a loaded module's name, or a file.
QVTOOL_API int QvGetModuleVersion(UINT* major, UINT* minor, UINT* build, UINT* revision, int which,
                                  const char* module);
QVTOOL_API int QvGetModuleVersion(CString& text, int shortForm, int which, const char* module);

QVTOOL_API int QvGetModuleInformation(CString& value, const char* key, const char* module);
// index: 0 "CompanyName", 1 "FileDescription", 2 "LegalCopyright", 3 "SpecialBuild".
QVTOOL_API int QvGetModuleInformation(CString& value, int index, const char* module);

QVTOOL_API long IsQvDebugMode();
QVTOOL_API void SetQvDebugMode(long value);
