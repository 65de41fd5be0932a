#pragma once
// Access to the framework DLL's own texts.
#include "core/core.h"

// A text of the framework's string table (empty when missing).
CString AfxFrameworkText(UINT nID);
// The text of nID with "%1" replaced by lpsz1.
CString AfxFrameworkText(UINT nID, LPCTSTR lpsz1);
// Copies a message into a caller's buffer for GetErrorMessage; TRUE when it is not empty.
BOOL AfxCopyErrorText(const CString& strText, LPTSTR lpszError, UINT nMaxError);
