// The tip window: layout, placement, timing, focus and cursor hand-over.
#include <gtest/gtest.h>
#include "TipsHost.h"
#include "TipsResources.h"
#include "controls/tips/TipWnd.h"

namespace {
// Records the cursor requests a tip hands over.
class OwnerWnd : public CWnd {
public:
    std::vector<std::pair<HWND, LPARAM>> cursorRequests;

protected:
    virtual BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
    {
        // Each request is recorded with its source window and its hit test and message, packed the
        // same way as the message's lParam.
        cursorRequests.push_back({pWnd ? pWnd->m_hWnd : NULL, MAKELPARAM(nHitTest, message)});
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OwnerWnd, CWnd)
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

// Reaches the line breaking.
class LineTip : public CTipWnd {
public:
    using CTipWnd::CTipWnd;
    // The tip's font is selected first because GetLineEnd measures with whatever font the DC
    // holds. The width is passed by pointer, and the return value is a character index.
    int LineEnd(const char* text, int width)
    {
        CClientDC dc(this);
        CFont* old = dc.SelectObject(FontOf());
        int end = GetLineEnd(text, &width, &dc);
        dc.SelectObject(old);
        return end;
    }
    // The font is created once, on first use. Its height is -MulDiv(8, 96, 72), which is -11.
    CFont* FontOf()
    {
        // The tip's font, made the way the tip makes it.
        if (!m_testFont.GetSafeHandle())
            m_testFont.CreateFont(-::MulDiv(8, 96, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                                  "MS Sans Serif");
        return &m_testFont;
    }
    // Widths come from the same font as the tip's layout, so the expected sizes match what the tip
    // computes.
    int Extent(const char* text)
    {
        CClientDC dc(this);
        CFont* old = dc.SelectObject(FontOf());
        int cx = dc.GetTextExtent(text, (int)strlen(text)).cx;
        dc.SelectObject(old);
        return cx;
    }
    CFont m_testFont;
};

class TipFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The owner has an edit with id 1 and a button with id 2. The anchor tests refer to the
        // button by that id.
        ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "Besitzer", WS_POPUP | WS_VISIBLE, 100, 100, 300, 150,
                                   NULL, NULL));
        ASSERT_TRUE(edit.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE, 10, 10, 120, 22, owner.m_hWnd,
                                  (HMENU)1));
        ASSERT_TRUE(button.CreateEx(0, "BUTTON", "Knopf", WS_CHILD | WS_VISIBLE, 150, 40, 80, 24, owner.m_hWnd,
                                    (HMENU)2));
        ::SetForegroundWindow(owner.m_hWnd);
        ASSERT_EQ(1, tip.Init(1, NULL, -1, NULL, FW_NORMAL));
    }
    void TearDown() override
    {
        tip.DestroyWindow();
        owner.DestroyWindow();
    }

    OwnerWnd owner;
    CWnd edit, button;
    LineTip tip{&owner, 0, 0x80000000};
};
}

TEST(TipWnd, WithoutOwnerNothingIsCreated)
{
    CTipWnd tip;
    // Without an owner, Init still returns 1, but neither Init nor ShowTip creates a window.
    EXPECT_EQ(1, tip.Init(1, "Tahoma", 9, NULL, FW_BOLD));
    EXPECT_EQ(NULL, tip.m_hWnd);
    tip.ShowTip("Kein Fenster", -1);
    EXPECT_EQ(NULL, tip.m_hWnd);
}

