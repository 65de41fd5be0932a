// Test host of the small controls and helpers.
#include <gtest/gtest.h>
#include "FrameworkHost.h"

namespace {
CWinApp theApp("QvMiscTest");
::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));
}
