#pragma once
// Start-up of the tools library: joining the host's resource and class chain.
#include "framework.h"
#include "qvtool_export.h"

extern "C" QVTOOL_API int WINAPI LinkQvToolLibrary();
QVTOOL_API HINSTANCE GetQvToolDll();
// The library's extension module, which its entry point initialises.
AFX_EXTENSION_MODULE& QvToolExtensionModule();

// A text of the library's own string table (empty when the id is missing).
CString QvLoadLibString(UINT id);
