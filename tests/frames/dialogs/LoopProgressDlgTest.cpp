// The waiting dialog in a caller's loop: modal state, Cancel by a click and by Escape, the
// show delay and show time driven by the dialog's own timer messages, self-deletion, texts.
#include "FramesHost.h"
#include "frames/dialogs/LoopProgressDlg.h"
#include "PixelCanvas.h"

#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

int g_destroyed = 0;

// The cells of the host's strip STRIP7, in column order.
const COLORREF kStripColours[7] = {RGB(200, 0, 0),   RGB(0, 160, 0),  RGB(0, 0, 200), RGB(200, 200, 0),
                                   RGB(0, 200, 200), RGB(120, 60, 0), RGB(60, 0, 120)};
const int kCell = 10;

// Poisons its memory instead of freeing it, so that a use after deletion reads garbage.
class PoisonedProgressDlg : public CLoopProgressDlg {
public:
    explicit PoisonedProgressDlg(CWnd* parent) : CLoopProgressDlg(parent) {}
    virtual ~PoisonedProgressDlg() { g_destroyed++; }
    static void operator delete(void* p) { memset(p, 0xDD, sizeof(PoisonedProgressDlg)); }
};

class LoopProgressDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LPCTSTR cls = AfxRegisterWndClass(0);
        ASSERT_TRUE(m_owner.CreateEx(0, cls, "Besitzer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 400, NULL, NULL));
        theApp.m_pMainWnd = &m_owner;
    }
    void TearDown() override
    {
        if (m_dialog.GetSafeHwnd() != NULL) m_dialog.DestroyWindow();
        theApp.m_pMainWnd = NULL;
        m_owner.DestroyWindow();
    }
    void Open(int delay = 0, int showTime = 0)
    {
        m_dialog.SetTiming(delay, showTime, 200);
        ASSERT_TRUE(m_dialog.Create(&m_owner));
        if (delay <= 0) m_dialog.ShowWindow(SW_SHOW);
    }
    HWND Item(int id) { return ::GetDlgItem(m_dialog.m_hWnd, id); }
    // The colour in the middle of the picture button as it paints itself now.
    COLORREF PictureColour()
    {
        CBmpTextButton& picture = m_dialog.GetPictureButton();
        CRect client;
        picture.GetClientRect(&client);
        PixelCanvas canvas(client.Width(), client.Height(), RGB(1, 1, 1));
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_BUTTON;
        dis.CtlID = 105;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.hwndItem = picture.m_hWnd;
        dis.hDC = canvas.dc();
        dis.rcItem = client;
        picture.DrawItem(&dis);
        return canvas.at(client.Width() / 2, client.Height() / 2);
    }
    // One tick of the picture button's animation timer.
    void AnimationTick() { m_dialog.GetPictureButton().SendMessage(WM_TIMER, 1); }
    // A left click at a screen point, as the captured dialog receives it.
    void ClickAt(CPoint point)
    {
        m_dialog.ScreenToClient(&point);
        m_dialog.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        m_dialog.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }
    CRect WindowRect()
    {
        CRect rc;
        m_dialog.GetWindowRect(&rc);
        return rc;
    }

    CWnd m_owner;
    CLoopProgressDlg m_dialog{&m_owner};
};

TEST_F(LoopProgressDlgTest, OwnerDisabledAndMouseCapturedWhileRunning)
{
    Open();
    EXPECT_TRUE(m_dialog.IsModal());
    EXPECT_FALSE(::IsWindowEnabled(m_owner.m_hWnd));
    EXPECT_EQ(m_dialog.m_hWnd, ::GetCapture());
    EXPECT_EQ(Item(IDCANCEL), ::GetFocus());
    HWND hwnd = m_dialog.m_hWnd;
    m_dialog.DestroyWindow();
    EXPECT_TRUE(::IsWindowEnabled(m_owner.m_hWnd));
    EXPECT_NE(hwnd, ::GetCapture());
}

