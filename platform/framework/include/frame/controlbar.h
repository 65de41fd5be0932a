#pragma once
// Control bars: CControlBar, the base of the bars a frame window (or a dialog) lays out
// along its edges, and the two bars over the common controls, CStatusBar and CToolBar.
#include "../wnd/wnd.h"

// Bar styles. They live in the bar's own style word; the window gets the rest.
#define CBRS_SIZE_DYNAMIC 0x0004L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_BORDER_ANY 0x0F00L
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_ORIENT_HORZ (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_ALL 0xFFFFL

// Control ids of the frame's bars and panes, and the application title string.
#define AFX_IDW_TOOLBAR 0xE800
#define AFX_IDW_STATUS_BAR 0xE801
#define AFX_IDW_CONTROLBAR_FIRST 0xE800
#define AFX_IDW_CONTROLBAR_LAST 0xE8FF
#define AFX_IDW_PANE_FIRST 0xE900
#define AFX_IDS_APP_TITLE 0xE000
#ifndef ID_SEPARATOR
#define ID_SEPARATOR 0
#endif

// Sent (wParam TRUE) to the descendants of the main window when the message queue runs
// empty: the bars update the states of their buttons through the frame's command routing.
#define WM_IDLEUPDATECMDUI 0x0363

// Styles of the status bar's panes.
#define SBPS_NORMAL 0x0000
#define SBPS_NOBORDERS SBT_NOBORDERS
#define SBPS_POPOUT SBT_POPOUT
#define SBPS_STRETCH 0x08000000L

class FW_API CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    virtual ~CControlBar();

    DWORD GetBarStyle() const { return m_dwStyle; }
    virtual void SetBarStyle(DWORD dwStyle);
    // TRUE for a bar along the top or bottom edge.
    BOOL IsHorizontal() const { return (m_dwStyle & CBRS_ORIENT_HORZ) != 0; }
    // The size the bar wants: with bStretch the full length (32767), else its content.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // Takes the bar's strip off the edge of rRemaining it is aligned to; moves the bar
    // there unless bQuery is set.
    void PlaceInLayout(CRect& rRemaining, BOOL bStretch, BOOL bQuery);
    // Updates the bar's items through pTarget's command routing (idle time).
    virtual void OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHndler);

protected:
    // Creates the bar's window of class lpszClass: the CBRS_ bits of dwStyle become the
    // bar style, the rest (with dwCtrlStyle) the window style.
    BOOL CreateBar(LPCTSTR lpszClass, DWORD dwCtrlStyle, DWORD dwStyle, CWnd* pParentWnd, UINT nID);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    DWORD m_dwStyle;

    DECLARE_MESSAGE_MAP()
};

class FW_API CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    virtual ~CStatusBar();

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                        UINT nID = AFX_IDW_STATUS_BAR);
    // One pane per id; ID_SEPARATOR gives an empty pane (the first one stretches), any
    // other id the string resource of that id, sized to its text.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    int GetCount() const { return m_nCount; }
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    CString GetPaneText(int nIndex) const;
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);

    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);

protected:
    struct Pane {
        UINT nID;
        UINT nStyle;
        int cxText;
        CString strText;
    };
    // Hands the panes' right edges to the control.
    void UpdateParts();
    int TextWidth(LPCTSTR lpszText) const;
    virtual void OnSize(UINT nType, int cx, int cy);

    Pane* m_pPanes;
    int m_nCount;

    DECLARE_MESSAGE_MAP()
};

class FW_API CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    virtual ~CToolBar();

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                        UINT nID = AFX_IDW_TOOLBAR);
    // dwCtrlStyle: the tool bar control's styles (TBSTYLE_...).
    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                          DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);

    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    // The button images: one image per image width of the bitmap resource.
    BOOL LoadBitmap(UINT nIDResource);
    // The tool bar resource (RT_TOOLBAR) nIDResource: image size and command ids, with
    // the bitmap resource of the same id.
    BOOL LoadToolBar(UINT nIDResource);
    // One button per id (ID_SEPARATOR: a separator); images are taken in order.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);

    int GetCount() const;
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    // TBSTYLE_ bits in the low word, TBSTATE_ bits in the high word.
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);

    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    virtual void OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHndler);

protected:
    BOOL GetButton(int nIndex, TBBUTTON& button) const;
    CSize m_sizeImage;
};
