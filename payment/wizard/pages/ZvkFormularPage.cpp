// The form page: form directory, print form, printer and first cheque number.
#include "ZvkFormularPage.h"
#include "controls/edit/QorEdit.h"
#include "engine/AppClassRef.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkResource.h"
#include "engine/forms/ZvFormular.h"
#include "engine/forms/ZvFormularFile.h"
#include "foundation/app/QVAPPBAS.h"
#include "foundation/files/QvFileDialogDir.h"
#include "foundation/files/QvFileTools.h"
#include "wizard/sheet/ZvkSheet.h"
#include "../../../resources/Remitto/resource.h"
#include "../../../resources/Remitto/wizard_ids.h"
#include "../../../resources/Remitto/wizard_pages_ids.h"

// Gives the class the runtime type information behind IsKindOf and the DECLARE_DYNAMIC in the
// header, naming CQvBarAssiPage20 as its base.
IMPLEMENT_DYNAMIC(CZvkFormularPage, CQvBarAssiPage20)

BEGIN_MESSAGE_MAP(CZvkFormularPage, CQvBarAssiPage20)
    ON_CBN_SELCHANGE(IDC_ZVK_FORM_LISTE, OnChange)
    ON_BN_CLICKED(IDC_ZVK_FORM_EINRICHTEN, OnFormular)
    ON_BN_CLICKED(IDC_ZVK_FORM_DURCHSUCHEN, OnFormularDir)
    ON_BN_CLICKED(IDC_ZVK_FORM_DRUCKER, OnFormularDrucker)
    ON_CBN_SELCHANGE(IDC_ZVK_FORM_VERZEICHNIS, OnComboDriveChanged)
    ON_CBN_KILLFOCUS(IDC_ZVK_FORM_VERZEICHNIS, OnKillFocusComboDrive)
END_MESSAGE_MAP()

namespace {

// The same bound goes to GetProfileList in InitPage and to WriteProfileList in
// SchreibeVerzeichnisse, so reading and writing the directory history use one limit.
const int kMaxVerzeichnisse = 10;
const int kMaxDruckerName = 40;
// Sent as EM_LIMITTEXT in OnInitDialog, so the cheque number field takes at most 13 typed
// characters.
const int kMaxSchecknummer = 13;
// Appended to the invalid-directory text in OnKillFocusComboDrive to make it a yes/no question.
// The literal is split after the escape because a hex escape swallows every following hex digit,
// and "c" is one.
const char kSofort[] = " M\xF6" "chten Sie dies sofort tun?";

// A printer's name for the button: at most 40 characters, then "...".
CString Gekuerzt(const CString& name)
{
    // A name of exactly 40 characters is shown whole. One of 41 becomes its first 40 plus "...",
    // 43 characters in all.
    return name.GetLength() > kMaxDruckerName ? name.Left(kMaxDruckerName) + "..." : name;
}

CString MitBackslash(const CString& pfad)
{
    // Adds one backslash unless the path is empty or already ends in one: "C:\Form" becomes
    // "C:\Form\", while "C:\Form\" and "" stay as they are.
    return pfad.IsEmpty() || pfad.Right(1) == "\\" ? pfad : pfad + "\\";
}

bool VerzeichnisExistiert(const CString& pfad)
{
    // An empty path counts as missing without asking the file system. Any other path exists when
    // QVDirExists returns nonzero.
    return !pfad.IsEmpty() && QVDirExists(pfad) != 0;
}

} // namespace

// m_strSchecknummer starts as "1" until the sheet writes another value into this public member.
// OnInitDialog hands m_strSubTitel to the header, so a subtitle set before the dialog is created
// is the one shown.
CZvkFormularPage::CZvkFormularPage(CWnd* parent)
    : CQvBarAssiPage20(IDD_ZVK_FORMULAR_SEITE, parent), m_strSchecknummer("1"),
      m_strSubTitel("Hier k\xF6nnen Sie die Formularvorlage f\xFCr Zahlungsvorg\xE4nge festlegen.")
{
}

