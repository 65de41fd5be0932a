// The overview page: grid, selection, counters, hint texts and the close of the wizard.
#include "ZvkListePage.h"
#include "engine/ZvkListenGrid.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkBetrag.h"
#include "engine/ZvkResource.h"
#include "engine/online/OnlineAdapter.h"
#include "grid/sheet/SheetMessages.h"
#include "wizard/sheet/ZvkSheet.h"
#include "../../../resources/Remitto/resource.h"
#include "../../../resources/Remitto/wizard_ids.h"
#include "../../../resources/Remitto/wizard_overview_ids.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CZvkListePage, CQvBarAssiPage20)

BEGIN_MESSAGE_MAP(CZvkListePage, CQvBarAssiPage20)
    ON_MESSAGE(WM_SS_BUTTON, OnSSButton)
    ON_MESSAGE(WM_SS_KEYDOWN, OnSSKeyDown)
    ON_MESSAGE(WM_SS_LCLICKED, OnSSLClicked)
    ON_MESSAGE(WM_SS_RCLICKED, OnSSRClicked)
    ON_MESSAGE(WM_SS_CELLCHANGE, OnCellChange)
    ON_BN_CLICKED(IDC_ZVK_LISTE_EINZEL, OnEinzelUeberweisung)
    ON_BN_CLICKED(IDC_ZVK_LISTE_DRUCKEN, OnZahlungsVorschlagDrucken)
    ON_WM_MENUSELECT()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

namespace {

const char* const kBilder[ZVK_BILD_ANZAHL] = {"BMP_ZV_ERROR",   "BMP_ZV_DTA",      "BMP_ZV_DTA_L",  "BMP_ZV_SCHECK",
                                              "BMP_ZV_UEBERW",  "BMP_ZV_DRUCK_L",  "BMP_ZV_ONLINE_L", "BMP_ZV_SAMMEL",
                                              "BMP_ZV_WELT",    "BMP_ZV_EUROPA"};

// Cycle values of the currency column.
enum { WAEHRUNG_EUR = 0, WAEHRUNG_DEM = 1, WAEHRUNG_ATS = 2 };
// Cycle values of the direct-debit method.
enum { VERFAHREN_ABBUCHUNG = 1, VERFAHREN_EINZUG = 2 };

bool MitEUSpalte(int art)
{
    return art == ZA_UEBERWEISUNG || art == ZA_STARMONEY || art == ZA_ONLINE_UEBERWEISUNG || art == ZA_EU_UEBERWEISUNG;
}

long WaehrungsWert(short waehrung)
{
    switch (waehrung) {
    case BK_DEM:
    case 0:
        return WAEHRUNG_DEM;
    case BK_ATS:
        return WAEHRUNG_ATS;
    default:
        return WAEHRUNG_EUR;
    }
}

} // namespace

CZvkListePage::CZvkListePage(CWnd* parent)
    : CQvBarAssiPage20(IDD_ZVK_LISTE, parent), m_bEinzelTransaktion(0), m_bDialogBereit(0), m_bListeErstellt(0),
      m_lRClickRow(-1), m_nItemHoehe(16), m_nItemBreite(200), m_nZeichenBreite(7), m_nWaehrungsListe(0),
      m_nLastschriftListe(0)
{
    HINSTANCE modul = AfxGetStaticModuleState()->m_hCurrentResourceHandle;
    for (int i = 0; i < ZVK_BILD_ANZAHL; ++i)
        m_hBilder[i] = (HBITMAP)::LoadImageA(modul, kBilder[i], IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR);
}

CZvkListePage::~CZvkListePage()
{
    for (HBITMAP bild : m_hBilder)
        if (bild != NULL)
            ::DeleteObject(bild);
}

CZvkSheet* CZvkListePage::Sheet() const
{
    return ZvkSheetOf(this);
}

CZahlungsVerkehr* CZvkListePage::ZahlungsVerkehr() const
{
    return ZvkZahlungsVerkehrOf(this);
}

void CZvkListePage::DoDataExchange(CDataExchange* pDX)
{
    if (!m_bDialogBereit)
        return;
    CQvBarAssiPage20::DoDataExchange(pDX);
    CZvkSheet* sheet = Sheet();
    if (sheet != NULL && !pDX->m_bSaveAndValidate) {
        SetDlgItemInt(IDC_ZVK_LISTE_ANZAHL, (UINT)sheet->m_nAnzahlAusgewaehlt, TRUE);
        SetDlgItemInt(IDC_ZVK_LISTE_FEHLER, (UINT)sheet->m_nAnzahlFehler, TRUE);
        SetDlgItemText(IDC_ZVK_LISTE_SUMME, GetSummeStr());
    }
    DDX_Check(pDX, IDC_ZVK_LISTE_EINZEL, m_bEinzelTransaktion);
}

