#pragma once
// The XML export document (MSXML 3.0) that the grid and the list-control export build alike:
// the head with its processing instructions, the root Data with Description, and elements
// with MSXML data types. COM failures throw _com_error.
#include "framework.h"
#include "qvtool_export.h"

namespace ExportXml {

// A new "Msxml2.DOMDocument.3.0" document; null when it cannot be created.
QVTOOL_API IXMLDOMDocument2Ptr NewDocument();
// Appends the processing instructions (the stylesheet one only when a stylesheet is given)
// and the root Data with its attributes (the title only when one is given) and its empty
// Description; returns Data and Description.
QVTOOL_API void AppendHead(const IXMLDOMDocument2Ptr& doc, const IXMLDOMElementPtr& root, const char* title,
                const CString& styleSheet, IXMLDOMElementPtr& description);
// A child element of the given MSXML data type ("string", "i4", "r8", "datetime"; null:
// an element without a type, such as Fields or Row).
QVTOOL_API IXMLDOMElementPtr AppendElement(const IXMLDOMDocument2Ptr& doc, const IXMLDOMElementPtr& parent, const char* name,
                                const wchar_t* type);
// The same with a typed value; an empty variant leaves the element without a value.
QVTOOL_API IXMLDOMElementPtr AppendValue(const IXMLDOMDocument2Ptr& doc, const IXMLDOMElementPtr& parent, const char* name,
                              const wchar_t* type, const _variant_t& value);
// MSXML's text of a typed value: decimal integer, number with a point, ISO 8601 date and time.
QVTOOL_API CString TypedText(const _variant_t& value);
// "2024-03-05T14:30:00" for an OLE date.
QVTOOL_API CString DateTimeText(DATE date);
// "25.00": a share in percent with two decimals and a point.
QVTOOL_API CString PercentText(double part, double total);
// The description's font and zebra entries (FontName, FontSize, Hatched).
QVTOOL_API void AppendFont(const IXMLDOMDocument2Ptr& doc, const IXMLDOMElementPtr& description, const CString& fontName,
                long fontSize, bool hatched);
// One Field of Fields: Name "Col<number>", Title, data type, Width, Align.
QVTOOL_API void AppendField(const IXMLDOMDocument2Ptr& doc, const IXMLDOMElementPtr& fields, long number, const CString& title,
                 const wchar_t* type, const CString& width, const char* align);
// "Col<number>".
QVTOOL_API CString ColName(long number);

} // namespace ExportXml
