// Step 6: a framework dialog of the host's own, with data exchange both ways. Unless the
// host runs interactively, the dialog fills itself in and confirms after a moment.
#include "DemoApp.h"
#include "../resources/Demo/resource.h"

#include <cstdio>

namespace {
// The payment kinds of the drop-down list, in its order.
const char* const kArten[] = {"Scheckdruck", "\xDC" "berweisung", "DTAUS-Datei"};

// A modal payment dialog on the template IDD_DEMO_ZAHLUNG; the public members are the values that
// DoDataExchange moves between the controls and the caller.
class CDemoDialog : public CDialog {
public:
    explicit CDemoDialog(bool interactive)
        : CDialog(IDD_DEMO_ZAHLUNG), m_strName("M\xFCller GmbH"), m_nAnzahl(1), m_nArt(0), m_bLastschrift(FALSE),
          m_bInteractive(interactive)
    {
    }

    CString m_strName;
    CString m_strZweck;
    int m_nAnzahl;
    int m_nArt;
    BOOL m_bLastschrift;

protected:
    // On loading it writes the members into the controls; on saving it reads them back. A count
    // outside 1 to 99 fails validation, so OK leaves the dialog open.
    virtual void DoDataExchange(CDataExchange* pDX)
    {
        DDX_Text(pDX, IDC_DEMO_NAME, m_strName);
        DDX_Text(pDX, IDC_DEMO_ZWECK, m_strZweck);
        DDX_Text(pDX, IDC_DEMO_ANZAHL, m_nAnzahl);
        DDV_MinMaxInt(pDX, m_nAnzahl, 1, 99);
        DDX_CBIndex(pDX, IDC_DEMO_ART, m_nArt);
        DDX_Check(pDX, IDC_DEMO_LASTSCHR, m_bLastschrift);
    }

    virtual BOOL OnInitDialog()
    {
        // The list is filled before CDialog::OnInitDialog, whose data exchange selects index
        // m_nArt (0) and needs the entries to be there already.
        CComboBox* art = static_cast<CComboBox*>(GetDlgItem(IDC_DEMO_ART));
        for (const char* text : kArten)
            art->AddString(text);
        CDialog::OnInitDialog();
        if (!m_bInteractive)
            SetTimer(kAutoTimer, 200, NULL);
        return TRUE;
    }

    virtual void OnTimer(UINT_PTR id)
    {
        if (id != kAutoTimer)
            return;
        KillTimer(kAutoTimer);
        // The timer fills the controls, not the members. The posted IDOK saves them through
        // DoDataExchange, and DemoDialog then checks exactly these values.
        SetDlgItemText(IDC_DEMO_ZWECK, "Rechnung 2026-117");
        SetDlgItemInt(IDC_DEMO_ANZAHL, 3);
        static_cast<CComboBox*>(GetDlgItem(IDC_DEMO_ART))->SetCurSel(2);
        CheckDlgButton(IDC_DEMO_LASTSCHR, BST_CHECKED);
        PostMessage(WM_COMMAND, IDOK);
    }

    DECLARE_MESSAGE_MAP()

private:
    bool m_bInteractive;
};

BEGIN_MESSAGE_MAP(CDemoDialog, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()
}

void DemoDialogPicture()
{
    CDemoDialog(true).DoModal();
}

bool DemoDialog(bool interactive)
{
    printf("\nDialog:\n");
    CDemoDialog dialog(interactive);
    INT_PTR result = dialog.DoModal();
    if (result != IDOK) {
        printf("  abgebrochen (%d)\n", static_cast<int>(result));
        // A cancel counts as success only in an interactive run; an automatic run always expects
        // OK.
        return interactive && result == IDCANCEL;
    }
    // DDX_CBIndex stores -1 when nothing is selected, so the index is checked before it is used in
    // kArten.
    const bool bekannt = dialog.m_nArt >= 0 && dialog.m_nArt < (int)(sizeof kArten / sizeof kArten[0]);
    printf("  Empf\xE4nger \"%s\", Zweck \"%s\", Anzahl %d, Art \"%s\", Lastschrift %s\n", (const char*)dialog.m_strName,
           (const char*)dialog.m_strZweck, dialog.m_nAnzahl, bekannt ? kArten[dialog.m_nArt] : "keine",
           dialog.m_bLastschrift ? "ja" : "nein");
    // Interactive entries are accepted as they are; an automatic run must show all four values the
    // timer set.
    return interactive || (dialog.m_strZweck == "Rechnung 2026-117" && dialog.m_nAnzahl == 3 && dialog.m_nArt == 2 &&
                           dialog.m_bLastschrift);
}
