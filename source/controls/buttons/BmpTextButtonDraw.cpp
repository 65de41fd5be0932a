// CBmpTextButton: classic and themed drawing, the arrow shapes and the bitmap cells.
#include "controls/buttons/BmpTextButton.h"
#include "controls/XThemeHelper.h"
#include "controls/buttons/ButtonLook.h"
#include "controls/menus/DrawBitmap.h"

#include <vssym32.h>

namespace {
// The family's access to the visual styles, made on first use and kept until the library
// unloads.
CXThemeHelper& BmpTextTheme()
{
    static CXThemeHelper helper;
    return helper;
}
}

// Filled once per DrawItem and passed to every drawing helper so they agree on state and
// background colour.
struct CBmpTextButton::DrawContext {
    UINT state;
    bool focus;
    bool pressed;
    bool pressedLook;
    bool disabled;
    bool sunken;
    COLORREF back;
};

// Only button items are drawn. The face comes from the theme or the classic helpers, then
// DrawContent places caption and bitmap in the inset rectangle, then the focus outline.
void CBmpTextButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct->CtlType != ODT_BUTTON)
        return;
    // Opened once; a NULL handle keeps the button on classic drawing, and the destructor closes
    // it.
    if (m_bThemePending) {
        m_bThemePending = 0;
        m_hTheme = BmpTextTheme().OpenThemeData(m_hWnd, "Button");
    }
    bool bThemed = BmpTextTheme().IsThemed() && m_hTheme != NULL && m_bUseTheme;
    m_dwStyleCopy = GetStyle();
    DrawContext ctx;
    ctx.state = lpDrawItemStruct->itemState;
    ctx.focus = !(m_dwStyleCopy & eStyleNoFocus) &&
                ((ctx.state & ODS_FOCUS) || (lpDrawItemStruct->itemAction & ODA_FOCUS));
    // Pressed needs both the selected state and a draw-entire or selection action, so a focus-only
    // redraw never shows it pressed.
    ctx.pressed = (ctx.state & ODS_SELECTED) && (lpDrawItemStruct->itemAction & (ODA_DRAWENTIRE | ODA_SELECT));
    ctx.disabled = (ctx.state & ODS_DISABLED) != 0;
    ctx.back = ctx.disabled ? FindMyColor(eColBack, COLOR_BTNFACE) : FindMyColor(eColEnabledBack, COLOR_BTNFACE);
    bool bCheckedPressed = m_nCheck && (m_dwStyleCopy & eStyleCheckedPressed);
    ctx.pressedLook = ctx.pressed || bCheckedPressed;
    // Checked-pressed buttons use the highlight colour unless eStyleKeepBackground keeps the
    // normal one.
    if (bCheckedPressed && !(m_dwStyleCopy & eStyleKeepBackground))
        ctx.back = FindMyColor(eColHighlight, COLOR_BTNHIGHLIGHT);
    // Shaped faces never sink; others sink when pressed with an edge, or while checked-pressed.
    ctx.sunken = !m_bShape && ((ctx.pressed && !m_bNoEdge) || bCheckedPressed);
    if (!m_bInitialised)
        Init();
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    // SaveDC lets RestoreDC undo the mode, pen and font changed below in one step.
    int nSaved = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    pDC->SelectStockObject(BLACK_PEN);
    if (CFont* pFont = GetFont())
        pDC->SelectObject(pFont);
    CRect rect = lpDrawItemStruct->rcItem;
    if (bThemed) {
        // A flat button shows its themed face only while hot.
        if (!m_bFlat || m_bHot) {
            // Disabled wins over pressed, then hot, then focused (drawn as defaulted), then
            // normal.
            int nState = ctx.disabled ? PBS_DISABLED
                         : (ctx.state & ODS_SELECTED) ? PBS_PRESSED
                         : m_bHot                     ? PBS_HOT
                         : (ctx.state & ODS_FOCUS)    ? PBS_DEFAULTED
                                                      : PBS_NORMAL;
            BmpTextTheme().DrawThemeBackground(m_hTheme, pDC->m_hDC, BP_PUSHBUTTON, nState, &rect, NULL);
            if ((ctx.state & ODS_FOCUS) && !(ctx.state & ODS_NOFOCUSRECT)) {
                CRect rectFocus = rect;
                rectFocus.DeflateRect(4, 4);
                pDC->DrawFocusRect(&rectFocus);
            }
        }
        // Same inset as the classic path, so content sits alike in both looks.
        rect.DeflateRect(6, 4);
    } else {
        // Deflates rect itself, except with no edge, where content gets the whole item rectangle.
        DrawClassicBack(pDC, rect, ctx);
    }
    DrawContent(pDC, rect, ctx);
    // With outline focus, the dotted focus line is drawn by DrawPolygon's last pass instead.
    if (ctx.focus && !m_bOutlineFocus)
        DrawFocusOutline(pDC, rect, ctx);
    pDC->RestoreDC(nSaved);
}

