// The calendar dialog and its drop-down under a date combo, shown for the pictures.
#include "DemoApp.h"

#include "controls/calendar/KalenderDlg.h"
#include "controls/edit/QorDateCombo.h"

namespace {
// A date combo that notes when its drop-down calendar has closed.
class PictureCombo : public CQorDateCombo {
public:
    bool closed = false;
    void OnKalenderClose(int how) override
    {
        CQorDateCombo::OnKalenderClose(how);
        closed = true;
    }
};
}

void DemoKalenderPicture()
{
    CKalenderDlg dlg;
    CDate date(5, 1, 2024);
    dlg.SelectDate(date);
}

void DemoKalenderDropDownPicture()
{
    HWND host = ::CreateWindowExA(WS_EX_DLGMODALFRAME, "STATIC", "", WS_POPUP | WS_VISIBLE | WS_BORDER, 300, 120, 260,
                                  60, NULL, NULL, ::GetModuleHandleA(NULL), NULL);
    PictureCombo combo;
    combo.Create(WS_VISIBLE | WS_VSCROLL, CRect(120, 16, 230, 38), CWnd::FromHandle(host), 100);
    combo.SendMessage(WM_SETFONT, (WPARAM)::GetStockObject(DEFAULT_GUI_FONT), 0);
    combo.SetValue(CDate(17, 12, 2024));
    combo.DropDownKalender();
    // The host's loop: keys go through the drop-down's dialog manager.
    MSG msg;
    while (!combo.closed && ::GetMessageA(&msg, NULL, 0, 0)) {
        if (!CWnd::WalkPreTranslateTree(NULL, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    if (!combo.closed)
        ::PostQuitMessage((int)msg.wParam);
    ::DestroyWindow(host);
}

// The week mode opens at the dialog's own date, not at the argument.
void DemoKalenderWochePicture()
{
    CKalenderDlg dlg;
    dlg.m_cdatDate = CDate(17, 12, 2024);
    CDate date = dlg.m_cdatDate;
    short week = 0;
    dlg.SelectWeek(date, &week);
}
