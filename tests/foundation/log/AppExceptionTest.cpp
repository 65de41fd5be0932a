// The application base's exception handling: installation and the error reports.
#include "foundation/trace/QvAppExceptionHandling.h"
#include "foundation/trace/QvSeTranslation.h"
#include "foundation/shell/QvSafeLoad.h"

#include "ContextRegisters.h"
#include "CurrentFolder.h"
#include "LogHost.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace Quorvel::Common::Exception;

namespace {

const char* const GENERAL_REPORT =
    "Fehler: #1234\nNicht behandelter Fehler in der Anwendung!\n\nDetailinformationen:\nCode: -1\n"
    "Interner Anwendungsfehler\nDetails:\n\n\n\nDatei: ..\\source\\QVAPPBAS\nFunktion: CQVAppBase::QvHandleException\n"
    "Line: 886";

std::string ExePath()
{
    char path[MAX_PATH];
    ::GetModuleFileNameA(NULL, path, MAX_PATH);
    return path;
}

class AppExceptionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        theApp.m_lErrorNumber = 1234;
        theApp.m_strModulePath = "C:\\Host\\host.exe";
        theApp.m_strVersion = "2.0.1.7";
    }
};

// The report of a host whose error number is 1234; the process ends with 0 when the error-dialog
// library is no longer loaded afterwards.
int GeneralReport()
{
    theApp.m_lErrorNumber = 1234;
    QvHandleAppException(theApp, NULL);
    return ::GetModuleHandleA("QvBasics80VC8.dll") == NULL ? 0 : 1;
}

struct ReportRoutine {
    ReportRoutine() { RegisterChildRoutine("general-report", GeneralReport); }
} s_reportRoutine;

// The general report in a copy of this program that has the stand-in error dialog beside it.
ChildRun ReportBesideErrorDialog(const TempDir& dir, const char* result)
{
    std::string environment = "QV_ERROR_DIALOG_LOG=" + dir.File("dialog.txt") + std::string(1, '\0') +
                              "QV_ERROR_DIALOG_RESULT=" + result;
    return RunChild("general-report", ExeDir(), environment, ProgramBesideErrorDialog(dir.Path()));
}

} // namespace

TEST_F(AppExceptionTest, InitInstallsTheTranslationAndReadsTheHost)
{
    LPTOP_LEVEL_EXCEPTION_FILTER outerFilter = ::SetUnhandledExceptionFilter(NULL);
    QV_SE_TRANSLATOR outerTranslator = QVSetSeTranslator(NULL);

    // The test executable has no version resource: the version stays "-".
    EXPECT_EQ(theApp.QvInitExceptionhandling(77), 0);
    EXPECT_EQ(theApp.m_lErrorNumber, 77);
    EXPECT_EQ(std::string(theApp.m_strModulePath), ExePath());
    EXPECT_EQ(std::string(theApp.m_strVersion), "-");

    EXPECT_EQ(QVSetSeTranslator(outerTranslator), QVSeTranslator);
    EXPECT_EQ(::SetUnhandledExceptionFilter(outerFilter), QVUnhandledSeTranslator);
}

TEST_F(AppExceptionTest, AnyOtherExceptionGetsTheGeneralReport)
{
    CFileException fileError(CFileException::accessDenied, 5, "C:\\gesperrt.txt");
    MessageBoxCatcher catcher(IDOK);
    EXPECT_EQ(QvHandleAppException(theApp, &fileError), 1);
    ASSERT_EQ(catcher.Count(), 1u);
    EXPECT_EQ(catcher.Last().caption, "Fehlermeldung");
    EXPECT_EQ(catcher.Last().text, GENERAL_REPORT);
}

TEST_F(AppExceptionTest, AProcessorExceptionReportCarriesHostVersionAndDetails)
{
    EXCEPTION_RECORD record = {};
    CONTEXT context = {};
    record.ExceptionCode = 0xC0000094;
    record.ExceptionAddress = (PVOID)0x00402000;
    context.QV_REG(ip) = 0x00402000;
    EXCEPTION_POINTERS pointers = {&record, &context};
    CQVSeException e(0xC0000094, &pointers);

    MessageBoxCatcher catcher(IDOK);
    EXPECT_EQ(QvHandleAppSeException(theApp, &e), 1);
    EXPECT_EQ(QvHandleAppSeException(theApp, NULL), 1);
    ASSERT_EQ(catcher.Count(), 2u);
    const std::string head = "Fehler: #1234\nNicht behandelter Fehler in der Anwendung!\n\nDetailinformationen:\n"
                             "Code: -1\nInterner Anwendungsfehler\nDetails:\n\nIhr Problembericht enth\xE4lt "
                             "Folgendes:\nInformationen \xFC" "ber den Zustand von C:\\Host\\host.exe\n"
                             "Versionsnummer: 2.0.1.7\nzum Zeitpunkt als das Problem auftrat.\n\n";
    const std::string tail = "\n\nDatei: ..\\source\\QVAPPBAS\nFunktion: CQVAppBase::QvHandleSeException\nLine: 873";
    CString dump, regs, stack;
    e.FormatDump(dump);
    e.FormatRegs(regs);
    e.FormatStack(stack);
    EXPECT_EQ(catcher.Boxes()[0].text,
              head + (const char*)dump + "\n" + (const char*)regs + "\n" + (const char*)stack + "\n" + tail);
    EXPECT_EQ(catcher.Boxes()[1].text, head + tail);
}

