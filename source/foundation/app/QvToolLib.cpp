// The tools library's place in the host's extension-module chain.
#include "foundation/app/QvToolLib.h"

static AFX_EXTENSION_MODULE QvToolDLL = { FALSE, NULL };

AFX_EXTENSION_MODULE& QvToolExtensionModule()
{
    return QvToolDLL;
}

extern "C" int WINAPI LinkQvToolLibrary()
{
    // Each call adds one more CDynLinkLibrary to MFC's chain of extension modules, which then
    // searches this library's resources and classes. The object is not freed here.
    new CDynLinkLibrary(QvToolDLL);
    return 1;
}

HINSTANCE GetQvToolDll()
{
    return QvToolDLL.hModule;
}

CString QvLoadLibString(UINT id)
{
    char buffer[1024];
    int length = ::LoadStringA(GetQvToolDll(), id, buffer, sizeof(buffer));
    return CString(buffer, length > 0 ? length : 0);
}
