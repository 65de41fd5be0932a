// The agenda stand-in's control object.
#include "AgendaControl.h"

#include "StandinRecord.h"

#include <string>

namespace {

// Counts live agenda controls in the process, separately from the account objects; read through
// Alive.
LONG g_alive = 0;
// Only one event sink is supported, so every connection gets this cookie and Unadvise checks
// against it.
const DWORD kCookie = 1;
const char kViewClass[] = "QvAgendaStandin";

std::wstring Number(long value)
{
    return std::to_wstring(value);
}

} // namespace

// Every agenda call record goes through here to the record named by AGENDA_STANDIN_LOG.
void RecordAgendaCall(const std::wstring& line)
{
    StandinRecord("AGENDA_STANDIN_LOG", line);
}

// The control starts with no view loaded and no current item (-1), so Paint shows only the
// background until LoadBaseDir or LoadDefaultView.
AgendaControl::AgendaControl()
    : StandinControl(CLSID_QvAgenda, kViewClass, IDC_HAND, (HBRUSH)(COLOR_WINDOW + 1)), m_refs(1), m_current(-1),
      m_viewLoaded(false), m_sink(NULL)
{
    InterlockedIncrement(&g_alive);
    RecordAgendaCall(L"Create");
}

AgendaControl::~AgendaControl()
{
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
    // All interfaces are parts of the same object and share one reference count; IOleWindow is
    // answered with IOleInPlaceObject, which derives from it.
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
    RecordAgendaCall(L"LoadBaseDir(" + StandinText(directory) + L")");
    // Both load calls only mark the view as loaded; the directory is recorded but never read.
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
    item.text = StandinText(text);
    item.image = StandinText(image);
    // Callers keep index within 0..size. The current item moves with the insert so it stays on the
    // same entry: with current 2, an insert at 2 makes current 3; a current of -1 stays -1.
    m_items.insert(m_items.begin() + index, item);
    if (m_current >= index)
        ++m_current;
    Redraw();
}

STDMETHODIMP AgendaControl::AddItem(BSTR text, long* index)
{
    // Appending at the end does not shift the current item, since the current index is below the
    // size.
    long at = (long)m_items.size();
    Insert(at, text, NULL);
    if (index != NULL)
        *index = at;
    RecordAgendaCall(L"AddItem(" + StandinText(text) + L")=" + Number(at));
    return S_OK;
}

STDMETHODIMP AgendaControl::AddItemWithImage(BSTR text, BSTR image, long* index)
{
    long at = (long)m_items.size();
    Insert(at, text, image);
    if (index != NULL)
        *index = at;
    RecordAgendaCall(L"AddItemWithImage(" + StandinText(text) + L", " + StandinText(image) + L")=" + Number(at));
    return S_OK;
}

STDMETHODIMP AgendaControl::InsertItem(long index, BSTR text)
{
    RecordAgendaCall(L"InsertItem(" + Number(index) + L", " + StandinText(text) + L")");
    // An index equal to the size is accepted and appends, unlike the item calls that require an
    // existing index.
    if (index < 0 || index > (long)m_items.size())
        return E_INVALIDARG;
    Insert(index, text, NULL);
    return S_OK;
}

STDMETHODIMP AgendaControl::InsertItemWithImage(long index, BSTR text, BSTR image)
{
    RecordAgendaCall(L"InsertItemWithImage(" + Number(index) + L", " + StandinText(text) + L", " + StandinText(image) + L")");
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
    // Removing an item before the current one moves current up by one, and removing the current
    // last item moves current to the new last: with three items and current 2, removing 2 gives 1.
    // Removing the only item gives -1, and removing the current item elsewhere leaves current on
    // its successor.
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
    RecordAgendaCall(L"SetItemText(" + Number(index) + L", " + StandinText(text) + L")");
    if (!Valid(index))
        return E_INVALIDARG;
    m_items[index].text = StandinText(text);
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
    // Flags are only stored for GetItemFlags; they cause no redraw and do not affect clicks.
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
    // Image size and ShowImages are only recorded; Paint draws text alone.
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
    // Only whether the call succeeded is returned; handlers answer through by-reference arguments,
    // as CanChange does.
    return SUCCEEDED(m_sink->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, NULL, NULL, NULL));
}

