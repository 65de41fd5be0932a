// CBmpTextButton: check state, focus hand-back, hover and tip, animation and sizing.
#include "controls/buttons/BmpTextButton.h"

// ---- check state ------------------------------------------------------------------------------------

LRESULT CBmpTextButton::OnSetCheck(WPARAM wParam, LPARAM)
{
    // Only checkable or toggle buttons keep a check state. For any other button BM_SETCHECK is
    // ignored and m_nCheck stays as it was.
    if (!(GetStyle() & (eStyleCheckable | eStyleToggle)))
        return 0;
    // Any nonzero wParam counts as checked, so BST_INDETERMINATE (2) is stored as 1. The button is
    // repainted only when the value changes.
    int nCheck = wParam != 0 ? 1 : 0;
    if (nCheck != m_nCheck) {
        m_nCheck = nCheck;
        Invalidate(FALSE);
    }
    return 0;
}

LRESULT CBmpTextButton::OnGetCheck(WPARAM, LPARAM)
{
    // Reports the stored check state. OnSetCheck itself stores only 0 or 1.
    return m_nCheck;
}

void CBmpTextButton::OnKeyUp(UINT nChar, UINT, UINT)
{
    // A toggle button flips on key release of Return, Space or Down arrow. It goes through
    // BM_SETCHECK so that OnSetCheck's style test and repaint apply. Default then lets the base
    // button handle the key.
    if ((GetStyle() & eStyleToggle) && (nChar == VK_RETURN || nChar == VK_SPACE || nChar == VK_DOWN))
        SendMessage(BM_SETCHECK, !m_nCheck, 0);
    Default();
}

// ---- clicks and focus --------------------------------------------------------------------------------

void CBmpTextButton::OnSetFocus(CWnd* pOldWnd)
{
    // Records the window that lost the focus, so that OnLButtonUp can give the focus back after a
    // click on a no-focus button.
    m_hPrevFocus = pOldWnd != NULL ? pOldWnd->m_hWnd : NULL;
    Default();
}

void CBmpTextButton::OnLButtonUp(UINT, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    // The toggle flips only when the mouse is released inside the client area, so releasing after
    // dragging off the button leaves the check unchanged.
    if ((GetStyle() & eStyleToggle) && client.PtInRect(point))
        SendMessage(BM_SETCHECK, !m_nCheck, 0);
    // The handles are copied before Default, which finishes the click in the base button. The
    // IsWindow test that follows covers the case where this window no longer exists afterwards.
    HWND hPrev = m_hPrevFocus;
    HWND hSelf = m_hWnd;
    Default();
    if (!::IsWindow(hSelf))
        return;
    DWORD style = GetStyle();
    HWND hParent = ::GetParent(hSelf);
    // The focus is handed back only by a no-focus button that is not a tab stop. The previous
    // window must still exist and share this button's parent, so the focus never moves into
    // another window tree.
    if ((style & eStyleNoFocus) && !(style & WS_TABSTOP) && ::IsWindow(hPrev) && ::IsWindow(hParent) &&
        ::IsChild(hParent, hSelf) && ::IsChild(hParent, hPrev))
        ::SetFocus(hPrev);
}

// ---- hover and tip ------------------------------------------------------------------------------------

int CBmpTextButton::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // If base creation fails, -1 aborts the window and no tip is made.
    if (CButton::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_hoverTip.Create(this);
    return 0;
}

void CBmpTextButton::OnDestroy()
{
    // The tip and the timer are released while m_hWnd is still valid, because StopAnimationTimer
    // kills the timer only when a window exists.
    m_hoverTip.Destroy();
    StopAnimationTimer();
    CButton::OnDestroy();
}

void CBmpTextButton::SetTipText(const char* pszText)
{
    // A NULL text is ignored and the previous tip text stays.
    if (pszText != NULL)
        m_hoverTip.SetText(pszText);
}

void CBmpTextButton::SetTipText(UINT nID)
{
    CString text;
    // If string resource nID cannot be loaded, the tip text stays unchanged.
    if (text.LoadString(nID))
        m_hoverTip.SetText(text);
}

void CBmpTextButton::EnableToolTip(int bEnable)
{
    m_bTipEnabled = bEnable;
    m_hoverTip.SetArmed(bEnable);
    // Disabling the tip also hides one that is already showing.
    if (!bEnable)
        HideTip();
}

void CBmpTextButton::HideTip()
{
    m_hoverTip.Hide();
}

void CBmpTextButton::OnMouseMove(UINT, CPoint point)
{
    // On the first move while not hot, the 100 ms hover timer starts and the button is marked hot.
    // A flat button is repainted with its background erased so the hot look appears.
    if (!m_bHot) {
        SetTimer(eTimerHover, 100, NULL);
        m_bHot = 1;
        if (m_bFlat)
            Invalidate(TRUE);
    }
    // Every move goes to the tip together with the enabled flag.
    m_hoverTip.OnMouseMove(point, m_bTipEnabled);
    Default();
}

