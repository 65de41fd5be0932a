// CWnd helpers with behaviour of their own: pre-translation along the parent chain,
// owners of modal windows, styles, descendants, centring, window classes, the wait
// cursor, and exceptions in dialog initialisation and painting.
#include <gtest/gtest.h>
#include "WndTestUtil.h"
#include "DialogTestResources.h"
#include <stdexcept>
#include <vector>

namespace {

const UINT WM_BEHAVIOUR_PING = WM_APP + 30;

class CKeyEater : public CWnd {
public:
    std::vector<HWND> m_seen;
    BOOL m_bEat = FALSE;
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN) m_seen.push_back(pMsg->hwnd);
        return m_bEat;
    }
};

TEST(PreTranslateTest, WalkVisitsTheWindowAndItsParentsUpToTheStop)
{
    CTestApp app;
    CKeyEater top;
    ASSERT_TRUE(CreateTopWindow(top));
    CKeyEater middle;
    CKeyEater leaf;
    CRect rc(0, 0, 50, 50);
    ASSERT_TRUE(middle.Create(NULL, "", WS_VISIBLE, rc, &top, 1));
    ASSERT_TRUE(leaf.Create(NULL, "", WS_VISIBLE, rc, &middle, 2));

    MSG msg = {leaf.m_hWnd, WM_KEYDOWN, VK_F2, 0};
    EXPECT_FALSE(CWnd::WalkPreTranslateTree(top.m_hWnd, &msg));
    EXPECT_EQ(1u, leaf.m_seen.size());
    EXPECT_EQ(1u, middle.m_seen.size());
    EXPECT_EQ(1u, top.m_seen.size());

    EXPECT_FALSE(CWnd::WalkPreTranslateTree(middle.m_hWnd, &msg));
    EXPECT_EQ(2u, middle.m_seen.size());
    EXPECT_EQ(1u, top.m_seen.size()); // the walk stopped at middle

    middle.m_bEat = TRUE;
    EXPECT_TRUE(CWnd::WalkPreTranslateTree(top.m_hWnd, &msg));
    EXPECT_EQ(1u, top.m_seen.size()); // eaten below the top
    top.DestroyWindow();
}

// Counts the dialog manager's moves between its controls.
class CTabDialog : public CDialog {
public:
    CTabDialog() : CDialog(IDD_DDX) {}
    int m_nMoves = 0;

protected:
    LRESULT OnNextDlgCtl(WPARAM, LPARAM)
    {
        ++m_nMoves;
        return Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTabDialog, CDialog)
    ON_MESSAGE(WM_NEXTDLGCTL, OnNextDlgCtl)
END_MESSAGE_MAP()

TEST(PreTranslateTest, MessageLoopGivesTabToAModelessDialog)
{
    CTestApp app;
    CTabDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_DDX));
    dlg.ShowWindow(SW_SHOW);
    dlg.SetForegroundWindow();
    CWnd* pName = dlg.GetDlgItem(IDC_NAME);
    dlg.GotoDlgCtrl(pName);
    ASSERT_EQ(pName->m_hWnd, ::GetFocus());
    dlg.m_nMoves = 0;
    pName->PostMessage(WM_KEYDOWN, VK_TAB, 0x000F0001);
    // Other messages, such as broadcasts of other processes, may come first.
    do {
        ASSERT_TRUE(app.PumpMessage());
    } while (app.m_msgCur.message != WM_KEYDOWN);
    EXPECT_EQ(pName->m_hWnd, app.m_msgCur.hwnd);
    // The dialog manager answers the key with a move to the next control. Where the
    // focus lands is not checked: a parallel process taking the foreground for a moment
    // makes the dialog manager start again from the first control.
    EXPECT_EQ(1, dlg.m_nMoves) << "the dialog manager got the key";
    dlg.DestroyWindow();
}

