#include "ZvkListePage.h"
#include "../../../resources/Remitto/wizard_ids.h"

IMPLEMENT_DYNAMIC(CZvkListePage, CQvBarAssiPage20)

BEGIN_MESSAGE_MAP(CZvkListePage, CQvBarAssiPage20)
END_MESSAGE_MAP()

CZvkListePage::CZvkListePage(CWnd* parent) : CQvBarAssiPage20(IDD_ZVK_LISTE, parent)
{
}

CZvkListePage::~CZvkListePage()
{
}
