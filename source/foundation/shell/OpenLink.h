#pragma once
// OpenLink: opens a file, folder or web address with the shell and explains a failure.
#include "framework.h"
#include "qvtool_export.h"

// 1 when the shell opened the target; 0 for NULL or an empty target, and after a failure,
// which is explained in a message box owned by the foreground window.
QVTOOL_API int OpenLink(const char* pszTarget);
