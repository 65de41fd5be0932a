// Every handler signature of the window-message entries, driven with crafted messages:
// each handler records the arguments it was given.
#include <gtest/gtest.h>
#include "WndTestUtil.h"
#include <string>

namespace {

// Each handler writes its arguments as text into m_strLast and keeps any pointer argument in a
// field, so a test can check exactly what the message map handed over. Handlers that return a
// value return one the tests expect back from SendMessage.
class CSignatureWnd : public CWnd {
public:
    // Overwritten by every handler, so it shows only the most recent message; a handler that never
    // ran leaves the previous case's text.
    std::string m_strLast;
    // The window object the framework built or found for a window-handle argument; tests compare
    // it with the address of m_other.
    CWnd* m_pWndArg = NULL;
    CMenu* m_pMenuArg = NULL;
    // The structure pointer from the last structure-taking message; an equal address shows the
    // handler got the caller's own structure.
    const void* m_pStruct = NULL;
    // The device-context object from WM_ERASEBKGND; the test checks that its m_hDC is the HDC it
    // sent.
    CDC* m_pDC = NULL;

protected:
    // Formats into a 256-byte buffer, so vsnprintf cuts longer text short; every format used here
    // is far below that.
    void Record(const char* pszFormat, ...)
    {
        char sz[256];
        va_list args;
        va_start(args, pszFormat);
        vsnprintf(sz, sizeof(sz), pszFormat, args);
        va_end(args);
        m_strLast = sz;
    }
    BOOL OnNcActivate(BOOL bActive) override
    {
        Record("ncactivate %d", bActive);
        // A distinctive return, so the test can see that the handler's BOOL becomes the
        // SendMessage result.
        return 7;
    }
    LRESULT OnThemeChanged() override
    {
        Record("theme");
        return 8;
    }
    void OnNcCalcSize(BOOL bCalc, NCCALCSIZE_PARAMS* p) override
    {
        Record("nccalc %d", bCalc);
        m_pStruct = p;
    }
    // The point comes from lParam; the test sends -5 in the low word to show that x is read as a
    // signed value.
    LRESULT OnNcHitTest(CPoint pt) override
    {
        Record("hittest %d %d", pt.x, pt.y);
        return HTCAPTION;
    }
    void OnNcMouseMove(UINT nHit, CPoint pt) override { Record("ncmove %u %d %d", nHit, pt.x, pt.y); }
    BOOL OnEraseBkgnd(CDC* pDC) override
    {
        m_pDC = pDC;
        Record("erase");
        return TRUE;
    }
    void OnSizing(UINT fwSide, LPRECT pRect) override
    {
        Record("sizing %u", fwSide);
        m_pStruct = pRect;
    }
    void OnKillFocus(CWnd* pNew) override
    {
        m_pWndArg = pNew;
        Record("killfocus");
    }
    void OnChar(UINT nChar, UINT nRep, UINT nFlags) override { Record("char %u %u %u", nChar, nRep, nFlags); }
    void OnRButtonDblClk(UINT nFlags, CPoint pt) override { Record("rdbl %u %d %d", nFlags, pt.x, pt.y); }
    int OnMouseActivate(CWnd* pDesktop, UINT nHit, UINT msg) override
    {
        m_pWndArg = pDesktop;
        Record("mouseact %u %u", nHit, msg);
        return MA_NOACTIVATE;
    }
    BOOL OnSetCursor(CWnd* pWnd, UINT nHit, UINT msg) override
    {
        m_pWndArg = pWnd;
        Record("setcursor %u %u", nHit, msg);
        return TRUE;
    }
    void OnShowWindow(BOOL bShow, UINT nStatus) override { Record("show %d %u", bShow, nStatus); }
    void OnEnable(BOOL bEnable) override { Record("enable %d", bEnable); }
    void OnActivate(UINT nState, CWnd* pOther, BOOL bMin) override
    {
        m_pWndArg = pOther;
        Record("activate %u %d", nState, bMin);
    }
    void OnCaptureChanged(CWnd* pWnd) override
    {
        m_pWndArg = pWnd;
        Record("capture");
    }
    void OnWindowPosChanged(WINDOWPOS* p) override
    {
        m_pStruct = p;
        Record("poschanged");
    }
    void OnStyleChanged(int nType, LPSTYLESTRUCT p) override
    {
        m_pStruct = p;
        Record("style %d", nType);
    }
    void OnVScroll(UINT nCode, UINT nPos, CScrollBar* pBar) override
    {
        // Stored in the CWnd field so the same check against &m_other covers the scroll bar
        // argument too.
        m_pWndArg = reinterpret_cast<CWnd*>(pBar);
        Record("vscroll %u %u", nCode, nPos);
    }
    void OnContextMenu(CWnd* pWnd, CPoint pt) override
    {
        m_pWndArg = pWnd;
        Record("context %d %d", pt.x, pt.y);
    }
    void OnMenuSelect(UINT nItem, UINT nFlags, HMENU hMenu) override
    {
        // The menu arrives as a raw HMENU here, so it is printed as a number; the test sends 0 and
        // expects "0".
        Record("menuselect %u %x %lx", nItem, nFlags, (unsigned long)(UINT_PTR)hMenu);
    }
    LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu) override
    {
        m_pMenuArg = pMenu;
        Record("menuchar %u %x", nChar, nFlags);
        // Low word 2 is the item and the high word is the action; the test expects this whole
        // value back.
        return MAKELRESULT(2, MNC_EXECUTE);
    }
    void OnInitMenu(CMenu* pMenu) override
    {
        m_pMenuArg = pMenu;
        Record("initmenu");
    }
    void OnSysCommand(UINT nID, LPARAM lParam) override { Record("syscommand %x %ld", nID, (long)lParam); }
    void OnSettingChange(UINT uFlags, LPCTSTR lpszSection) override
    {
        // The section pointer may be NULL, and %s is never handed NULL.
        Record("setting %u %s", uFlags, lpszSection != NULL ? lpszSection : "(null)");
    }
    void OnNcMouseLeave() override { Record("ncleave"); }
    // Only the key code is recorded; the other two arguments are ignored.
    void OnSysKeyDown(UINT nChar, UINT, UINT) override { Record("syskeydown %u", nChar); }
    DECLARE_MESSAGE_MAP()
};

