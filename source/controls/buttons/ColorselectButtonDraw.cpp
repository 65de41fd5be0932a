// CColorselectButton: drawing the button and the swatches of its pop-up.
#include "controls/buttons/ColorselectButton.h"
#include "controls/XThemeHelper.h"
#include "controls/buttons/ButtonLook.h"

#include <vssym32.h>

namespace {
// The family's access to the visual styles, made on first use and kept until the library
// unloads.
CXThemeHelper& ColourTheme()
{
    // A function-local static, built on the first call and destroyed when the module unloads.
    static CXThemeHelper helper;
    return helper;
}
const char kMoreColoursText[] = "weitere...";

// Black or white, whichever reads better on the background.
COLORREF ContrastTo(COLORREF crBack)
{
    // Weighted luminance from 0 to 255. Pure blue gives 255*114/1000 = 29, which is below 128, so
    // the text is white.
    int luminance = (GetRValue(crBack) * 299 + GetGValue(crBack) * 587 + GetBValue(crBack) * 114) / 1000;
    return luminance < 128 ? RGB(255, 255, 255) : RGB(0, 0, 0);
}
}

void CColorselectButton::MeasureTextItem(CDC* pDC)
{
    // The button's own font is measured so the menu matches the button. The old font is selected
    // back afterwards.
    CFont* pFont = GetFont();
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    CSize size = pDC->GetTextExtent(kMoreColoursText, (int)strlen(kMoreColoursText));
    if (pOld != NULL)
        pDC->SelectObject(pOld);
    // Only sizes that are still zero are filled, so a size once set is kept.
    if (m_nItemHeight == 0)
        m_nItemHeight = size.cy + 4;
    if (m_nItemWidth == 0)
        m_nItemWidth = size.cx;
}

void CColorselectButton::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    // Only menu items are measured here. Other owner-drawn items go to the base class.
    if (lpMeasureItemStruct->CtlType != ODT_MENU) {
        CButton::OnMeasureItem(nIDCtl, lpMeasureItemStruct);
        return;
    }
    // A text 60 by 16 gives items 20 wide and 20 high. Swatch items, which have nonzero item data,
    // become 20*3/4 = 15 high.
    lpMeasureItemStruct->itemHeight = (UINT)m_nItemHeight;
    lpMeasureItemStruct->itemWidth = (UINT)(m_nItemWidth / 3);
    if (lpMeasureItemStruct->itemData != 0)
        lpMeasureItemStruct->itemHeight = (UINT)(m_nItemHeight * 3 / 4);
}

void CColorselectButton::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // Menu items arrive with control id 0. Anything else goes to the base class.
    if (nIDCtl != 0 || lpDrawItemStruct->CtlType != ODT_MENU) {
        CButton::OnDrawItem(nIDCtl, lpDrawItemStruct);
        return;
    }
    DrawMenuItem(lpDrawItemStruct);
}

void CColorselectButton::DrawMenuItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    bool bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    bool bBackSet = m_colourSet[eBack] != (unsigned long)-1;
    // With a custom background the selection is not shown by colour, and the text colour is chosen
    // only for contrast. Without one, the system highlight colours mark the selected item.
    COLORREF crBack = bBackSet ? (COLORREF)m_colourSet[eBack] : ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
    COLORREF crText = bBackSet ? ContrastTo(crBack) : ::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
    CRect rect = lpDrawItemStruct->rcItem;
    COLORREF oldText = pDC->SetTextColor(crText);
    COLORREF oldBack = pDC->SetBkColor(crBack);
    pDC->FillSolidRect(&rect, crBack);
    rect.left += 1;
    rect.right -= 2;
    // Item data 1 to n is a list position. 0 or any value out of range draws the dialog text
    // instead.
    UINT nPosition = (UINT)lpDrawItemStruct->itemData;
    if (nPosition != 0 && nPosition <= (UINT)m_colours.GetSize()) {
        rect.DeflateRect(0, 2);
        pDC->FillSolidRect(&rect, m_colours[nPosition - 1]);
        // The frame uses shadow on the top-left and highlight on the bottom-right, so the swatch
        // looks sunken.
        pDC->Draw3dRect(&rect, FindMyColor(m_colourSet[eShadow], COLOR_BTNSHADOW),
                        FindMyColor(m_colourSet[eHighlight], COLOR_BTNHIGHLIGHT));
    } else {
        // The text spans three swatch widths plus 4 pixels. For example, m_nItemWidth 61 gives
        // 3*20+4 = 64. DT_NOCLIP lets it draw past the single-column item.
        rect.right = rect.left + 3 * (m_nItemWidth / 3) + 4;
        int nMode = pDC->SetBkMode(TRANSPARENT);
        if (CFont* pFont = GetFont())
            pDC->SelectObject(pFont);
        pDC->DrawText(kMoreColoursText, -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOCLIP);
        pDC->SetBkMode(nMode);
    }
    pDC->SetTextColor(oldText);
    pDC->SetBkColor(oldBack);
}

