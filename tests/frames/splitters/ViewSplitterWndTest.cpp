// The themed splitter window: dynamic creation, bar widths from the theme without borders,
// and its drawing of bars, split boxes, intersections and borders.
#include <gtest/gtest.h>
#include "PixelCanvas.h"
#include "frames/splitters/ViewSplitterWnd.h"
#include "QvUIEnums.h"
#include "QvUISettingsApi.h"

namespace {

using namespace Quorvel::UI;

class CTestSplitter : public CViewSplitterWnd {
public:
    using CViewSplitterWnd::OnDrawSplitter;
};

TEST(ViewSplitterWnd, ThemeWidthsWithoutBordersAndDynamicCreation)
{
    CObject* pObject = RUNTIME_CLASS(CViewSplitterWnd)->CreateObject();
    ASSERT_NE(nullptr, DYNAMIC_DOWNCAST(CViewSplitterWnd, pObject));
    delete pObject;

    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "Ansicht", WS_POPUP, 0, 0, 400, 300, NULL, NULL));
    CViewSplitterWnd splitter;
    ASSERT_TRUE(splitter.CreateStatic(&parent, 1, 2));
    splitter.MoveWindow(0, 0, 400, 300);
    ASSERT_TRUE(splitter.CreateView(0, 0, RUNTIME_CLASS(CWnd), CSize(120, 0), NULL));
    ASSERT_TRUE(splitter.CreateView(0, 1, RUNTIME_CLASS(CWnd), CSize(0, 0), NULL));
    int width = Quorvel_UI_GetMeasure(eMeasureViewGripperWidth);
    ASSERT_GT(width, 0);
    EXPECT_EQ(width, splitter.GetSplitterWidth());
    CRect pane;
    splitter.GetPane(0, 1)->GetWindowRect(&pane);
    splitter.ScreenToClient(&pane);
    EXPECT_EQ(CRect(120 + width, 0, 400, 300), pane) << "no borders, the theme's gap";
    EXPECT_EQ(CRect(120, 0, 120 + width, 300), splitter.GetColumnBarRect(0));
    parent.DestroyWindow();
}

TEST(ViewSplitterWnd, BarsInTheViewLookAndRedFramesForSplitBoxes)
{
    CTestSplitter splitter;
    int width = Quorvel_UI_GetMeasure(eMeasureViewGripperWidth);
    const COLORREF blank = RGB(1, 2, 3);
    PixelCanvas canvas(60, 200, blank);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    splitter.SetBackgroundColor(1, RGB(250, 240, 230));
    splitter.OnDrawSplitter(pDC, CSplitterWnd::splitBar, CRect(0, 0, width, 200));
    EXPECT_EQ(Quorvel_UI_GetColor(eColorViewGripperDark), canvas.at(width - 1, 1)) << "a vertical bar's line";
    EXPECT_EQ(RGB(250, 240, 230), canvas.at(0, 1));

    splitter.OnDrawSplitter(pDC, CSplitterWnd::splitBox, CRect(20, 10, 40, 30));
    EXPECT_EQ(RGB(255, 0, 0), canvas.at(20, 10));
    EXPECT_EQ(RGB(255, 0, 0), canvas.at(21, 11)) << "the inner frame";
    EXPECT_EQ(blank, canvas.at(22, 12));

    RECT nothing = {42, 40, 60, 60};
    splitter.OnDrawSplitter(pDC, CSplitterWnd::splitIntersection, CRect(nothing));
    splitter.OnDrawSplitter(pDC, CSplitterWnd::splitBorder, CRect(nothing));
    EXPECT_EQ(18 * 20, canvas.Count(blank, &nothing)) << "intersections and borders stay unpainted";
    splitter.OnDrawSplitter(NULL, CSplitterWnd::splitBar, CRect(0, 0, width, 200)); // no window: nothing
}

} // namespace
