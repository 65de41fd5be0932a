// The bank connection dialog.
#include "BankDlg.h"
#include "engine/ZvkCodes.h"
#include "engine/ZvkResource.h"
#include "engine/online/OnlineComponents.h"
#include "engine/online/OnlineEinstellungen.h"
#include "../../../resources/Remitto/resource.h"
#include "../../../resources/Remitto/wizard_overview_ids.h"

#include <oleauto.h>

IMPLEMENT_DYNAMIC(CBankDlg, CDialog)

BEGIN_MESSAGE_MAP(CBankDlg, CDialog)
    ON_BN_CLICKED(IDC_ZVK_BANK_ONLINE, OnOnline)
    ON_BN_CLICKED(IDC_ZVK_BANK_SPEICHERN, OnSpeichern)
    ON_BN_CLICKED(IDC_ZVK_BANK_KONTAKT, OnNeuOnlineKontakt)
    ON_EN_CHANGE(IDC_ZVK_BANK_BANKNAME, OnChange)
    ON_EN_CHANGE(IDC_ZVK_BANK_NAME, OnChange)
    ON_EN_CHANGE(IDC_ZVK_BANK_BLZ, OnChange)
    ON_EN_CHANGE(IDC_ZVK_BANK_KONTO, OnChange)
    ON_EN_CHANGE(IDC_ZVK_BANK_IBAN, OnChange)
    ON_EN_CHANGE(IDC_ZVK_BANK_BIC, OnChange)
    ON_EN_KILLFOCUS(IDC_ZVK_BANK_BLZ, OnBLZChange)
    ON_EN_KILLFOCUS(IDC_ZVK_BANK_BANKNAME, OnBankChange)
    ON_MESSAGE(WM_ZVK_ENABLE_CONTROL, OnEnableControl)
END_MESSAGE_MAP()

namespace {

// The bank code field: an empty field reads as 0, and 0 is shown as an empty field.
void DDX_Blz(CDataExchange* pDX, int id, long& blz)
{
    HWND feld = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        char text[16] = "";
        ::GetWindowTextA(feld, text, sizeof text);
        blz = atol(text);
        return;
    }
    CString text;
    if (blz != 0)
        text.Format("%ld", blz);
    ::SetWindowTextA(feld, text);
}

CString Ansi(BSTR text)
{
    CString ergebnis;
    if (text == NULL)
        return ergebnis;
    int laenge = SysStringLen(text);
    int groesse = WideCharToMultiByte(CP_ACP, 0, text, laenge, NULL, 0, NULL, NULL);
    if (groesse > 0) {
        WideCharToMultiByte(CP_ACP, 0, text, laenge, ergebnis.GetBuffer(groesse), groesse, NULL, NULL);
        ergebnis.ReleaseBuffer(groesse);
    }
    return ergebnis;
}

BSTR Bstr(const CString& text)
{
    int laenge = MultiByteToWideChar(CP_ACP, 0, text, text.GetLength(), NULL, 0);
    BSTR ergebnis = SysAllocStringLen(NULL, (UINT)laenge);
    MultiByteToWideChar(CP_ACP, 0, text, text.GetLength(), ergebnis, laenge);
    return ergebnis;
}

bool OnlineObjektErzeugbar()
{
    IUnknown* objekt = NULL;
    if (FAILED(CoCreateInstance(CLSID_QorOnline, NULL, CLSCTX_ALL, IID_IUnknown, (void**)&objekt)))
        return false;
    objekt->Release();
    return true;
}

} // namespace

CBankDlg::CBankDlg(CWnd* parent)
    : CDialog(IDD_ZVK_BANK, parent), m_bOnlineKonto(0), m_bKorrektur(0), m_lBLZ(0), m_strTextKey("51000"),
      m_nLand(0), m_nArt(0), m_bOnlineAnzeigen(1), m_bChanged(0), m_lBankFuerBLZ(0)
{
}

CBankDlg::~CBankDlg()
{
}

bool CBankDlg::IsOnlineModuleInstalled()
{
    static const bool installiert = [] {
        CString pfad = OnlineVerzeichnis();
        return !pfad.IsEmpty() && ::GetFileAttributesA(pfad) != INVALID_FILE_ATTRIBUTES && OnlineObjektErzeugbar();
    }();
    return installiert;
}

bool CBankDlg::IstEU() const
{
    return m_strTextKey == ZVK_TEXTKEY_EU;
}

// Austrian account numbers have up to 11 digits, German ones up to 10.
int CBankDlg::KontoLaenge() const
{
    return m_nLand != 0 ? 11 : 10;
}

void CBankDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_ZVK_BANK_ONLINE, m_bOnlineKonto);
    DDX_Blz(pDX, IDC_ZVK_BANK_BLZ, m_lBLZ);
    DDX_Text(pDX, IDC_ZVK_BANK_BANKNAME, m_strBank);
    DDX_Text(pDX, IDC_ZVK_BANK_NAME, m_strName);
    DDX_Text(pDX, IDC_ZVK_BANK_KONTO, m_strKonto);
    DDV_MaxChars(pDX, m_strKonto, KontoLaenge());
    DDX_Text(pDX, IDC_ZVK_BANK_IBAN, m_strIBAN);
    DDV_MaxChars(pDX, m_strIBAN, 34);
    DDX_Text(pDX, IDC_ZVK_BANK_BIC, m_strBIC);
    DDV_MaxChars(pDX, m_strBIC, 11);
}

BOOL CBankDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    SendDlgItemMessage(IDC_ZVK_BANK_BLZ, EM_LIMITTEXT, 8, 0);
    SendDlgItemMessage(IDC_ZVK_BANK_KONTO, EM_LIMITTEXT, KontoLaenge(), 0);
    SendDlgItemMessage(IDC_ZVK_BANK_IBAN, EM_LIMITTEXT, 34, 0);
    SendDlgItemMessage(IDC_ZVK_BANK_BIC, EM_LIMITTEXT, 11, 0);
    Schreibgeschuetzt(IDC_ZVK_BANK_BANKNAME, true);
    m_lBankFuerBLZ = m_lBLZ;
    if (m_bKorrektur) {
        Schreibgeschuetzt(IDC_ZVK_BANK_NAME, true);
        bool eu = IstEU();
        Schreibgeschuetzt(eu ? IDC_ZVK_BANK_BLZ : IDC_ZVK_BANK_IBAN, true);
        Schreibgeschuetzt(eu ? IDC_ZVK_BANK_KONTO : IDC_ZVK_BANK_BIC, true);
    }
    if (!m_strTitel.IsEmpty())
        SetWindowText(m_strTitel + "  " + m_strEmpfaenger);
    if (m_suche.Binde(this, IDC_ZVK_BANK_SUCHE, IDC_ZVK_BANK_BLZ, IDC_ZVK_BANK_BANKNAME) && !IstEU() &&
        m_suche.BankName(m_lBLZ).IsEmpty())
        Schreibgeschuetzt(IDC_ZVK_BANK_BANKNAME, false);
    if (!IsOnlineModuleInstalled()) {
        Schreibgeschuetzt(IDC_ZVK_BANK_KONTAKT, true);
        Schreibgeschuetzt(IDC_ZVK_BANK_ONLINE, true);
    }
    if (!m_bOnlineAnzeigen)
        for (UINT id : {IDC_ZVK_BANK_KONTAKT, IDC_ZVK_BANK_ONLINE})
            if (CWnd* control = GetDlgItem(id))
                control->ShowWindow(SW_HIDE);
    UpdateData(FALSE);
    m_bChanged = 0;
    OnOnline();
    return TRUE;
}

BOOL CBankDlg::DestroyWindow()
{
    m_suche.Loese();
    return CDialog::DestroyWindow();
}

// Read-only: disabled and out of the tab order.
void CBankDlg::Schreibgeschuetzt(UINT id, bool nurLesen)
{
    OnEnableControl(id, nurLesen ? 0 : 1);
}

LRESULT CBankDlg::OnEnableControl(WPARAM id, LPARAM enable)
{
    CWnd* control = GetDlgItem((int)id);
    if (control == NULL)
        return 0;
    if (!enable && control->IsWindowEnabled() && ::GetFocus() == control->m_hWnd)
        NextDlgCtrl();
    control->EnableWindow(enable != 0);
    LONG stil = ::GetWindowLongA(control->m_hWnd, GWL_STYLE);
    ::SetWindowLongA(control->m_hWnd, GWL_STYLE, enable ? (stil | WS_TABSTOP) : (stil & ~WS_TABSTOP));
    return 0;
}

void CBankDlg::OnOnline()
{
    UpdateData(TRUE);
    PostMessage(WM_ZVK_ENABLE_CONTROL, IDC_ZVK_BANK_KONTAKT, m_bOnlineKonto ? 1 : 0);
}

void CBankDlg::OnChange()
{
    m_bChanged = 1;
}

void CBankDlg::OnBLZChange()
{
    if (!UpdateData(TRUE))
        return;
    ZeigeBankName();
}

