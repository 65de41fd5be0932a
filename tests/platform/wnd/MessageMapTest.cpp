// Message maps: dispatch with the documented handler signatures, derived maps over base
// maps, command routing and the handler query.
#include <gtest/gtest.h>
#include "WndTestUtil.h"
#include <string>
#include <vector>

namespace {

const UINT WM_TEST_BASE = WM_APP + 1;
const UINT WM_TEST_BOTH = WM_APP + 2;
const UINT ID_CMD_SAVE = 4001;
const UINT ID_CMD_FIRST = 4100;
const UINT ID_CMD_LAST = 4109;
const UINT ID_CMD_UNMAPPED = 4200;
UINT g_nRegisteredMsg = ::RegisterWindowMessage("QvWndTestRegistered");

class CBaseWnd : public CWnd {
public:
    std::vector<std::string> m_log;
    int m_cx = -1, m_cy = -1;
    UINT m_nSizeType = 99;
    CPoint m_ptDown;
    UINT m_nDownFlags = 0;
    UINT m_nChar = 0, m_nRepCnt = 0, m_nKeyFlags = 0;
    UINT_PTR m_nTimer = 0;
    CWnd* m_pFocusOld = NULL;
    short m_zDelta = 0;
    int m_nMoveX = 0, m_nMoveY = 0;

protected:
    void OnSize(UINT nType, int cx, int cy) override
    {
        m_nSizeType = nType;
        m_cx = cx;
        m_cy = cy;
        m_log.push_back("base:size");
    }
    void OnMove(int x, int y) override
    {
        m_nMoveX = x;
        m_nMoveY = y;
    }
    void OnLButtonDown(UINT nFlags, CPoint point) override
    {
        m_nDownFlags = nFlags;
        m_ptDown = point;
    }
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override
    {
        m_nChar = nChar;
        m_nRepCnt = nRepCnt;
        m_nKeyFlags = nFlags;
    }
    void OnTimer(UINT_PTR nIDEvent) override { m_nTimer = nIDEvent; }
    void OnSetFocus(CWnd* pOldWnd) override { m_pFocusOld = pOldWnd; }
    BOOL OnMouseWheel(UINT, short zDelta, CPoint) override
    {
        m_zDelta = zDelta;
        return TRUE;
    }
    UINT OnGetDlgCode() override { return DLGC_WANTALLKEYS; }
    LRESULT OnTestBase(WPARAM wParam, LPARAM lParam)
    {
        m_log.push_back("base:testbase");
        return (LRESULT)(wParam + lParam);
    }
    virtual LRESULT OnTestBoth(WPARAM, LPARAM)
    {
        m_log.push_back("base:both");
        return 1;
    }
    LRESULT OnRegistered(WPARAM wParam, LPARAM)
    {
        m_log.push_back("base:registered");
        return (LRESULT)wParam * 2;
    }
    void OnSave() { m_log.push_back("base:save"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_MOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_TIMER()
    ON_WM_SETFOCUS()
    ON_WM_MOUSEWHEEL()
    ON_WM_GETDLGCODE()
    ON_MESSAGE(WM_TEST_BASE, OnTestBase)
    ON_MESSAGE(WM_TEST_BOTH, OnTestBoth)
    ON_REGISTERED_MESSAGE(g_nRegisteredMsg, OnRegistered)
    ON_COMMAND(ID_CMD_SAVE, OnSave)
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
public:
    UINT m_nRangeId = 0;

protected:
    // Not in the derived map: reached through the base map's entry, as a virtual override.
    void OnSize(UINT nType, int cx, int cy) override
    {
        m_log.push_back("derived:size");
        CBaseWnd::OnSize(nType, cx, cy);
    }
    LRESULT OnTestDerived(WPARAM, LPARAM)
    {
        m_log.push_back("derived:both");
        return 2;
    }
    void OnSaveDerived() { m_log.push_back("derived:save"); }
    void OnRange(UINT nID) { m_nRangeId = nID; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
    ON_MESSAGE(WM_TEST_BOTH, OnTestDerived)
    ON_COMMAND(ID_CMD_SAVE, OnSaveDerived)
    ON_COMMAND_RANGE(ID_CMD_FIRST, ID_CMD_LAST, OnRange)
END_MESSAGE_MAP()

class MessageMapTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(CreateTopWindow(m_wnd)); }
    void TearDown() override
    {
        if (m_wnd.m_hWnd != NULL) m_wnd.DestroyWindow();
    }
    CTestApp m_app;
    CDerivedWnd m_wnd;
};

TEST_F(MessageMapTest, HandlersGetTheDocumentedArguments)
{
    m_wnd.m_log.clear();
    m_wnd.SendMessage(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(640, 480));
    EXPECT_EQ((UINT)SIZE_MAXIMIZED, m_wnd.m_nSizeType);
    EXPECT_EQ(640, m_wnd.m_cx);
    EXPECT_EQ(480, m_wnd.m_cy);

    m_wnd.SendMessage(WM_MOVE, 0, MAKELPARAM((WORD)(short)-20, 35));
    EXPECT_EQ(-20, m_wnd.m_nMoveX);
    EXPECT_EQ(35, m_wnd.m_nMoveY);

    m_wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(17, 23));
    EXPECT_EQ((UINT)(MK_LBUTTON | MK_SHIFT), m_wnd.m_nDownFlags);
    EXPECT_EQ(CPoint(17, 23), m_wnd.m_ptDown);

    m_wnd.SendMessage(WM_KEYDOWN, VK_F5, MAKELPARAM(3, 0x3F));
    EXPECT_EQ((UINT)VK_F5, m_wnd.m_nChar);
    EXPECT_EQ(3u, m_wnd.m_nRepCnt);
    EXPECT_EQ(0x3Fu, m_wnd.m_nKeyFlags);

    m_wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-120), MAKELPARAM(5, 5));
    EXPECT_EQ(-120, m_wnd.m_zDelta);
    EXPECT_EQ((LRESULT)DLGC_WANTALLKEYS, m_wnd.SendMessage(WM_GETDLGCODE));
}