TEST(OwnerTest, GetSafeOwnerFindsTheTopLevelWindowAndDisablesIt)
{
    CTestApp app;
    CWnd main;
    ASSERT_TRUE(CreateTopWindow(main, "Haupt"));
    CWnd child;
    CRect rc(0, 0, 20, 20);
    ASSERT_TRUE(child.Create(NULL, "", WS_VISIBLE, rc, &main, 3));
    app.m_pMainWnd = &main;

    HWND hWndTop = NULL;
    EXPECT_EQ(&main, CWnd::GetSafeOwner(&child, NULL));
    EXPECT_EQ(main.m_hWnd, CWnd::GetSafeOwner_(NULL, NULL)); // no parent: the main window's pop-up

    CWnd popup;
    ASSERT_TRUE(popup.CreateEx(0, AfxRegisterWndClass(0), "Pop", WS_POPUP, 0, 0, 10, 10, main.m_hWnd, NULL));
    EXPECT_EQ(popup.m_hWnd, CWnd::GetSafeOwner_(popup.m_hWnd, &hWndTop));
    EXPECT_EQ(main.m_hWnd, hWndTop); // the owner's top window is disabled for the time of the box
    EXPECT_FALSE(main.IsWindowEnabled());
    main.EnableWindow(TRUE);

    EXPECT_EQ(&main, child.GetTopLevelParent());
    EXPECT_EQ(&main, popup.GetTopLevelParent());
    EXPECT_EQ(&main, popup.GetOwner());
    EXPECT_EQ(&main, child.GetParent());
    app.m_pMainWnd = NULL;
    popup.DestroyWindow();
    main.DestroyWindow();
}

