// CZahlungsVerkehr: the DTAUS run, one file per currency.
#include "ZahlungsVerkehr.h"
#include "ZvkEinstellungen.h"
#include "ZahlungsSatz.h"
#include "ZvkBetrag.h"
#include "ZvkResource.h"
#include "../../resources/Remitto/resource.h"
#include <vector>

namespace {

bool IstDM(short waehrung)
{
    return waehrung == BK_DEM || waehrung == 0;
}

// A ready order that belongs into the file of the currency (every ready order for a mixed file).
bool GehoertInDatei(const CZahlungsSatz& satz, short waehrung)
{
    if (!satz.ReadyToPay())
        return false;
    if (waehrung == BK_GEMISCHT)
        return true;
    return IstDM(waehrung) ? IstDM(satz.GetBetragKennung()) : satz.GetBetragKennung() == waehrung;
}

// Whether an order of the currency's file has an amount: orders of amount 0 alone make no file.
bool HatBetragIn(const CZahlungsListe& liste, short waehrung)
{
    for (POSITION pos = liste.GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz& satz = *liste.GetNextZahlung(pos);
        if (GehoertInDatei(satz, waehrung) && satz.GetBetrag() != 0)
            return true;
    }
    return false;
}

bool EnthaeltPfad(const CStringList& pfade, const CString& pfad)
{
    for (POSITION pos = pfade.GetHeadPosition(); pos != NULL;)
        if (pfade.GetNext(pos).CompareNoCase(pfad) == 0)
            return true;
    return false;
}

CString FormatText(UINT id, LPCTSTR const* werte, int anzahl)
{
    CString text;
    AfxFormatStrings(text, ZvkString(id), werte, anzahl);
    return text;
}

}

void CZahlungsVerkehr::Markiere(CZahlungsSatz* satz, short status, short fehler)
{
    satz->m_nStatus = status;
    satz->m_nFehler = fehler;
    satz->m_cArtBezahlt = satz->m_cArt;
    if (satz->IsSammel())
        CopySammelStatus(satz);
}

int CZahlungsVerkehr::BezahlePerDTALauf()
{
    return InTeilen([this] { return DtaDateien(); });
}

// The paths and slips of the run's files: a slot whose file this run did not write holds none
// (not that of an earlier run's file).
int CZahlungsVerkehr::DtaDateien()
{
    m_nDtaDateien = 1;
    m_nDtaDateiImLauf = 0;
    m_strDtaPfad[0].Empty();
    m_strDtaPfad[1].Empty();
    memset(m_begleitzettel, 0, sizeof m_begleitzettel);
    short dem = 0, eur = 0, ats = 0;
    if (!GetCurrencyCnt(dem, eur, ats)) {
        MeldeLauf(IDS_ZVK_DTA_WAEHRUNG, MB_OK | MB_ICONSTOP);
        SetzeFehler(ZVK_FEHLER_LAUF);
        return 0;
    }
    if (dem + eur + ats == 0) {
        MeldeLauf(IDS_ZVK_KEINE_ZAHLUNGEN, MB_OK);
        SetzeFehler(ZVK_FEHLER_LAUF);
        return 0;
    }
    int ergebnis = 1;
    if (dem > 0) {
        if (CDate::AktDatum().m_uiJahr > 2001
            && MeldeLauf(IDS_ZVK_DTA_DM_HINWEIS, MB_ICONWARNING | MB_YESNO) != IDYES) {
            SetzeFehler(ZVK_FEHLER_LAUF);
            return 0;
        }
        if (eur > 0) {
            if (ZvkProfileInt("Zvk", "DTAGemischt", 0, -1) == 1)
                return SchreibeDtaDatei(BK_GEMISCHT);
            // DM or EUR orders of amount 0 alone make no file: the other is the run's only one.
            if (HatBetragIn(*this, BK_DEM) && HatBetragIn(*this, BK_EUR))
                m_nDtaDateien = 2;
        }
        ergebnis = SchreibeDtaDatei(BK_DEM);
    }
    if (eur > 0 && ergebnis)
        ergebnis = SchreibeDtaDatei(BK_EUR);
    if (ats > 0 && ergebnis)
        ergebnis = SchreibeDtaDatei(BK_ATS);
    return ergebnis;
}

