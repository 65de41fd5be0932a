#pragma once
// Module state, texts and message boxes of the payment module.
#include "framework.h"

// The module state of Remitto; exported calls that load resources make it current.
AFX_MODULE_STATE* AFXAPI AfxGetStaticModuleState();

// A text of the module's string table (empty when missing).
CString ZvkString(UINT id);
// A message box without owner.
int ZvkMessageBox(const CString& text, const CString& caption, UINT type);
// A message box owned by the top-level window of the window given (a page: its sheet; a dialog:
// itself), which takes no click while the box is up; without a window, one without owner.
int ZvkMessageBox(CWnd* fenster, const CString& text, const CString& caption, UINT type);
// The folder of the payment module, ending with a backslash.
CString ZvkModulOrdner();
