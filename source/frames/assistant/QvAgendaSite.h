#pragma once
// The window site of the assistant sheet's agenda control: hands the control's two events to
// the sheet as UWM_AGENDA_ITEM_CLICKED and UWM_AGENDA_CAN_CHANGE.
#include "framework.h"
#include "wnd/olecontrolsite.h"

#define UWM_AGENDA_ITEM_CLICKED (WM_USER + 1401) // wParam item index
#define UWM_AGENDA_CAN_CHANGE (WM_USER + 1402)   // wParam item index, lParam short* allow

class CQvAgendaSite : public COleControlSite {
public:
    void SetSheet(HWND sheet) { m_hWndSheet = sheet; }

protected:
    virtual HRESULT OnEvent(DISPID dispid, DISPPARAMS* pParams);

private:
    HWND m_hWndSheet = NULL;
};
