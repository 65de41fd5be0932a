// CProgressBar painted into a memory bitmap: the fill edge for each direction, a range of 0,
// and the percentage whose digits take the other colour on each side of the edge.
#include "controls/progress/ProgressBar.h"
#include "PixelCanvas.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const int kWidth = 204;
const int kHeight = 24;
const COLORREF kBar = RGB(0, 0, 200);
const COLORREF kBack = RGB(255, 255, 255);

class ProgressBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "Eltern", WS_POPUP, 0, 0, 300, 100, NULL, NULL));
        ASSERT_TRUE(m_bar.Create("", WS_CHILD, CRect(0, 0, kWidth, kHeight), &m_parent, 1));
        ASSERT_EQ(m_bar.Init(0, NULL, 100, kBar, kBack, 0, 4), 1);
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    // Paints the bar into a memory bitmap of its size.
    void Paint()
    {
        m_picture = std::make_unique<PixelCanvas>(kWidth, kHeight, RGB(0, 0, 0));
        CDC dc;
        dc.Attach(m_picture->dc());
        m_bar.PaintBar(&dc);
        dc.Detach();
    }
    COLORREF At(int x, int y) const { return m_picture->at(x, y); }
    int Count(COLORREF colour, int left, int top, int right, int bottom) const
    {
        RECT area = {left, top, right, bottom};
        return m_picture->Count(colour, &area);
    }

    CWnd m_parent;
    CProgressBar m_bar;
    std::unique_ptr<PixelCanvas> m_picture;
};

struct DirectionCase {
    int direction;
    POINT filled;
    POINT empty;
};

TEST_F(ProgressBarTest, FillStartsAtTheSideOfTheDirection)
{
    const DirectionCase cases[] = {
        {0, {20, 12}, {180, 12}},
        {1, {180, 12}, {20, 12}},
        {2, {100, 4}, {100, 19}},
        {3, {100, 19}, {100, 4}},
    };
    m_bar.DisplayPercentage(0);
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(c.direction);
        m_bar.SetProgressDirection(c.direction);
        m_bar.SetPosition(50);
        Paint();
        EXPECT_EQ(At(c.filled.x, c.filled.y), kBar);
        EXPECT_EQ(At(c.empty.x, c.empty.y), kBack);
        // The two pixels of margin are left to the frame.
        EXPECT_EQ(At(0, 0), RGB(0, 0, 0));
        EXPECT_EQ(At(1, 12), RGB(0, 0, 0));
    }
}

TEST_F(ProgressBarTest, EdgeLiesAtWidthTimesPositionOverRange)
{
    m_bar.DisplayPercentage(0);
    m_bar.SetPosition(25);
    Paint();
    // inner width 200 from x = 2: the edge at 2 + 50.
    EXPECT_EQ(At(51, 12), kBar);
    EXPECT_EQ(At(52, 12), kBack);
}

TEST_F(ProgressBarTest, PositionIsLimitedToTheRange)
{
    m_bar.SetPosition(250);
    m_bar.DisplayPercentage(0);
    Paint();
    EXPECT_EQ(m_bar.GetPosition(), 100u);
    EXPECT_EQ(Count(kBack, 2, 2, kWidth - 2, kHeight - 2), 0);
}

TEST_F(ProgressBarTest, RangeZeroPaintsAsRangeOne)
{
    m_bar.SetRange(0, 0);
    m_bar.SetPosition(1);
    m_bar.DisplayPercentage(0);
    Paint();
    EXPECT_EQ(m_bar.GetRange(), 1u);
    EXPECT_EQ(Count(kBar, 2, 2, kWidth - 2, kHeight - 2), (kWidth - 4) * (kHeight - 4));
}

TEST_F(ProgressBarTest, PercentageDigitsTakeTheOtherColourBeyondTheEdge)
{
    m_bar.SetPosition(50);
    m_bar.DisplayPercentage(1);
    Paint();
    const int edge = 2 + 100;
    // Text over the fill is drawn in the background colour, over the empty part in the bar colour.
    EXPECT_GT(Count(kBack, 2, 2, edge, kHeight - 2), 0);
    EXPECT_GT(Count(kBar, edge, 2, kWidth - 2, kHeight - 2), 0);

    m_bar.DisplayPercentage(0);
    Paint();
    EXPECT_EQ(Count(kBack, 2, 2, edge, kHeight - 2), 0);
    EXPECT_EQ(Count(kBar, edge, 2, kWidth - 2, kHeight - 2), 0);
}

TEST_F(ProgressBarTest, PumpAdvancesByRangeOverDivisorAndWraps)
{
    const UINT expected[] = {25, 50, 75, 100, 0, 25};
    for (UINT position : expected) {
        m_bar.Pump();
        EXPECT_EQ(m_bar.GetPosition(), position);
    }
}

TEST_F(ProgressBarTest, InitSubclassesTheParentsItemAndFailsWithoutIt)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "Eltern", WS_POPUP, 0, 0, 300, 100, NULL, NULL));
    HWND itemWnd = ::CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 10, 10, 200, 20, parent.m_hWnd,
                                     (HMENU)77, NULL, NULL);
    ASSERT_NE(itemWnd, (HWND)NULL);

    CProgressBar bar;
    EXPECT_EQ(bar.Init(78, &parent), 0);
    EXPECT_EQ(bar.Init(77, &parent, 40), 1);
    EXPECT_EQ(bar.m_hWnd, itemWnd);
    EXPECT_EQ(bar.GetRange(), 40u);
    bar.UnsubclassWindow();
    parent.DestroyWindow();
}

} // namespace
