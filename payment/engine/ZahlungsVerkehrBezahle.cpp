// CZahlungsVerkehr::Bezahle: sender checks and the road of each payment kind.
#include "ZahlungsVerkehr.h"
#include "online/OnlineAdapter.h"
#include "StarMoney.h"
#include "ZahlungsSatz.h"
#include "ZvkCheck.h"
#include "ZvkFehler.h"
#include "ZvkResource.h"
#include "../../resources/Remitto/resource.h"

#include <algorithm>

namespace {

bool IstFormularArt(char art)
{
    return art == ZA_SCHECK || art == ZA_UEBERWEISUNG || art == ZA_LASTSCHRIFT || art == ZA_EU_UEBERWEISUNG;
}

short AbsenderIbanFehler(short check)
{
    switch (check) {
    case 0:
        return 0;
    case ZVK_CHK_IBAN_LAND:
        return -100;
    case ZVK_CHK_IBAN_LAENGE:
        return -99;
    case ZVK_CHK_IBAN_LEER:
        return -98;
    default:
        return -101;
    }
}

void ZeigeAbsenderFehler(short fehler, short land, UINT icon)
{
    ZvkMessageBox(ZvkFehlerText(fehler, land), ZvkString(IDS_ZVK_CAPTION), MB_OK | icon);
}

}

// Name, account, (with an EU order) IBAN and bank code of the sender; the first error, or 0.
// An IBAN error of a kind that prints no form is only handed back as a warning.
short CZahlungsVerkehr::PruefeAbsender(bool mitIban, short& warnung) const
{
    warnung = 0;
    if (m_strAbsName.IsEmpty())
        return -50;
    short check = CheckKontoNummer(m_strAbsKonto, m_nCheckFlag, m_nLand);
    if (check != 0)
        return ZvkKontoFehler(check, -54, -52, -53);
    if (mitIban && ContainsZahlungOfKenn(ZVK_TEXTKEY_EU)) {
        short iban = AbsenderIbanFehler(CheckIBAN(m_strAbsIBAN, m_nCheckFlag, m_nLand));
        if (iban != 0 && IstFormularArt(m_cArt))
            return iban;
        warnung = iban;
    }
    if (CheckBLZ(m_lAbsBLZ, m_nCheckFlag, m_nLand) != 0)
        return -51;
    return 0;
}

// Shows a sender error (and sets the fault flag) or a warning; false on an error.
bool CZahlungsVerkehr::MeldeAbsenderFehler(bool mitIban)
{
    short warnung = 0;
    short fehler = PruefeAbsender(mitIban, warnung);
    if (fehler != 0) {
        ZeigeAbsenderFehler(fehler, m_nLand, MB_ICONSTOP);
        SetzeFehler(ZVK_FEHLER_LAUF);
        return false;
    }
    if (warnung != 0)
        ZeigeAbsenderFehler(warnung, m_nLand, MB_ICONWARNING);
    return true;
}

// The sender name of DTAUS and export runs: the name and its second line joined by a blank.
CString CZahlungsVerkehr::LaufAbsenderName() const
{
    return m_strAbsName2.IsEmpty() ? m_strAbsName : m_strAbsName + " " + m_strAbsName2;
}

// An order sent online before keeps its stored transaction until a run has read its state.
// Another road pays it only when the database says the bank did not execute it (the user's
// single transfers stored for later among them); that transaction stays claimed until the road
// has paid, so no online run sends it meanwhile. The fault flag tells of this run, not of an
// earlier one on the same executor.
int CZahlungsVerkehr::Bezahle()
{
    SetzeFehler(ZVK_FEHLER_KEINER);
    if (!MeldeAbsenderFehler(true))
        return 0;
    const bool vorDemLaufAusgefuehrt = !HatBereiteZahlung() && AlleGewaehltenVorDemLaufAusgefuehrt();
    VergissVorDemLaufAusgefuehrte();
    if (vorDemLaufAusgefuehrt)
        return 1;
    if (m_cArt == ZA_ONLINE_UEBERWEISUNG || m_cArt == ZA_ONLINE_LASTSCHRIFT || !HatBereiteMitOnlineTransaktion())
        return BezahleNachArt();
    COnlineAdapter gespeicherte(this);
    gespeicherte.UebernehmeProgrammId();
    try {
        std::vector<const CZahlungsSatz*> bereit;
        for (POSITION pos = GetHeadPosition(); pos != NULL;) {
            const CZahlungsSatz* satz = GetNextZahlung(pos);
            if (satz->ReadyToPay())
                bereit.push_back(satz);
        }
        const std::vector<std::pair<const CZahlungsSatz*, long>> beansprucht =
            HalteOnlineUngeklaerteZurueck(gespeicherte);
        // When the bank had executed every order of the run, nothing is left to pay here and
        // nothing failed.
        const bool alleBezahlt = std::all_of(bereit.begin(), bereit.end(), [](const CZahlungsSatz* satz) {
            return satz->m_nStatus == ZVK_STATUS_BEZAHLT;
        });
        const int ergebnis = alleBezahlt ? 1 : BezahleNachArt();
        // A transaction whose orders this road paid leaves the database before its claim is given
        // back: given back as it was, an online run could send it and pay its orders twice.
        // Another order bound to it (invoices sharing it) is no longer: the bank never executed
        // it, and it is never sent now, so that order is paid like one never sent.
        for (const auto& anspruch : beansprucht)
            if (anspruch.first->m_nStatus == ZVK_STATUS_BEZAHLT) {
                gespeicherte.LoescheBeanspruchte(anspruch.second);
                LoeseOnlineTransaktion(anspruch.second);
            }
        gespeicherte.GibAnspruchFrei();
        return ergebnis;
    } catch (...) {
        gespeicherte.GibAnspruchFrei();
        throw;
    }
}

