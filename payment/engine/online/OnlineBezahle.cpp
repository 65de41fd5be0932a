// The online payment run: groups of orders stored as transactions, executed by the online
// object, their states read back into the orders.
#include "OnlineAdapter.h"
#include "OnlineAnzeige.h"
#include "OnlineEinstellungen.h"
#include "OnlineSql.h"
#include "OnlineXml.h"
#include "../ZahlungsVerkehr.h"
#include "../ZahlungsSatz.h"
#include "../ZvkBetrag.h"
#include "../ZvkResource.h"
#include "../../../resources/Remitto/resource.h"
#include <algorithm>
#include <vector>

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

// An order as the user is told of it: receiver and amount.
CString Bezeichnung(const CZahlungsSatz& satz)
{
    return satz.m_strName1 + ", " + FormatBetrag(satz.GetBetrag(), 2);
}

// The list of names for a box, each on a line of its own.
CString Zeilen(const CStringList& namen)
{
    CString text;
    for (POSITION pos = namen.GetHeadPosition(); pos != NULL;)
        text += "\n" + namen.GetNext(pos);
    return text;
}

void ZeigeHinweis(const CString& text)
{
    if (COnlineAdapter::m_pAnzeige != NULL)
        COnlineAdapter::m_pAnzeige->ZeigeHinweis(text);
    else
        ZvkMessageBox(text, ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONINFORMATION);
}

} // namespace

// The sender's stored transactions, once the sender account is known (KenneAbsenderKonto):
// every selection, claim and statement of a run goes through it.
CString COnlineAdapter::SenderBedingung() const
{
    CString text;
    text.Format("ReferenceProgram=%ld AND fk_A_Account=%ld", m_lProgramId, m_lAbsenderKonto);
    return text;
}

CString COnlineAdapter::GespeicherteIds() const
{
    return IdText(m_gespeichert);
}

