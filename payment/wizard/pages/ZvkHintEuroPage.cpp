#include "ZvkHintEuroPage.h"
#include "../../../resources/Remitto/wizard_ids.h"

IMPLEMENT_DYNAMIC(CZvkHintEuroPage, CQvBarAssiPage20)

BEGIN_MESSAGE_MAP(CZvkHintEuroPage, CQvBarAssiPage20)
END_MESSAGE_MAP()

CZvkHintEuroPage::CZvkHintEuroPage(CWnd* parent) : CQvBarAssiPage20(IDD_ZVK_HINT_EURO, parent)
{
}

CZvkHintEuroPage::~CZvkHintEuroPage()
{
}
