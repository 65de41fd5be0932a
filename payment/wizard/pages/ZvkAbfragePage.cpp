/*
 * Lets the user pick, with three radio buttons, how payments already carried out are treated; the
 * choice is the sheet's m_nAuswahl, a mode from 0 to 2 in button order. Data exchange runs only
 * once OnInitDialog has set m_bInitialisiert and the sheet is found: loading checks the current
 * mode's button, saving stores the checked button's mode. InitPage reloads the buttons;
 * OnProcessClose and each click save them.
 */
#include "ZvkAbfragePage.h"
#include "wizard/sheet/ZvkSheet.h"
#include "../../../resources/Remitto/wizard_ids.h"
#include "../../../resources/Remitto/wizard_pages_ids.h"

IMPLEMENT_DYNAMIC(CZvkAbfragePage, CQvBarAssiPage20)

BEGIN_MESSAGE_MAP(CZvkAbfragePage, CQvBarAssiPage20)
    ON_BN_CLICKED(IDC_ZVK_ABFRAGE_NICHT, OnCheck)
    ON_BN_CLICKED(IDC_ZVK_ABFRAGE_BESTAETIGUNG, OnCheck)
    ON_BN_CLICKED(IDC_ZVK_ABFRAGE_IMMER, OnCheck)
END_MESSAGE_MAP()

namespace {

// The radio button of each selection mode, in mode order.
const int kKnoepfe[] = {IDC_ZVK_ABFRAGE_NICHT, IDC_ZVK_ABFRAGE_BESTAETIGUNG, IDC_ZVK_ABFRAGE_IMMER};

} // namespace

CZvkAbfragePage::CZvkAbfragePage(CWnd* parent) : CQvBarAssiPage20(IDD_ZVK_ABFRAGE, parent), m_bInitialisiert(0)
{
}

CZvkAbfragePage::~CZvkAbfragePage()
{
}

void CZvkAbfragePage::DoDataExchange(CDataExchange* pDX)
{
    CZvkSheet* sheet = ZvkSheetOf(this);
    // Before OnInitDialog the buttons may not exist yet, and without a sheet there is nowhere to
    // keep the mode.
    if (!m_bInitialisiert || sheet == NULL)
        return;
    CQvBarAssiPage20::DoDataExchange(pDX);
    for (int modus = 0; modus < 3; ++modus) {
        if (pDX->m_bSaveAndValidate) {
            // With no button checked m_nAuswahl keeps its value; with several checked, the last
            // one wins.
            if (IsDlgButtonChecked(kKnoepfe[modus]) == BST_CHECKED)
                sheet->m_nAuswahl = (short)modus;
        } else {
            CheckDlgButton(kKnoepfe[modus], sheet->m_nAuswahl == modus ? BST_CHECKED : BST_UNCHECKED);
        }
    }
}

BOOL CZvkAbfragePage::OnInitDialog()
{
    BOOL ergebnis = CQvBarAssiPage20::OnInitDialog();
    SetAgendaText("Durchgef\xFChrte Zahlungen");
    SetHeaderTitle("Durchgef\xFChrte Zahlungen");
    SetHeaderSubTitle("Wie sollen bereits durchgef\xFChrte Zahlungen ber\xFC" "cksichtigt werden?");
    m_bInitialisiert = 1;
    UpdateData(FALSE);
    return ergebnis;
}

int CZvkAbfragePage::OnKillActive(int)
{
    // Leaving the page is never refused.
    return 1;
}

void CZvkAbfragePage::InitPage(int reason)
{
    CQvBarAssiPage20::InitPage(reason);
    UpdateData(FALSE);
}

void CZvkAbfragePage::OnProcessClose()
{
    UpdateData(TRUE);
}

int CZvkAbfragePage::OnReturn()
{
    return ZvkFokusWeiter(this);
}

// The clicked choice alone is checked before the data exchange reads it: at the click the
// choice checked before may still carry its mark.
void CZvkAbfragePage::OnCheck()
{
    const MSG* msg = GetCurrentMessage();
    // Without a current message the id is 0, so every button is unchecked and saving leaves
    // m_nAuswahl unchanged.
    int id = msg != NULL ? LOWORD(msg->wParam) : 0;
    for (int knopf : kKnoepfe)
        CheckDlgButton(knopf, knopf == id ? BST_CHECKED : BST_UNCHECKED);
    UpdateData(TRUE);
}
