// The payment proposal's pages.
#include "ZahlungsVorschlagListe.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkBetrag.h"
#include "engine/ZvkResource.h"
#include "../../../resources/Remitto/wizard_overview_ids.h"

namespace {

const COLORREF kKopfGrau = RGB(140, 140, 140);

CString Ohne(CString text, char zeichen)
{
    text.Remove(zeichen);
    return text;
}

// Amounts as the proposal prints them: two decimals, a comma and points between thousands.
CString Betrag(double betrag)
{
    return FormatBetrag(betrag, 2);
}

CString Datum(const CDate& datum)
{
    if (!datum.IstGueltig())
        return CString();
    char text[QV_DATE_STRLEN + 1] = "";
    datum.String(text, QV_DATE_FULLYEAR);
    return text;
}

int Breite(HDC dc, const CString& text)
{
    SIZE groesse = {0, 0};
    ::GetTextExtentPoint32A(dc, text, text.GetLength(), &groesse);
    return groesse.cx;
}

} // namespace

void ZvkPrintText(HDC dc, int x, int y, const CString& text, int h)
{
    RECT rect = {x, y + 2, x + Breite(dc, text), y + h};
    ::DrawTextA(dc, text, text.GetLength(), &rect, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
}

CString ZvkVorschlagArtText(int art)
{
    switch (art) {
    case ZA_ONLINE_UEBERWEISUNG:
    case ZA_ONLINE_LASTSCHRIFT:
        return ZvkString(IDS_ZVK_QVONLINE);
    case ZA_LASTSCHRIFT:
        return "Lastschrift";
    case ZA_EU_UEBERWEISUNG:
        return "EU-\xDC" "berweisung";
    default:
        break;
    }
    int grund = art >= 20 ? art - 20 : (art >= 10 ? art - 10 : art);
    static const char* const kTexte[] = {"Ohne", "Scheck", "\xDC" "berweisung", "DTA", "Online"};
    return grund >= 0 && grund <= 4 ? kTexte[grund] : "Ohne";
}

CZahlungsVorschlagListe::CZahlungsVorschlagListe(const CZahlungsVerkehr& zv, const CString& appName)
    : m_zv(zv), m_dc(NULL), m_hSchrift(NULL), m_hFett(NULL), m_nX(0), m_nGrenze(0), m_nH(50)
{
    CString name = Ohne(appName, ' ');
    name.MakeLower();
    m_bReise = name.Find("viatora") >= 0;
    m_bKurz = m_bReise || name.Find("stipendo") >= 0;
}

CZahlungsVorschlagListe::~CZahlungsVorschlagListe()
{
    if (m_hSchrift != NULL)
        ::DeleteObject(m_hSchrift);
    if (m_hFett != NULL)
        ::DeleteObject(m_hFett);
}

// Page width and limit, fonts, line height and the column positions, from the device.
void CZahlungsVorschlagListe::Vermesse(HDC dc)
{
    const int breite = ::GetDeviceCaps(dc, HORZRES), hoehe = ::GetDeviceCaps(dc, VERTRES);
    m_nX = breite - breite / 10;
    m_nGrenze = hoehe - hoehe / 10;
    LOGFONTA lf = {};
    lf.lfHeight = -MulDiv(8, ::GetDeviceCaps(dc, LOGPIXELSY), 72);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = ANSI_CHARSET;
    lstrcpyA(lf.lfFaceName, "Arial");
    m_hSchrift = ::CreateFontIndirectA(&lf);
    lf.lfWeight = 700;
    m_hFett = ::CreateFontIndirectA(&lf);
    HGDIOBJ alt = ::SelectObject(dc, m_hSchrift);
    TEXTMETRICA tm;
    m_nH = ::GetTextMetricsA(dc, &tm) ? tm.tmHeight : 50;
    ::SelectObject(dc, alt);
    const int u = m_nX / 20, g = 2 * m_nX / 20, zwei = (int)(0.02 * m_nX);
    m_nL = u;
    m_nN = m_nL + g;
    m_nA = m_nN + 5 * m_nX / 20;
    m_nV = m_nA + g;
    m_nF = m_nV + 4 * m_nX / 20;
    m_nO = m_nF + g - zwei;
    m_nZ = m_nO + g + zwei;
    m_nE = m_nZ + g;
    if (m_bKurz) {
        m_nN = m_nL + 1;
        m_nF = m_nZ - 2;
        m_nO = m_nZ - 1;
    }
}

void CZahlungsVorschlagListe::Text(int x, int y, const CString& text)
{
    ZvkPrintText(m_dc, x, y, text, m_nH);
}

void CZahlungsVorschlagListe::Linie(int x1, int y1, int x2, int y2)
{
    ::MoveToEx(m_dc, x1, y1, NULL);
    ::LineTo(m_dc, x2, y2);
}

int CZahlungsVorschlagListe::Zeilen(const CString& text, int breite, CString zeilen[2])
{
    const int platz = breite - Breite(m_dc, "xx");
    CString rest = text;
    int anzahl = 0;
    while (anzahl < 2 && !rest.IsEmpty()) {
        int laenge = rest.GetLength();
        while (laenge > 1 && Breite(m_dc, rest.Left(laenge)) > platz)
            --laenge;
        zeilen[anzahl++] = rest.Left(laenge);
        rest = rest.Mid(laenge);
    }
    return anzahl;
}

bool CZahlungsVorschlagListe::NeueSeite(CZvkDruckSeiten& seiten, bool mitSpalten)
{
    m_dc = seiten.BeginneSeite();
    if (m_dc == NULL)
        return false;
    if (m_hSchrift == NULL)
        Vermesse(m_dc);
    ::SetMapMode(m_dc, MM_TEXT);
    ::SetBkMode(m_dc, TRANSPARENT);
    ::SelectObject(m_dc, m_hSchrift);
    DruckeKopf(mitSpalten);
    return true;
}

void CZahlungsVorschlagListe::DruckeKopf(bool mitSpalten)
{
    const int h = m_nH;
    Text(m_nL, h, m_zv.m_strAbsName + ", " + m_zv.m_strAbsOrt + ", " + m_zv.m_strAbsStrasse + ", " + m_zv.m_strAbsPLZ);
    POSITION pos = m_zv.GetHeadPosition();
    if (pos != NULL) {
        short waehrung = m_zv.GetNextZahlung(pos)->GetBetragKennung();
        if (waehrung == BK_EUR)
            Text(m_nZ, h, "in EUR");
        else if (waehrung == BK_DEM)
            Text(m_nZ, h, "in DM");
    }
    Linie(m_nL, 2 * h + 2, m_nE, 2 * h + 2);
    CDate heute = CDate::AktDatum();
    CString titel;
    titel.Format(m_bReise ? "Quorvel viatora pro Zahlungsvorschlagsliste vom %d. %d. %d"
                          : "Zahlungsvorschlagsliste vom %d. %d. %d",
                 heute.m_bTag, heute.m_bMonat, heute.m_uiJahr);
    RECT titelRect = {0, 3 * h, m_nX, 4 * h};
    ::DrawTextA(m_dc, titel, titel.GetLength(), &titelRect, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    const CString finanzkonto = "Finanzkonto:";
    Text(m_nL, 6 * h, finanzkonto);
    const int rechts = m_nL + Breite(m_dc, finanzkonto) + 50;
    Text(rechts, 6 * h, m_zv.m_strAbsBank);
    CString zeile;
    zeile.Format("Konto-Nr: %s", (const char*)m_zv.m_strAbsKonto);
    Text(rechts, 7 * h, zeile);
    zeile.Format("BLZ: %d", (int)m_zv.m_lAbsBLZ);
    Text(rechts, 8 * h, zeile);
    if (mitSpalten)
        DruckeSpaltenKoepfe();
}

void CZahlungsVorschlagListe::DruckeSpaltenKoepfe()
{
    const int h = m_nH;
    HBRUSH grau = ::CreateSolidBrush(kKopfGrau);
    RECT balken = {m_nL, 10 * h, m_nE, 12 * h};
    ::FillRect(m_dc, &balken, grau);
    ::DeleteObject(grau);
    ::SelectObject(m_dc, m_hFett);
    if (!m_bKurz)
        Text(m_nL, 10 * h, "PK-Nr");
    Text(m_nN, 10 * h, "Name");
    Text(m_nA, 10 * h, "Zahlungsart");
    Text(m_nV, 10 * h, "Bankverbindung");
    if (!m_bKurz) {
        Text(m_nF, 10 * h, "F\xE4llig am");
        Text(m_nO, 10 * h, "Originalbetrag");
    }
    Text(m_nZ, 10 * h, "Zahlbetrag");
    ::SelectObject(m_dc, m_hSchrift);
}

// One order's block from the top given; returns the top of the next block.
int CZahlungsVorschlagListe::DruckeSatz(const CZahlungsSatz& satz, int oben)
{
    const int h = m_nH;
    CString text;
    if (!m_bKurz) {
        text.Format("%d", (int)satz.m_lHost3);
        Text(m_nL, oben, text);
    }
    CString name[2];
    for (int i = 0, n = Zeilen(satz.m_strName1, m_nA - m_nN, name); i < n; ++i)
        Text(m_nN, oben + i * h, name[i]);
    DruckeArt(satz.m_cArt, oben);
    CString bank[2];
    int zeilen = 0;
    const bool eu = satz.m_strTextKey == ZVK_TEXTKEY_EU;
    text.Format("IBAN: %s", (const char*)satz.m_strIBAN);
    for (int i = 0, n = Zeilen(eu ? text : satz.m_strBank, m_nF - m_nV, bank); i < n; ++i)
        Text(m_nV, oben + h * zeilen++, bank[i]);
    if (eu) {
        text.Format("BIC: %s", (const char*)satz.m_strBIC);
        Text(m_nV, oben + h * zeilen++, text);
    } else {
        text.Format("Konto: %s", (const char*)satz.m_strKonto);
        Text(m_nV, oben + h * zeilen++, text);
        text.Format("BLZ: %d", (int)satz.m_lBLZ);
        Text(m_nV, oben + h * zeilen++, text);
    }
    if (!m_bKurz) {
        Text(m_nF, oben, Datum(satz.m_datFaellig));
        Text(m_nO, oben, Betrag(satz.GetBetrag() + satz.m_dAbzug));
    }
    Text(m_nZ, oben, Betrag(satz.GetBetrag()));
    m_summen[satz.GetBetragKennung()] += satz.GetBetrag();
    return oben + h * (zeilen < 2 ? 2 : zeilen);
}

// The kind's text; one wider than its column ("EU-\xDC" "berweisung") goes on two lines after its
// hyphen rather than into the bank connection. Every block has room for two lines.
void CZahlungsVorschlagListe::DruckeArt(int art, int oben)
{
    const CString text = ZvkVorschlagArtText(art);
    const int trennung = text.Find('-');
    if (trennung < 0 || Breite(m_dc, text) < m_nV - m_nA) {
        Text(m_nA, oben, text);
        return;
    }
    Text(m_nA, oben, text.Left(trennung + 1));
    Text(m_nA, oben + m_nH, text.Mid(trennung + 1));
}

// The total block's height below its top: the totals take one line per currency.
int CZahlungsVorschlagListe::Gesamthoehe() const
{
    int waehrungen = m_summen.empty() ? 1 : (int)m_summen.size();
    return (10 + waehrungen - 1) * m_nH;
}

void CZahlungsVorschlagListe::DruckeSumme(int oben)
{
    const int h = m_nH, mehr = Gesamthoehe() - 10 * h;
    ::SelectObject(m_dc, m_hFett);
    Linie(m_nL, oben + 4 * h, m_nE, oben + 4 * h);
    Text(m_nL, oben + 5 * h, "Gesamt Zahlungsbetrag");
    int zeile = 0;
    for (const auto& summe : m_summen)
        Text(m_nZ, oben + (5 + zeile++) * h, Betrag(summe.second) + " " + GetCurrencyString(summe.first));
    const CString freigabe = "Zur Zahlung freigegeben: ";
    Text(m_nL, oben + 9 * h + mehr, freigabe);
    Linie(m_nL + Breite(m_dc, freigabe), oben + 10 * h + mehr, m_nV, oben + 10 * h + mehr);
    ::SelectObject(m_dc, m_hSchrift);
}

bool CZahlungsVorschlagListe::Drucke(CZvkDruckSeiten& seiten)
{
    m_summen.clear();
    if (!NeueSeite(seiten, true))
        return false;
    int oben = 12 * m_nH;
    for (POSITION pos = m_zv.GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = m_zv.GetNextZahlung(pos);
        if (satz->IsSammelTeil())
            continue;
        if (oben >= m_nGrenze - (12 * m_nH + 2)) {
            if (!seiten.BeendeSeite() || !NeueSeite(seiten, true))
                return false;
            oben = 12 * m_nH;
        }
        oben = DruckeSatz(*satz, oben);
    }
    if (oben + Gesamthoehe() >= m_nGrenze) {
        if (!seiten.BeendeSeite() || !NeueSeite(seiten, false))
            return false;
        oben = 10 * m_nH;
    }
    DruckeSumme(oben);
    return seiten.BeendeSeite();
}
