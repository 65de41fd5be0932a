// CDtaDatei: opening, validation, closing and error messages.
#include "DtaDatei.h"
#include "ZvkCheck.h"
#include "ZvkCodes.h"
#include "ZvkFehler.h"
#include "ZvkResource.h"
#include "foundation/files/QvFileTools.h"
#include "../../resources/Remitto/resource.h"

namespace {

// The writer's own texts; other codes are order errors.
int DtaTextId(short fehler)
{
    switch (fehler) {
    case DTA_ERR_NICHT_INITIALISIERT:
        return IDS_DTA_NICHT_INITIALISIERT;
    case DTA_ERR_KEIN_VORSATZ:
        return IDS_DTA_KEIN_VORSATZ;
    case DTA_ERR_NUR_EIN_VORSATZ:
        return IDS_DTA_NUR_EIN_VORSATZ;
    case DTA_ERR_KEINE_ZAHLUNGEN:
        return IDS_DTA_KEINE_ZAHLUNGEN;
    case DTA_ERR_KEIN_NACHSATZ:
        return IDS_DTA_KEIN_NACHSATZ;
    case DTA_ERR_NACHSATZ_GESCHRIEBEN:
        return IDS_DTA_NACHSATZ_GESCHRIEBEN;
    case DTA_ERR_UEBERLAUF_ANZAHL:
        return IDS_DTA_UEBERLAUF_ANZAHL;
    case DTA_ERR_UEBERLAUF_BETRAG:
        return IDS_DTA_UEBERLAUF_BETRAG;
    case DTA_ERR_UEBERLAUF_KONTO:
        return IDS_DTA_UEBERLAUF_KONTO;
    case DTA_ERR_UEBERLAUF_BLZ:
        return IDS_DTA_UEBERLAUF_BLZ;
    case DTA_ERR_PUFFER_UEBERLAUF:
        return IDS_DTA_PUFFER_UEBERLAUF;
    case DTA_ERR_UNGUELTIGER_WERT:
        return IDS_DTA_UNGUELTIGER_WERT;
    case DTA_ERR_ZU_VIELE_ZEILEN:
        return IDS_DTA_ZU_VIELE_ZEILEN;
    default:
        return 0;
    }
}

// Text of a file-exception cause 1..14.
int DateiFehlerTextId(short cause)
{
    return cause >= CFileException::genericException && cause <= CFileException::endOfFile
               ? IDS_DTA_DATEIFEHLER_1 + cause - 1
               : IDS_UNBEKANNTER_FEHLER;
}

// The last characters of a sum text that fit into a summary field.
template <size_t N>
void KopiereEnde(char (&ziel)[N], const CString& text)
{
    int laenge = static_cast<int>(N) - 1;
    int start = text.GetLength() > laenge ? text.GetLength() - laenge : 0;
    lstrcpynA(ziel, (LPCTSTR)text + start, N);
}

// A text field of an order record, up to its size even when it is not terminated.
template <size_t N>
void Terminiere(char (&feld)[N])
{
    feld[N - 1] = '\0';
}

// Whether every text field of the order record ends within its size.
bool IstBegrenzt(const DtaAuftrag& auftrag)
{
    bool begrenzt = auftrag.szName1[DTA_TEXT_LAENGE] == '\0' && auftrag.szName2[DTA_TEXT_LAENGE] == '\0'
                    && auftrag.szKonto[DTA_KONTO_LAENGE] == '\0';
    for (const auto& zeile : auftrag.szVerwendung)
        begrenzt = begrenzt && zeile[DTA_TEXT_LAENGE] == '\0';
    return begrenzt;
}

// The order record with every text field terminated within its size.
DtaAuftrag Begrenzt(const DtaAuftrag& auftrag)
{
    DtaAuftrag begrenzt = auftrag;
    Terminiere(begrenzt.szName1);
    Terminiere(begrenzt.szName2);
    Terminiere(begrenzt.szKonto);
    for (auto& zeile : begrenzt.szVerwendung)
        Terminiere(zeile);
    return begrenzt;
}

}

