// The online payment run: groups of orders stored as transactions, executed by the online
// object, their states read back into the orders.
#include "OnlineAdapter.h"
#include "OnlineAnzeige.h"
#include "OnlineEinstellungen.h"
#include "OnlineSql.h"
#include "OnlineXml.h"
#include "../ZahlungsVerkehr.h"
#include "../ZahlungsSatz.h"
#include "../ZvkResource.h"
#include "../../../resources/Remitto/resource.h"

namespace {

enum { GRUPPE_GEHALT, GRUPPE_VWL, GRUPPE_NORMAL, GRUPPE_EU, GRUPPEN };

const char* const kHinweisZeile[GRUPPEN] = {"- Gehalts\xFC" "berweisungen\n", "- VWL \xDC" "berweisungen\n",
                                             "- 'Normale' \xDC" "berweisungen\n", "- EU-\xDC" "berweisungen\n"};
const char* const kAnkuendigung[GRUPPEN] = {
    "%d. Online-\xDC" "bertragung von %s Gehalts\xFC" "berweisung%s",
    "%d. Online-\xDC" "bertragung von %s VWL \xDC" "berweisung%s",
    "%d. Online-\xDC" "bertragung von %s \xDC" "berweisung%s",
    "%d. Online-\xDC" "bertragung von %s EU-\xDC" "berweisung%s"};
const char kAnkuendigungLastschrift[] = "%d. Online-\xDC" "bertragung von %s Lastschrift%s";

int GruppeVon(const CZahlungsSatz& satz)
{
    if (satz.IsUeberweisungGehalt())
        return GRUPPE_GEHALT;
    if (satz.IsUeberweisungVWL())
        return GRUPPE_VWL;
    if (satz.IsUeberweisungEU())
        return GRUPPE_EU;
    return GRUPPE_NORMAL;
}

bool AusfuehrungHatErgebnis(long code)
{
    return code == 0 || code == 1 || code == QOR_EXECUTE_RESULTS;
}

// The order state of a transaction's STATE_OF_EXECUTION.
short ZustandVon(long ausfuehrung)
{
    switch (ausfuehrung) {
    case 10:
    case 20:
        return ZVK_STATUS_BEZAHLT;
    case -10:
    case -20:
    case 99:
        return ZVK_STATUS_FEHLER;
    default:
        return ZVK_STATUS_OFFEN;
    }
}

void ZeigeHinweis(const CString& text)
{
    if (COnlineAdapter::m_pAnzeige != NULL)
        COnlineAdapter::m_pAnzeige->ZeigeHinweis(text);
    else
        ZvkMessageBox(text, ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONINFORMATION);
}

} // namespace

CString COnlineAdapter::SenderBedingung() const
{
    CString text;
    text.Format("ReferenceProgram=%ld AND A_NameEx='%s'", m_lProgramId,
                (const char*)QuoteSqlString(GetCompanyName()));
    return text;
}

CString COnlineAdapter::GespeicherteIds() const
{
    CString ids;
    for (POSITION pos = m_gespeichert.GetHeadPosition(); pos != NULL;) {
        if (!ids.IsEmpty())
            ids += ",";
        CString id;
        id.Format("%ld", m_gespeichert.GetNext(pos));
        ids += id;
    }
    return ids;
}

void COnlineAdapter::SetzeSessionMode(int gruppe, int gesendet, int anzahl)
{
    long modus = 0;
    if (g_bVerbindungHalten)
        modus = 2;
    else if (gruppe != GRUPPE_EU && gesendet != anzahl)
        modus = 2;
    OnlineCheck(m_pOnline->put_SessionMode(modus));
}

