#include "ZvkFormularPageEU.h"
#include "engine/ZahlungsVerkehr.h"
#include "wizard/sheet/ZvkSheet.h"

IMPLEMENT_DYNAMIC(CZvkFormularPageEU, CZvkFormularPage)

BEGIN_MESSAGE_MAP(CZvkFormularPageEU, CZvkFormularPage)
END_MESSAGE_MAP()

CZvkFormularPageEU::CZvkFormularPageEU(CWnd* parent) : CZvkFormularPage(parent), m_cGespeicherteArt(0), m_cGespeicherteLaufArt(0), m_bArtGemerkt(false)
{
}

CZvkFormularPageEU::~CZvkFormularPageEU()
{
}

void CZvkFormularPageEU::SetzeArt(char art, char laufArt)
{
    CZvkSheet* sheet = Sheet();
    if (sheet == NULL)
        return;
    sheet->m_cZahlungsArt = art;
    if (CZahlungsVerkehr* zv = sheet->m_pZahlungsVerkehr)
        zv->SetZahlungsArt(laufArt);
}

// The kinds are kept as they were, the sheet's and the executor's each: a sheet without a kind of
// its own (kind 0) pays by its executor's again when the page is left.
int CZvkFormularPageEU::OnSetActive(int show)
{
    CZvkSheet* sheet = Sheet();
    if (sheet != NULL && !m_bArtGemerkt && sheet->m_cZahlungsArt != ZA_EU_UEBERWEISUNG) {
        m_cGespeicherteArt = sheet->m_cZahlungsArt;
        m_cGespeicherteLaufArt = sheet->m_pZahlungsVerkehr != NULL ? sheet->m_pZahlungsVerkehr->GetZahlungsArt()
                                                                   : m_cGespeicherteArt;
        m_bArtGemerkt = true;
        SetzeArt(ZA_EU_UEBERWEISUNG, ZA_EU_UEBERWEISUNG);
    }
    return CZvkFormularPage::OnSetActive(show);
}

int CZvkFormularPageEU::OnKillActive(int nextPage)
{
    int ergebnis = CZvkFormularPage::OnKillActive(nextPage);
    // A refused move keeps the page active, and with it the EU kind.
    if (ergebnis != 0)
        StelleArtWiederHer();
    return ergebnis;
}

// Cancelling on this page must not leave the EU kind in the sheet's settings.
void CZvkFormularPageEU::OnCancel()
{
    StelleArtWiederHer();
    CZvkFormularPage::OnCancel();
}

void CZvkFormularPageEU::StelleArtWiederHer()
{
    if (m_bArtGemerkt)
        SetzeArt(m_cGespeicherteArt, m_cGespeicherteLaufArt);
    m_bArtGemerkt = false;
}
