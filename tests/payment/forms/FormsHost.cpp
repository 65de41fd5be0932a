// Test host of the print forms: an application object on the application base.
#include "FrameworkHost.h"
#include "FormsTestSupport.h"

namespace {

CFormsTestApp theApp;

::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));

} // namespace

CFormsTestApp& FormsTestApp()
{
    return theApp;
}