TEST_F(LoopProgressDlgTest, ClickOnCancelReachesTheButtonDespiteTheCapture)
{
    Open();
    for (int i = 0; i < 3; i++) {
        m_dialog.IncrementProgress(1);
        EXPECT_FALSE(m_dialog.IsCancelled());
    }
    CRect cancel;
    ::GetWindowRect(Item(IDCANCEL), &cancel);
    ClickAt(cancel.CenterPoint());
    m_dialog.IncrementProgress(1);
    EXPECT_TRUE(m_dialog.IsCancelled());
    EXPECT_TRUE(::IsWindowVisible(m_dialog.m_hWnd)) << "Cancel does not close the dialog";
    EXPECT_EQ(m_dialog.m_hWnd, ::GetCapture()) << "capture taken again";
    EXPECT_EQ(4, m_dialog.GetProgress());
}

// Pressed on Cancel, the button holds the mouse; released beside it, no Cancel, and the
// dialog takes the mouse back so that the windows under it get no clicks.
TEST_F(LoopProgressDlgTest, PressOnCancelReleasedBesideItGivesTheMouseBackToTheDialog)
{
    Open();
    HWND cancel = Item(IDCANCEL);
    CRect rc;
    ::GetWindowRect(cancel, &rc);
    CPoint down = rc.CenterPoint();
    m_dialog.ScreenToClient(&down);
    m_dialog.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(down.x, down.y));
    EXPECT_FALSE(m_dialog.IsCancelled());
    EXPECT_EQ(cancel, ::GetCapture()) << "the pressed button holds the mouse";
    ::PostMessageA(cancel, WM_LBUTTONUP, 0, MAKELPARAM(rc.Width() + 30, rc.Height() + 30));
    EXPECT_FALSE(m_dialog.IsCancelled());
    EXPECT_EQ(m_dialog.m_hWnd, ::GetCapture());
}

// A child window (a wizard page) given as the parent: its top-level window (the sheet) is
// the one disabled.
TEST_F(LoopProgressDlgTest, AChildWindowAsParentDisablesItsTopLevelWindow)
{
    CWnd page;
    ASSERT_TRUE(page.CreateEx(0, AfxRegisterWndClass(0), "Seite", WS_CHILD | WS_VISIBLE, 10, 10, 200, 150,
                              m_owner.m_hWnd, (HMENU)1));
    CLoopProgressDlg dialog(&page);
    ASSERT_TRUE(dialog.Create(&page));
    EXPECT_FALSE(::IsWindowEnabled(m_owner.m_hWnd));
    dialog.DestroyWindow();
    EXPECT_TRUE(::IsWindowEnabled(m_owner.m_hWnd));
    EXPECT_TRUE(::IsWindowEnabled(page.m_hWnd));
}

// An inner waiting dialog inside an outer one, with the main window or no window as its
// parent: when it ends, the main window stays disabled and the outer dialog holds the mouse.
TEST_F(LoopProgressDlgTest, AnInnerWaitingDialogGivesBackWhatItFound)
{
    Open();
    for (CWnd* parent : {static_cast<CWnd*>(&m_owner), static_cast<CWnd*>(NULL)}) {
        CLoopProgressDlg inner(parent);
        ASSERT_TRUE(inner.Create(parent));
        EXPECT_EQ(inner.m_hWnd, ::GetCapture());
        EXPECT_FALSE(inner.IsCancelled());
        inner.DestroyWindow();
        EXPECT_FALSE(::IsWindowEnabled(m_owner.m_hWnd)) << (parent != NULL ? "main window" : "no window");
        EXPECT_EQ(m_dialog.m_hWnd, ::GetCapture()) << (parent != NULL ? "main window" : "no window");
    }
    m_dialog.DestroyWindow();
    EXPECT_TRUE(::IsWindowEnabled(m_owner.m_hWnd));
}

// A window of the owner held the mouse for a drag when the operation started (it lost it to
// the dialog, and the button went up meanwhile): it does not get the mouse back unasked.
TEST_F(LoopProgressDlgTest, AWindowThatLostTheMouseToTheDialogDoesNotGetItBack)
{
    CWnd grid;
    ASSERT_TRUE(grid.CreateEx(0, AfxRegisterWndClass(0), "Raster", WS_CHILD | WS_VISIBLE, 10, 10, 200, 150,
                              m_owner.m_hWnd, (HMENU)1));
    grid.SetCapture();
    Open();
    EXPECT_EQ(m_dialog.m_hWnd, ::GetCapture());
    m_dialog.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
    EXPECT_FALSE(m_dialog.IsCancelled());
    m_dialog.DestroyWindow();
    EXPECT_NE(grid.m_hWnd, ::GetCapture());
    grid.DestroyWindow();
}

