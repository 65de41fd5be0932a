// Storing, reading and deleting transactions of the transaction database.
#include "OnlineAdapter.h"
#include "OnlineEinstellungen.h"
#include "OnlineKonten.h"
#include "OnlineXml.h"
#include "../ZahlungsVerkehr.h"
#include "../ZahlungsSatz.h"
#include "../ZvkResource.h"
#include "../../../resources/Remitto/resource.h"

namespace {

bool HatDaten(const CZahlungsSatz& satz)
{
    return !satz.m_strName1.IsEmpty() || satz.m_lBLZ != 0 || !satz.m_strBank.IsEmpty() || !satz.m_strKonto.IsEmpty();
}

} // namespace

CString OnlineFehlertext(ZOZORAZIZar::IQorTxnDB* db)
{
    BSTR text = NULL;
    if (db == NULL || FAILED(db->GetErrorText(-300, &text)))
        return CString();
    return CString((const char*)_bstr_t(text, false));
}

BOOL COnlineAdapter::SetSingleTransactionMode(bool on)
{
    CWaitCursor warten;
    IQorOnline3Ptr online = GetIQorOnlinePtr();
    if (!online) {
        OnlineDiagnose("QorOnline2 Objekt konnte nicht erzeugt werden !");
        return FALSE;
    }
    try {
        return online->put_SingleTransactionMode(on ? 1 : 0) == S_OK;
    } catch (...) {
        HandleXXXException("Unbehandelte Aussnahme in COnlineAdapter::SetSingleTransactionMode");
    }
    return FALSE;
}

CString COnlineAdapter::SelectTransactions(const CString& selection)
{
    IQorTxnDBPtr db = GetIQorTxnDB();
    if (!db)
        return CString();
    BSTR antwort = NULL;
    if (FAILED(db->SelectTransactions(_bstr_t((const char*)selection), &antwort)))
        return CString();
    return CString((const char*)_bstr_t(antwort, false));
}

// Looks the sender account up as the single-payment page finds it, in each way the database may
// hold its number. An account the database does not hold owns no transaction (storing one enters
// its account): the id stays -1, which matches none. False when the database does not answer.
bool COnlineAdapter::KenneAbsenderKonto()
{
    if (m_lAbsenderKonto != -1)
        return true;
    if (m_pZahlungsVerkehr == NULL || !GetIQorTxnDB())
        return false;
    for (const CString& nummer : OnlineKontoSchreibweisen(m_pZahlungsVerkehr->m_strAbsKonto)) {
        long id = -1;
        _bstr_t konto((const char*)OnlineKontoDokument(nummer, m_pZahlungsVerkehr->m_lAbsBLZ, "EUR"));
        if (FAILED(m_pTxnDB->FindAccount(konto, &id)))
            return false;
        if (id != -1) {
            m_lAbsenderKonto = id;
            break;
        }
    }
    return true;
}

CString COnlineAdapter::AbsenderTransaktionen()
{
    return KenneAbsenderKonto() ? SenderBedingung() : CString();
}

CString COnlineAdapter::SelectAccount(const CString& kontoDocument, bool anlegen)
{
    IQorTxnDBPtr db = GetIQorTxnDB();
    if (!db)
        return CString();
    try {
        long id = anlegen ? -100 : -1;
        OnlineCheck(db->FindAccount(_bstr_t((const char*)kontoDocument), &id));
        if (id == -1)
            return CString();
        BSTR konten = NULL;
        if (db->GetAccount(id, &konten) != S_OK) {
            SysFreeString(konten);
            return CString();
        }
        return CString((const char*)_bstr_t(konten, false));
    } catch (const _com_error& e) {
        HandleComException("COM Fehler in COnlineAdapter::SelectAccount: %x, %S", e);
    } catch (...) {
        HandleXXXException("Unbehandelte Aussnahme in COnlineAdapter::SelectAccount");
    }
    return CString();
}

long COnlineAdapter::DeleteTransaction(int id)
{
    CWaitCursor warten;
    if (id < 0)
        return 1;
    IQorTxnDBPtr db = GetIQorTxnDB();
    if (!db)
        return E_FAIL;
    try {
        OnlineCheck(db->DeleteTransaction(id));
        return 0;
    } catch (const _com_error& e) {
        return HandleComException("COM Fehler in COnlineAdapter::DeleteTransaction: %x, %S", e);
    } catch (...) {
        return HandleXXXException("Unbehandelte Aussnahme in COnlineAdapter::DeleteTransaction");
    }
}

// Stores one order as a transaction: a new one (whose id the order keeps) or under its id.
long COnlineAdapter::Speichere(CZahlungsSatz* satz, BSTR vorlage, long status, bool einfuegen)
{
    _bstr_t transaktion(CreateTransaction(satz, vorlage, status), false);
    if (transaktion.length() == 0)
        return E_FAIL;
    try {
        if (einfuegen) {
            long id = -1;
            OnlineCheck(m_pTxnDB->InsertTransaction(transaktion, &id));
            satz->m_lOnlineTxnId = id;
        } else {
            OnlineCheck(m_pTxnDB->UpdateTransaction(satz->m_lOnlineTxnId, transaktion));
            // A claimed transaction stored again carries this order now.
            auto anspruch = m_ansprueche.find(satz->m_lOnlineTxnId);
            if (anspruch != m_ansprueche.end()) {
                anspruch->second.empfaenger = satz->m_strName1;
                anspruch->second.betrag = satz->GetBetrag();
                anspruch->second.zweck = Zweck(satz->m_strVerwendung1, satz->m_strVerwendung2);
            }
        }
        return 0;
    } catch (const _com_error& e) {
        OnlineDiagnose(CString("Transaktion ") + (const char*)transaktion +
                       " konnte nicht gespeichert werden.\n\nDB Fehler " + OnlineFehlertext(m_pTxnDB));
        return e.Error();
    }
}

