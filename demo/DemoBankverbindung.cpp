// A bank connection dialog with the bank-code lookup control (its stand-in, registered by the host
// for the run, answering from the Bundesbank's bank-code file), hosted through the framework's
// control containment: leaving the BLZ field fills in the bank's name, leaving the bank field its
// code. Unless the host runs interactively, the dialog types a bank code and closes. And the
// account manager and transaction processing of the online-banking installation (their stand-in).
#include "DemoApp.h"
#include "engine/online/OnlineComponents.h"
#include "engine/online/OnlineKonten.h"
#include "wnd/olecontrolsite.h"
#include "../resources/Demo/resource.h"

#include <comdef.h>
#include <cstdio>
#include <cstdlib>

namespace {

// This bank code is typed by the automatic run, preset in picture mode and set on the account
// manager in DemoOnlineKonten.
const long kBlz = 37040044;
const char kKonto[] = "1234567";

class CDemoBankverbindung : public CDialog {
public:
    CDemoBankverbindung(bool interactive, long blz)
        : CDialog(IDD_DEMO_BANKVERBINDUNG), m_bInteractive(interactive), m_nStartBlz(blz)
    {
    }
    CString m_strBlz;
    CString m_strBank;
    // This is true only when the lookup control was created and both edit ids were set on it.
    // DemoBankverbindung requires it in the automatic run.
    bool m_bGebunden = false;

protected:
    virtual BOOL OnInitDialog()
    {
        CDialog::OnInitDialog();
        // The lookup is bound before any text is set, so OnBlzChange below can already call it.
        BindeSuche();
        // A start code of 0 leaves the field empty. Picture mode passes kBlz, so the bank name is
        // filled in before the dialog shows.
        if (m_nStartBlz != 0) {
            SetDlgItemInt(IDC_DEMO_BV_BLZ, (UINT)m_nStartBlz, FALSE);
            // SetDlgItemInt sends no kill-focus notification, so the name lookup is run directly
            // here.
            OnBlzChange();
        }
        if (!m_bInteractive)
            SetTimer(kAutoTimer, 300, NULL);
        return TRUE;
    }
    virtual BOOL DestroyWindow()
    {
        // The dispatch pointer came from the site's control, so it is released before the site
        // destroys that control.
        if (m_pSuche != NULL)
            m_pSuche->Release();
        m_pSuche = NULL;
        m_site.DestroyControl();
        return CDialog::DestroyWindow();
    }
    // Types the bank code and leaves the field, then reads what the lookup filled in and saves.
    virtual void OnTimer(UINT_PTR id)
    {
        if (id != kAutoTimer)
            return;
        // The timer is killed first so this handler runs once.
        KillTimer(kAutoTimer);
        GetDlgItem(IDC_DEMO_BV_BLZ)->SetFocus();
        SetDlgItemInt(IDC_DEMO_BV_BLZ, (UINT)kBlz, FALSE);
        // Moving the focus from the BLZ field to the bank field sends EN_KILLFOCUS for the BLZ
        // field. That runs OnBlzChange, which fills in the bank name before OnOK reads it.
        GetDlgItem(IDC_DEMO_BV_BANK)->SetFocus();
        SetDlgItemText(IDC_DEMO_BV_KONTO, kKonto);
        OnOK();
    }
    virtual void OnOK()
    {
        m_strBlz = Text(IDC_DEMO_BV_BLZ);
        m_strBank = Text(IDC_DEMO_BV_BANK);
        EndDialog(IDOK);
    }
    void OnBlzChange()
    {
        // atol gives 0 for an empty or non-numeric field, and the blz > 0 test then skips the
        // lookup.
        long blz = atol(Text(IDC_DEMO_BV_BLZ));
        _variant_t name;
        // The bank field changes only when the lookup answers with a non-empty BSTR. Any other
        // answer leaves it as it is.
        if (blz > 0 && Rufe(QORBLZ_DISPID_BANK_NAME, _variant_t(blz, VT_I4), name) && name.vt == VT_BSTR &&
            SysStringLen(name.bstrVal) > 0)
            SetDlgItemText(IDC_DEMO_BV_BANK, (const char*)_bstr_t(name.bstrVal));
    }
    void OnBankChange()
    {
        CString bank = Text(IDC_DEMO_BV_BANK);
        _variant_t blz;
        // This is the reverse lookup. It accepts only a non-zero VT_I4 code.
        if (!bank.IsEmpty() && Rufe(QORBLZ_DISPID_BANK_CODE, _variant_t((const char*)bank), blz) && blz.vt == VT_I4 &&
            blz.lVal != 0)
            SetDlgItemInt(IDC_DEMO_BV_BLZ, (UINT)blz.lVal, FALSE);
    }
    DECLARE_MESSAGE_MAP()

private:
    CString Text(int id) const
    {
        // Text beyond 127 characters is cut off by the fixed buffer.
        char text[128] = "";
        GetDlgItemText(id, text, sizeof(text));
        return text;
    }
    // The lookup control in place of its placeholder, told the ids of the two edits.
    void BindeSuche()
    {
        CRect rect;
        CWnd* platz = GetDlgItem(IDC_DEMO_BV_SUCHE);
        platz->GetWindowRect(&rect);
        ScreenToClient(&rect);
        platz->DestroyWindow();
        // If creating the control or getting its dispatch pointer fails, m_pSuche stays NULL and
        // m_bGebunden stays false. Rufe then returns false without calling anything.
        if (!m_site.CreateControl(CLSID_QorBlzLookup, "", WS_CHILD | WS_VISIBLE, rect, this, IDC_DEMO_BV_SUCHE) ||
            FAILED(m_site.GetControlUnknown()->QueryInterface(DIID_QorBlzLookup, (void**)&m_pSuche)))
            return;
        // Because of &&, the bank edit is not set when setting the BLZ edit fails.
        m_bGebunden = Setze(QORBLZ_DISPID_BLZ_EDIT, IDC_DEMO_BV_BLZ) && Setze(QORBLZ_DISPID_BANK_EDIT, IDC_DEMO_BV_BANK);
    }
    bool Setze(DISPID id, long value)
    {
        _variant_t argument(value, VT_I4);
        DISPID named = DISPID_PROPERTYPUT;
        // A property put must pass its value as the named argument DISPID_PROPERTYPUT.
        DISPPARAMS params = {&argument, &named, 1, 1};
        return SUCCEEDED(
            m_pSuche->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, NULL, NULL, NULL));
    }
    bool Rufe(DISPID id, _variant_t argument, _variant_t& result)
    {
        // This passes one positional argument with no named ones, and the method's return value
        // goes into result.
        DISPPARAMS params = {&argument, NULL, 1, 0};
        return m_pSuche != NULL && SUCCEEDED(m_pSuche->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                                                              &params, &result, NULL, NULL));
    }

    bool m_bInteractive;
    long m_nStartBlz;
    COleControlSite m_site;
    IDispatch* m_pSuche = NULL;
};

