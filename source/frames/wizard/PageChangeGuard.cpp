// The page-change guard's relay of timer procedures. A timer procedure is called by the loop
// that takes its WM_TIMER, outside every window procedure: a jump it made while a change pumps
// would run at the change's own depth and pass for the change's own. While a change runs, the
// guard takes such a WM_TIMER from the loop and dispatches it from the sheet's window procedure,
// where the timer procedure runs like every other message handled meanwhile.
#include "PageChangeGuard.h"
#include "WizardWindows.h"

namespace {

// The guard whose change runs innermost on this thread; it relays the timer procedures.
thread_local PageChangeGuard* t_relaying = nullptr;

} // namespace

PageChangeGuard::~PageChangeGuard()
{
    if (m_depth > 0)
        StopRelayingTimers();
}

void PageChangeGuard::RelayTimers()
{
    m_outerRelaying = t_relaying;
    t_relaying = this;
    m_hook = ::SetWindowsHookExA(WH_GETMESSAGE, TakeTimerCall, NULL, ::GetCurrentThreadId());
}

void PageChangeGuard::EndChange()
{
    StopRelayingTimers();
    WizardWindows::DropWaitingInput(m_relay != NULL ? m_relay->GetSafeHwnd() : NULL);
}

void PageChangeGuard::StopRelayingTimers()
{
    if (m_hook != NULL)
        ::UnhookWindowsHookEx(m_hook);
    m_hook = NULL;
    if (t_relaying == this)
        t_relaying = m_outerRelaying;
    m_outerRelaying = nullptr;
    m_timers.clear();
}

LRESULT CALLBACK PageChangeGuard::TakeTimerCall(int code, WPARAM removed, LPARAM lParam)
{
    MSG* msg = reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && (removed & PM_REMOVE) && t_relaying != nullptr && msg->message == WM_TIMER &&
        msg->lParam != 0)
        t_relaying->Relay(*msg);
    return ::CallNextHookEx(NULL, code, removed, lParam);
}

// The loop that took the message dispatches it to the sheet instead.
void PageChangeGuard::Relay(MSG& msg)
{
    HWND relay = m_relay != NULL ? m_relay->GetSafeHwnd() : NULL;
    if (relay == NULL)
        return;
    m_timers.push_back({++m_lastTimer, msg});
    msg.hwnd = relay;
    msg.message = UWM_RELAYED_TIMER;
    msg.wParam = m_lastTimer;
    msg.lParam = 0;
}

void PageChangeGuard::RunRelayedTimer(WPARAM number)
{
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        if (it->number != number)
            continue;
        const MSG timer = it->msg;
        m_timers.erase(it);
        ::DispatchMessageA(&timer);
        return;
    }
}
