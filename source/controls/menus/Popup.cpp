// CPopup: owner-drawn pop-up menu entries.
#include "controls/menus/Popup.h"
#include "controls/menus/DrawBitmap.h"

namespace {
// Width in pixels of the left column for an entry that has no usable bitmap; MeasureItem uses it
// in place of the bitmap width plus 5.
const int kColumnWithoutBitmap = 21;
// Indexed in the same order as the private colour enum (eMenuBack to eShadow):
// RefreshSystemColours reads entry i into slot i, so both lists must keep the same order.
const int kSysColours[] = {COLOR_MENU, COLOR_HIGHLIGHT, COLOR_MENUTEXT, COLOR_HIGHLIGHTTEXT, COLOR_BTNHIGHLIGHT,
                           COLOR_BTNSHADOW};

// True only when there is a record, its bitmap has a GDI handle, and GetBitmap filled pInfo.
// MeasureItem needs the size; DrawItem checks only the handle.
bool EntryBitmap(const _MI_DATA* pData, BITMAP* pInfo)
{
    return pData != NULL && pData->pBitmap != NULL && pData->pBitmap->GetSafeHandle() != NULL &&
           pData->pBitmap->GetBitmap(pInfo);
}
}

CPopup::CPopup() : m_nWidestBitmap(0), m_dwStyle(eStyleChecksAndFrames)
{
    // The menu font comes from the system's non-client metrics, and m_lfMenu keeps a copy of it.
    NONCLIENTMETRICSA metrics;
    ::ZeroMemory(&metrics, sizeof(metrics));
    // cbSize has to be set before SystemParametersInfoA fills the structure.
    metrics.cbSize = sizeof(metrics);
    ::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    m_lfMenu = metrics.lfMenuFont;
    m_font.CreateFontIndirect(&m_lfMenu);
    m_mapData.InitHashTable(10);
    // Every colour starts unset, so RefreshSystemColours fills every slot with the system colour.
    for (int i = 0; i < eColourCount; ++i)
        m_colourSet[i] = 0;
    RefreshSystemColours();
    // The object owns an empty pop-up menu from construction on; the destructor destroys it.
    CreatePopupMenu();
}

CPopup::~CPopup()
{
    // The records belong to the map, not to the menu, so each one is deleted here before the menu
    // handle goes.
    POSITION pos = m_mapData.GetStartPosition();
    while (pos != NULL) {
        void* key;
        void* value;
        m_mapData.GetNextAssoc(pos, key, value);
        delete static_cast<_MI_DATA*>(value);
    }
    m_mapData.RemoveAll();
    m_font.DeleteObject();
    DestroyMenu();
}

BOOL CPopup::AppendMenuA(UINT nID, const char* pszText, CBitmap* pBitmap)
{
    // Separators and sub-menus get no record and are not owner-drawn. For eSubMenuId, the pBitmap
    // pointer is passed on as the sub-menu's handle.
    if (nID == eSeparatorId)
        return CMenu::AppendMenu(MF_SEPARATOR);
    if (nID == eSubMenuId)
        return CMenu::AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(pBitmap), pszText);
    _MI_DATA* pData = new _MI_DATA;
    // A NULL text is stored as an empty string, so MeasureItem and DrawItem never see a NULL
    // string.
    pData->strText = pszText != NULL ? pszText : "";
    pData->pBitmap = pBitmap;
    try {
        // Appending an id that is already in the map deletes its older record first, so the map
        // holds one record per id.
        FreeItemData(nID);
        m_mapData.SetAt(reinterpret_cast<void*>((UINT_PTR)nID), pData);
    } catch (...) {
        delete pData;
        return FALSE;
    }
    // The record's address becomes the item data, which Windows hands back as itemData to
    // MeasureItem and DrawItem.
    return CMenu::AppendMenu(MF_OWNERDRAW, nID, reinterpret_cast<LPCTSTR>(pData));
}

void CPopup::FreeItemData(UINT nID)
{
    void* value = NULL;
    void* key = reinterpret_cast<void*>((UINT_PTR)nID);
    if (m_mapData.Lookup(key, value)) {
        delete static_cast<_MI_DATA*>(value);
        m_mapData.RemoveKey(key);
    }
}

int CPopup::RemoveMenu(UINT nPosition, UINT nFlags)
{
    // A position is turned into an id first. GetMenuItemID gives 0 for a separator and -1 for a
    // sub-menu, and neither has a record.
    UINT nID = (nFlags & MF_BYPOSITION) ? GetMenuItemID((int)nPosition) : nPosition;
    if (nID != 0 && nID != (UINT)-1)
        FreeItemData(nID);
    return CMenu::RemoveMenu(nPosition, nFlags);
}

