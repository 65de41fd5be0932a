// CSelectButton: drawing the entry, the arrow part and the frames.
#include "controls/buttons/SelectButton.h"
#include "controls/XThemeHelper.h"
#include "controls/buttons/ButtonLook.h"
#include "controls/menus/DrawBitmap.h"

#include <vssym32.h>

namespace {
// The family's access to the visual styles, made on first use and kept until the library
// unloads.
CXThemeHelper& SelectTheme()
{
    static CXThemeHelper helper;
    return helper;
}

const UINT kTextFormat = DT_SINGLELINE | DT_VCENTER;
}

void CSelectButton::DrawCaption(CDC* pDC, CRect rect, const CSelItem* pItem, int bDisabled)
{
    CString text = pItem->m_strText;
    KillAmpersand(text);
    // The margin is 4 while the main part is pressed (bit 1 of m_nClickFlags) and 6 otherwise.
    int nMargin = (m_nClickFlags & 1) ? 4 : 6;
    int nAvail = rect.Width();
    UINT nFormat = kTextFormat;
    bool bShortened = false;
    // Shortening needs m_bFitText, a full text plus margin wider than the rect, and "..." alone
    // still fitting. E.g. rect 60, margin 6, text 80: characters go from the right until body plus
    // "..." is at most 54 wide.
    if (m_bFitText && pDC->GetTextExtent(text).cx + nMargin > nAvail && pDC->GetTextExtent("...").cx + nMargin <= nAvail) {
        // The body starts without the last character, so shortened text always loses at least one.
        // The leading space gives the gap that left alignment adds below.
        CString body = " " + text.Left(text.GetLength() - 1);
        while (body.GetLength() > 0 && pDC->GetTextExtent(body + "...").cx + nMargin > nAvail)
            body = body.Left(body.GetLength() - 1);
        text = body + "...";
        // Shortened text is always left aligned, whatever the BS_LEFT and BS_RIGHT bits say.
        nFormat |= DT_LEFT;
        bShortened = true;
    }
    if (!bShortened) {
        // Both bits set means centred. The padding space keeps right- or left-aligned text off the
        // frame.
        DWORD dwAlign = GetStyle() & (BS_LEFT | BS_RIGHT);
        if (dwAlign == (BS_LEFT | BS_RIGHT)) {
            nFormat |= DT_CENTER | DT_RIGHT;
            text += " ";
        } else if (dwAlign == BS_RIGHT) {
            nFormat |= DT_RIGHT;
            text += " ";
        } else if (dwAlign == BS_LEFT) {
            nFormat |= DT_LEFT;
            text = " " + text;
        } else {
            nFormat |= DT_CENTER;
        }
    }
    // Disabled text is drawn twice: a highlight copy one pixel down and right, then the
    // shadow-coloured text over it.
    if (bDisabled) {
        CRect shifted = rect;
        shifted.OffsetRect(1, 1);
        pDC->SetTextColor(Colour(eHighlight));
        pDC->DrawText(text, &shifted, nFormat);
        pDC->SetTextColor(Colour(eShadow));
    } else {
        pDC->SetTextColor(Colour(eText));
    }
    pDC->DrawText(text, &rect, nFormat);
}

void CSelectButton::DrawBitmapAndText(CDC* pDC, CRect& rect, int bDisabled)
{
    // Without a current entry nothing is drawn, not even the bitmap.
    CSelItem* pItem = Current();
    if (pItem == NULL)
        return;
    CRect rectText = rect;
    BITMAP info;
    if ((m_dwStyle & eStyleBitmap) && pItem->m_pBitmap != NULL && pItem->m_pBitmap->GetSafeHandle() &&
        pItem->m_pBitmap->GetBitmap(&info)) {
        CRect rectBitmap = rect;
        // With text as well, the bitmap gets a strip of its width plus 4 at the left, and the text
        // starts its width plus 3 further right. Without text the bitmap gets the whole rect.
        if (m_dwStyle & eStyleText) {
            rectBitmap.right = rectBitmap.left + info.bmWidth + 4;
            rectText.left += info.bmWidth + 3;
        }
        ::DrawBitmap(pDC, pItem->m_pBitmap, rectBitmap, RGB(255, 0, 255), bDisabled);
    }
    if (m_dwStyle & eStyleText)
        DrawCaption(pDC, rectText, pItem, bDisabled);
}