BOOL CZvkListePage::OnInitDialog()
{
    BOOL result = CQvBarAssiPage20::OnInitDialog();
    SetAgendaText("\xDC" "bersicht");
    SetHeaderTitle("\xDC" "bersicht");
    SetHeaderSubTitle("Hier erhalten Sie eine \xDC" "bersicht der ausgew\xE4hlten Zahlungen.");
    if (m_grid.SubclassDlgItem(IDC_ZVK_LISTE_GRID, this))
        InitSheet();
    m_bDialogBereit = 1;
    m_bListeErstellt = 0;
    m_bezahlt.Vergiss();
    CClientDC dc(this);
    CFont* schrift = GetFont();
    CFont* alt = schrift != NULL ? dc.SelectObject(schrift) : NULL;
    CSize acht = dc.GetTextExtent("8", 1);
    if (alt != NULL)
        dc.SelectObject(alt);
    m_nItemHoehe = acht.cy + 2;
    m_nZeichenBreite = acht.cx;
    CRect rect;
    if (m_grid.m_hWnd != NULL) {
        m_grid.GetWindowRect(&rect);
        m_nItemBreite = rect.Width() * 2 / 3;
    }
    return result;
}

void CZvkListePage::InitSheet()
{
    CZvkSheet* sheet = Sheet();
    RichteListenGridEin(m_grid, this, 9);
    m_nWaehrungsListe = m_grid.iNewLabelList(1);
    m_grid.vAddLabelToList(m_nWaehrungsListe, "EUR", WAEHRUNG_EUR);
    m_grid.vAddLabelToList(m_nWaehrungsListe, "DEM", WAEHRUNG_DEM);
    m_grid.vAddLabelToList(m_nWaehrungsListe, "S", WAEHRUNG_ATS);
    m_nLastschriftListe = m_grid.iNewLabelList(1);
    m_grid.vAddLabelToList(m_nLastschriftListe, "A", VERFAHREN_ABBUCHUNG);
    m_grid.vAddLabelToList(m_nLastschriftListe, "E", VERFAHREN_EINZUG);
    bool auswahl = sheet == NULL || sheet->m_bAuswahlSpalte;
    m_grid.vSetColWidthInTenthChars(ZVK_SPALTE_AUSWAHL, 15);
    m_grid.vShowCol(ZVK_SPALTE_AUSWAHL, auswahl ? 1 : 0);
    m_grid.vSetColWidthInTenthChars(ZVK_SPALTE_FEHLER, 15);
    m_grid.vSetColWidthInTenthChars(ZVK_SPALTE_ART, 15);
    m_grid.vShowCol(ZVK_SPALTE_ART, sheet == NULL || sheet->m_bSpalte3 ? 1 : 0);
    m_grid.vSetColWidthInTenthChars(ZVK_SPALTE_NAME, 80);
    m_grid.vSetVarCol(ZVK_SPALTE_NAME);
    m_grid.vSetColWidthInTenthChars(ZVK_SPALTE_ZWECK1, 90);
    m_grid.vSetColWidthInTenthChars(ZVK_SPALTE_ZWECK2, 90);
    m_grid.vSetColWidthInTenthChars(ZVK_SPALTE_BETRAG, 60);
    m_grid.vSetColWidthInTenthChars(ZVK_SPALTE_WAEHRUNG, 25);
    m_grid.vSetColWidthInTenthChars(ZVK_SPALTE_EU, 20);
    m_grid.vClipIn(1, 0, 9, 0, "\t\t\tName\tZweck 1\tZweck2\tBetrag");
}

