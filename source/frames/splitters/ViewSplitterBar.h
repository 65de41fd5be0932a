#pragma once
// CViewSplitterBar: the splitter bar painted in the theme's view colours with a gripper.
#include "frames/splitters/SplitterBar.h"
#include "frames/splitters/ViewGripper.h"

class QVTOOL_API CViewSplitterBar : public CSplitterBar {
    DECLARE_DYNAMIC(CViewSplitterBar)
public:
    CViewSplitterBar();
    virtual ~CViewSplitterBar();

    void SetBackgroundColor(int bFill, COLORREF crBackground) { m_look.SetBackgroundColor(bFill, crBackground); }
    void UseViewMargins(int bUse) { m_look.UseViewMargins(bUse); }
    const CViewGripper& GetLook() const { return m_look; }

protected:
    virtual void OnPaint();
    // Paints the bar's client rectangle into pDC.
    void PaintBar(CDC* pDC);

    CViewGripper m_look;

    DECLARE_MESSAGE_MAP()
};
