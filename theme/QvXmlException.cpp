#include "QvXmlException.h"
#include "ComText.h"

namespace QvXmlClass {

QvXmlException::QvXmlException(HRESULT hr, IErrorInfo* errorRecord)
    : _com_error(hr, errorRecord, false)
{
}

namespace {

IErrorInfo* CreateErrorRecord(const CString& description)
{
    ICreateErrorInfo* creator = NULL;
    if (FAILED(CreateErrorInfo(&creator)))
        return NULL;
    IErrorInfo* record = NULL;
    BSTR text = Quorvel::UI::AllocBstr(description);
    if (SUCCEEDED(creator->SetDescription(text)))
        creator->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&record));
    SysFreeString(text);
    creator->Release();
    return record;
}

} // namespace

void RaiseXmlError(const CString& description, HRESULT hr)
{
    IErrorInfo* record = CreateErrorRecord(description);
    if (record == NULL)
        throw _com_error(E_FAIL);
    throw QvXmlException(hr, record);
}

} // namespace QvXmlClass