long COnlineAdapter::Bezahle()
{
    m_bInArbeit = false;
    m_bNichtGespeichert = false;
    m_bOnlineSessionCanceled = false;
    CWaitCursor warten;
    if (m_pZahlungsVerkehr == NULL)
        return E_FAIL;
    if (m_pZahlungsVerkehr->GetCount() == 0) {
        OnlineDiagnose("Zahlungsliste leer in COnlineAdapter::Bezahle!");
        return 1;
    }
    m_bReset = true;
    if (InitIQorOnline() != 0) {
        OnlineDiagnose("Initialisierung von QorOnline hat nicht geklappt !");
        return E_FAIL;
    }
    if (!GetIQorTxnDB())
        return E_FAIL;

    long ergebnis = 0;
    IXMLDOMDocument2Ptr protokoll;
    try {
        protokoll = OnlineDokument(_bstr_t("<TRANSACTIONS/>"));
        ergebnis = SendeGruppen(protokoll);
        BeendeSitzung();
    } catch (const _com_error& e) {
        return BrichAb(HandleComException("COM Fehler in COnlineAdapter::Bezahle: %x, %S", e));
    } catch (...) {
        return BrichAb(HandleXXXException("Unbehandelte Aussnahme in COnlineAdapter::Bezahle"));
    }
    if (m_bOnlineSessionCanceled)
        return ONLINE_SITZUNG_ABGEBROCHEN;
    try {
        ZeigeErgebnis(protokoll);
    } catch (...) {
        HandleXXXException("Unbehandelte Aussnahme in COnlineAdapter::Bezahle");
        ZvkMessageBox("Fehler: Kein Druck m\xF6glich !", ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
        return E_FAIL;
    }
    return LaufErgebnis(ergebnis);
}

// A run ended by an error: the user is told, and the run counts as failed, not as cancelled.
long COnlineAdapter::BrichAb(long code)
{
    m_bOnlineSessionCanceled = false;
    ZvkMessageBox(ZvkString(IDS_ONL_UEBERTRAGUNG), ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
    SetSingleTransactionMode(FALSE);
    return code;
}

// Builds the groups, shows the hint and sends the groups; the first failed group's code, else
// the last group's.
long COnlineAdapter::SendeGruppen(IXMLDOMDocument2* protokoll)
{
    CObList gruppen[GRUPPEN];
    for (POSITION pos = m_pZahlungsVerkehr->GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = m_pZahlungsVerkehr->GetNextZahlung(pos);
        if (satz->ReadyToPay())
            gruppen[GruppeVon(*satz)].AddHead(satz);
    }
    int anzahl = 0;
    CString zeilen;
    for (int g = 0; g < GRUPPEN; ++g)
        if (!gruppen[g].IsEmpty()) {
            ++anzahl;
            zeilen += kHinweisZeile[g];
        }
    if (anzahl > 1) {
        CString schluss;
        schluss.Format("\nBeachten Sie, dass pro \xDC" "berweisungsart eine PIN Eingabe erforderlich ist,\nSie "
                       "m\xFCssen in der nun folgenden Onlinesitzung also %d mal die PIN eingeben.",
                       anzahl);
        ZeigeHinweis("Hinweis: Sie wollen die folgenden verschiedenen \xDC" "berweisungsarten "
                     "\xFC" "bertragen:\n\n" + zeilen + schluss);
    }
    _bstr_t vorlage(CreateTransactionTemplate(), false);
    long ergebnis = 0;
    bool fehlgeschlagen = false;
    int gesendet = 1;
    for (int g = 0; g < GRUPPEN; ++g) {
        SetzeSessionMode(g, gesendet, anzahl);
        if (!gruppen[g].IsEmpty()) {
            if (anzahl > 1) {
                bool lastschrift = g == GRUPPE_NORMAL && m_pZahlungsVerkehr->IsZvkLastschrift();
                OnlineInfoMessageBox(lastschrift ? kAnkuendigungLastschrift : kAnkuendigung[g], gesendet,
                                     &gruppen[g]);
            }
            long code = InternalBezahle(&gruppen[g], vorlage, protokoll);
            // A failed group fails the run, whatever the later groups give.
            if (!fehlgeschlagen)
                ergebnis = code;
            if (code < 0)
                fehlgeschlagen = true;
            ++gesendet;
        }
        if (m_bInArbeit)
            break;
    }
    return ergebnis;
}

// Ends the online session after the groups: hangs up unless the connection is kept and resets
// the single-transaction mode; a cancelled session was already ended by the online object.
void COnlineAdapter::BeendeSitzung()
{
    if (m_bOnlineSessionCanceled)
        return;
    if (!g_bVerbindungHalten) {
        ROZURIDEVIRIVERARaz::IQorOnlineConnection* verbindung = NULL;
        if (SUCCEEDED(m_pOnline->QueryInterface(IID_IQorOnlineConnection, (void**)&verbindung))) {
            verbindung->HangUp(0);
            verbindung->Release();
        }
    }
    SetSingleTransactionMode(FALSE);
}

// The run's result from the groups' code: 0 when every group was executed with results and
// every order was stored; a group left without execution or an order not stored fails it.
long COnlineAdapter::LaufErgebnis(long code) const
{
    if (code < 0)
        return code;
    if (m_bInArbeit || m_bNichtGespeichert)
        return E_FAIL;
    return AusfuehrungHatErgebnis(code) ? 0 : code;
}

// Writes the result document at TraceLevel 1 or more and shows the result protocol.
void COnlineAdapter::ZeigeErgebnis(IXMLDOMDocument2* ergebnis)
{
    if (OnlineTraceLevel() >= 1)
        OnlineCheck(ergebnis->save(_variant_t((const char*)(OnlineVerzeichnis() + "\\ResultTransactions.xml"))));
    if (!OnlineKnoten(ergebnis, "/TRANSACTIONS/TRANSACTION"))
        return;
    CString text((const char*)_bstr_t(OnlineXmlText(ergebnis), false));
    if (m_pAnzeige != NULL && m_pAnzeige->ZeigeProtokoll(text) == IDOK)
        OnlineCheck(m_pOnline->PrintReport(-2));
}

long COnlineAdapter::InternalBezahle(CObList* gruppe, BSTR vorlage, IXMLDOMDocument2* ergebnis)
{
    m_bInArbeit = true;
    CWaitCursor warten;
    m_gespeichert.RemoveAll();
    for (POSITION pos = gruppe->GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = static_cast<CZahlungsSatz*>(gruppe->GetNext(pos));
        if (!satz->ReadyToPay())
            continue;
        const int gespeichert = PruefeGespeicherte(satz);
        if (gespeichert == ZVK_STATUS_BEZAHLT)
            continue;
        if (gespeichert == ZVK_STATUS_FEHLER) {
            m_pZahlungsVerkehr->Markiere(satz, ZVK_STATUS_FEHLER, ZVK_ERR_UEBERGABE);
            m_bNichtGespeichert = true;
            continue;
        }
        long status = m_bEigeneOnlineUeberweisungen ? 99 : -1;
        if (Speichere(satz, vorlage, status, satz->m_lOnlineTxnId == -1) == 0) {
            m_gespeichert.AddTail(satz->m_lOnlineTxnId);
        } else {
            m_pZahlungsVerkehr->Markiere(satz, ZVK_STATUS_FEHLER, ZVK_ERR_UEBERGABE);
            m_bNichtGespeichert = true;
        }
    }
    // A group of which nothing could be stored has failed (no session was opened); the run
    // ends after it.
    if (m_gespeichert.IsEmpty())
        return E_FAIL;

    // From here until its execution ended normally, the session counts as cancelled.
    m_bOnlineSessionCanceled = true;
    long code = GoTransactionOnline(gruppe);
    _variant_t abgebrochen;
    OnlineCheck(m_pOnline->GetProperty(_bstr_t("SessionCanceled"), &abgebrochen));
    if ((abgebrochen.vt == VT_I4 && abgebrochen.lVal == 1) || code == QOR_EXECUTE_STOP)
        return code;

    m_bInArbeit = false;
    m_bOnlineSessionCanceled = false;
    if (code < 0) {
        CString text;
        text.Format("Fehler: GoTransactionOnline hr = %lx", (unsigned long)code);
        OnlineDiagnose(text);
        int gesendet = m_gespeichert.GetCount(), nichtAusgefuehrt = m_nichtAusgefuehrt.GetCount();
        if (!m_bEigeneOnlineUeberweisungen)
            LoescheNichtAusgefuehrte(gruppe);
        if (!m_gespeichert.IsEmpty())
            UebernehmeErgebnis(ergebnis);
        MeldeAbbruch(gruppe, gesendet, nichtAusgefuehrt);
    } else if (AusfuehrungHatErgebnis(code)) {
        warten.Restore();
        UebernehmeErgebnis(ergebnis);
    }
    // After a failed execution every record of what the bank did stays in the database.
    if (code >= 0 && OnlineTraceLevel() <= 1 && m_bLoeschen && !m_gespeichert.IsEmpty()) {
        CString sql;
        sql.Format("DELETE FROM T_Transaction WHERE %s AND (StateOfExecution = %d OR StateOfExecution=%d) AND TxnId "
                   "IN (%s)",
                   (const char*)SenderBedingung(), 10, 20, (const char*)GespeicherteIds());
        OnlineCheck(m_pTxnDB->ExecuteSql(_bstr_t((const char*)sql)));
    }
    return code;
}

// An order that still has a stored transaction (a run broke off before its state was read
// back) is sent again only when the bank did not execute it: an executed transaction marks the
// order paid (ZVK_STATUS_BEZAHLT), and a transaction whose state cannot be read keeps the order
// from being sent (ZVK_STATUS_FEHLER); ZVK_STATUS_OFFEN: the order is stored and sent.
int COnlineAdapter::PruefeGespeicherte(CZahlungsSatz* satz)
{
    if (satz->m_lOnlineTxnId == -1)
        return ZVK_STATUS_OFFEN;
    CString auswahl;
    auswahl.Format("%s AND TxnId = %ld", (const char*)SenderBedingung(), satz->m_lOnlineTxnId);
    const int zustand = GespeicherterZustand(auswahl);
    if (zustand == ZVK_STATUS_FEHLER) {
        CString text;
        text.Format("Der Zustand der Transaktion %ld an %s konnte nicht gelesen werden; sie wird nicht erneut "
                    "gesendet.",
                    satz->m_lOnlineTxnId, (const char*)satz->m_strName1);
        OnlineDiagnose(text);
    } else if (zustand == ZVK_STATUS_BEZAHLT) {
        m_pZahlungsVerkehr->Markiere(satz, ZVK_STATUS_BEZAHLT, 0);
    }
    return zustand;
}

// Whether the bank executed the stored transaction the selection finds: ZVK_STATUS_BEZAHLT when
// it did, ZVK_STATUS_FEHLER when the state cannot be read, else ZVK_STATUS_OFFEN.
int COnlineAdapter::GespeicherterZustand(const CString& auswahl)
{
    CString antwort = SelectTransactions(auswahl);
    if (antwort.IsEmpty())
        return ZVK_STATUS_FEHLER;
    long ausfuehrung = 0;
    CString text;
    try {
        text = OnlineText(OnlineDokument(_bstr_t((const char*)antwort)), "TRANSACTIONS/TRANSACTION/STATE_OF_EXECUTION");
    } catch (...) {
        return ZVK_STATUS_FEHLER;
    }
    if (text.IsEmpty() || !OnlineStrikteZahl(text, ausfuehrung) || ZustandVon(ausfuehrung) != ZVK_STATUS_BEZAHLT)
        return ZVK_STATUS_OFFEN;
    return ZVK_STATUS_BEZAHLT;
}

// Removes the stored transactions the bank did not execute after a failed execution; their
// orders stay open and are stored anew when they are paid again. What was executed or
// refused keeps its record and its state.
void COnlineAdapter::LoescheNichtAusgefuehrte(CObList* gruppe)
{
    for (POSITION pos = m_nichtAusgefuehrt.GetHeadPosition(); pos != NULL;) {
        long id = m_nichtAusgefuehrt.GetNext(pos);
        if (FAILED(m_pTxnDB->DeleteTransaction(id)))
            continue;
        POSITION gespeichert = m_gespeichert.Find(id);
        if (gespeichert != NULL)
            m_gespeichert.RemoveAt(gespeichert);
        for (POSITION p = gruppe->GetHeadPosition(); p != NULL;) {
            CZahlungsSatz* satz = static_cast<CZahlungsSatz*>(gruppe->GetNext(p));
            if (satz->m_lOnlineTxnId == id)
                satz->m_lOnlineTxnId = -1;
        }
    }
}

// Tells the user what a failed execution did with the sent orders: how many the bank executed
// or refused, and that the others stay open.
void COnlineAdapter::MeldeAbbruch(CObList* gruppe, int gesendet, int nichtAusgefuehrt)
{
    int ausgefuehrt = 0, abgelehnt = 0;
    for (POSITION pos = gruppe->GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = static_cast<const CZahlungsSatz*>(gruppe->GetNext(pos));
        if (satz->m_nStatus == ZVK_STATUS_BEZAHLT)
            ++ausgefuehrt;
        else if (satz->m_nStatus == ZVK_STATUS_FEHLER && satz->m_nFehler == ZVK_ERR_ABGELEHNT)
            ++abgelehnt;
    }
    CString text;
    text.Format("Die Online-\xDC" "bertragung wurde mit einem Fehler abgebrochen.\n\n"
                "Von der Bank ausgef\xFChrt: %d\nVon der Bank abgelehnt: %d\nNicht ausgef\xFChrt: %d\n\n"
                "Die ausgef\xFChrten Auftr\xE4ge sind als bezahlt markiert; die nicht ausgef\xFChrten bleiben "
                "offen und k\xF6nnen erneut bezahlt werden.",
                ausgefuehrt, abgelehnt, nichtAusgefuehrt);
    if (ausgefuehrt + abgelehnt + nichtAusgefuehrt < gesendet)
        text += "\n\nDer Zustand der \xFC" "brigen Auftr\xE4ge konnte nicht gelesen werden; pr\xFC" "fen Sie ihn "
                "bei Ihrer Bank, bevor Sie sie erneut bezahlen.";
    ZvkMessageBox(text, ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
}

// Appends the group's transactions to the result document.
void COnlineAdapter::UebernehmeErgebnis(IXMLDOMDocument2* ergebnis)
{
    CString auswahl = SelectTransactions(SenderBedingung() + " AND TxnId IN (" + GespeicherteIds() + ")");
    if (auswahl.IsEmpty()) {
        AfxMessageBox("Fehler: Eine Verlaufsanzeige ist nicht m\xF6glich !", MB_OK | MB_ICONSTOP);
    } else {
        IXMLDOMDocument2Ptr gruppe = OnlineDokument(_bstr_t((const char*)auswahl));
        IXMLDOMNodePtr wurzel = OnlineKnoten(ergebnis, "TRANSACTIONS");
        IXMLDOMNodeListPtr transaktionen;
        OnlineCheck(gruppe->selectNodes(_bstr_t("//TRANSACTION"), &transaktionen));
        long anzahl = 0;
        OnlineCheck(transaktionen->get_length(&anzahl));
        for (long i = 0; i < anzahl; ++i) {
            IXMLDOMNodePtr knoten, kopie, angehaengt;
            OnlineCheck(transaktionen->get_item(i, &knoten));
            OnlineCheck(knoten->cloneNode(VARIANT_TRUE, &kopie));
            OnlineCheck(wurzel->appendChild(kopie, &angehaengt));
        }
    }
    if (m_bEigeneOnlineUeberweisungen && !m_gespeichert.IsEmpty()) {
        CString ids = GespeicherteIds(), sql;
        sql.Format("UPDATE T_Transaction SET DBState=0 WHERE %s AND StateOfExecution=99 AND TxnId IN (%s)",
                   (const char*)SenderBedingung(), (const char*)ids);
        OnlineCheck(m_pTxnDB->ExecuteSql(_bstr_t((const char*)sql)));
        sql.Format("UPDATE T_Transaction SET StateOfExecution=99 WHERE %s AND StateOfExecution=-20 AND TxnId IN (%s)",
                   (const char*)SenderBedingung(), (const char*)ids);
        OnlineCheck(m_pTxnDB->ExecuteSql(_bstr_t((const char*)sql)));
    }
}

long COnlineAdapter::GoTransactionOnline(CObList* gruppe)
{
    long code = 0;
    try {
        m_strIds = GespeicherteIds();
        BSTR auswahl = NULL;
        OnlineCheck(m_pTxnDB->SelectTransactions(
            _bstr_t((const char*)(SenderBedingung() + " AND TxnId IN (" + m_strIds + ")")), &auswahl));
        _bstr_t transaktionen(auswahl, false);
        if (m_bReset) {
            OnlineCheck(m_pOnline->Reset());
            OnlineCheck(m_pOnline->Execute(_bstr_t("")));
            m_bReset = false;
        }
        code = m_pOnline->Execute(transaktionen);
        OnlineCheck(code);
    } catch (const _com_error& e) {
        code = HandleComException("COM Fehler in COnlineAdapter::GoTransactionOnline: %x, %S", e);
    } catch (...) {
        code = HandleXXXException("Unbehandelte Ausnahme in COnlineAdapter::GoTransactionOnline");
    }
    // A session that broke off may have executed part of the group: the states are read back
    // after any result, so that no executed transfer stays open and is paid again.
    try {
        LeseZustaende(gruppe);
    } catch (...) {
        HandleXXXException("Unbehandelte Ausnahme in COnlineAdapter::GoTransactionOnline");
    }
    return code;
}

// Reads every order's state of execution back from the database and marks the order with its
// state, its error and the kind it was paid by; an order the bank did not execute stays open
// and its transaction is remembered as not executed.
void COnlineAdapter::LeseZustaende(CObList* gruppe)
{
    m_nichtAusgefuehrt.RemoveAll();
    for (POSITION pos = gruppe->GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = static_cast<CZahlungsSatz*>(gruppe->GetNext(pos));
        if (!satz->ReadyToPay())
            continue;
        CString auswahl;
        auswahl.Format("%s AND TxnId = %ld", (const char*)SenderBedingung(), satz->m_lOnlineTxnId);
        CString antwort = SelectTransactions(auswahl);
        if (antwort.IsEmpty())
            continue;
        CString text = OnlineText(OnlineDokument(_bstr_t((const char*)antwort)),
                                  "TRANSACTIONS/TRANSACTION/STATE_OF_EXECUTION");
        long ausfuehrung = 0;
        if (!text.IsEmpty() && !OnlineStrikteZahl(text, ausfuehrung))
            continue;
        short zustand = text.IsEmpty() ? ZVK_STATUS_OFFEN : ZustandVon(ausfuehrung);
        if (zustand == ZVK_STATUS_OFFEN)
            m_nichtAusgefuehrt.AddTail(satz->m_lOnlineTxnId);
        else
            m_pZahlungsVerkehr->Markiere(satz, zustand, zustand == ZVK_STATUS_FEHLER ? ZVK_ERR_ABGELEHNT : 0);
    }
}
