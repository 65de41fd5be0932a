#pragma once
// CQvStatusBar: the frame's status bar, whose height a host can increase, for instance to
// make room for a second row of fields.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CQvStatusBar : public CStatusBar {
    DECLARE_DYNAMIC(CQvStatusBar)
public:
    CQvStatusBar();
    virtual ~CQvStatusBar();

    // Pixels added to the bar's height.
    void IncHeight(short nExtra) { m_nExtraHeight = nExtra; }
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);

protected:
    short m_nExtraHeight;
};
