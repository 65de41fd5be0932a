#include "ZvkBerichtFelder.h"
#include "ZvkBetragText.h"
#include "ZvkErgebnisHilfen.h"
#include "foundation/dates/cdate.h"
#include <map>
#include <string>

const char kZvkSaldoUnbekannt[] = "unbekannt";

namespace {

bool SetzeBerichtAttribut(IXMLDOMNode* knoten, const char* name, const CString& wert)
{
    IXMLDOMElementPtr element = knoten;
    return element && SUCCEEDED(element->setAttribute(_bstr_t(name), _variant_t((const char*)wert)));
}

CString BerichtDatum(IXMLDOMNode* knoten, const char* pfad)
{
    CDate datum;
    CString text;
    if (ZvkLeseDatum(knoten, pfad, datum))
        text.Format("%d.%d.%d", (int)datum.m_bTag, (int)datum.m_bMonat, (int)datum.m_uiJahr);
    return text;
}

CString BerichtBetrag(IXMLDOMNode* transaktion)
{
    return ZvkBetragBericht(ZvkKnotenAttribut(transaktion, "AMOUNT/VALUE", "PREFIX"),
                            ZvkKnotenText(transaktion, "AMOUNT/VALUE"),
                            ZvkKnotenAttribut(transaktion, "AMOUNT/VALUE", "CURRENCY"));
}

// The prefix of the running number of a transaction key in the reports (direct debits under
// keys 4 and 5 share one count); none for other keys.
const char* NummernPraefix(long schluessel)
{
    switch (schluessel) {
    case 4:
    case 5:
        return "L";
    case 13:
        return "EU";
    case 51:
        return "\xDC";
    case 53:
        return "G";
    case 54:
        return "V";
    case 56:
        return "K";
    default:
        return NULL;
    }
}

// Calls the action for every TRANSACTION of the path; false when one could not be done.
template <typename Aktion> bool JedeTransaktion(IXMLDOMDocument* doc, const char* pfad, Aktion aktion)
{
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

} // namespace

bool ZvkLeseSaldo(IXMLDOMNode* doc, const char* name, double& wert, CString& waehrung)
{
    CString pfad = CString("/TRANSACTIONS/") + name + "/VALUE";
    waehrung = ZvkKnotenAttribut(doc, pfad, "CURRENCY");
    return ZvkBetragLesen(ZvkKnotenText(doc, pfad), ZvkKnotenAttribut(doc, pfad, "PREFIX"), wert);
}

bool ZvkBereiteProtokollVor(IXMLDOMDocument* doc)
{
    if (doc == NULL)
        return false;
    std::map<std::string, long> zaehler;
    double summe = 0;
    bool alleLesbar = true;
    bool ok = JedeTransaktion(doc, "//TRANSACTION", [&](IXMLDOMNode* transaktion) {
        CString nummer;
        if (const char* praefix = NummernPraefix(atol(ZvkKnotenText(transaktion, "TRANSACTION_KEY"))))
            nummer.Format("%s%03ld", praefix, ++zaehler[praefix]);
        long zustand = atol(ZvkKnotenText(transaktion, "STATE_OF_EXECUTION"));
        if (zustand == 10 || zustand == 20) {
            double betrag = 0;
            if (ZvkBetragLesen(ZvkKnotenText(transaktion, "AMOUNT/VALUE"),
                               ZvkKnotenAttribut(transaktion, "AMOUNT/VALUE", "PREFIX"), betrag))
                summe += betrag;
            else
                alleLesbar = false;
        }
        return SetzeBerichtAttribut(transaktion, "Nummer", nummer) &&
               SetzeBerichtAttribut(transaktion, "Betrag", BerichtBetrag(transaktion)) &&
               SetzeBerichtAttribut(transaktion, "Datum", BerichtDatum(transaktion, "DATE_EXECUTED/DATE"));
    });
    CString gesamt = ZvkBetragBericht(summe, "EUR");
    if (!alleLesbar)
        gesamt += " (ohne nicht lesbare Betr\xE4ge)";
    return ok && SetzeWurzelAttribut(doc, "Summe", gesamt);
}

bool ZvkBereiteAuszugVor(IXMLDOMDocument* doc)
{
    if (doc == NULL)
        return false;
    bool ok = JedeTransaktion(doc, "/TRANSACTIONS/TRANSACTION", [](IXMLDOMNode* buchung) {
        return SetzeBerichtAttribut(buchung, "Betrag", BerichtBetrag(buchung)) &&
               SetzeBerichtAttribut(buchung, "Buchung", BerichtDatum(buchung, "DATE_CREATION/DATE")) &&
               SetzeBerichtAttribut(buchung, "Wertstellung", BerichtDatum(buchung, "DATE_EXECUTED/DATE"));
    });
    double alt = 0, neu = 0;
    CString waehrungAlt, waehrungNeu;
    bool altBekannt = ZvkLeseSaldo(doc, "OLD_BALANCE", alt, waehrungAlt);
    bool neuBekannt = ZvkLeseSaldo(doc, "NEW_BALANCE", neu, waehrungNeu);
    CString unbekannt(kZvkSaldoUnbekannt);
    return ok && SetzeWurzelAttribut(doc, "SaldoAlt", altBekannt ? ZvkBetragBericht(alt, waehrungAlt) : unbekannt) &&
           SetzeWurzelAttribut(doc, "SaldoNeu", neuBekannt ? ZvkBetragBericht(neu, waehrungNeu) : unbekannt) &&
           SetzeWurzelAttribut(doc, "Differenz",
                               altBekannt && neuBekannt ? ZvkBetragBericht(neu - alt, waehrungNeu) : unbekannt);
}
