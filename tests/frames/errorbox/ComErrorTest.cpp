// The COM error report and its box: HRESULT and facility texts, the report's text and caption,
// the button sets, the copy button with the system information, and the end of the process on
// "Abbrechen".
#include "frames/errorbox/QvComError.h"
#include "FrameworkHost.h"
#include "MessageBoxCatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CWinApp theApp;
::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));

// Drives the next error box from inside its own loop: records its buttons, presses the copy
// button as often as asked, records the text and the clipboard, then presses the answer.
class BoxDriver {
public:
    BoxDriver(int answer, int copies = 0) : m_answer(answer), m_copies(copies)
    {
        s_driver = this;
        m_hook = ::SetWindowsHookExA(WH_CBT, CbtProc, NULL, ::GetCurrentThreadId());
    }
    ~BoxDriver()
    {
        ::UnhookWindowsHookEx(m_hook);
        s_driver = nullptr;
    }

    struct Button {
        int id;
        std::string text;
        int x;
    };
    std::vector<Button> m_buttons;
    std::string m_text;
    std::string m_clipboard;
    std::string m_caption;
    std::string m_hintOverCopy;

private:
    static LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_ACTIVATE && s_driver != nullptr && ::GetDlgItem((HWND)wParam, IDC_QV_ERRBOX_TEXT) != NULL &&
            !::GetPropA((HWND)wParam, "QvDriven")) {
            ::SetPropA((HWND)wParam, "QvDriven", (HANDLE)1);
            ::SetTimer((HWND)wParam, 77, 1, Drive);
        }
        return ::CallNextHookEx(NULL, code, wParam, lParam);
    }
    static std::string Text(HWND hWnd)
    {
        char text[16384] = {};
        ::GetWindowTextA(hWnd, text, sizeof(text));
        return text;
    }
    static void CALLBACK Drive(HWND box, UINT, UINT_PTR id, DWORD)
    {
        ::KillTimer(box, id);
        BoxDriver& self = *s_driver;
        self.m_caption = Text(box);
        for (HWND child = ::GetWindow(box, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
            char cls[32] = {};
            ::GetClassNameA(child, cls, sizeof(cls));
            RECT rect;
            ::GetWindowRect(child, &rect);
            if (lstrcmpiA(cls, "Button") == 0)
                self.m_buttons.push_back({::GetDlgCtrlID(child), Text(child), (int)rect.left});
        }
        HWND copy = ::GetDlgItem(box, IDC_QV_ERRBOX_COPY);
        if (copy != NULL) {
            ::SendMessageA(box, WM_SETCURSOR, (WPARAM)copy, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
            self.m_hintOverCopy = Text(::GetDlgItem(box, IDC_QV_ERRBOX_HINT));
        }
        for (int i = 0; i < self.m_copies; ++i)
            ::SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDC_QV_ERRBOX_COPY, BN_CLICKED), (LPARAM)copy);
        self.m_text = Text(::GetDlgItem(box, IDC_QV_ERRBOX_TEXT));
        if (self.m_copies > 0 && ::OpenClipboard(NULL)) {
            HANDLE data = ::GetClipboardData(CF_TEXT);
            if (data != NULL) {
                self.m_clipboard = static_cast<const char*>(::GlobalLock(data));
                ::GlobalUnlock(data);
            }
            ::CloseClipboard();
        }
        ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(self.m_answer, BN_CLICKED), (LPARAM)::GetDlgItem(box, self.m_answer));
    }

    static BoxDriver* s_driver;
    HHOOK m_hook;
    int m_answer;
    int m_copies;
};
BoxDriver* BoxDriver::s_driver = nullptr;

int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

int ShowBox(DWORD flags, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int result = ErrorMessageBox(flags, "Titel", format, args);
    va_end(args);
    return result;
}

