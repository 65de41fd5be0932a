#pragma once
// Frame windows: CFrameWnd lays its control bars out along its edges and gives the rest
// to its pane window; CMDIFrameWnd keeps the MDI client as that pane, and CMDIChildWnd
// is a frame window inside it.
#include "controlbar.h"

class CView;

// Flags of CWnd::RepositionBars.
enum { reposDefault = 0, reposQuery = 1 };

class FW_API CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    // Lets the system choose position and size.
    static const CRect rectDefault;

    CFrameWnd();
    virtual ~CFrameWnd();

    // lpszClassName NULL registers a frame class; lpszMenuName is a menu resource
    // (found through the resource chain) or NULL.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* pParentWnd = NULL, LPCTSTR lpszMenuName = NULL,
                        DWORD dwExStyle = 0, CCreateContext* pContext = NULL);

    // Lays the control bars out and gives the rest of the client area to the pane
    // window (id AFX_IDW_PANE_FIRST).
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    virtual BOOL IsFrameWnd() const;
    // The control bar child with the id, NULL when there is none.
    CControlBar* GetControlBar(UINT nID) const;
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    // Shows the text in the first pane of the status bar (id AFX_IDW_STATUS_BAR).
    void SetMessageText(LPCTSTR lpszText);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew);

    // Commands go to the active view, then to the frame, then to the application.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    virtual void OnSize(UINT nType, int cx, int cy);
    BOOL CreateMenuFromResource(LPCTSTR lpszMenuName, HMENU& hMenu) const;

    CView* m_pViewActive;
    BOOL m_bInRecalcLayout;

    DECLARE_MESSAGE_MAP()
};

class FW_API CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    CMDIFrameWnd();
    virtual ~CMDIFrameWnd();

    // Creates the MDI client (id AFX_IDW_PANE_FIRST); pWindowMenu receives the list of
    // the children. Called at WM_CREATE.
    virtual BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    CWnd* MDIGetActive(BOOL* pbMaximized = NULL) const;
    void MDIActivate(CWnd* pWndActivate);
    void MDICascade();
    void MDITile();

    HWND m_hWndMDIClient;

protected:
    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);

    DECLARE_MESSAGE_MAP()
};

class FW_API CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd();
    virtual ~CMDIChildWnd();

    // Creates the window through the MDI client of pParentWnd (the application's main
    // window when NULL).
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                        CMDIFrameWnd* pParentWnd = NULL, CCreateContext* pContext = NULL);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Asks the MDI client to destroy this window.
    void MDIDestroy();
    void MDIActivate();
    CMDIFrameWnd* GetMDIFrame() const;
};
