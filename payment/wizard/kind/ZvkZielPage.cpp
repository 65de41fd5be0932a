// The payment kind page: kind tree, DTAUS directory, StarMoney settings, period and collection.
#include "ZvkZielPage.h"
#include "controls/edit/QorEditDdx.h"
#include "engine/AppClassRef.h"
#include "engine/StarMoney.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkResource.h"
#include "engine/online/OnlineAdapter.h"
#include "foundation/app/QVAPPBAS.h"
#include "foundation/files/QvFileDialogDir.h"
#include "foundation/dialog/ddx.h"
#include "foundation/util/wtools.h"
#include "wizard/sheet/ZvkSheet.h"
#include "../../../resources/Remitto/resource.h"
#include "../../../resources/Remitto/wizard_ids.h"

IMPLEMENT_DYNAMIC(CZvkZielPage, CQvBarAssiPage20)

BEGIN_MESSAGE_MAP(CZvkZielPage, CQvBarAssiPage20)
    ON_NOTIFY(TVN_SELCHANGED, IDC_ZVK_ZIEL_TREE, OnTreeSelChange)
    ON_BN_CLICKED(IDC_ZVK_ZIEL_MONAT_RADIO, OnZeitraumChange)
    ON_BN_CLICKED(IDC_ZVK_ZIEL_ZEITRAUM_RADIO, OnZeitraumChange)
    ON_CBN_SELCHANGE(IDC_ZVK_ZIEL_MONAT, OnZeitraumChange)
    ON_EN_CHANGE(IDC_ZVK_ZIEL_JAHR, OnZeitraumChange)
    ON_EN_KILLFOCUS(IDC_ZVK_ZIEL_VON, OnDatumVonChange)
    ON_EN_KILLFOCUS(IDC_ZVK_ZIEL_BIS, OnDatumBisChange)
    ON_BN_CLICKED(IDC_ZVK_ZIEL_DURCHSUCHEN, OnDrive)
    ON_CBN_KILLFOCUS(IDC_ZVK_ZIEL_DTA_VERZEICHNIS, OnKillFocusComboDrive)
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

