// Exception handling of the application base.
#include "foundation/trace/QvAppExceptionHandling.h"
#include "foundation/app/QvErrorReport.h"
#include "foundation/app/QvModuleInfo.h"
#include "foundation/trace/QvSeTranslation.h"

using namespace Quorvel::Common::Exception;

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

ErrorReport SeExceptionReport(const CQVAppBase& app, CQVSeException* e)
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

} // namespace

int QvInitAppExceptionHandling(CQVAppBase& app, int errorNumber)
{
    app.m_strVersion = "-";
    app.m_strModulePath = "-";
    app.m_lErrorNumber = errorNumber;
    HMODULE host = ::GetModuleHandleA(NULL);
    QVSeAddModule(host);
    QVSetSeTranslator(QVSeTranslator);
    ::SetUnhandledExceptionFilter(QVUnhandledSeTranslator);

    char path[MAX_PATH];
    DWORD length = ::GetModuleFileNameA(host, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return 0;
    app.m_strModulePath = path;
    UINT major, minor, build, revision;
    if (!QvGetModuleVersion(&major, &minor, &build, &revision, 0, NULL))
        return 0;
    app.m_strVersion.Format("%d.%d.%d.%d", major, minor, build, revision);
    return 1;
}

long QvHandleAppException(const CQVAppBase& app, CException*)
{
    BaseReport(app, "CQVAppBase::QvHandleException", 886).Show();
    return 1;
}

long QvHandleAppSeException(const CQVAppBase& app, CQVSeException* e)
{
    SeExceptionReport(app, e).Show();
    return 1;
}
