// Exceptions that escape a window's message handler reach the application base's reports;
// WM_CREATE and WM_PAINT keep the framework's handling.
// This file is built with -fnon-call-exceptions, as code whose faults are translated must be.
#include "foundation/trace/QvSeTranslation.h"

#include "LogHost.h"
#include "MessageBoxCatcher.h"
#include "ContextRegisters.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Quorvel::Common::Exception;

namespace {

volatile int s_zero = 0;
int* volatile s_nowhere = NULL;

__attribute__((noinline)) LRESULT ThrowFileException()
{
    AfxThrowFileException(CFileException::accessDenied, 5, "C:\\gesperrt.txt");
}

__attribute__((noinline)) LRESULT ThrowForeignException()
{
    throw std::runtime_error("kein Rahmenfehler");
}

__attribute__((noinline)) LRESULT DivideByZero()
{
    return 100 / s_zero;
}

__attribute__((noinline)) LRESULT WriteToNull()
{
    *s_nowhere = 1;
    return 0;
}

// A window whose handler of one message fails the first time. Later ones are handled, so a
// paint that is reported instead of validated repaints once in the report's box, not forever.
class CFailingWnd : public CWnd {
public:
    CFailingWnd(UINT message, LRESULT (*failure)()) : m_message(message), m_failure(failure) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == m_message && !m_failed) {
            m_failed = true;
            return m_failure();
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    UINT m_message;
    LRESULT (*m_failure)();
    bool m_failed = false;
};

const UINT WM_FAIL = WM_APP + 1;
const char* const WINDOW_TITLE = "Fehlerfenster";

bool IsInThisExe(DWORD address)
{
    const BYTE* base = (const BYTE*)::GetModuleHandleA(NULL);
    const IMAGE_NT_HEADERS* nt = (const IMAGE_NT_HEADERS*)(base + ((const IMAGE_DOS_HEADER*)base)->e_lfanew);
    return address >= (DWORD)(DWORD_PTR)base && address < (DWORD)(DWORD_PTR)base + nt->OptionalHeader.SizeOfImage;
}

std::string ExePath()
{
    char path[MAX_PATH];
    ::GetModuleFileNameA(NULL, path, MAX_PATH);
    return path;
}

const char* const REPORT_HEAD = "Fehler: #4711\nNicht behandelter Fehler in der Anwendung!\n\nDetailinformationen:\n"
                                "Code: -1\nInterner Anwendungsfehler\nDetails:\n\n";
const char* const GENERAL_TAIL = "\n\nDatei: ..\\source\\QVAPPBAS\nFunktion: CQVAppBase::QvHandleException\nLine: 886";
const char* const SE_TAIL = "\n\nDatei: ..\\source\\QVAPPBAS\nFunktion: CQVAppBase::QvHandleSeException\nLine: 873";

// The processor-exception report: host state, dump, registers and trace of a fault in this
// executable.
void ExpectSeReport(const std::string& text, const char* code, const char* access)
{
    // The test executable has no version resource.
    const std::string head = std::string(REPORT_HEAD) + "Ihr Problembericht enth\xE4lt Folgendes:\nInformationen \xFC" +
                             "ber den Zustand von " + ExePath() +
                             "\nVersionsnummer: -\nzum Zeitpunkt als das Problem auftrat.\n\nException      : " + code +
                             "\r\nAddress        : ";
    ASSERT_EQ(text.compare(0, head.size(), head), 0) << text;
    const std::string address = text.substr(head.size(), 8);
    EXPECT_TRUE(IsInThisExe(strtoul(address.c_str(), NULL, 16))) << address;
    const std::string middle = std::string("\r\nAccess Type    : ") + access +
                               "\r\nAccess Address : 00000000\r\n\nRegisters      : " QV_REG_NAME("AX") "=";
    EXPECT_EQ(text.compare(head.size() + 8, middle.size(), middle), 0) << text;
    // The register holds the whole address; the lines above show its low 32 bits.
    EXPECT_NE(text.find(address + " EFLGS="), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n\nStack Trace    : "), std::string::npos) << text;
    ASSERT_GE(text.size(), strlen(SE_TAIL));
    EXPECT_EQ(text.substr(text.size() - strlen(SE_TAIL)), SE_TAIL);
}

class AppWndProcExceptionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_outerFilter = ::SetUnhandledExceptionFilter(NULL);
        m_outerTranslator = QVSetSeTranslator(NULL);
        theApp.QvInitExceptionhandling(4711);
        theApp.m_handledKinds.clear();
    }
    void TearDown() override
    {
        QVSetSeTranslator(m_outerTranslator);
        ::SetUnhandledExceptionFilter(m_outerFilter);
    }

