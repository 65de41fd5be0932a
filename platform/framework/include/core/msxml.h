#pragma once
// MSXML 3.0 declarations: the system's msxml2.h, the class and interface identifiers its
// import library lacks (defined here once for every module), and smart pointers.
#include "com.h"
#include <msxml2.h>

#define FW_MSXML_GUID(name, l, w1, w2, b1, b2, b3, b4, b5, b6, b7, b8) \
    EXTERN_C const GUID __declspec(selectany) name = {l, w1, w2, {b1, b2, b3, b4, b5, b6, b7, b8}};

FW_MSXML_GUID(CLSID_DOMDocument30, 0xf5078f32, 0xc551, 0x11d3, 0x89, 0xb9, 0x00, 0x00, 0xf8, 0x1f, 0xe2, 0x21)
FW_MSXML_GUID(CLSID_FreeThreadedDOMDocument30, 0xf5078f33, 0xc551, 0x11d3, 0x89, 0xb9, 0x00, 0x00, 0xf8, 0x1f, 0xe2, 0x21)
FW_MSXML_GUID(CLSID_XSLTemplate30, 0xf5078f36, 0xc551, 0x11d3, 0x89, 0xb9, 0x00, 0x00, 0xf8, 0x1f, 0xe2, 0x21)
FW_MSXML_GUID(IID_IXMLDOMDocument2, 0x2933bf95, 0x7b36, 0x11d2, 0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60)
FW_MSXML_GUID(IID_IXSLTemplate, 0x2933bf93, 0x7b36, 0x11d2, 0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60)
FW_MSXML_GUID(IID_IXSLProcessor, 0x2933bf92, 0x7b36, 0x11d2, 0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60)
FW_MSXML_GUID(IID_IXMLDOMSelection, 0xaa634fc7, 0x5888, 0x44a7, 0xa2, 0x57, 0x3a, 0x47, 0x15, 0x0d, 0x3a, 0x0e)
FW_MSXML_GUID(IID_IXMLDOMSchemaCollection, 0x373984c8, 0xb845, 0x449b, 0x91, 0xe7, 0x45, 0xac, 0x83, 0x03, 0x6a, 0xde)
#undef FW_MSXML_GUID

_COM_SMARTPTR_TYPEDEF(IXMLDOMDocument, IID_IXMLDOMDocument);
_COM_SMARTPTR_TYPEDEF(IXMLDOMDocument2, IID_IXMLDOMDocument2);
_COM_SMARTPTR_TYPEDEF(IXMLDOMNode, IID_IXMLDOMNode);
_COM_SMARTPTR_TYPEDEF(IXMLDOMNodeList, IID_IXMLDOMNodeList);
_COM_SMARTPTR_TYPEDEF(IXMLDOMElement, IID_IXMLDOMElement);
_COM_SMARTPTR_TYPEDEF(IXMLDOMNamedNodeMap, IID_IXMLDOMNamedNodeMap);
_COM_SMARTPTR_TYPEDEF(IXMLDOMAttribute, IID_IXMLDOMAttribute);
_COM_SMARTPTR_TYPEDEF(IXMLDOMText, IID_IXMLDOMText);
_COM_SMARTPTR_TYPEDEF(IXMLDOMCDATASection, IID_IXMLDOMCDATASection);
_COM_SMARTPTR_TYPEDEF(IXMLDOMComment, IID_IXMLDOMComment);
_COM_SMARTPTR_TYPEDEF(IXMLDOMProcessingInstruction, IID_IXMLDOMProcessingInstruction);
_COM_SMARTPTR_TYPEDEF(IXMLDOMDocumentFragment, IID_IXMLDOMDocumentFragment);
_COM_SMARTPTR_TYPEDEF(IXMLDOMParseError, IID_IXMLDOMParseError);
_COM_SMARTPTR_TYPEDEF(IXMLDOMSelection, IID_IXMLDOMSelection);
_COM_SMARTPTR_TYPEDEF(IXSLTemplate, IID_IXSLTemplate);
_COM_SMARTPTR_TYPEDEF(IXSLProcessor, IID_IXSLProcessor);

// Loads the file of exactly this name into the document. The parser's own load takes a path
// for a URL and decodes "%hh" in it, so that it reads another file or none; here the file's
// bytes are read and handed over, and the parser detects their encoding as it does for a file.
// Returns the parser's result, or the error of opening or reading the file (then *loaded is
// VARIANT_FALSE and the document is as it was).
FW_API HRESULT AFXAPI LoadXmlFile(IXMLDOMDocument* document, LPCSTR path, VARIANT_BOOL* loaded);
