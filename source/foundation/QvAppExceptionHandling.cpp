// Reports of the application base.
#include "foundation/QvAppExceptionReports.h"

using Quorvel::Common::Exception::CQVSeException;

namespace {

const char* const REPORT_MESSAGE = "Nicht behandelter Fehler in der Anwendung!";
const char* const REPORT_DETAILS = "Interner Anwendungsfehler\nDetails:\n\n";
const char* const REPORT_FILE = "..\\source\\QVAPPBAS";

ErrorReport BaseReport(const CQVAppBase& app, const char* function, long line)
{
    ErrorReport report;
    report.message = REPORT_MESSAGE;
    report.errorNumber = app.m_lErrorNumber;
    report.code = -1;
    report.details = REPORT_DETAILS;
    report.file = REPORT_FILE;
    report.function = function;
    report.line = line;
    return report;
}

} // namespace

ErrorReport QvSeExceptionReport(const CQVAppBase& app, CQVSeException* e)
{
    ErrorReport report = BaseReport(app, "CQVAppBase::QvHandleSeException", 873);
    report.details.AppendFormat("Ihr Problembericht enth\xE4lt Folgendes:\nInformationen \xFC"
                                "ber den Zustand von %s\nVersionsnummer: %s\nzum Zeitpunkt als das Problem "
                                "auftrat.\n\n",
                                (const char*)app.m_strModulePath, (const char*)app.m_strVersion);
    if (e != NULL) {
        CString dump, regs, stack;
        e->FormatDump(dump);
        e->FormatRegs(regs);
        e->FormatStack(stack);
        report.details += dump + "\n" + regs + "\n" + stack + "\n";
    }
    return report;
}