// Every handler above is reached only through its entry here. If an entry is missing, the message
// goes to default handling and m_strLast keeps the previous text.
BEGIN_MESSAGE_MAP(CSignatureWnd, CWnd)
    ON_WM_NCACTIVATE()
    ON_WM_THEMECHANGED()
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_WM_NCMOUSEMOVE()
    ON_WM_ERASEBKGND()
    ON_WM_SIZING()
    ON_WM_KILLFOCUS()
    ON_WM_CHAR()
    ON_WM_RBUTTONDBLCLK()
    ON_WM_MOUSEACTIVATE()
    ON_WM_SETCURSOR()
    ON_WM_SHOWWINDOW()
    ON_WM_ENABLE()
    ON_WM_ACTIVATE()
    ON_WM_CAPTURECHANGED()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_STYLECHANGED()
    ON_WM_VSCROLL()
    ON_WM_CONTEXTMENU()
    ON_WM_MENUSELECT()
    ON_WM_MENUCHAR()
    ON_WM_INITMENU()
    ON_WM_SYSCOMMAND()
    ON_WM_SETTINGCHANGE()
    ON_WM_NCMOUSELEAVE()
    ON_WM_SYSKEYDOWN()
END_MESSAGE_MAP()

class SignatureTest : public ::testing::Test {
protected:
    // m_wnd receives every message, m_other supplies a real window handle for window arguments,
    // and m_menu supplies a real menu handle. A failed ASSERT here stops the test before it runs.
    void SetUp() override
    {
        ASSERT_TRUE(CreateTopWindow(m_wnd));
        ASSERT_TRUE(CreateTopWindow(m_other, "Anderes"));
        ASSERT_TRUE(m_menu.CreatePopupMenu());
    }
    void TearDown() override
    {
        m_wnd.DestroyWindow();
        m_other.DestroyWindow();
    }
    // Sends synchronously, so the handler has run and m_strLast is set by the time the result
    // comes back.
    LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam) { return m_wnd.SendMessage(msg, wParam, lParam); }
    // Declared first, so the application exists before the windows are created and is destroyed
    // after them.
    CTestApp m_app;
    CSignatureWnd m_wnd;
    CWnd m_other;
    CMenu m_menu;
};

// Each case checks both the return value and the recorded text. Handlers that return void are
// expected to give 0. For example, WM_CHAR with lParam MAKELPARAM(2, 0x28) records repeat 2 and
// flags 40, and WM_MENUSELECT prints MF_POPUP in hex as "10".
TEST_F(SignatureTest, ResultsAndScalarArguments)
{
    struct Case {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
        const char* pszRecord;
        LRESULT lExpected;
    } cases[] = {
        {WM_NCACTIVATE, TRUE, 0, "ncactivate 1", 7},
        {WM_THEMECHANGED, 0, 0, "theme", 8},
        {WM_NCHITTEST, 0, MAKELPARAM((WORD)(short)-5, 300), "hittest -5 300", HTCAPTION},
        {WM_NCMOUSEMOVE, HTCAPTION, MAKELPARAM(10, 11), "ncmove 2 10 11", 0},
        {WM_CHAR, 0xE4, MAKELPARAM(2, 0x28), "char 228 2 40", 0},
        {WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(3, 4), "rdbl 2 3 4", 0},
        {WM_SHOWWINDOW, TRUE, SW_PARENTOPENING, "show 1 3", 0},
        {WM_ENABLE, FALSE, 0, "enable 0", 0},
        {WM_MENUSELECT, MAKEWPARAM(12, MF_POPUP), 0, "menuselect 12 10 0", 0},
        {WM_SYSCOMMAND, SC_CLOSE, 99, "syscommand f060 99", 0},
        {WM_SETTINGCHANGE, 5, (LPARAM) "intl", "setting 5 intl", 0},
        {WM_NCMOUSELEAVE, 0, 0, "ncleave", 0},
        {WM_SYSKEYDOWN, VK_F10, 0, "syskeydown 121", 0},
    };
    for (const Case& c : cases) {
        // The record text is streamed in so that a failure names its case.
        EXPECT_EQ(c.lExpected, Send(c.msg, c.wParam, c.lParam)) << c.pszRecord;
        EXPECT_EQ(c.pszRecord, m_wnd.m_strLast);
    }
}

