// Claims on stored transactions: a run, another road or the single-payment page holds a stored
// transaction while it stores, sends or pays it, so that no other run sends it meanwhile.
#include "OnlineAdapter.h"
#include "OnlineSql.h"
#include "../ZahlungsSatz.h"
#include "../ZvkBetrag.h"
#include "../ZvkResource.h"
#include "../../../resources/Remitto/resource.h"

#include <cmath>

namespace {

// How often a statement that gives back claims or removes a claimed transaction is tried before
// the user is told that they stay.
const int kVersuche = 3;

long long Cent(double betrag)
{
    return std::llround(std::fabs(betrag) * 100);
}

// What became of the transfers that stay held, as the box of them names it.
enum { GEHALTEN_NICHT_AUSGEFUEHRT, GEHALTEN_AUSGEFUEHRT, GEHALTEN_UNBEKANNT, GEHALTEN_HIER_BEZAHLT, GEHALTEN_ARTEN };

// The box of the transfers that stay held, each of `namen` a line of them ("\n" before each) by
// what became of them; empty when none stays.
CString GehaltenText(const CString (&namen)[GEHALTEN_ARTEN])
{
    static const char* const kUeberschrift[GEHALTEN_ARTEN] = {
        "Von der Bank nicht ausgef\xFChrt", "Von der Bank ausgef\xFChrt",
        "Nicht bekannt, ob die Bank sie ausgef\xFChrt hat; pr\xFC" "fen Sie sie bei Ihrer Bank",
        "Von der Bank nicht ausgef\xFChrt, aber auf diesem Weg bezahlt; die Vormerkung bleibt, damit sie nicht ein "
        "zweites Mal bezahlt werden. Entfernen Sie sie aus der Datenbank"};
    const bool aufheben =
        !(namen[GEHALTEN_NICHT_AUSGEFUEHRT] + namen[GEHALTEN_AUSGEFUEHRT] + namen[GEHALTEN_UNBEKANNT]).IsEmpty();
    const bool entfernen = !namen[GEHALTEN_HIER_BEZAHLT].IsEmpty();
    if (!aufheben && !entfernen)
        return CString();
    const char* grund = !entfernen ? "die Vormerkung nicht aufheben"
                        : aufheben ? "die Vormerkung nicht aufheben oder die \xDC" "berweisung nicht entfernen"
                                   : "sie nicht entfernen";
    CString liste;
    for (int art = 0; art < GEHALTEN_ARTEN; ++art)
        if (!namen[art].IsEmpty())
            liste += CString("\n\n") + kUeberschrift[art] + ":" + namen[art];
    return CString("Die folgenden \xDC" "berweisungen bleiben in der Datenbank f\xFCr diese Zahlung vorgemerkt, weil "
                   "die Datenbank ") + grund + " konnte. Solange die Vormerkung bleibt, wird keine von ihnen gesendet "
                   "oder bezahlt, und jede weitere Zahlung meldet sie als an anderer Stelle bezahlt." + liste;
}

} // namespace

// Claims the stored transaction for this adapter in one statement of the database (the check
// and the claim are one unit of work there), unless another run holds it, and reads it: its
// state when it is this adapter's now (TXN_OFFEN, TXN_ABGELEHNT, TXN_AUSGEFUEHRT), TXN_VERGEBEN
// when another run holds it, TXN_ANDERER_ABSENDER when this program stored it from another sender
// account (it is that sender's: not claimed, and never called gone), TXN_FEHLT when the database
// no longer holds it, TXN_UNBEKANNT when it cannot be read. A claim lasts until GibAnspruchFrei.
// A DBState that is no run's mark (one another program left, a text or a fraction among them) is
// free: held for good, the transfer would never be paid.
int COnlineAdapter::Beanspruche(long id)
{
    if (!KenneAbsenderKonto())
        return TXN_UNBEKANNT;
    CString sql;
    sql.Format("UPDATE T_Transaction SET DBState=%ld WHERE %s AND TxnId = %ld AND (DBState IS NULL OR NOT (DBState "
               "BETWEEN %ld AND %ld) OR DBState <> ROUND(DBState, 0))",
               m_lAnspruch, (const char*)SenderBedingung(), id, ONLINE_ANSPRUCH_KLEINSTER, ONLINE_ANSPRUCH_GROESSTER);
    if (FAILED(m_pTxnDB->ExecuteSql(_bstr_t((const char*)sql))))
        return TXN_UNBEKANNT;
    CString eigene;
    eigene.Format("%s AND DBState = %ld", (const char*)EinAuftrag(id), m_lAnspruch);
    Anspruch anspruch;
    const int stand = StandVon(eigene, &anspruch);
    if (stand != TXN_FEHLT) {
        // Also a claim whose state could not be read back may be this adapter's.
        anspruch.stand = stand;
        m_ansprueche[id] = anspruch;
        return stand;
    }
    const int fremd = StandVon(EinAuftrag(id));
    if (fremd == TXN_UNBEKANNT)
        return fremd;
    if (fremd != TXN_FEHLT)
        return TXN_VERGEBEN;
    CString programm;
    programm.Format("ReferenceProgram=%ld AND TxnId = %ld", m_lProgramId, id);
    const int anderer = StandVon(programm);
    return anderer == TXN_UNBEKANNT || anderer == TXN_FEHLT ? anderer : TXN_ANDERER_ABSENDER;
}

