/*
 * Holds a SAFEARRAY of variants inside one VARIANT; the destructor's VariantClear frees the array
 * along with it.
 */
#include "grid/export/VariantArray.h"

CVariantArray::CVariantArray(long rows, long cols) : m_twoDims(cols > 0)
{
    VariantInit(&m_value);
    // A count below 1 becomes 1, and both lower bounds are 0.
    SAFEARRAYBOUND bounds[2] = {{(ULONG)(rows > 0 ? rows : 1), 0}, {(ULONG)(cols > 0 ? cols : 1), 0}};
    m_value.parray = SafeArrayCreate(VT_VARIANT, m_twoDims ? 2 : 1, bounds);
    if (m_value.parray == NULL)
        AfxThrowMemoryException();
    m_value.vt = VT_ARRAY | VT_VARIANT;
}

CVariantArray::~CVariantArray()
{
    VariantClear(&m_value);
}

void CVariantArray::Put(long row, long col, const VARIANT& value)
{
    LONG index[2] = {row, col};
    // A put that fails throws an OLE exception carrying its HRESULT.
    HRESULT hr = SafeArrayPutElement(m_value.parray, index, const_cast<VARIANT*>(&value));
    if (FAILED(hr))
        AfxThrowOleException(hr);
}
