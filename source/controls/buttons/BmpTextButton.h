/*
 * Declares an owner-drawn MFC push button, registered under its own window class, whose window
 * text holds a caption and, after a '|', a group of style letters and a bitmap name or a '#'
 * sibling ID. Every text change is parsed into flags, window style bits and a reference-counted
 * bitmap holder that buttons can share. DrawItem reads that state to paint a classic, themed or
 * arrow-shaped face with the caption and one cell of the bitmap. Colours resolve per button, then
 * through class-wide common colours limited to a parent window, then system colours; common style
 * letters are parsed before each button's own.
 */
#pragma once
// CBmpTextButton: the owner-drawn push button with a caption, a bitmap cut from a strip of
// images, or both. Its look is written into the window text behind the caption, e.g.
// "Hilfe|(+rD-RE+S-F)QV_BMP_HELP_NEW": caption, a group of style letters, a bitmap name.
// Dialog templates place it through the window class "QorBmpBttn".
#include "framework.h"
#include "qvtool_export.h"
#include "controls/tips/HoverTip.h"

class QVTOOL_API CBmpTextButton : public CButton {
    DECLARE_DYNAMIC(CBmpTextButton)
public:
    // Window style bits the button reads.
    enum {
        eStyleTextLeft = 0x0020,
        eStyleEmbossed = 0x0100,
        eStyleDisabledImage = 0x0200,
        // Without this bit the bitmap holds four rows of cells, indexed pressed + 2*disabled:
        // normal, pressed, disabled, pressed and disabled.
        eStyleSingleRow = 0x0400,
        eStyleKeepBackground = 0x0800,
        // Checkable or toggle buttons with fewer than two columns are drawn with two unless
        // single-row, and the checked state uses the next column.
        eStyleCheckable = 0x1000,
        eStyleToggle = 0x2000,
        // While checked, the button draws sunken in eColHighlight unless eStyleKeepBackground is
        // also set.
        eStyleCheckedPressed = 0x4000,
        eStyleNoFocus = 0x8000
    };
    // Colour indexes.
    enum { eColBack, eColHighlight, eColShadow, eColText, eColDisabled, eColEnabledBack, eColourCount };

    CBmpTextButton();
    virtual ~CBmpTextButton();

