// The entry page's buttons, tabs and fields.
#include "ZvkEinzelPage.h"
#include "ZvkEinzelZahlung.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZvkResource.h"
#include "wizard/sheet/ZvkSheet.h"
#include "../../../resources/Remitto/einzel_ids.h"
#include "../../../resources/Remitto/resource.h"
#include <cmath>

namespace {

CZahlungsSatz* TabZahlung(CTabCtrl& tab, int index)
{
    TCITEM item = {};
    item.mask = TCIF_PARAM;
    return index >= 0 && tab.GetItem(index, &item) ? reinterpret_cast<CZahlungsSatz*>(item.lParam) : NULL;
}

} // namespace

void CZvkEinzelPage::SetzeTabText(int index, const CString& text)
{
    TCITEM tab = {};
    tab.mask = TCIF_TEXT;
    CString anzeige = text.IsEmpty() ? CString("Neu") : text;
    // The tab control takes "&" as an accelerator mark: a receiver "Meier & Co" keeps it.
    anzeige.Replace("&", "&&");
    tab.pszText = const_cast<char*>((const char*)anzeige);
    m_tab.SendMessage(TCM_SETITEMA, index, (LPARAM)&tab);
}

void CZvkEinzelPage::WaehleTab(CZahlungsSatz* satz)
{
    for (int i = 0; i < m_tab.GetItemCount(); ++i)
        if (TabZahlung(m_tab, i) == satz) {
            m_tab.SetCurSel(i);
            return;
        }
}

void CZvkEinzelPage::ZeigeZahlung(CZahlungsSatz* satz)
{
    POSITION pos = m_zahlungen.Find(satz);
    if (pos == NULL)
        return;
    m_aktuell = pos;
    AktualisiereSchalter();
    LadeZahlung();
    WaehleTab(satz);
}

void CZvkEinzelPage::ZeigeErste()
{
    m_aktuell = m_zahlungen.GetHeadPosition();
    if (m_tab.m_hWnd != NULL)
        m_tab.SetCurSel(0);
    LadeZahlung();
    AktualisiereSchalter();
}

bool CZvkEinzelPage::PruefeEingabeVollstaendig() const
{
    if (m_strName.IsEmpty() || m_strAbsKonto.IsEmpty() || std::fabs(m_dBetrag) < 0.0001)
        return false;
    if (m_bEU)
        return !m_strIBAN.IsEmpty() && !m_strBIC.IsEmpty();
    return !m_strBLZ.IsEmpty() && !m_strKonto.IsEmpty();
}

void CZvkEinzelPage::AktiviereWeiter()
{
    CZvkSheet* sheet = Sheet();
    if (sheet != NULL && sheet->m_hWnd != NULL)
        if (CWnd* weiter = sheet->GetDlgItem(IDC_QV_FORWARD))
            weiter->EnableWindow(TRUE);
}

void CZvkEinzelPage::AktualisiereSchalter()
{
    CZvkSheet* sheet = Sheet();
    if (sheet != NULL && sheet->m_hWnd != NULL && sheet->GetActivePage() == this) {
        bool vollstaendig = PruefeEingabeVollstaendig();
        if (CWnd* neu = GetDlgItem(IDC_ZVK_EIN_SPEICHERN_NEU))
            neu->EnableWindow(vollstaendig);
        if (CWnd* weiter = sheet->GetDlgItem(IDC_QV_FORWARD))
            weiter->EnableWindow(vollstaendig || m_zahlungen.GetCount() != 1);
    }
    if (CWnd* spin = GetDlgItem(IDC_ZVK_EIN_SPIN))
        spin->EnableWindow(m_zahlungen.GetCount() > 1);
    CZahlungsSatz* satz = GetAktuelle();
    if (CWnd* loeschen = GetDlgItem(IDC_ZVK_EIN_LOESCHEN))
        loeschen->EnableWindow(satz != NULL && !satz->m_strName1.IsEmpty());
}

void CZvkEinzelPage::AktualisiereTitel()
{
    CWnd* sheet = GetSheet();
    if (sheet == NULL || sheet->m_hWnd == NULL || m_aktuell == NULL)
        return;
    int nummer = 1;
    for (POSITION pos = m_zahlungen.GetHeadPosition(); pos != NULL && pos != m_aktuell; m_zahlungen.GetNext(pos))
        ++nummer;
    CString zusatz;
    zusatz.Format(IstLastschrift() ? "    (%d. Lastschrift von insgesamt %d)" : "    (%d. Zahlung von insgesamt %d)",
                  nummer, (int)m_zahlungen.GetCount());
    sheet->SetWindowText(m_strSheetTitel + zusatz);
}

