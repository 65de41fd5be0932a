/*
 * Splitter bar whose paint replaces the base raised edge with the view gripper look, choosing the
 * vertical look from the horizontal-move style bit.
 */
#include "frames/splitters/ViewSplitterBar.h"

IMPLEMENT_DYNAMIC(CViewSplitterBar, CSplitterBar)

BEGIN_MESSAGE_MAP(CViewSplitterBar, CSplitterBar)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CViewSplitterBar::CViewSplitterBar() {}

CViewSplitterBar::~CViewSplitterBar() {}

void CViewSplitterBar::PaintBar(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    m_look.Paint(pDC, rc, (GetStyle() & eStyleMovesHorizontally) != 0);
}

void CViewSplitterBar::OnPaint()
{
    CPaintDC dc(this);
    PaintBar(&dc);
}
