#pragma once
// CMenuButton: an owner-drawn push button with a drop-down arrow that opens the first
// sub-menu of a menu resource and passes the chosen command on, as the command itself or
// as the button's own click. The window text "caption|MENUNAME" names the menu; a text of
// "|" and a menu name takes the caption from the menu's first top-level entry.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CMenuButton : public CButton {
    DECLARE_DYNAMIC(CMenuButton)
public:
    // Extended style bits.
    enum { eArrowRight = 0x01, eOpenAtRight = 0x02, eOpenAtTop = 0x04 };

    CMenuButton();
    virtual ~CMenuButton();

    // Loads the menu and keeps only its top-level entry at position nKeep; with
    // bTakeCaption the caption becomes that entry's text. The load result, 1 without a name.
    int SetMenu(const char* pszName, int nKeep, int bTakeCaption);
    int SetMenu(WORD nId, int nKeep, int bTakeCaption);
    CMenu* GetMenu() { return &m_menu; }
    CMenu* GetPopupMenu() const;

    void SetDestWnd(CWnd* pWnd) { m_pDestWnd = pWnd; }
    CWnd* GetDestWnd() const;
    void EnableCmdUI(int bEnable) { m_bCmdUI = bEnable; }
    void EnableSendCommand(int bEnable) { m_bSendCommand = bEnable; }
    void SetExStyle(DWORD dwStyle) { m_dwExStyle = dwStyle; }
    void SetArrowColor(COLORREF crArrow) { m_crArrow = crArrow; }
    UINT GetSelectedCommand(int bReset);
    // Background, highlight, shadow, text, disabled text; -1 = the system colour.
    void SetColors(unsigned long* pColours, int nCount);
    COLORREF FindMyColor(unsigned long crColour, int nSysColor) const;

    int IsMenuOpen() const { return m_bMenuOpen; }
    const CString& GetCaption() const { return m_strCaption; }

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    void Init();
    void ShowMenu(int bShow);
    void OnNewText(const char* pszText);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    virtual void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    virtual void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);

    DECLARE_MESSAGE_MAP()

private:
    enum { eBack, eHighlight, eShadow, eText, eDisabled, eColourCount };

    int LoadMenuAndKeep(LPCTSTR pszName, int nKeep, int bTakeCaption);
    void DrawArrow(CDC* pDC, const CRect& rect, int nCaptionHeight, COLORREF crText, bool bDisabled);
    static CString FirstEntryText(CMenu& menu, int nPosition);

    int m_bMenuOpen;
    int m_bInitialised;
    int m_bCmdUI;
    int m_bSendCommand;
    int m_bDrawing;
    DWORD m_dwExStyle;
    COLORREF m_crArrow;
    COLORREF m_colours[eColourCount];
    CWnd* m_pDestWnd;
    CMenu m_menu;
    UINT m_nSelectedCommand;
    CString m_strCaption;
};