void CZvkEinzelPage::Fokus(UINT id, bool markieren)
{
    CWnd* feld = GetDlgItem(id);
    if (feld == NULL)
        return;
    feld->SetFocus();
    if (markieren)
        feld->PostMessage(EM_SETSEL, 0, -1);
}

void CZvkEinzelPage::OnFeldChange()
{
    if (m_bZeigt)
        return;
    m_bGeaendert = 1;
    UpdateData(TRUE);
}

void CZvkEinzelPage::OnZweck1Change()
{
    if (m_bZeigt)
        return;
    OnFeldChange();
    DWORD anfang = 0, ende = 0;
    SendDlgItemMessage(IDC_ZVK_EIN_ZWECK1, EM_GETSEL, (WPARAM)&anfang, (LPARAM)&ende);
    if (m_strZweck1.GetLength() > 26 && anfang == ende && anfang == 27)
        Fokus(IDC_ZVK_EIN_ZWECK2, false);
}

void CZvkEinzelPage::OnEU()
{
    m_bGeaendert = 1;
    UpdateData(TRUE);
    SetzeBeschriftung();
    Fokus(IDC_ZVK_EIN_NAME, false);
}

void CZvkEinzelPage::OnNameKillFocus()
{
    UpdateData(TRUE);
    int index = m_tab.GetCurSel();
    if (index >= 0)
        SetzeTabText(index, m_strName);
}

void CZvkEinzelPage::OnTabSelChange(NMHDR*, LRESULT* result)
{
    *result = 0;
    CZahlungsSatz* satz = TabZahlung(m_tab, m_tab.GetCurSel());
    POSITION pos = satz != NULL ? m_zahlungen.Find(satz) : NULL;
    if (pos != NULL) {
        UpdateData(TRUE);
        m_aktuell = pos;
        LadeZahlung();
    }
    AktualisiereSchalter();
}

void CZvkEinzelPage::OnSpinDelta(NMHDR* hdr, LRESULT* result)
{
    *result = 0;
    if (m_aktuell == NULL)
        return;
    const NMUPDOWN* schritt = reinterpret_cast<const NMUPDOWN*>(hdr);
    POSITION pos = m_aktuell;
    if (schritt->iDelta <= 0) {
        m_zahlungen.GetPrev(pos);
        m_aktuell = pos != NULL ? pos : m_zahlungen.GetTailPosition();
    } else {
        m_zahlungen.GetNext(pos);
        m_aktuell = pos != NULL ? pos : m_zahlungen.GetHeadPosition();
    }
    AktualisiereSchalter();
    LadeZahlung();
    WaehleTab(GetAktuelle());
}

void CZvkEinzelPage::OnSpeichernNeu()
{
    UpdateData(TRUE);
    if (!PruefeZahlung())
        return;
    CZahlungsSatz* leer = NULL;
    for (POSITION pos = m_zahlungen.GetHeadPosition(); pos != NULL && leer == NULL;) {
        CZahlungsSatz* satz = static_cast<CZahlungsSatz*>(m_zahlungen.GetNext(pos));
        if (ZvkIstLeereZahlung(*satz))
            leer = satz;
    }
    if (leer != NULL) {
        ZeigeZahlung(leer);
    } else {
        AktiviereWeiter();
        AktualisiereSchalter();
        NeueZahlung();
    }
    Fokus(IDC_ZVK_EIN_NAME, false);
}

void CZvkEinzelPage::EntferneZahlung(CZahlungsSatz* satz)
{
    for (int i = m_tab.m_hWnd != NULL ? m_tab.GetItemCount() - 1 : -1; i >= 0; --i)
        if (TabZahlung(m_tab, i) == satz)
            m_tab.DeleteItem(i);
    POSITION pos = m_zahlungen.Find(satz);
    if (pos == m_aktuell)
        m_aktuell = NULL;
    if (pos != NULL)
        m_zahlungen.RemoveAt(pos);
    delete satz;
}

void CZvkEinzelPage::OnLoeschen()
{
    CZahlungsSatz* satz = GetAktuelle();
    if (satz == NULL || satz->m_cArt == ZA_KEINE)
        return;
    HWND vorher = ::GetFocus();
    int antwort =
        ZvkFrage(this, "Wollen Sie die aktuelle Zahlung wirklich l\xF6schen ?", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    Invalidate();
    if (antwort != IDYES) {
        ::SetFocus(vorher);
        return;
    }
    if (!ZvkLoescheGespeicherte(*satz, "auf dieser Seite erhalten", this)) {
        ::SetFocus(vorher);
        return;
    }
    EntferneZahlung(satz);
    if (!m_zahlungen.IsEmpty()) {
        ZeigeErste();
    } else {
        NeueZahlung();
        AktualisiereSchalter();
    }
    Fokus(IDC_ZVK_EIN_NAME, false);
}
