// Test host of the node tree control.
#include "TreeHost.h"
#include "FrameworkHost.h"

namespace {

class CTreeTestApp : public CWinApp {
};

CTreeTestApp theApp;

::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));

} // namespace

void CTreeParent::CreateParent()
{
    ASSERT_TRUE(CreateEx(0, AfxRegisterWndClass(0), "Baum", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 300, NULL,
                         NULL));
}

LRESULT CTreeParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= UWM_WRAPTREE_SELCHANGED && message <= UWM_WRAPTREE_DBLCLK) {
        m_reports.push_back({message, wParam, lParam});
        return message == UWM_WRAPTREE_KEYDOWN ? m_keyAnswer : 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

std::unique_ptr<PixelCanvas> PictureOf(CWrapTree& tree)
{
    CRect client;
    tree.GetClientRect(&client);
    auto picture = std::make_unique<PixelCanvas>(client.Width(), client.Height(), RGB(0, 0, 0));
    CDC dc;
    dc.Attach(picture->dc());
    tree.PaintTree(&dc);
    dc.Detach();
    return picture;
}
