#pragma once
// CTrackMenu: one sub-menu of a menu resource shown as a context menu, its entries
// refreshed through the command-update handlers of the target window.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CTrackMenu {
public:
    CTrackMenu(UINT nMenuId, int nSubMenu, int bUpdate);
    CTrackMenu(const char* pszMenuName, int nSubMenu, int bUpdate);
    ~CTrackMenu();

    // Tracks the sub-menu with the left button at the screen point, the target (NULL: the
    // application's main window) as owner. Nothing when the menu could not be loaded.
    void ShowTrackMenu(int x, int y, CWnd* pTarget);
    void ShowTrackMenu(CPoint point, CWnd* pTarget);
    void EnableMenuID(UINT nId, int bEnable);
    void EnableMenuPos(UINT nPosition, int bEnable);
    void DeleteMenuID(UINT nId);
    void DeleteMenuPos(UINT nPosition);
    // The sub-menu; NULL when the menu or the sub-menu does not exist.
    CMenu* GetSubMenu() const { return m_bNotLoaded ? NULL : m_pSubMenu; }

private:
    void Load(LPCTSTR pszResource, int nSubMenu);
    void UpdateEntries(CWnd* pTarget);

    CMenu m_menu;
    CMenu* m_pSubMenu;
    int m_bNotLoaded;
    int m_bUpdate;

    CTrackMenu(const CTrackMenu&) = delete;
    CTrackMenu& operator=(const CTrackMenu&) = delete;
};
