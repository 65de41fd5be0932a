// The orders paid while the wizard runs, carried from one list of the overview to the next.
#include "ZvkBezahlteAuftraege.h"
#include "engine/ZahlungsListe.h"
#include "engine/ZahlungsSatz.h"

#include <cmath>
#include <sstream>

// What the host gave the order that no road or correction of the wizard changes: receiver,
// amount and the host's own keys and dates.
std::string CZvkBezahlteAuftraege::Stamm(const CZahlungsSatz& satz)
{
    std::ostringstream text;
    const char trenner = '\x1F';
    for (const CString* feld : {&satz.m_strName1, &satz.m_strName2, &satz.m_strHost1, &satz.m_strHost2,
                                &satz.m_strHost3, &satz.m_strHashId, &satz.m_strKundenLiefNr})
        text << (const char*)*feld << trenner;
    for (long zahl : {satz.m_lHost1, satz.m_lHost2, satz.m_lHost3, satz.m_lHost4, satz.m_lHost5, satz.m_lHostNr,
                      satz.m_lSammelKey, satz.m_lSammelFlag, (long)satz.m_nWaehrung})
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
void CZvkBezahlteAuftraege::Sammle(const CZahlungsListe& liste)
{
    m_bezahlt.clear();
    for (POSITION pos = liste.GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = liste.GetNextZahlung(pos);
        auto gebaut = m_gebaut.find(satz);
        if (satz->m_nStatus == ZVK_STATUS_BEZAHLT && gebaut != m_gebaut.end() && gebaut->second.stamm == Stamm(*satz))
            m_bezahlt.emplace_back(gebaut->second.kennung, *satz);
    }
    m_gebaut.clear();
}

void CZvkBezahlteAuftraege::Uebertrage(CZahlungsListe& liste)
{
    m_gebaut.clear();
    std::vector<bool> verwendet(m_bezahlt.size(), false);
    for (POSITION pos = liste.GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = liste.GetNextZahlung(pos);
        Gebaut gebaut = {Stamm(*satz), Kennung(*satz)};
        MarkiereBezahlt(*satz, gebaut.kennung, verwendet);
        m_gebaut[satz] = gebaut;
    }
    // A paid collective order is known to the host by its paid parts; they stay as orders of
    // their own, outside the new list's collective orders.
    for (size_t i = 0; i < m_bezahlt.size(); ++i) {
        if (verwendet[i] || m_bezahlt[i].second.IsSammel())
            continue;
        CZahlungsSatz bezahlt(m_bezahlt[i].second);
        bezahlt.m_lSammelKey = 0;
        bezahlt.m_bEinfuegemodus = ZVK_EINFUEGEN_UNGEPRUEFT;
        if (liste.InsertZahlung(&bezahlt))
            m_gebaut[static_cast<const CZahlungsSatz*>(liste.m_zahlungen.GetTail())] = {Stamm(bezahlt),
                                                                                         m_bezahlt[i].first};
    }
    m_bezahlt.clear();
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