CZvkFormularPage::~CZvkFormularPage()
{
}

// Each caller below checks the result for NULL and then does nothing, so the page acts only inside
// a CZvkSheet.
CZvkSheet* CZvkFormularPage::Sheet() const
{
    return ZvkSheetOf(this);
}

void CZvkFormularPage::DoDataExchange(CDataExchange* pDX)
{
    CQvBarAssiPage20::DoDataExchange(pDX);
    // FromHandlePermanent finds only a control with a permanent CWnd attached. If the field is
    // missing or not a CQorEdit, the exchange returns early and m_strSchecknummer keeps its value
    // in both directions.
    CQorEdit* edit = dynamic_cast<CQorEdit*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, IDC_ZVK_FORM_SCHECKNR)));
    if (edit == NULL)
        return;
    if (pDX->m_bSaveAndValidate) {
        CString daten;
        edit->GetData(daten, 0);
        // Stored trimmed, so "  42 " becomes "42".
        daten.Trim();
        m_strSchecknummer = daten;
    } else {
        edit->SetData(m_strSchecknummer, 0, 0, 1);
    }
}

BOOL CZvkFormularPage::OnInitDialog()
{
    BOOL ergebnis = CQvBarAssiPage20::OnInitDialog();
    SetAgendaText("Formularauswahl");
    SetHeaderTitle("Formularauswahl");
    SetHeaderSubTitle(m_strSubTitel);
    CString drucker;
    if (CWinApp* app = AfxGetApp()) {
        // With FALSE a printer already chosen in the application is kept; otherwise the default
        // printer's DEVNAMES is fetched. m_hDevNames stays NULL when there is no printer.
        app->UpdatePrinterSelection(FALSE);
        if (app->m_hDevNames != NULL) {
            const DEVNAMES* namen = (const DEVNAMES*)::GlobalLock(app->m_hDevNames);
            if (namen != NULL) {
                // DEVNAMES holds offsets from the start of its block. Casting to const char* makes
                // the addition count single bytes, matching the ANSI layout.
                drucker = (const char*)namen + namen->wDeviceOffset;
                ::GlobalUnlock(app->m_hDevNames);
            }
        }
    }
    // An empty name, meaning no printer or a block that could not be locked, shows the placeholder
    // text instead.
    ZeigeDrucker(drucker.IsEmpty() ? CString("kein Drucker verf\xFC" "gbar") : drucker);
    SendDlgItemMessage(IDC_ZVK_FORM_SCHECKNR, EM_LIMITTEXT, kMaxSchecknummer, 0);
    return ergebnis;
}

void CZvkFormularPage::ZeigeDrucker(const CString& name)
{
    SetDlgItemText(IDC_ZVK_FORM_DRUCKER, Gekuerzt(name));
}

// The order matters. UpdateData(FALSE) first pushes the cheque number, then the directory combo is
// rebuilt. OnComboDriveChanged hands its selection to the sheet and refills the forms, and
// SelectDruckFormular runs last because it needs the filled list.
void CZvkFormularPage::InitPage(int reason)
{
    CQvBarAssiPage20::InitPage(reason);
    UpdateData(FALSE);
    CComboBox* verzeichnisse = (CComboBox*)GetDlgItem(IDC_ZVK_FORM_VERZEICHNIS);
    CZvkSheet* sheet = Sheet();
    if (verzeichnisse == NULL || sheet == NULL)
        return;
    verzeichnisse->ResetContent();
    int gelesen = 0;
    if (CQVAppBase* app = CAppClassRef::Get())
        gelesen = app->GetProfileList("VERZEICHNISSE", "ZVKFORMULAR", verzeichnisse, 1, kMaxVerzeichnisse, 1, -1);
    // The sheet's own directory is added only when the profile gave no entries and that directory
    // exists. With no selection at all, OnComboDriveChanged sets the sheet's directory to empty.
    if (gelesen <= 0 && VerzeichnisExistiert(sheet->GetFormularverzeichnis())) {
        int index = verzeichnisse->AddString(sheet->GetFormularverzeichnis());
        verzeichnisse->SetCurSel(index);
    }
    OnComboDriveChanged();
    SelectDruckFormular();
}

