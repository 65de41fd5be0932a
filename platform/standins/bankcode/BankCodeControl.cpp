#include "BankCodeControl.h"
#include "BankCodeList.h"
#include "StandinRecord.h"

#include <stdexcept>

namespace {

LONG g_alive = 0;
const char kLog[] = "BANKCODE_STANDIN_LOG";
const char kWindowClass[] = "QvBlzLookupStandin";

// A failed member call: DISP_E_EXCEPTION carries the text, other codes stand alone.
struct BankCodeFault {
    HRESULT code;
    std::wstring text;
};

void Record(const std::wstring& line)
{
    StandinRecord(kLog, line);
}

HINSTANCE ModuleInstance()
{
    HMODULE module = NULL;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&ModuleInstance), &module);
    return module;
}

// The only argument of a member, converted to the type it takes.
VARIANT Argument(const DISPPARAMS& params, VARTYPE type)
{
    if (params.cArgs != 1)
        throw BankCodeFault{DISP_E_BADPARAMCOUNT, L""};
    VARIANT value;
    VariantInit(&value);
    if (FAILED(VariantChangeType(&value, &params.rgvarg[0], 0, type)))
        throw BankCodeFault{DISP_E_TYPEMISMATCH, L""};
    return value;
}

const BankCodeList& List()
{
    try {
        return BankCodeList::Instance();
    } catch (const std::runtime_error& error) {
        std::string text(error.what());
        std::wstring wide(MultiByteToWideChar(CP_ACP, 0, text.data(), (int)text.size(), NULL, 0), L'\0');
        MultiByteToWideChar(CP_ACP, 0, text.data(), (int)text.size(), &wide[0], (int)wide.size());
        throw BankCodeFault{DISP_E_EXCEPTION, wide};
    }
}

LRESULT CALLBACK LookupWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    BankCodeControl* control = reinterpret_cast<BankCodeControl*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, (LONG_PTR)reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        break;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hWnd, &paint);
        if (control != NULL)
            control->Paint(dc);
        EndPaint(hWnd, &paint);
        return 0;
    }
    case WM_PRINTCLIENT:
        if (control != NULL)
            control->Paint((HDC)wParam);
        return 0;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

void RegisterWindowClass()
{
    WNDCLASSA wc = {};
    if (GetClassInfoA(ModuleInstance(), kWindowClass, &wc))
        return;
    wc.lpfnWndProc = LookupWndProc;
    wc.hInstance = ModuleInstance();
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.lpszClassName = kWindowClass;
    RegisterClassA(&wc);
}

} // namespace

BankCodeControl::BankCodeControl() : m_refs(1), m_blzEdit(0), m_bankEdit(0), m_site(NULL), m_window(NULL)
{
    InterlockedIncrement(&g_alive);
    Record(L"Create");
}

BankCodeControl::~BankCodeControl()
{
    DestroyView();
    if (m_site != NULL)
        m_site->Release();
    InterlockedDecrement(&g_alive);
    Record(L"Release");
}

LONG BankCodeControl::Alive()
{
    return g_alive;
}

STDMETHODIMP BankCodeControl::QueryInterface(REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, DIID_QorBlzLookup))
        *ppv = static_cast<IDispatch*>(this);
    else if (IsEqualIID(riid, IID_IOleObject))
        *ppv = static_cast<IOleObject*>(this);
    else if (IsEqualIID(riid, IID_IOleInPlaceObject) || IsEqualIID(riid, IID_IOleWindow))
        *ppv = static_cast<IOleInPlaceObject*>(this);
    else {
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) BankCodeControl::AddRef()
{
    return InterlockedIncrement(&m_refs);
}

STDMETHODIMP_(ULONG) BankCodeControl::Release()
{
    LONG refs = InterlockedDecrement(&m_refs);
    if (refs == 0)
        delete this;
    return refs;
}

// ---- the lookup's dispatch interface ----------------------------------------------------------