CDtaDatei::CDtaDatei()
    : m_nFehler(0), m_nDateiFehler(0), m_nLand(LAND_DEUTSCHLAND), m_nWaehrung(BK_DEM), m_nUmlautErweitern(0),
      m_nAbsNameErweitert(-1), m_bAbsenderFelder(false), m_lAbsBLZ(0), m_nLastschrift(0), m_lAnzahl(0),
      m_nGepuffert(0), m_bASatz(false), m_bESatz(false), m_bOffen(false)
{
    SetWaehrung(BK_UNGUELTIG);
    m_szAuftragName[0] = '\0';
    memset(m_satz, ' ', sizeof m_satz - 1);
    m_satz[sizeof m_satz - 1] = '\0';
}

CDtaDatei::~CDtaDatei()
{
    SchliesseDatei();
}

void CDtaDatei::SetLand(short land)
{
    m_nLand = ZvkNormLand(land);
}

void CDtaDatei::SetWaehrung(short waehrung)
{
    switch (waehrung) {
    case BK_ATS:
    case BK_GEMISCHT:
    case BK_EUR:
        m_nWaehrung = waehrung;
        break;
    default:
        m_nWaehrung = BK_DEM;
        break;
    }
}

bool CDtaDatei::IstOesterreich() const
{
    return m_nLand == LAND_OESTERREICH;
}

int CDtaDatei::SatzLaenge() const
{
    return IstOesterreich() ? 120 : 128;
}

// An operation starts under the writer's own caption (an empty caption stands for it; the
// text keeps its memory for the names that follow).
void CDtaDatei::BeginneVorgang()
{
    if (!m_strCaption.IsEmpty())
        m_strCaption.Truncate(0);
    m_szAuftragName[0] = '\0';
}

// The caption of a message: the name of the header or of the order being written, else the
// writer's own.
CString CDtaDatei::Caption() const
{
    if (!m_strCaption.IsEmpty())
        return m_strCaption;
    return m_szAuftragName[0] != '\0' ? CString(m_szAuftragName) : ZvkString(IDS_DTA_CAPTION);
}

int CDtaDatei::Fehler(short code)
{
    m_nFehler = code;
    ShowError();
    return 0;
}

// Closes and removes the scratch file; an existing "DTAUS1" is not touched.
void CDtaDatei::SchliesseDatei()
{
    m_bOffen = false;
    m_nGepuffert = 0;
    m_pErsatz.reset();
}

// Stores a system error as the writer's file error; always false.
bool CDtaDatei::Dateifehler(LONG osFehler)
{
    m_nDateiFehler = static_cast<short>(CFileException::OsErrorToException(osFehler));
    m_nFehler = DTA_ERR_DATEI;
    return false;
}

// The records go into a scratch file beside "DTAUS1", which replaces it only when it is
// complete (CQvReplaceFile).
bool CDtaDatei::OeffneTemporaer()
{
    m_pErsatz.reset(new CQvReplaceFile(m_strPfad));
    if (!m_pErsatz->Begin())
        return Dateifehler(static_cast<LONG>(m_pErsatz->GetError()));
    m_bOffen = true;
    m_puffer.resize(PUFFER_GROESSE);
    return true;
}

// Writes what is buffered and puts the scratch file in the place of "DTAUS1".
bool CDtaDatei::Ersetze()
{
    if (!LeerePuffer())
        return false;
    m_bOffen = false;
    if (!m_pErsatz->Commit())
        return Dateifehler(static_cast<LONG>(m_pErsatz->GetError()));
    m_pErsatz.reset();
    return true;
}