void CZvkFormularPage::OnComboDriveChanged()
{
    CZvkSheet* sheet = Sheet();
    CComboBox* verzeichnisse = (CComboBox*)GetDlgItem(IDC_ZVK_FORM_VERZEICHNIS);
    if (sheet == NULL || verzeichnisse == NULL)
        return;
    CString text;
    // The selected entry counts, not the edit text. CB_ERR leaves the text empty, and that is what
    // the sheet receives.
    int index = verzeichnisse->GetCurSel();
    if (index != CB_ERR)
        verzeichnisse->GetLBText(index, text);
    sheet->SetFormularverzeichnis(text);
    DisplayInfo();
    // The refilled form list has no selection until the user picks one or SelectDruckFormular
    // runs.
    FillFormularCombo();
}

void CZvkFormularPage::DisplayInfo()
{
    CZvkSheet* sheet = Sheet();
    if (sheet == NULL)
        return;
    // The global gets the directory with one trailing backslash added by MitBackslash; an empty
    // directory stays empty.
    g_strFormularVerzeichnis = MitBackslash(sheet->GetFormularverzeichnis());
    // The cheque number field and its label are shown only for the run kind ZA_SCHECK and hidden
    // for every other kind.
    int zeigen = sheet->LaufArt() == ZA_SCHECK ? SW_SHOW : SW_HIDE;
    for (int id : {IDC_ZVK_FORM_SCHECKNR, IDC_ZVK_FORM_SCHECKNR_LABEL})
        if (CWnd* fenster = GetDlgItem(id))
            fenster->ShowWindow(zeigen);
}

void CZvkFormularPage::FillFormularCombo()
{
    CZvkSheet* sheet = Sheet();
    CComboBox* formulare = (CComboBox*)GetDlgItem(IDC_ZVK_FORM_LISTE);
    if (sheet == NULL || formulare == NULL)
        return;
    formulare->ResetContent();
    // The list depends on both the sheet's run kind and its country, narrowed to short for
    // CZvFormularFile.
    CZvFormularFile dateien(sheet->LaufArt(), (short)sheet->GetLand());
    dateien.EnumFormulare(formulare);
}

// The sheet's form of the kind: the equal entry, else the first that begins with it, else the first.
void CZvkFormularPage::SelectDruckFormular()
{
    CZvkSheet* sheet = Sheet();
    CComboBox* formulare = (CComboBox*)GetDlgItem(IDC_ZVK_FORM_LISTE);
    // An empty list returns at once, because SetCurSel(0) has nothing to select.
    if (sheet == NULL || formulare == NULL || formulare->GetCount() <= 0)
        return;
    CString name = sheet->GetDruckFormular();
    // Both searches ignore case. Given entries "Scheck A" and "Scheck", the name "Scheck" matches
    // exactly. With only "Scheck A" and "Scheck B", the prefix search picks "Scheck A".
    int index = name.IsEmpty() ? CB_ERR : formulare->FindStringExact(-1, name);
    if (index == CB_ERR && !name.IsEmpty())
        index = formulare->FindString(-1, name);
    formulare->SetCurSel(index != CB_ERR ? index : 0);
}

// Returns empty when the list is missing or has no selection. OnFormular and OnKillActive treat
// that as no form.
CString CZvkFormularPage::GewaehltesFormular() const
{
    CString name;
    CComboBox* formulare = (CComboBox*)GetDlgItem(IDC_ZVK_FORM_LISTE);
    int index = formulare != NULL ? formulare->GetCurSel() : CB_ERR;
    if (index != CB_ERR)
        formulare->GetLBText(index, name);
    return name;
}

