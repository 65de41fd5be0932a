// Closing the wizard on the entry page: every payment checked and stored, the list dialog for
// two or more, the executor's list filled and the run started; paid payments are not offered
// again.
#include "ZvkEinzelPage.h"
#include "EinzelListDlg.h"
#include "ZvkEinzelZahlung.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/online/OnlineAdapter.h"
#include "wizard/sheet/ZvkSheet.h"
#include "../../../resources/Remitto/einzel_ids.h"

namespace {

bool IstOnline(char art)
{
    return art == ZA_ONLINE_UEBERWEISUNG || art == ZA_ONLINE_LASTSCHRIFT;
}

} // namespace

int CZvkEinzelPage::ZaehleZahlungen() const
{
    int anzahl = 0;
    for (POSITION pos = m_zahlungen.GetHeadPosition(); pos != NULL;)
        anzahl += !ZvkIstLeereZahlung(*static_cast<CZahlungsSatz*>(m_zahlungen.GetNext(pos)));
    return anzahl;
}

// Checks every payment with content; the first faulty one is shown with its field focused.
bool CZvkEinzelPage::PruefeAlle()
{
    POSITION gezeigt = m_aktuell;
    for (POSITION pos = m_zahlungen.GetHeadPosition(); pos != NULL;) {
        m_aktuell = pos;
        CZahlungsSatz* satz = static_cast<CZahlungsSatz*>(m_zahlungen.GetNext(pos));
        if (ZvkIstLeereZahlung(*satz) || PruefeZahlung())
            continue;
        WaehleTab(satz);
        LadeZahlung();
        return false;
    }
    m_aktuell = gezeigt;
    return true;
}

void CZvkEinzelPage::OnProcessClose()
{
    if (!UpdateData(TRUE) || !PruefeAlle())
        return;
    CZahlungsVerkehr* zv = Verkehr();
    if (zv != NULL && !BereiteLaufVor(*zv))
        return;
    if (CZvkSheet* sheet = Sheet()) {
        COnlineEigeneUeberweisungen eigene;
        sheet->OnUeberweisen();
    }
    if (zv != NULL) {
        EntferneBezahlte(*zv);
        zv->LoescheZahlungen();
    }
}

// Stores the payments, lets the list dialog decide for two or more and fills the executor's
// list; false when the page stays without a run.
bool CZvkEinzelPage::BereiteLaufVor(CZahlungsVerkehr& zv)
{
    int anzahl = ZaehleZahlungen();
    if (anzahl >= 1 && !OnKillActive())
        return false;
    // Nothing left to store, but a payment emptied by the user still leaves the database.
    if (anzahl == 0 && !LoescheGeleerte())
        return false;
    if (anzahl >= 2 && !FrageListe(zv))
        return false;
    if (anzahl == 1)
        COnlineAdapter(ZvkProgrammId()).SetSingleTransactionMode(true);
    // The payments carry the kind the run pays them by (the sheet's, else the executor's): the
    // executor's list may still hold another kind the host built it with and would refuse them.
    if (Sheet() != NULL)
        zv.SetZahlungsArt(ZahlungsArt());
    zv.LoescheZahlungen();
    for (POSITION pos = m_zahlungen.GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = static_cast<CZahlungsSatz*>(m_zahlungen.GetNext(pos));
        if (ZvkIstLeereZahlung(*satz))
            continue;
        // Without the list nothing was ticked: the one payment the user sees is paid.
        if (anzahl == 1)
            satz->ActivateZSatz(true);
        if (!zv.InsertZahlung(satz)) {
            CString text;
            text.Format("Die Zahlung an \"%s\" konnte nicht in den Zahlungslauf \xFC" "bernommen werden.",
                        (const char*)satz->m_strName1);
            ZvkFrage(this, text, MB_OK | MB_ICONSTOP);
            zv.LoescheZahlungen();
            return false;
        }
    }
    return true;
}

// The list dialog over the payments; true when the user chose to pay.
bool CZvkEinzelPage::FrageListe(CZahlungsVerkehr& zv)
{
    INT_PTR vorher = m_zahlungen.GetCount();
    CEinzelListDlg liste(&zv, this);
    liste.m_pZahlungen = &m_zahlungen;
    liste.m_pSheet = Sheet();
    liste.m_pTab = &m_tab;
    INT_PTR ergebnis = liste.DoModal();
    if (m_hWnd == NULL)
        return false;
    Invalidate();
    if (m_zahlungen.GetCount() != vorher) {
        if (m_zahlungen.IsEmpty()) {
            m_aktuell = NULL;
            NeueZahlung();
            AktualisiereSchalter();
            return false;
        }
        ZeigeErste();
    }
    switch (ergebnis) {
    case IDCANCEL:
        if (m_tab.GetItemCount() == 1)
            m_tab.SetCurSel(0);
        Fokus(IDC_ZVK_EIN_NAME, false);
        return false;
    case ZVK_ELISTE_BEARBEITEN:
        if (liste.m_pGewaehlt != NULL)
            ZeigeZahlung(liste.m_pGewaehlt);
        Fokus(IDC_ZVK_EIN_NAME, true);
        return false;
    case ZVK_ELISTE_NEU:
        OnSpeichernNeu();
        return false;
    default:
        return true;
    }
}

// Payments the run paid leave the page and, unless the online run settled them itself, the
// database, so that they are never offered (and paid) again; one the database keeps stays on
// the page, and the user is told.
void CZvkEinzelPage::EntferneBezahlte(CZahlungsVerkehr& zv)
{
    bool online = IstOnline(zv.GetZahlungsArt());
    for (POSITION pos = zv.GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* bezahlt = zv.GetNextZahlung(pos);
        if (bezahlt->m_nStatus != ZVK_STATUS_BEZAHLT || bezahlt->m_lOnlineTxnId == -1)
            continue;
        if (!online &&
            !ZvkLoescheGespeicherte(*bezahlt, "in der Datenbank und wird wieder angeboten, obwohl sie bezahlt ist",
                                    this))
            continue;
        for (POSITION eigene = m_zahlungen.GetHeadPosition(); eigene != NULL;) {
            CZahlungsSatz* satz = static_cast<CZahlungsSatz*>(m_zahlungen.GetNext(eigene));
            if (satz->m_lOnlineTxnId == bezahlt->m_lOnlineTxnId) {
                EntferneZahlung(satz);
                break;
            }
        }
    }
    if (m_hWnd == NULL)
        return;
    if (m_zahlungen.IsEmpty())
        NeueZahlung();
    else if (m_aktuell == NULL)
        ZeigeErste();
}
