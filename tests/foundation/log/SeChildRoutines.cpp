// Faults nobody translates end the process through the unhandled-exception filter, which
// reports them through the application base. Each case runs in a child process.
// This file is built with -fnon-call-exceptions.
#include "foundation/trace/QvAppExceptionHandling.h"
#include "foundation/trace/QvSeTranslation.h"

#include "LogHost.h"
#include "TempDir.h"
#include "ContextRegisters.h"

#include <gtest/gtest.h>

#include <string.h>

using namespace Quorvel::Common::Exception;

namespace {

int* volatile s_nowhere = NULL;
size_t (*volatile s_length)(const char*) = strlen;

// The main thread asks for translation and installs the filter, as a host does at start.
void StartLikeAHost()
{
    QvInitAppExceptionHandling(theApp, 4711);
}

DWORD WINAPI FaultingThread(LPVOID)
{
    try {
        *s_nowhere = 1;
    } catch (CQVSeException* e) {
        e->Delete();
        return 1;
    }
    return 2;
}

// A thread that never asked for translation writes to address 0.
int FaultOnAnotherThread()
{
    StartLikeAHost();
    HANDLE thread = ::CreateThread(NULL, 0, FaultingThread, NULL, 0, NULL);
    ::WaitForSingleObject(thread, INFINITE);
    DWORD result = 0;
    ::GetExitCodeThread(thread, &result);
    return 100 + (int)result;
}

// The translating thread faults inside a system library, which is not built for translation.
int FaultInASystemLibrary()
{
    StartLikeAHost();
    try {
        return (int)s_length(NULL);
    } catch (CQVSeException* e) {
        e->Delete();
        return 101;
    }
}

DWORD WINAPI UncaughtThread(LPVOID)
{
    QVSetSeTranslator(QVSeTranslator);
    *s_nowhere = 1;
    return 2;
}

// A thread that asked for translation faults where nobody catches the exception.
int UncaughtOnATranslatingThread()
{
    StartLikeAHost();
    HANDLE thread = ::CreateThread(NULL, 0, UncaughtThread, NULL, 0, NULL);
    ::WaitForSingleObject(thread, INFINITE);
    return 100;
}

struct Registration {
    Registration()
    {
        RegisterChildRoutine("fault-on-another-thread", FaultOnAnotherThread);
        RegisterChildRoutine("fault-in-system-library", FaultInASystemLibrary);
        RegisterChildRoutine("uncaught-translated", UncaughtOnATranslatingThread);
    }
} s_registration;

std::string OwnProgram()
{
    char exe[MAX_PATH];
    ::GetModuleFileNameA(NULL, exe, MAX_PATH);
    return exe;
}

// The test executable (and its copies) have no version resource.
std::string ReportHead(const std::string& exe)
{
    return std::string("Fehler: #4711\nNicht behandelter Fehler in der Anwendung!\n\nDetailinformationen:\nCode: -1\n"
                       "Interner Anwendungsfehler\nDetails:\n\nIhr Problembericht enth\xE4lt Folgendes:\n"
                       "Informationen \xFC" "ber den Zustand von ") +
           exe + "\nVersionsnummer: -\nzum Zeitpunkt als das Problem auftrat.\n\nException      : c0000005\r\n";
}

const char* const REPORT_TAIL = "\n\nDatei: ..\\source\\QVAPPBAS\nFunktion: CQVAppBase::QvHandleSeException\nLine: 873";

std::string ReadFile(const std::string& path)
{
    std::string bytes;
    FILE* file = fopen(path.c_str(), "rb");
    if (file == NULL)
        return "<missing>";
    char buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof(buffer), file)) > 0)
        bytes.append(buffer, count);
    fclose(file);
    return bytes;
}

void ExpectReportBox(const ChildRun& run, const std::string& program = OwnProgram())
{
    EXPECT_EQ(run.boxCaption, "Fehlermeldung");
    EXPECT_EQ(run.boxText.find(ReportHead(program)), 0u) << run.boxText;
    EXPECT_NE(run.boxText.find("Access Type    : write\r\nAccess Address : 00000000\r\n\nRegisters      : " QV_REG_NAME("AX") "="),
              std::string::npos)
        << run.boxText;
    EXPECT_NE(run.boxText.find("\nStack Trace    : "), std::string::npos);
    ASSERT_GE(run.boxText.size(), strlen(REPORT_TAIL));
    EXPECT_EQ(run.boxText.substr(run.boxText.size() - strlen(REPORT_TAIL)), REPORT_TAIL);
}

} // namespace

TEST(SeUnhandled, AThreadThatDidNotAskIsNotTranslatedAndTheFaultIsReported)
{
    ChildRun run = RunChild("fault-on-another-thread");
    EXPECT_EQ(run.exitCode, 0xC0000005u);
    ExpectReportBox(run);
}

TEST(SeUnhandled, FaultsOutsideTheRegisteredModulesAreNotTranslated)
{
    ChildRun run = RunChild("fault-in-system-library");
    EXPECT_EQ(run.exitCode, 0xC0000005u);
    EXPECT_EQ(run.boxCaption, "Fehlermeldung");
    EXPECT_NE(run.boxText.find("Exception      : c0000005\r\n"), std::string::npos) << run.boxText;
}

TEST(SeUnhandled, ATranslatedExceptionNobodyCatchesIsReportedLikeAnUntranslatedFault)
{
    ChildRun run = RunChild("uncaught-translated");
    EXPECT_EQ(run.exitCode, 0xC0000005u);
    ExpectReportBox(run);
}

TEST(SeUnhandled, ThePresentErrorDialogLibraryGetsTheReport)
{
    TempDir dir;
    std::string log = dir.File("dialog.txt");
    ChildRun run = RunChild("fault-on-another-thread", ExeDir(), "QV_ERROR_DIALOG_LOG=" + log,
                            ProgramBesideErrorDialog(dir.Path()));
    EXPECT_EQ(run.exitCode, 0xC0000005u);
    EXPECT_EQ(run.boxCaption, "") << "no message box when the dialog showed the report";
    std::string call = ReadFile(log);
    const char* head = "4711\nNicht behandelter Fehler in der Anwendung!\n"
                       "Code: 0xffffffff - Unknown error 0xFFFFFFFF\nInterner Anwendungsfehler\nDetails:\n\n";
    EXPECT_EQ(call.find(head), 0u) << call;
    EXPECT_NE(call.find("Exception      : c0000005\r\n"), std::string::npos);
    EXPECT_EQ(call.substr(call.size() - strlen(REPORT_TAIL) + 2), std::string(REPORT_TAIL).substr(2));
}

TEST(SeUnhandled, AnErrorDialogThatShowsNothingLeavesItToTheMessageBox)
{
    TempDir dir;
    std::string log = dir.File("dialog.txt");
    std::string program = ProgramBesideErrorDialog(dir.Path());
    ChildRun run = RunChild("fault-on-another-thread", ExeDir(),
                            "QV_ERROR_DIALOG_LOG=" + log + std::string(1, '\0') + "QV_ERROR_DIALOG_RESULT=-1", program);
    EXPECT_EQ(run.exitCode, 0xC0000005u);
    EXPECT_NE(ReadFile(log), "<missing>");
    ExpectReportBox(run, program);
}
