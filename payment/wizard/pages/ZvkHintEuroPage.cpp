/*
 * Shows a notice page whose title and order texts are drawn in a bold copy of the page font. Its
 * check box state lives in m_bHide, is pushed into the control by InitPage and is read back when
 * the page is left. It is then written as an integer to the host's profile, under a section and
 * entry loaded from resources.
 */
#include "ZvkHintEuroPage.h"
#include "engine/AppClassRef.h"
#include "engine/ZvkResource.h"
#include "foundation/app/QVAPPBAS.h"
#include "wizard/sheet/ZvkSheet.h"
#include "../../../resources/Remitto/wizard_ids.h"
#include "../../../resources/Remitto/wizard_pages_ids.h"

IMPLEMENT_DYNAMIC(CZvkHintEuroPage, CQvBarAssiPage20)

BEGIN_MESSAGE_MAP(CZvkHintEuroPage, CQvBarAssiPage20)
END_MESSAGE_MAP()

CZvkHintEuroPage::CZvkHintEuroPage(CWnd* parent) : CQvBarAssiPage20(IDD_ZVK_HINT_EURO, parent), m_bHide(0)
{
    SetAgendaText("Formularservice");
    SetHeaderTitle("Formularservice");
    SetHeaderSubTitle("Nutzen Sie den Quorvel Formularservice.");
}

CZvkHintEuroPage::~CZvkHintEuroPage()
{
}

BOOL CZvkHintEuroPage::OnInitDialog()
{
    BOOL ergebnis = CQvBarAssiPage20::OnInitDialog();
    LOGFONT schrift = {};
    CFont* seite = GetFont();
    if (seite != NULL && seite->GetLogFont(&schrift) != 0) {
        schrift.lfWeight = FW_BOLD;
        // The font is a member because a control keeps only its handle. The bold copy must
        // therefore live as long as the page.
        if (m_fettSchrift.CreateFontIndirect(&schrift)) {
            for (int id : {IDC_ZVK_HINT_TITEL, IDC_ZVK_HINT_BESTELLUNG})
                if (CWnd* text = GetDlgItem(id))
                    text->SetFont(&m_fettSchrift);
        }
    }
    return ergebnis;
}

void CZvkHintEuroPage::DoDataExchange(CDataExchange* pDX)
{
    CQvBarAssiPage20::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_ZVK_HINT_NICHT_MEHR, m_bHide);
}

void CZvkHintEuroPage::InitPage(int reason)
{
    CQvBarAssiPage20::InitPage(reason);
    UpdateData(FALSE);
}

// Leaving in either direction writes the box. A failed exchange refuses the move and writes
// nothing.
int CZvkHintEuroPage::OnKillActive(int)
{
    if (!UpdateData(TRUE))
        return 0;
    if (CQVAppBase* app = CAppClassRef::Get())
        app->WriteProfileInt(ZvkString(IDS_ZVK_HINT_SEKTION), ZvkString(IDS_ZVK_HINT_EINTRAG), m_bHide);
    return 1;
}

int CZvkHintEuroPage::OnReturn()
{
    return ZvkFokusWeiter(this);
}
