#pragma once
// CLabelListBox: the grid's in-place editor for label-list cells. A drop-down list over the
// cell, child of the grid with control id 2; its items are the cell's labels with their
// values as item data. Tab, Escape, Left and Right leave it (Return as Tab); Space and Delete
// clear the choice.
#include "framework.h"
#include "qvtool_export.h"

class CQorSheet;

class QVTOOL_API CLabelListBox : public CComboBox {
public:
    // Creates the window at once; the rectangle (grid client coordinates) grows downwards to
    // five times its height, which the drop-down list takes. sorted: the list sorts its items.
    CLabelListBox(CQorSheet* pSheet, CRect& rect, short sorted);
    virtual ~CLabelListBox();

    UINT nGetExitChar() const { return m_nExitChar; }

protected:
    virtual UINT OnGetDlgCode();
    virtual int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);

    void vLeave(UINT key);

    CQorSheet* m_pSheet;
    UINT m_nExitChar;

    DECLARE_MESSAGE_MAP()
};
