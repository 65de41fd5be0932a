#pragma once
// CSelectButton: an owner-drawn button that shows one entry of a list (text, bitmap or both).
// A click on its main part steps to the next entry, a click on its arrow part (or on the
// whole button) opens a pop-up of all entries; the parent is asked before a change and told
// after it. Option letters after "|" in the window text choose behaviour and look, so that a
// dialog template can place it through the window classes "QorSelBtn" and "QorSelBtn32".
#include "framework.h"
#include "qvtool_export.h"
#include "controls/menus/Popup.h"
#include "controls/tips/HoverTip.h"

#include <vector>

// To the parent, wParam = the button's control id, lParam = the value of the entry concerned.
#define UWM_SELBTN_SELCHANGED (WM_USER + 515)
#define UWM_SELBTN_SELCHANGING (WM_USER + 516) // non-zero answer refuses
#define UWM_SELBTN_CLICKED (WM_USER + 517)

// One entry of a select button's list. The values 2151 and 2152 make a separator and a
// sub-menu (whose menu handle travels in the bitmap field) in the pop-up.
class QVTOOL_API CSelItem : public CObject {
public:
    CSelItem(long lValue, CString strText, CBitmap* pBitmap);
    virtual ~CSelItem();

    long m_lValue;
    CString m_strText;   // may hold "&" before a mnemonic letter
    CBitmap* m_pBitmap;  // not owned
};

class QVTOOL_API CSelectButton : public CButton {
    DECLARE_DYNAMIC(CSelectButton)
public:
    // Select-button style bits (GetSBStyle) with their option letters.
    enum {
        eStyleHotFrame = 0x0001,    // F
        eStyleFlatFrame = 0x0002,   // S
        eStyleField = 0x0004,       // L: sunken edit-field frame
        eStyleArrowPart = 0x0008,   // P
        eStylePopupLeft = 0x0010,   // < sets, > clears
        eStyleText = 0x0020,        // T
        eStyleBitmap = 0x0040,      // B
        eStylePopupBitmaps = 0x0080, // b
        eStyleReportOnly = 0x0100,  // O
        eStyleStepOnClick = 0x0200, // A
        eStyleLocked = 0x0400,      // s
        eStyleFocusRect = 0x0800,   // f
        eStyleAutoWidth = 0x1000,   // R
        eStyleWholePopup = 0x2000,  // p
        eStyleDefault = 0x02E9
    };
    enum { eModeAskParent = 0x01 };
    enum { ePopupFirstId = 2000, eMaxEntries = 150 };

    CSelectButton();
    virtual ~CSelectButton();

