// Frame windows with their control bars: the layout of tool bar, status bar and pane at
// several sizes, the status bar's panes, the tool bar's buttons with their idle update and
// clicks, MDI frames and children, documents, views and the application's templates.
#include <gtest/gtest.h>
#include "WndTestUtil.h"
#include "FrameTestResources.h"

namespace {

class CToolFrame : public CFrameWnd {
public:
    CStatusBar m_status;
    CToolBar m_tools;
    CWnd m_pane;
    int m_nOpened = 0;
    BOOL m_bSaveEnabled = FALSE;

    // The frame with its bars and pane; the first step that fails is reported.
    ::testing::AssertionResult Build(int cx, int cy)
    {
        static const UINT indicators[] = {ID_SEPARATOR, IDS_PANE_LINE, IDS_PANE_MODE};
        if (!Create(NULL, "Rahmen", WS_OVERLAPPEDWINDOW, CRect(0, 0, cx, cy)))
            return ::testing::AssertionFailure() << "frame";
        if (!m_status.Create(this)) return ::testing::AssertionFailure() << "status bar";
        if (!m_status.SetIndicators(indicators, 3)) return ::testing::AssertionFailure() << "indicators";
        if (!m_tools.CreateEx(this)) return ::testing::AssertionFailure() << "tool bar";
        if (!m_tools.LoadToolBar(IDR_FRAME_TOOLS)) return ::testing::AssertionFailure() << "tool bar resource";
        if (!m_pane.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST))
            return ::testing::AssertionFailure() << "pane";
        RecalcLayout();
        return ::testing::AssertionSuccess();
    }

protected:
    void OnOpen() { ++m_nOpened; }
    void OnUpdateSave(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bSaveEnabled); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CToolFrame, CFrameWnd)
    ON_COMMAND(ID_TOOL_OPEN, OnOpen)
    ON_UPDATE_COMMAND_UI(ID_TOOL_SAVE, OnUpdateSave)
END_MESSAGE_MAP()

CString StatusText(const CStatusBar& bar, int nPane)
{
    char text[256] = "";
    ::SendMessage(bar.m_hWnd, SB_GETTEXT, nPane, (LPARAM)text);
    return text;
}

TEST(FrameLayout, BarsAlongTheEdgesAndThePaneInBetweenAtTwoSizes)
{
    CTestApp app;
    CToolFrame frame;
    ASSERT_TRUE(frame.Build(400, 300));
    const SIZE sizes[] = {{400, 300}, {640, 480}};
    for (const SIZE& size : sizes) {
        frame.SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        CRect client;
        frame.GetClientRect(&client);
        int toolHeight = frame.m_tools.CalcFixedLayout(TRUE, TRUE).cy;
        int statusHeight = frame.m_status.CalcFixedLayout(TRUE, TRUE).cy;
        EXPECT_GE(toolHeight, 22) << "a 16x15 image needs a button at least 22 high";
        EXPECT_GT(statusHeight, 10);
        EXPECT_EQ(CRect(0, 0, client.right, toolHeight), RectInParent(frame.m_tools)) << size.cx;
        EXPECT_EQ(CRect(0, client.bottom - statusHeight, client.right, client.bottom), RectInParent(frame.m_status))
            << size.cx;
        EXPECT_EQ(CRect(0, toolHeight, client.right, client.bottom - statusHeight), RectInParent(frame.m_pane))
            << size.cx;
    }
    frame.ShowControlBar(&frame.m_tools, FALSE, FALSE);
    EXPECT_EQ(0, RectInParent(frame.m_pane).top) << "a hidden bar gives its strip to the pane";
    EXPECT_EQ(&frame.m_status, frame.GetControlBar(AFX_IDW_STATUS_BAR));
    EXPECT_EQ(nullptr, frame.GetControlBar(AFX_IDW_PANE_FIRST)) << "the pane is no bar";
    frame.DestroyWindow();
}

TEST(FrameLayout, QueryLeavesTheWindowsWhereTheyAre)
{
    CTestApp app;
    CToolFrame frame;
    ASSERT_TRUE(frame.Build(400, 300));
    CRect before = RectInParent(frame.m_pane);
    CRect client(0, 0, 200, 100);
    CRect rest;
    frame.RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposQuery, &rest, &client);
    int toolHeight = frame.m_tools.CalcFixedLayout(TRUE, TRUE).cy;
    int statusHeight = frame.m_status.CalcFixedLayout(TRUE, TRUE).cy;
    EXPECT_EQ(CRect(0, toolHeight, 200, 100 - statusHeight), rest);
    EXPECT_EQ(before, RectInParent(frame.m_pane));
    frame.DestroyWindow();
}

