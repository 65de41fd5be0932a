// Test host of the payment engine: an application object on the application base, through
// which the executor's settings are read and written.
#include "FrameworkHost.h"
#include "PaymentHost.h"

namespace {

CPaymentTestApp theApp;

::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));

} // namespace

CPaymentTestApp& PaymentTestApp()
{
    return theApp;
}
