// Step 8: a wizard of the host's own on the library's wizard sheet: three pages, recipient,
// amount and summary; "Speichern" on the last page ends the run. Unless the host runs
// interactively, the wizard fills in each page and presses Forward by itself.
#include "DemoApp.h"
#include "frames/wizard/QV_AssistentPage.h"
#include "frames/wizard/QV_AssistentSheet.h"
#include "../resources/Demo/resource.h"

#include <cstdio>

namespace {

struct Transfer {
    CString name;
    CString iban;
    CString betrag;
    CString zweck;
};

// A page with two text fields exchanged with two strings of the transfer.
class CFieldsPage : public CQV_AssistentPage {
public:
    CFieldsPage(UINT templateId, UINT firstId, CString& first, UINT secondId, CString& second)
        : CQV_AssistentPage(templateId), m_firstId(firstId), m_first(first), m_secondId(secondId), m_second(second)
    {
    }

protected:
    virtual void DoDataExchange(CDataExchange* pDX)
    {
        DDX_Text(pDX, m_firstId, m_first);
        DDX_Text(pDX, m_secondId, m_second);
    }

private:
    UINT m_firstId;
    CString& m_first;
    UINT m_secondId;
    CString& m_second;
};

class CSummaryPage : public CQV_AssistentPage {
public:
    explicit CSummaryPage(Transfer& data) : CQV_AssistentPage(IDD_DEMO_WIZ_ENDE), m_data(data) {}

    virtual void InitPage(int reason)
    {
        CQV_AssistentPage::InitPage(reason);
        CString text;
        text.Format("%s\n%s\n%s EUR\n%s", (LPCTSTR)m_data.name, (LPCTSTR)m_data.iban, (LPCTSTR)m_data.betrag,
                    (LPCTSTR)m_data.zweck);
        SetDlgItemText(IDC_DEMO_WIZ_SUMME, text);
    }
    // "Speichern": the host's own page ends the run.
    virtual void OnProcessClose()
    {
        if (OnKillActive(-1))
            GetSheet()->EndDialog(IDOK);
    }

private:
    Transfer& m_data;
};

class CDemoWizard : public CQV_AssistentSheet {
public:
    CDemoWizard(bool interactive, UINT startPage, int mode = eWizardMode)
        : CQV_AssistentSheet(mode, mode == eTabMode ? IDD_DEMO_REGISTER : IDD_DEMO_WIZARD, NULL, 0, startPage),
          m_bInteractive(interactive)
    {
        SetTitelArt(2);
    }

protected:
    virtual BOOL OnInitDialog()
    {
        BOOL result = CQV_AssistentSheet::OnInitDialog();
        if (!m_bInteractive)
            SetTimer(kAutoTimer, 400, NULL);
        return result;
    }

    // One page per tick: fill it in, then Forward (on the last page: Speichern).
    virtual void OnTimer(UINT_PTR id)
    {
        if (id != kAutoTimer)
            return;
        CQV_AssistentPage* page = GetActivePage();
        if (GetCurrentPageIndex() == 0) {
            page->SetDlgItemText(IDC_DEMO_WIZ_NAME, "M\xFCller GmbH");
            page->SetDlgItemText(IDC_DEMO_WIZ_IBAN, "DE89370400440532013000");
        } else if (GetCurrentPageIndex() == 1) {
            page->SetDlgItemText(IDC_DEMO_WIZ_BETRAG, "1.250,00");
            page->SetDlgItemText(IDC_DEMO_WIZ_ZWECK, "Rechnung 2026-118");
        }
        printf("  %s\n", (const char*)WindowTextOf(m_hWnd));
        SendDlgItemMessage(IDC_QV_FORWARD, BM_CLICK);
    }

    DECLARE_MESSAGE_MAP()

private:
    static CString WindowTextOf(HWND hWnd)
    {
        char text[256] = {};
        ::GetWindowTextA(hWnd, text, sizeof(text));
        return text;
    }
    bool m_bInteractive;
};

BEGIN_MESSAGE_MAP(CDemoWizard, CQV_AssistentSheet)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// Runs the wizard (or the sheet in tab mode) from the given page; IDOK after "Speichern".
INT_PTR RunWizard(Transfer& data, bool interactive, UINT startPage, int mode = CQV_AssistentSheet::eWizardMode)
{
    CFieldsPage recipient(IDD_DEMO_WIZ_EMPF, IDC_DEMO_WIZ_NAME, data.name, IDC_DEMO_WIZ_IBAN, data.iban);
    CFieldsPage amount(IDD_DEMO_WIZ_BETRAG, IDC_DEMO_WIZ_BETRAG, data.betrag, IDC_DEMO_WIZ_ZWECK, data.zweck);
    CSummaryPage summary(data);
    CDemoWizard wizard(interactive, startPage, mode);
    wizard.AddPage(&recipient);
    wizard.AddPage(&amount);
    wizard.AddPage(&summary);
    return wizard.DoModal();
}
}

bool DemoWizard(bool interactive)
{
    printf("\nAssistent:\n");
    Transfer data;
    INT_PTR result = RunWizard(data, interactive, 0);
    if (result != IDOK) {
        printf("  abgebrochen (%d)\n", static_cast<int>(result));
        return interactive && result == IDCANCEL;
    }
    printf("  gespeichert: %s, %s, %s EUR, \"%s\"\n", (const char*)data.name, (const char*)data.iban,
           (const char*)data.betrag, (const char*)data.zweck);
    return interactive || (data.name == "M\xFCller GmbH" && data.betrag == "1.250,00");
}

void DemoWizardPicture()
{
    Transfer data = {"M\xFCller GmbH", "DE89370400440532013000", "1.250,00", "Rechnung 2026-118"};
    RunWizard(data, true, 0);
}

void DemoWizardLastPagePicture()
{
    Transfer data = {"M\xFCller GmbH", "DE89370400440532013000", "1.250,00", "Rechnung 2026-118"};
    RunWizard(data, true, 2);
}

void DemoWizardTabsPicture()
{
    Transfer data = {"M\xFCller GmbH", "DE89370400440532013000", "1.250,00", "Rechnung 2026-118"};
    RunWizard(data, true, 1, CQV_AssistentSheet::eTabMode);
}