TEST_F(AppExceptionTest, APresentErrorDialogGetsNumberMessageAndDetails)
{
    TempDir dir;
    ChildRun run = ReportBesideErrorDialog(dir, "1");
    EXPECT_EQ(run.boxCaption, "") << "no message box when the dialog showed the report";
    EXPECT_EQ(dir.Read("dialog.txt"), "1234\nNicht behandelter Fehler in der Anwendung!\n"
                                      "Code: 0xffffffff - Unknown error 0xFFFFFFFF\nInterner Anwendungsfehler\n"
                                      "Details:\n\n\n\nDatei: ..\\source\\QVAPPBAS\n"
                                      "Funktion: CQVAppBase::QvHandleException\nLine: 886");
    EXPECT_EQ(run.exitCode, 0u) << "the library is loaded for each report only";
}

TEST_F(AppExceptionTest, WithoutTheErrorDialogTheMessageBoxShowsTheReport)
{
    TempDir dir;
    ChildRun run = ReportBesideErrorDialog(dir, "-1");
    EXPECT_NE(dir.Read("dialog.txt").find("Code: 0xffffffff"), std::string::npos);
    EXPECT_EQ(run.boxCaption, "Fehlermeldung");
    EXPECT_EQ(run.boxText, GENERAL_REPORT);

    MessageBoxCatcher catcher(IDOK);
    QvHandleAppException(theApp, NULL); // no library at all
    ASSERT_EQ(catcher.Count(), 1u);
    EXPECT_EQ(catcher.Last().text, GENERAL_REPORT);
}

// A library of the error dialog's name in the current folder (a documents or unpacked folder)
// is not the error dialog: it is never loaded, and the report comes in the message box.
TEST_F(AppExceptionTest, AnErrorDialogLibraryInTheCurrentFolderIsNotLoaded)
{
    TempDir dir;
    CurrentFolder current(ExeDir() + "qvbasics_fixture");
    ASSERT_TRUE(current.Entered());
    ::SetEnvironmentVariableA("QV_ERROR_DIALOG_LOG", dir.File("dialog.txt").c_str());
    MessageBoxCatcher catcher(IDOK);
    QvHandleAppException(theApp, NULL);
    ::SetEnvironmentVariableA("QV_ERROR_DIALOG_LOG", NULL);
    ASSERT_EQ(catcher.Count(), 1u);
    EXPECT_EQ(catcher.Last().text, GENERAL_REPORT);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{}) << "the planted library did not run";
    EXPECT_EQ(::GetModuleHandleA("QvBasics80VC8.dll"), (HMODULE)NULL);
}

// With the tools library loaded, no library is taken from the current folder by its bare name.
TEST(SafeDllSearch, ALibraryInTheCurrentFolderIsNotLoadedByName)
{
    CurrentFolder current(ExeDir() + "qvbasics_fixture");
    ASSERT_TRUE(current.Entered());
    HMODULE planted = ::LoadLibraryA("QvBasics80VC8.dll");
    EXPECT_EQ(planted, (HMODULE)NULL);
    if (planted != NULL)
        ::FreeLibrary(planted);
}

// A host that keeps its own libraries in a folder on the PATH still loads them by name once the
// tools library is loaded: only the current folder leaves the search.
TEST(SafeDllSearch, ALibraryInAFolderOnThePathIsStillLoadedByName)
{
    TempDir onPath;
    ASSERT_TRUE(::CopyFileA((ExeDir() + "qvbasics_fixture\\QvBasics80VC8.dll").c_str(),
                            onPath.File("QvPfadBibliothek.dll").c_str(), FALSE));
    char saved[32767] = "";
    DWORD length = ::GetEnvironmentVariableA("PATH", saved, sizeof saved);
    ASSERT_LT(length, sizeof saved);
    ASSERT_TRUE(::SetEnvironmentVariableA("PATH", (onPath.Path() + ";" + saved).c_str()));
    HMODULE library = ::LoadLibraryA("QvPfadBibliothek.dll");
    ::SetEnvironmentVariableA("PATH", saved);
    EXPECT_NE(library, (HMODULE)NULL) << ::GetLastError();
    if (library != NULL)
        ::FreeLibrary(library);
}

// A DLL folder the host set before the tools library's search mend stays in the search.
TEST(SafeDllSearch, ADllFolderTheHostSetStays)
{
    TempDir hostFolder;
    ASSERT_TRUE(::CopyFileA((ExeDir() + "qvbasics_fixture\\QvBasics80VC8.dll").c_str(),
                            hostFolder.File("QvHostBibliothek.dll").c_str(), FALSE));
    ASSERT_TRUE(::SetDllDirectoryA(hostFolder.Path().c_str()));
    QvMakeDllSearchSafe();
    char folder[MAX_PATH] = "";
    ::GetDllDirectoryA(MAX_PATH, folder);
    HMODULE library = ::LoadLibraryA("QvHostBibliothek.dll");
    ::SetDllDirectoryA(NULL);
    QvMakeDllSearchSafe();
    EXPECT_STRCASEEQ(folder, hostFolder.Path().c_str());
    EXPECT_NE(library, (HMODULE)NULL) << ::GetLastError();
    if (library != NULL)
        ::FreeLibrary(library);
}