void AgendaControl::Click(long index)
{
    // Clicks below the last row or on a disabled item do nothing and fire no event.
    if (!Valid(index) || !m_items[index].enabled)
        return;
    AddRef(); // the sheet may release the control while an event runs
    // allow starts at -1, so with no sink, or with a handler that leaves it untouched, the change
    // goes ahead; only 0 vetoes it.
    short allow = -1;
    VARIANT args[2];
    args[1].vt = VT_I4; // arguments go in reverse order
    args[1].lVal = index;
    args[0].vt = VT_I2 | VT_BYREF;
    args[0].piVal = &allow;
    DISPPARAMS canChange = {args, NULL, 2, 0};
    // CanChange fires even for the item that is already current, and the result of Fire is
    // ignored.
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
    // Arrow keys step through Click, so a disabled neighbour or either end stops movement; with no
    // current item, down selects item 0 and up tries -2 and does nothing.
    if (vk == VK_UP || vk == VK_LEFT)
        Click(m_current - 1);
    else if (vk == VK_DOWN || vk == VK_RIGHT)
        Click(m_current + 1);
}

void AgendaControl::Paint(HDC dc)
{
    RECT client;
    ::GetClientRect(View(), &client);
    ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_WINDOW));
    if (!m_viewLoaded)
        return;
    HGDIOBJ oldFont = ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(dc, TRANSPARENT);
    for (long i = 0; i < (long)m_items.size(); ++i) {
        // Rows stack from the top at a fixed height with no scrolling: row i spans i to i+1 times
        // the height, which ViewMessage divides back out for clicks.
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

void AgendaControl::Record(const std::wstring& line)
{
    RecordAgendaCall(line);
}

bool AgendaControl::ViewMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        // The y coordinate divided by the row height gives the row; the cast to short keeps y
        // signed before dividing.
        Click((short)HIWORD(lParam) / AGENDA_STANDIN_ROW_HEIGHT);
        ::SetFocus(View());
        return true;
    case WM_KEYDOWN:
        Key((UINT)wParam);
        return true;
    case WM_GETDLGCODE:
        // Claiming the arrow keys keeps a dialog from using them to move focus, so they arrive as
        // WM_KEYDOWN.
        result = DLGC_WANTARROWS;
        return true;
    }
    return false;
}

// The container's ambient user mode decides whether clicks are live; the record shows it.
void AgendaControl::OnActivate(IOleClientSite* site)
{
    IDispatch* ambient = NULL;
    // A site without IDispatch yields no ambient mode, and nothing is recorded.
    if (FAILED(site->QueryInterface(IID_IDispatch, (void**)&ambient)))
        return;
    VARIANT mode;
    ::VariantInit(&mode);
    DISPPARAMS none = {NULL, NULL, 0, 0};
    if (SUCCEEDED(ambient->Invoke(DISPID_AMBIENT_USERMODE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                                  &mode, NULL, NULL)))
        RecordAgendaCall(std::wstring(L"Ambient UserMode=") + (mode.boolVal ? L"1" : L"0"));
    ambient->Release();
}

void AgendaControl::OnClose()
{
    // Closing drops the event sink, so no event fires after close even without Unadvise.
    if (m_sink != NULL) {
        m_sink->Release();
        m_sink = NULL;
    }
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
    // A second Advise is refused until Unadvise or close frees the one slot.
    if (m_sink != NULL)
        return CONNECT_E_ADVISELIMIT;
    // The sink is kept as IDispatch because Fire calls Invoke on it; the reference from
    // QueryInterface is released by Unadvise or OnClose.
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
    // Only the default source dispinterface is reported.
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID)
        return E_INVALIDARG;
    *guid = DIID_AgendaStandinEvents;
    return S_OK;
}
