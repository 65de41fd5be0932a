#include "grid/export/ExportXml.h"
#include <cstdio>

namespace ExportXml {

namespace {

const wchar_t kDataTypes[] = L"urn:schemas-microsoft-com:datatypes";

void SetAttribute(const IXMLDOMElementPtr& element, const wchar_t* name, const _variant_t& value)
{
    ComCheck(element->setAttribute(_bstr_t(name), value));
}

void Append(const IXMLDOMNodePtr& parent, IXMLDOMNode* child)
{
    IXMLDOMNodePtr added;
    ComCheck(parent->appendChild(child, &added));
}

IXMLDOMElementPtr NewElement(const IXMLDOMDocument2Ptr& doc, const char* name)
{
    IXMLDOMElementPtr element;
    ComCheck(doc->createElement(_bstr_t(name), &element));
    return element;
}

void AppendInstruction(const IXMLDOMDocument2Ptr& doc, const wchar_t* target, const _bstr_t& data)
{
    IXMLDOMProcessingInstructionPtr instruction;
    ComCheck(doc->createProcessingInstruction(_bstr_t(target), data, &instruction));
    Append(doc, instruction);
}

}

IXMLDOMDocument2Ptr NewDocument()
{
    CLSID clsid;
    if (FAILED(CLSIDFromProgID(L"Msxml2.DOMDocument.3.0", &clsid)))
        return IXMLDOMDocument2Ptr();
    IXMLDOMDocument2Ptr doc;
    if (FAILED(doc.CreateInstance(clsid, NULL, CLSCTX_ALL)))
        return IXMLDOMDocument2Ptr();
    return doc;
}

void AppendHead(const IXMLDOMDocument2Ptr& doc, const IXMLDOMElementPtr& root, const char* title,
                const CString& styleSheet, IXMLDOMElementPtr& description)
{
    if (title != NULL && *title)
        SetAttribute(root, L"Title", _variant_t(title));
    SetAttribute(root, L"xml:space", _variant_t(L"preserve"));
    SetAttribute(root, L"xmlns:dt", _variant_t(kDataTypes));
    AppendInstruction(doc, L"xml", L"version='1.0' encoding=\"iso-8859-1\"");
    if (!styleSheet.IsEmpty())
        AppendInstruction(doc, L"xml-stylesheet", _bstr_t("type=\"text/xsl\" href=\"" + styleSheet + "\""));
    ComCheck(doc->putref_documentElement(root));
    description = NewElement(doc, "Description");
    Append(root, description);
    if (title != NULL && *title)
        AppendValue(doc, description, "Title", L"string", _variant_t(title));
}

IXMLDOMElementPtr AppendElement(const IXMLDOMDocument2Ptr& doc, const IXMLDOMElementPtr& parent, const char* name,
                                const wchar_t* type)
{
    if (type == NULL) {
        IXMLDOMElementPtr element = NewElement(doc, name);
        Append(parent, element);
        return element;
    }
    IXMLDOMElementPtr element = NewElement(doc, name);
    ComCheck(element->put_dataType(_bstr_t(type)));
    Append(parent, element);
    return element;
}

IXMLDOMElementPtr AppendValue(const IXMLDOMDocument2Ptr& doc, const IXMLDOMElementPtr& parent, const char* name,
                              const wchar_t* type, const _variant_t& value)
{
    IXMLDOMElementPtr element = AppendElement(doc, parent, name, type);
    if (value.vt == VT_EMPTY)
        return element;
    // MSXML renders the typed value itself; where it refuses the type (Wine's MSXML does for
    // "i4" and "datetime"), the element gets the same rendering as text.
    if (FAILED(element->put_nodeTypedValue(value)))
        ComCheck(element->put_text(_bstr_t(TypedText(value))));
    return element;
}

CString TypedText(const _variant_t& value)
{
    char text[64] = "";
    switch (value.vt) {
    case VT_I2: snprintf(text, sizeof(text), "%d", value.iVal); break;
    case VT_I4: snprintf(text, sizeof(text), "%ld", (long)value.lVal); break;
    case VT_R8: snprintf(text, sizeof(text), "%.15g", value.dblVal); break;
    case VT_DATE: return DateTimeText(value.date);
    case VT_BSTR: return CString((const char*)_bstr_t(value.bstrVal));
    default: break;
    }
    // A decimal comma of the C run-time's locale becomes the point that XML types use.
    for (char* p = text; *p; ++p)
        if (*p == ',')
            *p = '.';
    return text;
}

CString DateTimeText(DATE date)
{
    SYSTEMTIME time = {};
    VariantTimeToSystemTime(date, &time);
    CString text;
    text.Format("%04d-%02d-%02dT%02d:%02d:%02d", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
                time.wSecond);
    return text;
}

CString PercentText(double part, double total)
{
    double share = part > 0 && total > 0 ? part * 100.0 / total : 0.0;
    char text[32];
    snprintf(text, sizeof(text), "%.2f", share);
    for (char* p = text; *p; ++p)
        if (*p == ',')
            *p = '.';
    return text;
}

void AppendFont(const IXMLDOMDocument2Ptr& doc, const IXMLDOMElementPtr& description, const CString& fontName,
                long fontSize, bool hatched)
{
    AppendValue(doc, description, "FontName", L"string", _variant_t((const char*)fontName));
    AppendValue(doc, description, "FontSize", L"i4", _variant_t(fontSize));
    AppendValue(doc, description, "Hatched", L"i4", _variant_t((long)(hatched ? 1 : 0)));
}

void AppendField(const IXMLDOMDocument2Ptr& doc, const IXMLDOMElementPtr& fields, long number, const CString& title,
                 const wchar_t* type, const CString& width, const char* align)
{
    IXMLDOMElementPtr field = NewElement(doc, "Field");
    SetAttribute(field, L"Name", _variant_t((const char*)ColName(number)));
    SetAttribute(field, L"Title", _variant_t((const char*)title));
    ComCheck(field->put_dataType(_bstr_t(type)));
    SetAttribute(field, L"Width", _variant_t((const char*)width));
    SetAttribute(field, L"Align", _variant_t(align));
    Append(fields, field);
}

CString ColName(long number)
{
    CString name;
    name.Format("Col%ld", number);
    return name;
}

} // namespace ExportXml
