/*
 * Shared helpers of the account objects: a process-wide count of live objects, dispatch name
 * lookup, text arguments and results for dispatch calls, error reporting, the call record and
 * environment settings.
 */
#include "AccountsObject.h"
#include "StandinRecord.h"

namespace {
// Changed only through the interlocked helpers below.
LONG g_alive = 0;
}

LONG AccountsObjectsAlive()
{
    return g_alive;
}

void AccountsObjectCreated()
{
    InterlockedIncrement(&g_alive);
}

void AccountsObjectDeleted()
{
    InterlockedDecrement(&g_alive);
}

HRESULT AccountsIdsOfNames(const AccountsMember* members, size_t count, LPOLESTR* names, UINT nameCount, DISPID* ids)
{
    HRESULT hr = S_OK;
    for (UINT n = 0; n < nameCount; ++n) {
        ids[n] = DISPID_UNKNOWN;
        // Only the first name is matched, ignoring case; further names such as argument names stay
        // DISPID_UNKNOWN and turn the result into DISP_E_UNKNOWNNAME.
        for (size_t i = 0; n == 0 && i < count; ++i)
            if (_wcsicmp(names[0], members[i].name) == 0)
                ids[0] = members[i].id;
        if (ids[n] == DISPID_UNKNOWN)
            hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
}

HRESULT AccountsFailure(const wchar_t* source, const char* text)
{
    std::wstring wide = StandinWide(text);
    AccountsRecord(std::wstring(source) + L" Fehler: " + wide);
    return StandinError(source, wide, E_FAIL);
}

HRESULT AccountsTextArgument(const DISPPARAMS* params, BSTR* text)
{
    if (params == NULL || params->cArgs != 1)
        return DISP_E_BADPARAMCOUNT;
    VARIANT value;
    VariantInit(&value);
    if (FAILED(VariantChangeType(&value, &params->rgvarg[0], 0, VT_BSTR)))
        return DISP_E_TYPEMISMATCH;
    *text = value.bstrVal;
    return S_OK;
}

void AccountsReturnText(VARIANT* result, BSTR text)
{
    if (result == NULL) {
        SysFreeString(text);
        return;
    }
    result->vt = VT_BSTR;
    result->bstrVal = text;
}

void AccountsRecord(const std::wstring& line)
{
    StandinRecord("ACCOUNTS_STANDIN_LOG", line);
}

std::wstring AccountsSetting(const wchar_t* name)
{
    wchar_t value[256];
    DWORD length = GetEnvironmentVariableW(name, value, 256);
    // For a value of 256 characters or more the call returns the size it would need, which is
    // treated like a missing variable.
    return length > 0 && length < 256 ? std::wstring(value, length) : std::wstring();
}
