// The bank-code lookup stand-in hosted in a dialog through the framework's control containment,
// used the way the payment dialogs use it: the edit ids go into its properties, and leaving the
// bank-code edit fills the bank's name from the lookup.
#include "BankCodeFile.h"
#include "BankCodeLookup.h"
#include "DialogDriver.h"
#include "KeyTyper.h"
#include "resource.h"
#include "wnd/olecontrolsite.h"

namespace {

class CLookupHostDlg : public CDialog {
public:
    CLookupHostDlg() : CDialog(IDD_BANKCODE_HOST) {}
    BOOL m_bBound = FALSE;

protected:
    virtual BOOL OnInitDialog()
    {
        CDialog::OnInitDialog();
        CRect rect;
        CWnd* placeholder = GetDlgItem(IDC_HOST_LOOKUP);
        placeholder->GetWindowRect(&rect);
        ScreenToClient(&rect);
        placeholder->DestroyWindow();
        if (m_site.CreateControl(CLSID_QorBlzLookup, "", WS_CHILD | WS_VISIBLE, rect, this, IDC_HOST_LOOKUP) &&
            SUCCEEDED(m_site.GetControlUnknown()->QueryInterface(DIID_QorBlzLookup, (void**)&m_pLookup))) {
            Put(QORBLZ_DISPID_BLZ_EDIT, IDC_HOST_BLZ);
            Put(QORBLZ_DISPID_BANK_EDIT, IDC_HOST_BANK);
            m_bBound = TRUE;
        }
        return TRUE;
    }
    virtual BOOL DestroyWindow()
    {
        if (m_pLookup != NULL)
            m_pLookup->Release();
        m_pLookup = NULL;
        m_site.DestroyControl();
        return CDialog::DestroyWindow();
    }
    void OnBlzChange()
    {
        char text[16] = "";
        GetDlgItemText(IDC_HOST_BLZ, text, sizeof(text));
        long code = atol(text);
        if (m_pLookup == NULL || code <= 0)
            return;
        _variant_t argument(code, VT_I4);
        DISPPARAMS params = {&argument, NULL, 1, 0};
        _variant_t name;
        if (SUCCEEDED(m_pLookup->Invoke(QORBLZ_DISPID_BANK_NAME, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                                        &name, NULL, NULL)) &&
            name.vt == VT_BSTR && SysStringLen(name.bstrVal) > 0)
            SetDlgItemText(IDC_HOST_BANK, (const char*)_bstr_t(name.bstrVal));
    }
    DECLARE_MESSAGE_MAP()

private:
    void Put(DISPID id, long value)
    {
        _variant_t argument(value, VT_I4);
        DISPID named = DISPID_PROPERTYPUT;
        DISPPARAMS params = {&argument, &named, 1, 1};
        m_pLookup->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, NULL, NULL, NULL);
    }

    COleControlSite m_site;
    IDispatch* m_pLookup = NULL;
};

BEGIN_MESSAGE_MAP(CLookupHostDlg, CDialog)
    ON_EN_KILLFOCUS(IDC_HOST_BLZ, OnBlzChange)
END_MESSAGE_MAP()

std::string ClassName(HWND window)
{
    char name[64] = "";
    GetClassNameA(window, name, sizeof(name));
    return name;
}

} // namespace

TEST_F(BankCodeLookupTest, HostedInADialogTheLookupFillsTheBankName)
{
    std::vector<BankCodeRecord> main = MainRecords();
    ASSERT_GT(main.size(), 100u);
    const BankCodeRecord& bank = main[main.size() / 2];
    std::string shown, controlClass;
    bool childOfDialog = false, visible = false;
    CLookupHostDlg dialog;
    DialogDriver driver({[&](HWND dlg) {
        HWND control = GetDlgItem(dlg, IDC_HOST_LOOKUP);
        controlClass = ClassName(control);
        childOfDialog = GetParent(control) == dlg;
        visible = IsWindowVisible(control) != FALSE;
        HWND blz = GetDlgItem(dlg, IDC_HOST_BLZ);
        SetFocus(blz);
        KeyTyper::TypeText(blz, std::to_string(bank.code));
        SetFocus(GetDlgItem(dlg, IDC_HOST_BANK));
        shown = ItemText(dlg, IDC_HOST_BANK);
        Click(dlg, IDCANCEL);
    }});
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(dialog.m_bBound);
    EXPECT_EQ("QvBlzLookupStandin", controlClass);
    EXPECT_TRUE(childOfDialog);
    EXPECT_TRUE(visible);
    EXPECT_EQ(Ansi(bank.name), shown);
    std::vector<std::string> calls = Calls();
    std::vector<std::string> expected = {"Create",
                                         "DoVerb(" + std::to_string(OLEIVERB_INPLACEACTIVATE) + ")",
                                         "Put 1 = 2070",
                                         "Put 2 = 2071",
                                         "Method 10(" + std::to_string(bank.code) + ") = " + Ansi(bank.name),
                                         "InPlaceDeactivate",
                                         "Close",
                                         "Release"};
    EXPECT_EQ(expected, calls);
}
