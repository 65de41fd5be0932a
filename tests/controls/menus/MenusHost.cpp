// Test host of the pop-up menus.
#include <gtest/gtest.h>
#include "FrameworkHost.h"

namespace {
CWinApp theApp("QvMenusTest");
::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));
}
