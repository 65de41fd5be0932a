// Assertion box, status-window output, colour depth and alias window classes.
#include <gtest/gtest.h>

#include "FoundationHost.h"
#include "MessageBoxCatcher.h"
#include "foundation/app/QvStatus.h"
#include "foundation/util/wtools.h"

namespace {

std::string WindowText(HWND hwnd)
{
    char text[512] = "";
    ::GetWindowTextA(hwnd, text, sizeof(text));
    return text;
}

} // namespace

TEST(AssertWinBox, ShowsExpressionFileAndLineAndContinues)
{
    MessageBoxCatcher catcher;
    EXPECT_EQ(AssertWin(1, "nie", "datei", 1), 0);
    EXPECT_EQ(catcher.Count(), 0u);
    EXPECT_EQ(AssertWin(0, "x > 0", "..\\source\\cdate", 498), 0);
    ASSERT_EQ(ShownBoxes(catcher).size(), 1u);
    EXPECT_EQ(catcher.Last().caption, "Assertion-Error");
    EXPECT_EQ(catcher.Last().text, "Expression:\tx > 0\nDatei:\t\t..\\source\\cdate\nZeile:\t\t498");
}

TEST(AssertWinBox, LongTextIsCutTo199Characters)
{
    MessageBoxCatcher catcher;
    std::string expression(500, 'e');
    AssertWin(0, expression.c_str(), "f", 1);
    ASSERT_EQ(ShownBoxes(catcher).size(), 1u);
    EXPECT_EQ(catcher.Last().text.size(), 199u);
}

TEST(AssertWinBox, FocusReturnsToTheFocusedWindow)
{
    HWND edit = ::CreateWindowA("EDIT", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 30, NULL, NULL, NULL, NULL);
    ASSERT_NE(edit, (HWND)NULL);
    ::SetFocus(edit);
    ASSERT_EQ(::GetFocus(), edit);
    {
        MessageBoxCatcher catcher;
        AssertWin(0, "0", "f", 2);
        EXPECT_EQ(ShownBoxes(catcher).size(), 1u);
    }
    EXPECT_EQ(::GetFocus(), edit);
    ::DestroyWindow(edit);
}

TEST(AssertWinBox, DateChecksReportWithTheirLines)
{
    MessageBoxCatcher catcher;
    CDate outOfRange(31, 1, 3000);
    outOfRange.AddMonat(12);
    ASSERT_EQ(ShownBoxes(catcher).size(), 1u);
    EXPECT_EQ(catcher.Last().text, "Expression:\t0\nDatei:\t\t..\\source\\cdate\nZeile:\t\t510");
    EXPECT_EQ(outOfRange.m_uiJahr, 3001);
    EXPECT_EQ(outOfRange.m_bTag, 20) << "ten steps down, then one more";
    CDate year(15, 6, 3000);
    year.AddJahr(1);
    ASSERT_EQ(ShownBoxes(catcher).size(), 2u);
    EXPECT_EQ(catcher.Last().text, "Expression:\t0\nDatei:\t\t..\\source\\cdate\nZeile:\t\t544");
}

class StatusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_hwnd = ::CreateWindowA("STATIC", "Bereit", WS_POPUP, 0, 0, 300, 20, NULL, NULL, NULL, NULL);
        ASSERT_NE(m_hwnd, (HWND)NULL);
        m_wnd.Attach(m_hwnd);
        CStatus::SetCWnd(&m_wnd, &m_toolbarStatus);
    }
    void TearDown() override
    {
        CStatus::m_pCWnd = NULL;
        CStatus::m_pfToolbarStatus = NULL;
        m_wnd.Detach();
        ::DestroyWindow(m_hwnd);
    }
    HWND m_hwnd = NULL;
    CWnd m_wnd;
    int m_toolbarStatus = 0;
};

TEST_F(StatusTest, OutShowsFirstLineAndClearsToolbarFlag)
{
    m_toolbarStatus = 1;
    CStatus::Out("Speichern\nDetails");
    EXPECT_EQ(WindowText(m_hwnd), "Speichern");
    EXPECT_EQ(m_toolbarStatus, 0);
    CStatus::Out("\nbeginnt mit Zeilenvorschub");
    EXPECT_EQ(WindowText(m_hwnd), "\nbeginnt mit Zeilenvorschub");
    CString text("Drucken");
    CStatus::Out(text);
    EXPECT_EQ(WindowText(m_hwnd), "Drucken");
    CStatus::Out((unsigned short)30001);
    EXPECT_EQ(WindowText(m_hwnd), "Sortiere Daten");
}