TEST_F(TipFixture, WindowIsABorderedPopUpOfTheRegisteredClass)
{
    char className[128];
    ::GetClassNameA(tip.m_hWnd, className, sizeof className);
    EXPECT_STREQ((const char*)CTipWnd::m_strWndClass, className);
    WNDCLASSA wc;
    ASSERT_TRUE(::GetClassInfoA(AfxGetInstanceHandle(), className, &wc));
    // The class styles are exactly CS_SAVEBITS and CS_DBLCLKS. The window stays hidden until a tip
    // is shown.
    EXPECT_EQ((UINT)(CS_SAVEBITS | CS_DBLCLKS), wc.style);
    DWORD style = (DWORD)::GetWindowLong(tip.m_hWnd, GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_TRUE(style & WS_BORDER);
    EXPECT_FALSE(style & WS_VISIBLE);

    CTipWnd flat(&owner, 0, 0x80000000);
    ASSERT_EQ(1, flat.Init(2, NULL, -1, NULL, FW_NORMAL));
    // With 2 as the first Init argument, the window has no border.
    EXPECT_FALSE(::GetWindowLong(flat.m_hWnd, GWL_STYLE) & WS_BORDER);
}

TEST_F(TipFixture, TwoLinesWithoutWidthTakeTheWiderLine)
{
    tip.SetPos(200, 300, 0, 0);
    tip.ShowTip("Kurz\nEine l\xE4ngere Zeile", -1);
    CRect rect = WindowRectOf(tip.m_hWnd);
    // The tip is as wide as its widest line plus 9, and as high as two lines plus 4.
    EXPECT_EQ(tip.Extent("Eine l\xE4ngere Zeile") + 9, rect.Width());
    EXPECT_EQ(2 * tip.GetLineHeight() + 4, rect.Height());
    EXPECT_EQ(CPoint(200, 300), rect.TopLeft());
    EXPECT_TRUE(tip.IsWindowVisible());

    // The computed width stays for the next tip.
    tip.ShowTip("Kurz", -1);
    EXPECT_EQ(tip.Extent("Eine l\xE4ngere Zeile") + 9, WindowRectOf(tip.m_hWnd).Width());
}

TEST_F(TipFixture, GivenWidthWrapsAtBlanks)
{
    // The given width fits "Eins zwei" but not the third word, so the four words wrap onto two
    // lines.
    tip.SetPos(50, 400, tip.Extent("Eins zwei") + 8 + 2, 0);
    tip.ShowTip("Eins zwei drei vier", -1);
    EXPECT_EQ(2 * tip.GetLineHeight() + 4, WindowRectOf(tip.m_hWnd).Height());

    int width = tip.Extent("Eins zw");
    EXPECT_EQ(4, tip.LineEnd("Eins zwei", width));          // back to the blank
    EXPECT_EQ(9, tip.LineEnd("Eins zwei\ndrei", 1000));      // never past the line break
    int cut = tip.LineEnd("Donaudampfschiff", tip.Extent("Donau"));
    EXPECT_EQ(5, cut);                                        // a long word is cut
    // A width of 0 means no limit, so the line ends only at the line break, at index 4.
    int unlimited = 0;
    EXPECT_EQ(4, tip.LineEnd("Eins\nzwei", unlimited));
}

TEST_F(TipFixture, AboveAndRightAnchorOnAButton)
{
    CRect buttonRect = WindowRectOf(button.m_hWnd);
    // With right anchoring, the tip's right edge meets the button's right edge, and the tops line
    // up.
    tip.SetRefCtrl(&button, CTipWnd::eRefRight | CTipWnd::eRightAnchored, 0);
    tip.ShowTip("Rechts", -1);
    CRect rect = WindowRectOf(tip.m_hWnd);
    EXPECT_EQ(buttonRect.right, rect.right);
    EXPECT_EQ(buttonRect.top, rect.top);

    // The button is named here by its id. With eAbove, the tip's bottom meets the button's top, at
    // the button's width.
    tip.SetRefCtrl(2u, CTipWnd::eAbove, -1);
    tip.ShowTip("Oben", -1);
    rect = WindowRectOf(tip.m_hWnd);
    EXPECT_EQ(buttonRect.top, rect.bottom);
    EXPECT_EQ(buttonRect.left, rect.left);
    EXPECT_EQ(buttonRect.Width(), rect.Width());
}

TEST_F(TipFixture, ScreenRightEdgeMovesTheTipLeft)
{
    int screen = ::GetSystemMetrics(SM_CXSCREEN);
    // A tip that would run past the screen's right edge is moved left so that it ends at the edge.
    tip.SetPos(screen - 20, 100, 120, 0);
    tip.ShowTip("Am Rand", -1);
    EXPECT_EQ(screen, WindowRectOf(tip.m_hWnd).right);

    tip.SetPos(30, 100, screen + 50, 0);
    tip.ShowTip("Breiter als der Bildschirm", -1);
    // A tip wider than the screen starts at x = 0.
    EXPECT_EQ(0, WindowRectOf(tip.m_hWnd).left);
}

TEST_F(TipFixture, TimeDecidesShowingAndHiding)
{
    tip.SetPos(10, 10, 0, 0);
    // Time 0 lays the tip out, so it gets a width, but does not show it.
    tip.ShowTip("Ausgelegt", 0);
    EXPECT_FALSE(tip.IsWindowVisible());
    EXPECT_GT(WindowRectOf(tip.m_hWnd).Width(), 9);

    tip.ShowTip("Kurz sichtbar", 300);
    EXPECT_TRUE(tip.IsWindowVisible());
    // With 300 ms, the tip hides by itself within the 3 seconds of message pumping.
    EXPECT_TRUE(PumpUntil([&] { return !tip.IsWindowVisible(); }, 3000));

    tip.ShowTip(CString("Bleibt"), -1);
    // Time -1 keeps the tip visible until HideTip.
    EXPECT_FALSE(PumpUntil([&] { return !tip.IsWindowVisible(); }, 600));
    tip.HideTip();
    EXPECT_FALSE(tip.IsWindowVisible());
}

TEST_F(TipFixture, StringTableTextAndMissingString)
{
    tip.SetPos(10, 10, 0, 0);
    tip.ShowTip((UINT)IDS_TIP_TEXT, -1);
    EXPECT_STREQ("Hinweis aus der Stringtabelle", (const char*)tip.GetText());
    tip.HideTip();
    // An id with no string keeps the previous text and shows nothing.
    tip.ShowTip((UINT)9999, -1);
    EXPECT_STREQ("Hinweis aus der Stringtabelle", (const char*)tip.GetText());
    EXPECT_FALSE(tip.IsWindowVisible());
}

TEST_F(TipFixture, BitmapTipIsAsLargeAsTheBitmapAndItsFrame)
{
    tip.SetPos(40, 50, 0, CTipWnd::eAbove);
    tip.ShowTipBmp((UINT)IDB_TIP_BITMAP, -1);
    CRect rect = WindowRectOf(tip.m_hWnd);
    // The expected size is the bitmap's plus 6 in each direction. With eAbove, the given y becomes
    // the tip's bottom edge.
    EXPECT_EQ(12 + 6, rect.Width());
    EXPECT_EQ(10 + 6, rect.Height());
    EXPECT_EQ(50, rect.bottom);
    EXPECT_TRUE(tip.IsWindowVisible());
    tip.HideTip();

    // A bitmap name that cannot be loaded shows nothing.
    tip.ShowTipBmp("KEIN_BILD", -1);
    EXPECT_FALSE(tip.IsWindowVisible());
}

TEST_F(TipFixture, MoveTipShiftsAVisibleTip)
{
    tip.SetPos(100, 120, 0, 0);
    tip.ShowTip("Wandert", -1);
    tip.MoveTip(15, -7);
    EXPECT_EQ(CPoint(115, 113), WindowRectOf(tip.m_hWnd).TopLeft());
    tip.HideTip();
    // MoveTip on a hidden tip has no effect, so the next showing uses the position from before.
    tip.MoveTip(100, 100);
    tip.ShowTip("Wandert", -1);
    EXPECT_EQ(CPoint(115, 113), WindowRectOf(tip.m_hWnd).TopLeft());
}

TEST_F(TipFixture, FocusGoesBackAndCursorRequestsGoToTheOwner)
{
    tip.SetPos(10, 10, 0, 0);
    tip.ShowTip("Fokus", -1);
    ::SetFocus(edit.m_hWnd);
    ::SetFocus(tip.m_hWnd);
    // The tip does not keep the focus; it goes back to the edit that had it.
    EXPECT_EQ(edit.m_hWnd, ::GetFocus());

    LRESULT handled = ::SendMessageA(tip.m_hWnd, WM_SETCURSOR, (WPARAM)tip.m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(TRUE, handled);
    // The owner's record is awaited while pumping messages, so a hand-over that arrives later is
    // also seen.
    PumpUntil([&] { return !owner.cursorRequests.empty(); }, 1000);
    ASSERT_EQ(1u, owner.cursorRequests.size());
    EXPECT_EQ(tip.m_hWnd, owner.cursorRequests[0].first);
    EXPECT_EQ(MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), owner.cursorRequests[0].second);
}

TEST_F(TipFixture, PaintsBackgroundAndRaisedFrame)
{
    CTipWnd coloured(&owner, RGB(200, 230, 250), RGB(0, 0, 128));
    ASSERT_EQ(1, coloured.Init(1, NULL, -1, NULL, FW_NORMAL));
    coloured.SetPos(10, 10, 80, 0);
    coloured.ShowTip(" ", -1);
    CRect client;
    coloured.GetClientRect(&client);
    HDC window = ::GetDC(coloured.m_hWnd);
    HDC mem = ::CreateCompatibleDC(window);
    HBITMAP bmp = ::CreateCompatibleBitmap(window, client.Width(), client.Height());
    HGDIOBJ old = ::SelectObject(mem, bmp);
    ::SendMessageA(coloured.m_hWnd, WM_PRINTCLIENT, (WPARAM)mem, PRF_CLIENT);
    EXPECT_EQ(RGB(200, 230, 250), ::GetPixel(mem, client.Width() / 2, client.Height() / 2));
    // The pixel at (1,1) must be white, while the middle shows the background colour passed to the
    // constructor.
    EXPECT_EQ(RGB(255, 255, 255), ::GetPixel(mem, 1, 1));
    EXPECT_EQ(RGB(0x7F, 0x7F, 0x00), ::GetPixel(mem, client.Width() - 1, client.Height() / 2));
    ::SelectObject(mem, old);
    ::DeleteObject(bmp);
    ::DeleteDC(mem);
    ::ReleaseDC(coloured.m_hWnd, window);
}
