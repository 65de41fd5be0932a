/*
 * Paints a splitter bar in the theme's view colours: optional margins at both ends, an optional
 * solid fill, one-pixel lines broken around a centred grip, and a grip bitmap drawn with one key
 * colour masked out. Each of the two bitmaps is loaded on first use and kept for the object's
 * life. Colours and lengths are read from the UI settings at every paint.
 */
#include "frames/splitters/ViewGripper.h"
#include "controls/menus/DrawBitmap.h"
#include "QvUIEnums.h"
#include "QvUISettingsApi.h"

using namespace Quorvel::UI;

namespace {

// Pixels of this colour in the gripper bitmaps are masked out so that the painted background shows
// through.
const COLORREF kTransparent = RGB(255, 0, 255);

} // namespace

// Starts with the fill on, a white background and no view margins.
CViewGripper::CViewGripper() : m_bFill(1), m_crBackground(0xFFFFFF), m_bViewMargins(0) {}

CBitmap* CViewGripper::Bitmap(BOOL bVertical)
{
    CBitmap& bitmap = bVertical ? m_bitmapVertical : m_bitmapHorizontal;
    // Loads the bitmap on first need. If the resource does not load, NULL is returned and Paint
    // works with a zeroed BITMAP, so no bitmap is drawn.
    if (bitmap.GetSafeHandle() == NULL) bitmap.LoadBitmap(bVertical ? eBitmapVertical : eBitmapHorizontal);
    return bitmap.GetSafeHandle() != NULL ? &bitmap : NULL;
}

void CViewGripper::DrawBitmap(CDC* pDC, CBitmap* pBitmap, int x, int y)
{
    if (pBitmap == NULL) return;
    BITMAP bm;
    pBitmap->GetBitmap(&bm);
    CDC srcDC, maskDC;
    srcDC.CreateCompatibleDC(pDC);
    CBitmap* pOld = srcDC.SelectObject(pBitmap);
    CBitmap mask;
    // The mask is built from the key colour, and DrawTransparent then copies only the pixels that
    // are not masked.
    QvBitmapDraw::MakeMask(&srcDC, 0, 0, bm.bmWidth, bm.bmHeight, kTransparent, &maskDC, &mask);
    QvBitmapDraw::DrawTransparent(pDC, x, y, bm.bmWidth, bm.bmHeight, &srcDC, 0, 0, &maskDC);
    srcDC.SelectObject(pOld);
}

void CViewGripper::Paint(CDC* pDC, CRect rect, BOOL bVertical)
{
    COLORREF crView = Quorvel_UI_GetColor(eColorViewBackground);
    COLORREF crDark = Quorvel_UI_GetColor(eColorViewGripperDark);
    COLORREF crBright = Quorvel_UI_GetColor(eColorViewGripperBright);
    int nLength = Quorvel_UI_GetMeasure(eMeasureViewGripperHeight);
    CBitmap* pBitmap = Bitmap(bVertical);
    BITMAP bm = {};
    if (pBitmap != NULL) pBitmap->GetBitmap(&bm);
    if (bVertical) {
        if (m_bViewMargins) {
            int top = Quorvel_UI_GetMeasure(eMeasureViewMarginTop);
            int bottom = Quorvel_UI_GetMeasure(eMeasureViewMarginBottom);
            pDC->FillSolidRect(rect.left, rect.top, rect.Width(), top, crView);
            pDC->FillSolidRect(rect.left, rect.bottom - bottom, rect.Width(), bottom, crView);
            // The margins are cut off first, so the fill and the centring apply only to the part
            // in between.
            rect.DeflateRect(0, top, 0, bottom);
        }
        if (m_bFill) pDC->FillSolidRect(&rect, m_crBackground);
        // For example, a height of 100 and a grip length of 20 put the grip at top + 40, with
        // lines above up to top + 40 and below from top + 60.
        int gripTop = rect.top + (rect.Height() - nLength) / 2;
        pDC->FillSolidRect(rect.right - 1, rect.top, 1, gripTop - rect.top, crDark);
        pDC->FillSolidRect(rect.right - 1, gripTop + nLength, 1, rect.bottom - gripTop - nLength, crDark);
        // The bitmap is aligned to the bar's right edge, on the dark line.
        DrawBitmap(pDC, pBitmap, rect.right - bm.bmWidth, gripTop);
    } else {
        if (m_bViewMargins) {
            int left = Quorvel_UI_GetMeasure(eMeasureViewMarginLeft);
            int right = Quorvel_UI_GetMeasure(eMeasureViewMarginRight);
            pDC->FillSolidRect(rect.left, rect.top, left, rect.Height(), crView);
            pDC->FillSolidRect(rect.right - right, rect.top, right, rect.Height(), crView);
            rect.DeflateRect(left, 0, right, 0);
        }
        if (m_bFill) pDC->FillSolidRect(&rect, m_crBackground);
        int gripLeft = rect.left + (rect.Width() - nLength) / 2;
        int behind = gripLeft + nLength;
        // A dark line with a bright line below it runs along the top edge, on each side of the
        // grip.
        pDC->FillSolidRect(rect.left, rect.top, gripLeft - rect.left, 1, crDark);
        pDC->FillSolidRect(rect.left, rect.top + 1, gripLeft - rect.left, 1, crBright);
        pDC->FillSolidRect(behind, rect.top, rect.right - behind, 1, crDark);
        pDC->FillSolidRect(behind, rect.top + 1, rect.right - behind, 1, crBright);
        DrawBitmap(pDC, pBitmap, gripLeft, rect.top + 1);
    }
}
