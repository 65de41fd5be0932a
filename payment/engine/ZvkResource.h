#pragma once
// Module state, texts and message boxes of the payment module.
#include "framework.h"

// The module state of Remitto; exported calls that load resources make it current.
AFX_MODULE_STATE* AFXAPI AfxGetStaticModuleState();

// A text of the module's string table (empty when missing).
CString ZvkString(UINT id);
// A message box of the module's work: owned by the window that asks its questions for the time
// being (CZvkFragenBesitzer), else without owner.
int ZvkMessageBox(const CString& text, const CString& caption, UINT type);
// The window that owns the questions of the module's work now (CZvkFragenBesitzer), or null.
HWND ZvkFragenBesitzer();
// For the time of its scope the questions of the module's work are owned by the window given (a
// wizard's sheet during its run): they stay above it, and it gets the activation back.
class CZvkFragenBesitzer {
public:
    explicit CZvkFragenBesitzer(HWND fenster);
    ~CZvkFragenBesitzer();
    CZvkFragenBesitzer(const CZvkFragenBesitzer&) = delete;
    CZvkFragenBesitzer& operator=(const CZvkFragenBesitzer&) = delete;

private:
    HWND m_hVorher;
};
// A message box owned by the top-level window of the window given (a page: its sheet; a dialog:
// itself), which takes no click while the box is up; without a window, one without owner.
int ZvkMessageBox(CWnd* fenster, const CString& text, const CString& caption, UINT type);
// The folder of the payment module, ending with a backslash.
CString ZvkModulOrdner();
