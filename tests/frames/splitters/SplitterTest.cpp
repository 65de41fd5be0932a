// Splitter bars dragged with real mouse messages: offsets, clamping to the bounding
// rectangle and to the block of registered items, docking, the ratio and the message to
// the parent; the themed bar's painting.
#include <gtest/gtest.h>
#include "FrameworkHost.h"
#include "PixelCanvas.h"
#include "frames/splitters/ViewSplitterBar.h"
#include "QvUIEnums.h"
#include "QvUISettingsApi.h"

#include <utility>
#include <vector>

namespace {

class CSplitTestApp : public CWinApp {};
CSplitTestApp theApp;
::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));

const UINT kBarId = 77;

// The parent: a top-level window with a client area of 400 x 300 that records the bar's
// messages.
class CSplitParent : public CWnd {
public:
    std::vector<std::pair<WPARAM, LPARAM>> m_moves;

    BOOL Build()
    {
        CRect rc(0, 0, 400, 300);
        ::AdjustWindowRectEx(&rc, WS_POPUP, FALSE, 0);
        return CreateEx(0, AfxRegisterWndClass(0), "Teiler", WS_POPUP, 0, 0, rc.Width(), rc.Height(), NULL, NULL);
    }

protected:
    LRESULT OnSplitterMoved(WPARAM wParam, LPARAM lParam)
    {
        m_moves.push_back(std::make_pair(wParam, lParam));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSplitParent, CWnd)
    ON_MESSAGE(UWM_SPLITTER_MOVED, OnSplitterMoved)
END_MESSAGE_MAP()

struct Fixture {
    CSplitParent parent;
    CSplitterBar bar;

    // A vertical bar (moving sideways) from x 100 to 104, or a horizontal one from y 100 to 104.
    ::testing::AssertionResult Build(bool bVertical = true)
    {
        if (!parent.Build()) return ::testing::AssertionFailure() << "parent";
        CRect rc = bVertical ? CRect(100, 0, 104, 300) : CRect(0, 100, 400, 104);
        DWORD style = WS_VISIBLE | (bVertical ? CSplitterBar::eStyleMovesHorizontally : 0);
        if (!bar.Create(style, rc, &parent, kBarId)) return ::testing::AssertionFailure() << "bar";
        return ::testing::AssertionSuccess();
    }
    ~Fixture() { parent.DestroyWindow(); }

    // Presses at (2, 50) of the bar, moves by (dx, dy) and, unless bKeep, lets go.
    void Drag(int dx, int dy, bool bKeep = false)
    {
        ::SendMessage(bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 50));
        ::SendMessage(bar.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(2 + dx / 2, 50 + dy / 2));
        ::SendMessage(bar.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(2 + dx, 50 + dy));
        if (!bKeep) ::SendMessage(bar.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(2 + dx, 50 + dy));
    }
};

CRect RectInParent(const CWnd& wnd)
{
    CRect rc;
    wnd.GetWindowRect(&rc);
    wnd.GetParent()->ScreenToClient(&rc);
    return rc;
}

TEST(SplitterBar, DragWithTheMouseReportsOffsetRatioAndTellsTheParent)
{
    Fixture f;
    ASSERT_TRUE(f.Build());
    f.Drag(50, 7, true);
    EXPECT_TRUE(f.bar.IsDragging());
    EXPECT_EQ(f.bar.m_hWnd, ::GetCapture());
    EXPECT_EQ(CSize(50, 0), f.bar.GetDragOffset()) << "a vertical bar moves sideways only";
    EXPECT_EQ(CSize(152 * 0x7FFF / 400, 50 * 0x7FFF / 300), f.bar.GetSplitterRatio());
    EXPECT_TRUE(f.parent.m_moves.empty()) << "nothing is told while the mouse is held";
    ::SendMessage(f.bar.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(52, 57));
    EXPECT_FALSE(f.bar.IsDragging());
    EXPECT_NE(f.bar.m_hWnd, ::GetCapture());
    ASSERT_EQ(1u, f.parent.m_moves.size());
    EXPECT_EQ(0u, f.parent.m_moves[0].first);
    EXPECT_EQ((LPARAM)kBarId, f.parent.m_moves[0].second);
    EXPECT_EQ(CRect(100, 0, 104, 300), RectInParent(f.bar)) << "the bar moves no window itself";
    EXPECT_EQ(CSize(152 * 0x7FFF / 400, 50 * 0x7FFF / 300), f.bar.GetSplitterRatio()) << "kept after the drag";
}

TEST(SplitterBar, HorizontalBarMovesUpAndDown)
{
    Fixture f;
    ASSERT_TRUE(f.Build(false));
    f.Drag(30, -40, true);
    EXPECT_EQ(CSize(0, -40), f.bar.GetDragOffset());
    EXPECT_EQ(CSize(2 * 0x7FFF / 400, 110 * 0x7FFF / 300), f.bar.GetSplitterRatio()) << "pressed at y 150";
    ::SendMessage(f.bar.m_hWnd, WM_LBUTTONUP, 0, 0);
}

