/*
 * Implements the bank-code lookup control. Invoke routes each dispatch call through Call to one of
 * two edit-id properties or one of two lookup methods. The lookups answer from the shared
 * BankCodeList and show the bank they find in the control's window through the StandinControl
 * base. Failures travel as thrown BankCodeFault values that only Invoke catches; it turns them
 * into the returned HRESULT and, for list errors, an exception description. Each instance counts
 * itself in a module-wide tally and writes its calls to the record named by the log variable.
 */
#include "BankCodeControl.h"
#include "BankCodeList.h"
#include "StandinRecord.h"

#include <stdexcept>

namespace {

// Number of live controls, changed atomically by the constructor and destructor; DllCanUnloadNow
// allows unloading only when it is zero.
LONG g_alive = 0;
const char kLog[] = "BANKCODE_STANDIN_LOG";
const char kViewClass[] = "QvBlzLookupStandin";

// A failed member call: DISP_E_EXCEPTION carries the text, other codes stand alone.
struct BankCodeFault {
    HRESULT code;
    std::wstring text;
};

// The only argument of a member, converted to the type it takes.
VARIANT Argument(const DISPPARAMS& params, VARTYPE type)
{
    // Exactly one argument is accepted. The converted copy belongs to the caller, who must clear
    // it when it holds a BSTR, as BankCode does.
    if (params.cArgs != 1)
        throw BankCodeFault{DISP_E_BADPARAMCOUNT, L""};
    VARIANT value;
    VariantInit(&value);
    // Flags 0 converts by the default rules. For example, a BSTR "42" asked for as VT_I4 gives 42,
    // while text that is not a number fails as a type mismatch.
    if (FAILED(VariantChangeType(&value, &params.rgvarg[0], 0, type)))
        throw BankCodeFault{DISP_E_TYPEMISMATCH, L""};
    return value;
}

const BankCodeList& List()
{
    // The list is read on first use, and its runtime_error becomes a DISP_E_EXCEPTION fault so
    // Invoke can pass the error text to the caller.
    try {
        return BankCodeList::Instance();
    } catch (const std::runtime_error& error) {
        throw BankCodeFault{DISP_E_EXCEPTION, StandinWide(error.what())};
    }
}

} // namespace

// The reference count starts at one, held by the creator.
BankCodeControl::BankCodeControl()
    : StandinControl(CLSID_QorBlzLookup, kViewClass, IDC_ARROW, NULL), m_refs(1), m_blzEdit(0), m_bankEdit(0)
{
    InterlockedIncrement(&g_alive);
    Record(L"Create");
}

BankCodeControl::~BankCodeControl()
{
    InterlockedDecrement(&g_alive);
    Record(L"Release");
}

void BankCodeControl::Record(const std::wstring& line)
{
    StandinRecord(kLog, line);
}

LONG BankCodeControl::Alive()
{
    return g_alive;
}

STDMETHODIMP BankCodeControl::QueryInterface(REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    // IOleInPlaceObject derives from IOleWindow, so one cast serves both interfaces.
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
    // A caller may pass no DISPPARAMS; the empty set used instead makes the one-argument members
    // fail with DISP_E_BADPARAMCOUNT.
    DISPPARAMS none = {NULL, NULL, 0, 0};
    // Initialising the result first means a failing member leaves it VT_EMPTY.
    if (result != NULL)
        VariantInit(result);
    try {
        Call(id, flags, params != NULL ? *params : none, result);
        return S_OK;
    } catch (const BankCodeFault& fault) {
        Record(L"Fehler " + std::to_wstring(id) + L": " + fault.text);
        // Only list errors carry text worth reporting; other faults return their code alone.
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
    // Unknown ids, and the two lookups when not called as methods, fall through to
    // DISP_E_MEMBERNOTFOUND.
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
    // A put is checked before a get, so a call flagged with both stores the value. For example,
    // putting 42 records "Put <id> = 42".
    if (flags & DISPATCH_PROPERTYPUT) {
        value = Argument(params, VT_I4).lVal;
        Record(L"Put " + std::to_wstring(id) + L" = " + std::to_wstring(value));
    } else if (flags & DISPATCH_PROPERTYGET) {
        // A get with no result pointer still succeeds and returns nothing.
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
    // An unknown code still succeeds: it returns an empty name and leaves the window's text
    // unchanged.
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
    // CodeOf returns 0 for an unknown or blank name, so Find is skipped and the window keeps its
    // previous text.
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
    // Redraw only invalidates when the window exists, so text set before activation appears at the
    // first paint.
    m_shown = text;
    Redraw();
}

void BankCodeControl::Paint(HDC dc)
{
    RECT client;
    GetClientRect(View(), &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_RECT);
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    // Keeps the text 4 pixels off the left and right edges; DT_END_ELLIPSIS shortens overlong text
    // on its single line.
    InflateRect(&client, -4, 0);
    DrawTextW(dc, m_shown.c_str(), -1, &client, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    // Restoring the font leaves the paint DC as it was handed over.
    SelectObject(dc, oldFont);
}