void CBmpTextButton::DrawClassicBack(CDC* pDC, CRect& rect, const DrawContext& ctx)
{
    // Shaped faces skip the rectangle fill so the corners outside the polygon stay untouched.
    if (!m_bShape)
        pDC->FillSolidRect(&rect, ctx.back);
    if (m_bNoEdge)
        return;
    bool bShowEdge = !m_bFlat || m_bHot;
    // The black pen from DrawItem frames a pressed, edged rectangular button.
    if (ctx.pressed && bShowEdge && !m_bShape) {
        CBrush back(ctx.back);
        CBrush* pOld = pDC->SelectObject(&back);
        pDC->Rectangle(&rect);
        pDC->SelectObject(pOld);
    }
    COLORREF crHighlight = FindMyColor(eColHighlight, COLOR_BTNHIGHLIGHT);
    COLORREF crShadow = FindMyColor(eColShadow, COLOR_BTNSHADOW);
    if (ctx.sunken) {
        CRect edge = rect;
        // Flat buttons grow the sunken edge by a pixel on each side.
        if (m_bFlat)
            edge.InflateRect(1, 1);
        QvButtonLook::DrawClassicEdge(pDC, edge, true, crHighlight, crShadow);
    } else if (bShowEdge && !m_bShape) {
        QvButtonLook::DrawClassicEdge(pDC, rect, false, crHighlight, crShadow);
    } else if (bShowEdge) {
        DrawPolygon(pDC, rect, ctx);
    }
    rect.DeflateRect(6, 4);
}

// Draws a six-point outline that is a plain rectangle without arrows. For a 100x24 item with one
// left arrow: r is 1..99 by 1..23, half is 10, and the points are (11,1), (98,1), (98,11),
// (98,21), (11,21), (1,11).
void CBmpTextButton::DrawPolygon(CDC* pDC, const CRect& item, const DrawContext& ctx)
{
    CRect r = item;
    r.DeflateRect(1, 1);
    int right = r.right - 1, bottom = r.bottom - 1;
    int half = (bottom - r.top) / 2;
    int leftCorner = m_nLeftArrows > 0 ? r.left + half : r.left;
    int rightCorner = m_nRightArrows > 0 ? right - half : right;
    // With arrows the bottom becomes top + 2*half, so mid lies exactly halfway and both slanted
    // edges run at 45 degrees.
    if (m_nLeftArrows != 0 || m_nRightArrows != 0)
        bottom = r.top + 2 * half;
    int mid = (r.top + bottom) / 2;
    POINT pts[6] = {{leftCorner, r.top}, {rightCorner, r.top}, {right, mid},
                    {rightCorner, bottom}, {leftCorner, bottom}, {r.left, mid}};
    // Each pass moves every corner one pixel inward.
    const int dxLeft = m_nLeftArrows > 0 ? 0 : 1, dxRight = m_nRightArrows > 0 ? 0 : 1;
    // On an arrow side the corner x stays put: the tip moves one pixel in and the corner one pixel
    // down, which shifts the 45-degree edge inward.
    const POINT step[6] = {{dxLeft, 1}, {-dxRight, 1}, {-1, 0}, {-dxRight, -1}, {dxLeft, -1}, {1, 0}};
    // A quarter of the height sizes the triangles: top 1 and bottom 21 give q = 5.
    int q = (bottom + 1 - r.top) / 4;
    COLORREF crText = ctx.disabled ? FindMyColor(eColDisabled, COLOR_GRAYTEXT) : FindMyColor(eColText, COLOR_BTNTEXT);
    CPen outline(PS_SOLID, 1, FindMyColor(eColShadow, COLOR_BTNSHADOW));
    CBrush back(ctx.back);
    LOGBRUSH dotBrush = {BS_SOLID, FindMyColor(eColText, COLOR_BTNTEXT), 0};
    CPen dotted;
    dotted.CreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &dotBrush);
    CPen* pOldPen = pDC->SelectObject(&outline);
    CBrush* pOldBrush = pDC->SelectObject(&back);
    for (int pass = 0; pass < 4; ++pass) {
        // Passes 0 and 1 draw a two-pixel shadow outline, pass 2 adds a third only for the pressed
        // look, and pass 3 draws the dotted focus outline. Only pass 0 fills, because the brush
        // becomes NULL_BRUSH after it.
        bool bDraw = pass < 2 || (pass == 2 && ctx.pressedLook) || (pass == 3 && ctx.focus && m_bOutlineFocus);
        if (pass == 3)
            pDC->SelectObject(&dotted);
        if (bDraw)
            pDC->Polygon(pts, 6);
        bool bTriangles = pass == 0 ? (m_nLeftArrows > 1 || m_nRightArrows > 1) : m_nRightArrows > 1;
        if (bDraw && bTriangles) {
            if (m_nLeftArrows > 1 || pass > 0) {
                // Triangle inset by q from the left corners with its point 2q in from the left
                // tip.
                POINT left[3] = {{pts[0].x + q, pts[0].y + q}, {pts[4].x + q, pts[4].y - q}, {pts[5].x + 2 * q, pts[5].y}};
                QvButtonLook::FillPolygon(pDC, left, 3, crText, crText);
            }
            if (m_nRightArrows > 1) {
                POINT rightTri[3] = {{pts[1].x - q, pts[1].y + q}, {pts[3].x - q, pts[3].y - q},
                                     {pts[2].x - 2 * q, pts[2].y}};
                QvButtonLook::FillPolygon(pDC, rightTri, 3, crText, crText);
            }
        }
        pDC->SelectStockObject(NULL_BRUSH);
        for (int i = 0; i < 6; ++i) {
            pts[i].x += step[i].x;
            pts[i].y += step[i].y;
        }
    }
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