TEST(SplitterBar, TheBlockStaysInsideTheBoundingRectangle)
{
    struct Case {
        CRect bounds; // null: the parent's client area
        int dx;
        int offset;
    };
    const Case cases[] = {
        {CRect(0, 0, 0, 0), 50, 50},      {CRect(0, 0, 0, 0), -200, -100},  {CRect(0, 0, 0, 0), 500, 296},
        {CRect(50, 0, 300, 300), -200, -50}, {CRect(50, 0, 300, 300), 500, 196}, {CRect(50, 0, 300, 300), 10, 10},
    };
    for (const Case& c : cases) {
        Fixture f;
        ASSERT_TRUE(f.Build());
        CRect bounds = c.bounds;
        f.bar.SetBoundingRect(bounds);
        f.Drag(c.dx, 0, true);
        EXPECT_EQ(c.offset, f.bar.GetDragOffset().cx) << c.bounds.left << "/" << c.dx;
        ::SendMessage(f.bar.m_hWnd, WM_LBUTTONUP, 0, 0);
        EXPECT_EQ(c.bounds, f.bar.GetBoundingRect()) << "the set rectangle stays as it was";
    }
}

TEST(SplitterBar, RegisteredWindowsAndRectanglesMoveAsOneBlock)
{
    Fixture f;
    ASSERT_TRUE(f.Build());
    CWnd hiddenPane;
    ASSERT_TRUE(hiddenPane.Create(NULL, "", WS_CHILD, CRect(20, 0, 100, 300), &f.parent, 5));
    CRect fixed(300, 0, 350, 300);
    EXPECT_EQ(0, f.bar.AddDragItem((CRect*)NULL, CSplitterBar::eItemBlock));
    EXPECT_EQ(1, f.bar.AddDragItem(&f.bar, CSplitterBar::eItemInvert | CSplitterBar::eItemBlock));
    EXPECT_EQ(1, f.bar.AddDragItem(&hiddenPane, CSplitterBar::eItemBlock));
    EXPECT_EQ(1, f.bar.AddDragItem(&fixed, CSplitterBar::eItemBlock));
    f.Drag(100, 0, true);
    EXPECT_EQ(50, f.bar.GetDragOffset().cx) << "the fixed rectangle reaches the right edge";
    ::SendMessage(f.bar.m_hWnd, WM_LBUTTONUP, 0, 0);
    f.Drag(-100, 0, true);
    EXPECT_EQ(-20, f.bar.GetDragOffset().cx) << "the hidden pane still belongs to the block";
    ::SendMessage(f.bar.m_hWnd, WM_LBUTTONUP, 0, 0);

    f.bar.EmptyItemList();
    f.Drag(-100, 0, true);
    EXPECT_EQ(-100, f.bar.GetDragOffset().cx) << "without items the bar alone is the block";
    ::SendMessage(f.bar.m_hWnd, WM_LBUTTONUP, 0, 0);
}

TEST(SplitterBar, ADockedBarStaysAtItsSide)
{
    struct Case {
        int side;
        int dx;
        int offset;
        CSize ratio;
    };
    const Case cases[] = {
        {CSplitterBar::eDockRight, -80, 296, CSize(0x7FFF, 0)},
        {CSplitterBar::eDockLeft, 80, -100, CSize(0, 0)},
        {CSplitterBar::eDockNone, 80, 80, CSize(182 * 0x7FFF / 400, 50 * 0x7FFF / 300)},
    };
    for (const Case& c : cases) {
        Fixture f;
        ASSERT_TRUE(f.Build());
        f.bar.DockSplitter(c.side);
        EXPECT_EQ(c.side, f.bar.IsDocked());
        f.Drag(c.dx, 0, true);
        EXPECT_EQ(c.offset, f.bar.GetDragOffset().cx) << c.side;
        EXPECT_EQ(c.ratio, f.bar.GetSplitterRatio()) << c.side;
        ::SendMessage(f.bar.m_hWnd, WM_LBUTTONUP, 0, 0);
    }
    CSplitterBar loose;
    EXPECT_EQ(CSize(0x3FFF, 0x3FFF), loose.GetSplitterRatio());
    loose.DockSplitter(CSplitterBar::eDockBottom);
    EXPECT_EQ(CSize(0, 0x7FFF), loose.GetSplitterRatio());
    loose.DockSplitter(CSplitterBar::eDockTop);
    EXPECT_EQ(CSize(0, 0), loose.GetSplitterRatio());
    loose.SetSplitterRatio(CSize(100, 200));
    loose.DockSplitter(CSplitterBar::eDockNone);
    EXPECT_EQ(CSize(100, 200), loose.GetSplitterRatio()) << "undocking leaves the ratio";
}

TEST(SplitterBar, ZeroWidthBoundsGiveTheMiddleRatio)
{
    Fixture f;
    ASSERT_TRUE(f.Build());
    CRect bounds(200, 0, 200, 300);
    f.bar.SetBoundingRect(bounds);
    f.Drag(20, 0, true);
    EXPECT_EQ(0x3FFF, f.bar.GetSplitterRatio().cx);
    EXPECT_EQ(50 * 0x7FFF / 300, f.bar.GetSplitterRatio().cy);
    ::SendMessage(f.bar.m_hWnd, WM_LBUTTONUP, 0, 0);
}

