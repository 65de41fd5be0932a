#pragma once
// CColorselectButton: an owner-drawn push button that shows the chosen colour as a swatch
// with a drop-down arrow. Pressed, it opens a pop-up of colour swatches in three columns -
// fifteen fixed colours and the most recent custom ones - and an entry "weitere..." that opens
// the system colour dialog. Each choice reaches the parent as WM_COMMAND (control id, code 1).
// The host subclasses or creates an owner-drawn button and keeps the object.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CColorselectButton : public CButton {
    DECLARE_DYNAMIC(CColorselectButton)
public:
    enum { eFixedCount = 15, eDefaultLimit = 21 };

    CColorselectButton();
    virtual ~CColorselectButton();

    // Makes the colour current and adds it to the list; no notification.
    void SetCurSel(unsigned long crColour);
    unsigned long GetCurSel() const { return m_crCurrent; }
    // Appends the colour unless listed; when full, the oldest custom colour leaves first.
    int AddCustomColor(unsigned long crColour);
    int SetCustomColors(CDWordArray& colours, int bWithFixed);
    // Appends the custom colours (all: every colour); 1 when at least one was appended.
    int GetCustomColors(CDWordArray& out, int bAll);
    void SetSize(int nLimit) { m_nLimit = nLimit < eFixedCount ? eFixedCount : nLimit; }
    int GetSize() const { return m_nLimit; }
    // Background, highlight, shadow and two further colours; -1 = unset.
    void SetColors(unsigned long* pColours, int nCount);
    void SetArrowColor(unsigned long crArrow) { m_crArrow = crArrow; }
    void SetUseTheme(int bUse);
    COLORREF FindMyColor(unsigned long crColour, int nSysColor) const;

    int IsMenuOpen() const { return m_bPopupOpen; }
    const CDWordArray& GetColorList() const { return m_colours; }

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    void InsertDefault();
    void ShowMenu(int bShow);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    virtual void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual void OnMouseLeave();

    DECLARE_MESSAGE_MAP()

private:
    enum { eBack, eHighlight, eShadow, eFurther1, eFurther2, eColourCount };

    void MeasureTextItem(CDC* pDC);
    void BuildMenu(CMenu& menu);
    bool ChooseMoreColours();
    void DrawMenuItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    void DrawSwatch(CDC* pDC, const CRect& swatch, COLORREF crText, bool bPlainDisabled);

    int m_bPopupOpen;
    int m_bDrawing;
    COLORREF m_crCurrent;
    COLORREF m_crArrow;
    unsigned long m_colourSet[eColourCount];
    CDWordArray m_colours;
    int m_nItemHeight;
    int m_nItemWidth;
    int m_bWithFixed;
    int m_nLimit;
    HTHEME m_hTheme;
    int m_bThemePending;
    int m_bHot;
    int m_bUseTheme;
};