void CBmpTextButton::OnTimer(UINT_PTR nIDEvent)
{
    // Init runs on the first timer tick if it has not run yet.
    if (!m_bInitialised)
        Init();
    // Animation ticks only advance the frame. Other ids go to the tip first, and only those it
    // does not take reach the base class.
    if (nIDEvent == eTimerAnimate) {
        AnimationStep();
        return;
    }
    if (!m_hoverTip.OnHostTimer(nIDEvent, eTimerHover, m_bHot))
        CButton::OnTimer(nIDEvent);
}

// ---- animation -----------------------------------------------------------------------------------------

void CBmpTextButton::StopAnimationTimer()
{
    // The id is cleared in every case, so a later Animate starts with no timer recorded.
    if (m_nAnimTimer != 0 && m_hWnd != NULL)
        KillTimer(eTimerAnimate);
    m_nAnimTimer = 0;
}

int CBmpTextButton::Animate(int nInterval, int nSteps, int nFirst, int nLast)
{
    // A negative interval stops a running animation and resets the picture to its first column. It
    // returns 1 whether or not anything was running.
    if (nInterval < 0) {
        if (m_bAnimating) {
            m_nCurrentColumn = m_nAnimFirst;
            StopAnimationTimer();
            m_bAnimating = 0;
            if (m_hWnd != NULL)
                Invalidate(TRUE);
        }
        return 1;
    }
    m_nAnimSteps = nSteps;
    m_nAnimFirst = nFirst;
    m_nAnimLast = nLast;
    m_nCurrentColumn = nFirst;
    m_nAnimCounter = 0;
    // Interval 0 runs without a timer, and the caller advances the frames through DoAnimationStep.
    // Otherwise the animation runs only if SetTimer succeeded, so without a window m_bAnimating
    // becomes 0.
    if (nInterval == 0) {
        m_bAnimating = 1;
    } else {
        m_nAnimTimer = m_hWnd != NULL ? SetTimer(eTimerAnimate, (UINT)nInterval, NULL) : 0;
        m_bAnimating = m_nAnimTimer != 0;
    }
    // The first step runs at once. With nSteps 1 this first call already ends the animation and
    // the return value is 0.
    AnimationStep();
    return m_bAnimating;
}

int CBmpTextButton::DoAnimationStep()
{
    // Lets a caller drive the animation by hand. Init runs only once a window exists.
    if (!m_bInitialised && m_hWnd != NULL)
        Init();
    AnimationStep();
    return m_bAnimating;
}

void CBmpTextButton::AnimationStep()
{
    if (!m_bAnimating)
        return;
    ++m_nAnimCounter;
    // The counter counts calls, and a negative step count animates without end. For example, with
    // nSteps 3, calls 1 and 2 advance the column and call 3 stops the animation.
    if (m_nAnimCounter < m_nAnimSteps || m_nAnimSteps < 0) {
        DWORD style = m_hWnd != NULL ? GetStyle() : m_dwStyleCopy;
        // Checkable or toggle buttons advance two columns per step, plain buttons one.
        // m_dwStyleCopy supplies the style when there is no window.
        m_nCurrentColumn += (style & (eStyleCheckable | eStyleToggle)) ? 2 : 1;
        // With first 0 and last 5 on a checkable button, the columns run 0, 2, 4, then 6 wraps
        // back to 0.
        if (m_nCurrentColumn > m_nAnimLast)
            m_nCurrentColumn = m_nAnimFirst;
        if (m_hWnd != NULL)
            Invalidate(FALSE);
        return;
    }
    m_bAnimating = 0;
    StopAnimationTimer();
}

// ---- sizing -----------------------------------------------------------------------------------------

void CBmpTextButton::SizeToContent()
{
    // Without a window or a loaded bitmap the size is left alone.
    if (m_hWnd == NULL || m_pHolder->pBitmap == NULL || m_pHolder->pBitmap->GetSafeHandle() == NULL)
        return;
    // A column count of zero or less counts as one, which prevents division by zero.
    int nColumns = m_nColumns > 0 ? m_nColumns : 1;
    int cx = m_bmInfo.bmWidth / nColumns;
    // The bitmap is either one row or four equal rows, depending on the style. A 120x64 bitmap
    // with 3 columns gives 40 by 16, and the edge adds 4 to make 44 by 20.
    int cy = (GetStyle() & eStyleSingleRow) ? m_bmInfo.bmHeight : m_bmInfo.bmHeight / 4;
    if (!m_bNoEdge) {
        cx += 4;
        cy += 4;
    }
    // The old window rectangle, converted to parent client coordinates, is invalidated after the
    // resize so that area the smaller button no longer covers is repainted.
    CRect old;
    GetWindowRect(&old);
    CWnd* pParent = GetParent();
    SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (pParent != NULL) {
        pParent->ScreenToClient(&old);
        pParent->InvalidateRect(&old, TRUE);
    }
}
