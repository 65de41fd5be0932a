// CZahlungsVerkehr: collective orders, which stand for their parts in a run.
#include "ZahlungsVerkehr.h"
#include "ZahlungsSatz.h"
#include "ZvkResource.h"
#include "../../resources/Remitto/resource.h"
#include <vector>

namespace {

bool IstTeilVon(const CZahlungsSatz& satz, long key)
{
    return satz.IsSammelTeil() && satz.m_lSammelKey == key;
}

// A part paid before (alone, or in another collective order of the same run) is no longer owed:
// the collective order stands for its open parts only.
bool IstOffenerTeilVon(const CZahlungsSatz& satz, long key)
{
    return IstTeilVon(satz, key) && satz.m_nStatus != ZVK_STATUS_BEZAHLT;
}

}

int CZahlungsVerkehr::CreateSammelZahlung(CZahlungsSatz* satz, long key)
{
    satz->m_lSammelFlag = 1;
    satz->m_lSammelKey = key;
    satz->SetBetrag(0, satz->GetBetragKennung());
    int flags = satz->m_nCheckFlag;
    satz->SetCheckFlag(CF_NULLBETRAG);
    satz->CheckSatz();
    satz->SetCheckFlag(flags);
    CZahlungsSatz* kopie = new (std::nothrow) CZahlungsSatz(*satz);
    return kopie ? HaengeAn(kopie) : 0;
}

double CZahlungsVerkehr::AddSammelBetrag(long key, short& waehrung)
{
    double summe = 0;
    for (POSITION pos = GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = GetNextZahlung(pos);
        if (!IstOffenerTeilVon(*satz, key))
            continue;
        if (satz->GetBetragKennung() != waehrung) {
            waehrung = BK_UNGUELTIG;
            return 0;
        }
        summe += satz->GetBetrag();
    }
    return summe;
}

void CZahlungsVerkehr::AddSammelBetragAll()
{
    for (POSITION pos = GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = GetNextZahlung(pos);
        if (!satz->IsSammel())
            continue;
        short waehrung = satz->GetBetragKennung();
        double summe = AddSammelBetrag(satz->m_lSammelKey, waehrung);
        if (waehrung == BK_UNGUELTIG) {
            MeldeLauf(IDS_ZVK_SAMMEL_WAEHRUNG, MB_OK);
            return;
        }
        satz->SetBetrag(summe, waehrung);
    }
}

// Every collective order (insert mode 0) whose parts share its currency.
bool CZahlungsVerkehr::SammelWaehrungenEinheitlich()
{
    for (POSITION pos = GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* sammel = GetNextZahlung(pos);
        if (!sammel->IsSammel() || sammel->m_bEinfuegemodus != ZVK_EINFUEGEN_NORMAL)
            continue;
        short waehrung = sammel->GetBetragKennung();
        AddSammelBetrag(sammel->m_lSammelKey, waehrung);
        if (waehrung == BK_UNGUELTIG)
            return false;
    }
    return true;
}

// Appends copies of the parts and then of the collective order with their sum, marking the
// originals; the originals themselves stay as they were until the list is tidied.
int CZahlungsVerkehr::HaengeSammelUndTeileAn(CZahlungsSatz* sammel)
{
    sammel->m_bEinfuegemodus = ZVK_EINFUEGEN_MARKIERT;
    std::vector<CZahlungsSatz*> teile;
    for (POSITION pos = GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* teil = GetNextZahlung(pos);
        if (IstTeilVon(*teil, sammel->m_lSammelKey) && teil->m_bEinfuegemodus == ZVK_EINFUEGEN_NORMAL)
            teile.push_back(teil);
    }
    double summe = 0;
    const CZahlungsSatz* bezahlt = NULL;
    bool offen = false;
    for (CZahlungsSatz* teil : teile) {
        teil->m_bEinfuegemodus = ZVK_EINFUEGEN_MARKIERT;
        if (!InsertZahlung(teil))
            return 0;
        if (teil->m_nStatus == ZVK_STATUS_BEZAHLT) {
            bezahlt = teil;
        } else {
            offen = true;
            summe += teil->GetBetrag();
        }
    }
    CZahlungsSatz summiert(*sammel);
    summiert.SetBetrag(summe, sammel->GetBetragKennung());
    summiert.CheckSatz();
    // With every part paid before, nothing is owed any more.
    if (bezahlt != NULL && !offen) {
        summiert.m_nStatus = ZVK_STATUS_BEZAHLT;
        summiert.m_nFehler = 0;
        summiert.m_cArtBezahlt = bezahlt->m_cArtBezahlt;
    }
    return InsertZahlung(&summiert);
}

