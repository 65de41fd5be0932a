#pragma once
// Registration of the window class "QorSheet" with a given registration function (the
// system's RegisterClassA for CQorSheet::bRegisterControlClass), so that a refused
// registration can be tried without exhausting the system.
#include "framework.h"
#include "qvtool_export.h"

namespace QorSheetClass {
typedef ATOM(WINAPI* RegisterFn)(const WNDCLASSA*);

// 1 when the class is registered for the instance (now or before); 0 after the error box.
QVTOOL_API int Register(HINSTANCE hInstance, RegisterFn registerClass);
}
