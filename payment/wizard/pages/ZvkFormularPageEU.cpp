#include "ZvkFormularPageEU.h"

IMPLEMENT_DYNAMIC(CZvkFormularPageEU, CZvkFormularPage)

BEGIN_MESSAGE_MAP(CZvkFormularPageEU, CZvkFormularPage)
END_MESSAGE_MAP()

CZvkFormularPageEU::CZvkFormularPageEU(CWnd* parent) : CZvkFormularPage(parent)
{
}

CZvkFormularPageEU::~CZvkFormularPageEU()
{
}
