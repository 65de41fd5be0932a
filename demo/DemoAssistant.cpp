// Step 11: the assistant sheet with header band and agenda (the agenda stand-in, registered by
// the host for the run). Unless the host runs interactively, it clicks through the agenda, and
// "Speichern" on the last page saves.
#include "DemoApp.h"
#include "frames/assistant/QvBarAssiPage20.h"
#include "frames/assistant/QvBarAssiSheet20.h"
#include "../resources/Demo/resource.h"

#include <cstdio>

namespace {

class CDemoAssistant : public CQvBarAssiSheet20 {
public:
    explicit CDemoAssistant(bool interactive) : CQvBarAssiSheet20((CWnd*)NULL, IDD_DEMO_ASSISTENT), m_bInteractive(interactive)
    {
    }
    int m_saved = 0;

protected:
    virtual void OnSpeichern()
    {
        m_saved = 1;
        EndDialog(IDOK);
    }
    virtual BOOL OnInitDialog()
    {
        BOOL result = CQvBarAssiSheet20::OnInitDialog();
        if (!m_bInteractive)
            SetTimer(kAutoTimer, 400, NULL);
        return result;
    }
    // One step per tick: the next agenda item by a click on its row, then Speichern.
    virtual void OnTimer(UINT_PTR id)
    {
        if (id != kAutoTimer)
            return;
        int next = GetCurrentPageIndex() + 1;
        HWND agenda = ::GetDlgItem(m_hWnd, IDC_QV_AGENDA);
        printf("  Seite %d: %s\n", GetCurrentPageIndex() + 1, (const char*)GetActualAgendaText(GetActivePage()));
        if (next < GetPageCount() && agenda != NULL)
            ::SendMessageA(agenda, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, next * 20 + 5));
        else
            SendDlgItemMessage(IDC_QV_FORWARD, BM_CLICK);
    }
    DECLARE_MESSAGE_MAP()

private:
    bool m_bInteractive;
};

BEGIN_MESSAGE_MAP(CDemoAssistant, CQvBarAssiSheet20)
    ON_WM_TIMER()
END_MESSAGE_MAP()

INT_PTR RunAssistant(bool interactive, int& saved)
{
    DemoRegisterStandin("AgendaStandin.dll");
    CQvBarAssiPage20 recipient(IDD_DEMO_WIZ_EMPF), amount(IDD_DEMO_WIZ_BETRAG), summary(IDD_DEMO_WIZ_ENDE);
    recipient.SetHeaderTitle("Empf\xE4nger");
    recipient.SetHeaderSubTitle("Wer erh\xE4lt das Geld?");
    amount.SetHeaderTitle("Betrag");
    amount.SetHeaderSubTitle("Wie viel, und wof\xFCr?");
    summary.SetHeaderTitle("Zusammenfassung");
    summary.SetHeaderSubTitle("Mit Speichern wird die \xDC" "berweisung vorgemerkt.");
    CDemoAssistant sheet(interactive);
    sheet.AddPage(&recipient);
    sheet.AddPage(&amount);
    sheet.AddPage(&summary);
    INT_PTR result = sheet.DoModal();
    saved = sheet.m_saved;
    return result;
}
}

bool DemoAssistant(bool interactive)
{
    printf("\nAssistent mit Agenda:\n");
    int saved = 0;
    INT_PTR result = RunAssistant(interactive, saved);
    printf("  %s (Ergebnis des Dialogs: %d)\n", saved ? "gespeichert" : "nicht gespeichert", static_cast<int>(result));
    return interactive || (result == IDOK && saved);
}

void DemoAssistantPicture()
{
    int saved = 0;
    RunAssistant(true, saved);
}
