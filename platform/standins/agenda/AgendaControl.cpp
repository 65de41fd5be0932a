// The agenda stand-in's control object.
#include "AgendaControl.h"

#include <cstdio>
#include <string>

namespace {

LONG g_alive = 0;
const DWORD kCookie = 1;
const char kWindowClass[] = "QvAgendaStandin";

std::string ToAnsi(const std::wstring& text)
{
    int length = ::WideCharToMultiByte(CP_ACP, 0, text.c_str(), (int)text.size(), NULL, 0, NULL, NULL);
    std::string result(length, '\0');
    ::WideCharToMultiByte(CP_ACP, 0, text.c_str(), (int)text.size(), &result[0], length, NULL, NULL);
    return result;
}

std::wstring Text(BSTR text)
{
    return text != NULL ? std::wstring(text, ::SysStringLen(text)) : std::wstring();
}

std::wstring Number(long value)
{
    return std::to_wstring(value);
}

LRESULT CALLBACK AgendaWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    AgendaControl* control = reinterpret_cast<AgendaControl*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    switch (message) {
    case WM_NCCREATE:
        ::SetWindowLongPtrA(hWnd, GWLP_USERDATA,
                            (LONG_PTR)reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        break;
    case WM_LBUTTONDOWN:
        if (control != NULL)
            control->Click((short)HIWORD(lParam) / AGENDA_STANDIN_ROW_HEIGHT);
        ::SetFocus(hWnd);
        return 0;
    case WM_KEYDOWN:
        if (control != NULL)
            control->Key((UINT)wParam);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = ::BeginPaint(hWnd, &paint);
        if (control != NULL)
            control->Paint(dc);
        ::EndPaint(hWnd, &paint);
        return 0;
    }
    case WM_PRINTCLIENT:
        if (control != NULL)
            control->Paint((HDC)wParam);
        return 0;
    }
    return ::DefWindowProcA(hWnd, message, wParam, lParam);
}

void RegisterWindowClass()
{
    WNDCLASSA wc = {};
    if (::GetClassInfoA(::GetModuleHandleA(NULL), kWindowClass, &wc))
        return;
    wc.lpfnWndProc = AgendaWndProc;
    wc.hInstance = ::GetModuleHandleA(NULL);
    wc.hCursor = ::LoadCursor(NULL, IDC_HAND);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = kWindowClass;
    ::RegisterClassA(&wc);
}

} // namespace

void RecordAgendaCall(const std::wstring& line)
{
    char path[MAX_PATH] = {};
    if (!::GetEnvironmentVariableA("AGENDA_STANDIN_LOG", path, sizeof(path)))
        return;
    FILE* file = fopen(path, "ab");
    if (file == NULL)
        return;
    std::string text = ToAnsi(line) + "\r\n";
    fwrite(text.data(), 1, text.size(), file);
    fclose(file);
}

AgendaControl::AgendaControl()
    : m_refs(1), m_current(-1), m_viewLoaded(false), m_site(NULL), m_sink(NULL), m_window(NULL)
{
    InterlockedIncrement(&g_alive);
    RecordAgendaCall(L"Create");
}

AgendaControl::~AgendaControl()
{
    DestroyView();
    InterlockedDecrement(&g_alive);
    RecordAgendaCall(L"Release");
}

LONG AgendaControl::Alive()
{
    return g_alive;
}

STDMETHODIMP AgendaControl::QueryInterface(REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IQvAgenda))
        *ppv = static_cast<IQvAgenda*>(this);
    else if (IsEqualIID(riid, IID_IAgendaStandin))
        *ppv = static_cast<IAgendaStandin*>(this);
    else if (IsEqualIID(riid, IID_IOleObject))
        *ppv = static_cast<IOleObject*>(this);
    else if (IsEqualIID(riid, IID_IOleInPlaceObject) || IsEqualIID(riid, IID_IOleWindow))
        *ppv = static_cast<IOleInPlaceObject*>(this);
    else if (IsEqualIID(riid, IID_IConnectionPointContainer))
        *ppv = static_cast<IConnectionPointContainer*>(this);
    else if (IsEqualIID(riid, IID_IProvideClassInfo) || IsEqualIID(riid, IID_IProvideClassInfo2))
        *ppv = static_cast<IProvideClassInfo2*>(this);
    else {
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) AgendaControl::AddRef()
{
    return InterlockedIncrement(&m_refs);
}

STDMETHODIMP_(ULONG) AgendaControl::Release()
{
    LONG refs = InterlockedDecrement(&m_refs);
    if (refs == 0)
        delete this;
    return refs;
}

