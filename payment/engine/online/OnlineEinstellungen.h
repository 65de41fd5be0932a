#pragma once
// Machine-wide settings of the online-banking installation ("SOFTWARE\QUORVEL\Tessel").
#include "framework.h"

// "TraceLevel": read once per process (again while the value is missing); 0 when missing.
DWORD OnlineTraceLevel();
// "TSL32DIR" without a trailing "\" or "/", kept once it was read non-empty.
CString OnlineVerzeichnis();
// "TSL32DIR" read anew, as stored; empty when missing.
CString OnlineVerzeichnisRoh();
// A diagnostic message box, shown only at TraceLevel 1 or more.
void OnlineDiagnose(const CString& text);
