// CPaintDC, CClientDC and CWindowDC on a real window.
#include "TestParentWindow.h"

namespace {

class PaintRecorder : public CWnd {
public:
    int paints = 0;
    CRect paintRect;
    HWND dcWindow = NULL;
    CWnd* dcObject = NULL;

protected:
    void OnPaint() override
    {
        CPaintDC dc(this);
        ++paints;
        paintRect = dc.m_ps.rcPaint;
        dcWindow = ::WindowFromDC(dc.m_hDC);
        dcObject = dc.GetWindow();
        dc.FillSolidRect(&paintRect, RGB(0, 0, 255));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintRecorder, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

using WindowDc = ControlTest;

TEST_F(WindowDc, PaintDcCoversTheInvalidRegionAndValidatesIt)
{
    PaintRecorder child;
    ASSERT_TRUE(child.CreateEx(0, NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 110), &m_parent, 400));
    child.UpdateWindow();
    int before = child.paints;
    CRect invalid(5, 6, 40, 30);
    child.InvalidateRect(&invalid, FALSE);
    child.UpdateWindow();
    EXPECT_EQ(before + 1, child.paints);
    EXPECT_EQ(invalid, child.paintRect);
    EXPECT_EQ(child.m_hWnd, child.dcWindow);
    EXPECT_EQ(&child, child.dcObject);
    CRect remaining;
    EXPECT_FALSE(::GetUpdateRect(child.m_hWnd, &remaining, FALSE)) << "EndPaint validated the region";
}

TEST_F(WindowDc, ClientAndWindowDcsBelongToTheWindowAndAreReleased)
{
    HDC clientHandle = NULL;
    {
        CClientDC dc(&m_parent);
        ASSERT_NE(nullptr, dc.m_hDC);
        clientHandle = dc.m_hDC;
        EXPECT_EQ(m_parent.m_hWnd, ::WindowFromDC(dc.m_hDC));
        EXPECT_EQ(&dc, CDC::FromHandle(dc.m_hDC));
        CRect clip;
        dc.GetClipBox(&clip);
        CRect client;
        m_parent.GetClientRect(&client);
        EXPECT_EQ(client, clip);
    }
    EXPECT_EQ(nullptr, ::WindowFromDC(clientHandle)) << "the DC went back to the system";
    {
        CWindowDC dc(&m_parent);
        ASSERT_NE(nullptr, dc.m_hDC);
        CRect clip;
        dc.GetClipBox(&clip);
        CRect window;
        m_parent.GetWindowRect(&window);
        EXPECT_EQ(window.Size(), clip.Size());
    }
}

} // namespace