TEST(StatusBar, PanesFromIndicatorsAndTexts)
{
    CTestApp app;
    CToolFrame frame;
    ASSERT_TRUE(frame.Build(400, 300));
    CStatusBar& bar = frame.m_status;
    EXPECT_EQ(CBRS_BOTTOM, (int)bar.GetBarStyle());
    EXPECT_EQ(0u, bar.GetStyle() & CBRS_ALIGN_BOTTOM) << "the bar style stays out of the window style";
    int rights[4] = {};
    ASSERT_EQ(3, (int)::SendMessage(bar.m_hWnd, SB_GETPARTS, 4, (LPARAM)rights));
    CRect client;
    bar.GetClientRect(&client);
    EXPECT_EQ(client.right, rights[2]) << "the first pane stretches, the others keep their widths";
    EXPECT_STREQ("Zeile 9999", StatusText(bar, 1));
    EXPECT_STREQ("\xDC" "B", StatusText(bar, 2)); // "ÜB" in code page 1252
    EXPECT_EQ(2, bar.CommandToIndex(IDS_PANE_MODE));
    EXPECT_EQ((UINT)IDS_PANE_LINE, bar.GetItemID(1));

    EXPECT_TRUE(bar.SetPaneText(0, "Bereit"));
    EXPECT_STREQ("Bereit", StatusText(bar, 0));
    EXPECT_STREQ("Bereit", bar.GetPaneText(0));
    frame.SetMessageText("Fertig");
    EXPECT_STREQ("Fertig", StatusText(bar, 0));
    EXPECT_FALSE(bar.SetPaneText(3, "zu weit"));

    bar.SetPaneInfo(1, IDS_PANE_LINE, SBPS_NORMAL, 100);
    ASSERT_EQ(3, (int)::SendMessage(bar.m_hWnd, SB_GETPARTS, 4, (LPARAM)rights));
    EXPECT_EQ(rights[0] + 108, rights[1]) << "the text width and the pane's margins";
    EXPECT_STREQ("Zeile 9999", StatusText(bar, 1)) << "the text stays with the new widths";
    frame.DestroyWindow();
}

TEST(ToolBar, ButtonsFromTheToolBarResource)
{
    CTestApp app;
    CToolFrame frame;
    ASSERT_TRUE(frame.Build(400, 300));
    CToolBar& bar = frame.m_tools;
    ASSERT_EQ(3, (int)::SendMessage(bar.m_hWnd, TB_BUTTONCOUNT, 0, 0));
    TBBUTTON button = {};
    ASSERT_TRUE(::SendMessage(bar.m_hWnd, TB_GETBUTTON, 1, (LPARAM)&button));
    EXPECT_TRUE(button.fsStyle & TBSTYLE_SEP);
    EXPECT_EQ(0, button.idCommand);
    ASSERT_TRUE(::SendMessage(bar.m_hWnd, TB_GETBUTTON, 2, (LPARAM)&button));
    EXPECT_EQ(ID_TOOL_SAVE, button.idCommand);
    EXPECT_EQ(1, button.iBitmap) << "images are taken in order, separators take none";
    EXPECT_EQ(2, bar.CommandToIndex(ID_TOOL_SAVE));
    EXPECT_EQ((UINT)ID_TOOL_OPEN, bar.GetItemID(0));
    EXPECT_TRUE(bar.GetStyle() & TBSTYLE_FLAT);
    EXPECT_EQ((UINT)TBSTYLE_SEP, LOWORD(bar.GetButtonStyle(1)));
    bar.SetButtonStyle(0, MAKELONG(TBSTYLE_BUTTON, TBSTATE_ENABLED | TBSTATE_CHECKED));
    EXPECT_TRUE(::SendMessage(bar.m_hWnd, TB_ISBUTTONCHECKED, ID_TOOL_OPEN, 0));
    frame.DestroyWindow();
}

TEST(ToolBar, IdleUpdateThroughTheFrameAndClicksAsCommands)
{
    CTestApp app;
    CToolFrame frame;
    ASSERT_TRUE(frame.Build(400, 300));
    frame.ShowWindow(SW_SHOWNOACTIVATE);
    app.m_pMainWnd = &frame;
    HWND hBar = frame.m_tools.m_hWnd;
    app.OnIdle(0);
    EXPECT_TRUE(::SendMessage(hBar, TB_ISBUTTONENABLED, ID_TOOL_OPEN, 0)) << "a command with a handler";
    EXPECT_FALSE(::SendMessage(hBar, TB_ISBUTTONENABLED, ID_TOOL_SAVE, 0)) << "its update handler disables it";
    frame.m_bSaveEnabled = TRUE;
    app.OnIdle(0);
    EXPECT_TRUE(::SendMessage(hBar, TB_ISBUTTONENABLED, ID_TOOL_SAVE, 0));

    CRect rc;
    frame.m_tools.GetItemRect(0, &rc);
    LPARAM at = MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y);
    ::SendMessage(hBar, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessage(hBar, WM_LBUTTONUP, 0, at);
    PumpPending();
    EXPECT_EQ(1, frame.m_nOpened) << "the click reaches the frame's command handler";
    app.m_pMainWnd = NULL;
    frame.DestroyWindow();
}

