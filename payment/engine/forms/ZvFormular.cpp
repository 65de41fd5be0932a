// CZvFormular: the form editor's dialog: loading a form, the menu commands (new, open,
// delete, save, save under, test print, end), the field buttons and closing.
#include "ZvFormular.h"
#include "ZvFeldList.h"
#include "ZvFormularFile.h"
#include "ZvText.h"
#include "../ZahlungsSatz.h"
#include "../ZvkResource.h"
#include "controls/edit/QorEditDdx.h"
#include "grid/sheet/SheetMessages.h"
#include "../../../resources/Remitto/resource.h"

namespace {
const UINT kSaveQuestion = 11195;   // the host's question whether to save the changes
}

BEGIN_MESSAGE_MAP(CZvFormular, CDialog)
    ON_COMMAND(ID_ZVK_FORMULAR_NEU, OnNeu)
    ON_COMMAND(ID_ZVK_FORMULAR_OEFFNEN, OnOeffnen)
    ON_COMMAND(ID_ZVK_FORMULAR_LOESCHEN, OnLoeschen)
    ON_COMMAND(ID_ZVK_FORMULAR_SPEICHERN, OnSpeichern)
    ON_COMMAND(ID_ZVK_FORMULAR_SPEICHERN_UNTER, OnSpeichernUnter)
    ON_COMMAND(ID_ZVK_FORMULAR_DRUCKEN, OnDrucken)
    ON_COMMAND(ID_ZVK_FORMULAR_BEENDEN, OnBeenden)
    ON_BN_CLICKED(IDC_ZVK_FELD_EINFUEGEN, OnFeldEinfuegen)
    ON_BN_CLICKED(IDC_ZVK_FELD_LOESCHEN, OnFeldLoeschen)
    ON_BN_CLICKED(IDC_ZVK_FELD_AUF, OnFeldAuf)
    ON_BN_CLICKED(IDC_ZVK_FELD_AB, OnFeldAb)
    ON_BN_CLICKED(IDC_ZVK_FREI_TEXT, OnFreiText)
    ON_EN_CHANGE(IDC_ZVK_FORMULARNAME, OnGeaendert)
    ON_EN_CHANGE(IDC_ZVK_RAND_LINKS, OnGeaendert)
    ON_EN_CHANGE(IDC_ZVK_RAND_OBEN, OnGeaendert)
    ON_MESSAGE(WM_SS_CELLCHANGE, OnCellChange)
END_MESSAGE_MAP()

CZvFormular::CZvFormular(int art, short land, CWnd* parent)
    : CDialog(IDD_ZVK_FORMULAR, parent), m_dRandLinks(0), m_dRandOben(0), m_nArt(art), m_nLand(land),
      m_hDevMode(NULL), m_hDevNames(NULL), m_bGeaendert(FALSE), m_bGespeichert(FALSE), m_pFormular(NULL),
      m_nTypListe(0), m_nAusrListe(0)
{
    m_menu.LoadMenu(IDR_ZVK_FORMULAR_MENU);
}

CZvFormular::~CZvFormular()
{
    delete m_pFormular;
}

void CZvFormular::NeuesFormular(const char* name)
{
    delete m_pFormular;
    m_pFormular = new CZvFeldList;
    m_pFormular->m_strName = name;
    m_strPfad.Empty();
}

