// The orders paid while the wizard runs, carried from one list of the overview to the next.
#include "ZvkBezahlteAuftraege.h"
#include "engine/ZahlungsListe.h"
#include "engine/ZahlungsSatz.h"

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
void CZvkBezahlteAuftraege::Sammle(const CZahlungsListe& liste)
{
    m_bezahlt.clear();
    for (POSITION pos = liste.GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = liste.GetNextZahlung(pos);
        auto gebaut = m_gebaut.find(satz);
        if (satz->m_nStatus == ZVK_STATUS_BEZAHLT && !satz->IsSammel() && gebaut != m_gebaut.end() &&
            gebaut->second.stamm == Stamm(*satz))
            m_bezahlt.emplace_back(gebaut->second.kennung, *satz);
    }
    m_gebaut.clear();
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
}
