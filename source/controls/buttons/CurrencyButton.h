#pragma once
// CCurrencyButton: the select button under its own window classes "QorCurBtn" and
// "QorCurBtn32". The amount edit attaches one to its right edge and passes letter keys to it
// (SetChar); the host fills its entries, the currencies, like those of any select button.
#include "controls/buttons/SelectButton.h"

class QVTOOL_API CCurrencyButton : public CSelectButton {
    DECLARE_DYNAMIC(CCurrencyButton)
public:
    CCurrencyButton();
    virtual ~CCurrencyButton();

    // hInstance NULL: the instance of the current module state. 0 when BUTTON cannot be read,
    // a class is registered with another procedure, or a registration fails.
    static int RegisterClassA(HINSTANCE hInstance);
    static LRESULT CALLBACK CurButtonWndProcHook(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    static WNDPROC pfnSuper;
};
