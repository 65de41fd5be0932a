// The orders paid while the wizard runs, carried from one list of the overview to the next.
#include "ZvkBezahlteAuftraege.h"
#include "engine/ZahlungsListe.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/online/OnlineAdapter.h"

#include <cmath>
#include <sstream>

// What the host gave the order that no road or correction of the wizard changes: receiver,
// amount and the host's own keys and dates. How a list groups its orders (collective key and
// flag) is no part of it: an invoice paid inside a collective order is the same invoice when
// the next list holds it alone, or in another collective order.
std::string CZvkBezahlteAuftraege::Stamm(const CZahlungsSatz& satz)
{
    std::ostringstream text;
    const char trenner = '\x1F';
    for (const CString* feld : {&satz.m_strName1, &satz.m_strName2, &satz.m_strHost1, &satz.m_strHost2,
                                &satz.m_strHost3, &satz.m_strHashId, &satz.m_strKundenLiefNr})
        text << (const char*)*feld << trenner;
    for (long zahl : {satz.m_lHost1, satz.m_lHost2, satz.m_lHost3, satz.m_lHost4, satz.m_lHost5, satz.m_lHostNr,
                      (long)satz.m_nWaehrung})
        text << zahl << trenner;
    for (const CDate* datum : {&satz.m_datAuftrag, &satz.m_datHost, &satz.m_datFaellig})
        text << (long)(QV_DATE)*datum << trenner;
    text << std::llround(satz.GetBetrag() * 100) << trenner << std::llround(satz.m_dHostBetrag * 100);
    return text.str();
}

// The order as the host gave it: its stem with purpose and host text. The kind follows the list's
// kind, and the wizard corrects bank connection and text key (hosts store the corrections,
// SetBank): they are left out.
std::string CZvkBezahlteAuftraege::Kennung(const CZahlungsSatz& satz)
{
    return Stamm(satz) + '\x1F' + (const char*)satz.m_strVerwendung1 + '\x1F' + (const char*)satz.m_strVerwendung2 +
           '\x1F' + (const char*)satz.m_strHostText;
}

// An order counts when it is still the one noted when the list was built (its stem is the same).
// A collective order is no invoice of the host's: its parts carry its payment.
void CZvkBezahlteAuftraege::Sammle(CZahlungsVerkehr& zv)
{
    SammleUngewisse(zv);
    m_bezahlt.clear();
    for (POSITION pos = zv.GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = zv.GetNextZahlung(pos);
        auto gebaut = m_gebaut.find(satz);
        if (satz->m_nStatus == ZVK_STATUS_BEZAHLT && !satz->IsSammel() && gebaut != m_gebaut.end() &&
            gebaut->second.stamm == Stamm(*satz))
            m_bezahlt.emplace_back(gebaut->second.kennung, *satz);
    }
    KlaereUngewisse(zv);
    m_gebaut.clear();
}

// The transactions of unknown state: those the list's orders hold (a collective order's for its
// open parts), and those no order of the list before held.
void CZvkBezahlteAuftraege::SammleUngewisse(const CZahlungsListe& liste)
{
    std::vector<Ungewiss> ungewiss;
    for (const Ungewiss& u : m_ungewiss)
        if (u.ohneAuftrag)
            ungewiss.push_back(u);
    auto eintrag = [&ungewiss](const CZahlungsSatz& satz) -> Ungewiss& {
        for (Ungewiss& u : ungewiss)
            if (u.id == satz.m_lOnlineTxnId)
                return u;
        // Whatever list holds it now, it was sent online: executed, it paid its orders online.
        ungewiss.push_back({satz.m_lOnlineTxnId,
                            (char)(satz.IsLastschrift() ? ZA_ONLINE_LASTSCHRIFT : ZA_ONLINE_UEBERWEISUNG), false, {}});
        return ungewiss.back();
    };
    for (POSITION pos = liste.GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = liste.GetNextZahlung(pos);
        if (satz->m_lOnlineTxnId == -1 || satz->m_nStatus == ZVK_STATUS_BEZAHLT)
            continue;
        Ungewiss& u = eintrag(*satz);
        for (POSITION p = liste.GetHeadPosition(); satz->IsSammel() && p != NULL;) {
            const CZahlungsSatz* teil = liste.GetNextZahlung(p);
            if (teil->IsSammelTeil() && teil->m_lSammelKey == satz->m_lSammelKey &&
                teil->m_nStatus != ZVK_STATUS_BEZAHLT)
                u.rechnungen.emplace_back(WieGebaut(*teil), *teil);
        }
        if (!satz->IsSammel())
            u.rechnungen.emplace_back(WieGebaut(*satz), *satz);
    }
    m_ungewiss.swap(ungewiss);
}