long COnlineAdapter::UpdateZahlungsListe(CObList* zahlungen, CWnd* besitzer)
{
    CWaitCursor warten;
    if (!GetIQorTxnDB()) {
        OnlineDiagnose("QorTxnDB Objekt konnte nicht erzeugt werden !");
        return E_FAIL;
    }
    _bstr_t vorlage(CreateTransactionTemplate(), false);
    if (InitIQorOnline() != 0) {
        OnlineDiagnose("Initialisierung von QorOnline hat nicht geklappt !");
        return E_FAIL;
    }
    long ergebnis = 0;
    for (POSITION pos = zahlungen->GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = static_cast<CZahlungsSatz*>(zahlungen->GetNext(pos));
        if (!HatDaten(*satz))
            continue;
        BSTR vorhanden = NULL;
        HRESULT gefunden = m_pTxnDB->GetTransaction(satz->m_lOnlineTxnId, &vorhanden);
        SysFreeString(vorhanden);
        // The stored transaction is claimed before it is stored again, so that no run sends it
        // meanwhile. A transaction the bank executed (a run broke off before its state was read
        // back) is never made open again: its order is paid and is not stored or sent again.
        int stand = gefunden == S_OK ? Beanspruche(satz->m_lOnlineTxnId) : TXN_FEHLT;
        if (stand == TXN_AUSGEFUEHRT) {
            if (satz->m_nStatus != ZVK_STATUS_BEZAHLT) {
                m_pZahlungsVerkehr->MarkiereVorDemLaufAusgefuehrt(satz);
                CString text;
                text.Format("Die \xDC" "berweisung an \"%s\" wurde von der Bank bereits ausgef\xFChrt. Sie ist "
                            "als bezahlt markiert und wird nicht erneut gespeichert oder bezahlt.",
                            (const char*)satz->m_strName1);
                ZvkMessageBox(besitzer, text, ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONINFORMATION);
            }
            continue;
        }
        // Another run is paying it: it keeps the transaction as that run sent it. So does one
        // stored from another sender account: it is that sender's.
        if (stand == TXN_VERGEBEN || stand == TXN_ANDERER_ABSENDER) {
            CString text;
            const char* grund = stand == TXN_VERGEBEN ? "wird gerade an anderer Stelle bezahlt"
                                                      : "ist f\xFCr ein anderes Absenderkonto gespeichert";
            text.Format("Die \xDC" "berweisung an \"%s\" %s. Ihre \xC4" "nderungen an ihr werden nicht gespeichert.",
                        (const char*)satz->m_strName1, grund);
            ZvkMessageBox(besitzer, text, ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONINFORMATION);
            continue;
        }
        // The transaction this order was stored as has left the database: another page paid it
        // (an executed record is removed after its run) or deleted it. Stored anew it would be
        // paid a second time: it is kept from payment, and the user is told.
        if (SUCCEEDED(gefunden) && stand == TXN_FEHLT && satz->m_lOnlineTxnId != -1) {
            if (satz->m_nStatus != ZVK_STATUS_FEHLER || satz->m_nFehler != ZVK_ERR_UEBERGABE) {
                m_pZahlungsVerkehr->Markiere(satz, ZVK_STATUS_FEHLER, ZVK_ERR_UEBERGABE);
                CString text;
                text.Format("Die \xDC" "berweisung an \"%s\" ist nicht mehr in der Datenbank gespeichert: sie "
                            "wurde inzwischen an anderer Stelle bezahlt oder gel\xF6scht. Sie wird nicht erneut "
                            "gespeichert oder bezahlt; erfassen Sie sie neu, wenn sie noch zu bezahlen ist.",
                            (const char*)satz->m_strName1);
                ZvkMessageBox(besitzer, text, ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONINFORMATION);
            }
            continue;
        }
        long code = FAILED(gefunden)           ? gefunden
                    : stand == TXN_UNBEKANNT ? E_FAIL
                                             : Speichere(satz, vorlage, 99, gefunden != S_OK);
        if (code != 0) {
            // The order and its entries stay as they are; the user learns which one failed.
            CString text;
            text.Format("Die \xDC" "berweisung an \"%s\" konnte nicht gespeichert werden.\n\n%s",
                        (const char*)satz->m_strName1, (const char*)OnlineFehlertext(m_pTxnDB));
            ZvkMessageBox(besitzer, text, ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
            if (ergebnis == 0)
                ergebnis = code;
        }
    }
    GibAnspruchFrei(besitzer);
    return ergebnis;
}
