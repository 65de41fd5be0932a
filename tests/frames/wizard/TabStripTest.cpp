// The tab strip on a real parent window: selection with the parent's veto, disabled and
// hidden tabs, arrow keys, layout with truncated tabs and scrolling.
#include "WizardHost.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the strip's notifications to its parent. UWM_TAB_CHANGING carries the current and
// requested index and is answered with m_refuse, where 1 vetoes the change; UWM_TAB_CHANGED
// carries the newly selected index.
class CStripParent : public CWnd {
public:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == UWM_TAB_CHANGING) {
            m_changing.push_back({(int)wParam, (int)lParam});
            return m_refuse;
        }
        if (message == UWM_TAB_CHANGED) {
            m_changed.push_back((int)wParam);
            return 0;
        }
        // Every other message takes the normal path, so the parent stays a working window.
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::pair<int, int>> m_changing;
    std::vector<int> m_changed;
    int m_refuse = 0;
};

class TabStripTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The strip needs a real parent window to receive its notifications; if creation fails,
        // the ASSERT stops the test before any strip call.
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "Eltern", WS_OVERLAPPEDWINDOW, 0, 0, 600, 200, NULL,
                                      NULL));
    }
    void TearDown() override { m_parent.DestroyWindow(); }
    // Tabs are added before Create, and the given width decides whether they all fit.
    void Fill(const std::vector<const char*>& texts, int width)
    {
        for (const char* text : texts) {
            CString tab = text;
            m_strip.AddTab(tab);
        }
        ASSERT_TRUE(m_strip.Create(CRect(0, 0, width, 24), &m_parent, 12320));
    }
    void Key(UINT vk)
    {
        // The 1 in lParam is a repeat count of one.
        MSG msg = {m_strip.m_hWnd, WM_KEYDOWN, vk, 1};
        // The key goes straight to PreTranslateMessage with no message loop, and the strip must
        // claim it.
        EXPECT_TRUE(m_strip.PreTranslateMessage(&msg));
    }

    CStripParent m_parent;
    CQV_Tab m_strip;
};

TEST_F(TabStripTest, SelectionAsksTheParentAndReportsTheChange)
{
    Fill({"Eins", "Zwei", "Drei"}, 400);
    // Selecting tab 2 from tab 0 asks the parent once with (0, 2), reports 2 and returns 1.
    EXPECT_EQ(m_strip.SetCurSel(2), 1);
    EXPECT_EQ(m_strip.GetCurSel(), 2);
    ASSERT_EQ(m_parent.m_changing.size(), 1u);
    EXPECT_EQ(m_parent.m_changing[0], std::make_pair(0, 2));
    EXPECT_EQ(m_parent.m_changed, std::vector<int>{2});
    // Reselecting the current tab returns 1 without asking the parent again.
    EXPECT_EQ(m_strip.SetCurSel(2), 1) << "already selected";
    EXPECT_EQ(m_parent.m_changing.size(), 1u);

    m_parent.m_refuse = 1;
    EXPECT_EQ(m_strip.SetCurSel(0), 0);
    EXPECT_EQ(m_strip.GetCurSel(), 2);
    EXPECT_EQ(m_parent.m_changed.size(), 1u) << "no change message after a veto";
}

TEST_F(TabStripTest, DisabledAndHiddenTabsCannotBeReached)
{
    Fill({"Eins", "Zwei", "Drei", "Vier"}, 400);
    // A disabled tab cannot be selected, so SetCurSel returns 0.
    m_strip.DisableTab(1);
    EXPECT_EQ(m_strip.SetCurSel(1), 0);
    // A hidden tab gets an empty rectangle and takes no space.
    m_strip.ShowTab(2, 0);
    EXPECT_TRUE(m_strip.GetTabItem(2)->m_rect.IsRectEmpty());
    // From tab 0, Right passes the disabled tab 1 and the hidden tab 2 and lands on 3; Left from 3
    // goes back to 0.
    Key(VK_RIGHT);
    EXPECT_EQ(m_strip.GetCurSel(), 3) << "Right skips the disabled and the hidden tab";
    Key(VK_RIGHT);
    EXPECT_EQ(m_strip.GetCurSel(), 3) << "no wrap-around";
    Key(VK_LEFT);
    EXPECT_EQ(m_strip.GetCurSel(), 0);
    // GetNextTab searches from the given index itself: from 1 it reaches 3, but with the second
    // argument set the disabled tab 1 is the answer; index 4, past the last tab, gives 0.
    EXPECT_EQ(m_strip.GetNextTab(1, 0), 3);
    EXPECT_EQ(m_strip.GetNextTab(1, 1), 1) << "the disabled tab counts when asked for";
    EXPECT_EQ(m_strip.GetPrevTab(2), 3);
    EXPECT_EQ(m_strip.GetNextTab(4, 0), 0);
    CPoint inFirst = m_strip.GetTabItem(0)->m_rect.CenterPoint();
    EXPECT_EQ(m_strip.TabFromPoint(inFirst), 0);
}