// A modal dialog disabled the main window before the waiting dialog came: it stays disabled.
TEST_F(LoopProgressDlgTest, AnOwnerDisabledBeforeStaysDisabled)
{
    m_owner.EnableWindow(FALSE);
    Open();
    m_dialog.DestroyWindow();
    EXPECT_FALSE(::IsWindowEnabled(m_owner.m_hWnd));
}

// The caller's loop left by an exception: the dialog goes with its object and takes the
// modal state with it.
TEST_F(LoopProgressDlgTest, ALoopLeftByAnExceptionLeavesTheOwnerEnabled)
{
    try {
        CLoopProgressDlg dialog(&m_owner);
        ASSERT_TRUE(dialog.Create(&m_owner));
        dialog.IncrementProgress(1);
        ASSERT_FALSE(::IsWindowEnabled(m_owner.m_hWnd));
        throw std::runtime_error("Schritt fehlgeschlagen");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(::IsWindowEnabled(m_owner.m_hWnd));
    EXPECT_EQ((HWND)NULL, ::GetCapture());
}

TEST_F(LoopProgressDlgTest, TheOperationStopsWhenItsOwnerIsClosedUnderIt)
{
    Open();
    EXPECT_FALSE(m_dialog.IsCancelled());
    m_owner.PostMessage(WM_CLOSE);
    EXPECT_TRUE(m_dialog.IsCancelled());
    EXPECT_FALSE(::IsWindow(m_owner.m_hWnd));
    m_dialog.IncrementProgress(1);
    EXPECT_TRUE(m_dialog.IsCancelled());
}

TEST_F(LoopProgressDlgTest, TheOperationStopsOnQuitAndTheQuitStaysForTheOuterLoop)
{
    Open();
    ::PostQuitMessage(7);
    EXPECT_TRUE(m_dialog.IsCancelled());
    MSG msg;
    ASSERT_TRUE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(7u, msg.wParam);
}

TEST_F(LoopProgressDlgTest, ClickBesideCancelDoesNothing)
{
    Open();
    CRect window = WindowRect();
    ClickAt(CPoint(window.left + 10, window.bottom - 5));
    EXPECT_FALSE(m_dialog.IsCancelled());
}

TEST_F(LoopProgressDlgTest, EscapeCancels)
{
    Open();
    HWND focus = ::GetFocus();
    ASSERT_NE((HWND)NULL, focus);
    ::PostMessageA(focus, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    ::PostMessageA(focus, WM_KEYUP, VK_ESCAPE, 0xC0010001);
    EXPECT_TRUE(m_dialog.IsCancelled());
}

TEST_F(LoopProgressDlgTest, ShowDelayAndShowTimeFollowTheTimers)
{
    Open(60000, 30000); // long enough that only the messages sent here drive the timers
    EXPECT_FALSE(::IsWindowVisible(m_dialog.m_hWnd)) << "hidden during the delay";
    EXPECT_EQ(CBaseProgressDlg::TimerDelay, m_dialog.GetRunningTimer());
    EXPECT_FALSE(::IsWindowEnabled(m_owner.m_hWnd)) << "owner disabled already";
    m_dialog.SendMessage(WM_TIMER, CBaseProgressDlg::TimerDelay);
    EXPECT_TRUE(::IsWindowVisible(m_dialog.m_hWnd));
    EXPECT_EQ(CBaseProgressDlg::TimerShowTime, m_dialog.GetRunningTimer());
    m_dialog.SendMessage(WM_TIMER, CBaseProgressDlg::TimerShowTime);
    EXPECT_FALSE(::IsWindowVisible(m_dialog.m_hWnd));
    EXPECT_TRUE(::IsWindow(m_dialog.m_hWnd)) << "without the self-delete style the window stays";
    EXPECT_EQ(0, m_dialog.GetRunningTimer());
}

TEST_F(LoopProgressDlgTest, LoopShorterThanTheDelayNeverShowsTheDialog)
{
    Open(60000, 0); // the loop ends long before the delay, however slow the machine
    for (int i = 0; i < 20; i++) {
        m_dialog.IncrementProgress(1);
        ASSERT_FALSE(m_dialog.IsCancelled());
    }
    EXPECT_FALSE(::IsWindowVisible(m_dialog.m_hWnd));
    m_dialog.DestroyWindow();
    EXPECT_TRUE(::IsWindowEnabled(m_owner.m_hWnd));
}

// The documented loop: the show time ends while the loop pumps; the loop learns that the
// dialog ended and the object answers until the thread is idle again.
TEST_F(LoopProgressDlgTest, SelfDeletingDialogEndsTheCallersLoopAndGoesAtIdleTime)
{
    g_destroyed = 0;
    PoisonedProgressDlg* dialog = new PoisonedProgressDlg(&m_owner);
    dialog->SetDlgStyle(dialog->GetDlgStyle() | CBaseProgressDlg::StyleSelfDelete);
    dialog->SetTiming(0, 100, 200);
    ASSERT_TRUE(dialog->Create(&m_owner));
    HWND hwnd = dialog->m_hWnd;
    EXPECT_EQ(CBaseProgressDlg::TimerShowTime, dialog->GetRunningTimer());
    int rounds = 0;
    while (!dialog->IsCancelled() && rounds < 20000) {
        ::Sleep(1);
        dialog->IncrementProgress(1);
        ++rounds;
    }
    EXPECT_LT(rounds, 20000);
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_TRUE(::IsWindowEnabled(m_owner.m_hWnd));
    EXPECT_EQ(0, g_destroyed);
    dialog->IncrementProgress(1);
    EXPECT_EQ(1, dialog->IsCancelled());
    ASSERT_NE(AfxGetThread(), nullptr);
    AfxGetThread()->OnIdle(0);
    AfxGetThread()->OnIdle(1);
    EXPECT_EQ(1, g_destroyed);
}

TEST_F(LoopProgressDlgTest, TextLinesGrowTheDialogAndUnchangedTextsKeepIt)
{
    Open();
    ASSERT_EQ(1, m_dialog.SetText("Lese Daten", 1, 0));
    CRect one = WindowRect();
    ASSERT_EQ(1, m_dialog.SetText("Zeile 2", 1, 1));
    CRect two = WindowRect();
    EXPECT_GT(two.Height(), one.Height());
    EXPECT_EQ(2, m_dialog.GetTextCount());
    char text[256] = "";
    ::GetWindowTextA(Item(101), text, sizeof(text));
    EXPECT_STREQ("Lese Daten\n\nZeile 2\n", text) << "blank line between lines (style 2)";
    m_dialog.SetWindowPos(NULL, 0, 0, two.Width(), two.Height() + 40, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(1, m_dialog.SetText("Zeile 2", 1, 1));
    EXPECT_EQ(two.Height() + 40, WindowRect().Height()) << "the same text again does not lay out";
    EXPECT_EQ(1, m_dialog.SetText("rechts", 0, 0));
    ::GetWindowTextA(Item(102), text, sizeof(text));
    EXPECT_STREQ("rechts\n\n\n", text);
    m_dialog.SetTextCount(0);
    EXPECT_EQ(1, m_dialog.GetTextCount());
}

TEST_F(LoopProgressDlgTest, StyleShowsAndHidesColumnPictureAndCancel)
{
    Open();
    struct Case {
        DWORD style;
        bool right, cancel, picture;
    } cases[] = {
        {15, true, true, true},
        {0, false, false, false},
        {CBaseProgressDlg::StyleCancel, false, true, false},
        {CBaseProgressDlg::StyleRightColumn | CBaseProgressDlg::StylePicture, true, false, true},
    };
    for (const Case& c : cases) {
        m_dialog.SetDlgStyle(c.style);
        EXPECT_EQ(c.right, ::IsWindowVisible(Item(102)) != 0) << c.style;
        EXPECT_EQ(c.cancel, ::IsWindowVisible(Item(IDCANCEL)) != 0) << c.style;
        EXPECT_EQ(c.picture, ::IsWindowVisible(Item(105)) != 0) << c.style;
    }
    m_dialog.SetDlgStyle(0);
    CRect left;
    ::GetWindowRect(Item(101), &left);
    CRect client;
    m_dialog.GetClientRect(&client);
    m_dialog.ClientToScreen(&client);
    EXPECT_EQ(client.right - 4, left.right) << "one column reaches to 4 pixels before the edge";
}

TEST_F(LoopProgressDlgTest, MissingAviResourceIsTreatedAsBitmapName)
{
    Open();
    EXPECT_EQ(0, m_dialog.SetPicture("STRIP7", 1, NULL)) << "no AVI of that name: the bitmap of that name";
    EXPECT_EQ(nullptr, m_dialog.GetAnimateCtrl());
    ASSERT_EQ(Item(105), m_dialog.GetPictureButton().m_hWnd);
    EXPECT_EQ(7 * kCell, m_dialog.GetPictureButton().GetBitmapInfo()->bmWidth);
    EXPECT_EQ(kStripColours[3], PictureColour());
}

TEST_F(LoopProgressDlgTest, AnimatedStripRunsOverItsSevenColumnsWhileTheLoopCounts)
{
    m_dialog.SetDlgStyle(m_dialog.GetDlgStyle() | CBaseProgressDlg::StyleAnimated);
    Open();
    m_dialog.SetTiming(0, 0, 60000); // only the ticks sent here move the strip
    EXPECT_EQ(0, m_dialog.SetPicture("STRIP7", 0, NULL));
    CBmpTextButton& picture = m_dialog.GetPictureButton();
    ASSERT_EQ(7, picture.GetBitmapColumns());
    CRect cell;
    ::GetClientRect(Item(105), &cell);
    EXPECT_EQ(CSize(kCell, kCell), cell.Size()) << "the button is one cell of the strip";
    EXPECT_EQ(kStripColours[0], PictureColour());
    EXPECT_FALSE(picture.IsAnimating()) << "nothing moves before the loop counts";

    m_dialog.IncrementProgress(1);
    ASSERT_TRUE(picture.IsAnimating());
    std::vector<COLORREF> shown{PictureColour()};
    for (int tick = 0; tick < 7; tick++) {
        AnimationTick();
        shown.push_back(PictureColour());
    }
    const std::vector<COLORREF> expected{kStripColours[1], kStripColours[2], kStripColours[3], kStripColours[4],
                                         kStripColours[5], kStripColours[6], kStripColours[0], kStripColours[1]};
    EXPECT_EQ(expected, shown);
    m_dialog.IncrementProgress(1);
    EXPECT_EQ(kStripColours[1], PictureColour()) << "later counts do not restart the strip";

    m_dialog.ResetProgress();
    EXPECT_FALSE(picture.IsAnimating());
    EXPECT_EQ(kStripColours[0], PictureColour()) << "a stopped strip shows its first cell";
    m_dialog.IncrementProgress(1);
    EXPECT_TRUE(picture.IsAnimating()) << "the first count after a reset starts it again";
}

TEST_F(LoopProgressDlgTest, StripWithoutTheAnimatedStyleStandsStill)
{
    m_dialog.SetDlgStyle(m_dialog.GetDlgStyle() | CBaseProgressDlg::StyleAnimated);
    Open();
    m_dialog.SetTiming(0, 0, 60000);
    m_dialog.SetPicture("STRIP7", 0, NULL);
    m_dialog.IncrementProgress(1);
    CBmpTextButton& picture = m_dialog.GetPictureButton();
    ASSERT_TRUE(picture.IsAnimating());

    m_dialog.SetDlgStyle(m_dialog.GetDlgStyle() & ~CBaseProgressDlg::StyleAnimated);
    EXPECT_FALSE(picture.IsAnimating());
    EXPECT_EQ(1, picture.GetBitmapColumns());
    CRect whole;
    ::GetClientRect(Item(105), &whole);
    EXPECT_EQ(CSize(7 * kCell, kCell), whole.Size()) << "one column: the whole strip is the picture";
    m_dialog.ResetProgress();
    m_dialog.IncrementProgress(1);
    EXPECT_FALSE(picture.IsAnimating());
    AnimationTick();
    EXPECT_EQ(kStripColours[3], PictureColour()) << "the middle of the whole strip, unmoved";
}

} // namespace