// The formats of one data row; the rows are made anew by every fill.
void CZvkListePage::FormatiereZeile(long row)
{
    CZvkSheet* sheet = Sheet();
    m_grid.vSetCheckFormat(ZVK_SPALTE_AUSWAHL, row, 2);
    for (long spalte = ZVK_SPALTE_NAME; spalte <= ZVK_SPALTE_ZWECK2; ++spalte)
        m_grid.vSetStringFormat(spalte, row, 30, 1);
    m_grid.vSetDoubleFormat(ZVK_SPALTE_BETRAG, row, 2, 3);
    m_grid.vSetCycle(ZVK_SPALTE_WAEHRUNG, row, m_nWaehrungsListe, 3, NULL, 25, 0);
    m_grid.vAllowEdit(SS_ALL, row, 0);
    m_grid.vAllowEdit(ZVK_SPALTE_AUSWAHL, row, sheet == NULL || sheet->m_bAuswahlSpalte ? 1 : 0);
}

// Column 9 by the kind the run pays by: the EU buttons when an EU order is in the list, the direct-debit
// method for kind 23, hidden otherwise.
void CZvkListePage::RichteSpalte9Ein()
{
    CZvkSheet* sheet = Sheet();
    CZahlungsVerkehr* zv = ZahlungsVerkehr();
    int art = sheet != NULL ? sheet->LaufArt() : 0;
    if (MitEUSpalte(art)) {
        m_grid.vShowCol(ZVK_SPALTE_EU, zv != NULL && zv->ContainsZahlungOfKenn(ZVK_TEXTKEY_EU) ? 1 : 0);
        m_grid.vSetCycle(ZVK_SPALTE_EU, SS_ALL, 0, 3, NULL, 20, 0);
        m_grid.vAllowEdit(ZVK_SPALTE_EU, SS_ALL, 0);
    } else if (art == ZA_LASTSCHRIFT_DTA) {
        m_grid.vShowCol(ZVK_SPALTE_EU, 1);
        m_grid.vSetCycle(ZVK_SPALTE_EU, SS_ALL, m_nLastschriftListe, 3, NULL, 20, 0);
        m_grid.vAllowEdit(ZVK_SPALTE_EU, SS_ALL, 1);
    } else {
        m_grid.vShowCol(ZVK_SPALTE_EU, 0);
    }
}

void CZvkListePage::InitPage(int again)
{
    CZvkSheet* sheet = Sheet();
    CZahlungsVerkehr* zv = ZahlungsVerkehr();
    if (sheet == NULL || zv == NULL)
        return;
    for (UINT id : {IDC_ZVK_LISTE_EINZEL, IDC_ZVK_LISTE_EINZEL_TEXT})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(MitOnlineArt());
    // The sheet activates its pages with 0 each time: the list is built on the first activation
    // and whenever what it was built for changed on an earlier page; otherwise the page shows the
    // list the user worked on, with the user's ticks.
    CZvkListeGrundlage grundlage = CZvkListeGrundlage::Von(*sheet);
    bool bauen = !again && (!m_bListeErstellt || grundlage != m_grundlage);
    // The host builds the list and the fill asks about faulty orders while the page shows:
    // meanwhile the sheet and its pages take no input.
    CZvkSheetSperre sperre(bauen ? sheet : NULL);
    if (bauen)
        BaueListe(*sheet, *zv, grundlage);
    SetHinweis();
    RichteSpalte9Ein();
    FillSheet(bauen);
}

// The host builds the list; the orders paid in this sheet so far stay paid in it. The rows
// name no order any more before the old orders go.
void CZvkListePage::BaueListe(CZvkSheet& sheet, CZahlungsVerkehr& zv, const CZvkListeGrundlage& grundlage)
{
    CWaitCursor warten;
    LeereZeilen();
    m_bezahlt.Sammle(zv);
    zv.LoescheZahlungen();
    sheet.ErstelleZahlungsListe();
    m_bezahlt.Uebertrage(zv);
    if (sheet.m_nSammel)
        zv.ReorganizeSammel();
    m_bezahlt.Merke(zv);
    m_grundlage = grundlage;
    m_bListeErstellt = 1;
}

int CZvkListePage::OnKillActive(int)
{
    return 1;
}

