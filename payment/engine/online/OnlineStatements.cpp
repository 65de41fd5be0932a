// The statement download: bookings of the sender account in the list's period.
#include "OnlineAdapter.h"
#include "OnlineAnzeige.h"
#include "OnlineEinstellungen.h"
#include "OnlineKonten.h"
#include "OnlineSql.h"
#include "OnlineXml.h"
#include "../ZahlungsVerkehr.h"
#include "../ZvkText.h"
#include "../ZvkResource.h"
#include "../../../resources/Remitto/resource.h"

namespace {

// Statement request skeleton: the sender account with its currency and bank code, the period, the
// program id and an external key.
const char kAuszug[] =
    "<STATEMENT><TRANSACTION_ID/><ACCOUNT><FK_ID/><ACCOUNTID CURRENCY=''/><FI/></ACCOUNT><DATE_FROM><DATE DAY='' "
    "MONTH='' YEAR=''/></DATE_FROM><DATE_TO><DATE DAY='' MONTH='' YEAR=''/></DATE_TO><PROGRAM/>"
    "<EXTERNAL_TRANSACTION_KEY/></STATEMENT>";

// Writes the date as three attributes, each number passed through ZvkZahl.
void SetzeDatum(IXMLDOMNode* doc, const char* pfad, const CDate& datum)
{
    OnlineSetzeAttribut(doc, pfad, "DAY", ZvkZahl(datum.m_bTag));
    OnlineSetzeAttribut(doc, pfad, "MONTH", ZvkZahl(datum.m_bMonat));
    OnlineSetzeAttribut(doc, pfad, "YEAR", ZvkZahl(datum.m_uiJahr));
}

} // namespace

// Gives the database's record of the sender account the sender's name.
void COnlineAdapter::AktualisiereKontoName()
{
    // Looks the account up without creating it (-1), so an unknown account leaves everything
    // untouched.
    CString konten =
        SelectAccount(OnlineKontoDokument(m_pZahlungsVerkehr->m_strAbsKonto, m_pZahlungsVerkehr->m_lAbsBLZ, "EUR"), false);
    if (konten.IsEmpty() || konten == "<KONTEN/>")
        return;
    IXMLDOMDocument2Ptr doc = OnlineDokument(_bstr_t((const char*)konten));
    long id = 0;
    // The id must be a strictly written positive number: "0", "12a" or an empty text stop here.
    if (!OnlineStrikteZahl(OnlineText(doc, "KONTEN/KONTO/ID"), id) || id <= 0)
        return;
    // Only an existing NAME element is overwritten; none is added.
    if (!OnlineKnoten(doc, "KONTEN/KONTO/NAME"))
        return;
    OnlineSetzeText(doc, "KONTEN/KONTO/NAME", m_pZahlungsVerkehr->m_strAbsName);
    IQorTxnDBPtr db = GetIQorTxnDB();
    // The whole document goes back with just the name changed. Without a database nothing is
    // written.
    if (db)
        OnlineCheck(db->UpdateAccount(id, _bstr_t(OnlineXmlText(doc), false)));
}

