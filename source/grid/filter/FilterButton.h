#pragma once
// CFilterButton: the filter bar's search (1977), reset (1978) and mode (1979) buttons. A press
// acts at once by the button's id instead of the usual button handling.
#include "framework.h"
#include "qvtool_export.h"
#include "controls/buttons/BmpTextButton.h"

class CQorSheet;
class CQvRoundCorner;

class QVTOOL_API CFilterButton : public CBmpTextButton {
public:
    enum { eSearch = 1977, eReset = 1978, eMode = 1979 };
    CFilterButton(UINT id, CQvRoundCorner* pFrame, int x, int y, int width, int height, CString caption,
                  CQorSheet* pSheet);
    virtual ~CFilterButton();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    void OnClick();

protected:
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CQorSheet* m_pSheet;
    UINT m_nId;
};