// The bank executed the stored transaction this adapter claims, and orders that carry `bezahlt`
// together learned it. Its record goes (LoescheAusgefuehrte) only when they carry its whole
// amount: else an order bound to it elsewhere, in another page's list, has yet to learn that it
// was paid, and would find it gone.
void COnlineAdapter::MerkeAusgefuehrte(long id, double bezahlt)
{
    if (TraegtGanz(id, bezahlt))
        m_ausgefuehrt.AddTail(id);
}

// Whether `betrag` is the whole amount of the stored transaction this adapter claims, as its
// claim read it.
bool COnlineAdapter::TraegtGanz(long id, double betrag) const
{
    auto anspruch = m_ansprueche.find(id);
    return anspruch != m_ansprueche.end() && Cent(anspruch->second.betrag) == Cent(betrag);
}

// Whether the stored transaction this adapter claims was stored for the order: it holds the
// order's purpose and its whole amount. An order that shares it (an invoice of a collective
// transfer) has a purpose of its own, also where its amount, corrected since, came to the whole.
bool COnlineAdapter::IstGespeichertFuer(long id, const CZahlungsSatz& satz) const
{
    return TraegtGanz(id, satz.GetBetrag()) &&
           m_ansprueche.at(id).zweck == Zweck(satz.m_strVerwendung1, satz.m_strVerwendung2);
}

int COnlineAdapter::KlaereGespeicherte(long id, double betrag)
{
    if (!GetIQorTxnDB())
        return ZVK_STATUS_FEHLER;
    int zustand = ZVK_STATUS_FEHLER;
    try {
        m_ausgefuehrt.RemoveAll();
        switch (Beanspruche(id)) {
        case TXN_AUSGEFUEHRT:
            zustand = ZVK_STATUS_BEZAHLT;
            MerkeAusgefuehrte(id, betrag);
            LoescheAusgefuehrte();
            break;
        case TXN_OFFEN:
        case TXN_ABGELEHNT:
        case TXN_ZURUECKGESTELLT:
            if (SUCCEEDED(m_pTxnDB->DeleteTransaction(id))) {
                zustand = ZVK_STATUS_OFFEN;
                m_ansprueche.erase(id);
            }
            break;
        default:
            break;
        }
    } catch (const _com_error& e) {
        HandleComException("COM Fehler in COnlineAdapter::KlaereGespeicherte: %x, %S", e);
    }
    GibAnspruchFrei();
    return zustand;
}

int COnlineAdapter::BeanspruchtFuerAnderenWeg(long id)
{
    if (!GetIQorTxnDB())
        return ZVK_STATUS_FEHLER;
    try {
        switch (Beanspruche(id)) {
        case TXN_OFFEN:
        case TXN_ABGELEHNT:
        case TXN_ZURUECKGESTELLT:
            return ZVK_STATUS_OFFEN;
        case TXN_AUSGEFUEHRT:
            return ZVK_STATUS_BEZAHLT;
        default:
            return ZVK_STATUS_FEHLER;
        }
    } catch (const _com_error& e) {
        HandleComException("COM Fehler in COnlineAdapter::BeanspruchtFuerAnderenWeg: %x, %S", e);
        return ZVK_STATUS_FEHLER;
    }
}