int CDtaDatei::Open(CString verzeichnis, short lastschrift, const char* dateiName)
{
    BeginneVorgang();
    if (m_bOffen)
        return Fehler(DTA_ERR_NICHT_INITIALISIERT);
    m_strPfad = verzeichnis.IsEmpty() ? CString("A:\\") : verzeichnis;
    if (m_strPfad.Right(1) != "\\")
        m_strPfad += "\\";
    m_strPfad += dateiName;
    m_nLastschrift = lastschrift;

    // A "DTAUS1" that may not be replaced (read-only, held by another program, a folder) is
    // refused before the question whether to overwrite it.
    if (DWORD verweigert = CQvReplaceFile::CheckTarget(m_strPfad)) {
        Dateifehler(static_cast<LONG>(verweigert));
        return Fehler(DTA_ERR_DATEI);
    }
    CFile test;
    CFileException testFehler;
    if (test.Open(m_strPfad, CFile::modeRead | CFile::shareDenyNone, &testFehler)) {
        test.Close();
        CString frage;
        LPCTSTR pfad = m_strPfad;
        AfxFormatStrings(frage, ZvkString(IDS_DTA_UEBERSCHREIBEN), &pfad, 1);
        if (ZvkMessageBox(frage, Caption(), MB_ICONQUESTION | MB_YESNO) != IDYES) {
            m_nFehler = DTA_ERR_NICHT_UEBERSCHREIBEN;
            return 0;
        }
    } else if (testFehler.m_cause != CFileException::fileNotFound) {
        m_nDateiFehler = static_cast<short>(testFehler.m_cause);
        return Fehler(DTA_ERR_DATEI);
    }

    if (!OeffneTemporaer())
        return Fehler(m_nFehler);
    return 1;
}

int CDtaDatei::WriteASatz(CString name, CString konto, long blz)
{
    BeginneVorgang();
    if (!m_bOffen)
        return Fehler(DTA_ERR_NICHT_INITIALISIERT);
    if (m_bASatz)
        return Fehler(DTA_ERR_NUR_EIN_VORSATZ);
    if (name.IsEmpty())
        return Fehler(-50);
    m_strCaption = name;
    short check = CheckKontoNummer(konto, 0, m_nLand);
    if (check != 0)
        return Fehler(ZvkKontoFehler(check, -54, -52, -53));
    if (CheckBLZ(blz, 0, m_nLand) != 0)
        return Fehler(-51);
    m_strAbsName = name;
    m_nAbsNameErweitert = -1;
    m_bAbsenderFelder = false;
    m_strAbsKonto = konto;
    m_lAbsBLZ = blz;
    if (!(IstOesterreich() ? BuildASatzAT() : BuildASatz()))
        return Fehler(m_nFehler);
    m_bASatz = true;
    return 1;
}

// Payment records and the trailer need an open file with its header and no trailer yet.
short CDtaDatei::ReihenfolgeFehler() const
{
    if (!m_bOffen)
        return DTA_ERR_NICHT_INITIALISIERT;
    if (!m_bASatz)
        return DTA_ERR_KEIN_VORSATZ;
    if (m_bESatz)
        return DTA_ERR_NACHSATZ_GESCHRIEBEN;
    return 0;
}

int CDtaDatei::WriteCSatz(const DtaAuftrag& eingabe, const char* textKey)
{
    BeginneVorgang();
    if (short fehler = ReihenfolgeFehler())
        return Fehler(fehler);
    // A record as DtaAuftragAus makes it is used as it is; another one is first terminated.
    DtaAuftrag kopie;
    const DtaAuftrag& auftrag = IstBegrenzt(eingabe) ? eingabe : (kopie = Begrenzt(eingabe));
    if (auftrag.szName1[0] == '\0')
        return Fehler(-59);
    memcpy(m_szAuftragName, auftrag.szName1, sizeof m_szAuftragName);
    if (short fehler = PruefeAuftrag(auftrag))
        return Fehler(fehler);
    if (!(IstOesterreich() ? BuildCSatzAT(auftrag) : BuildCSatz(auftrag, textKey)))
        return Fehler(m_nFehler);
    ++m_lAnzahl;
    return 1;
}