TEST_F(MessageMapTest, RealTimerAndFocusMessagesReachTheHandlers)
{
    m_wnd.SetTimer(77, 1);
    DWORD start = ::GetTickCount();
    while (m_wnd.m_nTimer == 0 && ::GetTickCount() - start < 2000) {
        ::Sleep(5);
        PumpPending();
    }
    m_wnd.KillTimer(77);
    EXPECT_EQ(77u, m_wnd.m_nTimer);

    CWnd other;
    ASSERT_TRUE(CreateTopWindow(other));
    m_wnd.m_pFocusOld = NULL;
    m_wnd.SendMessage(WM_SETFOCUS, (WPARAM)other.m_hWnd, 0);
    EXPECT_EQ(&other, m_wnd.m_pFocusOld); // the permanent object, not a temporary one
    other.DestroyWindow();
}

TEST_F(MessageMapTest, DerivedEntryWinsAndBaseEntriesStillApply)
{
    m_wnd.m_log.clear();
    EXPECT_EQ(2, m_wnd.SendMessage(WM_TEST_BOTH));
    EXPECT_EQ(12, m_wnd.SendMessage(WM_TEST_BASE, 5, 7));
    m_wnd.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(10, 20));
    EXPECT_EQ((std::vector<std::string>{"derived:both", "base:testbase", "derived:size", "base:size"}), m_wnd.m_log);
}

TEST_F(MessageMapTest, RegisteredMessageIsDispatched)
{
    m_wnd.m_log.clear();
    EXPECT_EQ(42, m_wnd.SendMessage(g_nRegisteredMsg, 21));
    ASSERT_EQ(1u, m_wnd.m_log.size());
    EXPECT_EQ("base:registered", m_wnd.m_log[0]);
}

TEST_F(MessageMapTest, UnmappedMessagesGoToDefaultProcessing)
{
    m_wnd.SetWindowText("Neuer Titel \xC4\xD6\xDC");
    CString strTitle;
    m_wnd.GetWindowText(strTitle);
    EXPECT_STREQ("Neuer Titel \xC4\xD6\xDC", (LPCTSTR)strTitle);
    EXPECT_EQ(0, m_wnd.SendMessage(WM_APP + 50, 1, 2));
}