STDMETHODIMP BankCodeControl::GetTypeInfoCount(UINT* count)
{
    if (count == NULL)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

STDMETHODIMP BankCodeControl::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* excepInfo, UINT*)
{
    DISPPARAMS none = {NULL, NULL, 0, 0};
    if (result != NULL)
        VariantInit(result);
    try {
        Call(id, flags, params != NULL ? *params : none, result);
        return S_OK;
    } catch (const BankCodeFault& fault) {
        Record(L"Fehler " + std::to_wstring(id) + L": " + fault.text);
        if (fault.code == DISP_E_EXCEPTION && excepInfo != NULL) {
            ZeroMemory(excepInfo, sizeof(*excepInfo));
            excepInfo->bstrSource = SysAllocString(L"Bankleitzahlen");
            excepInfo->bstrDescription = SysAllocString(fault.text.c_str());
            excepInfo->scode = E_FAIL;
        }
        return fault.code;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

void BankCodeControl::Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result)
{
    switch (id) {
    case QORBLZ_DISPID_BLZ_EDIT:
        EditIdProperty(id, m_blzEdit, flags, params, result);
        return;
    case QORBLZ_DISPID_BANK_EDIT:
        EditIdProperty(id, m_bankEdit, flags, params, result);
        return;
    case QORBLZ_DISPID_BANK_NAME:
        if (flags & DISPATCH_METHOD)
            return BankName(params, result);
        break;
    case QORBLZ_DISPID_BANK_CODE:
        if (flags & DISPATCH_METHOD)
            return BankCode(params, result);
        break;
    }
    throw BankCodeFault{DISP_E_MEMBERNOTFOUND, L""};
}

void BankCodeControl::EditIdProperty(DISPID id, long& value, WORD flags, const DISPPARAMS& params, VARIANT* result)
{
    if (flags & DISPATCH_PROPERTYPUT) {
        value = Argument(params, VT_I4).lVal;
        Record(L"Put " + std::to_wstring(id) + L" = " + std::to_wstring(value));
    } else if (flags & DISPATCH_PROPERTYGET) {
        if (result != NULL) {
            result->vt = VT_I4;
            result->lVal = value;
        }
    } else {
        throw BankCodeFault{DISP_E_MEMBERNOTFOUND, L""};
    }
}

void BankCodeControl::BankName(const DISPPARAMS& params, VARIANT* result)
{
    long code = Argument(params, VT_I4).lVal;
    const BankCodeEntry* entry = List().Find(code);
    std::wstring name = entry != NULL ? entry->name : std::wstring();
    Record(L"Method 10(" + std::to_wstring(code) + L") = " + name);
    if (entry != NULL)
        Show(entry->shortName + L"  " + entry->bic);
    if (result != NULL) {
        result->vt = VT_BSTR;
        result->bstrVal = SysAllocStringLen(name.data(), (UINT)name.size());
    }
}

void BankCodeControl::BankCode(const DISPPARAMS& params, VARIANT* result)
{
    VARIANT name = Argument(params, VT_BSTR);
    std::wstring text = StandinText(name.bstrVal);
    VariantClear(&name);
    long code = List().CodeOf(text);
    Record(L"Method 5(" + text + L") = " + std::to_wstring(code));
    const BankCodeEntry* entry = code != 0 ? List().Find(code) : NULL;
    if (entry != NULL)
        Show(entry->shortName + L"  " + entry->bic);
    if (result != NULL) {
        result->vt = VT_I4;
        result->lVal = code;
    }
}

// ---- the window -----------------------------------------------------------------------------------

void BankCodeControl::Show(const std::wstring& text)
{
    m_shown = text;
    if (m_window != NULL)
        InvalidateRect(m_window, NULL, TRUE);
}

void BankCodeControl::Paint(HDC dc)
{
    RECT client;
    GetClientRect(m_window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_RECT);
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    InflateRect(&client, -4, 0);
    DrawTextW(dc, m_shown.c_str(), -1, &client, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(dc, oldFont);
}

// ---- OLE object and in-place activation --------------------------------------------------------

STDMETHODIMP BankCodeControl::SetClientSite(IOleClientSite* site)
{
    if (site != NULL)
        site->AddRef();
    if (m_site != NULL)
        m_site->Release();
    m_site = site;
    return S_OK;
}

STDMETHODIMP BankCodeControl::GetClientSite(IOleClientSite** site)
{
    if (site == NULL)
        return E_POINTER;
    *site = m_site;
    if (m_site != NULL)
        m_site->AddRef();
    return S_OK;
}

STDMETHODIMP BankCodeControl::DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND parent, LPCRECT rect)
{
    Record(L"DoVerb(" + std::to_wstring(verb) + L")");
    if (verb != OLEIVERB_INPLACEACTIVATE && verb != OLEIVERB_SHOW && verb != OLEIVERB_UIACTIVATE)
        return OLEOBJ_S_INVALIDVERB;
    if (m_window != NULL)
        return S_OK;
    IOleClientSite* from = site != NULL ? site : m_site;
    IOleInPlaceSite* inPlace = NULL;
    if (from == NULL || rect == NULL || FAILED(from->QueryInterface(IID_IOleInPlaceSite, (void**)&inPlace)))
        return E_UNEXPECTED;
    HRESULT hr = inPlace->CanInPlaceActivate();
    if (hr == S_OK && parent == NULL)
        hr = inPlace->GetWindow(&parent);
    if (hr == S_OK) {
        inPlace->OnInPlaceActivate();
        RegisterWindowClass();
        m_window = CreateWindowExA(0, kWindowClass, "", WS_CHILD | WS_VISIBLE, rect->left, rect->top,
                                   rect->right - rect->left, rect->bottom - rect->top, parent, NULL, ModuleInstance(),
                                   this);
    }
    inPlace->Release();
    return m_window != NULL ? S_OK : E_FAIL;
}

void BankCodeControl::DestroyView()
{
    if (m_window == NULL)
        return;
    SetWindowLongPtrA(m_window, GWLP_USERDATA, 0);
    DestroyWindow(m_window);
    m_window = NULL;
}

STDMETHODIMP BankCodeControl::Close(DWORD)
{
    Record(L"Close");
    DestroyView();
    return S_OK;
}

STDMETHODIMP BankCodeControl::GetUserClassID(CLSID* clsid)
{
    if (clsid == NULL)
        return E_POINTER;
    *clsid = CLSID_QorBlzLookup;
    return S_OK;
}

STDMETHODIMP BankCodeControl::GetMiscStatus(DWORD, DWORD* status)
{
    if (status == NULL)
        return E_POINTER;
    *status = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_INSIDEOUT | OLEMISC_SETCLIENTSITEFIRST;
    return S_OK;
}

STDMETHODIMP BankCodeControl::GetWindow(HWND* window)
{
    if (window == NULL)
        return E_POINTER;
    *window = m_window;
    return m_window != NULL ? S_OK : E_FAIL;
}

STDMETHODIMP BankCodeControl::InPlaceDeactivate()
{
    Record(L"InPlaceDeactivate");
    DestroyView();
    return S_OK;
}

STDMETHODIMP BankCodeControl::SetObjectRects(LPCRECT pos, LPCRECT)
{
    if (m_window != NULL && pos != NULL)
        MoveWindow(m_window, pos->left, pos->top, pos->right - pos->left, pos->bottom - pos->top, TRUE);
    return S_OK;
}
