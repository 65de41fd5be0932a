/*
 * MFC splitter window that takes its bar and gap widths from the theme's gripper width, drops the
 * borders, and paints its bars with its own gripper look.
 */
#include "frames/splitters/ViewSplitterWnd.h"
#include "QvUIEnums.h"
#include "QvUISettingsApi.h"

IMPLEMENT_DYNCREATE(CViewSplitterWnd, CSplitterWnd)

CViewSplitterWnd::CViewSplitterWnd()
{
    int width = Quorvel_UI_GetMeasure(Quorvel::UI::eMeasureViewGripperWidth);
    m_cxSplitter = m_cySplitter = width;
    m_cxSplitterGap = m_cySplitterGap = width;
    m_cxBorder = m_cyBorder = 0;
}

CViewSplitterWnd::~CViewSplitterWnd() {}

void CViewSplitterWnd::OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect)
{
    if (pDC == NULL) {
        CSplitterWnd::OnDrawSplitter(NULL, nType, rect);
        return;
    }
    switch (nType) {
    case splitBar:
        // A bar whose width equals the splitter width is treated as dividing left from right and
        // gets the vertical look.
        m_look.Paint(pDC, rect, rect.Width() == m_cxSplitter);
        break;
    case splitBox: {
        CRect frame = rect;
        pDC->Draw3dRect(&frame, RGB(255, 0, 0), RGB(255, 0, 0));
        frame.DeflateRect(1, 1);
        pDC->Draw3dRect(&frame, RGB(255, 0, 0), RGB(255, 0, 0));
        break;
    }
    default:
        break;
    }
}
