/*
 * Helpers shared by the protocol and statement dialogs. ZvkLadeDokument parses the online XML; the
 * Knoten functions read text, attributes and dates by XPath; ZvkFuelleZeilen feeds one node per
 * grid row to a callback. For saving, the dialog asks for a path with ZvkFrageDateiname, sets root
 * attributes with ZvkBerichtQuelle, then calls ZvkSpeichereBericht, which lets CZvkBericht
 * transform and write the file and turns its result into a message box.
 */
#include "ZvkErgebnisHilfen.h"
#include "ZvkBericht.h"
#include "engine/ZvkResource.h"
#include "foundation/dates/cdate.h"
#include "grid/sheet/QorSheet.h"

#include <climits>

namespace {

const UINT kSpeichernId = 42;

} // namespace

CFont* ZvkFetteSchrift(CWnd* dialog)
{
    // Cached for the whole process and built from the first dialog's font; a failed creation
    // returns null and is retried on the next call.
    static CFont* s_fett = NULL;
    if (s_fett == NULL) {
        LOGFONT lf = {};
        CFont* schrift = dialog->GetFont();
        if (schrift == NULL || schrift->GetLogFont(&lf) == 0)
            ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
        lf.lfWeight = FW_BOLD;
        CFont* neu = new CFont;
        if (!neu->CreateFontIndirect(&lf)) {
            delete neu;
            return NULL;
        }
        s_fett = neu;
    }
    return s_fett;
}

