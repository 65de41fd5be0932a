// The window procedure: handle maps, exceptions kept inside the procedure, objects
// attached by class procedures and by the creation hook.
#include <gtest/gtest.h>
#include "WndTestUtil.h"
#include "DialogTestResources.h"
#include "MessageBoxCatcher.h"
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const UINT WM_THROW_FRAMEWORK = WM_APP + 10;
const UINT WM_THROW_STD = WM_APP + 11;
const UINT WM_THROW_OTHER = WM_APP + 12;

// Records what ProcessWndProcException received instead of reporting it.
class CRecordingApp : public CTestApp {
public:
    int m_nCalls = 0;
    UINT m_nMessage = 0;
    std::string m_strError;
    BOOL m_bWasUserException = FALSE;

    LRESULT ProcessWndProcException(CException* e, const MSG* pMsg) override
    {
        ++m_nCalls;
        m_nMessage = pMsg->message;
        char szError[256] = "";
        e->GetErrorMessage(szError, sizeof(szError));
        m_strError = szError;
        m_bWasUserException = e->IsKindOf(RUNTIME_CLASS(CUserException));
        return CWinApp::ProcessWndProcException(e, pMsg);
    }
};

class CThrowingWnd : public CWnd {
public:
    BOOL m_bThrowOnCreate = FALSE;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override
    {
        if (m_bThrowOnCreate) AfxThrowUserException();
        return CWnd::OnCreate(lpCreateStruct);
    }
    LRESULT OnThrowFramework(WPARAM, LPARAM)
    {
        AfxThrowUserException();
    }
    LRESULT OnThrowStd(WPARAM, LPARAM) { throw std::runtime_error("Datei fehlt"); }
    LRESULT OnThrowOther(WPARAM, LPARAM) { throw 42; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
    ON_WM_CREATE()
    ON_MESSAGE(WM_THROW_FRAMEWORK, OnThrowFramework)
    ON_MESSAGE(WM_THROW_STD, OnThrowStd)
    ON_MESSAGE(WM_THROW_OTHER, OnThrowOther)
END_MESSAGE_MAP()

TEST(WndExceptionTest, EveryKindOfExceptionReachesProcessWndProcException)
{
    CRecordingApp app;
    CThrowingWnd wnd;
    ASSERT_TRUE(CreateTopWindow(wnd));

    wnd.SendMessage(WM_THROW_FRAMEWORK);
    EXPECT_EQ(1, app.m_nCalls);
    EXPECT_EQ(WM_THROW_FRAMEWORK, app.m_nMessage);
    EXPECT_TRUE(app.m_bWasUserException);

    MessageBoxCatcher catcher(IDOK);
    wnd.SendMessage(WM_THROW_STD);
    EXPECT_EQ(2, app.m_nCalls);
    EXPECT_EQ("Datei fehlt", app.m_strError);
    ASSERT_EQ(1u, catcher.Count());
    EXPECT_EQ("Datei fehlt", catcher.Last().text);
    EXPECT_EQ("WndTestApp", catcher.Last().caption);

    wnd.PostMessage(WM_THROW_OTHER); // through the message loop as well
    PumpPending();
    EXPECT_EQ(3, app.m_nCalls);
    EXPECT_EQ(WM_THROW_OTHER, app.m_nMessage);
    EXPECT_EQ(2u, catcher.Count());

    EXPECT_TRUE(::IsWindow(wnd.m_hWnd)); // the window and the process live on
    wnd.DestroyWindow();
}

TEST(WndExceptionTest, ExceptionInWmCreateFailsTheCreation)
{
    CRecordingApp app;
    CThrowingWnd wnd;
    wnd.m_bThrowOnCreate = TRUE;
    EXPECT_FALSE(CreateTopWindow(wnd));
    EXPECT_EQ(1, app.m_nCalls);
    EXPECT_EQ((UINT)WM_CREATE, app.m_nMessage);
    EXPECT_EQ(NULL, wnd.m_hWnd);
}

const UINT WM_NOTE_DEPTH = WM_APP + 13;
const UINT WM_SEND_NOTE = WM_APP + 14;
const UINT WM_PUMP_NOTE = WM_APP + 15;

// Notes the window-procedure depth in its handlers: of a message it sends itself, and of one it
// posts itself and a loop of its own handles.
class CDepthWnd : public CWnd {
public:
    std::vector<int> m_depths;

protected:
    LRESULT OnNoteDepth(WPARAM, LPARAM)
    {
        m_depths.push_back(AfxGetWndProcDepth());
        return 0;
    }
    LRESULT OnSendNote(WPARAM, LPARAM)
    {
        OnNoteDepth(0, 0);
        SendMessage(WM_NOTE_DEPTH);
        return OnNoteDepth(0, 0);
    }
    LRESULT OnPumpNote(WPARAM, LPARAM)
    {
        OnNoteDepth(0, 0);
        PostMessage(WM_NOTE_DEPTH);
        MSG msg;
        while (::PeekMessageA(&msg, m_hWnd, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
        return OnNoteDepth(0, 0);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDepthWnd, CWnd)
    ON_MESSAGE(WM_NOTE_DEPTH, OnNoteDepth)
    ON_MESSAGE(WM_SEND_NOTE, OnSendNote)
    ON_MESSAGE(WM_PUMP_NOTE, OnPumpNote)
END_MESSAGE_MAP()

TEST(WndProcDepthTest, AMessageHandledInsideAHandlerRunsOneDeeperAndAnExceptionLeavesNoDepth)
{
    CRecordingApp app;
    CDepthWnd wnd;
    ASSERT_TRUE(CreateTopWindow(wnd));
    EXPECT_EQ(0, AfxGetWndProcDepth());
    wnd.SendMessage(WM_SEND_NOTE);
    EXPECT_EQ((std::vector<int>{1, 2, 1}), wnd.m_depths);
    wnd.m_depths.clear();
    wnd.SendMessage(WM_PUMP_NOTE);
    EXPECT_EQ((std::vector<int>{1, 2, 1}), wnd.m_depths);
    wnd.DestroyWindow();
    CThrowingWnd throwing;
    ASSERT_TRUE(CreateTopWindow(throwing));
    throwing.SendMessage(WM_THROW_FRAMEWORK);
    EXPECT_EQ(1, app.m_nCalls);
    EXPECT_EQ(0, AfxGetWndProcDepth());
    throwing.DestroyWindow();
}

TEST(HandleMapTest, TemporaryAndPermanentObjects)
{
    CTestApp app;
    HWND hWnd = ::CreateWindowEx(0, "STATIC", "roh", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    ASSERT_TRUE(hWnd != NULL);
    EXPECT_EQ(NULL, CWnd::FromHandlePermanent(hWnd));
    CWnd* pTemp = CWnd::FromHandle(hWnd);
    ASSERT_TRUE(pTemp != NULL);
    EXPECT_EQ(hWnd, pTemp->m_hWnd);
    EXPECT_EQ(pTemp, CWnd::FromHandle(hWnd));
    CWnd::DeleteTempMap();
    EXPECT_EQ(NULL, CWnd::FromHandlePermanent(hWnd));

    CWnd wnd;
    EXPECT_TRUE(wnd.Attach(hWnd));
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(hWnd));
    EXPECT_EQ(&wnd, CWnd::FromHandle(hWnd));
    CWnd other;
    EXPECT_FALSE(other.Attach(hWnd)); // one permanent object per window
    EXPECT_EQ(hWnd, wnd.Detach());
    EXPECT_EQ(NULL, CWnd::FromHandlePermanent(hWnd));
    EXPECT_TRUE(::IsWindow(hWnd)); // Detach leaves the window alone
    ::DestroyWindow(hWnd);

    CWnd* pNull = NULL;
    EXPECT_EQ(NULL, pNull->GetSafeHwnd());
}

TEST(HandleMapTest, DestroyingTheWindowDetachesTheObject)
{
    CTestApp app;
    CWnd wnd;
    ASSERT_TRUE(CreateTopWindow(wnd));
    HWND hWnd = wnd.m_hWnd;
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(hWnd));
    ::DestroyWindow(hWnd);
    EXPECT_EQ(NULL, wnd.m_hWnd);
    EXPECT_EQ(NULL, CWnd::FromHandlePermanent(hWnd));
}

TEST(SubclassTest, SubclassAndUnsubclassAnExistingWindow)
{
    CTestApp app;
    CWnd parent;
    ASSERT_TRUE(CreateTopWindow(parent));
    HWND hEdit = ::CreateWindowEx(0, "EDIT", "abc", WS_CHILD, 0, 0, 50, 20, parent.m_hWnd, (HMENU)300, NULL, NULL);
    WNDPROC pfnEdit = (WNDPROC)::GetWindowLongPtr(hEdit, GWLP_WNDPROC);
    CWnd edit;
    ASSERT_TRUE(edit.SubclassDlgItem(300, &parent));
    EXPECT_EQ((LONG_PTR)AfxGetAfxWndProc(), ::GetWindowLongPtr(hEdit, GWLP_WNDPROC));
    edit.SetWindowText("neu");     // default processing is still the edit control's
    EXPECT_EQ(3, edit.GetWindowTextLength());
    EXPECT_EQ(hEdit, edit.UnsubclassWindow());
    EXPECT_EQ((LONG_PTR)pfnEdit, ::GetWindowLongPtr(hEdit, GWLP_WNDPROC));
    EXPECT_EQ(NULL, CWnd::FromHandlePermanent(hEdit));
    parent.DestroyWindow();
}

// ---- objects made by a class window procedure --------------------------------------

int g_nLiving = 0;
int g_nCreates = 0;
WNDPROC g_pfnStaticSuper = NULL;

class CSelfAttached : public CWnd {
    DECLARE_DYNCREATE(CSelfAttached)
public:
    CSelfAttached() { ++g_nLiving; }
    ~CSelfAttached() override { --g_nLiving; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override
    {
        ++g_nCreates;
        return CWnd::OnCreate(lpCreateStruct);
    }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CSelfAttached, CWnd)

BEGIN_MESSAGE_MAP(CSelfAttached, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

LRESULT CALLBACK RuntimeClassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return AfxAttachOnFirstMessage(RUNTIME_CLASS(CSelfAttached), hWnd, message, wParam, lParam, g_pfnStaticSuper);
}

// Registers a copy of the STATIC class with the given procedure.
void RegisterStaticCopy(LPCTSTR lpszName, WNDPROC pfnProc)
{
    WNDCLASS wc = {};
    ASSERT_TRUE(::GetClassInfo(NULL, "STATIC", &wc));
    g_pfnStaticSuper = wc.lpfnWndProc;
    wc.lpfnWndProc = pfnProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.lpszClassName = lpszName;
    ASSERT_TRUE(AfxRegisterClass(&wc));
}

struct SelfAttachCase {
    const char* pszClass;
    WNDPROC pfnProc;
};

class SelfAttachTest : public ::testing::TestWithParam<SelfAttachCase> {};

TEST_P(SelfAttachTest, ObjectLivesExactlyAsLongAsItsWindow)
{
    CTestApp app;
    RegisterStaticCopy(GetParam().pszClass, GetParam().pfnProc);
    CWnd parent;
    ASSERT_TRUE(CreateTopWindow(parent));
    g_nLiving = g_nCreates = 0;
    HWND hWnd = ::CreateWindowEx(0, GetParam().pszClass, "Beschriftung", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20,
                                 parent.m_hWnd, (HMENU)7, AfxGetInstanceHandle(), NULL);
    ASSERT_TRUE(hWnd != NULL);
    EXPECT_EQ(1, g_nLiving);
    EXPECT_EQ(1, g_nCreates); // WM_CREATE went through the object's map
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    ASSERT_TRUE(pWnd != NULL);
    EXPECT_TRUE(pWnd->IsKindOf(RUNTIME_CLASS(CSelfAttached)));
    EXPECT_EQ((LONG_PTR)AfxGetAfxWndProc(), ::GetWindowLongPtr(hWnd, GWLP_WNDPROC));
    CString strText;
    pWnd->GetWindowText(strText); // the STATIC procedure still stores the text
    EXPECT_STREQ("Beschriftung", (LPCTSTR)strText);

    ::DestroyWindow(hWnd);
    EXPECT_EQ(0, g_nLiving);
    EXPECT_EQ(NULL, CWnd::FromHandlePermanent(hWnd));
    parent.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(ByTemplateAndByRuntimeClass, SelfAttachTest,
                         ::testing::Values(SelfAttachCase{"QvTestSelfTpl",
                                                          &AfxSelfAttachWndProc<CSelfAttached, &g_pfnStaticSuper>},
                                           SelfAttachCase{"QvTestSelfRtc", &RuntimeClassProc}));

// ---- the creation hook ------------------------------------------------------------

class CBoxSpy : public CWnd {
public:
    int m_nInitDialogs = 0;
    HWND m_hWndSeen = NULL;
    CString m_strClass;
    CString m_strText;

protected:
    LRESULT OnInitDialog(WPARAM, LPARAM)
    {
        LRESULT lResult = Default(); // the box builds its controls
        ++m_nInitDialogs;
        m_hWndSeen = m_hWnd;
        char szClass[32] = "";
        ::GetClassName(m_hWnd, szClass, sizeof(szClass));
        m_strClass = szClass;
        GetDlgItemText(0xFFFF, m_strText);
        return lResult;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBoxSpy, CWnd)
    ON_MESSAGE(WM_INITDIALOG, OnInitDialog)
END_MESSAGE_MAP()

TEST(CreationHookTest, SubclassesTheNextSystemMessageBox)
{
    CTestApp app;
    CBoxSpy spy;
    MessageBoxCatcher catcher(IDOK);
    AfxHookWindowCreate(&spy);
    int nResult = ::MessageBox(NULL, "Hallo Welt", "Titel", MB_OKCANCEL);
    EXPECT_TRUE(AfxUnhookWindowCreate());
    EXPECT_EQ(IDOK, nResult);
    EXPECT_EQ(1, spy.m_nInitDialogs);
    EXPECT_STREQ("#32770", (LPCTSTR)spy.m_strClass);
    EXPECT_STREQ("Hallo Welt", (LPCTSTR)spy.m_strText);
    EXPECT_EQ(NULL, spy.m_hWnd); // detached when the box went away
    EXPECT_FALSE(::IsWindow(spy.m_hWndSeen));
}

TEST(CreationHookTest, HookServesOneWindowOnly)
{
    CTestApp app;
    CWnd first;
    AfxHookWindowCreate(&first);
    HWND h1 = ::CreateWindowEx(0, "STATIC", "1", WS_POPUP, 0, 0, 5, 5, NULL, NULL, NULL, NULL);
    HWND h2 = ::CreateWindowEx(0, "STATIC", "2", WS_POPUP, 0, 0, 5, 5, NULL, NULL, NULL, NULL);
    EXPECT_TRUE(AfxUnhookWindowCreate());
    EXPECT_EQ(h1, first.m_hWnd);
    EXPECT_EQ(NULL, CWnd::FromHandlePermanent(h2));
    ::DestroyWindow(h2);
    ::DestroyWindow(h1);
    EXPECT_EQ(NULL, first.m_hWnd);

    AfxHookWindowCreate(&first);
    EXPECT_FALSE(AfxUnhookWindowCreate()); // nothing was created
}

// A dialog whose initialisation shows a hooked message box while its own creation hook
// is still open.
class CBoxInInitDialog : public CDialog {
public:
    CBoxInInitDialog() : CDialog(IDD_DDX) {}
    CBoxSpy m_spy;
    BOOL m_bInnerAttached = FALSE;
    int m_nPostNcDestroy = 0;

protected:
    BOOL OnInitDialog() override
    {
        AfxHookWindowCreate(&m_spy);
        ::MessageBox(m_hWnd, "Innen", "Box", MB_OK);
        m_bInnerAttached = AfxUnhookWindowCreate();
        PostMessage(WM_COMMAND, IDCANCEL);
        return CDialog::OnInitDialog();
    }
    void PostNcDestroy() override { ++m_nPostNcDestroy; }
};

TEST(CreationHookTest, NestedHooksEachServeTheirOwnWindow)
{
    CTestApp app;
    MessageBoxCatcher catcher(IDOK);
    CBoxInInitDialog dlg;
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_TRUE(dlg.m_bInnerAttached);
    EXPECT_EQ(1, dlg.m_spy.m_nInitDialogs);
    EXPECT_STREQ("Innen", (LPCTSTR)dlg.m_spy.m_strText);
    EXPECT_EQ(1, dlg.m_nPostNcDestroy); // once, when the dialog really went away
}

} // namespace
