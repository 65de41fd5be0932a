/*
 * Prepares the result protocol and the account statement for their stylesheets by writing every
 * printed value as an attribute into the source document. JedeTransaktion selects the TRANSACTION
 * nodes by XPath and hands each to a preparer, which gathers the node's element children once with
 * CBerichtKinder and reads the amount, kind, state and dates from them. For the protocol,
 * ProtokollSummen is shared across all those calls: it collects counts, accepted sums and one
 * running-number counter per kind prefix. Only after that pass are the totals written onto the
 * root, so numbering and sums follow document order.
 */
#include "ZvkBerichtFelder.h"
#include "ZvkBetragText.h"
#include "ZvkErgebnisHilfen.h"
#include "ZvkWaehrungsSummen.h"
#include "foundation/dates/cdate.h"
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Defined outside the anonymous namespace so the header's extern declaration links to it; it is
// written into the root for any balance ZvkLeseSaldo cannot read.
const char kZvkSaldoUnbekannt[] = "unbekannt";

namespace {

// Each entry is key, name and prefix; ZvkArtVon scans it in order, and the prefix keys the
// per-kind counters in ProtokollSummen::nummern.
const ZvkTransaktionsArt kBerichtArten[] = {
    {5, "Lastschrift", "L"},         {13, "EU-\xDC" "berweisung", "EU"}, {51, "\xDC" "berweisung", "\xDC"},
    {53, "Gehaltszahlung", "G"},     {54, "VWL \xDC" "berweisung", "V"}, {56, "Kassenzahlung", "K"}};

// The element children of a node by name, gathered in one walk over them.
class CBerichtKinder {
public:
    // Walks the siblings from get_firstChild through get_nextSibling, so a null node gives an
    // empty list; non-element children are kept too, under names that no element name can equal.
    explicit CBerichtKinder(IXMLDOMNode* knoten)
    {
        IXMLDOMNodePtr kind;
        if (knoten != NULL)
            knoten->get_firstChild(&kind);
        while (kind) {
            BSTR name = NULL;
            if (SUCCEEDED(kind->get_nodeName(&name)) && name != NULL)
                m_kinder.push_back(std::make_pair(std::wstring(name), kind));
            ::SysFreeString(name);
            IXMLDOMNodePtr naechstes;
            kind->get_nextSibling(&naechstes);
            // Replacing the smart pointer releases the previous child; the loop ends when
            // get_nextSibling leaves naechstes null.
            kind = naechstes;
        }
    }
    // The first child of the name; null when there is none.
    IXMLDOMNode* Kind(const wchar_t* name) const
    {
        // A linear scan, so for duplicate names the first child in document order wins.
        for (const auto& kind : m_kinder)
            if (kind.first == name)
                return kind.second;
        return NULL;
    }

private:
    std::vector<std::pair<std::wstring, IXMLDOMNodePtr>> m_kinder;
};

// The first child of the first child: AMOUNT/VALUE, DATE_EXECUTED/DATE.
IXMLDOMNodePtr BerichtEnkel(const CBerichtKinder& kinder, const wchar_t* kind, const wchar_t* enkel)
{
    // A missing child yields null, CBerichtKinder of null is empty, and so the grandchild is null
    // too, without any extra check.
    return CBerichtKinder(kinder.Kind(kind)).Kind(enkel);
}

CString BerichtText(IXMLDOMNode* knoten)
{
    BSTR text = NULL;
    if (knoten == NULL || FAILED(knoten->get_text(&text)))
        return CString();
    // _bstr_t constructed with false takes ownership of the BSTR and frees it.
    return CString((const char*)_bstr_t(text, false));
}

CString BerichtAttribut(IXMLDOMNode* knoten, const char* name)
{
    // The assignment queries for the element interface; a null or non-element node leaves the
    // pointer empty. A missing attribute comes back as a non-string variant, hence the VT_BSTR
    // check.
    IXMLDOMElementPtr element = knoten;
    _variant_t wert;
    if (!element || FAILED(element->getAttribute(_bstr_t(name), &wert)) || wert.vt != VT_BSTR)
        return CString();
    return CString((const char*)_bstr_t(wert));
}

bool SetzeBerichtAttribut(IXMLDOMNode* knoten, const char* name, const CString& wert)
{
    IXMLDOMElementPtr element = knoten;
    // False for a null or non-element node, which ends the callers' && chains.
    return element && SUCCEEDED(element->setAttribute(_bstr_t(name), _variant_t((const char*)wert)));
}

// A DATE element as day.month.year, empty for a date that does not exist.
CString BerichtDatum(IXMLDOMNode* datum)
{
    CString text;
    if (datum == NULL)
        return text;
    // The date is built as text and parsed with CDate so that impossible dates are rejected; the
    // result is reformatted without leading zeros: DAY "05", MONTH "03", YEAR "2026" gives
    // "5.3.2026".
    text.Format("%s.%s.%s", (const char*)BerichtAttribut(datum, "DAY"), (const char*)BerichtAttribut(datum, "MONTH"),
                (const char*)BerichtAttribut(datum, "YEAR"));
    tagDATEFORMAT format = {1, '.', QV_DATE_DMY, 0};
    CDate gelesen;
    if (gelesen.DateFromString(text, &format, 1, 9999) == 0)
        return CString();
    text.Format("%d.%d.%d", (int)gelesen.m_bTag, (int)gelesen.m_bMonat, (int)gelesen.m_uiJahr);
    return text;
}

// A number as XPath's number() reads an element's text: blanks around it allowed, nothing else.
bool BerichtZahl(const CString& text, long& zahl)
{
    char* ende = NULL;
    // strtol skips leading blanks and leaves ende at the start when it finds no digits: " 12 "
    // gives 12 and true, "12a" and "" give false.
    zahl = strtol(text, &ende, 10);
    if (ende == (const char*)text)
        return false;
    while (*ende == ' ' || *ende == '\t' || *ende == '\n' || *ende == '\r')
        ++ende;
    return *ende == 0;
}

// Calls the action for every node of the path; false when one could not be done.
template <typename Aktion> bool JedeTransaktion(IXMLDOMDocument* doc, const char* pfad, Aktion aktion)
{
    // Stops at the first failure; the nodes already prepared keep their new attributes.
    IXMLDOMNodeListPtr liste;
    long anzahl = 0;
    if (FAILED(doc->selectNodes(_bstr_t(pfad), &liste)) || !liste || FAILED(liste->get_length(&anzahl)))
        return false;
    for (long i = 0; i < anzahl; ++i) {
        IXMLDOMNodePtr knoten;
        if (FAILED(liste->get_item(i, &knoten)) || !knoten || !aktion(knoten.GetInterfacePtr()))
            return false;
    }
    return true;
}

bool SetzeWurzelAttribut(IXMLDOMDocument* doc, const char* name, const CString& wert)
{
    IXMLDOMElementPtr wurzel;
    return SUCCEEDED(doc->get_documentElement(&wurzel)) && wurzel && SetzeBerichtAttribut(wurzel, name, wert);
}

CString BerichtAnzahl(long anzahl)
{
    CString text;
    text.Format("%ld", anzahl);
    return text;
}

// The counts and the accepted amounts of the protocol, by currency.
struct ProtokollSummen {
    // anzahl counts every transaction; akzeptiert and abgelehnt count only states 10/20 and
    // -10/-20.
    long anzahl = 0, akzeptiert = 0, abgelehnt = 0;
    CZvkWaehrungsSummen summen;
    // Turns false once an accepted amount does not parse, so the root's Summe is marked as
    // incomplete.
    bool alleLesbar = true;
    std::map<std::string, long> nummern;
};

// The state word and the row's background of a STATE_OF_EXECUTION; counts it.
const char* BerichtZustand(const CString& text, ProtokollSummen& summen, const char*& farbe)
{
    // A non-numeric state gets no background and no count. Any positive state, 99 included, gets
    // the first colour and any negative one the second; 0 gets none.
    long zustand = 0;
    farbe = "";
    if (!BerichtZahl(text, zustand))
        return "Unbekannter Status ";
    farbe = zustand > 0 ? "#ddf0dd" : zustand < 0 ? "#ffeeee" : "";
    switch (zustand) {
    case 10:
    case 20:
        ++summen.akzeptiert;
        return "akzeptierte ";
    case -10:
    case -20:
        ++summen.abgelehnt;
        return "abgelehnte ";
    case 0:
    case 99:
        return "nicht gesendete ";
    default:
        return "Unbekannter Status ";
    }
}

bool BereiteTransaktionVor(IXMLDOMNode* transaktion, ProtokollSummen& summen)
{
    CBerichtKinder kinder(transaktion);
    IXMLDOMNodePtr wert = BerichtEnkel(kinder, L"AMOUNT", L"VALUE");
    CString text = BerichtText(wert), prefix = BerichtAttribut(wert, "PREFIX");
    long schluessel = 0;
    const ZvkTransaktionsArt* art =
        BerichtZahl(BerichtText(kinder.Kind(L"TRANSACTION_KEY")), schluessel) ? ZvkArtVon(schluessel, true) : NULL;
    CString nummer;
    if (art != NULL)
        nummer.Format("%s%03ld", art->praefix, ++summen.nummern[art->praefix]);
    ++summen.anzahl;
    // Acceptance is detected by comparing the counter before and after BerichtZustand, so the list
    // of accepted states lives in one place.
    long akzeptiertVorher = summen.akzeptiert;
    const char* farbe = "";
    const char* zustand = BerichtZustand(BerichtText(kinder.Kind(L"STATE_OF_EXECUTION")), summen, farbe);
    double betrag = 0;
    if (summen.akzeptiert != akzeptiertVorher) {
        // Only accepted amounts are summed, grouped by their CURRENCY attribute text.
        if (ZvkBetragLesen(text, prefix, betrag))
            summen.summen.Addiere(BerichtAttribut(wert, "CURRENCY"), betrag);
        else
            summen.alleLesbar = false;
    }
    // The && chain stops at the first attribute that cannot be set, leaving the rest unset and
    // making the whole pass fail.
    return SetzeBerichtAttribut(transaktion, "Nummer", nummer) &&
           SetzeBerichtAttribut(transaktion, "Zustand", zustand) &&
           SetzeBerichtAttribut(transaktion, "Art", art != NULL ? art->name : "") &&
           SetzeBerichtAttribut(transaktion, "Farbe", farbe) &&
           SetzeBerichtAttribut(transaktion, "Betrag",
                                ZvkBetragBericht(prefix, text, BerichtAttribut(wert, "CURRENCY"))) &&
           SetzeBerichtAttribut(transaktion, "Datum", BerichtDatum(BerichtEnkel(kinder, L"DATE_EXECUTED", L"DATE")));
}

// Statement rows are not counted or numbered; they only get their amount and their two dates.
bool BereiteBuchungVor(IXMLDOMNode* buchung)
{
    CBerichtKinder kinder(buchung);
    IXMLDOMNodePtr wert = BerichtEnkel(kinder, L"AMOUNT", L"VALUE");
    return SetzeBerichtAttribut(buchung, "Betrag",
                                ZvkBetragBericht(BerichtAttribut(wert, "PREFIX"), BerichtText(wert),
                                                 BerichtAttribut(wert, "CURRENCY"))) &&
           SetzeBerichtAttribut(buchung, "Buchung", BerichtDatum(BerichtEnkel(kinder, L"DATE_CREATION", L"DATE"))) &&
           SetzeBerichtAttribut(buchung, "Wertstellung",
                                BerichtDatum(BerichtEnkel(kinder, L"DATE_EXECUTED", L"DATE")));
}

} // namespace