// The hint names the kind the run pays by, which is the executor's while the wizard chose none.
void CZvkListePage::SetHinweis()
{
    CZvkSheet* sheet = Sheet();
    CZahlungsVerkehr* zv = ZahlungsVerkehr();
    if (sheet == NULL || zv == NULL)
        return;
    CString geraet, treiber;
    zv->GetPrinterName(geraet, treiber);
    if (geraet.GetLength() > 40)
        geraet = geraet.Left(40) + "...";
    const CString abstand = "     ";
    const char art = sheet->LaufArt();
    CString text;
    switch (art) {
    case ZA_SCHECK:
        text = "Scheck:   " + sheet->m_strFormScheck + abstand + geraet;
        break;
    case ZA_UEBERWEISUNG:
    case ZA_EU_UEBERWEISUNG:
        if (zv->ContainsZahlungOfKenn(ZVK_TEXTKEY_EU))
            text = "\xDC" "berweisung:   " + sheet->m_strFormUeberweisung + " und " + sheet->m_strFormEU;
        else
            text = "\xDC" "berweisung:   " + sheet->GetDruckFormular() + abstand + geraet;
        break;
    case ZA_DTA:
        text.Format("Datentr\xE4geraustausch  nach        %s", (const char*)sheet->m_strDtaVerzeichnis);
        break;
    case ZA_STARMONEY:
        text = "Online Export nach Starmoney";
        break;
    case ZA_MONEY:
        text = "Export nach Money wird nicht unterst\xFCtzt  ";
        break;
    case ZA_LASTSCHRIFT:
        text = "Lastschrift:   " + sheet->m_strFormLastschrift + abstand + geraet;
        break;
    case ZA_LASTSCHRIFT_DTA:
        text.Format("Lastschrift per DTA  nach        %s", (const char*)sheet->m_strDtaVerzeichnis);
        break;
    case ZA_LASTSCHRIFT_STARMONEY:
        text = "Online Lastschriftexport nach Starmoney";
        break;
    case ZA_ONLINE_UEBERWEISUNG:
    case ZA_ONLINE_LASTSCHRIFT:
        text = ZvkString(IDS_ZVK_QUORVEL_ONLINE_BANKING);
        break;
    default:
        text = "Vorsicht!!! keine Zahlungsform aktiviert";
        break;
    }
    SetDlgItemText(IDC_ZVK_LISTE_HINWEIS, text);
    bool lastschrift = art == ZA_LASTSCHRIFT_DTA;
    if (CWnd* hilfe = GetDlgItem(IDC_ZVK_LISTE_HILFE))
        hilfe->ShowWindow(lastschrift ? SW_HIDE : SW_SHOW);
    if (CWnd* hilfe = GetDlgItem(IDC_ZVK_LISTE_LASTSCHRIFT_HILFE))
        hilfe->ShowWindow(lastschrift ? SW_SHOW : SW_HIDE);
}

void CZvkListePage::FillSheet(int ask)
{
    CZvkSheet* sheet = Sheet();
    CZahlungsVerkehr* zv = ZahlungsVerkehr();
    if (sheet == NULL || zv == NULL || m_grid.m_hWnd == NULL)
        return;
    LeereZeilen();
    bool fragen = ask != 0;
    // The questions are the sheet's, which takes no input under them.
    CZvkSheetSperre sperre(fragen ? sheet : NULL);
    ZvkKorrekturVorlagen korrigiert;
    long zeile = 0;
    for (POSITION pos = zv->GetHeadPosition(); pos != NULL;) {
        CZahlungsSatz* satz = zv->GetNextZahlung(pos);
        if (satz->IsSammelTeil())
            continue;
        ++zeile;
        if (satz->m_nFehler != 0 && fragen && satz->m_nStatus != ZVK_STATUS_BEZAHLT)
            PruefeFehlerhaft(satz, zeile, korrigiert, fragen);
        if (satz->m_nFehler != 0)
            ++sheet->m_nAnzahlFehler;
        FillRow(zeile, satz);
    }
    if (zeile > 0)
        m_grid.vSetCurSel(1, 1);
    ZeigeZaehler();
}

// No row and nothing selected: the counters start again.
void CZvkListePage::LeereZeilen()
{
    if (CZvkSheet* sheet = Sheet()) {
        sheet->m_dSummeSchilling = sheet->m_dSummeDM = sheet->m_dSummeEuro = 0;
        sheet->m_nAnzahlAusgewaehlt = 0;
        sheet->m_nAnzahlFehler = 0;
    }
    if (m_grid.m_hWnd == NULL)
        return;
    m_grid.vSetMaxRow(0);
    m_grid.vSetCurSel(-1, 1);
}

// A page left keeps no rows: while it is hidden other pages may empty the executor's list (the
// single entry page fills it with its own payments), and every activation fills it anew.
void CZvkListePage::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CQvBarAssiPage20::OnShowWindow(bShow, nStatus);
    if (!bShow)
        LeereZeilen();
}