TEST_F(MessageMapTest, MenuCommandsRouteThroughOnCmdMsg)
{
    m_wnd.m_log.clear();
    m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_CMD_SAVE, 0), 0);
    ASSERT_EQ(1u, m_wnd.m_log.size());
    EXPECT_EQ("derived:save", m_wnd.m_log[0]);

    struct {
        UINT nID;
        UINT nExpected;
    } cases[] = {{ID_CMD_FIRST, ID_CMD_FIRST}, {ID_CMD_FIRST + 4, ID_CMD_FIRST + 4}, {ID_CMD_LAST, ID_CMD_LAST},
                 {ID_CMD_LAST + 1, 0}, {ID_CMD_FIRST - 1, 0}};
    for (const auto& c : cases) {
        m_wnd.m_nRangeId = 0;
        m_wnd.PostMessage(WM_COMMAND, MAKEWPARAM(c.nID, 1), 0); // accelerator
        PumpPending();
        EXPECT_EQ(c.nExpected, m_wnd.m_nRangeId) << "id " << c.nID;
    }
}

TEST_F(MessageMapTest, HandlerQueryFindsWithoutCalling)
{
    m_wnd.m_log.clear();
    AFX_CMDHANDLERINFO info = {};
    EXPECT_TRUE(m_wnd.OnCmdMsg(ID_CMD_SAVE, CN_COMMAND, NULL, &info));
    EXPECT_EQ(&m_wnd, info.pTarget);
    EXPECT_TRUE(info.pmf != NULL);
    EXPECT_TRUE(m_wnd.m_log.empty());

    AFX_CMDHANDLERINFO none = {};
    EXPECT_FALSE(m_wnd.OnCmdMsg(ID_CMD_UNMAPPED, CN_COMMAND, NULL, &none));
    EXPECT_TRUE(m_wnd.OnCmdMsg(ID_CMD_FIRST + 2, CN_COMMAND, NULL, &none));
    EXPECT_EQ(0u, m_wnd.m_nRangeId);
}

// A plain command target (no window) with its own map.
class CCommandSink : public CCmdTarget {
public:
    int m_nCalls = 0;
    void OnCommandSink() { ++m_nCalls; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCommandSink, CCmdTarget)
    ON_COMMAND(ID_CMD_SAVE, OnCommandSink)
END_MESSAGE_MAP()

TEST(CommandTargetTest, OnCmdMsgCallsTheMappedHandler)
{
    CCommandSink sink;
    EXPECT_TRUE(sink.OnCmdMsg(ID_CMD_SAVE, CN_COMMAND, NULL, NULL));
    EXPECT_EQ(1, sink.m_nCalls);
    EXPECT_FALSE(sink.OnCmdMsg(ID_CMD_SAVE + 1, CN_COMMAND, NULL, NULL));
    EXPECT_FALSE(sink.OnCmdMsg(ID_CMD_SAVE, MAKELONG(BN_DOUBLECLICKED, WM_COMMAND), NULL, NULL));
    EXPECT_EQ(1, sink.m_nCalls);
}

// Message maps compiled into other modules hold the signature codes as numbers, so a
// code keeps its number even when codes before it are retired.
TEST(MessageMapCodeTest, SignatureCodesKeepTheirNumbers)
{
    struct Code {
        UINT_PTR nSig;
        UINT_PTR nNumber;
        const char* pszName;
    };
    const Code codes[] = {
        {AfxSigCmd_v, 1, "AfxSigCmd_v"},       {AfxSigNotify_RANGE, 10, "AfxSigNotify_RANGE"},
        {AfxSig_v_v, 13, "AfxSig_v_v"},        {AfxSig_u_v, 15, "AfxSig_u_v"},
        {AfxSig_v_M_u_b, 45, "AfxSig_v_M_u_b"}, {AfxSig_v_MEASURE, 50, "AfxSig_v_MEASURE"},
        {AfxSig_i_i_COMPARE, 51, "AfxSig_i_i_COMPARE"}, {AfxSig_v_i_DELETE, 52, "AfxSig_v_i_DELETE"},
    };
    for (const Code& code : codes) EXPECT_EQ(code.nNumber, code.nSig) << code.pszName;
}

} // namespace
