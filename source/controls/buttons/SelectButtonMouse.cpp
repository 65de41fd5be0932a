// CSelectButton: clicks, keys, the pop-up and the hover.
#include "controls/buttons/SelectButton.h"

// Only with a separate arrow part and no whole-popup style is the arrow area just the rightmost
// m_nArrowWidth pixels; otherwise it is the whole client area.
CRect CSelectButton::ArrowArea() const
{
    CRect rect;
    GetClientRect(&rect);
    if ((m_dwStyle & eStyleArrowPart) && !(m_dwStyle & eStyleWholePopup))
        rect.left = rect.right - m_nArrowWidth;
    return rect;
}

CRect CSelectButton::MainArea() const
{
    CRect rect;
    GetClientRect(&rect);
    if (m_dwStyle & eStyleArrowPart)
        rect.right -= m_nArrowWidth;
    return rect;
}

void CSelectButton::PreparePopup()
{
    // Without a current entry the value is -1, and the Current() test below leaves every item
    // unchecked.
    long lCurrent = Current() != NULL ? Current()->m_lValue : -1;
    bool bAsk = (m_dwMode & eModeAskParent) && GetParent() != NULL;
    // Ids run consecutively from ePopupFirstId over the entries that pass IsChoice; other entries
    // take no id.
    UINT nID = ePopupFirstId;
    for (POSITION pos = m_pList->GetHeadPosition(); pos != NULL;) {
        CSelItem* pItem = static_cast<CSelItem*>(m_pList->GetNext(pos));
        if (!IsChoice(pItem))
            continue;
        // With eModeAskParent, a nonzero answer from the parent greys the entry out.
        bool bRefused = bAsk && AskParent(pItem->m_lValue) != 0;
        m_popup.EnableMenuItem(nID, MF_BYCOMMAND | (bRefused ? (MF_DISABLED | MF_GRAYED) : MF_ENABLED));
        m_popup.CheckMenuItem(nID, MF_BYCOMMAND | (pItem->m_lValue == lCurrent && Current() != NULL ? MF_CHECKED
                                                                                                    : MF_UNCHECKED));
        ++nID;
    }
}

void CSelectButton::OpenPopup()
{
    CRect rect;
    GetWindowRect(&rect);
    int x = rect.left;
    // The menu opens under the arrow part, or under the left edge with the popup-left style or no
    // arrow part, in screen coordinates.
    if ((m_dwStyle & eStyleArrowPart) && !(m_dwStyle & eStylePopupLeft))
        x = rect.right - m_nArrowWidth;
    m_popup.TrackPopupMenu(TPM_LEFTBUTTON, x, rect.bottom, this);
}

void CSelectButton::OnLButtonDown(UINT, CPoint point)
{
    // Without a list the press is swallowed. Locked or empty buttons only get the default press.
    if (m_pList == NULL)
        return;
    if ((m_dwStyle & eStyleLocked) || m_pList->IsEmpty()) {
        Default();
        return;
    }
    m_nClickFlags = 0;
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point)) {
        // Bit 2 marks an arrow press and bit 1 a main press; with whole-popup a main press counts
        // as bit 2. Without a separate arrow part both areas are the whole client, so a click sets
        // 3.
        if (ArrowArea().PtInRect(point)) {
            m_nClickFlags |= 2;
            PreparePopup();
            // The pop-up opens from OnTimer, after this handler and Default() have returned.
            SetTimer(eTimerPopup, 50, NULL);
            m_bPopupPending = 1;
        }
        if (MainArea().PtInRect(point))
            m_nClickFlags |= (m_dwStyle & eStyleWholePopup) ? 2 : 1;
    }
    Default();
}

void CSelectButton::OnLButtonUp(UINT, CPoint point)
{
    // Stepping or reporting on release needs a separate arrow part, a main-part press and an
    // unlocked button.
    if ((m_dwStyle & (eStyleReportOnly | eStyleStepOnClick)) && (m_dwStyle & eStyleArrowPart) && (m_nClickFlags & 1) &&
        !(m_dwStyle & eStyleLocked)) {
        if (m_pList == NULL)
            return;
        if (MainArea().PtInRect(point)) {
            if (m_dwStyle & eStyleReportOnly) {
                if (Current() != NULL)
                    NotifyParent(UWM_SELBTN_SELCHANGED, Current()->m_lValue);
                m_nClickFlags = 0;
                return;
            }
            // Tries steps 1, 2, ... up to eMaxEntries until SetNext returns nonzero.
            for (int k = 1; k <= eMaxEntries; ++k) {
                m_bUserChange = 1;
                if (SetNext(k, 1))
                    break;
            }
            m_bUserChange = 0;
            if (!m_bPopupPending && Current() != NULL)
                NotifyParent(UWM_SELBTN_CLICKED, Current()->m_lValue);
        }
    }
    // While the pop-up is pending the press bits stay, keeping the pressed look until OnMenuSelect
    // clears them.
    if (!m_bPopupPending)
        m_nClickFlags = 0;
    Default();
}