BOOL CZvFormular::LoadFormular(CString name)
{
    try {
        NeuesFormular("<unbenannt>");
    } catch (...) {
        m_pFormular = NULL;
        ZvkMessageBox(ZvkString(IDS_ZVK_FORMULAR_INIT), name, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (name.IsEmpty())
        return TRUE;
    CZvFormularFile datei(m_nArt, m_nLand);
    if (datei.OpenFormular(name, m_pFormular)) {
        m_strPfad = datei.m_strPfad;
        return TRUE;
    }
    delete m_pFormular;
    m_pFormular = NULL;
    ZvkMessageBox(ZvkString(IDS_ZVK_FORMULAR_NICHT_GEF), name, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

void CZvFormular::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ZVK_FORMULARNAME, m_strName);
    DDV_MaxChars(pDX, m_strName, 40);
    DDX_Text(pDX, IDC_ZVK_FORMULARPFAD, m_strPfad);
    DDX_QorFloat(pDX, IDC_ZVK_RAND_LINKS, m_dRandLinks, -10.0, 10.0, 1);
    DDX_QorFloat(pDX, IDC_ZVK_RAND_OBEN, m_dRandOben, -10.0, 10.0, 1);
}

BOOL CZvFormular::OnInitDialog()
{
    m_editRandLinks.SubclassEdit(IDC_ZVK_RAND_LINKS, this);
    m_editRandOben.SubclassEdit(IDC_ZVK_RAND_OBEN, this);
    m_editRandLinks.SetNK(2);
    m_editRandOben.SetNK(2);
    CDialog::OnInitDialog();
    if (m_pFormular == NULL)
        NeuesFormular("<unbenannt>");
    // The menu bar takes its height from the window, not from the template's client area.
    ::SetMenu(m_hWnd, m_menu.GetSafeHmenu());
    CRect fenster;
    GetWindowRect(&fenster);
    SetWindowPos(NULL, 0, 0, fenster.Width(), fenster.Height() + ::GetSystemMetrics(SM_CYMENU),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!InitGrid()) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    FormularToGrid();
    FormularToDialog();
    m_grid.SetFocus();
    m_bGeaendert = m_bGespeichert = FALSE;
    return FALSE;
}

void CZvFormular::FormularToDialog()
{
    double x = 0, y = 0;
    m_pFormular->GetOffset(x, y);
    m_dRandLinks = x * kZehntelMmJeCm;
    m_dRandOben = y * kZehntelMmJeCm;
    m_strName = m_pFormular->m_strName;
    UpdateData(FALSE);
}

BOOL CZvFormular::DialogToFormular()
{
    if (!UpdateData(TRUE))
        return FALSE;
    m_pFormular->SetOffset(m_dRandLinks / kZehntelMmJeCm, m_dRandOben / kZehntelMmJeCm);
    m_pFormular->m_strName = m_strName;
    return TRUE;
}

void CZvFormular::OnNeu()
{
    NeuesFormular("<unbenannt>");
    FormularToGrid();
    FormularToDialog();
    m_bGeaendert = FALSE;   // showing the new form's values is no change
}

void CZvFormular::OnOeffnen()
{
    CZvFormularFile datei(m_nArt, m_nLand, this);
    if (datei.DoModal() != IDOK)
        return;
    CZvFeldList* pGelesen = new CZvFeldList;
    if (!datei.OpenFormular(datei.m_strName, pGelesen)) {
        delete pGelesen;
        ZvkMessageBox(ZvkString(IDS_ZVK_FORMULAR_NICHT_OEFFNEN), ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    delete m_pFormular;
    m_pFormular = pGelesen;
    m_strPfad = datei.m_strPfad;
    FormularToGrid();
    FormularToDialog();
    m_bGeaendert = FALSE;   // showing the opened form's values is no change
}

void CZvFormular::OnLoeschen()
{
    CZvFormularFile datei(m_nArt, m_nLand, this);
    datei.LoescheFormular(m_strPfad);
}

// Saving writes the form file that was opened (or the file its name already has, after a
// Yes); the editor then edits the file it saved.
BOOL CZvFormular::Speichern(BOOL askOverwrite)
{
    if (!DialogToFormular())
        return FALSE;
    GridToFormular();
    if (m_strName.IsEmpty()) {
        if (askOverwrite)
            AfxMessageBox(ZvkString(IDS_ZVK_FORMULAR_OHNE_NAME), MB_OK | MB_ICONEXCLAMATION);
        else
            ZvkMessageBox(ZvkString(IDS_ZVK_FORMULAR_OHNE_NAME), ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    CZvFormularFile datei(m_nArt, m_nLand, this);
    if (!datei.SaveFormular(m_strName, m_pFormular, askOverwrite, m_strPfad))
        return FALSE;
    m_strPfad = datei.m_strPfad;
    SetDlgItemText(IDC_ZVK_FORMULARPFAD, m_strPfad);
    m_bGeaendert = FALSE;
    m_bGespeichert = TRUE;
    return TRUE;
}

void CZvFormular::OnSpeichern()
{
    Speichern(FALSE);
}

void CZvFormular::OnSpeichernUnter()
{
    Speichern(TRUE);
}

// One sample order and sender fill the form for a test page on the editor's printer.
void CZvFormular::OnDrucken()
{
    GridToFormular();
    CZahlungsSatz satz;
    satz.SetBetrag(12345.99, 280);
    satz.SetBank("123456789", "Empf\xE4nger Bank", 68064222L, "FR1234567890123456789012345", "ABCDEFGHIJK");
    satz.SetName("Name   des  Empf\xE4ngers", "");
    satz.SetVerwendung("der  erste Verwendungszweck", "der zweite Verwendungszweck");
    satz.SetLfdNummer("1234567890123");
    satz.m_strPLZ = "79001";
    satz.m_strOrt = "Ort des Empf\xE4ngers";
    satz.m_strStrasse = "Stra\xDF" "e des Empf\xE4ngers";
    m_pFormular->SetZahlungsSatz(&satz);
    m_pFormular->SetAbsender("Name des Absenders", "1234567890", 99999999L, "Absender Bank", "",
                             "DE1234567890123456789012345");
    m_pFormular->SetAbsenderOrt("Wohnort des Absender ");
    m_pFormular->Print(m_hDevNames, m_hDevMode);
    m_grid.SetFocus();
}

void CZvFormular::OnBeenden()
{
    OnCancel();
}

// Return moves on to the next control; the dialog stays open.
void CZvFormular::OnOK()
{
    NextDlgCtrl();
}

// With changes the host's question decides: Yes saves (the dialog stays open when that
// fails), No leaves them, Cancel stays.
void CZvFormular::OnCancel()
{
    if (m_bGeaendert) {
        int answer = AfxMessageBox(kSaveQuestion, MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3);
        if (answer == IDCANCEL || (answer == IDYES && !Speichern(FALSE)))
            return;
    }
    EndDialog(m_bGespeichert ? IDOK : IDCANCEL);
}

// The text file beside the form, or, while there is none yet (a form not saved), the text the
// form holds, which saving the form writes.
void CZvFormular::OnFreiText()
{
    CZvText text(this);
    text.m_strText = m_pFormular->m_strFreiText;
    text.LoadFromFile(m_strPfad);
    if (text.DoModal() == IDOK)
        m_pFormular->m_strFreiText = text.m_strText;
}

void CZvFormular::OnGeaendert()
{
    m_bGeaendert = TRUE;
}

LRESULT CZvFormular::OnCellChange(WPARAM, LPARAM)
{
    m_bGeaendert = TRUE;
    return 0;
}