void CSelectButton::DrawThemed(CDC* pDC, LPDRAWITEMSTRUCT lpDrawItemStruct, bool bDisabled)
{
    UINT state = lpDrawItemStruct->itemState;
    CRect rect = lpDrawItemStruct->rcItem;
    // Pressed wins over hot, and hot wins over focused, which is drawn as the defaulted push
    // button.
    int nState = (state & ODS_SELECTED) ? PBS_PRESSED : m_bHot ? PBS_HOT : (state & ODS_FOCUS) ? PBS_DEFAULTED : PBS_NORMAL;
    SelectTheme().DrawThemeBackground(m_hTheme, pDC->m_hDC, BP_PUSHBUTTON, nState, &rect, NULL);
    DrawBitmapAndText(pDC, rect, bDisabled);
    // The focus rectangle sits 4 pixels inside and is skipped when the system asks to hide focus
    // rectangles.
    if ((state & ODS_FOCUS) && !(state & ODS_NOFOCUSRECT)) {
        CRect rectFocus = rect;
        rectFocus.DeflateRect(4, 4);
        pDC->DrawFocusRect(&rectFocus);
    }
    if (m_nArrowWidth <= 0)
        return;
    // A separator of two one-pixel lines, shadow then highlight, leaves 5 pixels at top and
    // bottom. The arrow is centred in the arrow part: width 100 and arrow width 16 give x 91.
    int x = rect.right - m_nArrowWidth;
    pDC->FillSolidRect(x, rect.top + 5, 1, rect.Height() - 10, Colour(eShadow));
    pDC->FillSolidRect(x + 1, rect.top + 5, 1, rect.Height() - 10, Colour(eHighlight));
    QvButtonLook::DrawStateArrow(pDC, rect.Width() - m_nArrowWidth / 2 - 1, rect.Height() / 2 - 1, 3, bDisabled,
                                 Colour(eText), Colour(eHighlight), Colour(eShadow));
}

void CSelectButton::DrawEdges(CDC* pDC, const CRect& rect, bool bSunken, bool bLeft, bool bRight)
{
    // Raised is light at the top and left and dark at the bottom and right; sunken swaps them.
    // Side edges are optional, so the main and arrow parts can share a border.
    COLORREF crLight = bSunken ? Colour(eShadow) : Colour(eHighlight);
    COLORREF crDark = bSunken ? Colour(eHighlight) : Colour(eShadow);
    pDC->FillSolidRect(rect.left, rect.top, rect.Width(), 1, crLight);
    if (bLeft)
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), crLight);
    pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, crDark);
    if (bRight)
        pDC->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), crDark);
}

void CSelectButton::DrawFrames(CDC* pDC, const CRect& rect, bool bFocusShown)
{
    // Frames are drawn when hovered with the hot or flat style, always when none of hot, flat or
    // field is set, and whenever the focus rectangle shows.
    bool bHotFrame = (m_dwStyle & (eStyleHotFrame | eStyleFlatFrame)) && m_bHot;
    bool bPlain = !(m_dwStyle & (eStyleHotFrame | eStyleFlatFrame | eStyleField));
    if (bHotFrame || bPlain || bFocusShown) {
        CRect main = rect;
        if (m_nArrowWidth > 0)
            main.right -= m_nArrowWidth;
        // The main part sinks on press bit 1. Its right edge is drawn only when the arrow part is
        // separate or there is no arrow.
        DrawEdges(pDC, main, (m_nClickFlags & 1) != 0, true, (m_dwStyle & eStyleArrowPart) || m_nArrowWidth == 0);
        if (m_nArrowWidth != 0) {
            CRect arrow(main.right, rect.top, rect.right, rect.bottom);
            // The arrow area sinks on bit 2 and gets a left edge only as a separate part.
            DrawEdges(pDC, arrow, (m_nClickFlags & 2) != 0, (m_dwStyle & eStyleArrowPart) != 0, true);
        }
    }
    if ((m_dwStyle & eStyleFlatFrame) && !m_bHot)
        pDC->Draw3dRect(&rect, Colour(eHighlight), Colour(eHighlight));
    // The field style draws a sunken field: shadow and black lines on top, highlight at bottom and
    // right, and a light grey inner line along bottom and right.
    if (m_dwStyle & eStyleField) {
        pDC->FillSolidRect(rect.left, rect.top, rect.Width(), 1, Colour(eShadow));
        pDC->FillSolidRect(rect.left, rect.top + 1, rect.Width(), 1, RGB(0, 0, 0));
        pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, Colour(eHighlight));
        pDC->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), Colour(eHighlight));
        pDC->FillSolidRect(rect.left, rect.bottom - 2, rect.Width() - 1, 1, RGB(0xE0, 0xE0, 0xE0));
        pDC->FillSolidRect(rect.right - 2, rect.top + 1, 1, rect.Height() - 2, RGB(0xE0, 0xE0, 0xE0));
    }
}