void CZvkListePage::FillRow(long row, CZahlungsSatz* satz)
{
    CZvkSheet* sheet = Sheet();
    if (satz == NULL || sheet == NULL || row < 1)
        return;
    m_grid.vSetMaxRow(row);
    FormatiereZeile(row);
    m_grid.vSetPushButton(ZVK_SPALTE_FEHLER, row, 1, 0, satz->m_nFehler != 0 ? m_hBilder[ZVK_BILD_ERROR] : NULL, 2, 2, 0);
    m_grid.vSetPushButton(ZVK_SPALTE_ART, row, 2, 0, ArtBild(*satz), 2, 2, 0);
    m_grid.vSetStringData(ZVK_SPALTE_NAME, row, satz->m_strName1);
    m_grid.vSetStringData(ZVK_SPALTE_ZWECK1, row, satz->m_strVerwendung1);
    m_grid.vSetStringData(ZVK_SPALTE_ZWECK2, row, satz->m_strVerwendung2);
    m_grid.vSetDoubleData(ZVK_SPALTE_BETRAG, row, satz->GetBetrag());
    m_grid.vSetRowUserData(row, (LONG_PTR)satz);
    bool bereit = satz->m_lReady != 0 && satz->m_nStatus == ZVK_STATUS_OFFEN;
    m_grid.vSetCheckData(ZVK_SPALTE_AUSWAHL, row, bereit ? 1 : 0);
    if (bereit)
        Summiere(*satz, 1);
    m_grid.vSetCycleData(ZVK_SPALTE_WAEHRUNG, row, WaehrungsWert(satz->GetBetragKennung()));
    SetzeSpalte9(row, *satz);
}

void CZvkListePage::SetzeSpalte9(long row, const CZahlungsSatz& satz)
{
    if (MitEUSpalte(satz.m_cArt)) {
        HBITMAP europa = satz.m_strTextKey == ZVK_TEXTKEY_EU ? m_hBilder[ZVK_BILD_EUROPA] : NULL;
        m_grid.vSetCycle(ZVK_SPALTE_EU, row, 0, 3, NULL, 20, 0);
        m_grid.vSetPushButton(ZVK_SPALTE_EU, row, 3, 0, europa, 2, 2, 0);
    } else if (satz.m_cArt == ZA_LASTSCHRIFT_DTA) {
        m_grid.vSetCycle(ZVK_SPALTE_EU, row, m_nLastschriftListe, 3, NULL, 20, 0);
        m_grid.vAllowEdit(ZVK_SPALTE_EU, row, 1);
        m_grid.vSetCycleData(ZVK_SPALTE_EU, row,
                             ZvkIstEinzug(satz.m_strTextKey) ? VERFAHREN_EINZUG : VERFAHREN_ABBUCHUNG);
    }
}

HBITMAP CZvkListePage::ArtBild(const CZahlungsSatz& satz) const
{
    if (satz.IsSammel())
        return m_hBilder[ZVK_BILD_SAMMEL];
    switch (satz.m_cArt) {
    case ZA_SCHECK:
        return m_hBilder[ZVK_BILD_SCHECK];
    case ZA_UEBERWEISUNG:
    case ZA_EU_UEBERWEISUNG:
        return m_hBilder[ZVK_BILD_UEBERW];
    case ZA_DTA:
        return m_hBilder[ZVK_BILD_DTA];
    case ZA_STARMONEY:
    case ZA_ONLINE_UEBERWEISUNG:
        return m_hBilder[ZVK_BILD_WELT];
    case ZA_LASTSCHRIFT:
        return m_hBilder[ZVK_BILD_DRUCK_L];
    case ZA_LASTSCHRIFT_DTA:
        return m_hBilder[ZVK_BILD_DTA_L];
    case ZA_LASTSCHRIFT_STARMONEY:
    case ZA_ONLINE_LASTSCHRIFT:
        return m_hBilder[ZVK_BILD_ONLINE_L];
    default:
        return NULL;
    }
}

// Adds (richtung 1) or removes (-1) a selected order: its amount in its currency's sum and one
// in the selected count; currencies other than mark, schilling and euro have no sum.
void CZvkListePage::Summiere(const CZahlungsSatz& satz, int richtung)
{
    CZvkSheet* sheet = Sheet();
    double betrag = richtung * satz.GetBetrag();
    switch (satz.GetBetragKennung()) {
    case BK_DEM:
    case 0:
        sheet->m_dSummeDM += betrag;
        break;
    case BK_ATS:
        sheet->m_dSummeSchilling += betrag;
        break;
    case BK_EUR:
        sheet->m_dSummeEuro += betrag;
        break;
    default:
        break;
    }
    sheet->m_nAnzahlAusgewaehlt += richtung;
}

