// Test host of the bars: the application object started before the tests.
#include "BarsHost.h"
#include "FrameworkHost.h"

CBarsTestApp theApp;

namespace {
::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));
} // namespace

CRect RectInParent(const CWnd& wnd)
{
    CRect rc;
    wnd.GetWindowRect(&rc);
    wnd.GetParent()->ScreenToClient(&rc);
    return rc;
}