// ---- the agenda interface ----------------------------------------------------------------

STDMETHODIMP AgendaControl::LoadBaseDir(BSTR directory)
{
    RecordAgendaCall(L"LoadBaseDir(" + Text(directory) + L")");
    m_viewLoaded = true;
    Redraw();
    return S_OK;
}

STDMETHODIMP AgendaControl::LoadDefaultView()
{
    RecordAgendaCall(L"LoadDefaultView");
    m_viewLoaded = true;
    Redraw();
    return S_OK;
}

void AgendaControl::Insert(long index, BSTR text, BSTR image)
{
    Item item;
    item.text = Text(text);
    item.image = Text(image);
    m_items.insert(m_items.begin() + index, item);
    if (m_current >= index)
        ++m_current;
    Redraw();
}

STDMETHODIMP AgendaControl::AddItem(BSTR text, long* index)
{
    long at = (long)m_items.size();
    Insert(at, text, NULL);
    if (index != NULL)
        *index = at;
    RecordAgendaCall(L"AddItem(" + Text(text) + L")=" + Number(at));
    return S_OK;
}

STDMETHODIMP AgendaControl::AddItemWithImage(BSTR text, BSTR image, long* index)
{
    long at = (long)m_items.size();
    Insert(at, text, image);
    if (index != NULL)
        *index = at;
    RecordAgendaCall(L"AddItemWithImage(" + Text(text) + L", " + Text(image) + L")=" + Number(at));
    return S_OK;
}

STDMETHODIMP AgendaControl::InsertItem(long index, BSTR text)
{
    RecordAgendaCall(L"InsertItem(" + Number(index) + L", " + Text(text) + L")");
    if (index < 0 || index > (long)m_items.size())
        return E_INVALIDARG;
    Insert(index, text, NULL);
    return S_OK;
}

STDMETHODIMP AgendaControl::InsertItemWithImage(long index, BSTR text, BSTR image)
{
    RecordAgendaCall(L"InsertItemWithImage(" + Number(index) + L", " + Text(text) + L", " + Text(image) + L")");
    if (index < 0 || index > (long)m_items.size())
        return E_INVALIDARG;
    Insert(index, text, image);
    return S_OK;
}

STDMETHODIMP AgendaControl::RemoveItem(long index)
{
    RecordAgendaCall(L"RemoveItem(" + Number(index) + L")");
    if (!Valid(index))
        return E_INVALIDARG;
    m_items.erase(m_items.begin() + index);
    if (m_current > index || m_current >= (long)m_items.size())
        --m_current;
    Redraw();
    return S_OK;
}

STDMETHODIMP AgendaControl::SelectItem(long index)
{
    RecordAgendaCall(L"SelectItem(" + Number(index) + L")");
    if (!Valid(index))
        return E_INVALIDARG;
    m_current = index;
    Redraw();
    return S_OK;
}

STDMETHODIMP AgendaControl::GetCurrentItem(long* index)
{
    if (index == NULL)
        return E_POINTER;
    *index = m_current;
    return S_OK;
}

STDMETHODIMP AgendaControl::SetItemText(long index, BSTR text)
{
    RecordAgendaCall(L"SetItemText(" + Number(index) + L", " + Text(text) + L")");
    if (!Valid(index))
        return E_INVALIDARG;
    m_items[index].text = Text(text);
    Redraw();
    return S_OK;
}

STDMETHODIMP AgendaControl::GetItemFlags(long index, long* flags)
{
    if (flags == NULL)
        return E_POINTER;
    if (!Valid(index))
        return E_INVALIDARG;
    *flags = m_items[index].flags;
    return S_OK;
}

STDMETHODIMP AgendaControl::SetItemFlags(long index, long flags)
{
    if (!Valid(index))
        return E_INVALIDARG;
    m_items[index].flags = flags;
    return S_OK;
}

STDMETHODIMP AgendaControl::EnableItem(long index, long enable)
{
    RecordAgendaCall(L"EnableItem(" + Number(index) + L", " + Number(enable) + L")");
    if (!Valid(index))
        return E_INVALIDARG;
    m_items[index].enabled = enable != 0;
    Redraw();
    return S_OK;
}

STDMETHODIMP AgendaControl::SetImageSize(long width, long height)
{
    RecordAgendaCall(L"SetImageSize(" + Number(width) + L", " + Number(height) + L")");
    return S_OK;
}

