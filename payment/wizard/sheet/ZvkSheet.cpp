// The payment wizard: construction, navigation, title, status line and buttons.
#include "ZvkSheet.h"
#include "engine/AppClassRef.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkCheck.h"
#include "engine/ZvkResource.h"
#include "engine/online/OnlineAdapter.h"
#include "engine/online/OnlineComponents.h"
#include "engine/online/OnlineEinstellungen.h"
#include "../../../resources/Remitto/resource.h"
#include "../../../resources/Remitto/wizard_ids.h"

IMPLEMENT_DYNAMIC(CZvkSheet, CQvBarAssiSheet20)

BEGIN_MESSAGE_MAP(CZvkSheet, CQvBarAssiSheet20)
    ON_BN_CLICKED(IDOK, OnOK)
    ON_BN_CLICKED(IDCANCEL, OnCancel)
    ON_BN_CLICKED(IDC_QV_FORWARD, OnWeiter)
    ON_BN_CLICKED(IDC_QV_BACK, OnZurueck)
END_MESSAGE_MAP()

namespace {

const char kOhneZahlungsVerkehr[] = "Der Zahlungsassistent kann nicht gestartet werden: Es wurde kein Zahlungsverkehr "
                                    "\xFC" "bergeben.";

} // namespace

CZvkSheet::CZvkSheet(CWnd* parent, CQVAppBase* app) : CQvBarAssiSheet20(parent, IDD_ZVK_SHEET)
{
    Konstruiere(app);
    vCalcButtons(1);
}

CZvkSheet::CZvkSheet(int mode, WORD templateId, CWnd* parent, CQVAppBase* app)
    : CQvBarAssiSheet20(mode, templateId, parent)
{
    Konstruiere(app);
}

void CZvkSheet::Konstruiere(CQVAppBase* app)
{
    m_pZahlungsVerkehr = NULL;
    m_pTxnProcessing = NULL;
    m_hPdfLib = NULL;
    m_nPdfDriver = 0;
    m_hPdfNotify = INVALID_HANDLE_VALUE;
    m_nPdfWartezeit = 60000;
    m_bDialogBereit = 0;
    m_bBlocked = 0;
    for (BOOL& frei : m_bKnopfFrei)
        frei = TRUE;
    m_nLand = 0;
    if (app != NULL)
        SetApplicationClass(app);
    Init(0);
}

CZvkSheet::~CZvkSheet()
{
    WriteINI();
    TermAmyuniPdfPrn();
    RestoreSystemPrinter();
    if (m_pTxnProcessing != NULL)
        m_pTxnProcessing->Release();
}

void CZvkSheet::SetApplicationClass(CQVAppBase* app)
{
    CAppClassRef::Set(app);
}

int CZvkSheet::Init(short land)
{
    SetLand(land);
    SetzeVorgaben();
    ReadINI();
    UseSingleLineFrame();
    RegistriereProgramm();
    return 1;
}

// The initial values of what the settings do not hold.
void CZvkSheet::SetzeVorgaben()
{
    m_nVisibleOnTree = 15;
    m_bZeitraumAnzeigen = 1;
    m_bZeitraumFest = 0;
    m_bSammelAnzeigen = 0;
    m_bAuswahlSpalte = 1;
    m_bSpalte3 = 1;
    m_nAnzahlAusgewaehlt = 0;
    m_nAnzahlFehler = 0;
    m_dSummeSchilling = m_dSummeDM = m_dSummeEuro = 0;
    m_datErsterMonat = CDate();
    m_datLetzterMonat = CDate();
    m_bBlocked = 0;
    m_bLastschrift = 0;
}

void CZvkSheet::RegistriereProgramm()
{
    COnlineAdapter adapter;
    adapter.UebernehmeProgrammId();
}

int CZvkSheet::SetLand(short land)
{
    m_nLand = land == 151 ? 151 : 0;
    ReadINI();
    return 1;
}

INT_PTR CZvkSheet::DoModal()
{
    // Every page and the title read the executor: without one the wizard does not start.
    if (m_pZahlungsVerkehr == NULL) {
        ZvkMessageBox(kOhneZahlungsVerkehr, ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONSTOP);
        return IDCANCEL;
    }
    return CQvBarAssiSheet20::DoModal();
}

BOOL CZvkSheet::OnInitDialog()
{
    SetButtonCloseText("&\xDC" "berweisen");
    BOOL result = CQvBarAssiSheet20::OnInitDialog();
    m_bDialogBereit = 1;
    SetTitel();
    // The first page was built before the sheet's controls: what it wrote is shown now.
    SetDlgItemText(IDC_ZVK_STATUS, m_strStatus);
    return result;
}

