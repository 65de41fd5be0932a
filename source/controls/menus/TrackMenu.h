#pragma once
// CTrackMenu: a context menu taken from a sub-menu of a menu resource (found through the
// resource chain). The sub-menu is kept by its handle, so the object may live long. Entries can be enabled, disabled or deleted, and are refreshed through
// the framework's command-update handlers of the target before the menu shows.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CTrackMenu {
public:
    CTrackMenu(UINT nMenuId, int nSubMenu, int bUpdate);
    CTrackMenu(const char* pszMenuName, int nSubMenu, int bUpdate);
    ~CTrackMenu();

    // pTarget NULL: the application's main window. Nothing when the menu is not loaded.
    void ShowTrackMenu(int x, int y, CWnd* pTarget);
    void ShowTrackMenu(CPoint point, CWnd* pTarget);
    void EnableMenuID(UINT nID, int bEnable);
    void EnableMenuPos(UINT nPosition, int bEnable);
    void DeleteMenuID(UINT nID);
    void DeleteMenuPos(UINT nPosition);

    // The sub-menu; NULL when the menu or the sub-menu does not exist.
    CMenu* GetSubMenu() const { return m_bNotLoaded ? NULL : CMenu::FromHandle(m_hSubMenu); }

private:
    void Load(LPCTSTR pszName, int nSubMenu);
    void Enable(UINT nItem, UINT nBy, int bEnable);

    CMenu m_menu;
    HMENU m_hSubMenu;
    int m_bNotLoaded;
    int m_bUpdate;

    CTrackMenu(const CTrackMenu&) = delete;
    CTrackMenu& operator=(const CTrackMenu&) = delete;
};

// Runs the command-update handlers of pTarget for every entry of pPopup that is neither a
// separator nor a sub-menu (enable, check and text as the handlers decide); an entry without
// a handler is disabled.
QVTOOL_API void QvUpdateMenuEntries(CCmdTarget* pTarget, CMenu* pPopup);
