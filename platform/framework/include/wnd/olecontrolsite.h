#pragma once
// COleControlSite: holds an in-process ActiveX control, created by class id, as a child window
// of a dialog or another window. The site offers the control its client site, in-place site,
// control site and ambient properties (IDispatch), activates it in place on a rectangle of the
// parent, and receives the events of the control's default source interface.
// Include this header where controls are hosted; it is not part of the umbrella header.
#include "cwnd.h"

#include <ole2.h>
#include <olectl.h>
#include <ocidl.h>

class FW_API COleControlSite : public CWnd {
    DECLARE_DYNAMIC(COleControlSite)
public:
    COleControlSite();
    virtual ~COleControlSite();

    // Creates the control, activates it in place on rect (parent's client coordinates) and
    // takes over its window with the given style and control id. FALSE when the control cannot
    // be created or activated; GetLastResult tells why.
    BOOL CreateControl(REFCLSID clsid, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       UINT nID);
    // Disconnects the events, closes the control and releases it; the window goes with it.
    void DestroyControl();
    virtual BOOL DestroyWindow();

    // The control's IUnknown (not add-referenced); NULL without a control.
    IUnknown* GetControlUnknown() const { return m_pObject; }
    HRESULT GetLastResult() const { return m_hrLast; }
    BOOL IsEventSinkConnected() const { return m_dwEventCookie != 0; }

protected:
    // One event fired by the control; the default ignores it.
    virtual HRESULT OnEvent(DISPID dispid, DISPPARAMS* pParams);
    // An ambient property the control asks for; FALSE when the site does not know it.
    // The defaults: user mode, the parent's font-less dialog colours, the user's locale.
    virtual BOOL OnAmbientProperty(DISPID dispid, VARIANT* pValue);

private:
    class CSiteObject;
    class CEventSink;
    friend class CSiteObject;
    friend class CEventSink;

    HRESULT ConnectEvents();
    HWND ControlWindow() const;

    CSiteObject* m_pSiteObject;
    CEventSink* m_pEventSink;
    IOleObject* m_pObject;
    IOleInPlaceObject* m_pInPlaceObject;
    IConnectionPoint* m_pConnectionPoint;
    DWORD m_dwEventCookie;
    IID m_iidEvents;
    CRect m_rect;
    HRESULT m_hrLast;
    HWND m_hWndParent;
};
