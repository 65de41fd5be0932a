// Threads that use framework windows: each ends cleanly, and the temporary wrappers it
// made go with it; at idle time the second pass frees them as well.
#include <gtest/gtest.h>
#include "WndTestUtil.h"
#include <process.h>
#include <string>
#include <thread>

namespace {

const UINT WM_THREAD_PING = WM_APP + 40;

// Makes a child from its own WM_CREATE (nested creation hooks) and counts pings.
class CThreadWnd : public CWnd {
public:
    CWnd m_child;

protected:
    int OnCreate(LPCREATESTRUCT) override
    {
        CRect rc(0, 0, 50, 20);
        return m_child.Create("STATIC", "Kind", WS_CHILD | WS_VISIBLE, rc, this, 1) ? 0 : -1;
    }
    LRESULT OnPing(WPARAM, LPARAM) { return ++m_nPings; }
    DECLARE_MESSAGE_MAP()

private:
    int m_nPings = 0;
};

BEGIN_MESSAGE_MAP(CThreadWnd, CWnd)
    ON_WM_CREATE()
    ON_MESSAGE(WM_THREAD_PING, OnPing)
END_MESSAGE_MAP()

// A window's life on a thread of its own: created, pinged through the queue and
// directly, destroyed; a temporary wrapper is left for the end of the thread.
// Answers the count of the direct ping, or -1 when a step failed.
int RunWindowThread()
{
    CThreadWnd wnd;
    if (!CreateTopWindow(wnd) || wnd.m_child.m_hWnd == NULL) return -1;
    wnd.PostMessage(WM_THREAD_PING);
    PumpPending();
    int nPings = (int)wnd.SendMessage(WM_THREAD_PING);
    if (CWnd::FromHandle(::GetDesktopWindow()) == NULL) return -1;
    wnd.DestroyWindow();
    return nPings;
}

struct Probe {
    static int live;
    explicit Probe(HWND h) : handle(h) { ++live; }
    ~Probe() { --live; }
    HWND handle;
};
int Probe::live = 0;

Probe* MakeProbe(HWND h) { return new Probe(h); }
void ReleaseProbe(Probe* p) { p->handle = NULL; }
CHandleMap<Probe, HWND>& ProbeMap() { return AfxThreadHandleMap<Probe, HWND>(&MakeProbe, &ReleaseProbe); }

unsigned __stdcall RunWindowThreadProc(void* pResult)
{
    *static_cast<int*>(pResult) = RunWindowThread();
    return 0;
}

// Runs RunWindowThread on a new thread of the given kind and waits for its end.
typedef int (*ThreadRunner)();

int OnStdThread()
{
    int nResult = 0;
    std::thread worker([&] { nResult = RunWindowThread(); });
    worker.join();
    return nResult;
}

int OnWin32Thread()
{
    int nResult = 0;
    HANDLE hThread = (HANDLE)_beginthreadex(NULL, 0, &RunWindowThreadProc, &nResult, 0, NULL);
    if (hThread == NULL) return -1;
    ::WaitForSingleObject(hThread, INFINITE);
    ::CloseHandle(hThread);
    return nResult;
}

class WndThreadKindTest : public ::testing::TestWithParam<ThreadRunner> {};

TEST_P(WndThreadKindTest, ThreadsWithWindowsComeAndGo)
{
    CTestApp app;
    for (int i = 0; i < 40; ++i) ASSERT_EQ(2, GetParam()()) << "thread " << i;
    EXPECT_EQ(2, RunWindowThread()) << "the main thread still makes windows";
}

INSTANTIATE_TEST_SUITE_P(Kinds, WndThreadKindTest, ::testing::Values(&OnStdThread, &OnWin32Thread),
                         [](const ::testing::TestParamInfo<ThreadRunner>& info) {
                             return std::string(info.param == &OnStdThread ? "StdThread" : "Win32Thread");
                         });

unsigned __stdcall MakeTwoWrappers(void* pLive)
{
    CWnd::FromHandle(::GetDesktopWindow()); // the thread uses the window half
    ProbeMap().FromHandle((HWND)0x700);
    ProbeMap().FromHandle((HWND)0x701);
    *static_cast<int*>(pLive) = Probe::live;
    return 0;
}

// A thread of the Win32 kind that used windows; a std::thread's runtime drops its
// thread-local storage before the framework hears of the thread's end.
TEST(WndThreadTest, TemporaryWrappersGoWhenTheThreadEnds)
{
    int nLiveInThread = 0;
    HANDLE hThread = (HANDLE)_beginthreadex(NULL, 0, &MakeTwoWrappers, &nLiveInThread, 0, NULL);
    ASSERT_NE(nullptr, hThread);
    ::WaitForSingleObject(hThread, INFINITE);
    ::CloseHandle(hThread);
    EXPECT_EQ(2, nLiveInThread);
    EXPECT_EQ(0, Probe::live);
}

TEST(WndThreadTest, SecondIdlePassFreesTemporaryWrappers)
{
    CTestApp app;
    int nLiveBefore = Probe::live;
    Probe* pProbe = ProbeMap().FromHandle((HWND)0x702);
    EXPECT_TRUE(app.OnIdle(0));
    EXPECT_EQ(pProbe, ProbeMap().LookupTemporary((HWND)0x702)) << "the first pass is for the user interface";
    EXPECT_FALSE(app.OnIdle(1));
    EXPECT_EQ(nullptr, ProbeMap().LookupTemporary((HWND)0x702));
    EXPECT_EQ(nLiveBefore, Probe::live);
}

} // namespace