void CZvkFormularPage::OnChange()
{
    if (CZvkSheet* sheet = Sheet())
        sheet->SetDruckFormular(GewaehltesFormular());
}

// Checks the text typed into the directory combo. An existing directory is reused if listed,
// otherwise added, and then selected. A missing one is either corrected by the user or cleared.
void CZvkFormularPage::OnKillFocusComboDrive()
{
    CComboBox* verzeichnisse = (CComboBox*)GetDlgItem(IDC_ZVK_FORM_VERZEICHNIS);
    CZvkSheet* sheet = Sheet();
    if (verzeichnisse == NULL || GetDlgItem(IDC_ZVK_FORM_LISTE) == NULL || sheet == NULL)
        return;
    CString text;
    verzeichnisse->GetWindowText(text);
    if (VerzeichnisExistiert(text)) {
        int index = verzeichnisse->FindStringExact(-1, text);
        if (index == CB_ERR)
            index = verzeichnisse->AddString(text);
        verzeichnisse->SetCurSel(index);
    } else if (!text.IsEmpty()) {
        // An empty text names no directory: the user declined one already (or cleared it), and
        // leaving the page forward says that the directory is missing.
        CWnd* fokus = GetFocus();
        // No question is asked when the focus went to this page's Browse button. OnFormularDir
        // then sets the text and calls this handler itself.
        if (fokus != NULL && fokus->GetDlgCtrlID() == IDC_ZVK_FORM_DURCHSUCHEN && fokus->GetParent() == this)
            return;
        CString frage = ZvkString(IDS_ZVK_FORMULARVERZ_UNGUELTIG) + kSofort;
        int antwort;
        {
            // The question belongs to the sheet: a click on "Weiter >" under it would leave this page.
            CZvkSheetSperre sperre(sheet);
            antwort = ZvkMessageBox(this, frage, ZvkString(IDS_ZVK_CAPTION), MB_YESNO | MB_ICONQUESTION);
        }
        // Yes sends the focus back to the combo and leaves the sheet's directory unchanged.
        if (antwort == IDYES) {
            verzeichnisse->SetFocus();
            return;
        }
        // No clears both the text and the selection, so OnComboDriveChanged hands an empty
        // directory to the sheet.
        verzeichnisse->SetWindowText("");
        verzeichnisse->SetCurSel(-1);
        text.Empty();
    }
    // Runs only when the directory really differs. Otherwise the form list would be refilled and
    // lose its selection for nothing.
    if (text != sheet->GetFormularverzeichnis())
        OnComboDriveChanged();
}

void CZvkFormularPage::OnFormularDir()
{
    CZvkSheet* sheet = Sheet();
    if (sheet == NULL)
        return;
    CString pfad = sheet->GetFormularverzeichnis();
    // The choice belongs to the sheet, which takes no click while it is open: the page cannot be
    // left under it, and a choice made after all the same belongs to this page only while it is
    // still shown.
    short gewaehlt;
    {
        CZvkSheetSperre sperre(sheet);
        gewaehlt = SelectDirectory(pfad, "Verzeichnis der Formulardateien", 0, this);
    }
    // m_hWnd is NULL when the page window was destroyed while the modal directory choice was open.
    if (gewaehlt != IDOK || m_hWnd == NULL || sheet->GetActivePage() != this)
        return;
    SetDlgItemText(IDC_ZVK_FORM_VERZEICHNIS, pfad);
    // Setting the text moves no focus and fires no kill-focus notification, so the check that adds
    // and selects the entry is called directly.
    OnKillFocusComboDrive();
}

