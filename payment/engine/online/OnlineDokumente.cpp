// The transfer documents: the template with the sender and one transaction per order.
#include "OnlineAdapter.h"
#include "OnlineKonten.h"
#include "OnlineXml.h"
#include "../ZahlungsVerkehr.h"
#include "../ZahlungsSatz.h"
#include "../ZvkBetrag.h"
#include "../ZvkText.h"
#include <cmath>

namespace {

// Skeleton of one transfer document: sender and receiver each carry two NAME entries, and PURPOSE
// holds four TEXT lines. Empty elements and attributes are filled in later by path, first the
// sender side (FuelleAbsender) and then each order's receiver side (CreateTransaction).
const char kVorlage[] =
    "<TRANSACTION><SENDER><ADDRESS><NAME/><NAME/><STREET/><CITY_CODE/><CITY/></ADDRESS><ACCOUNT><ACCOUNTID/><FI/>"
    "<IBAN/></ACCOUNT></SENDER><STATE_OF_EXECUTION/><RECEIVER><ADDRESS><NAME/><NAME/><STREET/><CITY_CODE/><CITY/>"
    "</ADDRESS><ACCOUNT><ACCOUNTID/><FI/><IBAN/><BIC/></ACCOUNT></RECEIVER><AMOUNT><VALUE PREFIX='' CURRENCY=''/>"
    "</AMOUNT><DATE_CREATION><DATE DAY='' MONTH='' YEAR=''/></DATE_CREATION><PURPOSE><TEXT/><TEXT/><TEXT/><TEXT/>"
    "</PURPOSE><TRANSACTION_KEY/><TRANSACTION_KEY_SUPPLEMENT/><DESTINATION/><PROGRAM/><DOCUMENT_NUMBER/>"
    "<EXTERNAL_TRANSACTION_KEY/></TRANSACTION>";

// A text field of the transaction: at most 27 characters.
CString Feld27(const CString& text)
{
    // A text of 27 characters or fewer is returned unchanged, and a longer one keeps its first 27:
    // a 30-character name loses its last 3.
    return text.GetLength() > 26 ? text.Left(27) : text;
}

// The two sender name parts are joined without a separator into the first NAME, and the company
// goes into the second. The account number loses its blanks, the currency is always EUR and the
// bank name is cut to 27 characters. PROGRAM gets the program id and DESTINATION the constant "1".
void FuelleAbsender(IXMLDOMDocument2* doc, const CZahlungsVerkehr& zv, const CString& firma, long programm)
{
    OnlineSetzeText(doc, "TRANSACTION/SENDER/ADDRESS/NAME[0]", zv.m_strAbsName + zv.m_strAbsName2);
    OnlineSetzeText(doc, "TRANSACTION/SENDER/ADDRESS/NAME[1]", firma);
    OnlineSetzeText(doc, "TRANSACTION/SENDER/ADDRESS/STREET", zv.m_strAbsStrasse);
    OnlineSetzeText(doc, "TRANSACTION/SENDER/ADDRESS/CITY_CODE", zv.m_strAbsPLZ);
    OnlineSetzeText(doc, "TRANSACTION/SENDER/ADDRESS/CITY", zv.m_strAbsOrt);
    OnlineSetzeText(doc, "TRANSACTION/SENDER/ACCOUNT/ACCOUNTID", OnlineKontoNummer(zv.m_strAbsKonto));
    OnlineSetzeAttribut(doc, "TRANSACTION/SENDER/ACCOUNT/ACCOUNTID", "NAME", zv.m_strAbsKontoTitel);
    OnlineSetzeAttribut(doc, "TRANSACTION/SENDER/ACCOUNT/ACCOUNTID", "CURRENCY", "EUR");
    OnlineSetzeText(doc, "TRANSACTION/SENDER/ACCOUNT/FI", ZvkZahl(zv.m_lAbsBLZ));
    OnlineSetzeAttribut(doc, "TRANSACTION/SENDER/ACCOUNT/FI", "NAME", zv.m_strAbsBank.Left(27));
    OnlineSetzeText(doc, "TRANSACTION/SENDER/ACCOUNT/IBAN", zv.m_strAbsIBAN);
    OnlineSetzeText(doc, "TRANSACTION/PROGRAM", ZvkZahl(programm));
    OnlineSetzeText(doc, "TRANSACTION/DESTINATION", "1");
}

// The amount once: its size as VALUE, its sign only in PREFIX.
void FuelleBetrag(IXMLDOMDocument2* doc, const CZahlungsSatz& satz)
{
    CString wert;
    // fabs keeps the sign out of VALUE: an amount of -12.5 gives "12.50" with PREFIX "-". Zero
    // gets "+".
    wert.Format("%.2f", std::fabs(satz.GetBetrag()));
    OnlineSetzeText(doc, "TRANSACTION/AMOUNT/VALUE", wert);
    OnlineSetzeAttribut(doc, "TRANSACTION/AMOUNT/VALUE", "CURRENCY", GetCurrencyString(satz.GetBetragKennung()));
    OnlineSetzeAttribut(doc, "TRANSACTION/AMOUNT/VALUE", "PREFIX", satz.GetBetrag() < 0 ? "-" : "+");
}

// Each creation date is the day the document is built, not a date of the order. The year has four
// digits, and month and day are zero-filled to two (month 3 gives "03").
void FuelleDatum(IXMLDOMDocument2* doc)
{
    CDate heute = CDate::AktDatum();
    CString text;
    text.Format("%04d", (int)heute.m_uiJahr);
    OnlineSetzeAttribut(doc, "TRANSACTION/DATE_CREATION/DATE", "YEAR", text);
    text.Format("%02d", (int)heute.m_bMonat);
    OnlineSetzeAttribut(doc, "TRANSACTION/DATE_CREATION/DATE", "MONTH", text);
    text.Format("%02d", (int)heute.m_bTag);
    OnlineSetzeAttribut(doc, "TRANSACTION/DATE_CREATION/DATE", "DAY", text);
}

void FuelleSchluessel(IXMLDOMDocument2* doc, const CZahlungsSatz& satz)
{
    // The key's first two digits without a leading zero: never empty, a transfer's a credit key and
    // a direct debit's that of its method.
    const CString schluessel = ZvkBankTextKey(satz.m_strTextKey, satz.IsLastschrift());
    // The key's first two characters with leading zeros removed: "05..." becomes "5".
    CString art = schluessel.Left(2);
    art.TrimLeft('0');
    OnlineSetzeText(doc, "TRANSACTION/TRANSACTION_KEY", art);
    // A supplement is written only when the trimmed type equals the first two characters of
    // ZVK_TEXTKEY_VWL. It then takes the key's last three characters.
    if (art == CString(ZVK_TEXTKEY_VWL).Left(2))
        OnlineSetzeText(doc, "TRANSACTION/TRANSACTION_KEY_SUPPLEMENT", schluessel.Right(3));
}

} // namespace