void CSelectButton::OnPopupCommand(UINT nID)
{
    OnPopup(nID);
}

void CSelectButton::OnPopup(UINT nID)
{
    // The id's offset from ePopupFirstId picks the entry; an id with no entry is ignored.
    POSITION pos = PopupEntryPosition((int)nID - ePopupFirstId);
    if (pos == NULL)
        return;
    long lValue = static_cast<CSelItem*>(m_pList->GetAt(pos))->m_lValue;
    // Report-only tells the parent the value without changing the selection. Both paths then send
    // the click notice.
    if (m_dwStyle & eStyleReportOnly) {
        NotifyParent(UWM_SELBTN_SELCHANGED, lValue);
    } else {
        // By position: entries of the same text stay apart.
        m_bUserChange = 1;
        SetItem(pos);
        m_bUserChange = 0;
    }
    NotifyParent(UWM_SELBTN_CLICKED, lValue);
}

void CSelectButton::OnMenuSelect(UINT, UINT nFlags, HMENU hSysMenu)
{
    // Flags 0xFFFF with no menu handle is how WM_MENUSELECT reports that the menu closed.
    if (nFlags != 0xFFFF || hSysMenu != NULL)
        return;
    m_nClickFlags = 0;
    m_bHot = 0;
    m_bPopupPending = 0;
    Invalidate(TRUE);
    // The pressed state the button took on the press ends without a click.
    SendMessage(WM_LBUTTONUP, 0, (LPARAM)-1);
}

void CSelectButton::OnInitMenu(CMenu* pMenu)
{
    if (pMenu == NULL || pMenu->GetSafeHmenu() != m_popup.GetSafeHmenu() || m_pList == NULL)
        return;
    CSelItem* pCurrent = Current();
    UINT nPosition = 0;
    // The position advances for every list entry, and only choice entries with the current value
    // are checked.
    for (POSITION pos = m_pList->GetHeadPosition(); pos != NULL; ++nPosition) {
        CSelItem* pItem = static_cast<CSelItem*>(m_pList->GetNext(pos));
        bool bCheck = pCurrent != NULL && IsChoice(pItem) && pItem->m_lValue == pCurrent->m_lValue;
        m_popup.CheckMenuItem(nPosition, MF_BYPOSITION | (bCheck ? MF_CHECKED : MF_UNCHECKED));
    }
}

LRESULT CSelectButton::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu)
{
    // Tab in this pop-up moves the focus to the parent's next tab stop and closes the menu.
    if (nChar == VK_TAB && pMenu != NULL && pMenu->GetSafeHmenu() == m_popup.GetSafeHmenu()) {
        CWnd* pParent = GetParent();
        CWnd* pNext = pParent != NULL ? pParent->GetNextDlgTabItem(this) : NULL;
        if (pNext != NULL)
            pNext->SetFocus();
        return MAKELRESULT(0, MNC_CLOSE);
    }
    return CButton::OnMenuChar(nChar, nFlags, pMenu);
}

BOOL CSelectButton::PreTranslateMessage(MSG* pMsg)
{
    // Enter and Down become a press at the top right of the client area, which lies in the arrow
    // area whenever there is one, so the keyboard opens the pop-up.
    if (pMsg->hwnd == m_hWnd && pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_DOWN)) {
        CRect rect;
        GetClientRect(&rect);
        SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.right - 1, rect.top + 1));
        return TRUE;
    }
    return CButton::PreTranslateMessage(pMsg);
}

void CSelectButton::OnMouseMove(UINT, CPoint point)
{
    // Only the first move marks the button hot, starts the hover timer and repaints.
    if (!m_bHot) {
        SetTimer(eTimerHover, 100, NULL);
        m_bHot = 1;
        Invalidate(TRUE);
    }
    m_hoverTip.OnMouseMove(point, s_fShowTip);
    Default();
}

void CSelectButton::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == eTimerPopup) {
        // The pop-up timer fires once.
        KillTimer(eTimerPopup);
        OpenPopup();
        return;
    }
    // Timers the hover tip does not handle go to the base class.
    if (!m_hoverTip.OnHostTimer(nIDEvent, eTimerHover, m_bHot))
        CButton::OnTimer(nIDEvent);
}