// Removes the orders of one insert mode and resets every other mode to 0.
void CZahlungsVerkehr::EntferneEinfuegemodus(BYTE modus)
{
    for (POSITION pos = GetHeadPosition(); pos != NULL;) {
        POSITION aktuell = pos;
        CZahlungsSatz* satz = GetNextZahlung(pos);
        if (satz->m_bEinfuegemodus == modus)
            LoescheZahlung(aktuell);
        else
            satz->m_bEinfuegemodus = ZVK_EINFUEGEN_NORMAL;
    }
}

// Each collective order moves behind its parts at the end of the list, with the sum of its open
// parts as its amount. Every collective order is checked before anything moves, and a failed insertion
// takes back every copy, so a refusal leaves the list as it was.
int CZahlungsVerkehr::ReorganizeSammel()
{
    if (!SammelWaehrungenEinheitlich()) {
        MeldeLauf(IDS_ZVK_SAMMEL_WAEHRUNG, MB_OK);
        return 0;
    }
    for (POSITION pos = GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* sammel = GetNextZahlung(pos);
        if (!sammel->IsSammel() || sammel->m_bEinfuegemodus != ZVK_EINFUEGEN_NORMAL)
            continue;
        if (!HaengeSammelUndTeileAn(sammel)) {
            EntferneEinfuegemodus(ZVK_EINFUEGEN_KOPIE);
            return 0;
        }
    }
    EntferneEinfuegemodus(ZVK_EINFUEGEN_MARKIERT);
    return 1;
}

void CZahlungsVerkehr::CopySammelStatus(CZahlungsSatz* sammel)
{
    for (POSITION pos = GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* teil = GetNextZahlung(pos);
        if (!IstOffenerTeilVon(*teil, sammel->m_lSammelKey))
            continue;
        teil->m_nStatus = sammel->m_nStatus;
        teil->m_nFehler = sammel->m_nFehler;
        teil->m_cArtBezahlt = sammel->m_cArtBezahlt;
    }
}

bool CZahlungsVerkehr::HatOffenenTeil(const CZahlungsSatz& sammel, bool mitOnlineTransaktion) const
{
    for (POSITION pos = GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* teil = GetNextZahlung(pos);
        if (IstOffenerTeilVon(*teil, sammel.m_lSammelKey) && (teil->m_lOnlineTxnId != -1) == mitOnlineTransaktion)
            return true;
    }
    return false;
}

// A part paid apart from its collective order (by the bank's execution of a stored transaction it
// shares with an order outside it) is no longer owed by it: the open collective order stands for
// its open parts only, and is paid by the part's kind once none is left. With its amount as built
// it would pay the part a second time.
void CZahlungsVerkehr::NimmBezahltenTeilAus(const CZahlungsSatz& teil)
{
    for (POSITION pos = GetHeadPosition(); teil.IsSammelTeil() && pos != NULL;) {
        CZahlungsSatz* sammel = GetNextZahlung(pos);
        if (!sammel->IsSammel() || sammel->m_lSammelKey != teil.m_lSammelKey || sammel->m_nStatus == ZVK_STATUS_BEZAHLT)
            continue;
        if (HatOffenenTeil(*sammel, false) || HatOffenenTeil(*sammel, true)) {
            short waehrung = sammel->GetBetragKennung();
            const double summe = AddSammelBetrag(sammel->m_lSammelKey, waehrung);
            if (waehrung != BK_UNGUELTIG)
                sammel->SetBetrag(summe, waehrung);
        } else {
            sammel->m_nStatus = ZVK_STATUS_BEZAHLT;
            sammel->m_nFehler = 0;
            sammel->m_cArtBezahlt = teil.m_cArtBezahlt;
        }
    }
}

void CZahlungsVerkehr::LoeseOnlineTransaktion(long id, const CZahlungsSatz* behaelt)
{
    for (POSITION pos = GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = GetNextZahlung(pos);
        if (satz != behaelt && satz->m_lOnlineTxnId == id && satz->m_nStatus != ZVK_STATUS_BEZAHLT)
            satz->m_lOnlineTxnId = -1;
    }
}

std::vector<long> CZahlungsVerkehr::OnlineTransaktionenVon(const CZahlungsSatz& satz) const
{
    std::vector<long> ids;
    if (satz.m_lOnlineTxnId != -1)
        ids.push_back(satz.m_lOnlineTxnId);
    for (POSITION pos = GetHeadPosition(); satz.IsSammel() && pos != NULL;) {
        const CZahlungsSatz* teil = GetNextZahlung(pos);
        if (IstOffenerTeilVon(*teil, satz.m_lSammelKey) && teil->m_lOnlineTxnId != -1)
            ids.push_back(teil->m_lOnlineTxnId);
    }
    return ids;
}
