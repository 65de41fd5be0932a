#pragma once
// Drawing pieces the owner-drawn buttons share: the classic raised or pressed edge, the
// readable disabled text colour and the small filled arrows.
#include "framework.h"

namespace QvButtonLook {
// The classic edge inside rect: pressed, a shadow line along the left and top; raised,
// highlight along left and top, black and shadow along right and bottom.
void DrawClassicEdge(CDC* pDC, const CRect& rect, bool bPressed, COLORREF crHighlight, COLORREF crShadow);
// The face of the classic drop-down buttons: with the focus a black frame over the
// background, without it the background with the edge pushed one pixel outwards; then the
// classic edge. Returns the working rectangle the edge was drawn in.
CRect DrawClassicFace(CDC* pDC, const CRect& item, bool bFocus, bool bPressed, COLORREF crBack, COLORREF crHighlight,
                      COLORREF crShadow);
// The disabled text colour, made readable when it equals the background.
COLORREF ReadableDisabled(COLORREF crDisabled, COLORREF crBack);
// A filled polygon outlined in crOutline.
void FillPolygon(CDC* pDC, const POINT* pPoints, int nCount, COLORREF crFill, COLORREF crOutline);
// An arrow of rows 2n-1, ..., 3, 1 pixels wide from (xCentre, yTop) down.
void DrawRowArrow(CDC* pDC, int xCentre, int yTop, int nRows, COLORREF crColour);
// The row arrow in the text colour, or for a disabled button in the shadow colour over a
// highlight copy one pixel right and down.
void DrawStateArrow(CDC* pDC, int xCentre, int yTop, int nRows, bool bDisabled, COLORREF crText,
                    COLORREF crHighlight, COLORREF crShadow);
// The colour, or the system colour nSysColor when it is -1.
inline COLORREF OrSystem(COLORREF crColour, int nSysColor)
{
    return crColour == (COLORREF)-1 ? ::GetSysColor(nSysColor) : crColour;
}
}
