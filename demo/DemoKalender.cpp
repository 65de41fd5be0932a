// The calendar dialog and its drop-down under a field, shown for the pictures.
#include "DemoApp.h"

#include "controls/calendar/KalenderDlg.h"
#include "controls/edit/QorEdit.h"
#include "foundation/QvToolLib.h"

namespace {
void RegisterYearField()
{
    CQorEdit::RegisterControlClasses(GetQvToolDll());
}
}

void DemoKalenderPicture()
{
    RegisterYearField();
    CKalenderDlg dlg;
    CDate date(5, 1, 2024);
    dlg.SelectDate(date);
}

void DemoKalenderDropDownPicture()
{
    RegisterYearField();
    HWND host = ::CreateWindowExA(WS_EX_DLGMODALFRAME, "STATIC", "", WS_POPUP | WS_VISIBLE | WS_BORDER, 300, 120, 260,
                                  60, NULL, NULL, ::GetModuleHandleA(NULL), NULL);
    HWND field = ::CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "17.12.2024", WS_CHILD | WS_VISIBLE, 120, 16, 110, 22,
                                   host, NULL, ::GetModuleHandleA(NULL), NULL);
    CDate date(17, 12, 2024);
    CKalenderDropDownDlg::DropDown(CWnd::FromHandle(field), date, CDate(1, 1, 1900), CDate(31, 12, 2999));
    ::DestroyWindow(host);
}