void CZvkListePage::ZeigeZaehler()
{
    if (m_hWnd != NULL)
        UpdateData(FALSE);
}

CZahlungsSatz* CZvkListePage::Satz(long row)
{
    if (row < 1 || row > m_grid.lGetMaxRow())
        return NULL;
    return reinterpret_cast<CZahlungsSatz*>(m_grid.lGetRowUserData(row));
}

short CZvkListePage::IstAngehakt(long row)
{
    short wert = 0;
    m_grid.bGetCheckData(ZVK_SPALTE_AUSWAHL, row, wert);
    return wert != 0 ? 1 : 0;
}

void CZvkListePage::SetCheck(long row, short checked)
{
    CZahlungsSatz* satz = Satz(row);
    if (satz == NULL || satz->IsSammelTeil() || Sheet() == NULL)
        return;
    if (checked) {
        satz->m_lReady = 0;
        m_grid.vSetCheckData(ZVK_SPALTE_AUSWAHL, row, 0);
        Summiere(*satz, -1);
    } else if (satz->m_nStatus == ZVK_STATUS_OFFEN) {
        satz->m_lReady = 1;
        m_grid.vSetCheckData(ZVK_SPALTE_AUSWAHL, row, 1);
        Summiere(*satz, 1);
    } else {
        satz->m_lReady = 0;
        m_grid.vSetCheckData(ZVK_SPALTE_AUSWAHL, row, 0);
    }
    ZeigeZaehler();
}

CString CZvkListePage::GetSummeStr()
{
    CZvkSheet* sheet = Sheet();
    if (sheet == NULL)
        return CString();
    const double kNull = 0.00001;
    bool dm = fabs(sheet->m_dSummeDM) > kNull;
    bool euro = fabs(sheet->m_dSummeEuro) > kNull;
    bool schilling = fabs(sheet->m_dSummeSchilling) > kNull;
    const CString dmText = FormatBetrag(sheet->m_dSummeDM, 2);
    const CString euroText = FormatBetrag(sheet->m_dSummeEuro, 2);
    const CString schillingText = FormatBetrag(sheet->m_dSummeSchilling, 2);
    CString text;
    if (schilling && (dm || euro)) {
        // Every selected currency is paid, so every sum is shown.
        CString andere = dm && euro ? dmText + " DEM, " + euroText + " EUR" : dm ? dmText + " DEM" : euroText + " EUR";
        text.Format("Summe: %s und %s S", (const char*)andere, (const char*)schillingText);
    } else if (dm && euro) {
        text.Format("Summe: %s %s und %s %s", (const char*)dmText, "DEM", (const char*)euroText, "EUR");
    } else if (dm) {
        text.Format("Summe: %s %s ", (const char*)dmText, "DEM");
    } else if (euro) {
        text.Format("Summe: %s %s ", (const char*)euroText, "EUR");
    } else if (schilling) {
        text.Format("Summe: %s", (const char*)schillingText);
    }
    return text;
}

bool CZvkListePage::MitOnlineArt() const
{
    CZvkSheet* sheet = Sheet();
    const char art = sheet != NULL ? sheet->LaufArt() : (char)ZA_KEINE;
    return art == ZA_ONLINE_UEBERWEISUNG || art == ZA_ONLINE_LASTSCHRIFT;
}

// Switches the online-banking components' single-transaction mode; false when they refuse.
bool CZvkListePage::SchalteEinzelTransaktion(bool an)
{
    // The components may report a failure: the sheet takes no input meanwhile.
    CZvkSheetSperre sperre(Sheet());
    COnlineAdapter adapter;
    adapter.UebernehmeProgrammId();
    return adapter.SetSingleTransactionMode(an) != FALSE;
}

void CZvkListePage::OnEinzelUeberweisung()
{
    UpdateData(TRUE);
    if (MitOnlineArt() && !SchalteEinzelTransaktion(m_bEinzelTransaktion != 0)) {
        m_bEinzelTransaktion = 0;
        CheckDlgButton(IDC_ZVK_LISTE_EINZEL, BST_UNCHECKED);
    }
}

