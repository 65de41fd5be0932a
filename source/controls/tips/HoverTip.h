#pragma once
// CHoverTip: the delayed tool tip of a button. The host window forwards its mouse moves and
// timers; a tip is scheduled when the mouse rests (timer 3, 166 ms), confirmed (timer 4,
// 333 ms) and hidden again after five seconds (timer 5). One tip per stay over the button:
// the tip is disarmed once scheduled and re-armed when the mouse leaves.
#include "framework.h"
#include "qvtool_export.h"

class CTipWnd;

class QVTOOL_API CHoverTip {
public:
    enum { eTimerRest = 3, eTimerShow = 4, eTimerHide = 5 };

    CHoverTip();
    ~CHoverTip();

    // Creates the tip window for pHost (system tip colours, single-line text); false when the
    // tip cannot be made, and the button then works without tips.
    bool Create(CWnd* pHost);
    void Destroy();
    bool Exists() const { return m_pTip != NULL; }
    CTipWnd* GetTipWnd() const { return m_pTip; }

    void SetText(const char* pszText) { m_strText = pszText; }
    const CString& GetText() const { return m_strText; }
    int IsArmed() const { return m_bArmed; }
    void SetArmed(int bArmed) { m_bArmed = bArmed; }

    // A mouse move at point (client coordinates); bEnabled: whether tips may show at all.
    void OnMouseMove(CPoint point, int bEnabled);
    // Timers 3 to 5; false for other ids.
    bool OnTimer(UINT_PTR nIDEvent);
    // Hides the tip and stops timers 3 to 5.
    void Hide();
    // The mouse left the button: hide and re-arm.
    void Leave();
    // The hover watch (timer nTimer of the host): nothing while the host has the capture;
    // otherwise hot = the cursor is over the host, and on leaving the timer stops, the host
    // repaints and the tip is hidden and re-armed.
    void WatchHover(UINT_PTR nTimer, int& bHot);
    // A timer of the host: the hover watch nHoverTimer or timers 3 to 5; false for others.
    bool OnHostTimer(UINT_PTR nIDEvent, UINT_PTR nHoverTimer, int& bHot);
    bool IsVisible() const;

private:
    CWnd* m_pHost;
    CTipWnd* m_pTip;
    CString m_strText;
    int m_bArmed;
    CPoint m_ptHover;

    CHoverTip(const CHoverTip&) = delete;
    CHoverTip& operator=(const CHoverTip&) = delete;
};
