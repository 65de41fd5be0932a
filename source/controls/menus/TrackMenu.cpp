// CTrackMenu: context menus from menu resources.
#include "controls/menus/TrackMenu.h"

void QvUpdateMenuEntries(CCmdTarget* pTarget, CMenu* pPopup)
{
    if (pTarget == NULL || pPopup == NULL || pPopup->GetSafeHmenu() == NULL)
        return;
    // This builds the same CCmdUI state the framework uses for menus, with index, count and id for
    // each entry.
    CCmdUI state;
    state.m_pMenu = pPopup;
    state.m_nIndexMax = (UINT)pPopup->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = pPopup->GetMenuItemID((int)state.m_nIndex);
        // Separators (0) and sub-menus (-1) are skipped.
        if (state.m_nID == 0 || state.m_nID == (UINT)-1)
            continue;
        state.m_pSubMenu = NULL;
        // TRUE disables any entry that has no update handler in pTarget.
        state.DoUpdate(pTarget, TRUE);
    }
}

// m_bNotLoaded stays 1 unless Load finds the sub-menu, and every operation returns early while it
// is set.
CTrackMenu::CTrackMenu(UINT nMenuId, int nSubMenu, int bUpdate) : m_hSubMenu(NULL), m_bNotLoaded(1), m_bUpdate(bUpdate)
{
    Load(MAKEINTRESOURCE(nMenuId), nSubMenu);
}

CTrackMenu::CTrackMenu(const char* pszMenuName, int nSubMenu, int bUpdate)
    : m_hSubMenu(NULL), m_bNotLoaded(1), m_bUpdate(bUpdate)
{
    if (pszMenuName != NULL)
        Load(pszMenuName, nSubMenu);
}

CTrackMenu::~CTrackMenu()
{
    // This destroys the whole resource menu, including the sub-menu, so CMenu pointers from
    // GetSubMenu must not be used afterwards.
    m_menu.DestroyMenu();
}

void CTrackMenu::Load(LPCTSTR pszName, int nSubMenu)
{
    if (!m_menu.LoadMenu(pszName))
        return;
    // nSubMenu is the zero-based position of the pop-up inside the resource menu.
    m_hSubMenu = ::GetSubMenu(m_menu.m_hMenu, nSubMenu);
    m_bNotLoaded = m_hSubMenu == NULL;
}

void CTrackMenu::ShowTrackMenu(int x, int y, CWnd* pTarget)
{
    if (m_bNotLoaded)
        return;
    if (pTarget == NULL)
        pTarget = AfxGetMainWnd();
    if (pTarget == NULL)
        return;
    CMenu* pPopup = CMenu::FromHandle(m_hSubMenu);
    // With bUpdate set, the handlers run here and can override what EnableMenuID or EnableMenuPos
    // set earlier.
    if (m_bUpdate)
        QvUpdateMenuEntries(pTarget, pPopup);
    // Without TPM_RETURNCMD, a chosen command reaches pTarget as WM_COMMAND.
    pPopup->TrackPopupMenu(TPM_LEFTBUTTON, x, y, pTarget);
}

void CTrackMenu::ShowTrackMenu(CPoint point, CWnd* pTarget)
{
    ShowTrackMenu(point.x, point.y, pTarget);
}

void CTrackMenu::Enable(UINT nItem, UINT nBy, int bEnable)
{
    if (m_bNotLoaded)
        return;
    ::EnableMenuItem(m_hSubMenu, nItem, nBy | (bEnable ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
}

void CTrackMenu::EnableMenuID(UINT nID, int bEnable)
{
    Enable(nID, MF_BYCOMMAND, bEnable);
}

void CTrackMenu::EnableMenuPos(UINT nPosition, int bEnable)
{
    Enable(nPosition, MF_BYPOSITION, bEnable);
}

void CTrackMenu::DeleteMenuID(UINT nID)
{
    if (m_hSubMenu != NULL)
        ::DeleteMenu(m_hSubMenu, nID, MF_BYCOMMAND);
}

void CTrackMenu::DeleteMenuPos(UINT nPosition)
{
    if (m_hSubMenu != NULL)
        ::DeleteMenu(m_hSubMenu, nPosition, MF_BYPOSITION);
}