void CSelectButton::DrawClassic(CDC* pDC, LPDRAWITEMSTRUCT lpDrawItemStruct, bool bDisabled, bool bFocusShown)
{
    CRect rect = lpDrawItemStruct->rcItem;
    pDC->FillSolidRect(&rect, Colour(eBack));
    // A pressed arrow part moves the arrow one pixel; a pressed main part moves the content two.
    int nShift = (m_nClickFlags & 2) ? 1 : 0;
    CRect content = rect;
    content.right -= m_nArrowWidth;
    content.DeflateRect(1, 1);
    if (m_nClickFlags & 1)
        content.OffsetRect(2, 2);
    DrawBitmapAndText(pDC, content, bDisabled);
    if (bFocusShown) {
        CRect rectFocus = content;
        rectFocus.DeflateRect(1, 1);
        pDC->DrawFocusRect(&rectFocus);
    }
    // The arrow is drawn only when the arrow part is wider than 11 pixels.
    if (m_nArrowWidth > 11)
        QvButtonLook::DrawStateArrow(pDC, rect.Width() - m_nArrowWidth / 2 - 1 + nShift, rect.Height() / 2 - 2 + nShift,
                                     4, bDisabled, Colour(eText), Colour(eHighlight), Colour(eShadow));
    if (!(m_dwStyle & eStyleLocked))
        DrawFrames(pDC, rect, bFocusShown);
}

void CSelectButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct->CtlType != ODT_BUTTON)
        return;
    // The first draw request only initialises the control and paints nothing.
    if (!m_bInitialised) {
        Init();
        return;
    }
    RefreshColours();
    // The theme handle is opened once per window. OnDestroy sets m_bThemePending again, so a
    // recreated window opens a new handle.
    if (m_bThemePending) {
        m_bThemePending = 0;
        m_hTheme = SelectTheme().OpenThemeData(m_hWnd, "Button");
    }
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    UINT state = lpDrawItemStruct->itemState;
    // The focus rectangle needs the focus-rectangle style and either the focused state or a focus
    // change in this request.
    bool bFocusShown = (m_dwStyle & eStyleFocusRect) &&
                       ((state & ODS_FOCUS) || (lpDrawItemStruct->itemAction & ODA_FOCUS));
    bool bDisabled = (state & ODS_DISABLED) != 0;
    // RestoreDC undoes the background mode, font and text colours the drawing routines set on the
    // DC.
    int nSaved = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    if (CFont* pFont = GetFont())
        pDC->SelectObject(pFont);
    // Any of visual styles off, no theme handle or m_bUseTheme cleared falls back to the classic
    // look.
    if (SelectTheme().IsThemed() && m_hTheme != NULL && m_bUseTheme)
        DrawThemed(pDC, lpDrawItemStruct, bDisabled);
    else
        DrawClassic(pDC, lpDrawItemStruct, bDisabled, bFocusShown);
    pDC->RestoreDC(nSaved);
}

void CSelectButton::OnDestroy()
{
    if (m_hTheme != NULL)
        SelectTheme().CloseThemeData(m_hTheme);
    m_hTheme = NULL;
    m_bThemePending = 1;
    m_hoverTip.Destroy();
    CButton::OnDestroy();
}