int CZahlungsVerkehr::BezahleNachArt()
{
    switch (m_cArt) {
    case ZA_SCHECK:
    case ZA_UEBERWEISUNG:
    case ZA_LASTSCHRIFT:
    case ZA_EU_UEBERWEISUNG:
        return BezahlePerScheckOderUeberweisung();
    case ZA_STARMONEY:
    case ZA_LASTSCHRIFT_STARMONEY:
        return BezahlePerOnline();
    case ZA_MONEY:
        return BezahlePerMoney();
    case ZA_LASTSCHRIFT_DTA:
        m_nDtaLastschrift = 1;
        if (m_nLand == LAND_OESTERREICH) {
            MeldeLauf(IDS_ZVK_KEINE_LASTSCHRIFT, MB_OK);
            SetzeFehler(ZVK_FEHLER_LAUF);
            return 0;
        }
        return BezahlePerDTALauf();
    case ZA_DTA:
        m_nDtaLastschrift = 0;
        return BezahlePerDTALauf();
    case ZA_ONLINE_UEBERWEISUNG:
    case ZA_ONLINE_LASTSCHRIFT:
        return BezahleOnlineAdapter();
    default:
        return 0;
    }
}

// The orders the run was given (active and selected; a collective order for its parts) were all
// found executed by the bank when they were stored again before the run (the single-payment
// page's storing finds its own stored transfers executed and marks them paid): they are paid,
// nothing is left to pay and nothing failed. A list of which nothing was selected, one with a
// selected order that is not correct, or one whose orders earlier runs paid keeps the answer of
// a run without a ready order.
bool CZahlungsVerkehr::AlleGewaehltenVorDemLaufAusgefuehrt() const
{
    bool eine = false;
    for (POSITION pos = GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = GetNextZahlung(pos);
        if (!satz->IsZSatzActive() || satz->m_lReady == 0 || satz->IsSammelTeil())
            continue;
        if (satz->m_nStatus != ZVK_STATUS_BEZAHLT || !satz->m_bVorDemLaufAusgefuehrt)
            return false;
        eine = true;
    }
    return eine;
}

// What the storing before the run found counts for that run alone.
void CZahlungsVerkehr::VergissVorDemLaufAusgefuehrte()
{
    for (POSITION pos = GetHeadPosition(); pos != NULL;)
        GetNextZahlung(pos)->m_bVorDemLaufAusgefuehrt = false;
}

bool CZahlungsVerkehr::HatBereiteMitOnlineTransaktion() const
{
    // Most lists carry no stored transaction at all: one pass tells, before the collective
    // orders' parts are looked at.
    bool eine = false;
    for (POSITION pos = GetHeadPosition(); pos != NULL && !eine;)
        eine = GetNextZahlung(pos)->m_lOnlineTxnId != -1;
    for (POSITION pos = eine ? GetHeadPosition() : NULL; pos != NULL;) {
        const CZahlungsSatz* satz = GetNextZahlung(pos);
        if (satz->ReadyToPay() && !OnlineTransaktionenVon(*satz).empty())
            return true;
    }
    return false;
}

