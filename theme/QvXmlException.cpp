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

CString XmlErrorText(const _com_error& error)
{
    CString text;
    IErrorInfo* record = error.ErrorInfo(); // with a reference added
    BSTR description = NULL;
    if (record != NULL && SUCCEEDED(record->GetDescription(&description)))
        text = Quorvel::UI::BstrToAnsi(description);
    SysFreeString(description);
    if (record != NULL)
        record->Release();
    if (text.IsEmpty())
        text.Format("0x%08lX", (unsigned long)error.Error());
    return text;
}

} // namespace QvXmlClass