void CZvkSheet::DoDataExchange(CDataExchange* pDX)
{
    if (!m_bDialogBereit)
        return;
    CQvBarAssiSheet20::DoDataExchange(pDX);
}

void CZvkSheet::SetTitel()
{
    if (m_pZahlungsVerkehr == NULL)
        return;
    const CZahlungsVerkehr& zv = *m_pZahlungsVerkehr;
    if (CheckKontoNummer(zv.m_strAbsKonto, 0, (short)m_nLand) != 0 || CheckBLZ(zv.m_lAbsBLZ, 0, (short)m_nLand) != 0)
        return;
    CString titel;
    titel.Format("Zahlungsauftr\xE4ge   vom Konto:  %11s  Blz: %8ld", (const char*)zv.m_strAbsKonto, zv.m_lAbsBLZ);
    SetSheetTitel(titel + CString(' ', 11));
}

void CZvkSheet::SetStatusText(const CString& text)
{
    m_strStatus = text;
    if (m_hWnd != NULL && GetDlgItem(IDC_ZVK_STATUS) != NULL)
        SetDlgItemText(IDC_ZVK_STATUS, text);
}

void CZvkSheet::ReorderCustomButtons(CPoint corner)
{
    CQvBarAssiSheet20::ReorderCustomButtons(corner);
    CWnd* status = GetDlgItem(IDC_ZVK_STATUS);
    CWnd* back = GetDlgItem(IDC_QV_BACK);
    if (status == NULL || back == NULL)
        return;
    CRect statusRect, backRect, helpRect(0, 0, 0, 0);
    status->GetWindowRect(&statusRect);
    back->GetWindowRect(&backRect);
    ScreenToClient(&statusRect);
    ScreenToClient(&backRect);
    if (CWnd* help = GetDlgItem(IDC_QV_HELP)) {
        help->GetWindowRect(&helpRect);
        ScreenToClient(&helpRect);
    }
    int frei = backRect.left - helpRect.right - statusRect.Width();
    int abstand = frei / 2 >= 1 ? frei / 2 : 5;
    int hoehe = statusRect.Height();
    int oben = backRect.top + (backRect.Height() - hoehe) / 2;
    status->MoveWindow(helpRect.right + abstand, oben, backRect.left - abstand - helpRect.right - abstand, hoehe);
}

CString CZvkSheet::GetDruckFormular()
{
    switch (LaufArt()) {
    case ZA_SCHECK:
        return m_strFormScheck;
    case ZA_UEBERWEISUNG:
        return m_strFormUeberweisung;
    case ZA_LASTSCHRIFT:
        return m_strFormLastschrift;
    case ZA_EU_UEBERWEISUNG:
        return m_strFormEU;
    default:
        return CString();
    }
}

void CZvkSheet::SetDruckFormular(const char* name)
{
    switch (LaufArt()) {
    case ZA_SCHECK:
        m_strFormScheck = name;
        break;
    case ZA_UEBERWEISUNG:
        m_strFormUeberweisung = name;
        break;
    case ZA_LASTSCHRIFT:
        m_strFormLastschrift = name;
        break;
    case ZA_EU_UEBERWEISUNG:
        m_strFormEU = name;
        break;
    default:
        break;
    }
}

// Blocking disables Forward, Back and Cancel; unblocking gives each the state it had when the
// block began (Back stays disabled on the first page).
void CZvkSheet::SetBlocked(int blocked)
{
    bool warBlockiert = m_bBlocked != 0;
    m_bBlocked = blocked;
    const int knoepfe[] = {IDC_QV_FORWARD, IDC_QV_BACK, IDCANCEL};
    for (int i = 0; i < 3; ++i) {
        CWnd* knopf = m_hWnd != NULL ? GetDlgItem(knoepfe[i]) : NULL;
        if (blocked && !warBlockiert)
            m_bKnopfFrei[i] = knopf == NULL || knopf->IsWindowEnabled();
        if (knopf != NULL)
            knopf->EnableWindow(!blocked && (!warBlockiert || m_bKnopfFrei[i]));
    }
}

int CZvkSheet::RestoreSystemPrinter()
{
    if (CWinApp* app = AfxGetApp())
        app->UpdatePrinterSelection(TRUE);
    return 1;
}

HINSTANCE CZvkSheet::GetZVKModuleHandle()
{
    HINSTANCE instance = AfxGetStaticModuleState()->m_hCurrentInstanceHandle;
    if (instance == NULL && OnlineTraceLevel() != 0)
        ZvkMessageBox("Instance Handle von REMITTO ist NULL!", ZvkString(IDS_ZVK_CAPTION), MB_OK);
    return instance;
}