class CPingCounter : public CWnd {
public:
    int m_nPings = 0;

protected:
    LRESULT OnPing(WPARAM, LPARAM)
    {
        ++m_nPings;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPingCounter, CWnd)
    ON_MESSAGE(WM_BEHAVIOUR_PING, OnPing)
END_MESSAGE_MAP()

TEST(DescendantsTest, MessagesReachChildrenAndGrandchildren)
{
    CTestApp app;
    CWnd top;
    ASSERT_TRUE(CreateTopWindow(top));
    CPingCounter child;
    CPingCounter grandchild;
    CRect rc(0, 0, 20, 20);
    ASSERT_TRUE(child.Create(NULL, "", WS_VISIBLE, rc, &top, 10));
    ASSERT_TRUE(grandchild.Create(NULL, "", WS_VISIBLE, rc, &child, 11));

    top.SendMessageToDescendants(WM_BEHAVIOUR_PING);
    EXPECT_EQ(1, child.m_nPings);
    EXPECT_EQ(1, grandchild.m_nPings);
    top.SendMessageToDescendants(WM_BEHAVIOUR_PING, 0, 0, FALSE);
    EXPECT_EQ(2, child.m_nPings);
    EXPECT_EQ(1, grandchild.m_nPings);

    EXPECT_EQ(&grandchild, top.GetDescendantWindow(11));
    EXPECT_EQ(NULL, top.GetDescendantWindow(12));
    top.DestroyWindow();
}

TEST(StyleTest, ModifyStyleChangesOnlyTheGivenBits)
{
    CTestApp app;
    CWnd wnd;
    ASSERT_TRUE(CreateTopWindow(wnd));
    EXPECT_TRUE(wnd.ModifyStyle(WS_MAXIMIZEBOX, WS_VSCROLL, SWP_FRAMECHANGED));
    EXPECT_FALSE(wnd.GetStyle() & WS_MAXIMIZEBOX);
    EXPECT_TRUE(wnd.GetStyle() & WS_VSCROLL);
    EXPECT_TRUE(wnd.GetStyle() & WS_MINIMIZEBOX);
    EXPECT_FALSE(wnd.ModifyStyle(0, WS_VSCROLL)); // nothing to change
    EXPECT_TRUE(wnd.ModifyStyleEx(0, WS_EX_TOOLWINDOW));
    EXPECT_TRUE(wnd.GetExStyle() & WS_EX_TOOLWINDOW);
    wnd.DestroyWindow();
}

TEST(GeometryTest, CenterWindowCentresAChildInItsParent)
{
    CTestApp app;
    CWnd top;
    ASSERT_TRUE(CreateTopWindow(top));
    CWnd child;
    CRect rc(0, 0, 40, 20);
    ASSERT_TRUE(child.Create(NULL, "", WS_VISIBLE, rc, &top, 5));
    child.CenterWindow();
    CRect rcParent;
    top.GetClientRect(&rcParent);
    CRect rcChild;
    child.GetWindowRect(&rcChild);
    top.ScreenToClient(&rcChild);
    EXPECT_EQ((rcParent.Width() - 40) / 2, rcChild.left);
    EXPECT_EQ((rcParent.Height() - 20) / 2, rcChild.top);
    top.DestroyWindow();
}

TEST(WindowClassTest, RegisterWndClassNamesOneClassPerParameterSet)
{
    CTestApp app;
    HCURSOR hArrow = ::LoadCursor(NULL, IDC_ARROW);
    CString strFirst = AfxRegisterWndClass(CS_DBLCLKS, hArrow);
    CString strAgain = AfxRegisterWndClass(CS_DBLCLKS, hArrow);
    CString strOther = AfxRegisterWndClass(CS_HREDRAW, hArrow);
    EXPECT_STREQ((LPCTSTR)strFirst, (LPCTSTR)strAgain);
    EXPECT_STRNE((LPCTSTR)strFirst, (LPCTSTR)strOther);
    WNDCLASS wc = {};
    ASSERT_TRUE(::GetClassInfo(AfxGetInstanceHandle(), strOther, &wc));
    EXPECT_EQ((UINT)CS_HREDRAW, wc.style);
    EXPECT_EQ(hArrow, wc.hCursor);
}

TEST(WaitCursorTest, NestedWaitCursorsRestoreTheCursorAtTheEnd)
{
    CTestApp app;
    HCURSOR hArrow = ::LoadCursor(NULL, IDC_ARROW);
    ::SetCursor(hArrow);
    {
        CWaitCursor outer;
        EXPECT_EQ(::LoadCursor(NULL, IDC_WAIT), ::GetCursor());
        {
            CWaitCursor inner;
        }
        EXPECT_EQ(::LoadCursor(NULL, IDC_WAIT), ::GetCursor()); // still waiting
    }
    EXPECT_EQ(hArrow, ::GetCursor());
}

// ---- exceptions where the system calls us back from its own code -------------------

class CMessageRecordingApp : public CTestApp {
public:
    std::vector<UINT> m_messages;
    LRESULT ProcessWndProcException(CException* e, const MSG* pMsg) override
    {
        m_messages.push_back(pMsg->message);
        return CWinThread::ProcessWndProcException(e, pMsg); // no report
    }
};

class CFailingInitDialog : public CDialog {
public:
    CFailingInitDialog() : CDialog(IDD_DDX) {}

protected:
    BOOL OnInitDialog() override
    {
        PostMessage(WM_COMMAND, IDCANCEL);
        throw std::runtime_error("Initialisierung fehlgeschlagen");
    }
};

TEST(DialogExceptionTest, ExceptionInOnInitDialogIsReportedAndTheDialogRuns)
{
    CMessageRecordingApp app;
    CFailingInitDialog dlg;
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    ASSERT_EQ(1u, app.m_messages.size());
    EXPECT_EQ((UINT)WM_INITDIALOG, app.m_messages[0]);
}

class CFailingPaint : public CWnd {
public:
    int m_nPaints = 0;

protected:
    void OnPaint() override
    {
        ++m_nPaints;
        throw std::runtime_error("Zeichnen fehlgeschlagen");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFailingPaint, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(DialogExceptionTest, FailedPaintValidatesTheWindow)
{
    CMessageRecordingApp app;
    CFailingPaint wnd;
    ASSERT_TRUE(CreateTopWindow(wnd));
    wnd.ShowWindow(SW_SHOWNA);
    wnd.Invalidate();
    wnd.UpdateWindow();
    PumpPending();
    EXPECT_EQ(1, wnd.m_nPaints); // no endless WM_PAINT
    ASSERT_FALSE(app.m_messages.empty());
    EXPECT_EQ((UINT)WM_PAINT, app.m_messages[0]);
    RECT rcUpdate;
    EXPECT_FALSE(::GetUpdateRect(wnd.m_hWnd, &rcUpdate, FALSE));
    wnd.DestroyWindow();
}

} // namespace
