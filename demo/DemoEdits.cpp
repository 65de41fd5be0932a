// Step 10: the library's masked edits in a dialog of the host, filled from members and read
// back through the DDX_Qor functions; the appointment is a date combo made by code, whose
// arrow drops the calendar. Unless the host runs interactively, the dialog types
// into its fields and confirms after a moment.
#include "DemoApp.h"
#include "controls/edit/QorDateCombo.h"
#include "controls/edit/QorEditDdx.h"
#include "foundation/util/wtools.h"
#include "../resources/Demo/resource.h"

#include <cstdio>

namespace {

// A modal dialog whose public members hold the values: the base's OnInitDialog copies them into
// the fields through DoDataExchange, and OK copies the edited fields back. When not interactive, a
// timer types into the fields and confirms.
class CDemoEditsDialog : public CDialog {
public:
    explicit CDemoEditsDialog(bool interactive)
        : CDialog(IDD_DEMO_FELDER), m_lAnzahl(12), m_dBetrag(12500.5), m_strBlz("37050198"), m_strPlz("D-53111"),
          m_bInteractive(interactive)
    {
        m_tBeginn.dwTime = 0;
        m_tBeginn.part.byHour = 8;
        m_tBeginn.part.byMinute = 30;
        m_nDauerStunden = 37;
        m_nDauerMinuten = 30;
        // CDate takes day, month and year in that order, as the printout of m_bTag, m_bMonat and
        // m_uiJahr shows.
        m_dFaellig = CDate(15, 7, 2026);
        m_dTermin = CDate(1, 9, 2026);
    }

    long m_lAnzahl;
    double m_dBetrag;
    QV_TIME m_tBeginn;
    short m_nDauerStunden;
    short m_nDauerMinuten;
    CString m_strBlz;
    CString m_strPlz;
    CDate m_dFaellig;
    CDate m_dTermin;

protected:
    virtual void DoDataExchange(CDataExchange* pDX)
    {
        // Runs in both directions: it fills the fields when the base's OnInitDialog runs, and
        // reads them back on OK. The appointment entry only works if the combo with
        // IDC_DEMO_FELD_TERMIN already exists at that point.
        DDX_QorInt(pDX, IDC_DEMO_FELD_ANZAHL, m_lAnzahl, 1, 999, 1);
        DDX_QorFloat(pDX, IDC_DEMO_FELD_BETRAG, m_dBetrag, 0, 99999.99, 0, 1);
        DDX_QorTime(pDX, IDC_DEMO_FELD_BEGINN, m_tBeginn);
        DDX_QorTime(pDX, IDC_DEMO_FELD_DAUER, m_nDauerStunden, m_nDauerMinuten, 1);
        DDX_QorPicData(pDX, IDC_DEMO_FELD_BLZ, m_strBlz);
        DDX_QorPicText(pDX, IDC_DEMO_FELD_PLZ, m_strPlz);
        DDX_QorDatum(pDX, IDC_DEMO_FELD_FAELLIG, m_dFaellig, CDate(1, 1, 2000), CDate(31, 12, 2099), 1);
        DDX_QorDatum(pDX, IDC_DEMO_FELD_TERMIN, m_dTermin, CDate(1, 1, 2000), CDate(31, 12, 2099), 1);
    }

