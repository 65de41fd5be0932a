// The static splitter window: panes laid out by ideal sizes, bars dragged with the mouse,
// minimum sizes, and rows as well as columns.
#include <gtest/gtest.h>
#include "WndTestUtil.h"

namespace {

// Members are built in order, so the application exists before either window, and the splitter is
// a child of the popup parent.
struct SplitFixture {
    CTestApp app;
    CWnd parent;
    CSplitterWnd splitter;

    ::testing::AssertionResult Build(int rows, int cols)
    {
        // A 400×300 popup; the pane and bar rectangles the tests expect follow from this size.
        if (!parent.CreateEx(0, AfxRegisterWndClass(0), "Teiler", WS_POPUP, 0, 0, 400, 300, NULL, NULL))
            return ::testing::AssertionFailure() << "parent";
        if (!splitter.CreateStatic(&parent, rows, cols)) return ::testing::AssertionFailure() << "splitter";
        // Fills the parent, so splitter coordinates equal parent coordinates.
        splitter.MoveWindow(0, 0, 400, 300);
        // Every pane is a plain CWnd with an ideal size of 150×100. Any failure names the pane.
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col)
                if (!splitter.CreateView(row, col, RUNTIME_CLASS(CWnd), CSize(150, 100), NULL))
                    return ::testing::AssertionFailure() << "pane " << row << "," << col;
        return ::testing::AssertionSuccess();
    }
    ~SplitFixture() { parent.DestroyWindow(); }
};

TEST(SplitterWnd, ColumnsByIdealSizeAndTheLastTakesTheRest)
{
    SplitFixture f;
    ASSERT_TRUE(f.Build(1, 2));
    EXPECT_EQ(AFX_IDW_PANE_FIRST, f.splitter.GetDlgCtrlID());
    ASSERT_NE(nullptr, f.splitter.GetPane(0, 1));
    EXPECT_EQ(AFX_IDW_PANE_FIRST + 1, f.splitter.GetPane(0, 1)->GetDlgCtrlID());
    // Pane 0 runs from x 2 to 152, its ideal 150 pixels inside a 2-pixel border. The bar takes 152
    // to 159, and the last pane takes the rest up to 398.
    EXPECT_EQ(CRect(2, 2, 152, 298), RectInParent(*f.splitter.GetPane(0, 0)));
    EXPECT_EQ(CRect(159, 2, 398, 298), RectInParent(*f.splitter.GetPane(0, 1)));
    EXPECT_EQ(CRect(152, 0, 159, 300), f.splitter.GetColumnBarRect(0));
    // The first call fails because the pane already exists; the second fails because the column is
    // out of range.
    EXPECT_FALSE(f.splitter.CreateView(0, 1, RUNTIME_CLASS(CWnd), CSize(10, 10), NULL)) << "the pane exists";
    EXPECT_FALSE(f.splitter.CreateView(0, 2, RUNTIME_CLASS(CWnd), CSize(10, 10), NULL)) << "no such column";
}

TEST(SplitterWnd, DraggingTheBarResizesThePanesWithinTheMinimum)
{
    SplitFixture f;
    ASSERT_TRUE(f.Build(1, 2));
    HWND hWnd = f.splitter.m_hWnd;
    ::SendMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(155, 50));
    EXPECT_EQ(hWnd, ::GetCapture());
    ::SendMessage(hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(205, 60));
    ::SendMessage(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(205, 60));
    EXPECT_NE(hWnd, ::GetCapture());
    int cur, min;
    f.splitter.GetColumnInfo(0, cur, min);
    // The bar moved by 205 − 155 = 50, so the column grows from 150 to 200, and pane 1 now starts
    // at 200 + 2 + 7 = 209.
    EXPECT_EQ(200, cur);
    EXPECT_EQ(CRect(209, 2, 398, 298), RectInParent(*f.splitter.GetPane(0, 1)));

    // A minimum of 100 makes the next drag to x = 20 stop at 100.
    f.splitter.SetColumnInfo(0, 200, 100);
    ::SendMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(205, 50));
    ::SendMessage(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(20, 50));
    f.splitter.GetColumnInfo(0, cur, min);
    EXPECT_EQ(100, cur) << "not below the minimum";

    ::SendMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
    ::SendMessage(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(300, 50));
    f.splitter.GetColumnInfo(0, cur, min);
    EXPECT_EQ(100, cur) << "a press on a pane moves nothing";
}

TEST(SplitterWnd, RowsAreDraggedUpAndDown)
{
    SplitFixture f;
    ASSERT_TRUE(f.Build(2, 1));
    // Rows follow the same layout as columns, using the 100-pixel ideal height: the bar spans y
    // 102 to 109.
    EXPECT_EQ(CRect(2, 2, 398, 102), RectInParent(*f.splitter.GetPane(0, 0)));
    EXPECT_EQ(CRect(2, 109, 398, 298), RectInParent(*f.splitter.GetPane(1, 0)));
    ::SendMessage(f.splitter.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 105));
    ::SendMessage(f.splitter.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(50, 145));
    int cur, min;
    f.splitter.GetRowInfo(0, cur, min);
    // The drag moved by 145 − 105 = 40, so the row grows from 100 to 140.
    EXPECT_EQ(140, cur);
}

} // namespace
