// Registration of the buttons' window classes.
#include "controls/buttons/ButtonClass.h"

namespace QvButtonClass {
HINSTANCE InstanceOr(HINSTANCE hInstance)
{
    // NULL selects the instance of the current MFC module state.
    return hInstance != NULL ? hInstance : AfxGetInstanceHandle();
}

Result Register(HINSTANCE hInstance, const char* pszName, WNDPROC pfnProc, WNDPROC* ppfnSuper)
{
    WNDCLASSA button;
    // BUTTON is a system class, looked up with a NULL instance. Its procedure is reported even
    // when pszName is already registered.
    if (!::GetClassInfoA(NULL, "BUTTON", &button))
        return eFailed;
    *ppfnSuper = button.lpfnWndProc;
    WNDCLASSA existing;
    // An existing class is not registered again. Its procedure tells whether it belongs to this
    // caller.
    if (::GetClassInfoA(hInstance, pszName, &existing))
        return existing.lpfnWndProc == pfnProc ? eOurs : eForeign;
    // All other fields of the BUTTON class, such as the cursor and the extra bytes, are kept.
    button.style = CS_PARENTDC;
    button.lpfnWndProc = pfnProc;
    button.hInstance = hInstance;
    button.lpszClassName = pszName;
    return ::RegisterClassA(&button) ? eRegistered : eFailed;
}
}