    LPTOP_LEVEL_EXCEPTION_FILTER m_outerFilter = NULL;
    QV_SE_TRANSLATOR m_outerTranslator = NULL;
};

struct HandlerCase {
    const char* name;
    LRESULT (*failure)();
    CRuntimeClass* handledKind; // given to QvHandleException; NULL: a processor exception
    const char* seCode;         // the processor-exception report's code and access type
    const char* seAccess;
};

} // namespace

TEST_F(AppWndProcExceptionTest, AFailingHandlerIsReportedByTheApplicationBase)
{
    const HandlerCase cases[] = {
        {"file exception", ThrowFileException, RUNTIME_CLASS(CFileException), NULL, NULL},
        {"other C++ exception", ThrowForeignException, RUNTIME_CLASS(CException), NULL, NULL},
        {"division by zero", DivideByZero, NULL, "c0000094", "NA"},
        {"write to address 0", WriteToNull, NULL, "c0000005", "write"},
    };
    for (const HandlerCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        theApp.m_handledKinds.clear();
        CFailingWnd window(WM_FAIL, entry.failure);
        ASSERT_TRUE(window.CreateEx(0, "STATIC", WINDOW_TITLE, WS_POPUP, CRect(0, 0, 50, 50), NULL, 0));
        MessageBoxCatcher catcher(IDOK);
        EXPECT_EQ(window.SendMessage(WM_FAIL), 1);
        ASSERT_EQ(catcher.Count(), 1u);
        EXPECT_EQ(catcher.Last().caption, "Fehlermeldung");
        if (entry.handledKind != NULL) {
            ASSERT_EQ(theApp.m_handledKinds.size(), 1u);
            EXPECT_TRUE(theApp.m_handledKinds[0]->IsDerivedFrom(entry.handledKind))
                << theApp.m_handledKinds[0]->m_lpszClassName;
            EXPECT_EQ(catcher.Last().text, std::string(REPORT_HEAD) + GENERAL_TAIL);
        } else {
            EXPECT_TRUE(theApp.m_handledKinds.empty());
            ExpectSeReport(catcher.Last().text, entry.seCode, entry.seAccess);
        }
        // The window lives on and handles its next message.
        EXPECT_TRUE(::IsWindow(window.GetSafeHwnd()));
        EXPECT_EQ(window.SendMessage(WM_GETTEXTLENGTH), (LRESULT)strlen(WINDOW_TITLE));
        window.DestroyWindow();
    }
}

TEST_F(AppWndProcExceptionTest, AFailingCreationIsNotReportedAndCreatesNoWindow)
{
    const struct {
        const char* name;
        LRESULT (*failure)();
    } cases[] = {{"file exception", ThrowFileException}, {"division by zero", DivideByZero}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        CFailingWnd window(WM_CREATE, entry.failure);
        MessageBoxCatcher catcher(IDOK);
        EXPECT_FALSE(window.CreateEx(0, "STATIC", WINDOW_TITLE, WS_POPUP, CRect(0, 0, 50, 50), NULL, 0));
        EXPECT_EQ(window.GetSafeHwnd(), (HWND)NULL);
        EXPECT_EQ(::FindWindowA("STATIC", WINDOW_TITLE), (HWND)NULL);
        EXPECT_EQ(catcher.Count(), 0u);
        EXPECT_TRUE(theApp.m_handledKinds.empty());
    }
}

TEST_F(AppWndProcExceptionTest, AFailingPaintIsNotReportedAndLeavesTheWindowValid)
{
    const struct {
        const char* name;
        LRESULT (*failure)();
    } cases[] = {{"file exception", ThrowFileException}, {"division by zero", DivideByZero}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        CFailingWnd window(WM_PAINT, entry.failure);
        ASSERT_TRUE(window.CreateEx(0, "STATIC", WINDOW_TITLE, WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), NULL, 0));
        ::ValidateRect(window.GetSafeHwnd(), NULL);
        MessageBoxCatcher catcher(IDOK);
        ::InvalidateRect(window.GetSafeHwnd(), NULL, FALSE);
        ASSERT_TRUE(::GetUpdateRect(window.GetSafeHwnd(), NULL, FALSE));
        ::UpdateWindow(window.GetSafeHwnd());
        EXPECT_FALSE(::GetUpdateRect(window.GetSafeHwnd(), NULL, FALSE));
        EXPECT_EQ(catcher.Count(), 0u);
        EXPECT_TRUE(theApp.m_handledKinds.empty());
        window.DestroyWindow();
    }
}