// The form editor for the sheet's kind, with the executor's printer for its test page.
void CZvkFormularPage::OnFormular()
{
    CZvkSheet* sheet = Sheet();
    if (sheet == NULL)
        return;
    CString name = GewaehltesFormular();
    // No selected form means a new one. The editor opens only after the user confirms with Yes.
    if (name.IsEmpty()) {
        // The question belongs to the sheet: a click on "Abbrechen" under it would end the wizard.
        CZvkSheetSperre sperre(sheet);
        if (ZvkMessageBox(this, ZvkString(IDS_ZVK_NEUES_FORMULAR), ZvkString(IDS_ZVK_CAPTION),
                          MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
    }
    CZvFormular editor(sheet->LaufArt(), (short)sheet->GetLand(), this);
    if (CZahlungsVerkehr* zv = sheet->m_pZahlungsVerkehr)
        zv->GetPrinter(&editor.m_hDevNames, &editor.m_hDevMode);
    // A failed load, a cancelled editor or a destroyed page each end here without touching the
    // list.
    if (!editor.LoadFormular(name) || editor.DoModal() != IDOK || m_hWnd == NULL)
        return;
    FillFormularCombo();
    // Reselects the sheet's stored form by SelectDruckFormular's rules, not necessarily the one
    // just edited.
    SelectDruckFormular();
}

void CZvkFormularPage::OnFormularDrucker()
{
    CZvkSheet* sheet = Sheet();
    CZahlungsVerkehr* zv = sheet != NULL ? sheet->m_pZahlungsVerkehr : NULL;
    if (zv == NULL)
        return;
    {
        // The choice and a printer that cannot be used are the sheet's: it takes no input meanwhile.
        CZvkSheetSperre sperre(sheet);
        zv->SelectPrinter();
    }
    // The page may have been destroyed during the printer choice; then there is no button left to
    // update.
    if (m_hWnd == NULL)
        return;
    CString geraet, treiber;
    // The name is read back whether or not the user changed the printer, so the button always
    // shows the executor's current one.
    zv->GetPrinterName(geraet, treiber);
    ZeigeDrucker(geraet);
}

void CZvkFormularPage::SchreibeVerzeichnisse()
{
    CQVAppBase* app = CAppClassRef::Get();
    CWnd* verzeichnisse = GetDlgItem(IDC_ZVK_FORM_VERZEICHNIS);
    if (app != NULL && verzeichnisse != NULL)
        app->WriteProfileList("VERZEICHNISSE", "ZVKFORMULAR", verzeichnisse, 1, kMaxVerzeichnisse, -1);
}

int CZvkFormularPage::OnKillActive(int nextPage)
{
    CZvkSheet* sheet = Sheet();
    // A failed exchange, such as an invalid cheque number, refuses the move in any direction.
    if (!UpdateData(TRUE) || sheet == NULL)
        return 0;
    CString name = GewaehltesFormular();
    // The form and the history are stored before the direction is checked, so they persist even
    // when a forward move is refused below.
    sheet->SetDruckFormular(name);
    SchreibeVerzeichnisse();
    // With this page as number 3, a move to 2 is always allowed. A move to 4 is allowed only with
    // a form chosen; an empty one is refused with the message below.
    if (nextPage <= sheet->GetPageNumber(this) || !name.IsEmpty())
        return 1;
    // An existing directory without a chosen form reports the missing form; a missing directory
    // reports the directory instead.
    UINT text = VerzeichnisExistiert(sheet->GetFormularverzeichnis()) ? IDS_ZVK_KEIN_FORMULAR
                                                                       : IDS_ZVK_FORMULARVERZ_UNGUELTIG;
    // The refusal belongs to the sheet: no second "Weiter >" and no "Abbrechen" under it.
    CZvkSheetSperre sperre(sheet);
    ZvkMessageBox(this, ZvkString(text), ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONEXCLAMATION);
    return 0;
}

void CZvkFormularPage::OnProcessClose()
{
    // Only the cheque number reaches m_strSchecknummer here, and the result of the exchange is
    // ignored.
    UpdateData(TRUE);
}

int CZvkFormularPage::OnReturn()
{
    return ZvkFokusWeiter(this);
}
