#pragma once
// Drawing bitmaps on owner-drawn items: centred and transparent, or embossed in the
// disabled look. The pieces (mask, transparent copy, emboss) serve the buttons as well.
#include "framework.h"
#include "qvtool_export.h"

// Centres the whole bitmap in rect; pixels of the transparent colour are not drawn. Disabled:
// light pixels (white, light grey, yellow, cyan) count as background too and the rest is
// drawn embossed in the system's 3D highlight and shadow colours.
QVTOOL_API void DrawBitmap(CDC* pDC, CBitmap* pBitmap, CRect& rect, COLORREF crTransparent, int bDisabled);

namespace QvBitmapDraw {
// A one-bit mask of the cell (x, y, cx, cy) of pSrcDC's bitmap: 1 where the pixel has the
// transparent colour. pMask must outlive pMaskDC, which keeps it selected.
void MakeMask(CDC* pSrcDC, int x, int y, int cx, int cy, COLORREF crTransparent, CDC* pMaskDC, CBitmap* pMask);
// Adds the pixels of a colour to the mask.
void AddToMask(CDC* pSrcDC, int x, int y, int cx, int cy, COLORREF crColour, CDC* pMaskDC);
// Copies the cell to (xDest, yDest) leaving the mask's 1-pixels untouched.
void DrawTransparent(CDC* pDC, int xDest, int yDest, int cx, int cy, CDC* pSrcDC, int x, int y, CDC* pMaskDC);
// Copies the whole bitmap selected into pSrcDC to (xDest, yDest); pixels of the transparent
// colour leave the target unchanged.
void DrawTransparentBitmap(CDC* pDC, int xDest, int yDest, CDC* pSrcDC, COLORREF crTransparent);
// Paints the mask's 0-pixels with crLight one pixel right and down, then crDark in place.
void DrawEmbossed(CDC* pDC, int xDest, int yDest, int cx, int cy, CDC* pMaskDC, COLORREF crLight, COLORREF crDark);
}