_MI_DATA* CPopup::GetMenuItemData(UINT nID)
{
    void* value = NULL;
    // NULL for separators, sub-menus and ids that were never appended.
    return m_mapData.Lookup(reinterpret_cast<void*>((UINT_PTR)nID), value) ? static_cast<_MI_DATA*>(value) : NULL;
}

void CPopup::SetColors(COLORREF crMenuBack, COLORREF crSelBack, COLORREF crText, COLORREF crSelText,
                       COLORREF crHighlight, COLORREF crShadow)
{
    const COLORREF given[eColourCount] = {crMenuBack, crSelBack, crText, crSelText, crHighlight, crShadow};
    for (int i = 0; i < eColourCount; ++i) {
        // Only a value other than -1 marks its slot as set. For example, SetColors(-1,
        // RGB(0,0,128), -1, -1, -1, -1) fixes only the selection background, and the other five
        // slots follow the system.
        m_colourSet[i] = given[i] != (COLORREF)-1;
        if (m_colourSet[i])
            m_colours[i] = given[i];
    }
    RefreshSystemColours();
}

void CPopup::RefreshSystemColours()
{
    for (int i = 0; i < eColourCount; ++i) {
        // A slot that SetColors marked keeps its colour; only the unmarked slots are read again.
        if (!m_colourSet[i])
            m_colours[i] = ::GetSysColor(kSysColours[i]);
    }
}

// ---- owner drawing ---------------------------------------------------------------------------------

void CPopup::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (lpMeasureItemStruct->CtlType != ODT_MENU)
        return;
    const _MI_DATA* pData = reinterpret_cast<const _MI_DATA*>(lpMeasureItemStruct->itemData);
    BITMAP info;
    bool bHasBitmap = EntryBitmap(pData, &info);
    // The column widths seen so far only grow, and DrawItem uses the widest one for every entry.
    // For example, a 16-pixel bitmap gives 21, and a later 32-pixel bitmap raises it to 37.
    int nColumn = bHasBitmap ? info.bmWidth + 5 : kColumnWithoutBitmap;
    if (nColumn > m_nWidestBitmap)
        m_nWidestBitmap = nColumn;
    // The text metrics of m_font are measured on a screen DC. The old font is selected back before
    // the DC is released.
    CWindowDC dc(NULL);
    CFont* pOld = dc.SelectObject(&m_font);
    TEXTMETRIC metrics;
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(pOld);
    // The height is the largest of the proposed height, the bitmap height + 5, and the text height
    // + external leading + 2. For example, a proposed 15, a 16-pixel bitmap and a text height of
    // 16 give max(15, 21, 18) = 21.
    UINT nHeight = lpMeasureItemStruct->itemHeight;
    if (bHasBitmap && (UINT)(info.bmHeight + 5) > nHeight)
        nHeight = info.bmHeight + 5;
    if ((UINT)(metrics.tmHeight + metrics.tmExternalLeading + 2) > nHeight)
        nHeight = metrics.tmHeight + metrics.tmExternalLeading + 2;
    lpMeasureItemStruct->itemHeight = nHeight;
    int nChars = pData != NULL ? pData->strText.GetLength() : 0;
    // The width is only an estimate from the average character width. For example, 10 characters ×
    // 7 + a column of 21 + 21 = 112.
    lpMeasureItemStruct->itemWidth = nChars * metrics.tmAveCharWidth + nColumn + 21;
}

void CPopup::DrawCheckMark(CDC* pDC, const CRect& rectBitmap, COLORREF crText)
{
    CPen pen(PS_SOLID, 1, crText);
    CPen* pOld = pDC->SelectObject(&pen);
    // The x offset centres the 7-pixel-wide mark and the y offset centres its 3-pixel strokes. For
    // example, a rectangle 20 wide starts at left + 6.
    int x = rectBitmap.left + (rectBitmap.Width() - 7) / 2;
    int y = rectBitmap.top + (rectBitmap.Height() - 3) / 2 + 1;
    // Each column gets a 3-pixel vertical stroke shifted by kDrop: it goes down for three columns
    // and then up, which draws a tick.
    static const int kDrop[7] = {0, 1, 2, 1, 0, -1, -2};
    for (int i = 0; i < 7; ++i) {
        pDC->MoveTo(x + i, y + kDrop[i]);
        pDC->LineTo(x + i, y + kDrop[i] + 3);
    }
    pDC->SelectObject(pOld);
}

