#pragma once
// CProgressBar: an owner-painted bar with a centred percentage whose digits change colour
// exactly where the fill ends.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CProgressBar : public CStatic {
public:
    static const COLORREF rgbBlack;
    static const COLORREF rgbWhite;
    static const COLORREF rgbRed;
    static const COLORREF rgbGreen;
    static const COLORREF rgbBlue;
    static const COLORREF rgbGray;
    static const COLORREF rgbShadow;
    static const COLORREF rgbPurple;

    CProgressBar();
    virtual ~CProgressBar();

    // With a parent the dialog item id is subclassed (0 when that fails). extra has no effect.
    int Init(UINT id, CWnd* parent, UINT range = 100, COLORREF bar = rgbBlue, COLORREF background = rgbWhite,
             int extra = 0, UINT pumpDivisor = 0);
    void SetRange(UINT min, UINT max);
    UINT GetRange() const { return m_nRange; }
    UINT GetPosition() const { return m_nPosition; }
    // The position, limited to the range, is drawn at once.
    void SetPosition(UINT position);
    int SetColors(COLORREF bar, COLORREF background);
    // 0 left to right, 1 right to left, 2 top to bottom, 3 bottom to top.
    void SetProgressDirection(int direction) { m_nDirection = direction; }
    void DisplayPercentage(int show) { m_bShowPercentage = show; }
    // Advances by range / pump divisor, starting again at 0 past the range.
    void Pump();

    // Paints the bar's client area into dc (what WM_PAINT shows).
    void PaintBar(CDC* dc);

protected:
    virtual void OnPaint();
    virtual void OnNcPaint();
    DECLARE_MESSAGE_MAP()

private:
    void CreateBarFont(CWnd* parent);
    CRect FillRect(const CRect& inner) const;
    void DrawPart(CDC* dc, const CRect& part, const CRect& inner, const CString& text, COLORREF back,
                  COLORREF fore);

    UINT m_nRange;
    UINT m_nPosition;
    COLORREF m_crBar;
    COLORREF m_crBackground;
    int m_nDirection;
    int m_bShowPercentage;
    int m_nExtra;
    UINT m_nPumpDivisor;
    CFont m_font;
};