int CZvkSheet::GetBank(CZahlungsSatz*, CString&)
{
    return 0;
}

void CZvkSheet::SetBank(CZahlungsSatz*)
{
}

// ---- navigation ----

// 0 when the active page lets the wizard go on; else the control that gets the focus.
int CZvkSheet::PruefeAktiveSeite()
{
    CQV_AssistentPage* seite = GetActivePage();
    if (seite == NULL)
        return 0;
    int id = CheckPageAsChange(seite);
    if (id != 0)
        if (CWnd* control = seite->GetDlgItem(id))
            control->SetFocus();
    return id;
}

// "Weiter >" while a change runs (a second click while the page is checked or the next page comes
// up) starts nothing; a sheet ended while the page was checked goes on to no page.
void CZvkSheet::OnWeiter()
{
    if (!m_pageChange.AdmitsStep())
        return;
    if (PruefeAktiveSeite() == 0 && IsRunning())
        OnClickedForward();
}

void CZvkSheet::OnZurueck()
{
    OnClickedBack();
}

// Return is refused while the sheet is blocked, as Cancel is: under a question without owner
// it would move on or start the run.
void CZvkSheet::OnOK()
{
    if (m_bBlocked || IsAssistentSheet() != eWizardMode)
        return;
    CWnd* weiter = GetDlgItem(IDC_QV_FORWARD);
    if (weiter == NULL || ::GetFocus() != weiter->m_hWnd) {
        OnWeiter();
        return;
    }
    CQV_AssistentPage* seite = GetActivePage();
    if (seite != NULL && seite->OnReturn() == 0)
        weiter->SetFocus();
}

void CZvkSheet::OnCancel()
{
    if (!m_bBlocked)
        CQvBarAssiSheet20::OnCancel();
}

void CZvkSheet::OnSpeichern()
{
    CQV_AssistentPage* seite = GetActivePage();
    if (seite == NULL)
        return;
    if (seite->OnKillActive(IsAssistentSheet() == eWizardMode ? -1 : 0))
        EndDialog(IDOK);
}

void CZvkSheet::FokusAufSeite()
{
    if (CQV_AssistentPage* seite = GetActivePage())
        if (seite->m_hWnd != NULL)
            seite->SetFocus();
}

CZvkSheetSperre::CZvkSheetSperre(CZvkSheet* sheet)
    : m_knoepfe(sheet), m_eingabe(sheet != NULL ? &sheet->InputLock() : nullptr),
      m_fragen(sheet != NULL && sheet->m_hWnd != NULL ? sheet->m_hWnd : ZvkFragenBesitzer())
{
}

CZvkSheetSperre::CKnoepfe::CKnoepfe(CZvkSheet* sheet)
    : m_pSheet(sheet), m_bWarBlockiert(sheet != NULL && sheet->IsBlocked())
{
    if (m_pSheet != NULL)
        m_pSheet->SetBlocked(1);
}

CZvkSheetSperre::CKnoepfe::~CKnoepfe()
{
    if (m_pSheet != NULL)
        m_pSheet->SetBlocked(m_bWarBlockiert);
}

int ZvkMeldungImFenster(CWnd* fenster, const CString& text, UINT type)
{
    CWinApp* app = AfxGetApp();
    CString caption = app != NULL && app->m_pszAppName != NULL ? app->m_pszAppName : AfxGetAppName();
    HWND oben = fenster != NULL && fenster->m_hWnd != NULL ? ::GetAncestor(fenster->m_hWnd, GA_ROOT) : NULL;
    CZvkSheetSperre sperre(oben != NULL ? dynamic_cast<CZvkSheet*>(CWnd::FromHandlePermanent(oben)) : NULL);
    return ZvkMessageBox(fenster, text, caption, type);
}

CZvkSheet* ZvkSheetOf(const CQV_AssistentPage* page)
{
    return page != NULL ? dynamic_cast<CZvkSheet*>(page->GetSheet()) : NULL;
}

CZahlungsVerkehr* ZvkZahlungsVerkehrOf(const CQV_AssistentPage* page)
{
    CZvkSheet* sheet = ZvkSheetOf(page);
    return sheet != NULL ? sheet->m_pZahlungsVerkehr : NULL;
}

int ZvkFokusWeiter(CQV_AssistentPage* page)
{
    if (page != NULL && page->m_hWnd != NULL)
        page->SendMessage(WM_NEXTDLGCTL, 0, 0);
    return 1;
}
