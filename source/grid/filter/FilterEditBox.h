#pragma once
// CFilterEditBox: the filter bar's search box (column 0) and the value edit of a filter cell
// (column n). Return starts the search, Escape is swallowed; in the search box Up and Down
// walk the history drop-down, in a value edit Tab and Shift+Tab move between filter cells.
#include "framework.h"
#include "qvtool_export.h"

class CQorSheet;

class QVTOOL_API CFilterEditBox : public CEdit {
public:
    CFilterEditBox(UINT id, CWnd* pParent, DWORD style, CQorSheet* pSheet, int col);
    virtual ~CFilterEditBox();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    int Column() const { return m_nCol; }

protected:
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKillFocus(CWnd* pNewWnd);
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void SearchBoxKey(UINT nChar, UINT nRepCnt, UINT nFlags);
    void ValueEditKey(UINT nChar, UINT nRepCnt, UINT nFlags);

    CQorSheet* m_pSheet;
    int m_nCol;
    CWnd* m_pParent;
};