void COnlineAdapter::LoescheBeanspruchte(long id)
{
    // Another order bound to it (an invoice sharing it) found it kept already.
    if (m_pTxnDB && m_nichtGeloescht.Find(id) == NULL && !EntferneBeanspruchte(id))
        m_nichtGeloescht.AddTail(id);
}

// Removes the stored transaction if this adapter claims it; false when the database refuses.
bool COnlineAdapter::EntferneBeanspruchte(long id)
{
    CString sql;
    sql.Format("DELETE FROM T_Transaction WHERE %s AND DBState = %ld", (const char*)EinAuftrag(id), m_lAnspruch);
    if (!FuehreBeharrlichAus(sql))
        return false;
    m_ansprueche.erase(id);
    return true;
}

// Runs the statement, again while the database refuses it, up to kVersuche times; false when it
// still refuses.
bool COnlineAdapter::FuehreBeharrlichAus(const CString& sql)
{
    for (int versuch = 0; versuch < kVersuche; ++versuch)
        if (SUCCEEDED(m_pTxnDB->ExecuteSql(_bstr_t((const char*)sql))))
            return true;
    return false;
}

// What a run stored and sent has its state by now. A give-back the database refuses is tried
// again: left unnoticed, the transfers stay held for good, and every later payment calls them
// paid elsewhere. So do those another road paid whose records the database did not remove.
void COnlineAdapter::GibAnspruchFrei(CWnd* besitzer)
{
    if (!m_pTxnDB)
        return;
    MeldeGehaltene(besitzer, GibAnspruchFreiAnDatenbank());
    m_ansprueche.clear();
}

bool COnlineAdapter::GibAnspruchFreiAnDatenbank()
{
    // Claims are made once the sender account is known: without it there is none.
    if (m_lAbsenderKonto == -1)
        return true;
    CString sql;
    sql.Format("UPDATE T_Transaction SET DBState=0 WHERE %s AND DBState = %ld", (const char*)SenderBedingung(),
               m_lAnspruch);
    if (!m_nichtGeloescht.IsEmpty())
        sql += " AND TxnId NOT IN (" + IdText(m_nichtGeloescht) + ")";
    return FuehreBeharrlichAus(sql);
}

CString COnlineAdapter::Anspruch::Bezeichnung(long id) const
{
    CString text;
    if (empfaenger.IsEmpty())
        text.Format("Transaktion %ld", id);
    else
        text = empfaenger + ", " + FormatBetrag(betrag, 2);
    return text;
}

// Tells the user which transfers stay claimed by this adapter, by what the database last said
// of them: no run sends them, no road pays them, and an order bound to one of them elsewhere
// (an invoice sharing one the bank executed) is called paid elsewhere while the claim stays.
// Those whose claims were given back (`freigegeben`) are not told, nor those another road paid
// and the database kept when they are the user's own single transfers: the single-payment page
// removes their records after its run and tells the user when it cannot.
void COnlineAdapter::MeldeGehaltene(CWnd* besitzer, bool freigegeben) const
{
    CString namen[GEHALTEN_ARTEN];
    for (const auto& anspruch : m_ansprueche) {
        const int stand = anspruch.second.stand;
        const bool behalten = m_nichtGeloescht.Find(anspruch.first) != NULL;
        if (behalten ? m_bEigeneOnlineUeberweisungen : (freigegeben || stand == TXN_FEHLT))
            continue;
        const int art = behalten                             ? GEHALTEN_HIER_BEZAHLT
                        : anspruch.second.NichtAusgefuehrt() ? GEHALTEN_NICHT_AUSGEFUEHRT
                        : stand == TXN_AUSGEFUEHRT           ? GEHALTEN_AUSGEFUEHRT
                                                             : GEHALTEN_UNBEKANNT;
        namen[art] += "\n" + anspruch.second.Bezeichnung(anspruch.first);
    }
    const CString text = GehaltenText(namen);
    if (!text.IsEmpty())
        ZvkMessageBox(besitzer, text, ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
}