TEST(MdiFrame, ClientBesideTheBarsAndChildrenInIt)
{
    CTestApp app;
    CMDIFrameWnd main;
    ASSERT_TRUE(main.Create(NULL, "Hauptfenster", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
    ASSERT_NE((HWND)NULL, main.m_hWndMDIClient);
    EXPECT_EQ(AFX_IDW_PANE_FIRST, ::GetDlgCtrlID(main.m_hWndMDIClient));
    CStatusBar status;
    ASSERT_TRUE(status.Create(&main));
    main.RecalcLayout();
    CRect client, mdi;
    main.GetClientRect(&client);
    ::GetWindowRect(main.m_hWndMDIClient, &mdi);
    main.ScreenToClient(&mdi);
    EXPECT_EQ(CRect(0, 0, client.right, client.bottom - status.CalcFixedLayout(TRUE, TRUE).cy), mdi);

    CMDIChildWnd first, second;
    ASSERT_TRUE(first.Create(NULL, "Eins", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, &main));
    ASSERT_TRUE(second.Create(NULL, "Zwei", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, &main));
    EXPECT_EQ(main.m_hWndMDIClient, ::GetParent(first.m_hWnd));
    EXPECT_EQ(&main, first.GetMDIFrame());
    EXPECT_EQ(&second, main.MDIGetActive());
    CWnd inner;
    ASSERT_TRUE(inner.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &first, AFX_IDW_PANE_FIRST));
    EXPECT_EQ(&first, inner.GetParentFrame());
    EXPECT_EQ(&main, first.GetParentFrame()) << "the MDI client is no frame";

    HWND hSecond = second.m_hWnd;
    second.MDIDestroy();
    EXPECT_FALSE(::IsWindow(hSecond));
    EXPECT_EQ((HWND)NULL, second.m_hWnd);
    EXPECT_EQ(&first, main.MDIGetActive());
    main.DestroyWindow();
}

class CCountedTemplate : public CDocTemplate {
public:
    explicit CCountedTemplate(int* pDeleted) : CDocTemplate(1), m_pDeleted(pDeleted) {}
    ~CCountedTemplate() override { ++*m_pDeleted; }

private:
    int* m_pDeleted;
};

TEST(Documents, TemplatesDocumentsAndViewsKeepTheirLists)
{
    CDocTemplate templ(7);
    CDocument first, second;
    templ.AddDocument(&first);
    templ.AddDocument(&second);
    templ.AddDocument(&first); // once only
    POSITION pos = templ.GetFirstDocPosition();
    EXPECT_EQ(&first, templ.GetNextDoc(pos));
    EXPECT_EQ(&second, templ.GetNextDoc(pos));
    EXPECT_EQ(nullptr, pos);
    EXPECT_EQ(&templ, first.GetDocTemplate());

    CView view;
    first.AddView(&view);
    EXPECT_EQ(&first, view.GetDocument());
    second.AddView(&view);
    EXPECT_EQ(&second, view.GetDocument()) << "a view belongs to one document";
    EXPECT_EQ(nullptr, first.GetFirstViewPosition());
    {
        CDocument passing;
        templ.AddDocument(&passing);
        passing.AddView(&view);
    }
    EXPECT_EQ(nullptr, view.GetDocument()) << "a document going lets its views go";
    pos = templ.GetFirstDocPosition();
    templ.GetNextDoc(pos);
    templ.GetNextDoc(pos);
    EXPECT_EQ(nullptr, pos) << "and leaves its template";
}

TEST(Documents, TheApplicationKeepsItsTemplatesInOrderAndDeletesThem)
{
    int deleted = 0;
    {
        CTestApp app;
        EXPECT_EQ(nullptr, app.GetFirstDocTemplatePosition());
        CDocTemplate* pFirst = new CCountedTemplate(&deleted);
        CDocTemplate* pSecond = new CCountedTemplate(&deleted);
        app.AddDocTemplate(pFirst);
        app.AddDocTemplate(pSecond);
        POSITION pos = app.GetFirstDocTemplatePosition();
        EXPECT_EQ(pFirst, app.GetNextDocTemplate(pos));
        EXPECT_EQ(pSecond, app.GetNextDocTemplate(pos));
        EXPECT_EQ(nullptr, pos);
    }
    EXPECT_EQ(2, deleted);
}

} // namespace