BEGIN_MESSAGE_MAP(CDemoBankverbindung, CDialog)
    ON_WM_TIMER()
    ON_EN_KILLFOCUS(IDC_DEMO_BV_BLZ, OnBlzChange)
    ON_EN_KILLFOCUS(IDC_DEMO_BV_BANK, OnBankChange)
END_MESSAGE_MAP()

std::string Text(BSTR text)
{
    // A NULL BSTR yields an empty string.
    return text != NULL ? std::string((const char*)_bstr_t(text)) : std::string();
}

} // namespace

bool DemoBankverbindung(bool interactive)
{
    printf("\nBankverbindung mit Bankleitzahlen-Suche:\n");
    if (FAILED(DemoRegisterStandin("BankCodeStandin.dll"))) {
        printf("  Stellvertreter nicht registriert\n");
        return false;
    }
    CDemoBankverbindung dialog(interactive, 0);
    INT_PTR result = dialog.DoModal();
    printf("  BLZ %s: %s\n", (const char*)dialog.m_strBlz, (const char*)dialog.m_strBank);
    // An interactive run always counts as success. Otherwise it needs OK, a bound lookup and a
    // filled-in bank name.
    return interactive || (result == IDOK && dialog.m_bGebunden && !dialog.m_strBank.IsEmpty());
}

void DemoBankverbindungPicture()
{
    DemoRegisterStandin("BankCodeStandin.dll");
    // Passing true as the interactive flag starts no timer, so the dialog stays open showing the
    // preset code.
    CDemoBankverbindung dialog(true, kBlz);
    dialog.DoModal();
}

bool DemoOnlineKonten()
{
    printf("  Kontomanager und Online-Konten:\n");
    if (FAILED(DemoRegisterStandin("AccountsStandin.dll"))) {
        printf("  Stellvertreter nicht registriert\n");
        return false;
    }
    IMorvane* manager = NULL;
    // erfolg stays 0 when the account manager cannot be created, and the report then says "nicht
    // angelegt".
    long erfolg = 0;
    if (SUCCEEDED(CoCreateInstance(CLSID_Morvane, NULL, CLSCTX_ALL, IID_IMorvane, (void**)&manager))) {
        // std::to_string gives the decimal digits of the code, e.g. kBlz as an eight-digit string.
        manager->put_BankCode(_bstr_t(std::to_string(kBlz).c_str()));
        manager->put_AccountNumber(_bstr_t(kKonto));
        manager->put_Currency(_bstr_t("EUR"));
        manager->Run(&erfolg);
        manager->Release();
    }
    printf("    Onlinekontakt f\xFCr Konto %s, BLZ %ld: %s\n", kKonto, kBlz, erfolg ? "angelegt" : "nicht angelegt");
    CLSID clsid;
    IQorTxnProcessing2* processing = NULL;
    BSTR konten = NULL;
    if (SUCCEEDED(CLSIDFromProgID(L"Quorvel.QorTxnProcessing2", &clsid)) &&
        SUCCEEDED(CoCreateInstance(clsid, NULL, CLSCTX_ALL, IID_IQorTxnProcessing2, (void**)&processing))) {
        processing->GetOnlineAccounts(&konten);
        processing->Release();
    }
    // The BSTR is copied before it is freed. SysFreeString does nothing on NULL, so a failed call
    // is handled too.
    std::string dokument = Text(konten);
    SysFreeString(konten);
    bool gelistet = !dokument.empty() && OnlineKontoGelistet(dokument.c_str(), kKonto, kBlz);
    printf("    Online-Konten: %s\n    Konto %s %s\n", dokument.c_str(), kKonto, gelistet ? "ist gelistet" : "FEHLT");
    // Run must report exactly 1, and the account must appear in the listed document.
    return erfolg == 1 && gelistet;
}
