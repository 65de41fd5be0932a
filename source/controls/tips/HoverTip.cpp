// CHoverTip: the delayed tool tip of the buttons.
#include "controls/tips/HoverTip.h"
#include "controls/tips/TipWnd.h"

namespace {
const UINT kRestDelay = 166;
const UINT kShowDelay = 333;
const UINT kShowTime = 5000;
}

// The tip starts armed, so the first rest over the button can schedule it; the hover point only
// matters once a mouse move sets it.
CHoverTip::CHoverTip() : m_pHost(NULL), m_pTip(NULL), m_bArmed(1), m_ptHover(0, 0) {}

CHoverTip::~CHoverTip()
{
    Destroy();
}

bool CHoverTip::Create(CWnd* pHost)
{
    m_pHost = pHost;
    if (m_pTip != NULL)
        return true;
    // Background 0 and text 0x80000000 make the tip window use the system tip colours; if Init or
    // window creation fails, the object is freed and Exists stays false.
    m_pTip = new CTipWnd(pHost, 0, 0x80000000);
    if (!m_pTip->Init(0, NULL, -1, NULL, FW_NORMAL) || m_pTip->m_hWnd == NULL) {
        delete m_pTip;
        m_pTip = NULL;
        return false;
    }
    m_pTip->SetTextAllign(DT_SINGLELINE | DT_VCENTER);
    return true;
}

void CHoverTip::Destroy()
{
    if (m_pTip == NULL)
        return;
    if (m_pTip->m_hWnd != NULL)
        m_pTip->DestroyWindow();
    delete m_pTip;
    m_pTip = NULL;
}

bool CHoverTip::IsVisible() const
{
    return m_pTip != NULL && m_pTip->m_hWnd != NULL && m_pTip->IsWindowVisible();
}

void CHoverTip::OnMouseMove(CPoint point, int bEnabled)
{
    if (!bEnabled || !m_bArmed || m_strText.IsEmpty() || m_pTip == NULL || IsVisible())
        return;
    m_ptHover = point;
    // Each move restarts the rest timer under the same id, so the timer only fires once the mouse
    // has stopped for the rest delay.
    m_pHost->SetTimer(eTimerRest, kRestDelay, NULL);
}

bool CHoverTip::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent < eTimerRest || nIDEvent > eTimerHide)
        return false;
    // Every timer here is one-shot: it is stopped on its first tick.
    m_pHost->KillTimer(nIDEvent);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CRect window;
    m_pHost->GetWindowRect(&window);
    if (nIDEvent == eTimerRest) {
        CPoint client = cursor;
        m_pHost->ScreenToClient(&client);
        // Only an exact match schedules the tip; a cursor that moved even one pixel leaves the tip
        // armed, and the next mouse move restarts the rest timer.
        if (client == m_ptHover) {
            m_pHost->SetTimer(eTimerShow, kShowDelay, NULL);
            m_bArmed = 0;
        }
    } else if (nIDEvent == eTimerShow) {
        if (window.PtInRect(cursor) && m_pTip != NULL) {
            // Screen position one pixel right of and 20 pixels below the cursor, with width 0, so
            // the tip sizes itself to its text.
            m_pTip->SetPos(cursor.x + 1, cursor.y + 20, 0, 0);
            m_pTip->ShowTip(m_strText, -1);
            m_pHost->SetTimer(eTimerHide, kShowTime, NULL);
        }
    } else {
        Hide();
        // The tip stays disarmed until Leave, so it shows only once per stay over the button.
        m_bArmed = 0;
    }
    return true;
}

void CHoverTip::Hide()
{
    if (m_pTip != NULL)
        m_pTip->HideTip();
    // KillTimer needs a live host window, so a destroyed host skips it.
    if (m_pHost != NULL && m_pHost->m_hWnd != NULL) {
        for (UINT_PTR id = eTimerRest; id <= eTimerHide; ++id)
            m_pHost->KillTimer(id);
    }
}

void CHoverTip::Leave()
{
    Hide();
    m_bArmed = 1;
}

void CHoverTip::WatchHover(UINT_PTR nTimer, int& bHot)
{
    if (CWnd::GetCapture() == m_pHost)
        return;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CRect window;
    m_pHost->GetWindowRect(&window);
    int bWasHot = bHot;
    bHot = window.PtInRect(cursor);
    if (bWasHot && !bHot) {
        m_pHost->KillTimer(nTimer);
        m_pHost->Invalidate(TRUE);
        Leave();
    }
}

bool CHoverTip::OnHostTimer(UINT_PTR nIDEvent, UINT_PTR nHoverTimer, int& bHot)
{
    if (nIDEvent != nHoverTimer)
        return OnTimer(nIDEvent);
    WatchHover(nHoverTimer, bHot);
    return true;
}