TEST(ComErrorText, HResultWithFacilityName)
{
    struct Case {
        HRESULT hr;
        const char* expected;
    } cases[] = {
        {(HRESULT)0x80004005, "0x80004005 (FACILITY_NULL)"},
        {(HRESULT)0x80010001, "0x80010001 (FACILITY_RPC)"},
        {(HRESULT)0x80020009, "0x80020009 (FACILITY_DISPATCH)"},
        {(HRESULT)0x80030002, "0x80030002 (FACILITY_STORAGE)"},
        {(HRESULT)0x80040201, "0x80040201 (FACILITY_ITF)"},
        {(HRESULT)0x80070005, "0x80070005 (FACILITY_WIN32)"},
        {(HRESULT)0x800A0001, "0x800a0001 (FACILITY_CONTROL)"},
        {(HRESULT)0x800F0002, "0x800f0002 (FACILITY_SETUPAPI)"},
        {(HRESULT)0x80050001, "0x80050001"},
        {(HRESULT)0x80100001, "0x80100001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(ComErrorHResultText(c.hr)), c.expected);
}

TEST(ComErrorReport, TextNamesErrorSourcePlaceAndRaisePlace)
{
    BoxDriver driver(5);
    CQvComError error((HRESULT)0x80040201, "d:\\quellen\\agenda\\Agenda.cpp", 12, "Ansicht fehlt");
    EXPECT_EQ(ReportComError("C:\\src\\frames\\QvBarAssiSheet20.cpp", 331, error, "Seite %d", 5), 5);
    EXPECT_EQ(driver.m_caption, "test_frames_errorbox.exe - Fehler in Anwendung");
    const std::string& text = driver.m_text;
    EXPECT_EQ(text.rfind("Fehler: Facility Interface\r\nHRESULT: 0x80040201 (FACILITY_ITF)\r\nQuelle: \r\n\r\n", 0), 0u)
        << text;
    EXPECT_NE(text.find("Ansicht fehlt\r\n\r\nSeite 5"), std::string::npos) << text;
    EXPECT_NE(text.find("File: QvBarAssiSheet20.cpp, Line: 331\r\nthrow_error: Agenda.cpp, Line: 12"), std::string::npos)
        << text;
    EXPECT_EQ(Count(text, "\n"), Count(text, "\r\n")) << "every line break is CR LF";
}

TEST(ComErrorReport, PlainComErrorHasTheSystemTextAndNoRaisePlace)
{
    BoxDriver driver(5);
    EXPECT_EQ(ReportComError("x.cpp", 1, _com_error(E_ACCESSDENIED)), 5);
    EXPECT_EQ(driver.m_text.find("Fehler: Facility Interface"), std::string::npos);
    EXPECT_NE(driver.m_text.find("HRESULT: 0x80070005 (FACILITY_WIN32)"), std::string::npos);
    EXPECT_NE(driver.m_text.find("File: x.cpp, Line: 1\r\nthrow_error: -"), std::string::npos) << driver.m_text;
}

TEST(ComErrorBox, ReportButtonsAndTheirHints)
{
    BoxDriver driver(5);
    EXPECT_EQ(ErrorMessageBoxV("Titel", "Eine Zeile"), 5);
    ASSERT_EQ(driver.m_buttons.size(), 3u);
    EXPECT_EQ(driver.m_buttons[0].id, IDC_QV_ERRBOX_COPY);
    EXPECT_EQ(driver.m_buttons[0].text, "  &Kopieren  ");
    EXPECT_EQ(driver.m_buttons[1].id, 3);
    EXPECT_EQ(driver.m_buttons[1].text, "  &Abbrechen ");
    EXPECT_EQ(driver.m_buttons[2].id, 5);
    EXPECT_EQ(driver.m_buttons[2].text, " &Ignorieren ");
    EXPECT_LT(driver.m_buttons[0].x, driver.m_buttons[1].x);
    EXPECT_LT(driver.m_buttons[1].x, driver.m_buttons[2].x);
    EXPECT_EQ(driver.m_hintOverCopy, "Kopiert diesen Text in die Zwischenablage.");
}

TEST(ComErrorBox, ButtonSetsByFlags)
{
    struct Case {
        DWORD flags;
        std::vector<int> ids;
        int answer;
    } cases[] = {
        {0, {1}, 1},           {1, {1, 3}, 3},       {2, {3, 4, 5}, 4}, {3, {6, 7, 3}, 7},
        {4, {6, 7}, 6},        {5, {4, 3}, 4},       {14, {3, 5}, 5},   {15, {3}, 3},
        {0x1000004, {131, 6, 7}, 7},
    };
    for (const Case& c : cases) {
        BoxDriver driver(c.answer);
        EXPECT_EQ(ShowBox(c.flags, "Text %s", "eins"), c.answer) << c.flags;
        std::vector<int> ids;
        for (const auto& button : driver.m_buttons)
            ids.push_back(button.id);
        EXPECT_EQ(ids, c.ids) << "flags " << c.flags;
        EXPECT_EQ(driver.m_text, "Text eins");
    }
}

TEST(ComErrorBox, CopyAddsTheSystemInformationOnlyOnce)
{
    BoxDriver driver(5, 2);
    EXPECT_EQ(ErrorMessageBoxV("Titel", "Zeile eins\nZeile zwei"), 5);
    EXPECT_EQ(driver.m_text.rfind("Zeile eins\r\nZeile zwei\r\n\r\n", 0), 0u) << driver.m_text;
    EXPECT_EQ(Count(driver.m_text, "Internet Explorer: "), 1);
    EXPECT_EQ(Count(driver.m_text, "\r\nModules:"), 1);
    EXPECT_NE(driver.m_text.find("test_frames_errorbox.exe ("), std::string::npos) << "modules in lower case with versions";
    EXPECT_EQ(driver.m_clipboard, driver.m_text);
}

TEST(ComErrorBox, SystemInformationHelpers)
{
    int kind = -1;
    CString os = GetOSDescription(&kind);
    EXPECT_EQ(std::string(os).rfind("Microsoft Windows", 0), 0u) << os;
    EXPECT_NE(std::string(os).find("(Build "), std::string::npos);
    int count = 0;
    HMODULE* modules = GetModuleList(&count);
    EXPECT_GT(count, 3);
    bool hasKernel = false;
    for (int i = 0; i < count; ++i)
        hasKernel = hasKernel || modules[i] == ::GetModuleHandleA("kernel32.dll");
    delete[] modules;
    EXPECT_TRUE(hasKernel);
    DWORD comctl = GetDllVersion("comctl32.dll");
    EXPECT_GE(LOWORD(comctl), 5) << "major version in the low word";
    EXPECT_EQ(GetDllVersion("gibt-es-nicht.dll"), 0u);
}

TEST(ComErrorReportDeathTest, AbbrechenEndsTheProcess)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            BoxDriver driver(3);
            ReportComError("x.cpp", 1, _com_error(E_FAIL));
        },
        ::testing::ExitedWithCode(-1), "");
}

} // namespace
