#pragma once
// Reports of the online dialogs (result protocol, account statement) saved as HTML or text: the
// document is transformed in memory with one of the module's XSL stylesheets (resource type
// "XSL"), and only then do the bytes replace the target in one step (CQvReplaceFile). A failure
// therefore never empties or destroys an existing file.
#include "framework.h"
#include "core/msxml.h"
#include "remitto_export.h"
#include <string>

class REMITTO_API CZvkBericht {
public:
    enum Ergebnis { GESPEICHERT, TRANSFORMATION_FEHLT, DATEI_FEHLT };

    // The stylesheet resource of the module as text; empty when it is missing.
    static CString Stylesheet(UINT id);
    // The bytes of the transformation in the code page the stylesheet declares; false (bytes
    // empty) when the stylesheet or the document does not load or the transformation fails.
    static bool Transformiere(IXMLDOMDocument* quelle, UINT stylesheetId, std::string& bytes);
    // Writes the bytes unchanged as the target's new contents; false (the target untouched,
    // also a read-only one or one another program holds) on any failure.
    static bool SchreibeDatei(const CString& pfad, const std::string& bytes);
    // Both steps.
    static Ergebnis Speichere(IXMLDOMDocument* quelle, UINT stylesheetId, const CString& pfad);
    // The message for a file that cannot be written.
    static CString DateiFehler(const CString& pfad);
};
