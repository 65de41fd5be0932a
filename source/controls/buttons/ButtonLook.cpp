// Shared drawing pieces of the owner-drawn buttons.
#include "controls/buttons/ButtonLook.h"

namespace QvButtonLook {
namespace {
// Draws two joined segments with the current pen. Each LineTo leaves its end pixel unpainted.
void Polyline3(CDC* pDC, int x1, int y1, int x2, int y2, int x3, int y3)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    pDC->LineTo(x3, y3);
}
}

void DrawClassicEdge(CDC* pDC, const CRect& r, bool bPressed, COLORREF crHighlight, COLORREF crShadow)
{
    CPen shadow(PS_SOLID, 1, crShadow), highlight(PS_SOLID, 1, crHighlight), black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOld = pDC->SelectObject(&shadow);
    if (bPressed) {
        // Pressed: a single shadow line along the left and top, one pixel inside r.
        Polyline3(pDC, r.left + 1, r.bottom - 2, r.left + 1, r.top + 1, r.right - 1, r.top + 1);
    } else {
        pDC->SelectObject(&highlight);
        Polyline3(pDC, r.left + 1, r.bottom - 2, r.left + 1, r.top + 1, r.right - 1, r.top + 1);
        pDC->SelectObject(&black);
        // The black line runs along the right and bottom, then a shadow line one pixel further in,
        // which gives the raised edge its depth.
        Polyline3(pDC, r.right - 2, r.top + 1, r.right - 2, r.bottom - 2, r.left, r.bottom - 2);
        pDC->SelectObject(&shadow);
        Polyline3(pDC, r.right - 3, r.top + 2, r.right - 3, r.bottom - 3, r.left + 1, r.bottom - 3);
    }
    // The original pen is restored before the local pens are destroyed, so the DC never keeps a
    // deleted pen.
    pDC->SelectObject(pOld);
}

CRect DrawClassicFace(CDC* pDC, const CRect& item, bool bFocus, bool bPressed, COLORREF crBack, COLORREF crHighlight,
                      COLORREF crShadow)
{
    CRect work = item;
    // With the focus, Rectangle draws a black one-pixel frame filled with crBack, and the edge is
    // drawn just inside it.
    if (bFocus) {
        CBrush back(crBack);
        CPen black(PS_SOLID, 1, RGB(0, 0, 0));
        CBrush* pOldBrush = pDC->SelectObject(&back);
        CPen* pOldPen = pDC->SelectObject(&black);
        pDC->Rectangle(&item);
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
    } else {
        pDC->FillSolidRect(&item, crBack);
        // Without the focus there is no frame, so the edge rectangle grows by one pixel on every
        // side. For example, item (0,0,80,24) becomes (-1,-1,81,25).
        work.InflateRect(1, 1);
    }
    DrawClassicEdge(pDC, work, bPressed, crHighlight, crShadow);
    return work;
}

COLORREF ReadableDisabled(COLORREF crDisabled, COLORREF crBack)
{
    if (crDisabled != crBack)
        return crDisabled;
    // When disabled text would match the background, mid grey is used instead, or light grey if
    // the background itself is mid grey.
    return crBack == RGB(0x80, 0x80, 0x80) ? RGB(0xC0, 0xC0, 0xC0) : RGB(0x80, 0x80, 0x80);
}

void FillPolygon(CDC* pDC, const POINT* pPoints, int nCount, COLORREF crFill, COLORREF crOutline)
{
    CPen pen(PS_SOLID, 1, crOutline);
    CBrush brush(crFill);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    pDC->Polygon(pPoints, nCount);
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

void DrawRowArrow(CDC* pDC, int xCentre, int yTop, int nRows, COLORREF crColour)
{
    for (int row = 0; row < nRows; ++row) {
        // The half-width shrinks by one per row. With nRows 3 the rows are 5, 3 and 1 pixels wide,
        // centred on xCentre.
        int half = nRows - 1 - row;
        pDC->FillSolidRect(xCentre - half, yTop + row, 2 * half + 1, 1, crColour);
    }
}

void DrawStateArrow(CDC* pDC, int xCentre, int yTop, int nRows, bool bDisabled, COLORREF crText,
                    COLORREF crHighlight, COLORREF crShadow)
{
    if (!bDisabled) {
        DrawRowArrow(pDC, xCentre, yTop, nRows, crText);
        return;
    }
    // The highlight copy is drawn first, one pixel right and down, so the shadow arrow on top
    // shows an embossed edge.
    DrawRowArrow(pDC, xCentre + 1, yTop + 1, nRows, crHighlight);
    DrawRowArrow(pDC, xCentre, yTop, nRows, crShadow);
}
}
