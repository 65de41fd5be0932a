#include "StandinControl.h"
#include "StandinServer.h"

namespace {

LRESULT CALLBACK ViewProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_NCCREATE carries the create parameters; any message before it finds no control and goes
    // to DefWindowProcA.
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, (LONG_PTR)reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    StandinControl* control = reinterpret_cast<StandinControl*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    try {
        if (control != NULL && message == WM_PAINT) {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hWnd, &paint);
            control->Paint(dc);
            EndPaint(hWnd, &paint);
            return 0;
        }
        if (control != NULL && message == WM_PRINTCLIENT) {
            // WM_PRINTCLIENT supplies its own DC, so no BeginPaint is needed.
            control->Paint((HDC)wParam);
            return 0;
        }
        LRESULT result = 0;
        if (control != NULL && control->ViewMessage(message, wParam, lParam, result))
            return result;
    } catch (...) {
        // Exceptions must not leave a window procedure, so they end the message here.
        return 0;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

} // namespace

StandinControl::StandinControl(const CLSID& clsid, const char* viewClass, LPCSTR cursor, HBRUSH background)
    : m_clsid(clsid), m_viewClass(viewClass), m_cursor(cursor), m_background(background), m_site(NULL), m_window(NULL)
{
}

StandinControl::~StandinControl()
{
    DestroyView();
    if (m_site != NULL)
        m_site->Release();
}

bool StandinControl::ViewMessage(UINT, WPARAM, LPARAM, LRESULT&)
{
    return false;
}

STDMETHODIMP StandinControl::SetClientSite(IOleClientSite* site)
{
    // Adding the new reference before releasing the old one keeps the site alive when the same
    // site is set again.
    if (site != NULL)
        site->AddRef();
    if (m_site != NULL)
        m_site->Release();
    m_site = site;
    return S_OK;
}

STDMETHODIMP StandinControl::GetClientSite(IOleClientSite** site)
{
    if (site == NULL)
        return E_POINTER;
    *site = m_site;
    if (m_site != NULL)
        m_site->AddRef();
    return S_OK;
}

STDMETHODIMP StandinControl::DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND parent, LPCRECT rect)
{
    Record(L"DoVerb(" + std::to_wstring(verb) + L")");
    if (verb != OLEIVERB_INPLACEACTIVATE && verb != OLEIVERB_SHOW && verb != OLEIVERB_UIACTIVATE)
        return OLEOBJ_S_INVALIDVERB;
    // A second activation reuses the existing window.
    if (m_window != NULL)
        return S_OK;
    IOleClientSite* from = site != NULL ? site : m_site;
    IOleInPlaceSite* inPlace = NULL;
    // Activation needs a site, with one passed in taking precedence over the stored one, and a
    // rectangle to place the window.
    if (from == NULL || rect == NULL || FAILED(from->QueryInterface(IID_IOleInPlaceSite, (void**)&inPlace)))
        return E_UNEXPECTED;
    HRESULT hr = inPlace->CanInPlaceActivate();
    if (hr == S_OK && parent == NULL)
        hr = inPlace->GetWindow(&parent);
    if (hr == S_OK) {
        inPlace->OnInPlaceActivate();
        OnActivate(from);
        WNDCLASSA wc = {};
        // The class is registered only once per module; later controls reuse it.
        if (!GetClassInfoA(StandinModule(), m_viewClass, &wc)) {
            wc.lpfnWndProc = ViewProc;
            wc.hInstance = StandinModule();
            wc.hCursor = LoadCursor(NULL, m_cursor);
            wc.hbrBackground = m_background;
            wc.lpszClassName = m_viewClass;
            RegisterClassA(&wc);
        }
        // Passing this as the create parameter lets ViewProc find the control.
        m_window = CreateWindowExA(0, m_viewClass, "", WS_CHILD | WS_VISIBLE, rect->left, rect->top,
                                   rect->right - rect->left, rect->bottom - rect->top, parent, NULL, StandinModule(),
                                   this);
    }
    inPlace->Release();
    return m_window != NULL ? S_OK : E_FAIL;
}

void StandinControl::Redraw()
{
    if (m_window != NULL)
        InvalidateRect(m_window, NULL, TRUE);
}

void StandinControl::DestroyView()
{
    if (m_window == NULL)
        return;
    // Clearing the pointer first stops ViewProc from calling into the control while the window is
    // destroyed. This matters in the destructor, where the derived part is already gone.
    SetWindowLongPtrA(m_window, GWLP_USERDATA, 0);
    DestroyWindow(m_window);
    m_window = NULL;
}

STDMETHODIMP StandinControl::Close(DWORD)
{
    Record(L"Close");
    OnClose();
    DestroyView();
    return S_OK;
}

STDMETHODIMP StandinControl::GetUserClassID(CLSID* clsid)
{
    if (clsid == NULL)
        return E_POINTER;
    *clsid = m_clsid;
    return S_OK;
}

STDMETHODIMP StandinControl::GetMiscStatus(DWORD, DWORD* status)
{
    if (status == NULL)
        return E_POINTER;
    *status = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_INSIDEOUT | OLEMISC_SETCLIENTSITEFIRST;
    return S_OK;
}

STDMETHODIMP StandinControl::GetWindow(HWND* window)
{
    if (window == NULL)
        return E_POINTER;
    *window = m_window;
    return m_window != NULL ? S_OK : E_FAIL;
}

STDMETHODIMP StandinControl::InPlaceDeactivate()
{
    Record(L"InPlaceDeactivate");
    DestroyView();
    return S_OK;
}

STDMETHODIMP StandinControl::SetObjectRects(LPCRECT pos, LPCRECT)
{
    // Without a window the new position is dropped; the rectangle given to DoVerb places the
    // window later.
    if (m_window != NULL && pos != NULL)
        MoveWindow(m_window, pos->left, pos->top, pos->right - pos->left, pos->bottom - pos->top, TRUE);
    return S_OK;
}