STDMETHODIMP AgendaControl::ShowImages(VARIANT_BOOL show)
{
    RecordAgendaCall(L"ShowImages(" + Number(show) + L")");
    return S_OK;
}

// ---- clicks and events ----------------------------------------------------------------------

bool AgendaControl::Fire(DISPID dispid, DISPPARAMS& params)
{
    if (m_sink == NULL)
        return false;
    return SUCCEEDED(m_sink->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, NULL, NULL, NULL));
}

void AgendaControl::Click(long index)
{
    if (!Valid(index) || !m_items[index].enabled)
        return;
    AddRef(); // the sheet may release the control while an event runs
    short allow = -1;
    VARIANT args[2];
    args[1].vt = VT_I4; // arguments go in reverse order
    args[1].lVal = index;
    args[0].vt = VT_I2 | VT_BYREF;
    args[0].piVal = &allow;
    DISPPARAMS canChange = {args, NULL, 2, 0};
    Fire(QVAGENDA_EVENT_CANCHANGE, canChange);
    RecordAgendaCall(L"Event CanChange(" + Number(index) + L") allow=" + Number(allow));
    if (allow != 0) {
        m_current = index;
        Redraw();
        VARIANT clicked;
        clicked.vt = VT_I4;
        clicked.lVal = index;
        DISPPARAMS itemClicked = {&clicked, NULL, 1, 0};
        Fire(QVAGENDA_EVENT_ITEMCLICKED, itemClicked);
        RecordAgendaCall(L"Event ItemClicked(" + Number(index) + L")");
    }
    Release();
}

void AgendaControl::Key(UINT vk)
{
    RecordAgendaCall(L"Key(" + Number((long)vk) + L")");
    if (vk == VK_UP || vk == VK_LEFT)
        Click(m_current - 1);
    else if (vk == VK_DOWN || vk == VK_RIGHT)
        Click(m_current + 1);
}

void AgendaControl::Redraw()
{
    if (m_window != NULL)
        ::InvalidateRect(m_window, NULL, TRUE);
}

void AgendaControl::Paint(HDC dc)
{
    RECT client;
    ::GetClientRect(m_window, &client);
    ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_WINDOW));
    if (!m_viewLoaded)
        return;
    HGDIOBJ oldFont = ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(dc, TRANSPARENT);
    for (long i = 0; i < (long)m_items.size(); ++i) {
        RECT row = {client.left, i * AGENDA_STANDIN_ROW_HEIGHT, client.right, (i + 1) * AGENDA_STANDIN_ROW_HEIGHT};
        if (i == m_current)
            ::FillRect(dc, &row, ::GetSysColorBrush(COLOR_HIGHLIGHT));
        ::SetTextColor(dc, ::GetSysColor(!m_items[i].enabled ? COLOR_GRAYTEXT
                                         : i == m_current    ? COLOR_HIGHLIGHTTEXT
                                                             : COLOR_WINDOWTEXT));
        row.left += 6;
        ::DrawTextW(dc, m_items[i].text.c_str(), -1, &row, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    ::SelectObject(dc, oldFont);
}

// ---- OLE object and in-place activation ------------------------------------------------------------

STDMETHODIMP AgendaControl::SetClientSite(IOleClientSite* site)
{
    if (m_site != NULL)
        m_site->Release();
    m_site = site;
    if (m_site != NULL)
        m_site->AddRef();
    return S_OK;
}

STDMETHODIMP AgendaControl::GetClientSite(IOleClientSite** site)
{
    if (site == NULL)
        return E_POINTER;
    *site = m_site;
    if (m_site != NULL)
        m_site->AddRef();
    return S_OK;
}

STDMETHODIMP AgendaControl::DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND parent, LPCRECT rect)
{
    RecordAgendaCall(L"DoVerb(" + Number(verb) + L")");
    if (verb != OLEIVERB_INPLACEACTIVATE && verb != OLEIVERB_SHOW && verb != OLEIVERB_UIACTIVATE)
        return OLEOBJ_S_INVALIDVERB;
    if (m_window != NULL)
        return S_OK;
    IOleInPlaceSite* inPlace = NULL;
    IOleClientSite* from = site != NULL ? site : m_site;
    if (from == NULL || FAILED(from->QueryInterface(IID_IOleInPlaceSite, (void**)&inPlace)))
        return E_UNEXPECTED;
    HRESULT hr = inPlace->CanInPlaceActivate();
    if (hr == S_OK && parent == NULL)
        hr = inPlace->GetWindow(&parent);
    if (hr == S_OK) {
        inPlace->OnInPlaceActivate();
        // The container's ambient user mode decides whether clicks are live; the record shows it.
        IDispatch* ambient = NULL;
        if (SUCCEEDED(from->QueryInterface(IID_IDispatch, (void**)&ambient))) {
            VARIANT mode;
            ::VariantInit(&mode);
            DISPPARAMS none = {NULL, NULL, 0, 0};
            if (SUCCEEDED(ambient->Invoke(DISPID_AMBIENT_USERMODE, IID_NULL, LOCALE_USER_DEFAULT,
                                          DISPATCH_PROPERTYGET, &none, &mode, NULL, NULL)))
                RecordAgendaCall(std::wstring(L"Ambient UserMode=") + (mode.boolVal ? L"1" : L"0"));
            ambient->Release();
        }
        RegisterWindowClass();
        m_window = ::CreateWindowExA(0, kWindowClass, "", WS_CHILD | WS_VISIBLE, rect->left, rect->top,
                                     rect->right - rect->left, rect->bottom - rect->top, parent, NULL,
                                     ::GetModuleHandleA(NULL), this);
        hr = m_window != NULL ? S_OK : E_FAIL;
    } else {
        hr = E_FAIL;
    }
    inPlace->Release();
    return hr;
}

