/*
 * Implements IDispatch over a fixed table of member names and DISPIDs. GetIDsOfNames matches names
 * without regard to case. Invoke first checks whether the member is set to be rejected through the
 * identity's environment variable, then hands the id to the subclass's Call. A StandinFault thrown
 * from Call or from the argument helpers becomes DISP_E_EXCEPTION, with the source and text in
 * EXCEPINFO. The static helpers read positional arguments from DISPPARAMS, which holds them in
 * reverse order, and fill a result only when the caller passed a result VARIANT.
 */
#include "StandinDispatch.h"
#include "StandinRecorder.h"

StandinDispatch::StandinDispatch(const Member* members, size_t count) : m_members(members), m_count(count) {}

HRESULT STDMETHODCALLTYPE StandinDispatch::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    // With no names asked for there is nothing to resolve, so the call succeeds without touching
    // ids.
    if (count == 0)
        return S_OK;
    HRESULT hr = DISP_E_UNKNOWNNAME;
    ids[0] = DISPID_UNKNOWN;
    // The whole table is scanned without stopping, so with duplicate names the last match wins. An
    // unknown name leaves DISPID_UNKNOWN and DISP_E_UNKNOWNNAME.
    for (size_t i = 0; i < m_count; ++i) {
        if (_wcsicmp(names[0], m_members[i].name) == 0) {
            ids[0] = m_members[i].id;
            hr = S_OK;
        }
    }
    // Any name after the first makes the whole result DISP_E_UNKNOWNNAME, even when the member
    // name itself resolved.
    for (UINT i = 1; i < count; ++i) { // named arguments are not offered
        ids[i] = DISPID_UNKNOWN;
        hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
}

HRESULT STDMETHODCALLTYPE StandinDispatch::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                                  VARIANT* result, EXCEPINFO* excepInfo, UINT*)
{
    // Stands in when the caller passes no DISPPARAMS, so Call always gets a valid reference with
    // cArgs 0.
    DISPPARAMS none = {NULL, NULL, 0, 0};
    // The result is initialised before anything can fail, so a rejected, faulting or result-less
    // call leaves it VT_EMPTY.
    if (result != NULL)
        VariantInit(result);
    // The rejection is checked before Call runs, so a rejected member has no effect beyond its
    // "Rejected <name>" record line.
    if (Rejects(id)) {
        RecordCall(std::wstring(L"Rejected ") + MemberName(id));
        return RPC_E_CALL_REJECTED;
    }
    try {
        Call(id, flags, params ? *params : none, result);
        return S_OK;
    } catch (const StandinFault& error) {
        // EXCEPINFO is optional; without it the caller still gets DISP_E_EXCEPTION but no text.
        if (excepInfo != NULL) {
            ZeroMemory(excepInfo, sizeof(*excepInfo));
            excepInfo->bstrSource = SysAllocString(g_standinIdentity.source);
            excepInfo->bstrDescription = SysAllocString(error.description.c_str());
            excepInfo->scode = DISP_E_EXCEPTION;
        }
        return DISP_E_EXCEPTION;
    }
}

const wchar_t* StandinDispatch::MemberName(DISPID id) const
{
    for (size_t i = 0; i < m_count; ++i) {
        if (m_members[i].id == id)
            return m_members[i].name;
    }
    return L"";
}

bool StandinDispatch::Rejects(DISPID id) const
{
    wchar_t rejected[64];
    // GetEnvironmentVariableW returns 0 when the variable is unset and the needed size (64 or
    // more) when the value does not fit; both cases reject nothing. An id missing from the table
    // has the name "", which a non-empty value never matches.
    DWORD length = GetEnvironmentVariableW(g_standinIdentity.rejectVariable, rejected, 64);
    return length > 0 && length < 64 && _wcsicmp(rejected, MemberName(id)) == 0;
}

bool StandinDispatch::HasArg(const DISPPARAMS& params, UINT index)
{
    if (index >= params.cArgs)
        return false;
    // DISPPARAMS stores arguments last-first, so position index maps to rgvarg[cArgs - 1 - index];
    // with cArgs 3, argument 0 is rgvarg[2].
    const VARIANT& arg = params.rgvarg[params.cArgs - 1 - index];
    // An omitted optional argument arrives as VT_ERROR with DISP_E_PARAMNOTFOUND and counts as
    // absent.
    return !(arg.vt == VT_ERROR && arg.scode == DISP_E_PARAMNOTFOUND);
}

std::wstring StandinDispatch::TextArg(const DISPPARAMS& params, UINT index)
{
    if (!HasArg(params, index))
        Fail(L"Argument not optional.");
    VARIANT text;
    VariantInit(&text);
    VARIANT arg = params.rgvarg[params.cArgs - 1 - index];
    // Numbers, Booleans and the like convert to text; anything VariantChangeType cannot turn into
    // a BSTR becomes a "Type mismatch." fault.
    if (FAILED(VariantChangeType(&text, &arg, 0, VT_BSTR)))
        Fail(L"Type mismatch.");
    // The length comes from SysStringLen, so embedded null characters are kept.
    std::wstring value(text.bstrVal ? text.bstrVal : L"", SysStringLen(text.bstrVal));
    VariantClear(&text);
    return value;
}

std::wstring StandinDispatch::ArgForLog(const DISPPARAMS& params, UINT index)
{
    // Absent arguments print as "<omitted>" instead of failing; a present argument that cannot
    // become text still throws through TextArg.
    return HasArg(params, index) ? TextArg(params, index) : L"<omitted>";
}

std::wstring StandinDispatch::Describe(const wchar_t* name, const DISPPARAMS& params)
{
    std::wstring text = std::wstring(name) + L"(";
    for (UINT i = 0; i < params.cArgs; ++i)
        text += (i ? L", " : L"") + ArgForLog(params, i);
    return text + L")";
}

void StandinDispatch::ReturnDispatch(VARIANT* result, IDispatch* object)
{
    // The object arrives holding one reference. That reference is either handed to the caller in
    // the result or released here when the caller wants no result.
    if (result == NULL) {
        object->Release();
        return;
    }
    result->vt = VT_DISPATCH;
    result->pdispVal = object;
}

void StandinDispatch::ReturnText(VARIANT* result, const std::wstring& text)
{
    if (result == NULL)
        return;
    result->vt = VT_BSTR;
    result->bstrVal = SysAllocStringLen(text.data(), (UINT)text.size());
}

void StandinDispatch::Fail(const std::wstring& description)
{
    throw StandinFault{description};
}
