#pragma once
// CFilterEditComboBox: one filter cell of the filter panel: an operator (shown as a label, chosen
// in a combo that appears over it on a click) and a value edit, for one grid column.
#include "framework.h"
#include "qvtool_export.h"

class CQorSheet;
class CFilterComboBox;
class CFilterEditBox;

class QVTOOL_API CFilterEditComboBox : public CBitmapButton {
public:
    enum { eOperatorWidth = 40, eComboId = 2, eEditId = 3 };
    CFilterEditComboBox(CWnd* pParent, int x, int y, int width, int height, CQorSheet* pSheet, int col);
    virtual ~CFilterEditComboBox();

    void CreateCell();
    void CreateComboLabel(const char* op);
    void ResizeCell(int x, int width);
    void EditSetFocus();
    void SetComboFocus();
    void Clear();
    int Column() const { return m_nCol; }
    // The operator and the value as stored when the edits lost the focus.
    const CString& Operator() const { return m_strOperator; }
    CString Value() const;
    // Sets operator and value as the user would (for hosts restoring a filter, and tests).
    void SetFilter(const char* op, const char* value);
    CFilterEditBox* ValueEdit() const { return m_pEdit; }
    CFilterComboBox* OperatorCombo() const { return m_pCombo; }

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    void OnEditSetFocus();
    void OnEditLostFocus();
    void OnComboKillFocus();
    virtual HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    void TakeComboChoice();
    void ShowCombo();

    int m_x, m_y, m_nWidth, m_nHeight;
    int m_nOperatorWidth;
    int m_nValueWidth;
    HFONT m_hFont;
    CFilterComboBox* m_pCombo;
    CFilterEditBox* m_pEdit;
    CStatic* m_pLabel;
    CQorSheet* m_pSheet;
    int m_nCol;
    CString m_strValue;
    CString m_strOperator;
};
