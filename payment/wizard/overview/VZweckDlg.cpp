// The purpose correction of an online order.
#include "VZweckDlg.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZvkResource.h"
#include "../../../resources/Remitto/resource.h"
#include "../../../resources/Remitto/wizard_overview_ids.h"

IMPLEMENT_DYNAMIC(CVZweckDlg, CDialog)

BEGIN_MESSAGE_MAP(CVZweckDlg, CDialog)
END_MESSAGE_MAP()

namespace {

const int kZeilenLaenge = 27;

// The bold version of the dialog font that lists the refused characters, made once for the
// module and kept until it is unloaded.
HFONT FetteSchrift(CWnd* dialog)
{
    static CFont fett;
    if (fett.GetSafeHandle() == NULL) {
        LOGFONT lf = {};
        CFont* schrift = dialog->GetFont();
        if (schrift == NULL || !schrift->GetLogFont(&lf))
            ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
        lf.lfWeight = FW_BOLD;
        fett.CreateFontIndirect(&lf);
    }
    return (HFONT)fett.GetSafeHandle();
}

} // namespace

CVZweckDlg::CVZweckDlg(const CZahlungsSatz& satz, CWnd* parent)
    : CDialog(IDD_ZVK_VZWECK, parent), m_strVerwendung1(satz.m_strVerwendung1),
      m_strVerwendung2(satz.m_strVerwendung2)
{
}

void CVZweckDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ZVK_VZWECK_1, m_strVerwendung1);
    DDX_Text(pDX, IDC_ZVK_VZWECK_2, m_strVerwendung2);
}

BOOL CVZweckDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    SendDlgItemMessage(IDC_ZVK_VZWECK_1, EM_LIMITTEXT, kZeilenLaenge, 0);
    SendDlgItemMessage(IDC_ZVK_VZWECK_2, EM_LIMITTEXT, kZeilenLaenge, 0);
    CString zeichen;
    for (const char* c = gOnlineVerboteneZeichen; *c != '\0'; ++c) {
        zeichen += *c;
        zeichen += ' ';
    }
    SendDlgItemMessage(IDC_ZVK_VZWECK_ZEICHEN, WM_SETFONT, (WPARAM)FetteSchrift(this), FALSE);
    SetDlgItemText(IDC_ZVK_VZWECK_ZEICHEN, zeichen);
    return TRUE;
}

// False with the message and the caret on the first refused character of the line.
bool CVZweckDlg::PruefeZeile(UINT feld, const CString& text, const char* meldung)
{
    int stelle = text.FindOneOf(gOnlineVerboteneZeichen);
    if (stelle < 0)
        return true;
    ZvkMessageBox(this, meldung, ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONEXCLAMATION);
    if (CWnd* edit = GetDlgItem(feld)) {
        GotoDlgCtrl(edit);
        edit->SendMessage(EM_SETSEL, stelle, stelle);
    }
    return false;
}

void CVZweckDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (!PruefeZeile(IDC_ZVK_VZWECK_1, m_strVerwendung1, "Verwendungszweck 1 enth\xE4lt noch ung\xFCltige Zeichen !") ||
        !PruefeZeile(IDC_ZVK_VZWECK_2, m_strVerwendung2, "Verwendungszweck 2 enth\xE4lt noch ung\xFCltige Zeichen !"))
        return;
    EndDialog(IDOK);
}