void CBmpTextButton::DrawContent(CDC* pDC, const CRect& inset, const DrawContext& ctx)
{
    bool bHasBitmap = m_pHolder->pBitmap != NULL && m_pHolder->pBitmap->GetSafeHandle() != NULL;
    CSize textSize = pDC->GetTextExtent(m_strCaption.IsEmpty() ? CString(" ") : m_strCaption);
    UINT nFormat = DT_SINGLELINE | DT_VCENTER;
    // Without a bitmap the text is centred; otherwise eStyleTextLeft puts the text left and the
    // bitmap right, and the default does the reverse.
    nFormat |= !bHasBitmap ? DT_CENTER : (m_dwStyleCopy & eStyleTextLeft) ? DT_LEFT : DT_RIGHT;
    bool bSingleRow = (m_dwStyleCopy & eStyleSingleRow) != 0;
    // Each cell is the full bitmap height in single-row mode, a quarter of it otherwise.
    int nImageHeight = bHasBitmap ? (bSingleRow ? m_bmInfo.bmHeight : m_bmInfo.bmHeight / 4) : 0;
    // Content is the cell height plus two or the text height if larger: bitmap 64 high in four
    // rows gives 16+2 = 18, so 13-pixel text fits inside.
    int nContentHeight = nImageHeight + 2;
    if (!m_strCaption.IsEmpty() && textSize.cy > nContentHeight)
        nContentHeight = textSize.cy;
    CRect content(inset.left, inset.top + (inset.Height() - nContentHeight) / 2, inset.right, 0);
    content.bottom = content.top + nContentHeight;
    // Sunken buttons shift their content one pixel down and right.
    if (ctx.sunken)
        content.OffsetRect(1, 1);
    if (!m_strCaption.IsEmpty()) {
        COLORREF crText = FindMyColor(eColText, COLOR_BTNTEXT);
        // Embossed disabled text: highlight one pixel down-right, then the shadow colour on top at
        // the normal place.
        if (ctx.disabled && (m_dwStyleCopy & eStyleEmbossed)) {
            CRect shifted = content;
            shifted.OffsetRect(1, 1);
            pDC->SetTextColor(FindMyColor(eColHighlight, COLOR_BTNHIGHLIGHT));
            pDC->DrawText(m_strCaption, &shifted, nFormat);
            crText = FindMyColor(eColShadow, COLOR_BTNSHADOW);
        } else if (ctx.disabled) {
            crText = QvButtonLook::ReadableDisabled(FindMyColor(eColDisabled, COLOR_GRAYTEXT), ctx.back);
        }
        pDC->SetTextColor(crText);
        pDC->DrawText(m_strCaption, &content, nFormat);
    }
    if (bHasBitmap) {
        CRect image(content.left, content.top + (content.Height() - nImageHeight) / 2, content.right, 0);
        image.bottom = image.top + nImageHeight;
        // Placement 2 puts the bitmap at one side of the caption; DrawBitmap centres it for any
        // other value.
        DrawBitmap(pDC, image, ctx.pressedLook, ctx.disabled, m_nCheck, bSingleRow, m_strCaption.IsEmpty() ? 6 : 2);
    }
}

