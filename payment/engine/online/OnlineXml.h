#pragma once
// MSXML 3.0 documents of the online adapter ("Msxml2.DOMDocument.3.0", validation on parse,
// synchronous loading) and the few node operations it needs. Failures throw _com_error.
#include "framework.h"
#include "core/msxml.h"

// Throws _com_error (with the thread's error information) for a failed result.
void OnlineCheck(HRESULT hr);

IXMLDOMDocument2Ptr OnlineDokument();
// A new document loaded from the text.
IXMLDOMDocument2Ptr OnlineDokument(const _bstr_t& xml);

IXMLDOMNodePtr OnlineKnoten(IXMLDOMNode* wurzel, const char* pfad);
// The text of the first node of the path; empty when there is none.
CString OnlineText(IXMLDOMNode* wurzel, const char* pfad);
// Sets the text of the first node of the path; a missing node is an error.
void OnlineSetzeText(IXMLDOMNode* wurzel, const char* pfad, const CString& text);
void OnlineSetzeAttribut(IXMLDOMNode* wurzel, const char* pfad, const char* name, const CString& wert);
BSTR OnlineXmlText(IXMLDOMNode* knoten);
// Writes the document as its own save does, replacing the file in one step (CQvReplaceFile): a
// save that fails keeps the earlier file.
void OnlineSpeichere(IXMLDOMDocument* dokument, const CString& pfad);

namespace ZOZORAZIZar {
struct IQorTxnDB;
}
// The transaction database's text of its last error.
CString OnlineFehlertext(ZOZORAZIZar::IQorTxnDB* db);
