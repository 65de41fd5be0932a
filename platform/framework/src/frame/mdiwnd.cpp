// CMDIFrameWnd and CMDIChildWnd: frame windows of the multiple-document interface.
#include "framesupport.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

// Window-menu entries of the child windows are numbered from this id upward.
const UINT kFirstMdiChildId = 0xFF00; // window-menu entries of the children

} // namespace

// ---- CMDIFrameWnd ------------------------------------------------------------------------
CMDIFrameWnd::CMDIFrameWnd() : m_hWndMDIClient(NULL) {}

CMDIFrameWnd::~CMDIFrameWnd() {}

// The MDI client is created right after the base OnCreate; returning -1 on failure stops the
// frame's creation.
int CMDIFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // No window menu is passed, so the client adds its child list to no menu.
    return CreateClient(lpCreateStruct, NULL) ? 0 : -1;
}

// The MDICLIENT child gets the id AFX_IDW_PANE_FIRST, so RecalcLayout gives it the space the bars
// leave.
BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu* pWindowMenu)
{
    CLIENTCREATESTRUCT ccs;
    ccs.hWindowMenu = pWindowMenu->GetSafeHmenu();
    ccs.idFirstChild = kFirstMdiChildId;
    m_hWndMDIClient = ::CreateWindowEx(WS_EX_CLIENTEDGE, "MDICLIENT", NULL,
                                       WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VSCROLL |
                                           WS_HSCROLL,
                                       0, 0, 0, 0, m_hWnd, (HMENU)(UINT_PTR)AFX_IDW_PANE_FIRST,
                                       AfxGetInstanceHandle(), &ccs);
    return m_hWndMDIClient != NULL;
}

// Default processing goes through DefFrameProc, which is given the client handle so it can act on
// the MDI children.
LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefFrameProc(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

// MDI system keys are handled by the client first; a message it translates goes no further.
BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (m_hWndMDIClient != NULL && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg)) return TRUE;
    return CFrameWnd::PreTranslateMessage(pMsg);
}

// pbMaximized may receive whether the active child is maximized; the active child's handle comes
// back from the client.
CWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    HWND hWnd = (HWND)::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, (LPARAM)pbMaximized);
    return CWnd::FromHandle(hWnd);
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, (WPARAM)pWndActivate->GetSafeHwnd(), 0);
}

void CMDIFrameWnd::MDICascade()
{
    ::SendMessage(m_hWndMDIClient, WM_MDICASCADE, 0, 0);
}

// Always tiles the children horizontally.
void CMDIFrameWnd::MDITile()
{
    ::SendMessage(m_hWndMDIClient, WM_MDITILE, MDITILE_HORIZONTAL, 0);
}

// ---- CMDIChildWnd ------------------------------------------------------------------------
CMDIChildWnd::CMDIChildWnd() {}

CMDIChildWnd::~CMDIChildWnd() {}

// With no parent given, the main window is used if it is an MDI frame. Creation fails when there
// is no frame or it has no MDI client.
BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    if (pParentWnd == NULL) pParentWnd = DYNAMIC_DOWNCAST(CMDIFrameWnd, AfxGetMainWnd());
    if (pParentWnd == NULL || pParentWnd->m_hWndMDIClient == NULL) return FALSE;
    // The default class has double clicks, the arrow cursor and the window background color.
    if (lpszClassName == NULL)
        lpszClassName = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1));
    // Same CW_USEDEFAULT rule as CFrameWnd::Create: only rect.left is tested.
    BOOL bDefault = rect.left == CW_USEDEFAULT;
    MDICREATESTRUCT mcs;
    mcs.szClass = lpszClassName;
    mcs.szTitle = lpszWindowName;
    mcs.hOwner = AfxGetInstanceHandle();
    mcs.x = rect.left;
    mcs.y = bDefault ? CW_USEDEFAULT : rect.top;
    mcs.cx = bDefault ? CW_USEDEFAULT : rect.right - rect.left;
    mcs.cy = bDefault ? CW_USEDEFAULT : rect.bottom - rect.top;
    mcs.style = dwStyle;
    // The creation context travels to the new window in the lParam of MDICREATESTRUCT.
    mcs.lParam = (LPARAM)pContext;
    // The window is made by the client through WM_MDICREATE rather than CreateEx, so this object
    // is attached to it through the create hook set here and removed right after the send.
    AfxHookWindowCreate(this);
    HWND hWnd = (HWND)::SendMessage(pParentWnd->m_hWndMDIClient, WM_MDICREATE, 0, (LPARAM)&mcs);
    // When AfxUnhookWindowCreate returns FALSE, PostNcDestroy runs on this object.
    if (!AfxUnhookWindowCreate()) PostNcDestroy();
    if (hWnd == NULL) return FALSE;
    RecalcLayout();
    return TRUE;
}

// Default processing of a child must go through DefMDIChildProc.
LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefMDIChildProc(m_hWnd, message, wParam, lParam);
}

// The request goes to the parent, the MDI client, which destroys the child.
void CMDIChildWnd::MDIDestroy()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIDESTROY, (WPARAM)m_hWnd, 0);
}

// Activation is asked of the MDI client as well.
void CMDIChildWnd::MDIActivate()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIACTIVATE, (WPARAM)m_hWnd, 0);
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    // The child's parent is the MDI client and the client's parent is the frame; NULL when that
    // window is not a CMDIFrameWnd.
    return DYNAMIC_DOWNCAST(CMDIFrameWnd, CWnd::FromHandlePermanent(::GetParent(::GetParent(m_hWnd))));
}
