#pragma once
// CCmdTarget: the base of every object that receives commands through a message map,
// and CCmdUI: the state update of one command's user-interface item.
#include "msgmap.h"

class CMenu;

class FW_API CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();
    virtual ~CCmdTarget();

    // Routes a command (nCode CN_COMMAND, CN_UPDATE_COMMAND_UI, or MAKELONG(code,
    // WM_COMMAND / WM_NOTIFY [+ WM_REFLECT_BASE])) through this object's message map.
    // With pHandlerInfo the handler is only looked up and reported, not called.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // Finds the entry for a message, a code and an id in one table; NULL when none.
    static const AFX_MSGMAP_ENTRY* PASCAL FindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg,
                                                           UINT nCode, UINT nID);

    DECLARE_MESSAGE_MAP()

private:
    static BOOL DispatchCmdMsg(CCmdTarget* pTarget, UINT nID, const AFX_MSGMAP_ENTRY* pEntry, void* pExtra);
};

class FW_API CCmdUI {
public:
    CCmdUI();
    virtual ~CCmdUI() {}

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);   // 0 unchecked, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);

    // Asks pTarget to update the item; without a handler the item is disabled when
    // bDisableIfNoHndler is set (menu items only). TRUE when a handler was called.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    UINT m_nID;
    UINT m_nIndex;          // index of the menu item
    CMenu* m_pMenu;         // the menu of the item, NULL when not a menu item
    CMenu* m_pSubMenu;      // the pop-up the item opens, NULL otherwise
    CWnd* m_pOther;         // a window (a control) for non-menu items
    BOOL m_bEnableChanged;
    BOOL m_bContinueRouting;
    UINT m_nIndexMax;       // number of items of the menu being updated

    CCmdUI(const CCmdUI&) = delete;
    CCmdUI& operator=(const CCmdUI&) = delete;
};

// Runs the update handlers of every item of a pop-up menu, through pTarget's routing.
FW_API void AFXAPI AfxUpdateMenuCmdUI(CCmdTarget* pTarget, CMenu* pPopupMenu, BOOL bDisableIfNoHndler);