// Asks whether the file is to be written now; a further file of the run names its own file.
bool CZahlungsVerkehr::DtaFrage(short waehrung, int anzahl, const CString& dateiName)
{
    CString zahl;
    zahl.Format("%d", anzahl);
    CString name = GetCurrencyString(waehrung);
    LPCTSTR werte[] = {zahl, name};
    CString frage = FormatText(IDS_ZVK_DTA_FRAGE, werte, 2);
    if (waehrung == BK_EUR && m_nDtaDateien == 2)
        frage = ZvkString(IDS_ZVK_DM_EUR_GETRENNT) + frage;
    if (dateiName != "DTAUS1") {
        LPCTSTR datei[] = {dateiName};
        frage += FormatText(IDS_ZVK_DTA_ZWEITE_DATEI, datei, 1);
    }
    return ZvkMessageBox(frage, ZvkString(IDS_ZVK_CAPTION), MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

// The name of the run's next file: DTAUS1, DTAUS2 for the second file of a run. While the list
// still holds orders an earlier DTAUS run marked paid, the files of those runs are passed over:
// a retry never replaces a file whose orders are paid. An executor that did not write them
// itself (the host made it anew for the list) cannot tell those files: it passes over every
// file the directory has.
CString CZahlungsVerkehr::FreierDtaDateiName()
{
    const bool bezahlte = HatDtaBezahlte();
    if (!bezahlte)
        m_bezahlteDtaDateien.RemoveAll();
    const bool unbekannt = bezahlte && m_bezahlteDtaDateien.IsEmpty();
    CString verzeichnis = m_strDtaVerzeichnis;
    if (verzeichnis.Right(1) != "\\")
        verzeichnis += "\\";
    CString name;
    for (int nummer = m_nDtaDateiImLauf + 1;; ++nummer) {
        name.Format("DTAUS%d", nummer);
        const CString pfad = verzeichnis + name;
        if (EnthaeltPfad(m_bezahlteDtaDateien, pfad))
            continue;
        if (unbekannt && ::GetFileAttributesA(pfad) != INVALID_FILE_ATTRIBUTES)
            continue;
        return name;
    }
}

bool CZahlungsVerkehr::HatDtaBezahlte() const
{
    for (POSITION pos = GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = GetNextZahlung(pos);
        if (satz->m_nStatus == ZVK_STATUS_BEZAHLT
            && (satz->m_cArtBezahlt == ZA_DTA || satz->m_cArtBezahlt == ZA_LASTSCHRIFT_DTA))
            return true;
    }
    return false;
}

// The DTAUS directory must be given and exist; critical-error boxes of the system are then off.
bool CZahlungsVerkehr::DtaVerzeichnisGueltig()
{
    CString zielpfad = ZvkString(IDS_ZVK_ZIELPFAD_FEHLT);
    if (m_strDtaVerzeichnis.IsEmpty()) {
        ZvkMessageBox(zielpfad, zielpfad, MB_OK);
        return false;
    }
    UINT alterModus = ::SetErrorMode(SEM_FAILCRITICALERRORS);
    DWORD attribute = ::GetFileAttributesA(m_strDtaVerzeichnis);
    if (attribute == INVALID_FILE_ATTRIBUTES || !(attribute & FILE_ATTRIBUTE_DIRECTORY)) {
        ::SetErrorMode(alterModus);
        ZvkMessageBox(ZvkString(IDS_ZVK_UNGUELTIGES_VERZ), zielpfad, MB_OK);
        return false;
    }
    return true;
}

int CZahlungsVerkehr::BezahlePerDTA(short waehrung)
{
    return InTeilen([this, waehrung] { return SchreibeDtaDatei(waehrung); });
}

// Writes one file. The orders it holds are marked paid only once the file is complete; an
// order the writer refused fails with the writer's code and ends the file, the orders before
// it stay open. An order of another land than the list fails with the orders after it. The
// file's path and its slip take the slot of its place in the run: the first file's slot 0, the
// second's slot 1. Orders of amount 0 alone make no file: they are paid, and the part is told.
int CZahlungsVerkehr::SchreibeDtaDatei(short waehrung)
{
    int anzahl = 0;
    for (POSITION pos = GetHeadPosition(); pos != NULL;)
        anzahl += GehoertInDatei(*GetNextZahlung(pos), waehrung) ? 1 : 0;
    CString dateiName = FreierDtaDateiName();
    if (!DtaFrage(waehrung, anzahl, dateiName)) {
        SetzeFehler(ZVK_FEHLER_LAUF);
        return 0;
    }
    // A file that fails leaves its orders open.
    auto gescheitert = [this, waehrung, &dateiName] {
        SetzeFehler(ZVK_FEHLER_LAUF);
        MeldeOffeneDerDatei(waehrung, dateiName);
        return 0;
    };
    if (!DtaVerzeichnisGueltig())
        return gescheitert();

    CDtaDatei datei;
    if (!datei.Open(m_strDtaVerzeichnis, m_nDtaLastschrift, dateiName))
        return gescheitert();
    datei.SetWaehrung(waehrung);
    datei.SetUmlautErweitern(ZvkProfileInt("ZVK", "DtaExtendUmlaut", 0, 1));
    datei.SetLand(m_nLand);
    if (!datei.WriteASatz(LaufAbsenderName(), m_strAbsKonto, m_lAbsBLZ))
        return gescheitert();
    CWaitCursor warten;

    std::vector<CZahlungsSatz*> erledigt;
    std::vector<CZahlungsSatz*> fremdesLand;
    long geschrieben = 0;
    for (POSITION pos = GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = GetNextZahlung(pos);
        if (!GehoertInDatei(*satz, waehrung))
            continue;
        if (!fremdesLand.empty() || satz->m_nLand != m_nLand) {
            fremdesLand.push_back(satz);
            continue;
        }
        if (satz->GetBetrag() != 0) {
            if (!datei.WriteCSatz(DtaAuftragAus(*satz), satz->m_strTextKey)) {
                Markiere(satz, ZVK_STATUS_FEHLER, datei.GetError());
                return gescheitert();
            }
            ++geschrieben;
        }
        erledigt.push_back(satz);
    }

    const int slot = m_nDtaDateiImLauf < 2 ? m_nDtaDateiImLauf : 1;
    DtaBegleitzettel& zettel = m_begleitzettel[slot];
    int ergebnis = 1;
    if (geschrieben > 0) {
        if (!datei.WriteESatz() || !datei.Close(&zettel))
            return gescheitert();
        m_strDtaPfad[slot] = datei.GetPath();
        m_bezahlteDtaDateien.AddTail(datei.GetPath());
        ++m_nDtaDateiImLauf;
        m_nullTeile.bezahlt = true;
    } else if (!erledigt.empty()) {
        // The slip of a run of zero amounts alone; beside a file, its slot stays that file's.
        if (m_nDtaDateiImLauf == 0) {
            memset(&zettel, 0, sizeof zettel);
            zettel.nWaehrung = waehrung;
        }
        MerkeNullTeil(GetCurrencyString(waehrung) + "-Auftr\xE4ge");
    }
    for (CZahlungsSatz* satz : erledigt)
        Markiere(satz, ZVK_STATUS_BEZAHLT, 0);

    if (!fremdesLand.empty()) {
        LPCTSTR name[] = {fremdesLand.front()->m_strName1};
        ZvkMessageBox(FormatText(IDS_ZVK_DTA_LAND, name, 1), ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
        for (CZahlungsSatz* satz : fremdesLand)
            Markiere(satz, ZVK_STATUS_FEHLER, ZVK_ERR_LAND);
        SetzeFehler(ZVK_FEHLER_LAUF);
        ergebnis = 0;
    }
    return ergebnis;
}

// Names the orders of the currency's file that stay open when the file failed, once the run paid
// others before it (an earlier file, orders of amount 0): the user learns which are not paid. A
// run that paid nothing is told by the writer's message alone.
void CZahlungsVerkehr::MeldeOffeneDerDatei(short waehrung, const CString& dateiName)
{
    if (!m_nullTeile.bezahlt && m_nullTeile.namen.IsEmpty())
        return;
    CString namen;
    for (POSITION pos = GetHeadPosition(); pos != NULL;) {
        const CZahlungsSatz* satz = GetNextZahlung(pos);
        if (GehoertInDatei(*satz, waehrung) && satz->m_nStatus != ZVK_STATUS_BEZAHLT)
            namen += "\n" + satz->m_strName1 + ", " + FormatBetrag(satz->GetBetrag(), 2) + " " +
                     GetCurrencyString(satz->GetBetragKennung());
    }
    LPCTSTR werte[] = {dateiName};
    ZvkMessageBox(FormatText(IDS_ZVK_DTA_NICHT_GESCHRIEBEN, werte, 1) + namen, ZvkString(IDS_ZVK_CAPTION),
                  MB_OK | MB_ICONSTOP);
}
