// Hosting in-process ActiveX controls: client, in-place and control site, ambient properties
// and the event sink of the control's default source interface.
#include "wndstate.h"
#include "wnd/olecontrolsite.h"

IMPLEMENT_DYNAMIC(COleControlSite, CWnd)

// The site's COM face. Its lifetime is the site's: reference counts are not used.
class COleControlSite::CSiteObject final : public IOleClientSite, public IOleInPlaceSite, public IOleControlSite,
                                     public IDispatch {
public:
    explicit CSiteObject(COleControlSite* site) : m_site(site) {}

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        if (ppv == NULL)
            return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IOleClientSite))
            *ppv = static_cast<IOleClientSite*>(this);
        else if (IsEqualIID(riid, IID_IOleInPlaceSite) || IsEqualIID(riid, IID_IOleWindow))
            *ppv = static_cast<IOleInPlaceSite*>(this);
        else if (IsEqualIID(riid, IID_IOleControlSite))
            *ppv = static_cast<IOleControlSite*>(this);
        else if (IsEqualIID(riid, IID_IDispatch))
            *ppv = static_cast<IDispatch*>(this);
        else {
            *ppv = NULL;
            return E_NOINTERFACE;
        }
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    // IOleClientSite
    STDMETHODIMP SaveObject() override { return S_OK; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** ppmk) override
    {
        *ppmk = NULL;
        return E_NOTIMPL;
    }
    STDMETHODIMP GetContainer(IOleContainer** ppContainer) override
    {
        *ppContainer = NULL;
        return E_NOINTERFACE;
    }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleWindow / IOleInPlaceSite
    STDMETHODIMP GetWindow(HWND* phwnd) override
    {
        *phwnd = m_site->m_hWndParent;
        return *phwnd != NULL ? S_OK : E_FAIL;
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc, LPRECT lprcPosRect,
                                  LPRECT lprcClipRect, LPOLEINPLACEFRAMEINFO lpFrameInfo) override
    {
        *ppFrame = NULL;
        *ppDoc = NULL;
        *lprcPosRect = m_site->m_rect;
        *lprcClipRect = m_site->m_rect;
        if (lpFrameInfo != NULL) {
            lpFrameInfo->fMDIApp = FALSE;
            lpFrameInfo->hwndFrame = m_site->m_hWndParent;
            lpFrameInfo->haccel = NULL;
            lpFrameInfo->cAccelEntries = 0;
        }
        return S_OK;
    }
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return S_OK; }
    STDMETHODIMP DeactivateAndUndo() override { return S_OK; }
    STDMETHODIMP OnPosRectChange(LPCRECT lprcPosRect) override
    {
        if (m_site->m_pInPlaceObject != NULL)
            m_site->m_pInPlaceObject->SetObjectRects(lprcPosRect, lprcPosRect);
        return S_OK;
    }

    // IOleControlSite
    STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
    STDMETHODIMP LockInPlaceActive(BOOL) override { return S_OK; }
    STDMETHODIMP GetExtendedControl(IDispatch** ppDisp) override
    {
        *ppDisp = NULL;
        return E_NOTIMPL;
    }
    STDMETHODIMP TransformCoords(POINTL*, POINTF*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
    STDMETHODIMP OnFocus(BOOL) override { return S_OK; }
    STDMETHODIMP ShowPropertyFrame() override { return E_NOTIMPL; }

    // IDispatch: the ambient properties.
    STDMETHODIMP GetTypeInfoCount(UINT* pctinfo) override
    {
        *pctinfo = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) override
    {
        *ppTInfo = NULL;
        return E_NOTIMPL;
    }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID dispid, REFIID, LCID, WORD wFlags, DISPPARAMS*, VARIANT* pVarResult, EXCEPINFO*,
                        UINT*) override
    {
        if (!(wFlags & DISPATCH_PROPERTYGET))
            return DISP_E_MEMBERNOTFOUND;
        VARIANT value;
        ::VariantInit(&value);
        BOOL known = FALSE;
        try {
            known = m_site->OnAmbientProperty(dispid, &value);
        } catch (...) {
            known = FALSE;
        }
        if (!known)
            return DISP_E_MEMBERNOTFOUND;
        if (pVarResult != NULL)
            *pVarResult = value;
        else
            ::VariantClear(&value);
        return S_OK;
    }

private:
    COleControlSite* m_site;
};

// Receives the control's events and hands them to COleControlSite::OnEvent.
class COleControlSite::CEventSink final : public IDispatch {
public:
    explicit CEventSink(COleControlSite* site) : m_site(site) {}

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        if (ppv == NULL)
            return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, m_site->m_iidEvents)) {
            *ppv = static_cast<IDispatch*>(this);
            return S_OK;
        }
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetTypeInfoCount(UINT* pctinfo) override
    {
        *pctinfo = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) override
    {
        *ppTInfo = NULL;
        return E_NOTIMPL;
    }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID dispid, REFIID, LCID, WORD, DISPPARAMS* pParams, VARIANT*, EXCEPINFO*, UINT*) override
    {
        // An exception must not travel back into the control.
        try {
            return m_site->OnEvent(dispid, pParams);
        } catch (...) {
            return E_UNEXPECTED;
        }
    }

private:
    COleControlSite* m_site;
};

COleControlSite::COleControlSite()
    : m_pSiteObject(new CSiteObject(this)), m_pEventSink(new CEventSink(this)), m_pObject(NULL),
      m_pInPlaceObject(NULL), m_pConnectionPoint(NULL), m_dwEventCookie(0), m_iidEvents(IID_NULL),
      m_rect(0, 0, 0, 0), m_hrLast(S_OK), m_hWndParent(NULL)
{
}

