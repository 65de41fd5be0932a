#pragma once
// CViewGripper: the look of the view splitters' bars: the theme's view colours, an optional
// fill, the view margins at the bar's ends and the gripper bitmap in the middle.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CViewGripper {
public:
    enum { eBitmapHorizontal = 16070, eBitmapVertical = 16071 };

    CViewGripper();

    void SetBackgroundColor(int bFill, COLORREF crBackground)
    {
        m_bFill = bFill;
        m_crBackground = crBackground;
    }
    void UseViewMargins(int bUse) { m_bViewMargins = bUse; }
    int GetFill() const { return m_bFill; }
    COLORREF GetBackgroundColor() const { return m_crBackground; }
    int GetViewMargins() const { return m_bViewMargins; }

    // Paints a bar over rect; a vertical bar divides left from right.
    void Paint(CDC* pDC, CRect rect, BOOL bVertical);

private:
    CBitmap* Bitmap(BOOL bVertical);
    void DrawBitmap(CDC* pDC, CBitmap* pBitmap, int x, int y);

    CBitmap m_bitmapVertical;
    CBitmap m_bitmapHorizontal;
    int m_bFill;
    COLORREF m_crBackground;
    int m_bViewMargins;
};
