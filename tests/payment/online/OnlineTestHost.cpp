// The test host: an application object whose profile is an INI file of the test.
#include "OnlineFixture.h"
#include "FrameworkHost.h"

COnlineTestApp theApp;

void COnlineTestApp::UseIniProfile(const std::string& iniFile)
{
    ::UseIniProfile(*this, iniFile);
}

namespace {

::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));

} // namespace
