// The parts of a collective order.
#include "ZvkSammelDlg.h"
#include "engine/ZvkListenGrid.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkBetrag.h"
#include "../../../resources/Remitto/wizard_overview_ids.h"

IMPLEMENT_DYNAMIC(CZvkSammelDlg, CDialog3d)

BEGIN_MESSAGE_MAP(CZvkSammelDlg, CDialog3d)
END_MESSAGE_MAP()

CZvkSammelDlg::CZvkSammelDlg(CZahlungsVerkehr* zv, CZahlungsSatz* sammel, CWnd* parent)
    : CDialog3d(IDD_ZVK_SAMMEL, parent), m_pZahlungsVerkehr(zv), m_pSammel(sammel)
{
}

void CZvkSammelDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog3d::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ZVK_SAMMEL_INFO, m_strInfo);
}

void CZvkSammelDlg::RichteGridEin()
{
    RichteListenGridEin(m_grid, this, 4);
    for (long spalte = 1; spalte <= 3; ++spalte) {
        m_grid.vSetStringFormat(spalte, SS_ALL, 30, 1);
        m_grid.vSetColWidthInTenthChars(spalte, 110);
    }
    m_grid.vSetVarCol(1);
    m_grid.vSetDoubleFormat(4, SS_ALL, 2, 3);
    m_grid.vSetColWidthInTenthChars(4, 60);
    m_grid.vAllowEdit(SS_ALL, SS_ALL, 0);
    // The head row holds texts in every column, the amount column's too.
    m_grid.vSetStringFormat(4, 0, 30, 1);
    m_grid.vClipIn(1, 0, 4, 0, "Empf\xE4nger\tVerwendung1\tVerwendung2\tBetrag");
}

// One row per open part of the collective order (orders of their own, under key 0, are none);
// the currency of those parts, or BK_UNGUELTIG when they differ (the collective order's when
// there is none). Parts paid already (alone, or in an earlier run) are no longer owed: they are
// counted and summed apart, so that the total is that of the rows listed, as on the overview.
CZvkSammelDlg::Teile CZvkSammelDlg::FuelleTeile(short& waehrung)
{
    Teile teile;
    waehrung = m_pSammel->GetBetragKennung();
    for (POSITION pos = m_pZahlungsVerkehr->GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = m_pZahlungsVerkehr->GetNextZahlung(pos);
        if (!satz->IsSammelTeil() || satz->m_lSammelKey != m_pSammel->m_lSammelKey)
            continue;
        if (satz->m_nStatus == ZVK_STATUS_BEZAHLT) {
            ++teile.bezahlt;
            teile.bezahltSumme += satz->GetBetrag();
            continue;
        }
        const long zeile = ++teile.offen;
        if (zeile == 1)
            waehrung = satz->GetBetragKennung();
        m_grid.vSetMaxRow(zeile);
        m_grid.vSetStringData(1, zeile, satz->m_strName1);
        m_grid.vSetStringData(2, zeile, satz->m_strVerwendung1);
        m_grid.vSetStringData(3, zeile, satz->m_strVerwendung2);
        m_grid.vSetDoubleData(4, zeile, satz->GetBetrag());
    }
    return teile;
}

BOOL CZvkSammelDlg::OnInitDialog()
{
    CDialog3d::OnInitDialog();
    if (m_pZahlungsVerkehr == NULL || m_pSammel == NULL || !m_grid.SubclassDlgItem(IDC_ZVK_SAMMEL_GRID, this))
        return TRUE;
    RichteGridEin();
    short waehrung = 0;
    const Teile teile = FuelleTeile(waehrung);
    double summe = m_pZahlungsVerkehr->AddSammelBetrag(m_pSammel->m_lSammelKey, waehrung);
    if (waehrung == BK_UNGUELTIG)
        m_strInfo = "Sammelzahlungen d\xFCrfen keine unterschiedlichen W\xE4hrungen aufweisen.";
    else
        m_strInfo.Format("Anzahl S\xE4tze:\n%ld\n\nGesamtbetrag:\n%s", teile.offen, (const char*)FormatBetrag(summe, 2));
    if (teile.bezahlt > 0) {
        CString bezahlt;
        bezahlt.Format("\n\nBereits bezahlt:\n%ld %s, %s", teile.bezahlt, teile.bezahlt == 1 ? "Satz" : "S\xE4tze",
                       (const char*)FormatBetrag(teile.bezahltSumme, 2));
        m_strInfo += bezahlt;
    }
    m_grid.vSetCurSel(-1, 1);
    SetWindowText("Sammelzahlung:   " + m_pSammel->m_strName1);
    UpdateData(FALSE);
    return TRUE;
}
