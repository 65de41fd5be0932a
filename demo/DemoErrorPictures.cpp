// The error reports a user may meet: the application base's report of an exception that no one
// handled ("Fehlermeldung", a plain message box while the outside error-dialog library is
// missing) and the COM error box of a failed automation call.
#include "DemoApp.h"
#include "frames/errorbox/QvComError.h"

void CDemoApp::ReportUnhandled(CException* e)
{
    QvHandleException(e);
}

void DemoFehlermeldungPicture()
{
    try {
        AfxThrowFileException(CFileException::fileNotFound, ERROR_FILE_NOT_FOUND, "Mandanten.dat");
    } catch (CException* e) {
        theApp.ReportUnhandled(e);
        e->Delete();
    }
}

// The automation server of the spreadsheet export is not registered.
void DemoComFehlerPicture()
{
    _com_error error(REGDB_E_CLASSNOTREG);
    CString caption;
    CString text = ComErrorReportText(__FILE__, __LINE__, error, "Excel konnte nicht gestartet werden.", &caption);
    ErrorMessageBoxV(caption, "%s", (const char*)text);
}
