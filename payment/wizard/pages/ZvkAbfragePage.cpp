#include "ZvkAbfragePage.h"
#include "../../../resources/Remitto/wizard_ids.h"

IMPLEMENT_DYNAMIC(CZvkAbfragePage, CQvBarAssiPage20)

BEGIN_MESSAGE_MAP(CZvkAbfragePage, CQvBarAssiPage20)
END_MESSAGE_MAP()

CZvkAbfragePage::CZvkAbfragePage(CWnd* parent) : CQvBarAssiPage20(IDD_ZVK_ABFRAGE, parent)
{
}

CZvkAbfragePage::~CZvkAbfragePage()
{
}