void AgendaControl::DestroyView()
{
    if (m_window != NULL) {
        ::SetWindowLongPtrA(m_window, GWLP_USERDATA, 0);
        ::DestroyWindow(m_window);
        m_window = NULL;
    }
}

STDMETHODIMP AgendaControl::Close(DWORD)
{
    RecordAgendaCall(L"Close");
    DestroyView();
    if (m_sink != NULL) {
        m_sink->Release();
        m_sink = NULL;
    }
    return S_OK;
}

STDMETHODIMP AgendaControl::GetUserClassID(CLSID* clsid)
{
    *clsid = CLSID_QvAgenda;
    return S_OK;
}

STDMETHODIMP AgendaControl::GetMiscStatus(DWORD, DWORD* status)
{
    *status = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_INSIDEOUT | OLEMISC_SETCLIENTSITEFIRST;
    return S_OK;
}

STDMETHODIMP AgendaControl::GetWindow(HWND* window)
{
    if (window == NULL)
        return E_POINTER;
    *window = m_window;
    return m_window != NULL ? S_OK : E_FAIL;
}

STDMETHODIMP AgendaControl::InPlaceDeactivate()
{
    RecordAgendaCall(L"InPlaceDeactivate");
    DestroyView();
    return S_OK;
}

STDMETHODIMP AgendaControl::SetObjectRects(LPCRECT pos, LPCRECT)
{
    if (m_window != NULL && pos != NULL)
        ::MoveWindow(m_window, pos->left, pos->top, pos->right - pos->left, pos->bottom - pos->top, TRUE);
    return S_OK;
}

// ---- events ---------------------------------------------------------------------------------------

STDMETHODIMP AgendaControl::FindConnectionPoint(REFIID riid, IConnectionPoint** point)
{
    if (point == NULL)
        return E_POINTER;
    if (!IsEqualIID(riid, DIID_AgendaStandinEvents)) {
        *point = NULL;
        return CONNECT_E_NOCONNECTION;
    }
    *point = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP AgendaControl::GetConnectionInterface(IID* iid)
{
    *iid = DIID_AgendaStandinEvents;
    return S_OK;
}

STDMETHODIMP AgendaControl::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    *container = static_cast<IConnectionPointContainer*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP AgendaControl::Advise(IUnknown* sink, DWORD* cookie)
{
    if (sink == NULL || cookie == NULL)
        return E_POINTER;
    if (m_sink != NULL)
        return CONNECT_E_ADVISELIMIT;
    if (FAILED(sink->QueryInterface(IID_IDispatch, (void**)&m_sink)))
        return CONNECT_E_CANNOTCONNECT;
    *cookie = kCookie;
    RecordAgendaCall(L"Advise");
    return S_OK;
}

STDMETHODIMP AgendaControl::Unadvise(DWORD cookie)
{
    if (cookie != kCookie || m_sink == NULL)
        return CONNECT_E_NOCONNECTION;
    m_sink->Release();
    m_sink = NULL;
    RecordAgendaCall(L"Unadvise");
    return S_OK;
}

STDMETHODIMP AgendaControl::GetGUID(DWORD kind, GUID* guid)
{
    if (guid == NULL)
        return E_POINTER;
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID)
        return E_INVALIDARG;
    *guid = DIID_AgendaStandinEvents;
    return S_OK;
}
