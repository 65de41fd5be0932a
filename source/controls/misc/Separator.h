#pragma once
// Quorvel::UI::COXSeparator: a static control drawn as an etched separator line, horizontal
// or vertical, with an optional caption at its start, middle or end (the static's SS_LEFT,
// SS_CENTER or SS_RIGHT alignment).
#include "framework.h"
#include "qvtool_export.h"

namespace Quorvel {
namespace UI {

class QVTOOL_API COXSeparator : public CStatic {
public:
    COXSeparator();
    virtual ~COXSeparator();

    int SetTextColor(COLORREF crText, int bRedraw = TRUE);
    int SetSeparatorColors(COLORREF crUpperLeft, COLORREF crLowerRight, int bRedraw = TRUE);
    void SetVertOriented(int bVertical, int bRedraw = TRUE);
    int GetTextColor(COLORREF& crText) const;
    int GetSeparatorColors(COLORREF& crUpperLeft, COLORREF& crLowerRight) const;
    int IsVertOriented() const { return m_bVertical; }

protected:
    virtual void PreSubclassWindow();
    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual void OnPaint();
    virtual BOOL OnEraseBkgnd(CDC* pDC);
    virtual void OnSize(UINT nType, int cx, int cy);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void TakeOverWindow(const char* pszText);
    void RedrawNow();
    void Paint(CDC* pDC);
    void DrawLine(CDC* pDC, int from, int to, const CRect& client);

    CString m_strText;
    COLORREF m_crText;
    COLORREF m_crUpperLeft;
    COLORREF m_crLowerRight;
    int m_bVertical;
};

}
}
