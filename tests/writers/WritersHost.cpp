// Test host of the file writers: an application object, started before the first test.
#include "FrameworkHost.h"

namespace {

CWinApp theApp("QvWritersTest");
::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));

} // namespace
