#pragma once
// CSummenBar: a status bar that shows sums: the sum symbol at its left, number fields that
// the caller places at positions of its own (for instance under the columns of a grid), a
// caption and a formatted total in a second row.
#include "frames/bars/QvStatusBar.h"

class CQorFloatEdit;
class CBmpTextButton;

class QVTOOL_API CSummenBar : public CQvStatusBar {
    DECLARE_DYNAMIC(CSummenBar)
public:
    CSummenBar();
    virtual ~CSummenBar();

    // Creates the bar at the bottom of pParent with the status bar's id; nonzero on success.
    int Create(CWnd* pParent);

    // A hidden number field with the control id nID + 1, filed under nID; 0 when its window
    // cannot be made. A field filed under nID before is replaced.
    int bNewField(short nID);
    void vDeleteField(short nID);
    // left and right 0 hide the field; other values show it from left to right in the
    // bar's first row.
    void vSetPos(short nID, short left, short right);
    void vSetValue(short nID, double dValue);
    void vAdd(short nID, double dValue);
    void vSubtract(short nID, double dValue);
    // The font of every field (without redrawing); NULL does nothing.
    void vSetFont(CFont* pFont);
    void vSetStaticText(CString strText);
    // The total, formatted with the system's separators and two decimals.
    void vSetDoubleValue(double dValue);

    CQorFloatEdit* GetField(short nID) const;
    CBmpTextButton* GetSumButton() const { return m_pSumButton; }
    CStatic* GetCaptionStatic() const { return m_pCaption; }
    CStatic* GetTotalStatic() const { return m_pTotal; }

protected:
    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual void OnSize(UINT nType, int cx, int cy);
    virtual void OnPaint();
    // The two separator lines above the second row (only on a bar higher than 32 pixels).
    void DrawSeparators(CDC* pDC, const CRect& rcClient);
    CFont* BarFont() const;
    void ShowStatic(CStatic* pStatic, const char* pszText);

    CMap<WORD, WORD, CQorFloatEdit*, CQorFloatEdit*> m_fields;
    CBmpTextButton* m_pSumButton;
    CStatic* m_pCaption;
    CStatic* m_pTotal;
    int m_nBarHeight;
    int m_bTakeHeight;

    DECLARE_MESSAGE_MAP()
};