// An order whose stored transactions the bank executed, every one, was paid online: it is marked
// paid by the online kind, so that the host learns of it and it is not paid again on this road,
// and so is every other order bound to one of them (an invoice sharing it, selected or not).
// One of which a stored transaction may have been executed (its state cannot be read), or of
// which the bank executed some parts only, is not paid on this road: it stays open, is no longer
// selected, and the user is told. Gives the transactions claimed for the orders this road may
// pay, each with its order.
std::vector<std::pair<const CZahlungsSatz*, long>> CZahlungsVerkehr::HalteOnlineUngeklaerteZurueck(
    COnlineAdapter& gespeicherte)
{
    std::vector<std::pair<const CZahlungsSatz*, long>> beansprucht;
    CString namen;
    for (POSITION pos = GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = GetNextZahlung(pos);
        if (!satz->ReadyToPay())
            continue;
        switch (GespeicherterStand(gespeicherte, *satz)) {
        case ZVK_STATUS_OFFEN:
            for (long id : OnlineTransaktionenVon(*satz))
                beansprucht.emplace_back(satz, id);
            break;
        case ZVK_STATUS_BEZAHLT:
            for (long id : OnlineTransaktionenVon(*satz))
                BezahleDurchOnlineTransaktion(id);
            MarkiereOnlineBezahlt(satz);
            break;
        default:
            satz->m_lReady = 0;
            namen += "\n" + satz->m_strName1;
            break;
        }
    }
    if (!namen.IsEmpty())
        ZvkMessageBox("Die folgenden Auftr\xE4ge wurden online \xFC" "bertragen und sind vielleicht schon ausgef\xFChrt; "
                      "pr\xFC" "fen Sie sie bei Ihrer Bank. Sie werden auf diesem Weg nicht bezahlt:\n" +
                          namen,
                      ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
    return beansprucht;
}

// ZVK_STATUS_OFFEN when the bank executed none of the order's stored transactions (they are
// claimed), ZVK_STATUS_BEZAHLT when it executed every one and they cover the whole order, else
// ZVK_STATUS_FEHLER. A collective order without a transaction of its own also owes its open parts
// that have none (never sent): the bank executed nothing for them.
int CZahlungsVerkehr::GespeicherterStand(COnlineAdapter& gespeicherte, const CZahlungsSatz& satz) const
{
    int offen = satz.IsSammel() && satz.m_lOnlineTxnId == -1 && HatOffenenTeil(satz, false) ? 1 : 0;
    int bezahlt = 0;
    for (long id : OnlineTransaktionenVon(satz)) {
        const int stand = gespeicherte.BeanspruchtFuerAnderenWeg(id);
        if (stand == ZVK_STATUS_FEHLER)
            return ZVK_STATUS_FEHLER;
        (stand == ZVK_STATUS_BEZAHLT ? bezahlt : offen)++;
    }
    if (bezahlt == 0)
        return ZVK_STATUS_OFFEN;
    return offen == 0 ? ZVK_STATUS_BEZAHLT : ZVK_STATUS_FEHLER;
}

void CZahlungsVerkehr::MarkiereVorDemLaufAusgefuehrt(CZahlungsSatz* satz)
{
    MarkiereOnlineBezahlt(satz);
    satz->m_bVorDemLaufAusgefuehrt = true;
}

void CZahlungsVerkehr::MarkiereOnlineBezahlt(CZahlungsSatz* satz)
{
    satz->m_nStatus = ZVK_STATUS_BEZAHLT;
    satz->m_nFehler = 0;
    satz->m_cArtBezahlt = IsZvkLastschrift() ? ZA_ONLINE_LASTSCHRIFT : ZA_ONLINE_UEBERWEISUNG;
    if (satz->IsSammel())
        CopySammelStatus(satz);
}

// The collective orders learn of their parts paid once every order bound to the transaction is
// marked: one whose open parts it paid all (the collective transfer it stood for, stored before)
// is paid with its amount, not reduced part by part to the last one's.
double CZahlungsVerkehr::BezahleDurchOnlineTransaktion(long id)
{
    double betrag = 0;
    std::vector<const CZahlungsSatz*> bezahlt;
    for (POSITION pos = GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = GetNextZahlung(pos);
        if (satz->m_lOnlineTxnId != id)
            continue;
        if (satz->m_nStatus != ZVK_STATUS_BEZAHLT) {
            MarkiereOnlineBezahlt(satz);
            bezahlt.push_back(satz);
        }
        betrag += satz->GetBetrag();
    }
    for (const CZahlungsSatz* satz : bezahlt)
        NimmBezahltenTeilAus(*satz);
    return betrag;
}

int CZahlungsVerkehr::BezahlePerOnline()
{
    SetzeFehler(ZVK_FEHLER_KEINER);
    int ergebnis = gStarMnyBezahle(this);
    SetzeFehler(ergebnis == 1 ? ZVK_FEHLER_KEINER : ZVK_FEHLER_LAUF);
    return ergebnis;
}

// A run without a single active, open order pays nothing: the user is told, and it has failed.
int CZahlungsVerkehr::BezahleOnlineAdapter()
{
    if (!HatBereiteZahlung()) {
        MeldeLauf(IDS_ZVK_KEINE_ZAHLUNGEN, MB_OK);
        SetzeFehler(ZVK_FEHLER_LAUF);
        return 0;
    }
    COnlineAdapter adapter(this);
    adapter.SetTxnDeleteState(m_bTxnLoeschen);
    adapter.UebernehmeProgrammId();
    if (adapter.Bezahle() == 0)
        return 1;
    SetzeFehler(ZVK_FEHLER_LAUF);
    return 0;
}

// A period without bookings is a download like any other: only a failure gives 0.
int CZahlungsVerkehr::GetStatements()
{
    if (!MeldeAbsenderFehler(false))
        return 0;
    COnlineAdapter adapter(this);
    adapter.UebernehmeProgrammId();
    long ergebnis = adapter.GetStatements();
    return ergebnis == 0 || ergebnis == ONLINE_KEINE_UMSAETZE ? 1 : 0;
}
