// The wizard sheet's page changes: activation, Forward, Back, the tab strip's changes,
// programmatic jumps and Apply, one change at a time.
#include "QV_AssistentSheet.h"
#include "QV_AssistentPage.h"

namespace {

HWND FirstTabStopChild(HWND parent)
{
    for (HWND child = ::GetWindow(parent, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT))
        if (::GetWindowLongA(child, GWL_STYLE) & WS_TABSTOP)
            return child;
    return NULL;
}

} // namespace

CRect CQV_AssistentSheet::PageRectInSheet(CQV_AssistentPage* page) const
{
    CRect rect(0, 0, 0, 0);
    if (page != NULL && page->m_hWnd != NULL && m_hWnd != NULL) {
        page->GetWindowRect(&rect);
        ScreenToClient(&rect);
    }
    return rect;
}

void CQV_AssistentSheet::ShowCurrentPage(CQV_AssistentPage* page, const CRect& oldRect)
{
    if (!oldRect.IsRectEmpty())
        page->SetWindowPos(NULL, oldRect.left, oldRect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    page->ShowWindow(SW_SHOWNA);
    page->EnableWindow(TRUE);
    page->InitPage(0);
    m_nHelpID = page->m_nIDHelp;
}

// A jump that a message handled while a change pumps asks for is refused: it would start a
// change inside the running one.
int CQV_AssistentSheet::SetActivePage(int index, int show)
{
    return m_pageChange.AdmitsJump() ? ShowPage(index, show) : 0;
}

// Activates the page without asking the current one (the running change's own step). A sheet
// ended while the page was asked to show (its pumping let a Cancel through) shows and loads no
// page: 0.
int CQV_AssistentSheet::ShowPage(int index, int show)
{
    CQV_AssistentPage* page = GetPage(index);
    if (page == NULL)
        return 0;
    CRect oldRect = PageRectInSheet(GetActivePage());
    const int jumps = m_pageChange.Jumps();
    const int running = IsRunning();
    if (!page->OnSetActive(show))
        return 0;
    if (m_pageChange.Jumps() != jumps) {
        // The page jumped on from its OnSetActive: the page of that jump alone shows.
        if (page != GetActivePage() && page->m_hWnd != NULL)
            page->ShowWindow(SW_HIDE);
        return 1;
    }
    if (EndedMeanwhile(running))
        return 0;
    if (m_nMode == eWizardMode) {
        m_nCurPage = index;
        UpdateTitle();
        ShowCurrentPage(page, oldRect);
    } else {
        ShowCurrentPage(page, oldRect);
        m_nCurPage = index;
    }
    return 1;
}

int CQV_AssistentSheet::SetActivePage(CQV_AssistentPage* page, int show)
{
    return SetActivePage(GetPageNumber(page), show);
}

LRESULT CQV_AssistentSheet::OnTabChanging(WPARAM oldIndex, LPARAM newIndex)
{
    // A tab the user chooses while a page's check runs (it pumps messages) is refused; the
    // sheet's own selection of a jump is not.
    if (!m_pageChange.AdmitsTabChange((int)newIndex))
        return 1;
    CQV_AssistentPage* page = GetPage((int)oldIndex);
    if (page == NULL)
        return 0;
    if (!LeavePage(page, (int)newIndex))
        return 1;
    if (page->m_hWnd != NULL)
        page->ShowWindow(SW_HIDE);
    return 0;
}

// The new page shows as part of the change: what the user does while it loads (it may pump
// messages) starts nothing.
LRESULT CQV_AssistentSheet::OnTabChanged(WPARAM newIndex, LPARAM unused)
{
    UNUSED(unused);
    PageChangeGuard::Scope changing(m_pageChange);
    int previous = m_nCurPage;
    const int jumps = m_pageChange.Jumps();
    if (!ShowTarget((int)newIndex, previous) && m_pageChange.Jumps() == jumps && IsRunning())
        m_tab.SetShownTab(previous);
    return 0;
}

LRESULT CQV_AssistentSheet::OnRelayedTimer(WPARAM number, LPARAM unused)
{
    UNUSED(unused);
    m_pageChange.RunRelayedTimer(number);
    return 0;
}

void CQV_AssistentSheet::FocusFirstTabStop(CWnd* page)
{
    HWND target = page != NULL && page->m_hWnd != NULL ? FirstTabStopChild(page->m_hWnd) : NULL;
    if (target == NULL)
        target = ::GetDlgItem(m_hWnd, IDC_QV_FORWARD);
    if (target != NULL)
        ::SetFocus(target);
}

// Whether the sheet still stands and was not ended, e.g. by a Cancel while a page's check pumped.
int CQV_AssistentSheet::IsRunning() const
{
    return m_hWnd != NULL && ::IsWindow(m_hWnd) && m_nResult == -1;
}

// Whether a sheet that ran (running: IsRunning() before) was ended since.
bool CQV_AssistentSheet::EndedMeanwhile(int running) const
{
    return running && !IsRunning();
}

// Asks the current page to let go for the target.
int CQV_AssistentSheet::LeavePage(int target)
{
    return LeavePage(GetActivePage(), target);
}

// Asks the page to let go for the target. The check runs as a page change: what the user does
// while it pumps messages starts nothing (the callers from input refuse while a change runs),
// the page's own calls go through. Nonzero when the page agreed and a sheet that ran before
// the check was not ended during it (a sheet already ending, as in its WM_DESTROY, still goes
// back to its first page).
int CQV_AssistentSheet::LeavePage(CQV_AssistentPage* page, int target)
{
    if (page == NULL)
        return 0;
    const int running = IsRunning();
    if (m_pageChange.IsAsking(page))
        return running;
    const int jumps = m_pageChange.Jumps();
    int agreed = 0;
    {
        PageChangeGuard::Asking asking(m_pageChange, page);
        agreed = page->OnKillActive(target);
    }
    return agreed && m_pageChange.Jumps() == jumps && !EndedMeanwhile(running);
}

// Hides the current page after it agreed and shows the target; false when refused or failed,
// and when the target jumped on from its OnSetActive (that jump did all that was to do).
int CQV_AssistentSheet::ChangePage(int target)
{
    int previous = m_nCurPage;
    if (!LeavePage(target))
        return 0;
    CQV_AssistentPage* current = GetActivePage();
    if (current->m_hWnd != NULL)
        current->ShowWindow(SW_HIDE);
    return ShowTarget(target, previous);
}

// Activates the target page after the current one let go, the previous page again when it
// fails. False when it failed, a jump of the target's own OnSetActive overtook it, or the sheet
// was ended while the target came up: the change then goes no further.
int CQV_AssistentSheet::ShowTarget(int target, int previous)
{
    const int jumps = m_pageChange.Jumps();
    const int running = IsRunning();
    const int shown = ShowPage(target, 1);
    if (m_pageChange.Jumps() != jumps || EndedMeanwhile(running))
        return 0;
    if (!shown)
        ShowPage(previous, 1);
    return shown;
}

// Forward, Back and Apply are the user's: while a change, close or apply runs they start nothing.
// The change holds the guard to its end: the page left is asked, the new page shows, loads its
// data and takes Forward's step, and each of them may pump messages. From that last step the new
// page may go on by itself (it calls Forward or Back, a page with nothing to do, say).
void CQV_AssistentSheet::OnClickedForward()
{
    if (m_nMode != eWizardMode || !m_pageChange.AdmitsStep())
        return;
    CQV_AssistentPage* current = GetActivePage();
    if (current == NULL)
        return;
    PageChangeGuard::Scope changing(m_pageChange);
    int step = GetNextActivePage(m_nCurPage, 1);
    if (step == 0) {
        current->OnProcessClose();
        return;
    }
    if (!ChangePage(m_nCurPage + step))
        return;
    if (GetNextActivePage(m_nCurPage, 1) == 0)
        OkToClose(1);
    EnableButton(IDC_QV_BACK, TRUE);
    CQV_AssistentPage* page = GetActivePage();
    if (m_bKeepFocusOnForward) {
        HWND forward = ::GetDlgItem(m_hWnd, IDC_QV_FORWARD);
        if (forward != NULL)
            ::SetFocus(forward);
    } else {
        FocusFirstTabStop(page);
    }
    PageChangeGuard::Finishing finishing(m_pageChange);
    page->PastClickedForward();
}

void CQV_AssistentSheet::OnClickedBack()
{
    if (m_nMode != eWizardMode || m_nCurPage == 0 || !m_pageChange.AdmitsStep())
        return;
    PageChangeGuard::Scope changing(m_pageChange);
    int step = GetNextActivePage(m_nCurPage, -1);
    if (step == 0)
        return;
    if (!ChangePage(m_nCurPage + step))
        return;
    if (GetNextActivePage(m_nCurPage, -1) == 0) {
        HWND forward = ::GetDlgItem(m_hWnd, IDC_QV_FORWARD);
        if (forward != NULL)
            ::SetFocus(forward);
        EnableButton(IDC_QV_BACK, FALSE);
    } else {
        HWND back = ::GetDlgItem(m_hWnd, IDC_QV_BACK);
        if (back != NULL)
            ::SetFocus(back);
    }
    EnableButton(IDC_QV_FORWARD, TRUE);
    OkToClose(0);
    PageChangeGuard::Finishing finishing(m_pageChange);
    GetActivePage()->PastClickedBack();
}

// The programmatic jump. A page calls it from its own code, also from inside a running change
// (its close, Apply's OnOK, its check, its activation), and then it goes through; a jump from a
// message handled while a change pumps (the host's timer, a posted message) is refused. The
// jump holds the guard to its end.
int CQV_AssistentSheet::ActivatePage(int index, int focusCtrl)
{
    CQV_AssistentPage* target = GetPage(index);
    if (target == NULL || !m_pageChange.AdmitsJump())
        return -1;
    PageChangeGuard::Scope jumping(m_pageChange);
    int previous = m_nCurPage;
    CQV_AssistentPage* current = GetActivePage();
    if (current != NULL && !LeavePage(index))
        return -1;
    if (m_nMode == eTabMode) {
        {
            PageChangeGuard::OwnSelection own(m_pageChange, index);
            m_tab.SetCurSel(index);
        }
        if (focusCtrl >= -1 && target->m_hWnd != NULL) {
            HWND control = focusCtrl > 0 ? ::GetDlgItem(target->m_hWnd, focusCtrl) : ::GetWindow(target->m_hWnd, GW_CHILD);
            if (control != NULL)
                SendMessage(WM_NEXTDLGCTL, (WPARAM)control, 1);
        }
        if (m_nCurPage == index)
            m_pageChange.Jumped();
        return previous;
    }
    if (current != NULL && current->m_hWnd != NULL)
        current->ShowWindow(SW_HIDE);
    const int jumps = m_pageChange.Jumps();
    if (!ShowTarget(index, previous))
        return m_pageChange.Jumps() != jumps ? previous : -1;
    OkToClose(GetNextActivePage(m_nCurPage, 1) == 0 ? 1 : 0);
    EnableButton(IDC_QV_BACK, GetNextActivePage(m_nCurPage, -1) != 0);
    AfterJump(focusCtrl, target);
    m_pageChange.Jumped();
    return previous;
}

void CQV_AssistentSheet::AfterJump(int focusCtrl, CQV_AssistentPage* page)
{
    HWND forward = ::GetDlgItem(m_hWnd, IDC_QV_FORWARD);
    HWND target = NULL;
    if (focusCtrl == -1) {
        target = forward;
    } else if (focusCtrl > 0) {
        target = page->m_hWnd != NULL ? ::GetDlgItem(page->m_hWnd, focusCtrl) : NULL;
    } else if (focusCtrl == 0) {
        target = page->m_hWnd != NULL ? ::GetWindow(page->m_hWnd, GW_CHILD) : NULL;
        if (target == NULL)
            target = forward;
    }
    if (target != NULL)
        FocusUnlessElsewhere(target);
}

// A host's jump moves the focus into the sheet where the user works in it. Where the user works
// in another window of the host, the keys typed there stay there: the new page's control takes
// the focus when the sheet is activated again.
void CQV_AssistentSheet::FocusUnlessElsewhere(HWND target)
{
    HWND active = ::GetActiveWindow();
    if (active == NULL || active == m_hWnd || ::IsChild(active, m_hWnd)) {
        ::SetFocus(target);
        return;
    }
    m_hWndFocus = target;
    m_bFocusOnActivation = 1;
}

int CQV_AssistentSheet::ActivatePage(CQV_AssistentPage* page, int focusCtrl)
{
    if (page == NULL)
        return -1;
    return ActivatePage(GetPageNumber(page), focusCtrl);
}

void CQV_AssistentSheet::OnApply()
{
    if (m_pageChange.IsBusy())
        return;
    PageChangeGuard::Scope changing(m_pageChange);
    CQV_AssistentPage* page = GetActivePage();
    if (LeavePage(page, -1))
        page->OnOK();
}

// A sheet used without DoModal starts at its first page the next time. A page whose check,
// close or apply runs while the window goes (it ended the sheet, or its pumping let a Cancel
// through) has been asked already: it is not asked again inside its own code.
void CQV_AssistentSheet::ReturnToFirstPage()
{
    if (m_pageChange.IsBusy())
        m_nCurPage = 0;
    else
        ActivatePage(0, 0);
}