// The payment data must be set, since it is dereferenced unchecked. FK_ID stays "-1" and the
// external key "0"; the account number loses its blanks as in the stored documents.
CString COnlineAdapter::FuelleKontoauszug()
{
    const CZahlungsVerkehr& zv = *m_pZahlungsVerkehr;
    IXMLDOMDocument2Ptr doc = OnlineDokument(_bstr_t(kAuszug));
    OnlineSetzeAttribut(doc, "STATEMENT/ACCOUNT/ACCOUNTID", "CURRENCY", "EUR");
    OnlineSetzeAttribut(doc, "STATEMENT/ACCOUNT/ACCOUNTID", "NAME", zv.m_strAbsKontoTitel);
    OnlineSetzeText(doc, "STATEMENT/ACCOUNT/ACCOUNTID", OnlineKontoNummer(zv.m_strAbsKonto));
    OnlineSetzeAttribut(doc, "STATEMENT/ACCOUNT/FI", "NAME", zv.m_strAbsBank.Left(27));
    OnlineSetzeAttribut(doc, "STATEMENT/ACCOUNT/FI", "COUNTRY", "");
    OnlineSetzeText(doc, "STATEMENT/ACCOUNT/FI", ZvkZahl(zv.m_lAbsBLZ));
    OnlineSetzeText(doc, "STATEMENT/ACCOUNT/FK_ID", "-1");
    SetzeDatum(doc, "STATEMENT/DATE_FROM/DATE", zv.GetVonDatum());
    SetzeDatum(doc, "STATEMENT/DATE_TO/DATE", zv.GetBisDatum());
    OnlineSetzeText(doc, "STATEMENT/PROGRAM", ZvkZahl(GetProgramID()));
    OnlineSetzeText(doc, "STATEMENT/EXTERNAL_TRANSACTION_KEY", "0");
    return CString((const char*)_bstr_t(OnlineXmlText(doc), false));
}

// The steps run in order: the account name is updated, the request is built, the online object is
// set up, the database prepares the statement (at trace level 1 or below), and then the download
// runs. The result is 0, ONLINE_KEINE_UMSAETZE, or an error code.
long COnlineAdapter::GetStatements()
{
    if (m_pZahlungsVerkehr == NULL)
        return E_FAIL;
    try {
        AktualisiereKontoName();
        CString auszug = FuelleKontoauszug();
        // A failed setup returns its own nonzero code unchanged.
        long init = InitIQorOnline();
        if (init != 0)
            return init;
        // Above trace level 1 the database preparation is skipped and the request is sent as it
        // is.
        if (OnlineTraceLevel() <= 1) {
            IQorTxnDBPtr db = GetIQorTxnDB();
            if (!db) {
                // Without the database nothing can be prepared or fetched: the user learns so.
                ZvkMessageBox(ZvkString(IDS_ONL_KONTOAUSZUG), ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
                return E_FAIL;
            }
            CString konto = OnlineKontoNummer(m_pZahlungsVerkehr->m_strAbsKonto);
            OnlineCheck(db->PrepareStatements(_bstr_t((const char*)ZvkZahl(m_pZahlungsVerkehr->m_lAbsBLZ)),
                                              _bstr_t((const char*)konto), _bstr_t("EUR"), GetProgramID(), 0));
        }
        BSTR antwort = NULL;
        long code = m_pOnline->RequestStatements(_bstr_t((const char*)auszug), &antwort);
        // The answer is taken over before the check, so it is freed even when OnlineCheck throws.
        _bstr_t buchungen(antwort, false);
        OnlineCheck(code);
        // A request the online object did not carry out fetched nothing: the download failed.
        if (code != 0)
            return E_FAIL;
        // An empty answer and one without a TRANSACTIONS/TRANSACTION element both mean no
        // bookings.
        bool hatBuchungen = buchungen.length() != 0 &&
                            OnlineKnoten(OnlineDokument(buchungen), "TRANSACTIONS/TRANSACTION");
        if (!hatBuchungen) {
            AfxMessageBox("F\xFCr diesen Zeitraum liegen keine Ums\xE4tze vor !", MB_OK | MB_ICONINFORMATION);
            return ONLINE_KEINE_UMSAETZE;
        }
        // The statement report (-1) is printed only when a display is present and the user
        // confirms with IDOK.
        if (m_pAnzeige != NULL &&
            m_pAnzeige->ZeigeKontoauszug(m_pZahlungsVerkehr, CString((const char*)buchungen)) == IDOK)
            OnlineCheck(m_pOnline->PrintReport(-1));
        return 0;
    } catch (const _com_error& e) {
        // Exceptions become return codes through the handlers, so the caller never sees them
        // thrown.
        return HandleComException("COM Fehler in COnlineAdapter::GetStatements: %x, %S", e);
    } catch (...) {
        return HandleXXXException("Unbehandelte Aussnahme in COnlineAdapter::GetStatements");
    }
}