void ZvkErzeugeSpeichernKnopf(CWnd* dialog, CButton& knopf, UINT druckenId)
{
    CWnd* drucken = dialog->GetDlgItem(druckenId);
    if (drucken == NULL)
        return;
    CRect rechteck;
    drucken->GetWindowRect(&rechteck);
    dialog->ScreenToClient(&rechteck);
    // Shifting by its own width plus 15 puts the left edge 15 pixels past the print button's right
    // edge.
    rechteck.OffsetRect(rechteck.Width() + 15, 0);
    rechteck.right += 5;
    if (!knopf.Create("&Speichern", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, rechteck, dialog, kSpeichernId))
        return;
    knopf.SetFont(dialog->GetFont());
    // Placing the new window right after the print button in z-order also places it next in the
    // tab order.
    knopf.SetWindowPos(drucken, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

IXMLDOMDocument2Ptr ZvkLadeDokument(const _bstr_t& xml)
{
    IXMLDOMDocument2Ptr doc;
    if (xml.length() == 0 || FAILED(doc.CreateInstance(CLSID_DOMDocument30, NULL, CLSCTX_INPROC_SERVER)))
        return IXMLDOMDocument2Ptr();
    // Synchronous loading makes loadXML finish parsing before it returns, so ok is final.
    doc->put_async(VARIANT_FALSE);
    doc->put_validateOnParse(VARIANT_FALSE);
    VARIANT_BOOL ok = VARIANT_FALSE;
    if (FAILED(doc->loadXML(xml, &ok)) || ok != VARIANT_TRUE)
        return IXMLDOMDocument2Ptr();
    return doc;
}

CString ZvkKnotenText(IXMLDOMNode* knoten, const char* pfad)
{
    IXMLDOMNodePtr ziel;
    if (knoten == NULL || FAILED(knoten->selectSingleNode(_bstr_t(pfad), &ziel)) || !ziel)
        return CString();
    BSTR text = NULL;
    ziel->get_text(&text);
    return CString((const char*)_bstr_t(text, false));
}

CString ZvkKnotenAttribut(IXMLDOMNode* knoten, const char* pfad, const char* name)
{
    IXMLDOMNodePtr ziel;
    if (knoten == NULL || FAILED(knoten->selectSingleNode(_bstr_t(pfad), &ziel)) || !ziel)
        return CString();
    IXMLDOMElementPtr element = ziel;
    _variant_t wert;
    if (!element || FAILED(element->getAttribute(_bstr_t(name), &wert)) || wert.vt != VT_BSTR)
        return CString();
    return CString((const char*)_bstr_t(wert));
}

bool ZvkLeseDatum(IXMLDOMNode* knoten, const char* pfad, CDate& datum)
{
    IXMLDOMNodePtr ziel;
    if (knoten == NULL || FAILED(knoten->selectSingleNode(_bstr_t(pfad), &ziel)) || !ziel)
        return false;
    CString text;
    // The attributes are looked up again by path from knoten, so they come from the same node ziel
    // found.
    text.Format("%s.%s.%s", (const char*)ZvkKnotenAttribut(knoten, pfad, "DAY"),
                (const char*)ZvkKnotenAttribut(knoten, pfad, "MONTH"),
                (const char*)ZvkKnotenAttribut(knoten, pfad, "YEAR"));
    tagDATEFORMAT format = {1, '.', QV_DATE_DMY, 0};
    return datum.DateFromString(text, &format, 1, 9999) != 0;
}

long ZvkFuelleZeilen(CQorSheet& grid, IXMLDOMDocument* doc, const char* pfad,
                     const std::function<void(long zeile, IXMLDOMNode* knoten, CDC& dc)>& fuelle)
{
    IXMLDOMNodeListPtr knoten;
    long anzahl = 0;
    if (doc == NULL || FAILED(doc->selectNodes(_bstr_t(pfad), &knoten)) || !knoten ||
        FAILED(knoten->get_length(&anzahl)))
        return 0;
    // The grid's font is selected into the DC so the callback measures text as the grid draws it,
    // and it is restored afterwards.
    CClientDC dc(&grid);
    CFont* schrift = grid.GetFont();
    CFont* alt = schrift != NULL ? dc.SelectObject(schrift) : NULL;
    for (long i = 0; i < anzahl; ++i) {
        IXMLDOMNodePtr eintrag;
        knoten->get_item(i, &eintrag);
        // Rows are 1-based and grown one at a time, so row i+1 already exists when the callback
        // fills it.
        grid.vSetMaxRow(i + 1);
        fuelle(i + 1, eintrag, dc);
    }
    if (alt != NULL)
        dc.SelectObject(alt);
    return anzahl;
}

void ZvkSetzeZeilenHoehe(CQorSheet& grid, long zeile, long long pixel)
{
    // The grid takes a short, so larger heights are capped at SHRT_MAX.
    grid.vSetRowHeightInPixels(zeile, (short)(pixel < SHRT_MAX ? pixel : SHRT_MAX));
}

CString ZvkZweckTexte(IXMLDOMNode* knoten, long* anzahl)
{
    CString zweck;
    IXMLDOMNodeListPtr zwecke;
    long n = 0;
    if (knoten != NULL && SUCCEEDED(knoten->selectNodes(_bstr_t("PURPOSE/TEXT"), &zwecke)) && zwecke)
        zwecke->get_length(&n);
    for (long i = 0; i < n; ++i) {
        IXMLDOMNodePtr text;
        BSTR inhalt = NULL;
        if (SUCCEEDED(zwecke->get_item(i, &text)) && text)
            text->get_text(&inhalt);
        // Every entry is followed by a blank, so two texts "a" and "b" give "a b ".
        zweck += CString((const char*)_bstr_t(inhalt, false)) + " ";
    }
    if (anzahl != NULL)
        *anzahl = n;
    return zweck;
}

bool ZvkBerichtQuelle(IXMLDOMDocument* quelle, const char* const* namen, const CString* werte, int anzahl)
{
    IXMLDOMElementPtr wurzel;
    if (quelle == NULL || FAILED(quelle->get_documentElement(&wurzel)) || !wurzel)
        return false;
    // Stops at the first attribute that fails; the ones already set stay on the root.
    for (int i = 0; i < anzahl; ++i)
        if (FAILED(wurzel->setAttribute(_bstr_t(namen[i]), _variant_t((const char*)werte[i]))))
            return false;
    return true;
}

bool ZvkFrageDateiname(CWnd* owner, const char* erweiterung, const char* filter, CString& pfad)
{
    // FALSE makes it a save dialog: an existing file prompts before being overwritten, and the
    // folder must exist.
    CFileDialog frage(FALSE, erweiterung, NULL, OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST, filter, owner);
    if (frage.DoModal() != IDOK)
        return false;
    pfad = frage.GetPathName();
    return true;
}

bool ZvkSpeichereBericht(CWnd* dialog, IXMLDOMDocument* quelle, UINT stylesheet, const CString& pfad,
                         const char* fehlerText)
{
    // A null source is treated like a failed transformation, so the dialog's own error text is
    // shown.
    CZvkBericht::Ergebnis ergebnis =
        quelle != NULL ? CZvkBericht::Speichere(quelle, stylesheet, pfad) : CZvkBericht::TRANSFORMATION_FEHLT;
    switch (ergebnis) {
    case CZvkBericht::GESPEICHERT:
        return true;
    case CZvkBericht::DATEI_FEHLT:
        ZvkMessageBox(dialog, CZvkBericht::DateiFehler(pfad), "Zahlungsverkehr", MB_OK | MB_ICONSTOP);
        return false;
    default:
        ZvkMessageBox(dialog, fehlerText, "Zahlungsverkehr", MB_OK | MB_ICONSTOP);
        return false;
    }
}

CString ZvkAnwendungsName()
{
    CWinApp* app = AfxGetApp();
    // Empty when there is no application object or it has no name.
    CString name = app != NULL && app->m_pszAppName != NULL ? CString(app->m_pszAppName) : CString();
    name.MakeUpper();
    return name;
}
