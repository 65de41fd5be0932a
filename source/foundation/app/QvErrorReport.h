#pragma once
// ErrorReport: an error report of the application base, shown through the error dialog of the
// outside library "QvBasics80VC8.dll" when the tools library's or the program's folder holds it,
// otherwise in a message box.
#include "framework.h"

struct ErrorReport {
    CString message;
    long errorNumber;
    long code; // an HRESULT when negative, else a plain number
    CString details;
    CString file;
    CString function;
    long line;

    // The error dialog's result, or the message box's when the dialog showed nothing.
    int Show() const;

private:
    // -1 when the library or its export is missing or the dialog showed nothing.
    int ShowErrorDialog() const;
    int ShowMessageBox() const;
    CString DialogDetails() const;
};
