// A page of the assistant sheet.
#include "QvBarAssiPage20.h"
#include "QvBarAssiSheet20.h"

IMPLEMENT_DYNAMIC(CQvBarAssiPage20, CQV_AssistentPage)

BEGIN_MESSAGE_MAP(CQvBarAssiPage20, CQV_AssistentPage)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CQvBarAssiPage20::CQvBarAssiPage20(UINT templateId, CWnd* parent, UINT captionId)
    : CQV_AssistentPage(templateId, parent, captionId)
{
}

CQvBarAssiPage20::CQvBarAssiPage20(const char* templateName, CWnd* parent, UINT captionId)
    : CQV_AssistentPage(templateName, parent, captionId)
{
}

CQvBarAssiPage20::~CQvBarAssiPage20()
{
}

CQvBarAssiSheet20* CQvBarAssiPage20::GetParent() const
{
    return dynamic_cast<CQvBarAssiSheet20*>(GetSheet());
}

int CQvBarAssiPage20::OnSetActive(int show)
{
    UNUSED(show);
    if (m_hWnd != NULL)
        return 1;
    return CreatePage(0);
}

void CQvBarAssiPage20::OnProcessClose()
{
    // Nothing is saved from a page whose data exchange failed: the page keeps the focus on
    // the field that failed and the user corrects it.
    if (!UpdateData(TRUE))
        return;
    if (CQvBarAssiSheet20* sheet = GetParent())
        sheet->OnSpeichern();
}

void CQvBarAssiPage20::SetAgendaText(const char* text)
{
    m_strAgendaText = text != NULL ? text : "";
    CQvBarAssiSheet20* sheet = GetParent();
    if (m_hWnd != NULL && sheet != NULL)
        sheet->SetAgendaItemText(this, m_strAgendaText);
}

void CQvBarAssiPage20::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CQV_AssistentPage::OnShowWindow(bShow, nStatus);
    CQvBarAssiSheet20* sheet = GetParent();
    if (bShow && nStatus == 0 && sheet != NULL)
        sheet->RefreshAgenda(this);
}
