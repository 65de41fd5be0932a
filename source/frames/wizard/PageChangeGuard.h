#pragma once
// PageChangeGuard: one page change of a wizard sheet at a time. A change, a close or an apply
// runs the pages' code, whose checks, activations and loading may pump messages. What the user
// does meanwhile (Back, Forward, Apply, a tab, an agenda item, their keys) and what the host does
// from a message handled meanwhile (its timer, a message posted to it) starts no second change
// inside the running one. Input the change left waiting in the queue (it pumped nothing: the
// second half of a double click on Forward, keys typed ahead) was aimed at the page before the
// change: when the change ends it is dropped, so that it presses nothing on the new page. The running change's own calls (ActivatePage from a close, from
// Apply's OnOK, from a check, from a page's activation) go through; the page change they make
// holds the guard in turn.
#include "framework.h"
#include "qvtool_export.h"

#include <vector>

// Dispatched to the sheet while a change runs: the call of a timer procedure (wParam: the number
// the guard gave it).
#define UWM_RELAYED_TIMER (WM_USER + 505)

class QVTOOL_API PageChangeGuard {
public:
    // relay: the sheet's window, through which timer procedures are called while a change runs.
    explicit PageChangeGuard(CWnd* relay) : m_relay(relay) {}
    ~PageChangeGuard();

    // Whether a change, close or apply runs: the user's input starts nothing.
    bool IsBusy() const { return m_depth > 0; }

    // Marks a change as running for the time of its scope; a page's own change inside a
    // running one nests. The change began at the window-procedure depth of its scope: its own
    // code runs there, a message handled while it pumps runs deeper.
    class Scope {
    public:
        explicit Scope(PageChangeGuard& guard)
            : m_guard(guard), m_outerLevel(guard.m_level), m_outerFinishing(guard.m_finishing)
        {
            if (m_guard.m_depth++ == 0)
                m_guard.RelayTimers();
            m_guard.m_level = AfxGetWndProcDepth();
            m_guard.m_finishing = false;
        }
        ~Scope()
        {
            m_guard.m_level = m_outerLevel;
            m_guard.m_finishing = m_outerFinishing;
            if (--m_guard.m_depth == 0)
                m_guard.EndChange();
        }

    private:
        PageChangeGuard& m_guard;
        int m_outerLevel;
        bool m_outerFinishing;
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // Whether a jump (ActivatePage, SetActivePage) may run: no change runs, or the innermost
    // running change's own code makes it. A jump from a message handled while the change pumps
    // would start a change inside it, or pass for the answer of the page being asked.
    bool AdmitsJump() const { return !IsBusy() || AfxGetWndProcDepth() == m_level; }

    // For the time of its scope the page a change brought up takes the change's last step
    // (PastClickedForward, PastClickedBack): a Forward or Back it calls from there is its own
    // next change and goes through. One that a message handled meanwhile makes starts nothing.
    class Finishing {
    public:
        explicit Finishing(PageChangeGuard& guard) : m_guard(guard), m_outer(guard.m_finishing)
        {
            m_guard.m_finishing = true;
        }
        ~Finishing() { m_guard.m_finishing = m_outer; }

    private:
        PageChangeGuard& m_guard;
        bool m_outer;
        Finishing(const Finishing&) = delete;
        Finishing& operator=(const Finishing&) = delete;
    };

    // Whether Forward or Back may start: no change runs, or the page a change brought up calls
    // it from the change's last step.
    bool AdmitsStep() const { return !IsBusy() || (m_finishing && AdmitsJump()); }

    // For the time of its scope, the messages that the running change's own code sends (a page
    // window's creation: its WM_INITDIALOG) are the change's own: their handlers run one window
    // procedure deeper, and a jump from them goes through. Messages they pump run deeper still.
    class OwnMessages {
    public:
        explicit OwnMessages(PageChangeGuard& guard) : m_guard(guard), m_outerLevel(guard.m_level)
        {
            if (m_guard.IsBusy() && m_guard.AdmitsJump())
                m_guard.m_level = AfxGetWndProcDepth() + 1;
        }
        ~OwnMessages() { m_guard.m_level = m_outerLevel; }

    private:
        PageChangeGuard& m_guard;
        int m_outerLevel;
        OwnMessages(const OwnMessages&) = delete;
        OwnMessages& operator=(const OwnMessages&) = delete;
    };

    // The page whose check runs for the time of its scope (a change of its own, see Scope). A
    // jump the page makes from inside its check is its answer: it is not asked again, or a
    // check that jumps would ask itself without end.
    class Asking {
    public:
        Asking(PageChangeGuard& guard, const void* page) : m_scope(guard), m_guard(guard), m_outer(guard.m_asked)
        {
            m_guard.m_asked = page;
        }
        ~Asking() { m_guard.m_asked = m_outer; }

    private:
        Scope m_scope;
        PageChangeGuard& m_guard;
        const void* m_outer;
        Asking(const Asking&) = delete;
        Asking& operator=(const Asking&) = delete;
    };

    // Whether the page's check runs, so that a jump away from it is its own.
    bool IsAsking(const void* page) const { return page != nullptr && page == m_asked; }

    // A jump done; a page activation that a jump of the page's own code (from its OnSetActive)
    // overtook leaves the page that jump showed.
    void Jumped() { ++m_jumps; }
    int Jumps() const { return m_jumps; }

    // The tab strip reports the sheet's own selection (a jump in tab mode) the way it reports
    // a click on a tab. For the time of its scope the selection of that tab is the sheet's own.
    class OwnSelection {
    public:
        OwnSelection(PageChangeGuard& guard, int index) : m_guard(guard) { m_guard.m_ownSelection = index; }
        ~OwnSelection() { m_guard.m_ownSelection = -1; }

    private:
        PageChangeGuard& m_guard;
        OwnSelection(const OwnSelection&) = delete;
        OwnSelection& operator=(const OwnSelection&) = delete;
    };

    // Whether the strip's change to the tab may start: it is the sheet's own selection
    // (admitted once: a click while the page is asked is the user's), or no change runs.
    bool AdmitsTabChange(int index)
    {
        const bool own = index >= 0 && index == m_ownSelection;
        m_ownSelection = -1;
        return own || !IsBusy();
    }

    // Calls the timer procedure relayed as UWM_RELAYED_TIMER with that number.
    void RunRelayedTimer(WPARAM number);

private:
    // A timer procedure's call taken from a loop that pumps while a change runs.
    struct RelayedTimer {
        WPARAM number;
        MSG msg;
    };
    void RelayTimers();
    void StopRelayingTimers();
    void EndChange();
    void Relay(MSG& msg);
    static LRESULT CALLBACK TakeTimerCall(int code, WPARAM removed, LPARAM lParam);

    CWnd* m_relay;
    HHOOK m_hook = NULL;
    PageChangeGuard* m_outerRelaying = nullptr;
    std::vector<RelayedTimer> m_timers;
    WPARAM m_lastTimer = 0;
    PageChangeGuard(const PageChangeGuard&) = delete;
    PageChangeGuard& operator=(const PageChangeGuard&) = delete;

    int m_depth = 0;
    int m_level = 0; // the window-procedure depth at which the innermost running change began
    int m_ownSelection = -1;
    bool m_finishing = false; // the page a change brought up takes the change's last step
    const void* m_asked = nullptr;
    int m_jumps = 0;
};