const ZvkTransaktionsArt* ZvkArtVon(long schluessel, bool vierIstLastschrift)
{
    // Key 4 means direct debit only when the caller asks for it; otherwise it finds no entry.
    if (schluessel == 4 && vierIstLastschrift)
        schluessel = 5;
    for (const ZvkTransaktionsArt& art : kBerichtArten)
        if (art.schluessel == schluessel)
            return &art;
    return NULL;
}

bool ZvkLeseSaldo(IXMLDOMNode* doc, const char* name, double& wert, CString& waehrung)
{
    // "OLD_BALANCE" gives "/TRANSACTIONS/OLD_BALANCE/VALUE"; the currency is read even when the
    // amount then fails to parse.
    CString pfad = CString("/TRANSACTIONS/") + name + "/VALUE";
    waehrung = ZvkKnotenAttribut(doc, pfad, "CURRENCY");
    return ZvkBetragLesen(ZvkKnotenText(doc, pfad), ZvkKnotenAttribut(doc, pfad, "PREFIX"), wert);
}

bool ZvkBereiteProtokollVor(IXMLDOMDocument* doc)
{
    if (doc == NULL)
        return false;
    ProtokollSummen summen;
    // The lambda captures the sums by reference, so every transaction adds to the same counters.
    bool ok = JedeTransaktion(doc, "//TRANSACTION",
                              [&summen](IXMLDOMNode* transaktion) { return BereiteTransaktionVor(transaktion, summen); });
    CString gesamt = summen.summen.Bericht();
    if (!summen.alleLesbar)
        gesamt += " (ohne nicht lesbare Betr\xE4ge)";
    // Root attributes are written only when every transaction was prepared; otherwise the function
    // returns false before touching the root.
    return ok && SetzeWurzelAttribut(doc, "Anzahl", BerichtAnzahl(summen.anzahl)) &&
           SetzeWurzelAttribut(doc, "Akzeptiert", BerichtAnzahl(summen.akzeptiert)) &&
           SetzeWurzelAttribut(doc, "Abgelehnt", BerichtAnzahl(summen.abgelehnt)) &&
           SetzeWurzelAttribut(doc, "Summe", gesamt);
}