void CColorselectButton::DrawSwatch(CDC* pDC, const CRect& swatch, COLORREF crText, bool bPlainDisabled)
{
    COLORREF crShadow = FindMyColor(m_colourSet[eShadow], COLOR_BTNSHADOW);
    COLORREF crHighlight = FindMyColor(m_colourSet[eHighlight], COLOR_BTNHIGHLIGHT);
    // Shadow and highlight lines four and five pixels right of the swatch separate it from the
    // arrow.
    pDC->FillSolidRect(swatch.right + 4, swatch.top, 1, swatch.Height(), crShadow);
    pDC->FillSolidRect(swatch.right + 5, swatch.top, 1, swatch.Height(), crHighlight);
    pDC->FillSolidRect(&swatch, m_crCurrent);
    // The black frame leaves its corners open.
    pDC->FillSolidRect(swatch.left + 1, swatch.top, swatch.Width() - 2, 1, RGB(0, 0, 0));
    pDC->FillSolidRect(swatch.left + 1, swatch.bottom - 1, swatch.Width() - 2, 1, RGB(0, 0, 0));
    pDC->FillSolidRect(swatch.left, swatch.top + 1, 1, swatch.Height() - 2, RGB(0, 0, 0));
    pDC->FillSolidRect(swatch.right - 1, swatch.top + 1, 1, swatch.Height() - 2, RGB(0, 0, 0));
    // The arrow area reaches 22 pixels past the swatch, matching the 22 pixels that DrawItem
    // leaves free on the right.
    CRect arrow = swatch;
    arrow.right += 22;
    arrow.left -= 2;
    arrow.top -= 2;
    arrow.bottom += 2;
    // A swatch from top 4 to bottom 20 gives an arrow area from 2 to 22, so mid = 2 + 22/2 = 13.
    // The triangle points down: its tip sits at mid, and its 5-pixel base lies two rows higher.
    int mid = arrow.top + (arrow.Height() + 2) / 2;
    POINT points[3] = {{arrow.right - 10, mid}, {arrow.right - 8, mid - 2}, {arrow.right - 12, mid - 2}};
    // An arrow colour of 0 counts as unset, and so does a plain disabled button. In those cases
    // the fill uses the text colour. The outline always uses the text colour.
    COLORREF crFill = m_crArrow == 0 || bPlainDisabled ? crText : m_crArrow;
    QvButtonLook::FillPolygon(pDC, points, 3, crFill, crText);
}

void CColorselectButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // m_bDrawing stops a nested DrawItem while one is already painting.
    if (lpDrawItemStruct->CtlType != ODT_BUTTON || m_bDrawing)
        return;
    m_bDrawing = 1;
    // The theme is opened only once, on the first paint, and kept until the destructor.
    if (m_bThemePending) {
        m_bThemePending = 0;
        m_hTheme = ColourTheme().OpenThemeData(m_hWnd, "Button");
    }
    bool bThemed = ColourTheme().IsThemed() && m_hTheme != NULL && m_bUseTheme;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    UINT state = lpDrawItemStruct->itemState;
    bool bFocus = (state & ODS_FOCUS) != 0;
    // The button counts as pressed while the mouse holds it down or while the pop-up is open.
    bool bPressed = ((state & ODS_SELECTED) && (lpDrawItemStruct->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) ||
                    m_bPopupOpen;
    COLORREF crBack = FindMyColor(m_colourSet[eBack], COLOR_BTNFACE);
    // RestoreDC undoes the background mode, font and colours chosen below.
    int nSaved = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    if (CFont* pFont = GetFont())
        pDC->SelectObject(pFont);
    if (m_nItemHeight == 0 || m_nItemWidth == 0)
        MeasureTextItem(pDC);
    CRect item = lpDrawItemStruct->rcItem;
    CRect swatch;
    CRect focus = item;
    if (bThemed) {
        // Pressed wins over hot, and hot wins over focused. The focus is shown with the defaulted
        // look.
        int nState = (state & ODS_SELECTED) ? PBS_PRESSED : m_bHot ? PBS_HOT : bFocus ? PBS_DEFAULTED : PBS_NORMAL;
        ColourTheme().DrawThemeBackground(m_hTheme, pDC->m_hDC, BP_PUSHBUTTON, nState, &item, NULL);
        if (bFocus && !(state & ODS_NOFOCUSRECT)) {
            CRect rectFocus = item;
            rectFocus.DeflateRect(4, 4);
            pDC->DrawFocusRect(&rectFocus);
        }
        // The swatch is inset 7 on the left and 6 at top and bottom, with 22 left free on the
        // right for the arrow. An 80x24 item gives (7,6,58,18).
        swatch.SetRect(item.left + 7, item.top + 6, item.right - 22, item.bottom - 6);
    } else {
        CRect work = QvButtonLook::DrawClassicFace(pDC, item, bFocus, bPressed, crBack,
                                                   FindMyColor(m_colourSet[eHighlight], COLOR_BTNHIGHLIGHT),
                                                   FindMyColor(m_colourSet[eShadow], COLOR_BTNSHADOW));
        // Without the focus the face grew by one pixel, so the swatch is pulled in horizontally
        // again.
        if (!bFocus)
            work.DeflateRect(1, 0);
        // The pressed content and the focus rectangle shift 2 pixels right and down.
        if (bPressed) {
            work.OffsetRect(2, 2);
            focus.OffsetRect(2, 2);
        }
        swatch.SetRect(work.left + 5, work.top + 4, work.right - 22, work.bottom - 4);
    }
    // The plain arrow colour is used only when the state is exactly ODS_DISABLED, with no other
    // bits set.
    DrawSwatch(pDC, swatch, pDC->GetTextColor(), state == ODS_DISABLED);
    if (!bThemed && bFocus) {
        // The classic focus rectangle is inset 4 by 3 and drawn after the swatch, so it stays on
        // top.
        focus.DeflateRect(4, 3);
        pDC->SetBkColor(crBack);
        pDC->SetTextColor(RGB(0, 0, 0));
        pDC->DrawFocusRect(&focus);
    }
    pDC->RestoreDC(nSaved);
    m_bDrawing = 0;
}

CColorselectButton::~CColorselectButton()
{
    // Releases the theme handle opened in DrawItem. The shared helper itself outlives the button.
    if (m_hTheme != NULL)
        ColourTheme().CloseThemeData(m_hTheme);
}