    static int RegisterBmpBttnClass(HINSTANCE hInstance);
    static LRESULT CALLBACK WndProcHook(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // A NULL parent applies the colours to every button; otherwise only to buttons below it.
    static void SetCommonColors(unsigned long* pColors, int nCount, CWnd* pParent);
    static void SetCommonStyles(const char* pszStyles, CWnd* pParent);

    void SetColors(unsigned long* pColors, int nCount);
    void SetStyleBits(unsigned long dwBits);
    // A nonzero bOwns lets the holder delete the bitmap when the last button releases it.
    void SetBitmap(CBitmap* pBitmap, int bOwns);
    CBitmap* GetBitmap() const;
    // All zero while no bitmap is loaded.
    const BITMAP* GetBitmapInfo() const { return &m_bmInfo; }
    // The bitmap's width is split evenly into this many cells.
    void SetBitmapColumns(int nColumns) { m_nColumns = nColumns; }
    int GetBitmapColumns() const { return m_nColumns; }
    void SetBitmapColumn(int nColumn) { m_nCurrentColumn = nColumn; }
    int GetCurrBitmapColumn() const { return m_nCurrentColumn; }
    // Pixels of this colour are left undrawn; the default is magenta.
    void SetTransparentBmpColor(unsigned long cr) { m_crTransparent = cr; }
    unsigned long GetTransparentBmpColor() const { return m_crTransparent; }
    void SetTipText(const char* pszText);
    void SetTipText(UINT nID);
    // Switches this button's tips on or off for good; 0 also hides the tip.
    void EnableToolTip(int bEnable);
    void HideTip();
    void SetUseTheme(int bUse);
    void SizeToContent();
    int Animate(int nInterval, int nSteps, int nFirst, int nLast);
    int DoAnimationStep();
    int IsAnimating() const { return m_bAnimating; }

    // Parsed state, for callers and checks.
    int HasEdge() const { return !m_bNoEdge; }
    int IsFlat() const { return m_bFlat; }
    int IsShaped() const { return m_bShape; }
    // Returns the left count and stores the right one through pRight; '~' sets both to -1.
    int GetArrowCounts(int* pRight) const
    {
        *pRight = m_nRightArrows;
        return m_nLeftArrows;
    }
    int IsOutlineFocus() const { return m_bOutlineFocus; }
    int GetUseTheme() const { return m_bUseTheme; }
    const CString& GetCaption() const { return m_strCaption; }
    CTipWnd* GetTipWnd() const { return m_hoverTip.GetTipWnd(); }
    COLORREF Colour(int nIndex, int nSysColor) const { return FindMyColor(nIndex, nSysColor); }

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    static unsigned long s_rgCommonColors[eColourCount];
    static int s_fCommonColorsSet;
    static CWnd* s_pWndColorParent;
    static CString s_strCommonStyles;
    static CWnd* s_pWndStyleParent;
    // The button class's own procedure, saved by RegisterBmpBttnClass and passed on by
    // WndProcHook.
    static WNDPROC pfnSuper;

protected:
    void Init();
    COLORREF FindMyColor(unsigned long nIndex, int nSysColor) const;
    void DrawBitmap(CDC* pDC, CRect& rect, int bPressed, int bDisabled, int bChecked, int bSingleRow, int nPlacement);
    void OnNewText(const char* pszText);
    virtual const char* ParseBitmapName(const char* pszText, int& bAutoSize);

    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    virtual void OnTimer(UINT_PTR nIDEvent);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual void OnDestroy();
    LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual void OnSetFocus(CWnd* pOldWnd);

    DECLARE_MESSAGE_MAP()

private:
    // One holder can serve several buttons through "#ID"; nRefs counts them and bOwns decides
    // whether the last release deletes the bitmap.
    struct Holder {
        CBitmap* pBitmap;
        int nRefs;
        int bOwns;
    };
    struct DrawContext;
    enum { eTimerAnimate = 1, eTimerHover = 2 };

    static Holder* NewHolder();
    static void Release(Holder* pHolder);
    void ReadBitmapInfo();
    void ShareBitmapOf(int nID);
    void LoadNamedBitmap(const char* pszName);
    bool IsBelow(CWnd* pAncestor) const;
    void ParsePass(const char* pszText, bool& bGroupSeen, const char*& pszAfterGroup, int& bAutoSize);
    void AnimationStep();
    void StopAnimationTimer();
    void DrawClassicBack(CDC* pDC, CRect& rect, const DrawContext& ctx);
    void DrawPolygon(CDC* pDC, const CRect& rect, const DrawContext& ctx);
    void DrawContent(CDC* pDC, const CRect& rect, const DrawContext& ctx);
    void DrawFocusOutline(CDC* pDC, const CRect& rect, const DrawContext& ctx);
    void PaintDisabledCell(CDC* pDC, int x, int y, int cx, int cy, CDC* pMaskDC);

    // Zero until the first DrawItem runs Init.
    int m_bInitialised;
    int m_nCheck;
    int m_bAnimating;
    int m_bNoEdge;
    int m_bFlat;
    int m_bHot;
    int m_bOutlineFocus;
    // Set by '<', '>', '~' or "RE"; a shaped face is drawn by DrawPolygon and not filled as a
    // rectangle.
    int m_bShape;
    // 1 slants that side into an arrow; 2 or more also draws a filled triangle.
    int m_nLeftArrows;
    int m_nRightArrows;
    Holder* m_pHolder;
    BITMAP m_bmInfo;
    // Copy of the window style; before the window exists it gathers SetStyleBits and parsed
    // letters, and DrawItem and ParseBitmapName reload it from GetStyle.
    DWORD m_dwStyleCopy;
    int m_nColumns;
    int m_nCurrentColumn;
    COLORREF m_crTransparent;
    unsigned long m_colours[eColourCount];
    HWND m_hPrevFocus;     // the window that lost the focus to the button
    int m_nAnimFirst, m_nAnimLast, m_nAnimCounter, m_nAnimSteps;
    UINT_PTR m_nAnimTimer;
    CString m_strCaption;
    CHoverTip m_hoverTip;
    int m_bTipEnabled;
    HTHEME m_hTheme;
    // The theme is opened on the first DrawItem, not at creation.
    int m_bThemePending;
    int m_bUseTheme;
};
