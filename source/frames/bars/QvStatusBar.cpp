#include "frames/bars/QvStatusBar.h"

IMPLEMENT_DYNAMIC(CQvStatusBar, CStatusBar)

CQvStatusBar::CQvStatusBar() : m_nExtraHeight(0) {}

CQvStatusBar::~CQvStatusBar() {}

CSize CQvStatusBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = CStatusBar::CalcFixedLayout(bStretch, bHorz);
    size.cy += m_nExtraHeight;
    return size;
}