TEST(SplitterBar, LosingTheMouseEndsTheDrag)
{
    Fixture f;
    ASSERT_TRUE(f.Build());
    f.Drag(20, 0, true);
    ASSERT_TRUE(f.bar.IsDragging());
    ::ReleaseCapture();
    EXPECT_FALSE(f.bar.IsDragging());
    EXPECT_EQ(1u, f.parent.m_moves.size());
    ::SendMessage(f.bar.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 50));
    EXPECT_EQ(CSize(20, 0), f.bar.GetDragOffset()) << "moves after the end change nothing";
}

TEST(SplitterBar, WithoutParentAndBoundsNoDragStarts)
{
    CSplitterBar bar;
    ASSERT_TRUE(bar.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 100, NULL, NULL));
    ::SendMessage(bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    EXPECT_FALSE(bar.IsDragging());
    bar.DestroyWindow();
}

// ---- the themed bar ---------------------------------------------------------------------
class CTestViewBar : public CViewSplitterBar {
public:
    using CViewSplitterBar::PaintBar;
};

TEST(ViewSplitterBar, VerticalBarWithMarginsFillLineAndGripper)
{
    using namespace Quorvel::UI;
    CSplitParent parent;
    ASSERT_TRUE(parent.Build());
    CTestViewBar bar;
    ASSERT_TRUE(bar.Create(WS_VISIBLE | CSplitterBar::eStyleMovesHorizontally, CRect(100, 0, 107, 300), &parent, 9));
    bar.UseViewMargins(1);
    bar.SetBackgroundColor(1, RGB(250, 240, 230));
    PixelCanvas picture(7, 300, RGB(1, 2, 3));
    bar.PaintBar(CDC::FromHandle(picture.dc()));

    int top = Quorvel_UI_GetMeasure(eMeasureViewMarginTop);
    int bottom = Quorvel_UI_GetMeasure(eMeasureViewMarginBottom);
    int length = Quorvel_UI_GetMeasure(eMeasureViewGripperHeight);
    COLORREF view = Quorvel_UI_GetColor(eColorViewBackground);
    COLORREF dark = Quorvel_UI_GetColor(eColorViewGripperDark);
    int gripTop = top + (300 - top - bottom - length) / 2;
    if (top > 0) {
        EXPECT_EQ(view, picture.at(0, top - 1)) << "top margin";
    }
    if (bottom > 0) {
        EXPECT_EQ(view, picture.at(0, 300 - bottom)) << "bottom margin";
    }
    EXPECT_EQ(RGB(250, 240, 230), picture.at(0, top + 1)) << "filled";
    EXPECT_EQ(dark, picture.at(6, top + 1)) << "the line in the rightmost column";
    EXPECT_EQ(dark, picture.at(6, 300 - bottom - 1));
    EXPECT_NE(dark, picture.at(6, gripTop)) << "the line leaves the gripper out";
    EXPECT_EQ(RGB(128, 128, 128), picture.at(1, gripTop + 1)) << "the gripper bitmap's dots";
    EXPECT_EQ(RGB(250, 240, 230), picture.at(0, gripTop)) << "magenta is transparent";
    parent.DestroyWindow();
}

TEST(ViewSplitterBar, HorizontalBarWithoutFillKeepsTheBackground)
{
    using namespace Quorvel::UI;
    CSplitParent parent;
    ASSERT_TRUE(parent.Build());
    CTestViewBar bar;
    ASSERT_TRUE(bar.Create(WS_VISIBLE, CRect(0, 100, 400, 107), &parent, 9));
    EXPECT_EQ(1, bar.GetLook().GetFill());
    EXPECT_EQ((COLORREF)0xFFFFFF, bar.GetLook().GetBackgroundColor());
    EXPECT_EQ(0, bar.GetLook().GetViewMargins());
    bar.SetBackgroundColor(0, RGB(9, 9, 9));
    PixelCanvas picture(400, 7, RGB(1, 2, 3));
    bar.PaintBar(CDC::FromHandle(picture.dc()));
    int length = Quorvel_UI_GetMeasure(eMeasureViewGripperHeight);
    int gripLeft = (400 - length) / 2;
    EXPECT_EQ(Quorvel_UI_GetColor(eColorViewGripperDark), picture.at(0, 0));
    EXPECT_EQ(Quorvel_UI_GetColor(eColorViewGripperBright), picture.at(0, 1));
    EXPECT_EQ(Quorvel_UI_GetColor(eColorViewGripperDark), picture.at(399, 0));
    EXPECT_EQ(RGB(1, 2, 3), picture.at(0, 4)) << "no fill";
    EXPECT_EQ(RGB(128, 128, 128), picture.at(gripLeft + 1, 2)) << "the gripper one row down";
    parent.DestroyWindow();
}

} // namespace
