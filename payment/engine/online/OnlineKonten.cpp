/*
 * Builds the KONTO lookup document and checks a document of ACCOUNT elements for a sender account,
 * walking each element's ACCOUNTID and FI children through the DOM. The account number is matched
 * in several spellings: blanks removed, then with leading zeros. The helpers throw _com_error
 * through OnlineCheck, and the public check catches it and reports the account as not listed.
 */
#include "OnlineKonten.h"
#include "OnlineXml.h"

namespace {

// The texts of the element's children of a name.
std::vector<CString> Kinder(IXMLDOMNode* element, const char* name)
{
    std::vector<CString> texte;
    IXMLDOMNodeListPtr liste;
    // A plain name selects only the direct children of the element that have that name.
    OnlineCheck(element->selectNodes(_bstr_t(name), &liste));
    long anzahl = 0;
    OnlineCheck(liste->get_length(&anzahl));
    for (long i = 0; i < anzahl; ++i) {
        IXMLDOMNodePtr knoten;
        OnlineCheck(liste->get_item(i, &knoten));
        BSTR text = NULL;
        OnlineCheck(knoten->get_text(&text));
        // The child's BSTR is taken over (false), so it is freed with the temporary.
        texte.push_back(CString((const char*)_bstr_t(text, false)));
    }
    return texte;
}

bool Enthaelt(const std::vector<CString>& texte, const CString& gesucht)
{
    for (const CString& text : texte)
        if (text == gesucht)
            return true;
    return false;
}

// The account numbers as the online path writes them (OnlineKontoNummer): an installation may
// list "123 4567" for the account "1234567".
std::vector<CString> KontoNummern(const std::vector<CString>& gelistet)
{
    std::vector<CString> nummern;
    for (const CString& konto : gelistet)
        nummern.push_back(OnlineKontoNummer(konto));
    return nummern;
}

bool KontoPasst(const std::vector<CString>& nummern, const CString& konto)
{
    // The first spelling found among the listed numbers decides.
    for (const CString& schreibweise : OnlineKontoSchreibweisen(konto))
        if (Enthaelt(nummern, schreibweise))
            return true;
    return false;
}

const char kKonto[] =
    "<KONTO><NUMMER/><BLZ/><CURRENCY/><ID/><ONLINE/><FK_KEY_DOWN/><FK_KEY_UP/><BEZEICHNUNG/><CONTACTNAME/>"
    "<CONTACTTYPE/><NAME/><NAMEEX/><BANKNAME/><CITY/><STREET/><CITYCODE/><COUNTRYCODE/><DATE_LASTDOWNLOAD><DATE "
    "DAY='' MONTH='' YEAR=''/></DATE_LASTDOWNLOAD><DATE><DATE DAY='' MONTH='' YEAR=''/></DATE></KONTO>";

} // namespace

CString OnlineKontoNummer(const CString& konto)
{
    CString nummer = konto;
    nummer.Remove(' ');
    return nummer;
}

std::vector<CString> OnlineKontoSchreibweisen(const CString& konto)
{
    std::vector<CString> schreibweisen(1, OnlineKontoNummer(konto));
    // For "1234567" (7 characters) the loop adds versions of 8 up to 21 characters, 15 spellings
    // in all. A number of 21 characters or more gets no padded version.
    for (CString nummer = "0" + schreibweisen[0]; nummer.GetLength() <= 21; nummer = "0" + nummer)
        schreibweisen.push_back(nummer);
    return schreibweisen;
}

CString OnlineKontoDokument(const CString& konto, long blz, const char* waehrung)
{
    CString bankleitzahl;
    // Decimal without padding: 12345678 gives "12345678".
    bankleitzahl.Format("%ld", blz);
    IXMLDOMDocument2Ptr doc = OnlineDokument(_bstr_t(kKonto));
    OnlineSetzeText(doc, "KONTO/NUMMER", OnlineKontoNummer(konto));
    OnlineSetzeText(doc, "KONTO/BLZ", bankleitzahl);
    OnlineSetzeText(doc, "KONTO/CURRENCY", waehrung);
    // The serialized BSTR is taken over and freed once it is copied into the CString.
    return CString((const char*)_bstr_t(OnlineXmlText(doc), false));
}

bool OnlineKontoGelistet(const CString& konten, const CString& konto, long blz, bool* lesbar)
{
    IXMLDOMDocument2Ptr doc;
    try {
        doc = OnlineDokument(_bstr_t((const char*)konten));
    } catch (const _com_error&) {
    }
    if (lesbar != NULL)
        *lesbar = doc;
    if (!doc)
        return false;
    try {
        CString bankleitzahl;
        bankleitzahl.Format("%ld", blz);
        IXMLDOMNodeListPtr elemente;
        OnlineCheck(doc->selectNodes(_bstr_t(".//ACCOUNT"), &elemente));
        long anzahl = 0;
        OnlineCheck(elemente->get_length(&anzahl));
        for (long i = 0; i < anzahl; ++i) {
            IXMLDOMNodePtr element;
            OnlineCheck(elemente->get_item(i, &element));
            // Listed numbers lose their blanks, like the looked-up number. FI, by contrast, must
            // equal the decimal bank code exactly.
            const std::vector<CString> konten = KontoNummern(Kinder(element, "ACCOUNTID"));
            if (Enthaelt(Kinder(element, "FI"), bankleitzahl) && KontoPasst(konten, OnlineKontoNummer(konto)))
                return true;
        }
    } catch (const _com_error&) {
    }
    return false;
}
