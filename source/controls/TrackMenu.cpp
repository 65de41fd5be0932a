// CTrackMenu: context menus from menu resources.
#include "controls/TrackMenu.h"

CTrackMenu::CTrackMenu(UINT nMenuId, int nSubMenu, int bUpdate) : m_pSubMenu(NULL), m_bNotLoaded(1), m_bUpdate(bUpdate)
{
    Load(MAKEINTRESOURCE(nMenuId), nSubMenu);
}

CTrackMenu::CTrackMenu(const char* pszMenuName, int nSubMenu, int bUpdate)
    : m_pSubMenu(NULL), m_bNotLoaded(1), m_bUpdate(bUpdate)
{
    Load(pszMenuName, nSubMenu);
}

CTrackMenu::~CTrackMenu()
{
    m_menu.DestroyMenu();
}

void CTrackMenu::Load(LPCTSTR pszResource, int nSubMenu)
{
    if (pszResource == NULL || !m_menu.LoadMenu(pszResource))
        return;
    m_pSubMenu = m_menu.GetSubMenu(nSubMenu);
    m_bNotLoaded = m_pSubMenu == NULL;
}

// Every command entry (no separator, no sub-menu) asks the target's update handlers.
void CTrackMenu::UpdateEntries(CWnd* pTarget)
{
    CCmdUI state;
    state.m_pMenu = m_pSubMenu;
    state.m_nIndexMax = (UINT)m_pSubMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = m_pSubMenu->GetMenuItemID((int)state.m_nIndex);
        if (state.m_nID != 0 && state.m_nID != (UINT)-1)
            state.DoUpdate(pTarget, TRUE);
    }
}

void CTrackMenu::ShowTrackMenu(int x, int y, CWnd* pTarget)
{
    if (m_bNotLoaded)
        return;
    if (pTarget == NULL)
        pTarget = AfxGetMainWnd();
    if (pTarget == NULL)
        return;
    if (m_bUpdate)
        UpdateEntries(pTarget);
    m_pSubMenu->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, x, y, pTarget);
}

void CTrackMenu::ShowTrackMenu(CPoint point, CWnd* pTarget)
{
    ShowTrackMenu(point.x, point.y, pTarget);
}

void CTrackMenu::EnableMenuID(UINT nId, int bEnable)
{
    if (!m_bNotLoaded)
        m_pSubMenu->EnableMenuItem(nId, MF_BYCOMMAND | (bEnable ? MF_ENABLED : MF_GRAYED | MF_DISABLED));
}

void CTrackMenu::EnableMenuPos(UINT nPosition, int bEnable)
{
    if (!m_bNotLoaded)
        m_pSubMenu->EnableMenuItem(nPosition, MF_BYPOSITION | (bEnable ? MF_ENABLED : MF_GRAYED | MF_DISABLED));
}

void CTrackMenu::DeleteMenuID(UINT nId)
{
    if (m_pSubMenu != NULL)
        m_pSubMenu->DeleteMenu(nId, MF_BYCOMMAND);
}

void CTrackMenu::DeleteMenuPos(UINT nPosition)
{
    if (m_pSubMenu != NULL)
        m_pSubMenu->DeleteMenu(nPosition, MF_BYPOSITION);
}