TEST_F(StatusTest, PercentIsCutAt100)
{
    CStatus::OutProzent(30001, 250);
    EXPECT_EQ(WindowText(m_hwnd), "Sortiere Daten");
    ::SetWindowTextA(m_hwnd, "");
    CStatus::OutProzent(0xE000, 250);
    EXPECT_EQ(WindowText(m_hwnd), "Testbuchhaltung,  100 %");
    CStatus::OutProzent(0xE000, 42);
    EXPECT_EQ(WindowText(m_hwnd), "Testbuchhaltung,  42 %");
}

TEST_F(StatusTest, SaveAndRestore)
{
    CStatus status;
    status.Save();
    CStatus::Out("Sortiere");
    EXPECT_EQ(WindowText(m_hwnd), "Sortiere");
    CStatus copy(status);
    copy.Restore();
    EXPECT_EQ(WindowText(m_hwnd), "Bereit");
}

TEST_F(StatusTest, SaveTakesTheIdleTextWhileTheToolbarShowsIt)
{
    CString idle;
    idle.LoadString(0xE001);
    m_toolbarStatus = 1;
    CStatus status;
    status.Save();
    CStatus::Out("Sortiere");
    status.Restore();
    EXPECT_EQ(WindowText(m_hwnd), std::string((const char*)idle));
    EXPECT_NE(WindowText(m_hwnd), "Bereit");
}

TEST_F(StatusTest, RestoreWithoutSaveReports)
{
    MessageBoxCatcher catcher;
    CStatus status;
    status.Restore();
    ASSERT_EQ(ShownBoxes(catcher).size(), 1u);
    EXPECT_NE(catcher.Last().text.find("Expression:\tm_fSaved"), std::string::npos);
}

TEST(ColorResolution, DepthAndPaletteKind)
{
    HDC screen = ::GetDC(::GetDesktopWindow());
    int depth = ::GetDeviceCaps(screen, BITSPIXEL) * ::GetDeviceCaps(screen, PLANES);
    int palette = ::GetDeviceCaps(screen, SIZEPALETTE);
    int dibToDev = (::GetDeviceCaps(screen, RASTERCAPS) & RC_DIBTODEV) ? 1 : 0;
    ::ReleaseDC(::GetDesktopWindow(), screen);
    EXPECT_EQ(QVGetColorResolution(1, 1), depth);
    int expected = depth < 8 ? -1 : (depth >= 12 && palette == 0 ? 2 : dibToDev);
    EXPECT_EQ(QVGetColorResolution(0, 0), expected);
    EXPECT_EQ(theApp.GetColorResolution(1), depth);
    EXPECT_EQ(theApp.GetColorResolution(0), depth < 8 ? 0 : expected);
}

namespace {

LRESULT CALLBACK CountingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER + 7)
        return 1234 + (LRESULT)wParam;
    return ::DefWindowProcA(hwnd, message, wParam, lParam);
}

} // namespace

// The alias count is process-wide, so the whole life of the five slots is one test.
TEST(AliasClass, AliasesForwardToTheOriginalAndStopAfterFive)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = CountingProc;
    wc.hInstance = AfxGetResourceHandle();
    wc.lpszClassName = "QvAliasOriginal";
    ASSERT_TRUE(::RegisterClassA(&wc));
    EXPECT_EQ(RegisterAliasClass(NULL, "QvNoSuchClass", "QvAliasNone"), 0);
    EXPECT_EQ(RegisterAliasClass(NULL, NULL, "QvAliasNull"), 0);
    for (int i = 0; i < 5; i++) {
        std::string alias = "QvAlias" + std::to_string(i);
        ASSERT_EQ(RegisterAliasClass(NULL, "QvAliasOriginal", alias.c_str()), 1) << i;
    }
    EXPECT_EQ(RegisterAliasClass(NULL, "QvAliasOriginal", "QvAlias5"), 0) << "a sixth alias registers nothing";
    WNDCLASSA probe;
    EXPECT_FALSE(::GetClassInfoA(AfxGetResourceHandle(), "QvAlias5", &probe));
    for (int i = 0; i < 5; i++) {
        std::string alias = "QvAlias" + std::to_string(i);
        HWND hwnd = ::CreateWindowA(alias.c_str(), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, AfxGetResourceHandle(), NULL);
        ASSERT_NE(hwnd, (HWND)NULL) << alias;
        EXPECT_EQ(::SendMessageA(hwnd, WM_USER + 7, i, 0), 1234 + i) << alias;
        ::DestroyWindow(hwnd);
    }
}