namespace {

const char* const kBitmaps[] = {"BMP_ZV_DTA",  "BMP_ZV_DTA_L",    "BMP_ZV_SCHECK",  "BMP_ZV_UEBERW",
                                "BMP_ZV_WELT", "BMP_ZV_DRUCK_L", "BMP_ZV_ONLINE_L"};
const int kMaxVerzeichnisse = 10;
const UINT kDatumUngueltig = 16209; // the tools library's warning on an invalid date

bool IstDta(int art)
{
    return art == ZA_DTA || art == ZA_LASTSCHRIFT_DTA;
}

bool IstStarMoney(int art)
{
    return art == ZA_STARMONEY || art == ZA_LASTSCHRIFT_STARMONEY;
}

bool IstOnline(int art)
{
    return art == ZA_ONLINE_UEBERWEISUNG || art == ZA_ONLINE_LASTSCHRIFT;
}

bool VerzeichnisExistiert(const CString& pfad)
{
    if (pfad.IsEmpty())
        return false;
    DWORD attribute = ::GetFileAttributesA(pfad);
    return attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The last day of the month of a first day.
CDate MonatsEnde(const CDate& erster)
{
    CDate ende = erster;
    ende.AddMonat(1);
    --ende;
    return ende;
}

} // namespace

CZvkZielPage::CZvkZielPage(CWnd* parent)
    : CQvBarAssiPage20(IDD_ZVK_ZIEL, parent), m_lMonat(0), m_lJahr(0), m_nZeitraumArt(0), m_nArt(0),
      m_nHoechstesJahr(2030), m_nNiedrigstesJahr(1970), m_bDialogBereit(0), m_bSchreibt(0)
{
    HINSTANCE modul = AfxGetStaticModuleState()->m_hCurrentResourceHandle;
    for (int i = 0; i < 7; ++i)
        m_hBitmaps[i] = (HBITMAP)::LoadImageA(modul, kBitmaps[i], IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR);
}

CZvkZielPage::~CZvkZielPage()
{
    for (HBITMAP bitmap : m_hBitmaps)
        if (bitmap != NULL)
            ::DeleteObject(bitmap);
}

CZvkSheet* CZvkZielPage::Sheet() const
{
    return ZvkSheetOf(this);
}

void CZvkZielPage::DoDataExchange(CDataExchange* pDX)
{
    if (!m_bDialogBereit)
        return;
    CQvBarAssiPage20::DoDataExchange(pDX);
    WORD art = (WORD)m_nZeitraumArt;
    DDX_3dRadio(pDX, IDC_ZVK_ZIEL_MONAT_RADIO, IDC_ZVK_ZIEL_ZEITRAUM_RADIO, art);
    m_nZeitraumArt = art == 1 ? 1 : 0;
    CDate von(1, 1, (short)m_nNiedrigstesJahr), bis(31, 12, (short)m_nHoechstesJahr);
    DDX_QorDatum(pDX, IDC_ZVK_ZIEL_VON, m_datVon, von, bis);
    DDX_QorDatum(pDX, IDC_ZVK_ZIEL_BIS, m_datBis, von, bis);
    DDX_QorInt(pDX, IDC_ZVK_ZIEL_JAHR, m_lJahr, m_nNiedrigstesJahr, m_nHoechstesJahr);
    DDX_CBItemData(pDX, IDC_ZVK_ZIEL_MONAT, m_lMonat);
}

BOOL CZvkZielPage::OnInitDialog()
{
    BOOL result = CQvBarAssiPage20::OnInitDialog();
    SetAgendaText("Zahlungsart");
    SetHeaderTitle("Zahlungsart");
    SetHeaderSubTitle("W\xE4hlen Sie hier die Art der Zahlung aus.");
    FuelleMonate();
    m_bDialogBereit = 1;
    return result;
}

// The month names from the sheet's first to its last month (all twelve when they cross).
void CZvkZielPage::FuelleMonate()
{
    CComboBox* monate = (CComboBox*)GetDlgItem(IDC_ZVK_ZIEL_MONAT);
    CZvkSheet* sheet = Sheet();
    if (monate == NULL)
        return;
    int erster = sheet != NULL && sheet->m_datErsterMonat.m_bMonat != 0 ? sheet->m_datErsterMonat.m_bMonat : 1;
    int letzter = sheet != NULL && sheet->m_datLetzterMonat.m_bMonat != 0 ? sheet->m_datLetzterMonat.m_bMonat : 12;
    if (erster > letzter) {
        erster = 1;
        letzter = 12;
    }
    monate->ResetContent();
    for (int monat = erster; monat <= letzter; ++monat) {
        int index = monate->AddString(GetNameOfMonth((short)monat, 0, sheet != NULL ? sheet->m_nLand : 0));
        monate->SetItemData(index, (DWORD_PTR)monat);
    }
}

void CZvkZielPage::InitPage(int reason)
{
    CQvBarAssiPage20::InitPage(reason);
    CZvkSheet* sheet = Sheet();
    if (sheet == NULL)
        return;
    if (CZahlungsVerkehr* zv = sheet->m_pZahlungsVerkehr) {
        CString status;
        status.Format("Finanzkonto:  %s   BLZ: %ld   KtoNr: %s", (const char*)zv->m_strAbsBank, zv->m_lAbsBLZ,
                      (const char*)zv->m_strAbsKonto);
        sheet->SetStatusText(status);
    }
    if (m_tree.m_hWnd == NULL)
        m_tree.SubclassDlgItem(IDC_ZVK_ZIEL_TREE, this);
    m_tree.Fill(sheet);

    int art = sheet->m_cZahlungsArt;
    if (art == ZA_ONLINE_UEBERWEISUNG && sheet->m_bLastschrift)
        art = ZA_ONLINE_LASTSCHRIFT;
    if (art == ZA_EU_UEBERWEISUNG)
        art = ZA_UEBERWEISUNG;
    HTREEITEM item = m_tree.FindItemByData(art == ZA_ONLINE_LASTSCHRIFT ? ZA_ONLINE_UEBERWEISUNG : art);
    if (item == NULL) {
        item = m_tree.GetNextItemPreOrder(m_tree.GetRootItem());
        art = item != NULL ? (int)m_tree.GetItemData(item) : 0;
    }
    m_nArt = art;
    m_tree.SelectItem(item != NULL ? item : m_tree.GetRootItem());
    ZeigeArt(false);
    ZeigeZeitraum();

    m_datVon = sheet->m_datVon;
    m_datBis = sheet->m_datBis;
    m_nZeitraumArt = sheet->m_nZeitraumArt;
    m_lMonat = m_datVon.m_bMonat;
    m_lJahr = m_datVon.m_uiJahr;
    if (sheet->m_bZeitraumAnzeigen && sheet->m_bZeitraumFest)
        VerbreitereMonate();
    Zeige(IDC_ZVK_ZIEL_SAMMEL, sheet->m_bSammelAnzeigen != 0);
    if (sheet->m_bSammelAnzeigen)
        CheckDlgButton(IDC_ZVK_ZIEL_SAMMEL, sheet->m_nSammel ? BST_CHECKED : BST_UNCHECKED);
    Schreibe();
    OnZeitraumChange();
}

// The controls of the kind: the DTAUS directory, the StarMoney settings and, with the pages,
// the form pages and the connection option of the online kinds.
void CZvkZielPage::ZeigeArt(bool mitSeiten)
{
    Zeige(IDC_ZVK_ZIEL_STARMONEY_HINWEIS, false);
    bool dta = IstDta(m_nArt);
    if (dta)
        FuelleVerzeichnisse();
    for (int id : {IDC_ZVK_ZIEL_DURCHSUCHEN, IDC_ZVK_ZIEL_DTA_LABEL, IDC_ZVK_ZIEL_DTA_VERZEICHNIS}) {
        Zeige(id, dta);
        Aktiviere(id, dta);
    }
    bool starMoney = IstStarMoney(m_nArt);
    SetDlgItemText(IDC_ZVK_ZIEL_DURCHSUCHEN, starMoney ? "Einstellungen" : "Dur&chsuchen...");
    if (starMoney) {
        Zeige(IDC_ZVK_ZIEL_DURCHSUCHEN, true);
        Aktiviere(IDC_ZVK_ZIEL_DURCHSUCHEN, true);
        Zeige(IDC_ZVK_ZIEL_STARMONEY_HINWEIS, true);
    }
    if (!mitSeiten)
        return;
    Zeige(IDC_ZVK_ZIEL_VERBINDUNG_HALTEN, IstOnline(m_nArt));
    CZvkSheet* sheet = Sheet();
    if (sheet == NULL)
        return;
    bool ohneFormulare = dta || starMoney || IstOnline(m_nArt);
    SchalteSeite(&sheet->m_pageHintEuro, !ohneFormulare);
    SchalteSeite(&sheet->m_pageFormular, !ohneFormulare);
    SchalteSeite(&sheet->m_pageFormularEU, !ohneFormulare && m_nArt == ZA_UEBERWEISUNG);
}

// Enables or disables a page of the sheet; a page the host did not add stays out.
void CZvkZielPage::SchalteSeite(CQvBarAssiPage20* seite, bool aktiv)
{
    CZvkSheet* sheet = Sheet();
    if (sheet->GetPageNumber(seite) < 0)
        return;
    if (aktiv)
        sheet->EnablePage(seite);
    else
        sheet->DisablePage(seite);
}

void CZvkZielPage::ZeigeZeitraum()
{
    CZvkSheet* sheet = Sheet();
    bool anzeigen = sheet->m_bZeitraumAnzeigen != 0;
    bool frei = anzeigen && !sheet->m_bZeitraumFest;
    for (int id : {IDC_ZVK_ZIEL_ZEITRAUM_LABEL, IDC_ZVK_ZIEL_MONAT, IDC_ZVK_ZIEL_JAHR})
        Zeige(id, anzeigen);
    for (int id : {IDC_ZVK_ZIEL_MONAT_RADIO, IDC_ZVK_ZIEL_ZEITRAUM_RADIO, IDC_ZVK_ZIEL_VON, IDC_ZVK_ZIEL_BIS_LABEL,
                   IDC_ZVK_ZIEL_BIS})
        Zeige(id, frei);
    Aktiviere(IDC_ZVK_ZIEL_MONAT, anzeigen);
    for (int id : {IDC_ZVK_ZIEL_MONAT_RADIO, IDC_ZVK_ZIEL_JAHR, IDC_ZVK_ZIEL_ZEITRAUM_RADIO, IDC_ZVK_ZIEL_VON,
                   IDC_ZVK_ZIEL_BIS})
        Aktiviere(id, frei);
    Zeige(IDC_ZVK_ZIEL_ERKLAERUNG, !anzeigen);
}

// A fixed period shows only the month: its combo takes the width of the period's label.
void CZvkZielPage::VerbreitereMonate()
{
    CWnd* monate = GetDlgItem(IDC_ZVK_ZIEL_MONAT);
    CWnd* label = GetDlgItem(IDC_ZVK_ZIEL_ZEITRAUM_LABEL);
    if (monate == NULL || label == NULL)
        return;
    CRect monatRect, labelRect;
    monate->GetWindowRect(&monatRect);
    label->GetWindowRect(&labelRect);
    ScreenToClient(&monatRect);
    ScreenToClient(&labelRect);
    monate->MoveWindow(labelRect.left, monatRect.top, labelRect.Width(), monatRect.Height());
}

void CZvkZielPage::OnTreeSelChange(NMHDR*, LRESULT* result)
{
    *result = 0;
    HTREEITEM item = m_tree.GetSelectedItem();
    m_nArt = item != NULL ? (int)m_tree.GetItemData(item) : 0;
    CZvkSheet* sheet = Sheet();
    if (m_nArt == ZA_ONLINE_UEBERWEISUNG && sheet != NULL && sheet->m_bLastschrift)
        m_nArt = ZA_ONLINE_LASTSCHRIFT;
    ZeigeArt(true);
}

// Reads the period controls without the data exchange's checks.
void CZvkZielPage::LeseZeitraum()
{
    m_nZeitraumArt = IsDlgButtonChecked(IDC_ZVK_ZIEL_ZEITRAUM_RADIO) == BST_CHECKED ? 1 : 0;
    CComboBox* monate = (CComboBox*)GetDlgItem(IDC_ZVK_ZIEL_MONAT);
    int index = monate != NULL ? monate->GetCurSel() : CB_ERR;
    if (index != CB_ERR)
        m_lMonat = (long)monate->GetItemData(index);
    CDataExchange dx(this, TRUE);
    DDX_QorInt(&dx, IDC_ZVK_ZIEL_JAHR, m_lJahr);
    DDX_QorDatum(&dx, IDC_ZVK_ZIEL_VON, m_datVon);
    DDX_QorDatum(&dx, IDC_ZVK_ZIEL_BIS, m_datBis);
}

// In month mode the period is the chosen month of the chosen year.
void CZvkZielPage::BerechneMonat()
{
    if (m_nZeitraumArt != 0 || m_lMonat < 1 || m_lMonat > 12)
        return;
    CDate erster(1, (short)m_lMonat, (short)m_lJahr);
    if (!erster.IstGueltig())
        return;
    m_datVon = erster;
    m_datBis = MonatsEnde(erster);
}

void CZvkZielPage::OnZeitraumChange()
{
    CZvkSheet* sheet = Sheet();
    if (!m_bDialogBereit || m_bSchreibt || sheet == NULL || !sheet->m_bZeitraumAnzeigen || sheet->m_bZeitraumFest)
        return;
    LeseZeitraum();
    if (m_nZeitraumArt == 0) {
        BerechneMonat();
    } else {
        if (!m_datVon.IstGueltig()) {
            m_datVon = CDate::AktDatum();
            CString warnung;
            warnung.LoadString(kDatumUngueltig);
            // The warning belongs to the sheet, which takes no click while it is up.
            ZvkMeldungImFenster(this, warnung, MB_OK | MB_ICONWARNING);
        }
        m_lMonat = m_datVon.m_bMonat;
        m_lJahr = m_datVon.m_uiJahr;
    }
    bool monat = m_nZeitraumArt == 0;
    Aktiviere(IDC_ZVK_ZIEL_MONAT, monat);
    Aktiviere(IDC_ZVK_ZIEL_JAHR, monat);
    for (int id : {IDC_ZVK_ZIEL_VON, IDC_ZVK_ZIEL_BIS, IDC_ZVK_ZIEL_BIS_LABEL})
        Aktiviere(id, !monat);
    Schreibe();
}

// Writes the values into the controls; the year field's change notice is not a user's change.
void CZvkZielPage::Schreibe()
{
    m_bSchreibt = 1;
    UpdateData(FALSE);
    m_bSchreibt = 0;
}

void CZvkZielPage::OnDatumVonChange()
{
    LeseZeitraum();
    if (m_datVon.IstGueltig() && m_datVon > m_datBis) {
        m_datBis = m_datVon;
        Schreibe();
    }
}

void CZvkZielPage::OnDatumBisChange()
{
    LeseZeitraum();
    if (m_datBis.IstGueltig() && m_datBis < m_datVon) {
        m_datVon = m_datBis;
        Schreibe();
    }
}

// ---- the DTAUS directory ----

void CZvkZielPage::FuelleVerzeichnisse()
{
    CComboBox* box = (CComboBox*)GetDlgItem(IDC_ZVK_ZIEL_DTA_VERZEICHNIS);
    CZvkSheet* sheet = Sheet();
    if (box == NULL || sheet == NULL)
        return;
    box->ResetContent();
    int gelesen = 0;
    if (CQVAppBase* app = CAppClassRef::Get())
        gelesen = app->GetProfileList("VERZEICHNISSE", "ZVKDTA", box, 1, kMaxVerzeichnisse, 1, -1);
    if (gelesen <= 0 && VerzeichnisExistiert(sheet->m_strDtaVerzeichnis)) {
        if (box->FindStringExact(-1, sheet->m_strDtaVerzeichnis) == CB_ERR)
            box->AddString(sheet->m_strDtaVerzeichnis);
        box->SetWindowText(sheet->m_strDtaVerzeichnis);
    }
    int index = box->GetCurSel();
    if (index != CB_ERR)
        box->GetLBText(index, sheet->m_strDtaVerzeichnis);
}

// Takes a directory text: the sheet keeps it (and the list gains it) only when it exists.
void CZvkZielPage::UebernehmeVerzeichnis(const CString& text)
{
    CZvkSheet* sheet = Sheet();
    CComboBox* box = (CComboBox*)GetDlgItem(IDC_ZVK_ZIEL_DTA_VERZEICHNIS);
    if (sheet == NULL || box == NULL)
        return;
    sheet->m_strDtaVerzeichnis.Empty();
    if (!VerzeichnisExistiert(text))
        return;
    sheet->m_strDtaVerzeichnis = text;
    if (box->FindStringExact(-1, text) == CB_ERR)
        box->AddString(text);
}

void CZvkZielPage::OnKillFocusComboDrive()
{
    CString text;
    GetDlgItemText(IDC_ZVK_ZIEL_DTA_VERZEICHNIS, text);
    UebernehmeVerzeichnis(text);
}

void CZvkZielPage::OnDrive()
{
    CZvkSheet* sheet = Sheet();
    if (sheet == NULL)
        return;
    if (!IstStarMoney(m_nArt)) {
        CString pfad = sheet->m_strDtaVerzeichnis;
        short gewaehlt;
        {
            // The choice belongs to the sheet: the page cannot be left under it.
            CZvkSheetSperre sperre(sheet);
            gewaehlt = SelectDirectory(pfad, "Titel", 0, this);
        }
        if (gewaehlt != IDOK || m_hWnd == NULL || sheet->GetActivePage() != this)
            return;
        SetDlgItemText(IDC_ZVK_ZIEL_DTA_VERZEICHNIS, pfad);
        UebernehmeVerzeichnis(pfad);
        return;
    }
    CZahlungsVerkehr* zv = sheet->m_pZahlungsVerkehr;
    if (zv == NULL)
        return;
    zv->ReadIniStarMoney();
    if (sheet->IsBlocked())
        return;
    CZvkSheetSperre sperre(sheet);
    gDlgStarMnySettings(&zv->m_login);
}

// The directory history: the box's text first, then its other entries, at most ten.
void CZvkZielPage::SchreibeVerzeichnisse()
{
    CComboBox* box = (CComboBox*)GetDlgItem(IDC_ZVK_ZIEL_DTA_VERZEICHNIS);
    CQVAppBase* app = CAppClassRef::Get();
    if (box == NULL || app == NULL)
        return;
    CString text;
    box->GetWindowText(text);
    if (!text.IsEmpty()) {
        int index = box->FindStringExact(-1, text);
        if (index != CB_ERR)
            box->DeleteString(index);
        box->InsertString(0, text);
        box->SetCurSel(0);
    }
    app->WriteProfileList("Verzeichnisse", "ZvkDta", box, 1, kMaxVerzeichnisse, -1);
}

WORD CZvkZielPage::CheckPage()
{
    CZvkSheet* sheet = Sheet();
    if (sheet != NULL)
        sheet->SetButtonCloseText("&\xDC" "berweisen");
    if (IstDta(m_nArt))
        SchreibeVerzeichnisse();
    if (m_nArt == 0) {
        m_tree.SetFocus();
        return IDC_ZVK_ZIEL_TREE;
    }
    if (sheet != NULL)
        sheet->m_cZahlungsArt = (char)m_nArt;
    return 0;
}

int CZvkZielPage::OnKillActive(int nextPage)
{
    CZvkSheet* sheet = Sheet();
    if (sheet == NULL)
        return 1;
    int hier = sheet->GetPageNumber(this);
    bool vorwaerts = sheet->GetCurrentPageIndex() < nextPage;
    if (vorwaerts && IstOnline(m_nArt)) {
        g_bVerbindungHalten = IsDlgButtonChecked(IDC_ZVK_ZIEL_VERBINDUNG_HALTEN) == BST_CHECKED;
        if (!sheet->CheckIfAccountIsOnline(true))
            return 0;
    }
    LeseZeitraum();
    if (sheet->IsBlocked())
        return 0;
    sheet->m_cZahlungsArt = (char)m_nArt;
    if (CZahlungsVerkehr* zv = sheet->m_pZahlungsVerkehr)
        zv->SetZahlungsArt(nextPage >= sheet->GetCurrentPageIndex() ? (char)m_nArt : 0);
    BerechneMonat();
    if (!ZeitraumGueltig()) {
        MessageBox("Der ausgew\xE4hlte Zeitraum ist ung\xFCltig!", "Bitte korrigieren Sie die Datumsangaben!",
                   MB_OK | MB_ICONWARNING);
        return 0;
    }
    sheet->m_datVon = m_datVon;
    sheet->m_datBis = m_datBis;
    sheet->m_nZeitraumArt = m_nZeitraumArt;
    if (sheet->m_bSammelAnzeigen)
        sheet->m_nSammel = IsDlgButtonChecked(IDC_ZVK_ZIEL_SAMMEL) == BST_CHECKED ? 1 : 0;
    if (IstDta(m_nArt) && nextPage > hier && !DtaVerzeichnisGueltig()) {
        // The message belongs to the sheet, which takes no click under it.
        CZvkSheetSperre sperre(sheet);
        ZvkMessageBox(this, ZvkString(IDS_ZVK_DTA_VERZEICHNIS_UNGUELTIG), ZvkString(IDS_ZVK_CAPTION),
                      MB_OK | MB_ICONSTOP);
        return 0;
    }
    return 1;
}

// A valid period that does not end before it starts. Where the user sets it, it also keeps to
// the page's limits: a month the box lists and, when not fixed, the year and date fields' range
// (their own checks act only when the focus leaves them, which Return on a field does not do).
bool CZvkZielPage::ZeitraumGueltig()
{
    if (!m_datVon.IstGueltig() || !m_datBis.IstGueltig() || m_datVon > m_datBis)
        return false;
    CZvkSheet* sheet = Sheet();
    if (!sheet->m_bZeitraumAnzeigen)
        return true;
    CComboBox* monate = (CComboBox*)GetDlgItem(IDC_ZVK_ZIEL_MONAT);
    if (m_nZeitraumArt == 0 && (monate == NULL || monate->GetCurSel() == CB_ERR))
        return false;
    if (sheet->m_bZeitraumFest)
        return true;
    if (m_nZeitraumArt == 0 && (m_lJahr < m_nNiedrigstesJahr || m_lJahr > m_nHoechstesJahr))
        return false;
    return m_datVon >= CDate(1, 1, (short)m_nNiedrigstesJahr) && m_datBis <= CDate(31, 12, (short)m_nHoechstesJahr);
}

// The DTAUS directory must name a directory that exists; the box's text counts as typed.
bool CZvkZielPage::DtaVerzeichnisGueltig()
{
    OnKillFocusComboDrive();
    CZvkSheet* sheet = Sheet();
    return VerzeichnisExistiert(sheet->m_strDtaVerzeichnis);
}

int CZvkZielPage::OnReturn()
{
    return ZvkFokusWeiter(this);
}

void CZvkZielPage::OnSysCommand(UINT id, LPARAM lParam)
{
    if ((id & 0xFFF0) == SC_KEYMENU && (lParam == 's' || lParam == 'S') && m_tree.m_hWnd != NULL)
        m_tree.SetFocus();
    CQvBarAssiPage20::OnSysCommand(id, lParam);
}

void CZvkZielPage::Zeige(int id, bool sichtbar)
{
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(sichtbar ? SW_SHOW : SW_HIDE);
}

void CZvkZielPage::Aktiviere(int id, bool aktiv)
{
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(aktiv);
}
