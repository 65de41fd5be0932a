// Test host of the progress controls: an application object on the application base.
#include "FrameworkHost.h"
#include "foundation/app/QVAPPBAS.h"

namespace {

class CProgressTestApp : public CQVAppBase {
};

CProgressTestApp theApp;

::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));

} // namespace