    virtual BOOL OnInitDialog()
    {
        // The combo comes before the data exchange of the base's initialisation, after the
        // due date in the tab order.
        CRect rect(104, 134, 174, 146);
        ::MapDialogRect(m_hWnd, &rect);
        // Uses the appointment's control ID, so DDX_QorDatum in DoDataExchange finds this combo.
        m_termin.Create(WS_VISIBLE | WS_TABSTOP | WS_VSCROLL, rect, this, IDC_DEMO_FELD_TERMIN);
        // Takes the dialog's font. It is then placed right after the due-date field in Z order,
        // which puts it after that field in the tab order.
        m_termin.SetFont(GetFont());
        ::SetWindowPos(m_termin.m_hWnd, ::GetDlgItem(m_hWnd, IDC_DEMO_FELD_FAELLIG), 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        // Must follow the combo's creation, because this call runs the first data exchange.
        CDialog::OnInitDialog();
        if (!m_bInteractive)
            SetTimer(kAutoTimer, 200, NULL);
        return TRUE;
    }

    // Types into a field as the user would: focus, select from the first position to type
    // on to the end, characters.
    void Type(UINT id, int start, const char* text)
    {
        // WM_CHAR sends each character through the field's own key handling, as real typing would.
        // EM_SETSEL from start to the end means the typed text replaces the selection. For
        // example, start 2 in the postcode keeps "D-", so "10117" gives "D-10117".
        HWND hField = ::GetDlgItem(m_hWnd, id);
        ::SetFocus(hField);
        ::SendMessage(hField, EM_SETSEL, start, -1);
        for (const char* p = text; *p; ++p)
            ::SendMessage(hField, WM_CHAR, (WPARAM)(unsigned char)*p, 0);
    }

    virtual void OnTimer(UINT_PTR id)
    {
        // Any other timer is ignored.
        if (id != kAutoTimer)
            return;
        // The timer is stopped first, so the typing runs only once.
        KillTimer(kAutoTimer);
        Type(IDC_DEMO_FELD_ANZAHL, 0, "24");
        // A decimal comma is typed; the check after the dialog expects 99.95.
        Type(IDC_DEMO_FELD_BETRAG, 0, "99,95");
        Type(IDC_DEMO_FELD_BEGINN, 0, "9:15");
        Type(IDC_DEMO_FELD_PLZ, 2, "10117");
        // A two-digit year; the check expects it to be read as 2026.
        Type(IDC_DEMO_FELD_FAELLIG, 0, "1.8.26");
        Type(IDC_DEMO_FELD_TERMIN, 0, "3.9.26");
        ::SetFocus(::GetDlgItem(m_hWnd, IDOK));
        // Focus leaves the last typed field before the posted OK arrives.
        PostMessage(WM_COMMAND, IDOK);
    }

    DECLARE_MESSAGE_MAP()

private:
    bool m_bInteractive;
    // The appointment combo, created by code in OnInitDialog rather than taken from the dialog
    // template.
    CQorDateCombo m_termin;
};

BEGIN_MESSAGE_MAP(CDemoEditsDialog, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()
}

// Always interactive, and the registration result is not checked.
void DemoEditsPicture()
{
    CQorEdit::RegisterControlClasses(AfxGetInstanceHandle());
    CDemoEditsDialog(true).DoModal();
}

bool DemoEdits(bool interactive)
{
    printf("\nMaskenfelder:\n");
    // Without the registered window classes the masked fields cannot be created, so the step
    // fails.
    if (!CQorEdit::RegisterControlClasses(AfxGetInstanceHandle())) {
        printf("  Fensterklassen nicht registriert\n");
        return false;
    }
    CDemoEditsDialog dialog(interactive);
    INT_PTR result = dialog.DoModal();
    if (result != IDOK) {
        printf("  abgebrochen (%d)\n", static_cast<int>(result));
        // Cancelling counts as success only when interactive. Without a user, any result other
        // than IDOK fails.
        return interactive && result == IDCANCEL;
    }
    printf("  Anzahl %ld, Betrag %s, Beginn %d:%02d, Dauer %d:%02d, BLZ \"%s\", PLZ \"%s\", f\xE4llig %02d.%02d.%d, "
           "Termin %02d.%02d.%d\n",
           dialog.m_lAnzahl,
           (const char*)WinDoubleText("%.2f", dialog.m_dBetrag), dialog.m_tBeginn.part.byHour, dialog.m_tBeginn.part.byMinute, dialog.m_nDauerStunden,
           dialog.m_nDauerMinuten, (const char*)dialog.m_strBlz, (const char*)dialog.m_strPlz,
           dialog.m_dFaellig.m_bTag, dialog.m_dFaellig.m_bMonat, dialog.m_dFaellig.m_uiJahr, dialog.m_dTermin.m_bTag,
           dialog.m_dTermin.m_bMonat, dialog.m_dTermin.m_uiJahr);
    // Duration, BLZ and the duration minutes were not typed into, so the duration hours and BLZ
    // must come back unchanged. The other values must match the automatic typing.
    return interactive || (dialog.m_lAnzahl == 24 && dialog.m_dBetrag == 99.95 && dialog.m_tBeginn.part.byHour == 9 &&
                           dialog.m_tBeginn.part.byMinute == 15 && dialog.m_nDauerStunden == 37 &&
                           dialog.m_strBlz == "37050198" && dialog.m_strPlz == "D-10117" && dialog.m_dFaellig == CDate(1, 8, 2026) &&
                           dialog.m_dTermin == CDate(3, 9, 2026));
}
