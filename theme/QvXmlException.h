#pragma once
// Errors raised while reading a theme document.
#include "qvui_export.h"
#include <framework.h>
#include <comdef.h>

namespace QvXmlClass {

// A _com_error whose error record carries the description of what went wrong.
class QVUI_API QvXmlException : public _com_error
{
public:
    QvXmlException(HRESULT hr, IErrorInfo* errorRecord);
};

// Raises a QvXmlException with the description, or a plain _com_error(E_FAIL) when the
// error record cannot be created.
[[noreturn]] void RaiseXmlError(const CString& description, HRESULT hr = E_FAIL);

// The description that the error's record carries, or its HRESULT in hexadecimal.
CString XmlErrorText(const _com_error& error);

} // namespace QvXmlClass