void CBmpTextButton::DrawFocusOutline(CDC* pDC, const CRect& rect, const DrawContext& ctx)
{
    LOGBRUSH dotBrush = {BS_SOLID, FindMyColor(eColText, COLOR_BTNTEXT), 0};
    CPen dotted;
    dotted.CreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &dotBrush);
    CPen* pOld = pDC->SelectObject(&dotted);
    pDC->SetBkColor(ctx.back);
    // The outline runs one pixel outside the content on the left and right, along its top and
    // bottom.
    int left = rect.left - 1, right = rect.right + 1;
    pDC->MoveTo(left, rect.top);
    pDC->LineTo(right, rect.top);
    pDC->LineTo(right, rect.bottom);
    pDC->LineTo(left, rect.bottom);
    pDC->LineTo(left, rect.top);
    pDC->SelectObject(pOld);
}

// Disabled cells are embossed, or the monochrome mask is copied with the grey text colour and face
// background standing for its two bit values.
void CBmpTextButton::PaintDisabledCell(CDC* pDC, int x, int y, int cx, int cy, CDC* pMaskDC)
{
    if (m_dwStyleCopy & eStyleEmbossed) {
        QvBitmapDraw::DrawEmbossed(pDC, x, y, cx, cy, pMaskDC, FindMyColor(eColHighlight, COLOR_BTNHIGHLIGHT),
                                   FindMyColor(eColShadow, COLOR_BTNSHADOW));
        return;
    }
    COLORREF oldText = pDC->SetTextColor(FindMyColor(eColDisabled, COLOR_GRAYTEXT));
    COLORREF oldBack = pDC->SetBkColor(FindMyColor(eColBack, COLOR_BTNFACE));
    pDC->BitBlt(x, y, cx, cy, pMaskDC, 0, 0, SRCCOPY);
    pDC->SetTextColor(oldText);
    pDC->SetBkColor(oldBack);
}

// Picks one cell of the strip: bitmap 64x64 with 2 columns and four rows gives 32x16 cells, so
// pressed and checked in column 0 reads from (32,16).
void CBmpTextButton::DrawBitmap(CDC* pDC, CRect& rect, int bPressed, int bDisabled, int bChecked, int bSingleRow,
                                int nPlacement)
{
    CBitmap* pBitmap = m_pHolder->pBitmap;
    if (pBitmap == NULL || pBitmap->GetSafeHandle() == NULL)
        return;
    // The column count is raised to two once, and stays so for later draws.
    if (m_nColumns < 2 && (m_dwStyleCopy & (eStyleCheckable | eStyleToggle)) && !(m_dwStyleCopy & eStyleSingleRow))
        m_nColumns = 2;
    int nColumns = m_nColumns > 0 ? m_nColumns : 1;
    int cx = m_bmInfo.bmWidth / nColumns;
    int cy = bSingleRow ? m_bmInfo.bmHeight : m_bmInfo.bmHeight / 4;
    int nRow = bSingleRow ? 0 : (bPressed ? 1 : 0) + (bDisabled ? 2 : 0);
    // Checked adds one column only when there is more than one.
    int nColumn = m_nCurrentColumn + (bChecked && nColumns > 1 ? 1 : 0);
    int x = rect.left + (rect.Width() - cx) / 2;
    if (nPlacement == 2)
        x = (m_dwStyleCopy & eStyleTextLeft) ? rect.right - cx : rect.left;
    int y = rect.top;
    CDC srcDC;
    srcDC.CreateCompatibleDC(pDC);
    CBitmap* pOldSrc = srcDC.SelectObject(pBitmap);
    CBitmap mask;
    CDC maskDC;
    // The mask covers only the chosen cell and treats m_crTransparent as background.
    QvBitmapDraw::MakeMask(&srcDC, nColumn * cx, nRow * cy, cx, cy, m_crTransparent, &maskDC, &mask);
    if (bDisabled && (m_dwStyleCopy & eStyleDisabledImage))
        PaintDisabledCell(pDC, x, y, cx, cy, &maskDC);
    else
        QvBitmapDraw::DrawTransparent(pDC, x, y, cx, cy, &srcDC, nColumn * cx, nRow * cy, &maskDC);
    srcDC.SelectObject(pOldSrc);
}

CBmpTextButton::~CBmpTextButton()
{
    // Closes the theme opened in DrawItem; Release frees the bitmap only when this was its last
    // button.
    if (m_hTheme != NULL)
        BmpTextTheme().CloseThemeData(m_hTheme);
    Release(m_pHolder);
}