bool ZvkBereiteAuszugVor(IXMLDOMDocument* doc)
{
    if (doc == NULL)
        return false;
    // The rows are prepared first; the balances are read independently and do not depend on the
    // rows.
    bool ok = JedeTransaktion(doc, "/TRANSACTIONS/TRANSACTION", BereiteBuchungVor);
    double alt = 0, neu = 0;
    CString waehrungAlt, waehrungNeu;
    bool altBekannt = ZvkLeseSaldo(doc, "OLD_BALANCE", alt, waehrungAlt);
    bool neuBekannt = ZvkLeseSaldo(doc, "NEW_BALANCE", neu, waehrungNeu);
    CString unbekannt(kZvkSaldoUnbekannt);
    // Differenz is formed only when both balances parse and is shown in the new balance's
    // currency: old 100, new 250.5 gives the report text of 150.5.
    return ok && SetzeWurzelAttribut(doc, "SaldoAlt", altBekannt ? ZvkBetragBericht(alt, waehrungAlt) : unbekannt) &&
           SetzeWurzelAttribut(doc, "SaldoNeu", neuBekannt ? ZvkBetragBericht(neu, waehrungNeu) : unbekannt) &&
           SetzeWurzelAttribut(doc, "Differenz",
                               altBekannt && neuBekannt ? ZvkBetragBericht(neu - alt, waehrungNeu) : unbekannt);
}
