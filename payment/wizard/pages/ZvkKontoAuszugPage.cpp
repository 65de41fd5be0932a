#include "ZvkKontoAuszugPage.h"
#include "../../../resources/Remitto/wizard_ids.h"

IMPLEMENT_DYNAMIC(CZvkKontoAuszugPage, CQvBarAssiPage20)

BEGIN_MESSAGE_MAP(CZvkKontoAuszugPage, CQvBarAssiPage20)
END_MESSAGE_MAP()

CZvkKontoAuszugPage::CZvkKontoAuszugPage(CWnd* parent) : CQvBarAssiPage20(IDD_ZVK_KONTOAUSZUG, parent)
{
}

CZvkKontoAuszugPage::~CZvkKontoAuszugPage()
{
}
