#include "ZvkFormularPage.h"
#include "../../../resources/Remitto/wizard_ids.h"

IMPLEMENT_DYNAMIC(CZvkFormularPage, CQvBarAssiPage20)

BEGIN_MESSAGE_MAP(CZvkFormularPage, CQvBarAssiPage20)
END_MESSAGE_MAP()

CZvkFormularPage::CZvkFormularPage(CWnd* parent) : CQvBarAssiPage20(IDD_ZVK_FORMULAR_SEITE, parent), m_strSchecknummer("1")
{
}

CZvkFormularPage::~CZvkFormularPage()
{
}