// Window handles in wParam or lParam must arrive as the existing m_other object, not as a new
// wrapper. For example, WM_ACTIVATE with MAKEWPARAM(WA_CLICKACTIVE, 1) records state 2 and
// minimized flag 1.
TEST_F(SignatureTest, WindowArgumentsArriveAsObjects)
{
    struct Case {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
        const char* pszRecord;
    } cases[] = {
        {WM_KILLFOCUS, (WPARAM)m_other.m_hWnd, 0, "killfocus"},
        {WM_MOUSEACTIVATE, (WPARAM)m_other.m_hWnd, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN), "mouseact 1 513"},
        {WM_SETCURSOR, (WPARAM)m_other.m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), "setcursor 1 512"},
        {WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), (LPARAM)m_other.m_hWnd, "activate 2 1"},
        {WM_CAPTURECHANGED, 0, (LPARAM)m_other.m_hWnd, "capture"},
        {WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 40), (LPARAM)m_other.m_hWnd, "vscroll 5 40"},
        {WM_CONTEXTMENU, (WPARAM)m_other.m_hWnd, MAKELPARAM(100, 200), "context 100 200"},
    };
    for (const Case& c : cases) {
        // Reset before each send, so a pointer left over from an earlier case can't make this one
        // pass.
        m_wnd.m_pWndArg = NULL;
        Send(c.msg, c.wParam, c.lParam);
        EXPECT_EQ(c.pszRecord, m_wnd.m_strLast);
        EXPECT_EQ(&m_other, m_wnd.m_pWndArg) << c.pszRecord;
    }
    // The handlers' own returns must come through even when the hit code and message word are 0.
    EXPECT_EQ(MA_NOACTIVATE, Send(WM_MOUSEACTIVATE, (WPARAM)m_other.m_hWnd, 0));
    EXPECT_EQ(TRUE, Send(WM_SETCURSOR, (WPARAM)m_other.m_hWnd, 0));
}

// Each structure must reach its handler by address. For example, WMSZ_BOTTOMRIGHT is recorded as 8
// and GWL_EXSTYLE, cast to the int nType, as -20.
TEST_F(SignatureTest, StructureArgumentsArePassedThrough)
{
    NCCALCSIZE_PARAMS ncp = {};
    Send(WM_NCCALCSIZE, TRUE, (LPARAM)&ncp);
    EXPECT_EQ("nccalc 1", m_wnd.m_strLast);
    EXPECT_EQ(&ncp, m_wnd.m_pStruct);

    RECT rc = {1, 2, 3, 4};
    Send(WM_SIZING, WMSZ_BOTTOMRIGHT, (LPARAM)&rc);
    EXPECT_EQ("sizing 8", m_wnd.m_strLast);
    EXPECT_EQ(&rc, m_wnd.m_pStruct);

    WINDOWPOS pos = {};
    Send(WM_WINDOWPOSCHANGED, 0, (LPARAM)&pos);
    EXPECT_EQ(&pos, m_wnd.m_pStruct);

    STYLESTRUCT ss = {};
    Send(WM_STYLECHANGED, GWL_EXSTYLE, (LPARAM)&ss);
    EXPECT_EQ("style -20", m_wnd.m_strLast);
    EXPECT_EQ(&ss, m_wnd.m_pStruct);

    // A real DC of m_wnd, so the DC object built for OnEraseBkgnd can be compared by handle and
    // then released.
    HDC hdc = ::GetDC(m_wnd.m_hWnd);
    EXPECT_EQ(TRUE, Send(WM_ERASEBKGND, (WPARAM)hdc, 0));
    ASSERT_TRUE(m_wnd.m_pDC != NULL);
    EXPECT_EQ(hdc, m_wnd.m_pDC->m_hDC);
    ::ReleaseDC(m_wnd.m_hWnd, hdc);
}

// The character 'd' is recorded as 100, and the menu handle must map back to the existing m_menu
// object.
TEST_F(SignatureTest, MenuArgumentsArriveAsMenuObjects)
{
    EXPECT_EQ(MAKELRESULT(2, MNC_EXECUTE), Send(WM_MENUCHAR, MAKEWPARAM('d', MF_POPUP), (LPARAM)m_menu.m_hMenu));
    EXPECT_EQ("menuchar 100 10", m_wnd.m_strLast);
    EXPECT_EQ(&m_menu, m_wnd.m_pMenuArg);
    // Cleared so that the next check proves WM_INITMENU set it, not WM_MENUCHAR.
    m_wnd.m_pMenuArg = NULL;
    Send(WM_INITMENU, (WPARAM)m_menu.m_hMenu, 0);
    EXPECT_EQ(&m_menu, m_wnd.m_pMenuArg);
}

} // namespace
