#pragma once
// CViewSplitterWnd: a splitter window whose bars are painted like the view splitter bar,
// with the bar widths and gaps from the theme and no borders.
#include "frames/splitters/ViewGripper.h"

class QVTOOL_API CViewSplitterWnd : public CSplitterWnd {
    DECLARE_DYNCREATE(CViewSplitterWnd)
public:
    CViewSplitterWnd();
    virtual ~CViewSplitterWnd();

    void SetBackgroundColor(int bFill, COLORREF crBackground) { m_look.SetBackgroundColor(bFill, crBackground); }
    void UseViewMargins(int bUse) { m_look.UseViewMargins(bUse); }
    const CViewGripper& GetLook() const { return m_look; }
    int GetSplitterWidth() const { return m_cxSplitter; }

    // Bars in the view look, two red frames for split boxes, nothing for intersections and
    // borders; without a device context the part is invalidated (without the panes).
    virtual void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect);

protected:
    CViewGripper m_look;
};