TEST_F(TabStripTest, TabsThatDoNotFitAreCutAndScrolled)
{
    // Five long labels cannot all fit into 260 pixels, so the layout must cut one and offer
    // scrolling.
    Fill({"Zahlungsverkehr", "Einstellungen", "Druckformulare", "Kontoauszüge", "Protokoll"}, 260);
    int last = -1;
    // The loop finds the last tab that received a non-empty rectangle, meaning the last one laid
    // out.
    for (int i = 0; i < m_strip.GetItemCount(); ++i)
        if (!m_strip.GetTabItem(i)->m_rect.IsRectEmpty())
            last = i;
    ASSERT_GE(last, 0);
    CQV_TabItem* cut = m_strip.GetTabItem(last);
    EXPECT_LT(cut->m_rect.Width(), cut->m_nFullWidth) << "the last tab that fits is shown cut";
    EXPECT_LE(cut->m_rect.right, m_strip.GetScrollRect().left);
    EXPECT_EQ(m_strip.CanScroll(), 1);
    // The scroll area holds two arrows: its left edge hits eScrollLeft and its right edge hits
    // eScrollRight.
    EXPECT_EQ(m_strip.TabFromPoint(CPoint(m_strip.GetScrollRect().left + 1, m_strip.GetScrollRect().top + 2)),
              CQV_Tab::eScrollLeft);
    EXPECT_EQ(m_strip.TabFromPoint(CPoint(m_strip.GetScrollRect().right - 1, m_strip.GetScrollRect().top + 2)),
              CQV_Tab::eScrollRight);

    // Scrolling right makes tab 1 the first shown and empties tab 0's rectangle; scrolling left
    // past tab 0 does nothing.
    m_strip.Scroll(CQV_Tab::eScrollRight);
    EXPECT_EQ(m_strip.GetFirstShownTab(), 1);
    EXPECT_TRUE(m_strip.GetTabItem(0)->m_rect.IsRectEmpty());
    m_strip.Scroll(CQV_Tab::eScrollLeft);
    EXPECT_EQ(m_strip.GetFirstShownTab(), 0);
    m_strip.Scroll(CQV_Tab::eScrollLeft);
    EXPECT_EQ(m_strip.GetFirstShownTab(), 0) << "nothing before the first tab";

    // Selecting tab 4 scrolls it into view, so the first shown tab moves past 0.
    EXPECT_EQ(m_strip.SetCurSel(4), 1);
    EXPECT_EQ(m_strip.IsTabVisible(4, 1), 1) << "the selected tab is scrolled into view";
    EXPECT_GT(m_strip.GetFirstShownTab(), 0);
}

TEST_F(TabStripTest, StripPaintsTabsAndHeight)
{
    Fill({"Eins", "Zwei"}, 300);
    EXPECT_GT(m_strip.GetDesiredHeight(), 10);
    // The screen DC is only needed to make compatible objects and is released once they exist.
    HDC screen = ::GetDC(NULL);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 300, 24);
    ::ReleaseDC(NULL, screen);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::SendMessageA(m_strip.m_hWnd, WM_PRINTCLIENT, (WPARAM)memory, PRF_CLIENT);
    CRect first = m_strip.GetTabItem(0)->m_rect;
    // The sample point lies two pixels left of and above the tab's rectangle, where the selected
    // tab's raised edge is drawn.
    first.InflateRect(2, 2);
    // The selected tab's raised left edge is a highlight line.
    EXPECT_EQ(::GetPixel(memory, first.left, first.top + 6), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
}

} // namespace