// The order's account, bank code and number of purpose lines; 0 or the error code.
short CDtaDatei::PruefeAuftrag(const DtaAuftrag& auftrag) const
{
    short check = ZvkPruefeKonto(auftrag.szKonto, 0, m_nLand);
    if (check != 0)
        return ZvkKontoFehler(check, -63, -61, -62);
    if (CheckBLZ(auftrag.lBLZ, 0, m_nLand) != 0)
        return -60;
    if (auftrag.szVerwendung[DTA_MAX_VERWENDUNG][0] != '\0')
        return DTA_ERR_ZU_VIELE_ZEILEN;
    return 0;
}

int CDtaDatei::WriteESatz()
{
    BeginneVorgang();
    if (short fehler = ReihenfolgeFehler())
        return Fehler(fehler);
    if (m_lAnzahl == 0)
        return Fehler(DTA_ERR_KEINE_ZAHLUNGEN);
    if (m_lAnzahl >= (IstOesterreich() ? 1000000L : 10000000L))
        return Fehler(DTA_ERR_UEBERLAUF_ANZAHL);
    if (m_summeDM.IsOverflow() || m_summeEUR.IsOverflow())
        return Fehler(DTA_ERR_UEBERLAUF_BETRAG);
    if (m_summeKonto.IsOverflow())
        return Fehler(DTA_ERR_UEBERLAUF_KONTO);
    if (m_summeBLZ.IsOverflow())
        return Fehler(DTA_ERR_UEBERLAUF_BLZ);
    if (!(IstOesterreich() ? BuildESatzAT() : BuildESatz()))
        return Fehler(m_nFehler);
    m_bESatz = true;
    return 1;
}

// Only a file with its trailer replaces "DTAUS1"; closing without one reports the error
// and leaves nothing behind.
int CDtaDatei::Close(DtaBegleitzettel* zettel)
{
    BeginneVorgang();
    if (!m_bOffen)
        return Fehler(DTA_ERR_NICHT_INITIALISIERT);
    if (!m_bESatz)
        return Fehler(m_lAnzahl == 0 ? DTA_ERR_KEINE_ZAHLUNGEN : DTA_ERR_KEIN_NACHSATZ);
    if (!Ersetze())
        return Fehler(m_nFehler);
    if (zettel) {
        zettel->lAnzahl = m_lAnzahl;
        KopiereEnde(zettel->szSummeDM, m_strSummeDM);
        KopiereEnde(zettel->szSummeEUR, m_strSummeEUR);
        KopiereEnde(zettel->szSummeKonto, m_strSummeKonto);
        KopiereEnde(zettel->szSummeBLZ, m_strSummeBLZ);
        zettel->nWaehrung = m_nWaehrung;
    }
    return 1;
}

CString CDtaDatei::FehlerText(short fehler, short land, short dateiFehler)
{
    if (fehler == DTA_ERR_DATEI)
        return ZvkString(DateiFehlerTextId(dateiFehler));
    if (DtaTextId(fehler) != 0)
        return ZvkString(DtaTextId(fehler));
    return ZvkFehlerText(fehler, land);
}

void CDtaDatei::ShowError()
{
    CString caption = Caption();
    if (m_nFehler == DTA_ERR_DATEI) {
        caption = m_strPfad;
        caption.MakeUpper();
        CheckFilenameLength(caption, 50);
    } else if (DtaTextId(m_nFehler) == 0 && GetFehlerTextId(m_nFehler, m_nLand) <= 0) {
        caption = ZvkString(IDS_DTA_CAPTION);
    }
    ZvkMessageBox(FehlerText(m_nFehler, m_nLand, m_nDateiFehler), caption, MB_OK);
    SchliesseDatei();
}
