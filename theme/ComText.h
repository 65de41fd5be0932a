#pragma once
// Texts crossing the COM boundary: BSTRs and the names of colours and fonts.
#include <framework.h>
#include <comdef.h>

namespace Quorvel {
namespace UI {

// The text of a BSTR in the ANSI code page (NULL gives an empty text).
CString BstrToAnsi(BSTR text);

// A new BSTR holding the ANSI text (an empty text gives an empty BSTR, not NULL).
BSTR AllocBstr(const CString& text);

// Stores the text that produce() returns as a new BSTR in *result; no exception leaves:
// a failure gives its HRESULT and a NULL result. result must not be NULL.
template <class Produce>
HRESULT BstrResult(Produce produce, BSTR* result)
{
    try {
        *result = AllocBstr(produce());
        return *result != NULL ? S_OK : E_OUTOFMEMORY;
    } catch (const _com_error& error) {
        *result = NULL;
        return error.Error();
    } catch (...) {
        *result = NULL;
        return E_FAIL;
    }
}

// Turns the text that names a colour or font into its identifier: either the decimal
// identifier itself ("8005") or the enumerator name ("eColorSheetSelectedRow", case
// ignored). False when the text names nothing.
bool ColorIdFromText(BSTR text, int& id);
bool FontIdFromText(BSTR text, int& id);

} // namespace UI
} // namespace Quorvel
