// The test host of the online result dialogs: an application object named "Testbuchhaltung",
// COM started, and the grid's window class for the payment module's templates.
#include "ProtocolTestSupport.h"
#include "FrameworkHost.h"
#include "grid/sheet/QorSheet.h"

namespace {

class CProtocolTestApp : public CWinApp {
public:
    CProtocolTestApp() : CWinApp("Testbuchhaltung") {}
};

CProtocolTestApp theApp;

::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(
    new FrameworkHostEnvironment(theApp, [] {
        // The dialogs read and transform their documents with MSXML, as in a host that runs them.
        ::CoInitialize(NULL);
        CQorSheet::bRegisterControlClass(::GetModuleHandleA("Remitto.dll"));
    }));

} // namespace