    // Registers "QorSelBtn" and "QorSelBtn32" for the instance of the current module state.
    static int RegisterClassA();
    // The same for the given instance.
    static int RegisterClassFor(HINSTANCE hInstance);
    static LRESULT CALLBACK SelButtonWndProcHook(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    // The list stays the caller's; longer than 150 entries, the button shows a copy of the
    // first 150 and an entry "....." that cannot be chosen.
    void SetSelItemList(CObList* pList, int bForce, int bSelectFirst);

    virtual int SetText(const char* pszText);
    virtual int SetChar(char ch);
    virtual int SetParam(long lValue);
    virtual int SetNext(int n, int bWrap);
    virtual int SetPrev(int n, int bWrap) { return SetNext(-n, bWrap); }
    virtual int SetFirst();
    virtual int SetLast();
    // The current entry's value; -1 without a list. A list without a current entry throws
    // the framework's invalid-argument exception.
    long GetParam();

    void SetMode(DWORD dwMode) { m_dwMode = dwMode; }
    DWORD GetMode() const { return m_dwMode; }
    DWORD GetSBStyle() const { return m_dwStyle; }
    void SendMsgIfEqual(int bSend) { m_bReportReselect = bSend; }
    void FitText(int bFit) { m_bFitText = bFit; }
    void SetWidthOfArrowPart(int nWidth);
    int GetWidthOfArrowPart() const { return m_nArrowWidth; }
    void SetHorizontalMinMaxSize(UINT a, UINT b);
    // -1: the system colour, read again at every paint.
    void SetColors(COLORREF crBack, COLORREF crHighlight, COLORREF crShadow, COLORREF crText);
    void SetPopupColors(COLORREF crMenuBack, COLORREF crSelBack, COLORREF crText, COLORREF crSelText,
                        COLORREF crHighlight, COLORREF crShadow);
    void SetStyleBits(DWORD dwBits);
    void SetUseTheme(int bUse);
    void SetTipText(const char* pszText);
    // Switches the tips of all select buttons of the process; 0 also hides this button's tip.
    void EnableToolTip(int bEnable);
    void HideTip();

    CPopup& GetPopup() { return m_popup; }
    CTipWnd* GetTipWnd() const { return m_hoverTip.GetTipWnd(); }

    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    // Tips may be scheduled (shared by every select button of the process).
    static int s_fShowTip;
    static WNDPROC pfnSuper;

protected:
    virtual int SetItem(POSITION pos);
    virtual void OnPopup(UINT nID);

    void Init();
    void Resize();
    static void KillAmpersand(CString& strText);
    void DrawBitmapAndText(CDC* pDC, CRect& rect, int bDisabled);

    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual void OnDestroy();
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    virtual void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual void OnSize(UINT nType, int cx, int cy);
    virtual void OnTimer(UINT_PTR nIDEvent);
    virtual void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    virtual void OnInitMenu(CMenu* pMenu);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    void OnPopupCommand(UINT nID);

    DECLARE_MESSAGE_MAP()

    CObList* m_pList;
    POSITION m_posCurrent;
    int m_nClickFlags;
    DWORD m_dwStyle;

private:
    enum { eBack, eHighlight, eShadow, eText, eColourCount };
    enum { eTimerHover = 1, eTimerPopup = 2 };

    CSelItem* Current() const;
    // The n-th choice: an entry other than a separator, a sub-menu or the "....." entry.
    POSITION PopupEntryPosition(int n) const;
    bool IsChoice(const CSelItem* pItem) const;
    std::vector<POSITION> Choices() const;
    void SelectFirstAccepted();
    void ParseOptions(const CString& strOptions);
    void SetEntryText(const CSelItem* pItem);
    void NotifyParent(UINT message, long lValue);
    LRESULT AskParent(long lValue);
    void PreparePopup();
    void OpenPopup();
    void FreeOwnList();
    CRect ArrowArea() const;
    CRect MainArea() const;
    void RefreshColours();
    COLORREF Colour(int nIndex) const { return m_colours[nIndex]; }
    void DrawThemed(CDC* pDC, LPDRAWITEMSTRUCT lpDrawItemStruct, bool bDisabled);
    void DrawClassic(CDC* pDC, LPDRAWITEMSTRUCT lpDrawItemStruct, bool bDisabled, bool bFocusShown);
    void DrawFrames(CDC* pDC, const CRect& rect, bool bFocusShown);
    void DrawEdges(CDC* pDC, const CRect& rect, bool bSunken, bool bLeft, bool bRight);
    void DrawCaption(CDC* pDC, CRect rect, const CSelItem* pItem, int bDisabled);

    int m_bHot;
    CPopup m_popup;
    int m_bInitialised;
    int m_bUserChange;
    int m_bPopupPending;
    int m_bSettingEntryText;
    DWORD m_dwMode;
    int m_nArrowWidth;
    COLORREF m_colours[eColourCount];
    int m_colourSet;
    UINT m_nMinWidth, m_nMaxWidth;
    int m_bReportReselect;
    int m_bFitText;
    CHoverTip m_hoverTip;
    HTHEME m_hTheme;
    int m_bThemePending;
    int m_bUseTheme;
    CObList* m_pGivenList;   // the list the caller set
    CObList* m_pOwnList;     // the button's shortened copy of a long list
    CSelItem* m_pMoreItem;   // its "....." entry
};
