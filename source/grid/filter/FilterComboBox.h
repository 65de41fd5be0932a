#pragma once
// CFilterComboBox: the operator choice of a filter cell ("=", "!=", "<", "<=", ">", ">=").
// Tab goes to the cell's value edit, Shift+Tab to the previous cell's value edit.
#include "framework.h"
#include "qvtool_export.h"

class CQorSheet;

class QVTOOL_API CFilterComboBox : public CComboBox {
public:
    CFilterComboBox(UINT id, CWnd* pParent, DWORD style, CQorSheet* pSheet, int col);
    virtual ~CFilterComboBox();
    // Tab and Shift go straight to the combo, so that a dialog does not take Tab away.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

protected:
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    CQorSheet* m_pSheet;
    int m_nCol;
};
