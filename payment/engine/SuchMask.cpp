#include "SuchMask.h"
#include "ZahlungsSatz.h"

CSuchMask::CSuchMask(short vergleich, short schluessel, CString text)
    : m_strText(text), m_nVergleich(vergleich), m_nSchluessel(schluessel)
{
}

bool CSuchMask::Ersetzt(CZahlungsSatz& kandidat, CZahlungsSatz& bester) const
{
    switch (m_nSchluessel) {
    case ZVK_SUCH_DATUM:
        return VergleicheZahl(static_cast<QV_DATE>(kandidat.m_datAuftrag), static_cast<QV_DATE>(bester.m_datAuftrag));
    case ZVK_SUCH_VERWENDUNG:
        return VergleicheText(kandidat.m_strVerwendung1, bester.m_strVerwendung1);
    case ZVK_SUCH_BETRAG:
        return VergleicheZahl(kandidat.m_dBetrag, bester.m_dBetrag);
    case ZVK_SUCH_NAME:
        return VergleicheText(kandidat.m_strName1, bester.m_strName1);
    case ZVK_SUCH_WAEHRUNG:
        return VergleicheZahl(kandidat.m_nWaehrung, bester.m_nWaehrung);
    default:
        return false;
    }
}

bool CSuchMask::VergleicheZahl(double kandidat, double bester) const
{
    switch (m_nVergleich) {
    case ZVK_VGL_GROESSER_GLEICH:
    case ZVK_VGL_NICHT_VOR:
        return kandidat >= bester;
    case ZVK_VGL_KLEINER_GLEICH:
    case ZVK_VGL_NICHT_NACH:
        return kandidat <= bester;
    case ZVK_VGL_GLEICH:
        return kandidat == bester;
    default:
        return false;
    }
}

bool CSuchMask::VergleicheText(CString& kandidat, CString& bester) const
{
    kandidat.MakeUpper();
    bester.MakeUpper();
    switch (m_nVergleich) {
    case ZVK_VGL_GLEICH:
        return kandidat.CompareNoCase(bester) == 0;
    case ZVK_VGL_ENTHAELT:
        return kandidat.Find(bester) >= 0;
    case ZVK_VGL_NICHT_VOR:
        return kandidat.CompareNoCase(bester) >= 0;
    case ZVK_VGL_NICHT_NACH:
        return kandidat.CompareNoCase(bester) <= 0;
    default:
        return false;
    }
}