// The sheet takes no click until the report is done. The report waits for its PDF file with
// messages dispatched: a click on "Drucken" meanwhile starts no second report inside the first.
void CZvkListePage::OnZahlungsVorschlagDrucken()
{
    CZvkSheet* sheet = Sheet();
    if (sheet == NULL || m_bVorschlagLaeuft)
        return;
    m_bVorschlagLaeuft = true;
    try {
        CZvkSheetSperre sperre(sheet);
        sheet->ZahlungsVorschlagDrucken();
    } catch (...) {
        m_bVorschlagLaeuft = false;
        throw;
    }
    m_bVorschlagLaeuft = false;
}

void CZvkListePage::OnChange()
{
    SetModified(TRUE);
}

void CZvkListePage::OnProcessClose()
{
    CZvkSheet* sheet = Sheet();
    if (sheet == NULL)
        return;
    if (sheet->m_nAnzahlAusgewaehlt <= 0) {
        CZvkSheetSperre sperre(sheet);
        ZvkMessageBox(this, ZvkString(IDS_ZVK_KEINE_AUSWAHL), ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONINFORMATION);
        return;
    }
    UpdateData(TRUE);
    // The single-transaction choice holds for this run only: the list and, for the online kinds,
    // the components get it, on or off, before every run.
    const bool einzeln = MitOnlineArt() && m_bEinzelTransaktion != 0;
    if (sheet->m_pZahlungsVerkehr != NULL)
        sheet->m_pZahlungsVerkehr->SetEinzelTransaktionsModus(einzeln);
    if (MitOnlineArt())
        SchalteEinzelTransaktion(einzeln);
    sheet->OnUeberweisen();
    // After a run the sheet stays up on, the rows show what it paid: no paid order stays ticked.
    FillSheet(0);
}

// ---- the grid's notices ----

LRESULT CZvkListePage::OnSSButton(WPARAM, LPARAM button)
{
    long zeile = m_grid.lGetCursorRow();
    if (button == 1)
        ShowError(zeile);
    else if (button == 2)
        ShowSammelListe(zeile);
    return 0;
}

LRESULT CZvkListePage::OnSSKeyDown(WPARAM, LPARAM key)
{
    CZvkSheet* sheet = Sheet();
    long zeile = m_grid.lGetCursorRow();
    if (key == VK_SPACE && sheet != NULL && sheet->m_bAuswahlSpalte)
        SetCheck(zeile, IstAngehakt(zeile));
    else if (key == VK_RETURN)
        ShowError(zeile);
    return 0;
}

LRESULT CZvkListePage::OnSSLClicked(WPARAM, LPARAM notify)
{
    const SS_CELLNOTIFY* zelle = reinterpret_cast<const SS_CELLNOTIFY*>(notify);
    CZvkSheet* sheet = Sheet();
    if (zelle != NULL && sheet != NULL && sheet->m_bAuswahlSpalte && zelle->lCol == ZVK_SPALTE_AUSWAHL &&
        zelle->lRow >= 1)
        SetCheck(zelle->lRow, IstAngehakt(zelle->lRow));
    return 0;
}

LRESULT CZvkListePage::OnCellChange(WPARAM, LPARAM notify)
{
    const SS_CELLNOTIFY* zelle = reinterpret_cast<const SS_CELLNOTIFY*>(notify);
    CZvkSheet* sheet = Sheet();
    if (zelle == NULL || sheet == NULL || zelle->lRow < 1)
        return 0;
    if (zelle->lCol == ZVK_SPALTE_AUSWAHL && sheet->m_bAuswahlSpalte) {
        SetCheck(zelle->lRow, IstAngehakt(zelle->lRow) ? 0 : 1);
    } else if (zelle->lCol == ZVK_SPALTE_EU) {
        CZahlungsSatz* satz = Satz(zelle->lRow);
        if (satz != NULL && satz->m_cArt == ZA_LASTSCHRIFT_DTA)
            satz->m_strTextKey = m_grid.lGetCycleData(ZVK_SPALTE_EU, zelle->lRow) == VERFAHREN_EINZUG
                                     ? ZVK_TEXTKEY_EINZUG
                                     : ZVK_TEXTKEY_ABBUCHUNG;
    }
    return 0;
}

void CZvkListePage::OnMenuSelect(UINT, UINT, HMENU)
{
}
