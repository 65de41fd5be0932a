#pragma once
// CQvToolBar: a flat tool bar that paints its separators as grooves and its checked
// buttons with a frame of their own; it can be created dynamically.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CQvToolBar : public CToolBar {
    DECLARE_DYNCREATE(CQvToolBar)
public:
    CQvToolBar();
    virtual ~CQvToolBar();

    // Creates the bar at the top of pParent with the tool bar id: with pButtons the bitmap
    // nID and those buttons, else the tool bar resource nID. The window text is strTitle,
    // or the application title when it is empty.
    bool DoCreateToolbar(UINT nID, CWnd* pParent, const UINT* pButtons, int nCount, CString strTitle);
    // The delay from the profile: section "Standard", entry "Delay".
    void SetIniDelay();
    short GetDelay() const { return m_nDelay; }

protected:
    virtual void OnPaint();
    virtual BOOL OnEraseBkgnd(CDC* pDC);
    virtual void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    // The separators' grooves and the checked buttons' frames within rcUpdate.
    void DrawButtons(CDC* pDC, const CRect& rcUpdate);

    short m_nDelay;

    DECLARE_MESSAGE_MAP()
};