// The first two purpose lines as one text to compare a stored transaction with an order: each as
// a transaction holds it, without blanks (the database's reading may drop some at the ends).
CString COnlineAdapter::Zweck(const CString& erste, const CString& zweite)
{
    // The lines are cut to 27 before the blanks are removed, so the text matches what the stored
    // transaction holds. The "\n" keeps "AB"+"C" apart from "A"+"BC".
    CString text = Feld27(erste) + "\n" + Feld27(zweite);
    text.Remove(' ');
    return text;
}

BSTR COnlineAdapter::CreateTransactionTemplate()
{
    // Without payment data there is no sender to fill in, so the result is NULL.
    if (m_pZahlungsVerkehr == NULL)
        return NULL;
    IXMLDOMDocument2Ptr doc;
    try {
        doc = OnlineDokument(_bstr_t(kVorlage));
        FuelleAbsender(doc, *m_pZahlungsVerkehr, GetCompanyName(), GetProgramID());
    } catch (const _com_error& e) {
        HandleComException("COM Fehler in COnlineAdapter::CreateTransactionTemplate: %x, %S", e);
    } catch (...) {
        HandleXXXException("Unbehandelte Aussnahme in COnlineAdapter::CreateTransactionTemplate");
    }
    // NULL when the template could not be parsed.
    return doc ? OnlineXmlText(doc) : NULL;
}

// The template is copied (the _bstr_t copy flag), so one template serves every order. The returned
// BSTR belongs to the caller, and it is NULL after any exception.
BSTR COnlineAdapter::CreateTransaction(CZahlungsSatz* satz, BSTR vorlage, long status)
{
    try {
        IXMLDOMDocument2Ptr doc = OnlineDokument(_bstr_t(vorlage, true));
        // For own transfers, an order's non-empty second name (cut to 27) replaces the sender's
        // NAME.
        if (m_bEigeneOnlineUeberweisungen && !satz->m_strName2.IsEmpty())
            OnlineSetzeText(doc, "TRANSACTION/SENDER/ADDRESS/NAME", Feld27(satz->m_strName2));
        // Only the order's first name goes to the receiver, cut to 27 characters.
        OnlineSetzeText(doc, "TRANSACTION/RECEIVER/ADDRESS/NAME", Feld27(satz->m_strName1));
        OnlineSetzeText(doc, "TRANSACTION/RECEIVER/ACCOUNT/ACCOUNTID", OnlineKontoNummer(satz->m_strKonto));
        OnlineSetzeAttribut(doc, "TRANSACTION/RECEIVER/ACCOUNT/ACCOUNTID", "CURRENCY", "EUR");
        OnlineSetzeText(doc, "TRANSACTION/RECEIVER/ACCOUNT/FI", ZvkZahl(satz->m_lBLZ));
        OnlineSetzeAttribut(doc, "TRANSACTION/RECEIVER/ACCOUNT/FI", "NAME", satz->m_strBank);
        OnlineSetzeText(doc, "TRANSACTION/RECEIVER/ACCOUNT/IBAN", satz->m_strIBAN);
        OnlineSetzeText(doc, "TRANSACTION/RECEIVER/ACCOUNT/BIC", satz->m_strBIC);
        FuelleBetrag(doc, *satz);
        FuelleDatum(doc);
        OnlineSetzeText(doc, "TRANSACTION/PURPOSE/TEXT[0]", Feld27(satz->m_strVerwendung1));
        OnlineSetzeText(doc, "TRANSACTION/PURPOSE/TEXT[1]", Feld27(satz->m_strVerwendung2));
        FuelleSchluessel(doc, *satz);
        // -1 leaves STATE_OF_EXECUTION as the template has it, and any other status is written as
        // its number.
        if (status != -1)
            OnlineSetzeText(doc, "TRANSACTION/STATE_OF_EXECUTION", ZvkZahl(status));
        return OnlineXmlText(doc);
    } catch (const _com_error& e) {
        HandleComException("COM Fehler in COnlineAdapter::CreateTransaction: %x, %S", e);
    } catch (...) {
        HandleXXXException("Unbehandelte Aussnahme in COnlineAdapter::CreateTransaction");
    }
    return NULL;
}
