#pragma once
// What the result protocol and the account statement dialog share: the bold font, the save
// button beside "Drucken", the document loading, the file question and the saving.
#include "framework.h"
#include "core/msxml.h"
#include "grid/store/QorSheetTypes.h"
#include <functional>

class CDate;
class CQorSheet;

// Data cells whose text is left-aligned and wraps.
const short kLinksUmbruch = SS_ALIGN_LEFT | SS_ALIGN_MULTILINE;

// A bold copy of the dialog's font, made once per process.
CFont* ZvkFetteSchrift(CWnd* dialog);
// The button "&Speichern" (id 42) 15 pixels right of the print button, as high as it and 5
// pixels wider, in the dialog's font, next to it in the tab order.
void ZvkErzeugeSpeichernKnopf(CWnd* dialog, CButton& knopf, UINT druckenId);
// A document of the online texts ("Msxml2.DOMDocument.3.0", synchronous, no validation); null
// for an empty text or one that does not parse.
IXMLDOMDocument2Ptr ZvkLadeDokument(const _bstr_t& xml);
// The text of the first node of the path below the node (empty when there is none), and the
// attribute of that node.
CString ZvkKnotenText(IXMLDOMNode* knoten, const char* pfad);
CString ZvkKnotenAttribut(IXMLDOMNode* knoten, const char* pfad, const char* name);
// The date of the DATE node at the path below the node (attributes DAY, MONTH, YEAR, four-digit
// years); false when the node is missing or its date does not exist ("31.2.2026").
bool ZvkLeseDatum(IXMLDOMNode* knoten, const char* pfad, CDate& datum);
// One grid row per node of the path: the row count is raised and the row filled, with a client
// DC of the grid in the grid's font for measuring; the number of rows.
long ZvkFuelleZeilen(CQorSheet& grid, IXMLDOMDocument* doc, const char* pfad,
                     const std::function<void(long zeile, IXMLDOMNode* knoten, CDC& dc)>& fuelle);
// Sets the row's height in pixels, cut to the greatest height a grid row can have.
void ZvkSetzeZeilenHoehe(CQorSheet& grid, long zeile, long long pixel);
// The text of every PURPOSE/TEXT below the node, each followed by a blank; count: their number.
CString ZvkZweckTexte(IXMLDOMNode* knoten, long* anzahl = NULL);
// The root element of the document a report is made from gets the attributes (names and values
// side by side); false when the document cannot take them.
bool ZvkBerichtQuelle(IXMLDOMDocument* quelle, const char* const* namen, const CString* werte, int anzahl);
// The save-file question; false when the user cancelled.
bool ZvkFrageDateiname(CWnd* owner, const char* erweiterung, const char* filter, CString& pfad);
// Transforms the document with the stylesheet into the file; a missing document or a failed
// transformation shows the dialog's own text, a file that cannot be written the file's, in a box
// the dialog owns (it takes no click meanwhile); true when saved.
bool ZvkSpeichereBericht(CWnd* dialog, IXMLDOMDocument* quelle, UINT stylesheet, const CString& pfad,
                         const char* fehlerText);
// The host application's name in upper case.
CString ZvkAnwendungsName();