// The lookup's name of the bank code goes into the bank field, which is read-only then; a code
// the lookup does not know leaves the field editable, and empty when the code is a new one: the
// name of the bank before does not belong to it.
void CBankDlg::ZeigeBankName()
{
    if (!m_suche.IstGebunden() || m_lBLZ <= 0)
        return;
    CString name = m_suche.BankName(m_lBLZ);
    if (!name.IsEmpty() || m_lBLZ != m_lBankFuerBLZ) {
        m_strBank = name;
        SetDlgItemText(IDC_ZVK_BANK_BANKNAME, m_strBank);
    }
    m_lBankFuerBLZ = m_lBLZ;
    PostMessage(WM_ZVK_ENABLE_CONTROL, IDC_ZVK_BANK_BANKNAME, name.IsEmpty() ? 1 : 0);
}

void CBankDlg::OnBankChange()
{
    if (!UpdateData(TRUE) || !m_suche.IstGebunden() || m_strBank.IsEmpty())
        return;
    long blz = m_suche.Blz(m_strBank);
    if (blz == 0)
        return;
    m_lBLZ = m_lBankFuerBLZ = blz;
    SetDlgItemInt(IDC_ZVK_BANK_BLZ, (UINT)blz, FALSE);
}

void CBankDlg::Fehler(UINT text, UINT feld)
{
    // The message belongs to the dialog: it takes no click while the message is up.
    ZvkMessageBox(this, ZvkString(text), ZvkString(IDS_ZVK_CAPTION), MB_OK | MB_ICONEXCLAMATION);
    if (CWnd* control = GetDlgItem(feld))
        GotoDlgCtrl(control);
}

void CBankDlg::OnSpeichern()
{
    if (!UpdateData(TRUE))
        return;
    if (!IstEU()) {
        bool blzGueltig = m_nLand != 0 ? (m_lBLZ >= 10000 && m_lBLZ <= 99999) : (m_lBLZ >= 10000000 && m_lBLZ <= 99999999);
        if (!blzGueltig)
            return Fehler(IDS_ZVK_BLZ_FALSCH, IDC_ZVK_BANK_BLZ);
        if (m_strKonto.IsEmpty())
            return Fehler(IDS_ZVK_KONTO_FALSCH, IDC_ZVK_BANK_KONTO);
    } else {
        if (m_strIBAN.IsEmpty())
            return Fehler(IDS_ZVK_IBAN_FALSCH, IDC_ZVK_BANK_IBAN);
        if (m_strBIC.IsEmpty())
            return Fehler(IDS_ZVK_BIC_FALSCH, IDC_ZVK_BANK_BIC);
    }
    EndDialog(IDOK);
}

void CBankDlg::OnOK()
{
    NextDlgCtrl();
}

void CBankDlg::OnCancel()
{
    CDialog::OnCancel();
}

// Runs the account manager for the dialog's bank code and account number; true with the
// contact's bank code and account number when it set one up.
bool CBankDlg::FrageKontomanager(long& blz, CString& konto)
{
    IMorvane* manager = NULL;
    if (FAILED(CoCreateInstance(CLSID_Morvane, NULL, CLSCTX_ALL, IID_IMorvane, (void**)&manager)))
        return false;
    CString blzText;
    if (m_lBLZ != 0)
        blzText.Format("%ld", m_lBLZ);
    BSTR argumente[] = {Bstr(blzText), Bstr(m_strKonto), Bstr("EUR")};
    manager->put_BankCode(argumente[0]);
    manager->put_AccountNumber(argumente[1]);
    manager->put_Currency(argumente[2]);
    for (BSTR argument : argumente)
        SysFreeString(argument);
    long erfolg = 0;
    bool gelaufen = SUCCEEDED(manager->Run(&erfolg)) && erfolg != 0;
    if (gelaufen) {
        BSTR antwortBlz = NULL, antwortKonto = NULL;
        gelaufen = SUCCEEDED(manager->get_BankCode(&antwortBlz)) && SUCCEEDED(manager->get_AccountNumber(&antwortKonto));
        blz = atol(Ansi(antwortBlz));
        konto = Ansi(antwortKonto);
        SysFreeString(antwortBlz);
        SysFreeString(antwortKonto);
    }
    manager->Release();
    return gelaufen;
}

// The contact's bank code and account number go into the fields, and the bank's name follows
// the bank code, so that saving keeps what the account manager answered.
void CBankDlg::OnNeuOnlineKontakt()
{
    if (!UpdateData(TRUE))
        return;
    long blz = 0;
    CString konto;
    if (!FrageKontomanager(blz, konto))
        return;
    m_lBLZ = blz;
    m_strKonto = konto;
    UpdateData(FALSE);
    ZeigeBankName();
}
