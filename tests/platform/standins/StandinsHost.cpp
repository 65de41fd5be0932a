// The application object of the stand-in tests (the dialog test hosts a control in a framework
// dialog).
#include "FrameworkHost.h"

CWinApp theApp;
::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));
