#pragma once
// CPopup: a pop-up menu whose entries the library draws itself: a bitmap column at the left,
// framed raised or sunken, check marks drawn as lines, and colours that can be set.
#include "framework.h"
#include "qvtool_export.h"

// One owner-drawn entry; its address is the entry's item data.
struct QVTOOL_API _MI_DATA {
    CString strText;
    CBitmap* pBitmap; // not owned, may be NULL
};

class QVTOOL_API CPopup : public CMenu {
public:
    // Entry ids with a meaning of their own in AppendMenuA.
    enum { eSeparatorId = 2151, eSubMenuId = 2152 };
    // Pop-up style: check marks and bitmap frames.
    enum { eStyleChecksAndFrames = 0x01 };

    CPopup();
    virtual ~CPopup();

    // 2151: a separator; 2152: a sub-menu with the text as caption and pBitmap carrying the
    // sub-menu's handle; any other id: an owner-drawn entry with text and bitmap.
    BOOL AppendMenuA(UINT nID, const char* pszText, CBitmap* pBitmap);
    // Frees the entry's record, then removes it.
    int RemoveMenu(UINT nPosition, UINT nFlags);
    _MI_DATA* GetMenuItemData(UINT nID);

    // -1: the system colour, read again before each entry is drawn.
    void SetColors(COLORREF crMenuBack, COLORREF crSelBack, COLORREF crText, COLORREF crSelText,
                   COLORREF crHighlight, COLORREF crShadow);
    void SetPopupStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    DWORD GetPopupStyle() const { return m_dwStyle; }
    void GetMenuRect(CRect& rect) const { rect = m_rectMenu; }

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

private:
    enum { eMenuBack, eSelBack, eText, eSelText, eHighlight, eShadow, eColourCount };

    void RefreshSystemColours();
    void FreeItemData(UINT nID);
    void DrawCheckMark(CDC* pDC, const CRect& rectBitmap, COLORREF crText);
    void DrawItemBitmap(CDC* pDC, const CRect& rectBitmap, _MI_DATA* pData, UINT state);

    LOGFONT m_lfMenu;
    CFont m_font;
    int m_nWidestBitmap;
    CMapPtrToPtr m_mapData;
    DWORD m_dwStyle;
    COLORREF m_colours[eColourCount];
    int m_colourSet[eColourCount];
    CRect m_rectMenu;
};