// The order's identity as the list was built.
std::string CZvkBezahlteAuftraege::WieGebaut(const CZahlungsSatz& satz) const
{
    auto gebaut = m_gebaut.find(&satz);
    return gebaut != m_gebaut.end() ? gebaut->second.kennung : Kennung(satz);
}

// Asks the transaction database what became of them: the invoices of an executed one are paid,
// one the bank did not execute is forgotten (its record is gone), the others stay.
void CZvkBezahlteAuftraege::KlaereUngewisse(CZahlungsVerkehr& zv)
{
    if (m_ungewiss.empty())
        return;
    COnlineAdapter adapter(&zv);
    adapter.UebernehmeProgrammId();
    for (auto u = m_ungewiss.begin(); u != m_ungewiss.end();) {
        double betrag = 0;
        for (const auto& rechnung : u->rechnungen)
            betrag += rechnung.second.GetBetrag();
        const int zustand = adapter.KlaereGespeicherte(u->id, betrag);
        for (auto& rechnung : u->rechnungen) {
            if (zustand != ZVK_STATUS_BEZAHLT)
                break;
            CZahlungsSatz bezahlt(rechnung.second);
            bezahlt.m_nStatus = ZVK_STATUS_BEZAHLT;
            bezahlt.m_nFehler = 0;
            bezahlt.m_cArtBezahlt = u->art;
            m_bezahlt.emplace_back(rechnung.first, bezahlt);
        }
        u = zustand == ZVK_STATUS_FEHLER ? u + 1 : m_ungewiss.erase(u);
    }
}

// Each invoice of a transaction of unknown state takes its stored transaction in the new list,
// alone or as a part of a collective order: the payment reads its state before it sends it (or
// the collective order).
void CZvkBezahlteAuftraege::UebertrageUngewisse(CZahlungsListe& liste)
{
    for (Ungewiss& u : m_ungewiss) {
        u.ohneAuftrag = true;
        for (const auto& rechnung : u.rechnungen)
            if (GibTransaktion(liste, rechnung.first, u.id))
                u.ohneAuftrag = false;
    }
}

bool CZvkBezahlteAuftraege::GibTransaktion(CZahlungsListe& liste, const std::string& kennung, long id)
{
    for (POSITION pos = liste.GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = liste.GetNextZahlung(pos);
        if (!satz->IsSammel() && satz->m_nStatus != ZVK_STATUS_BEZAHLT && satz->m_lOnlineTxnId == -1 &&
            Kennung(*satz) == kennung) {
            satz->m_lOnlineTxnId = id;
            return true;
        }
    }
    return false;
}

void CZvkBezahlteAuftraege::Uebertrage(CZahlungsListe& liste)
{
    std::vector<bool> verwendet(m_bezahlt.size(), false);
    for (POSITION pos = liste.GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = liste.GetNextZahlung(pos);
        if (!satz->IsSammel())
            MarkiereBezahlt(*satz, Kennung(*satz), verwendet);
    }
    // A paid order the new list does not hold stays in it, as an order of its own outside the
    // new list's collective orders, even when the list is of another kind now.
    for (size_t i = 0; i < m_bezahlt.size(); ++i) {
        if (verwendet[i])
            continue;
        CZahlungsSatz bezahlt(m_bezahlt[i].second);
        bezahlt.m_lSammelKey = 0;
        liste.BehalteBezahlte(bezahlt);
    }
    m_bezahlt.clear();
    UebertrageUngewisse(liste);
}

void CZvkBezahlteAuftraege::Merke(const CZahlungsListe& liste)
{
    m_gebaut.clear();
    for (POSITION pos = liste.GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = liste.GetNextZahlung(pos);
        m_gebaut[satz] = {Stamm(*satz), Kennung(*satz)};
    }
}

// Marks the order paid when a payment of the same order is not yet given to another one.
void CZvkBezahlteAuftraege::MarkiereBezahlt(CZahlungsSatz& satz, const std::string& kennung,
                                            std::vector<bool>& verwendet) const
{
    for (size_t i = 0; i < m_bezahlt.size(); ++i) {
        if (verwendet[i] || m_bezahlt[i].first != kennung)
            continue;
        verwendet[i] = true;
        satz.m_nStatus = ZVK_STATUS_BEZAHLT;
        satz.m_cArtBezahlt = m_bezahlt[i].second.m_cArtBezahlt;
        return;
    }
}

void CZvkBezahlteAuftraege::Vergiss()
{
    m_gebaut.clear();
    m_bezahlt.clear();
    m_ungewiss.clear();
}
