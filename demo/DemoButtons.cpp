// Step 12: the library's buttons, tip, separator and link in a dialog of the host's own. The
// host registers the button window classes its template names, as hosts do. Unless the host
// runs interactively, the dialog chooses a currency, an account and a colour by itself and
// confirms after a moment.
#include "DemoApp.h"
#include "../resources/Demo/resource.h"
#include "controls/buttons/BmpTextButton.h"
#include "controls/edit/QorFloatEdit.h"
#include "controls/buttons/ColorselectButton.h"
#include "controls/buttons/CurrencyButton.h"
#include "controls/buttons/MenuButton.h"
#include "controls/misc/Link.h"
#include "controls/misc/Separator.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// What the chosen codes stand for, for the step's report.
struct CodeName {
    long code;
    const char* name;
};
// These tables only name codes for the report. The colour table compares full COLORREF values.
const CodeName kCurrencyNames[] = {{978, "EUR"}, {840, "USD"}, {756, "CHF"}};
const CodeName kAccountNames[] = {{1, "Girokonto"}, {2, "Tagesgeld"}, {3, "Kasse"}};
const CodeName kColourNames[] = {{RGB(0, 102, 204), "blau"}, {RGB(204, 0, 0), "rot"}};

// This is a linear search. A code that is not in the table gives "unbekannt".
template <size_t N>
const char* NameOf(const CodeName (&names)[N], long code)
{
    for (const CodeName& entry : names)
        if (entry.code == code)
            return entry.name;
    return "unbekannt";
}

// An entry list that owns its entries.
class DemoEntries {
public:
    DemoEntries(std::initializer_list<std::pair<long, const char*>> items)
    {
        for (const auto& item : items) {
            // The vector owns each item, and the list holds only raw pointers to them. The list is
            // valid for as long as this object lives.
            m_items.push_back(std::make_unique<CSelItem>(item.first, item.second, nullptr));
            list.AddTail(m_items.back().get());
        }
    }
    CObList list;

private:
    std::vector<std::unique_ptr<CSelItem>> m_items;
};

class CDemoButtonsDialog : public CDialog {
    // The buttons get these lists by pointer in OnInitDialog, so the lists live as long as the
    // dialog object.
    DemoEntries m_currencies;
    DemoEntries m_accounts;

public:
    explicit CDemoButtonsDialog(bool interactive)
        : CDialog(IDD_DEMO_KNOEPFE), m_currencies{{978, "&EUR"}, {840, "&USD"}, {756, "CH&F"}},
          m_accounts{{1, "Girokonto"}, {2, "Tagesgeld"}, {3, "Kasse"}}, m_nCurrency(0), m_nAccount(0), m_crColour(0),
          m_bInteractive(interactive)
    {
    }

protected:
    virtual BOOL OnInitDialog()
    {
        CDialog::OnInitDialog();
        // This cast depends on the registered control classes having attached a permanent C++
        // object of that type to the template's window.
        static_cast<CQorFloatEdit*>(CWnd::FromHandlePermanent(GetDlgItem(IDC_DEMO_BETRAG)->m_hWnd))->SetValue(1250.0);
        m_pCurrency = static_cast<CCurrencyButton*>(CWnd::FromHandlePermanent(GetDlgItem(IDC_DEMO_WAEHRUNG)->m_hWnd));
        m_pAccount = static_cast<CSelectButton*>(CWnd::FromHandlePermanent(GetDlgItem(IDC_DEMO_KONTO)->m_hWnd));
        m_pCurrency->SetSelItemList(&m_currencies.list, 0, 1);
        m_pCurrency->SetTipText("W\xE4hrung des Betrags");
        m_pAccount->SetSelItemList(&m_accounts.list, 0, 1);
        // The colour, menu, separator and link controls are plain template controls subclassed
        // into member objects, unlike the buttons above.
        m_colour.SubclassDlgItem(IDC_DEMO_FARBE, this);
        m_colour.SetCurSel(RGB(0, 102, 204));
        m_actions.SubclassDlgItem(IDC_DEMO_AKTIONEN, this);
        m_separator.SubclassDlgItem(IDC_DEMO_TRENNER, this);
        m_link.SubclassDlgItem(IDC_DEMO_LINK, this);
        m_link.SetLink("https://www.quorvel.example/hilfe");
        m_link.SetCaption("Hilfe im Netz");
        static_cast<CBmpTextButton*>(CWnd::FromHandlePermanent(GetDlgItem(IDC_DEMO_HILFE)->m_hWnd))
            ->SetTipText("Hilfe zu diesem Dialog");
        if (!m_bInteractive)
            SetTimer(kAutoTimer, 200, NULL);
        return TRUE;
    }

    virtual void OnTimer(UINT_PTR id)
    {
        if (id != kAutoTimer)
            return;
        // The timer is killed first so the choices are made only once.
        KillTimer(kAutoTimer);
        m_pCurrency->SetChar('u');
        m_pAccount->SetParam(3);
        m_colour.SetCurSel(RGB(204, 0, 0));
        // Posting lets OnOK run after this handler returns, through the normal command path.
        PostMessage(WM_COMMAND, IDOK);
    }

    virtual void OnOK()
    {
        // The values are read before CDialog::OnOK ends the dialog, since m_pCurrency and
        // m_pAccount point at its child windows.
        m_nCurrency = m_pCurrency->GetParam();
        m_nAccount = m_pAccount->GetParam();
        m_crColour = m_colour.GetCurSel();
        CDialog::OnOK();
    }

    DECLARE_MESSAGE_MAP()

public:
    long m_nCurrency;
    long m_nAccount;
    COLORREF m_crColour;

private:
    CCurrencyButton* m_pCurrency = nullptr;
    CSelectButton* m_pAccount = nullptr;
    CColorselectButton m_colour;
    CMenuButton m_actions;
    Quorvel::UI::COXSeparator m_separator;
    Quorvel::UI::CLink m_link;
    bool m_bInteractive;
};

BEGIN_MESSAGE_MAP(CDemoButtonsDialog, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()
}

// InitInstance calls this before any step, because the templates name these classes.
void DemoRegisterButtonClasses()
{
    CBmpTextButton::RegisterBmpBttnClass(NULL);
    CSelectButton::RegisterClassA();
    CCurrencyButton::RegisterClassA(NULL);
}

void DemoButtonsPicture()
{
    // true starts no timer, so the dialog waits for the user.
    CDemoButtonsDialog(true).DoModal();
}

bool DemoButtons(bool interactive)
{
    printf("\nSchaltfl\xE4" "chen:\n");
    CDemoButtonsDialog dialog(interactive);
    INT_PTR result = dialog.DoModal();
    if (result != IDOK) {
        printf("  abgebrochen (%d)\n", static_cast<int>(result));
        // Cancelling counts as success only in an interactive run.
        return interactive && result == IDCANCEL;
    }
    printf("  W\xE4hrung %ld (%s), Konto %ld (%s), Farbe %s (%06lX als BGR)\n", dialog.m_nCurrency,
           NameOf(kCurrencyNames, dialog.m_nCurrency), dialog.m_nAccount, NameOf(kAccountNames, dialog.m_nAccount),
           NameOf(kColourNames, (long)dialog.m_crColour), (unsigned long)dialog.m_crColour);
    // These are exactly the values OnTimer chooses: 840, account 3 and red.
    return interactive || (dialog.m_nCurrency == 840 && dialog.m_nAccount == 3 && dialog.m_crColour == RGB(204, 0, 0));
}
