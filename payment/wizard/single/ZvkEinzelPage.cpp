#include "ZvkEinzelPage.h"
#include "../../../resources/Remitto/wizard_ids.h"

IMPLEMENT_DYNAMIC(CZvkEinzelPage, CQvBarAssiPage20)

BEGIN_MESSAGE_MAP(CZvkEinzelPage, CQvBarAssiPage20)
END_MESSAGE_MAP()

CZvkEinzelPage::CZvkEinzelPage(CWnd* parent) : CQvBarAssiPage20(IDD_ZVK_EINZEL, parent)
{
}

CZvkEinzelPage::~CZvkEinzelPage()
{
}