void CPopup::DrawItemBitmap(CDC* pDC, const CRect& rectBitmap, _MI_DATA* pData, UINT state)
{
    bool bChecked = (state & ODS_CHECKED) != 0, bSelected = (state & ODS_SELECTED) != 0;
    // A checked entry that is not selected gets a dithered background behind its bitmap.
    if ((m_dwStyle & eStyleChecksAndFrames) && bChecked && !bSelected) {
        static const WORD kPattern[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
        CBitmap pattern;
        pattern.CreateBitmap(8, 8, 1, 1, kPattern);
        CBrush brush(&pattern);
        // A monochrome pattern brush paints with the DC's text and background colours, so both are
        // set just for the fill and then restored.
        COLORREF oldText = pDC->SetTextColor(m_colours[eHighlight]);
        COLORREF oldBack = pDC->SetBkColor(m_colours[eMenuBack]);
        pDC->FillRect(&rectBitmap, &brush);
        pDC->SetTextColor(oldText);
        pDC->SetBkColor(oldBack);
    }
    CRect rect = rectBitmap;
    ::DrawBitmap(pDC, pData->pBitmap, rect, RGB(255, 0, 255), (state & ODS_GRAYED) != 0);
}

void CPopup::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct->CtlType != ODT_MENU)
        return;
    _MI_DATA* pData = reinterpret_cast<_MI_DATA*>(lpDrawItemStruct->itemData);
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    UINT state = lpDrawItemStruct->itemState;
    bool bSelected = (state & ODS_SELECTED) != 0, bGrayed = (state & ODS_GRAYED) != 0;
    bool bChecked = (state & ODS_CHECKED) != 0;
    bool bHasBitmap = pData != NULL && pData->pBitmap != NULL && pData->pBitmap->GetSafeHandle() != NULL;
    // The system colours are read again on every draw, so unset slots follow changes to the system
    // colours.
    RefreshSystemColours();
    // A selected entry that is grayed keeps the normal text colour.
    COLORREF crText = bSelected && !bGrayed ? m_colours[eSelText] : m_colours[eText];
    COLORREF crBack = bSelected ? m_colours[eSelBack] : m_colours[eMenuBack];
    // A checked entry gets a sunken frame (shadow at top-left), a selected one a raised frame, and
    // any other entry a frame in the menu background colour.
    COLORREF crTopLeft = m_colours[eMenuBack], crBottomRight = m_colours[eMenuBack];
    if (bChecked) {
        crTopLeft = m_colours[eShadow];
        crBottomRight = m_colours[eHighlight];
    } else if (bSelected) {
        crTopLeft = m_colours[eHighlight];
        crBottomRight = m_colours[eShadow];
    }
    CRect rectItem = lpDrawItemStruct->rcItem;
    // For example, an item from (0,0) to (200,21) with a widest column of 21 gives a bitmap
    // rectangle of (0,0,20,20) and a text rectangle of (20,0,200,21).
    CRect rectBitmap(rectItem.left, rectItem.top, rectItem.left + m_nWidestBitmap - 1, rectItem.bottom - 1);
    CRect rectText(rectBitmap.right, rectItem.top, rectItem.right, rectItem.bottom);
    // RestoreDC at the end puts back the font, text colour and background mode changed below.
    int nSaved = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    // With a bitmap, only the text area is filled; the column is left to the bitmap drawing.
    pDC->FillSolidRect(bHasBitmap ? &rectText : &rectItem, crBack);
    if (!bHasBitmap && (m_dwStyle & eStyleChecksAndFrames) && bChecked)
        DrawCheckMark(pDC, rectBitmap, crText);
    // The bitmap and its frame are drawn only for ODA_DRAWENTIRE, so a change of selection alone
    // leaves the column untouched.
    if (bHasBitmap && (lpDrawItemStruct->itemAction & ODA_DRAWENTIRE)) {
        DrawItemBitmap(pDC, rectBitmap, pData, state);
        if ((m_dwStyle & eStyleChecksAndFrames) && !bGrayed)
            pDC->Draw3dRect(&rectBitmap, crTopLeft, crBottomRight);
    }
    pDC->SelectObject(&m_font);
    CString text = pData != NULL ? pData->strText : CString();
    CRect rectLabel = rectText;
    rectLabel.left += 1;
    const UINT kFormat = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
    // A grayed entry that is not selected is drawn embossed: a highlight copy offset by (1,1)
    // first, then the shadow-coloured text on top.
    if (bGrayed && !bSelected) {
        CRect shifted = rectLabel;
        shifted.OffsetRect(1, 1);
        pDC->SetTextColor(m_colours[eHighlight]);
        pDC->DrawText(text, &shifted, kFormat);
    }
    pDC->SetTextColor(bGrayed ? m_colours[eShadow] : crText);
    pDC->DrawText(text, &rectLabel, kFormat);
    pDC->RestoreDC(nSaved);
}
