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

// How often the give-back of the claims is tried before the user is told that they stay.
const int kFreigabeVersuche = 3;

long long Cent(double betrag)
{
    return std::llround(std::fabs(betrag) * 100);
}

} // namespace

// Claims the stored transaction for this adapter in one statement of the database (the check
// and the claim are one unit of work there), unless another run holds it, and reads it: its
// state when it is this adapter's now (TXN_OFFEN, TXN_ABGELEHNT, TXN_AUSGEFUEHRT), TXN_VERGEBEN
// when another run holds it, TXN_FEHLT when the database no longer holds it, TXN_UNBEKANNT when
// it cannot be read. A claim lasts until GibAnspruchFrei. A DBState that is no run's mark (one
// another program left, a text or a fraction among them) is free: held for good, the transfer
// would never be paid.
int COnlineAdapter::Beanspruche(long id)
{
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
    return fremd == TXN_UNBEKANNT || fremd == TXN_FEHLT ? fremd : TXN_VERGEBEN;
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
    if (m_pTxnDB && !EntferneBeanspruchte(id))
        m_nichtGeloescht.AddTail(id);
}

// Removes the stored transaction if this adapter claims it; false when the database refuses.
bool COnlineAdapter::EntferneBeanspruchte(long id)
{
    CString sql;
    sql.Format("DELETE FROM T_Transaction WHERE %s AND DBState = %ld", (const char*)EinAuftrag(id), m_lAnspruch);
    if (FAILED(m_pTxnDB->ExecuteSql(_bstr_t((const char*)sql))))
        return false;
    m_ansprueche.erase(id);
    return true;
}

// What a run stored and sent has its state by now. A give-back the database refuses is tried
// again: left unnoticed, the transfers stay held for good, and every later payment calls them
// paid elsewhere.
void COnlineAdapter::GibAnspruchFrei(CWnd* besitzer)
{
    if (!m_pTxnDB)
        return;
    if (!GibAnspruchFreiAnDatenbank())
        MeldeGehaltene(besitzer);
    m_ansprueche.clear();
}

bool COnlineAdapter::GibAnspruchFreiAnDatenbank()
{
    CString sql;
    sql.Format("UPDATE T_Transaction SET DBState=0 WHERE %s AND DBState = %ld", (const char*)SenderBedingung(),
               m_lAnspruch);
    if (!m_nichtGeloescht.IsEmpty())
        sql += " AND TxnId NOT IN (" + IdText(m_nichtGeloescht) + ")";
    for (int versuch = 0; versuch < kFreigabeVersuche; ++versuch)
        if (SUCCEEDED(m_pTxnDB->ExecuteSql(_bstr_t((const char*)sql))))
            return true;
    return false;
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
void COnlineAdapter::MeldeGehaltene(CWnd* besitzer) const
{
    static const char* const kStand[] = {
        "Von der Bank nicht ausgef\xFChrt", "Von der Bank ausgef\xFChrt",
        "Nicht bekannt, ob die Bank sie ausgef\xFChrt hat; pr\xFC" "fen Sie sie bei Ihrer Bank"};
    CString namen[3];
    for (const auto& anspruch : m_ansprueche) {
        const int stand = anspruch.second.stand;
        if (stand == TXN_FEHLT || m_nichtGeloescht.Find(anspruch.first) != NULL)
            continue;
        const int art = anspruch.second.NichtAusgefuehrt() ? 0 : stand == TXN_AUSGEFUEHRT ? 1 : 2;
        namen[art] += "\n" + anspruch.second.Bezeichnung(anspruch.first);
    }
    CString text;
    for (int art = 0; art < 3; ++art)
        if (!namen[art].IsEmpty())
            text += CString("\n\n") + kStand[art] + ":" + namen[art];
    if (text.IsEmpty())
        return;
    ZvkMessageBox(besitzer,
                  "Die Datenbank konnte die Vormerkung der folgenden \xDC" "berweisungen f\xFCr diese Zahlung nicht "
                  "aufheben. Solange sie bleibt, wird keine von ihnen gesendet oder bezahlt, und jede weitere "
                  "Zahlung meldet sie als an anderer Stelle bezahlt." + text,
                  ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
}