CString COnlineAdapter::IdText(const CList<long, long>& ids)
{
    CString text;
    for (POSITION pos = ids.GetHeadPosition(); pos != NULL;) {
        if (!text.IsEmpty())
            text += ",";
        CString id;
        id.Format("%ld", ids.GetNext(pos));
        text += id;
    }
    return text;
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
    m_bZustandUnbekannt = false;
    m_bleibenAusgefuehrt.RemoveAll();
    m_bleibenAbgelehnt.RemoveAll();
    m_gesendet.clear();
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
    if (!GetIQorTxnDB()) {
        ZvkMessageBox("Die Transaktionsdatenbank kann nicht ge\xF6" "ffnet werden; es wurde nichts \xFC" "bertragen.",
                      ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
        return E_FAIL;
    }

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
    // What the bank did is read: neither the diagnostic file nor the protocol changes the result.
    SchreibeErgebnisDatei(protokoll);
    ZeigeErgebnis(protokoll);
    MeldeNichtAufgeraeumte();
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

// The run's result from the groups' code: 0 when every group was executed with results, every
// order was stored and every state was read; a group left without execution, an order not
// stored or a state not known fails it.
long COnlineAdapter::LaufErgebnis(long code) const
{
    if (code < 0)
        return code;
    if (m_bInArbeit || m_bNichtGespeichert || m_bZustandUnbekannt)
        return E_FAIL;
    return AusfuehrungHatErgebnis(code) ? 0 : code;
}

// At TraceLevel 1 or more the result document is kept as "ResultTransactions.xml" in the online
// folder, for diagnosis. A file that cannot be written (another program holds it, a folder has
// its name) is noted; the run is what the bank did all the same.
void COnlineAdapter::SchreibeErgebnisDatei(IXMLDOMDocument2* ergebnis)
{
    if (OnlineTraceLevel() < 1)
        return;
    const CString pfad = OnlineVerzeichnis() + "\\ResultTransactions.xml";
    try {
        OnlineSpeichere(ergebnis, pfad);
    } catch (...) {
        OnlineDiagnose("Die Ergebnisdatei " + pfad + " konnte nicht geschrieben werden. Die Zahlungen sind davon "
                       "nicht ber\xFChrt: das Protokoll zeigt, was die Bank ausgef\xFChrt hat.");
    }
}

// Shows the result protocol and prints it when it is closed with IDOK. When it cannot be shown (the
// display throws, or answers -1 as a dialog does whose window cannot be made) the user learns the
// states of the orders sent from a box; a print that fails is told.
void COnlineAdapter::ZeigeErgebnis(IXMLDOMDocument2* ergebnis)
{
    bool gezeigt = false;
    try {
        if (!OnlineKnoten(ergebnis, "/TRANSACTIONS/TRANSACTION") || m_pAnzeige == NULL)
            return;
        CString text((const char*)_bstr_t(OnlineXmlText(ergebnis), false));
        const int antwort = m_pAnzeige->ZeigeProtokoll(text);
        if (antwort == -1) {
            MeldeProtokollFehlt();
            return;
        }
        gezeigt = true;
        if (antwort == IDOK)
            OnlineCheck(m_pOnline->PrintReport(-2));
    } catch (...) {
        HandleXXXException("Unbehandelte Aussnahme in COnlineAdapter::Bezahle");
        if (gezeigt)
            ZvkMessageBox("Fehler: Kein Druck m\xF6glich !", ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
        else
            MeldeProtokollFehlt();
    }
}

void COnlineAdapter::MeldeProtokollFehlt() const
{
    ZvkMessageBox("Fehler: Das Ergebnisprotokoll kann nicht angezeigt werden !" + ZustaendeDerGesendeten(NULL),
                  ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
}

// The states of the orders sent (those of the group, or of the whole run without one) as the run
// read them, for the user where no protocol shows them: which the bank executed, which it refused,
// which it did not execute and which states could not be read.
CString COnlineAdapter::ZustaendeDerGesendeten(const CObList* gruppe) const
{
    CStringList ausgefuehrt, abgelehnt, offen, unbekannt;
    for (const auto& gesendet : m_gesendet) {
        const CZahlungsSatz* satz = gesendet.first;
        if (gruppe != NULL && gruppe->Find(const_cast<CZahlungsSatz*>(satz)) == NULL)
            continue;
        CStringList& liste = satz->m_nStatus == ZVK_STATUS_BEZAHLT ? ausgefuehrt
                             : satz->m_nStatus == ZVK_STATUS_FEHLER ? abgelehnt
                             : gesendet.second == TXN_UNBEKANNT     ? unbekannt
                                                                    : offen;
        liste.AddTail(Bezeichnung(*satz));
    }
    CString text;
    auto teil = [&text](const CStringList& namen, const char* einleitung) {
        if (!namen.IsEmpty())
            text += CString("\n\n") + einleitung + Zeilen(namen);
    };
    teil(ausgefuehrt, "Von der Bank ausgef\xFChrt und als bezahlt markiert:");
    teil(abgelehnt, "Von der Bank abgelehnt, nicht bezahlt:");
    teil(offen, "Nicht ausgef\xFChrt; sie bleiben offen und k\xF6nnen erneut bezahlt werden:");
    teil(unbekannt, "Ihr Zustand konnte nicht gelesen werden; pr\xFC" "fen Sie ihn bei Ihrer Bank, bevor Sie sie "
                    "erneut bezahlen:");
    return text;
}

long COnlineAdapter::InternalBezahle(CObList* gruppe, BSTR vorlage, IXMLDOMDocument2* ergebnis)
{
    // The group's transactions are this run's until its execution is over, however it ends.
    try {
        long code = BezahleGruppe(gruppe, vorlage, ergebnis);
        GibAnspruchFrei();
        return code;
    } catch (...) {
        GibAnspruchFrei();
        throw;
    }
}

long COnlineAdapter::BezahleGruppe(CObList* gruppe, BSTR vorlage, IXMLDOMDocument2* ergebnis)
{
    m_bInArbeit = true;
    CWaitCursor warten;
    m_gespeichert.RemoveAll();
    m_ausgefuehrt.RemoveAll();
    m_anderweitig.RemoveAll();
    m_ungelesen.RemoveAll();
    m_andererAbsender.RemoveAll();
    m_nichtGespeichert.RemoveAll();
    m_ungeklaert.clear();
    // Orders that could not be stored: a group that stored none of its orders has failed. Orders
    // held back (held by another run, paid before, their state not known) are no failure of it:
    // they are told, and the next groups are sent.
    bool gescheitert = false;
    const long status = m_bEigeneOnlineUeberweisungen ? 99 : -1;
    auto nichtGespeichert = [&](CZahlungsSatz* satz) {
        m_pZahlungsVerkehr->Markiere(satz, ZVK_STATUS_FEHLER, ZVK_ERR_UEBERGABE);
        m_nichtGespeichert.AddTail(Bezeichnung(*satz));
        m_bNichtGespeichert = gescheitert = true;
    };
    // Orders that share a stored transaction (the invoices of a collective order paid apart
    // now) are paid by it when it was executed; when it was not, the first takes it over
    // (UebernimmGespeicherte: stored anew unless it carries the transaction's whole amount) and
    // the others are stored anew. The first keeps it even when storing it again fails: sent for
    // another order, it would mark the first paid by an execution of the other's amount. Once
    // stored again it stands for the first alone: every other order of the list bound to it (one
    // not paid now among them) loses it and is paid like one never sent.
    CList<long, long> uebernommen;
    for (POSITION pos = gruppe->GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = static_cast<CZahlungsSatz*>(gruppe->GetNext(pos));
        if (!satz->ReadyToPay())
            continue;
        if (satz->IsSammel() && !KlaereTeile(satz))
            continue;
        if (uebernommen.Find(satz->m_lOnlineTxnId) != NULL)
            satz->m_lOnlineTxnId = -1;
        // A stored transaction is claimed before it is stored again, a new one once it is stored.
        const long gespeichert = satz->m_lOnlineTxnId;
        if (gespeichert != -1) {
            if (!PruefeGespeicherte(satz) || !UebernimmGespeicherte(satz))
                continue;
            uebernommen.AddTail(gespeichert);
        }
        const bool neu = satz->m_lOnlineTxnId == -1;
        if (Speichere(satz, vorlage, status, neu) != 0) {
            nichtGespeichert(satz);
        } else if (!neu || PruefeGespeicherte(satz)) {
            m_gespeichert.AddTail(satz->m_lOnlineTxnId);
            if (!neu)
                m_pZahlungsVerkehr->LoeseOnlineTransaktion(satz->m_lOnlineTxnId, satz);
        }
    }
    MeldeZurueckgehaltene();
    if (m_gespeichert.IsEmpty()) {
        // A group of which nothing could be stored has failed (no session was opened) and fails
        // the run; its orders were told, and the next groups are sent. A group whose orders were
        // all held back or executed before is done.
        m_bInArbeit = false;
        if (gescheitert)
            return E_FAIL;
        LoescheAusgefuehrte();
        return 0;
    }

    // From here until its execution ended normally, the session counts as cancelled.
    m_bOnlineSessionCanceled = true;
    long code = GoTransactionOnline(gruppe);
    _variant_t abgebrochen;
    OnlineCheck(m_pOnline->GetProperty(_bstr_t("SessionCanceled"), &abgebrochen));
    if ((abgebrochen.vt == VT_I4 && abgebrochen.lVal == 1) || code == QOR_EXECUTE_STOP)
        return code;

    m_bInArbeit = false;
    m_bOnlineSessionCanceled = false;
    const int gesendet = m_gespeichert.GetCount(), nichtAusgefuehrt = m_nichtAusgefuehrt.GetCount();
    if (code < 0) {
        CString text;
        text.Format("Fehler: GoTransactionOnline hr = %lx", (unsigned long)code);
        OnlineDiagnose(text);
        if (!m_bEigeneOnlineUeberweisungen)
            LoescheNichtAusgefuehrte(gruppe);
        if (!m_gespeichert.IsEmpty())
            UebernehmeErgebnis(ergebnis, gruppe);
        MeldeAbbruch(gruppe, gesendet, nichtAusgefuehrt, true);
    } else if (AusfuehrungHatErgebnis(code)) {
        warten.Restore();
        UebernehmeErgebnis(ergebnis, gruppe);
    }
    // A transaction whose state could not be read may have been executed: its record stays, the
    // order stays open with it (the next payment reads the state before it sends anything), and
    // the run has not succeeded.
    if (!m_unbekannt.IsEmpty()) {
        m_bZustandUnbekannt = true;
        if (code >= 0)
            MeldeAbbruch(gruppe, gesendet, nichtAusgefuehrt, false);
    }
    // After a failed execution every record of what the bank did stays in the database.
    if (code >= 0)
        LoescheAusgefuehrte();
    return code;
}

// Removes the records of the transactions whose execution was read into their orders (unless
// TraceLevel 2 or the delete flag keeps them); nothing else, so that a transaction whose state
// is not known keeps its record. A removal the database refuses is tried again; refused for good,
// the records stay (their orders are paid, and no run sends them again) and the user is told
// after the run, in which the transfers were executed all the same.
void COnlineAdapter::LoescheAusgefuehrte()
{
    if (OnlineTraceLevel() > 1 || !m_bLoeschen || m_ausgefuehrt.IsEmpty())
        return;
    CString sql;
    sql.Format("DELETE FROM T_Transaction WHERE %s AND (StateOfExecution = %d OR StateOfExecution=%d) AND TxnId "
               "IN (%s)",
               (const char*)SenderBedingung(), 10, 20, (const char*)IdText(m_ausgefuehrt));
    const bool entfernt = FuehreBeharrlichAus(sql);
    for (POSITION pos = m_ausgefuehrt.GetHeadPosition(); pos != NULL;) {
        const long id = m_ausgefuehrt.GetNext(pos);
        auto anspruch = m_ansprueche.find(id);
        if (entfernt && anspruch != m_ansprueche.end())
            m_ansprueche.erase(anspruch);
        else if (!entfernt)
            m_bleibenAusgefuehrt.AddTail(anspruch != m_ansprueche.end() ? anspruch->second.Bezeichnung(id)
                                                                        : Anspruch().Bezeichnung(id));
    }
}

// Tells the user what the clean-up after the executions left in the database: the transfers were
// executed as the protocol says; only these records stay.
void COnlineAdapter::MeldeNichtAufgeraeumte()
{
    if (m_bleibenAusgefuehrt.IsEmpty() && m_bleibenAbgelehnt.IsEmpty())
        return;
    CString text = "Die \xDC" "berweisungen wurden \xFC" "bertragen, wie das Protokoll zeigt. Danach konnte die "
                   "Datenbank nicht aufger\xE4umt werden:";
    if (!m_bleibenAusgefuehrt.IsEmpty())
        text += "\n\nDie Datens\xE4tze der folgenden ausgef\xFChrten \xDC" "berweisungen bleiben in der Datenbank. "
                "Die \xDC" "berweisungen sind bezahlt und werden nicht erneut gesendet:" + Zeilen(m_bleibenAusgefuehrt);
    if (!m_bleibenAbgelehnt.IsEmpty())
        text += "\n\nDie folgenden von der Bank abgelehnten \xDC" "berweisungen bleiben als abgelehnt gespeichert; die "
                "Zahlungseingabe bietet sie nicht wieder an. Erfassen Sie sie dort neu, wenn sie noch zu bezahlen "
                "sind:" + Zeilen(m_bleibenAbgelehnt);
    ZvkMessageBox(text, ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONWARNING);
}

// Whether the order's stored transaction (one stored in this run, or one a run broke off before
// its state was read back) is this run's to send: this run could claim it and the bank did not
// execute it. Otherwise the order is not sent: an executed transaction marks it paid, one that
// has left the database marks it failed (sent again it would be paid twice), and one whose
// state cannot be read or that another run holds leaves it open with its transaction, and the
// run does not succeed. The user is told of every order held back.
bool COnlineAdapter::PruefeGespeicherte(CZahlungsSatz* satz)
{
    const long id = satz->m_lOnlineTxnId;
    // Another order of the group shares the transaction and found it not clear: this order
    // may have been paid by it as well.
    auto ungeklaert = m_ungeklaert.find(id);
    if (ungeklaert != m_ungeklaert.end()) {
        if (ungeklaert->second != NULL)
            ungeklaert->second->AddTail(satz->m_strName1);
        m_bZustandUnbekannt = true;
        return false;
    }
    switch (Beanspruche(id)) {
    case TXN_OFFEN:
    case TXN_ABGELEHNT:
    case TXN_ZURUECKGESTELLT:
        return true;
    case TXN_AUSGEFUEHRT:
        // Every order bound to it is paid by it, also one not paid now (an invoice sharing it).
        MerkeAusgefuehrte(id, m_pZahlungsVerkehr->BezahleDurchOnlineTransaktion(id));
        return false;
    case TXN_FEHLT:
        m_pZahlungsVerkehr->Markiere(satz, ZVK_STATUS_FEHLER, ZVK_ERR_UEBERGABE);
        m_anderweitig.AddTail(satz->m_strName1);
        return false;
    case TXN_VERGEBEN:
        HalteZurueck(id, &m_anderweitig, *satz);
        return false;
    case TXN_ANDERER_ABSENDER:
        HalteZurueck(id, &m_andererAbsender, *satz);
        return false;
    default: {
        CString text;
        text.Format("Der Zustand der Transaktion %ld an %s konnte nicht gelesen werden; sie wird nicht erneut "
                    "gesendet.",
                    id, (const char*)satz->m_strName1);
        OnlineDiagnose(text);
        HalteZurueck(id, &m_ungelesen, *satz);
        return false;
    }
    }
}

// Holds the order back with its stored transaction, which is not clear: the order, and every
// other order of the group bound to it, is named in `namen` (none: the user was told of them
// already). It stays open, and the run does not succeed.
void COnlineAdapter::HalteZurueck(long id, CStringList* namen, const CZahlungsSatz& satz)
{
    m_ungeklaert[id] = namen;
    if (namen != NULL)
        namen->AddTail(satz.m_strName1);
    m_bZustandUnbekannt = true;
}

// Whether the order may take over the stored transaction it is bound to, which this run claims
// and the bank did not execute. It keeps it when the transaction was stored for it (its purpose
// and its whole amount); so does one of the user's own single transfers whatever the amount: each
// is a record of its own, which another page may have stored anew with a changed amount. One it
// shares with orders not paid now (the invoices of a collective transfer, perhaps on another page,
// an invoice whose amount the host corrected to the whole among them) is removed, and every order
// of the list bound to it loses it: the order is stored anew. Stored again with the order's amount
// under its id, its execution would tell an order bound to it elsewhere that it was paid. An order
// bound to it elsewhere (a copy of this one among them) now finds it gone and is held back.
bool COnlineAdapter::UebernimmGespeicherte(CZahlungsSatz* satz)
{
    const long id = satz->m_lOnlineTxnId;
    return m_bEigeneOnlineUeberweisungen || IstGespeichertFuer(id, *satz) || EntferneGeteilte(id, *satz);
}

// Removes a stored transaction this run claims and the bank did not execute, which orders share,
// so that they are stored anew: every order of the list bound to it loses it. When the database
// does not remove it, neither `satz` nor another order of the group bound to it is sent (a copy
// elsewhere could send the transaction again): they stay open with it, held back like an order
// another run holds, and the user is told. The run does not succeed, and the next groups are sent.
bool COnlineAdapter::EntferneGeteilte(long id, const CZahlungsSatz& satz)
{
    if (EntferneBeanspruchte(id)) {
        m_pZahlungsVerkehr->LoeseOnlineTransaktion(id);
        return true;
    }
    HalteZurueck(id, NULL, satz);
    CString text;
    text.Format("Die gespeicherte Transaktion der \xDC" "berweisung an \"%s\" gilt auch f\xFCr andere Auftr\xE4ge und "
                "konnte nicht aus der Datenbank entfernt werden. Diese Auftr\xE4ge werden nicht gesendet; sie bleiben "
                "offen und k\xF6nnen sp\xE4ter erneut bezahlt werden.",
                (const char*)satz.m_strName1);
    ZvkMessageBox(text, ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
    return false;
}

// A collective order of which open parts are still bound to stored transactions (sent before,
// apart or as one collective transfer, and their state was not read back) is settled by them
// first, as another road settles it: each is claimed and read. One the bank executed pays the
// parts bound to it by the online kind (the collective order is paid once none is left); one it
// did not execute leaves the database, and its parts are paid with the collective order like
// parts never sent. While one is not clear (another run holds it, it has left the database or its
// state cannot be read) the collective order is not sent: it might pay a part twice. It stays
// open, the user is told, and the run does not succeed. False when the order is not to be sent.
bool COnlineAdapter::KlaereTeile(CZahlungsSatz* sammel)
{
    std::vector<long> teile, offen;
    for (long id : m_pZahlungsVerkehr->OnlineTransaktionenVon(*sammel))
        if (id != sammel->m_lOnlineTxnId && std::find(teile.begin(), teile.end(), id) == teile.end())
            teile.push_back(id);
    bool klar = true;
    for (long id : teile) {
        switch (Beanspruche(id)) {
        case TXN_AUSGEFUEHRT:
            MerkeAusgefuehrte(id, m_pZahlungsVerkehr->BezahleDurchOnlineTransaktion(id));
            break;
        case TXN_OFFEN:
        case TXN_ABGELEHNT:
        case TXN_ZURUECKGESTELLT:
            offen.push_back(id);
            break;
        case TXN_VERGEBEN:
        case TXN_FEHLT:
            klar = false;
            HalteZurueck(id, &m_anderweitig, *sammel);
            break;
        case TXN_ANDERER_ABSENDER:
            klar = false;
            HalteZurueck(id, &m_andererAbsender, *sammel);
            break;
        default:
            klar = false;
            HalteZurueck(id, &m_ungelesen, *sammel);
            break;
        }
    }
    if (!klar || sammel->m_nStatus == ZVK_STATUS_BEZAHLT)
        return false;
    for (long id : offen)
        if (!EntferneGeteilte(id, *sammel))
            return false;
    return true;
}

// Tells the user which orders of the group are not sent: those another run is paying or has paid
// (their stored transactions are held by it or have left the database), those whose stored
// transaction's state could not be read, those stored from another sender account, and those
// the database refused to store.
void COnlineAdapter::MeldeZurueckgehaltene()
{
    CString text;
    auto liste = [&text](const CStringList& namen, const char* einleitung) {
        if (namen.IsEmpty())
            return;
        if (!text.IsEmpty())
            text += "\n\n";
        text += einleitung + Zeilen(namen);
    };
    liste(m_anderweitig, "Die folgenden \xDC" "berweisungen werden an anderer Stelle bezahlt oder wurden dort bezahlt "
                         "oder gel\xF6scht; sie werden hier nicht gesendet:\n");
    liste(m_ungelesen, "Der Zustand der folgenden \xDC" "berweisungen konnte nicht aus der Datenbank gelesen werden; "
                       "die Bank k\xF6nnte sie schon ausgef\xFChrt haben. Sie werden nicht gesendet und bleiben offen; "
                       "die n\xE4" "chste Zahlung liest zuerst ihren Zustand:\n");
    liste(m_andererAbsender, "Die folgenden \xDC" "berweisungen wurden von einem anderen Absenderkonto aus online "
                             "gespeichert und werden nur von diesem Konto aus bezahlt; pr\xFC" "fen Sie sie bei Ihrer "
                             "Bank. Sie werden hier nicht gesendet und bleiben offen:\n");
    liste(m_nichtGespeichert, "Die folgenden Auftr\xE4ge konnten nicht in der Transaktionsdatenbank gespeichert "
                              "werden; sie wurden nicht gesendet und sind nicht bezahlt:\n");
    if (!text.IsEmpty())
        ZvkMessageBox(text, ZvkString(IDS_ZVK_CAPTION),
                      MB_OK | (m_nichtGespeichert.IsEmpty() ? MB_ICONINFORMATION : MB_ICONWARNING));
}

// The selection of one stored transaction of this program and sender.
CString COnlineAdapter::EinAuftrag(long id) const
{
    CString auswahl;
    auswahl.Format("%s AND TxnId = %ld", (const char*)SenderBedingung(), id);
    return auswahl;
}

// What the database says of the stored transaction the selection finds (TXN_...): its state of
// execution, TXN_FEHLT when it holds none, TXN_UNBEKANNT when it or its answer cannot be read.
// With `gelesen`, its receiver and its amount go there.
int COnlineAdapter::StandVon(const CString& auswahl, Anspruch* gelesen)
{
    CString antwort = SelectTransactions(auswahl);
    if (antwort.IsEmpty())
        return TXN_UNBEKANNT;
    CString text;
    try {
        IXMLDOMDocument2Ptr dokument = OnlineDokument(_bstr_t((const char*)antwort));
        if (!OnlineKnoten(dokument, "TRANSACTIONS/TRANSACTION"))
            return TXN_FEHLT;
        text = OnlineText(dokument, "TRANSACTIONS/TRANSACTION/STATE_OF_EXECUTION");
        if (gelesen != NULL) {
            gelesen->empfaenger = OnlineText(dokument, "TRANSACTIONS/TRANSACTION/RECEIVER/ADDRESS/NAME");
            gelesen->betrag = atof(OnlineText(dokument, "TRANSACTIONS/TRANSACTION/AMOUNT/VALUE"));
            gelesen->zweck = Zweck(OnlineText(dokument, "TRANSACTIONS/TRANSACTION/PURPOSE/TEXT[0]"),
                                   OnlineText(dokument, "TRANSACTIONS/TRANSACTION/PURPOSE/TEXT[1]"));
        }
    } catch (...) {
        return TXN_UNBEKANNT;
    }
    long ausfuehrung = 0;
    if (text.IsEmpty())
        return TXN_OFFEN;
    if (!OnlineStrikteZahl(text, ausfuehrung))
        return TXN_UNBEKANNT;
    if (ausfuehrung == 99)
        return TXN_ZURUECKGESTELLT;
    switch (ZustandVon(ausfuehrung)) {
    case ZVK_STATUS_BEZAHLT:
        return TXN_AUSGEFUEHRT;
    case ZVK_STATUS_FEHLER:
        return TXN_ABGELEHNT;
    default:
        return TXN_OFFEN;
    }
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
        m_ansprueche.erase(id);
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

// Tells the user what a failed execution (`abgebrochen`), or an execution some of whose states
// could not be read, did with the sent orders: how many the bank executed or refused, and that
// the others stay open. Only the orders sent count: one of the group found executed before it
// was sent (its stored transaction executed by another run) would otherwise stand for a sent
// order whose state was not read, and that order would go unmentioned.
void COnlineAdapter::MeldeAbbruch(CObList* gruppe, int gesendet, int nichtAusgefuehrt, bool abgebrochen)
{
    int ausgefuehrt = 0, abgelehnt = 0;
    for (POSITION pos = gruppe->GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = static_cast<const CZahlungsSatz*>(gruppe->GetNext(pos));
        if (m_gespeichert.Find(satz->m_lOnlineTxnId) == NULL)
            continue;
        if (satz->m_nStatus == ZVK_STATUS_BEZAHLT)
            ++ausgefuehrt;
        else if (satz->m_nStatus == ZVK_STATUS_FEHLER && satz->m_nFehler == ZVK_ERR_ABGELEHNT)
            ++abgelehnt;
    }
    CString text;
    text.Format("%s\n\n"
                "Von der Bank ausgef\xFChrt: %d\nVon der Bank abgelehnt: %d\nNicht ausgef\xFChrt: %d\n\n"
                "Die ausgef\xFChrten Auftr\xE4ge sind als bezahlt markiert; die nicht ausgef\xFChrten bleiben "
                "offen und k\xF6nnen erneut bezahlt werden.",
                abgebrochen ? "Die Online-\xDC" "bertragung wurde mit einem Fehler abgebrochen."
                            : "Die Online-\xDC" "bertragung wurde ausgef\xFChrt, aber nicht jeder Zustand konnte "
                              "gelesen werden.",
                ausgefuehrt, abgelehnt, nichtAusgefuehrt);
    if (ausgefuehrt + abgelehnt + nichtAusgefuehrt < gesendet)
        text += "\n\nDer Zustand der \xFC" "brigen Auftr\xE4ge konnte nicht gelesen werden; pr\xFC" "fen Sie ihn "
                "bei Ihrer Bank, bevor Sie sie erneut bezahlen. Sie bleiben offen, und ihre Transaktionen "
                "bleiben gespeichert: die n\xE4" "chste Zahlung liest zuerst ihren Zustand.";
    ZvkMessageBox(text, ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
}

// Appends the group's transactions to the result document. The user's own transfers still stored
// for later are given back, and those the bank refused are stored for later again, so that the
// single-payment page offers them; a statement the database refuses is tried again. Refused for
// good, the claims are given back after the group all the same, and the refused transfers that
// stay as they are, which the page does not offer again, are told after the run.
void COnlineAdapter::UebernehmeErgebnis(IXMLDOMDocument2* ergebnis, CObList* auftraege)
{
    CString auswahl = SelectTransactions(SenderBedingung() + " AND TxnId IN (" + GespeicherteIds() + ")");
    if (auswahl.IsEmpty()) {
        // The protocol cannot show the group: the states read name every order the bank did not pay.
        ZvkMessageBox("Fehler: Eine Verlaufsanzeige ist nicht m\xF6glich !" + ZustaendeDerGesendeten(auftraege),
                      ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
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
    if (!m_bEigeneOnlineUeberweisungen || m_gespeichert.IsEmpty())
        return;
    CString ids = GespeicherteIds(), sql;
    sql.Format("UPDATE T_Transaction SET DBState=0 WHERE %s AND StateOfExecution=99 AND TxnId IN (%s)",
               (const char*)SenderBedingung(), (const char*)ids);
    // Those still stored for later are given back by now.
    const bool zurueckgegeben = FuehreBeharrlichAus(sql);
    for (POSITION pos = zurueckgegeben ? m_gespeichert.GetHeadPosition() : NULL; pos != NULL;) {
        auto anspruch = m_ansprueche.find(m_gespeichert.GetNext(pos));
        if (anspruch != m_ansprueche.end() && anspruch->second.stand == TXN_ZURUECKGESTELLT)
            m_ansprueche.erase(anspruch);
    }
    sql.Format("UPDATE T_Transaction SET StateOfExecution=99 WHERE %s AND StateOfExecution=-20 AND TxnId IN (%s)",
               (const char*)SenderBedingung(), (const char*)ids);
    if (FuehreBeharrlichAus(sql))
        return;
    for (POSITION pos = auftraege->GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = static_cast<const CZahlungsSatz*>(auftraege->GetNext(pos));
        if (satz->m_nStatus == ZVK_STATUS_FEHLER && satz->m_nFehler == ZVK_ERR_ABGELEHNT &&
            m_gespeichert.Find(satz->m_lOnlineTxnId) != NULL)
            m_bleibenAbgelehnt.AddTail(Bezeichnung(*satz));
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
        LeseZustaende(gruppe, code < 0 || SitzungAbgebrochen());
    } catch (...) {
        HandleXXXException("Unbehandelte Ausnahme in COnlineAdapter::GoTransactionOnline");
    }
    return code;
}

// Whether the user cancelled the session, so that the bank executed nothing; a flag that cannot
// be read counts as cancelled (what is still stored for later then stays open with its record).
bool COnlineAdapter::SitzungAbgebrochen()
{
    _variant_t abgebrochen;
    if (FAILED(m_pOnline->GetProperty(_bstr_t("SessionCanceled"), &abgebrochen)))
        return true;
    return abgebrochen.vt == VT_I4 && abgebrochen.lVal == 1;
}

// Reads the state of execution of every order sent back from the database and marks the order with its
// state, its error and the kind it was paid by; an order the bank did not execute stays open
// and its transaction is remembered as not executed, one whose state cannot be read stays open
// and its transaction is remembered as not known. An own transfer still stored for later after
// an execution that broke off or a session the user cancelled (`abgebrochen`) was not executed:
// the bank did not refuse it.
void COnlineAdapter::LeseZustaende(CObList* gruppe, bool abgebrochen)
{
    m_nichtAusgefuehrt.RemoveAll();
    m_unbekannt.RemoveAll();
    // What was sent may have been executed until its state is read back.
    for (POSITION pos = m_gespeichert.GetHeadPosition(); pos != NULL;)
        m_ansprueche[m_gespeichert.GetNext(pos)].stand = TXN_UNBEKANNT;
    for (POSITION pos = gruppe->GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = static_cast<CZahlungsSatz*>(gruppe->GetNext(pos));
        const long id = satz->m_lOnlineTxnId;
        if (!satz->ReadyToPay() || m_gespeichert.Find(id) == NULL)
            continue;
        const int stand = StandVon(EinAuftrag(id));
        m_ansprueche[id].stand = stand;
        m_gesendet.emplace_back(satz, stand);
        switch (stand) {
        case TXN_AUSGEFUEHRT:
            m_pZahlungsVerkehr->Markiere(satz, ZVK_STATUS_BEZAHLT, 0);
            m_ausgefuehrt.AddTail(id);
            break;
        case TXN_ZURUECKGESTELLT:
            if (abgebrochen) {
                m_nichtAusgefuehrt.AddTail(id);
                break;
            }
            [[fallthrough]];
        case TXN_ABGELEHNT:
            m_pZahlungsVerkehr->Markiere(satz, ZVK_STATUS_FEHLER, ZVK_ERR_ABGELEHNT);
            break;
        case TXN_OFFEN:
            m_nichtAusgefuehrt.AddTail(id);
            break;
        default:
            m_unbekannt.AddTail(id);
            break;
        }
    }
}