COleControlSite::~COleControlSite()
{
    DestroyControl();
    delete m_pEventSink;
    delete m_pSiteObject;
}

BOOL COleControlSite::CreateControl(REFCLSID clsid, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                                    CWnd* pParentWnd, UINT nID)
{
    DestroyControl();
    m_hWndParent = pParentWnd->GetSafeHwnd();
    m_rect = rect;
    m_hrLast = ::CoCreateInstance(clsid, NULL, CLSCTX_INPROC_SERVER, IID_IOleObject, (void**)&m_pObject);
    if (FAILED(m_hrLast))
        return FALSE;
    m_pObject->SetClientSite(static_cast<IOleClientSite*>(m_pSiteObject));
    IPersistStreamInit* persist = NULL;
    if (SUCCEEDED(m_pObject->QueryInterface(IID_IPersistStreamInit, (void**)&persist))) {
        persist->InitNew();
        persist->Release();
    }
    ConnectEvents();
    m_hrLast = m_pObject->DoVerb(OLEIVERB_INPLACEACTIVATE, NULL, static_cast<IOleClientSite*>(m_pSiteObject), 0,
                                 m_hWndParent, &m_rect);
    if (SUCCEEDED(m_hrLast))
        m_hrLast = m_pObject->QueryInterface(IID_IOleInPlaceObject, (void**)&m_pInPlaceObject);
    HWND hWnd = SUCCEEDED(m_hrLast) ? ControlWindow() : NULL;
    if (hWnd == NULL || !Attach(hWnd)) {
        if (SUCCEEDED(m_hrLast))
            m_hrLast = E_FAIL;
        DestroyControl();
        return FALSE;
    }
    ::SetWindowLongA(hWnd, GWL_STYLE, (LONG)dwStyle | WS_CHILD);
    ::SetWindowLongPtrA(hWnd, GWLP_ID, (LONG_PTR)nID);
    if (lpszWindowName != NULL && *lpszWindowName != '\0')
        ::SetWindowTextA(hWnd, lpszWindowName);
    ::SetWindowPos(hWnd, NULL, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | ((dwStyle & WS_VISIBLE) ? SWP_SHOWWINDOW : 0));
    return TRUE;
}

HWND COleControlSite::ControlWindow() const
{
    HWND hWnd = NULL;
    if (m_pInPlaceObject == NULL || FAILED(m_pInPlaceObject->GetWindow(&hWnd)))
        return NULL;
    return hWnd;
}

HRESULT COleControlSite::ConnectEvents()
{
    IProvideClassInfo2* classInfo = NULL;
    HRESULT hr = m_pObject->QueryInterface(IID_IProvideClassInfo2, (void**)&classInfo);
    if (SUCCEEDED(hr)) {
        hr = classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &m_iidEvents);
        classInfo->Release();
    }
    IConnectionPointContainer* container = NULL;
    if (SUCCEEDED(hr))
        hr = m_pObject->QueryInterface(IID_IConnectionPointContainer, (void**)&container);
    if (SUCCEEDED(hr)) {
        hr = container->FindConnectionPoint(m_iidEvents, &m_pConnectionPoint);
        container->Release();
    }
    if (SUCCEEDED(hr))
        hr = m_pConnectionPoint->Advise(static_cast<IDispatch*>(m_pEventSink), &m_dwEventCookie);
    if (FAILED(hr))
        m_dwEventCookie = 0;
    return hr;
}

void COleControlSite::DestroyControl()
{
    if (m_pConnectionPoint != NULL) {
        if (m_dwEventCookie != 0)
            m_pConnectionPoint->Unadvise(m_dwEventCookie);
        m_pConnectionPoint->Release();
        m_pConnectionPoint = NULL;
    }
    m_dwEventCookie = 0;
    if (m_hWnd != NULL)
        Detach();
    if (m_pInPlaceObject != NULL) {
        m_pInPlaceObject->InPlaceDeactivate();
        m_pInPlaceObject->Release();
        m_pInPlaceObject = NULL;
    }
    if (m_pObject != NULL) {
        m_pObject->Close(OLECLOSE_NOSAVE);
        m_pObject->SetClientSite(NULL);
        m_pObject->Release();
        m_pObject = NULL;
    }
}

BOOL COleControlSite::DestroyWindow()
{
    BOOL hadWindow = m_hWnd != NULL;
    DestroyControl();
    return hadWindow;
}

HRESULT COleControlSite::OnEvent(DISPID dispid, DISPPARAMS* pParams)
{
    UNUSED(dispid);
    UNUSED(pParams);
    return S_OK;
}

BOOL COleControlSite::OnAmbientProperty(DISPID dispid, VARIANT* pValue)
{
    switch (dispid) {
    case DISPID_AMBIENT_USERMODE:
        pValue->vt = VT_BOOL;
        pValue->boolVal = VARIANT_TRUE;
        return TRUE;
    case DISPID_AMBIENT_BACKCOLOR:
        pValue->vt = VT_I4;
        pValue->lVal = (LONG)(0x80000000 | COLOR_BTNFACE);
        return TRUE;
    case DISPID_AMBIENT_FORECOLOR:
        pValue->vt = VT_I4;
        pValue->lVal = (LONG)(0x80000000 | COLOR_BTNTEXT);
        return TRUE;
    case DISPID_AMBIENT_LOCALEID:
        pValue->vt = VT_I4;
        pValue->lVal = (LONG)::GetUserDefaultLCID();
        return TRUE;
    case DISPID_AMBIENT_UIDEAD:
    case DISPID_AMBIENT_SHOWHATCHING:
    case DISPID_AMBIENT_SHOWGRABHANDLES:
        pValue->vt = VT_BOOL;
        pValue->boolVal = VARIANT_FALSE;
        return TRUE;
    }
    return FALSE;
}
