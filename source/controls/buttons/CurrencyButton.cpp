// CCurrencyButton: the select button of the amount edit.
#include "controls/buttons/CurrencyButton.h"
#include "controls/buttons/ButtonClass.h"

IMPLEMENT_DYNAMIC(CCurrencyButton, CSelectButton)

WNDPROC CCurrencyButton::pfnSuper = NULL;

CCurrencyButton::CCurrencyButton() {}

CCurrencyButton::~CCurrencyButton() {}

// The instance is resolved once, so both window classes below are registered for the same module.
int CCurrencyButton::RegisterClassA(HINSTANCE hInstance)
{
    hInstance = QvButtonClass::InstanceOr(hInstance);
    QvButtonClass::Result first = QvButtonClass::Register(hInstance, "QorCurBtn", CurButtonWndProcHook, &pfnSuper);
    // A first class that could not be registered, or that is registered with another procedure,
    // ends the call before the second class is tried.
    if (first == QvButtonClass::eFailed || first == QvButtonClass::eForeign)
        return 0;
    QvButtonClass::Result second = QvButtonClass::Register(hInstance, "QorCurBtn32", CurButtonWndProcHook, &pfnSuper);
    // Both classes use the same hook and pfnSuper slot.
    return second == QvButtonClass::eRegistered || second == QvButtonClass::eOurs ? 1 : 0;
}

LRESULT CALLBACK CCurrencyButton::CurButtonWndProcHook(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return QvButtonClass::AttachNew<CCurrencyButton>(hWnd, message, wParam, lParam, pfnSuper);
}

void CCurrencyButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // The currency button paints exactly like any select button.
    CSelectButton::DrawItem(lpDrawItemStruct);
}
