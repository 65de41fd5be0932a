#include "frames/dialogs/BaseProgressDlg.h"

IMPLEMENT_DYNAMIC(CBaseProgressDlg, CDialog3d)

BEGIN_MESSAGE_MAP(CBaseProgressDlg, CDialog3d)
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
bool IsMouseMessage(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= 0x20D) || message == WM_SETCURSOR;
}
} // namespace

CBaseProgressDlg::CBaseProgressDlg(CWnd* pParent)
    : CDialog3d(0, pParent), m_pOwner(pParent), m_dwStyle(0), m_nProgress(0), m_bCancelled(0), m_bModal(0),
      m_hWndFocus(NULL), m_nShowDelay(-1), m_nShowTime(-1), m_nAnimationInterval(200), m_nTimer(0), m_bEnded(0),
      m_bAbandoned(0), m_bDestroying(0), m_hWndDisabled(NULL), m_hWndPrevCapture(NULL)
{
}

// A caller that leaves its loop by an exception or an early return leaves no owner disabled:
// by the time the window goes, this class's WM_DESTROY handler is no longer reached.
CBaseProgressDlg::~CBaseProgressDlg()
{
    SetModal(0);
    if (m_bEnded)
        AfxCancelDeleteAtIdle(this);
}

CWnd* CBaseProgressDlg::Owner() const
{
    HWND owner = m_pOwner != NULL ? m_pOwner->GetSafeHwnd() : AfxGetMainWnd()->GetSafeHwnd();
    while (owner != NULL && (::GetWindowLongA(owner, GWL_STYLE) & WS_CHILD))
        owner = ::GetParent(owner);
    return owner != NULL ? CWnd::FromHandle(owner) : NULL;
}

void CBaseProgressDlg::SetTiming(int showDelay, int showTime, int animationInterval)
{
    m_nShowDelay = showDelay;
    m_nShowTime = showTime;
    m_nAnimationInterval = animationInterval;
}

void CBaseProgressDlg::StartTimer(int id, int elapse)
{
    m_nTimer = id;
    SetTimer(id, elapse);
}

void CBaseProgressDlg::ResetTiming()
{
    m_hWndFocus = ::GetFocus();
    if (m_nTimer != 0 && m_hWnd != NULL) KillTimer(m_nTimer);
    m_nTimer = 0;
    ResetProgress();
    if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->SetFocus();
    SetModal(1);
    if (m_nShowDelay > 0)
        StartTimer(TimerDelay, m_nShowDelay);
    else if (m_nShowTime > 0)
        StartTimer(TimerShowTime, m_nShowTime);
}

void CBaseProgressDlg::SetModal(int modal)
{
    if ((modal != 0) == (m_bModal != 0)) return;
    if (modal == 0) {
        LeaveModal();
        return;
    }
    CWnd* owner = Owner();
    if (owner != NULL) EnterModal(owner);
}

// Disables the owner only when it is enabled now: an owner that an outer dialog disabled is
// that dialog's to enable again.
void CBaseProgressDlg::EnterModal(CWnd* owner)
{
    m_bModal = 1;
    m_hWndDisabled = ::IsWindowEnabled(owner->m_hWnd) ? owner->m_hWnd : NULL;
    if (m_hWndDisabled != NULL) ::EnableWindow(m_hWndDisabled, FALSE);
    if (m_hWndFocus != NULL && m_hWndFocus != owner->m_hWnd && !::IsChild(owner->m_hWnd, m_hWndFocus))
        m_hWndFocus = NULL;
    if (m_hWnd == NULL) return;
    EnableWindow(TRUE);
    CWnd* cancel = (m_dwStyle & StyleCancel) ? GetDlgItem(IDCANCEL) : NULL;
    if (cancel != NULL)
        cancel->SetFocus();
    else
        ::SetFocus(NULL);
    // Only an outer waiting dialog gets the mouse back: any other window that held it (a drag
    // that a click started) lost it now for good and does not expect it unasked.
    HWND previous = ::GetCapture();
    CBaseProgressDlg* outer = dynamic_cast<CBaseProgressDlg*>(CWnd::FromHandlePermanent(previous));
    m_hWndPrevCapture = outer != NULL && outer != this && outer->m_bModal ? previous : NULL;
    SetCapture();
}

// Gives back what entering took: the owner's enabled state, the focus and the mouse (to an
// outer waiting dialog that held it).
void CBaseProgressDlg::LeaveModal()
{
    m_bModal = 0;
    if (m_hWndDisabled != NULL && ::IsWindow(m_hWndDisabled)) ::EnableWindow(m_hWndDisabled, TRUE);
    m_hWndDisabled = NULL;
    if (m_hWndFocus != NULL && ::IsWindow(m_hWndFocus)) ::SetFocus(m_hWndFocus);
    HWND previous = m_hWndPrevCapture;
    m_hWndPrevCapture = NULL;
    if (m_hWnd == NULL || ::GetCapture() != m_hWnd) return;
    ::ReleaseCapture();
    if (previous != NULL && previous != m_hWnd && ::IsWindow(previous)) ::SetCapture(previous);
}

void CBaseProgressDlg::ResetProgress()
{
    m_nProgress = 0;
}

void CBaseProgressDlg::IncrementProgress(int)
{
    m_nProgress++;
}

void CBaseProgressDlg::SetDlgStyle(DWORD style)
{
    m_dwStyle = style;
}

bool CBaseProgressDlg::ForwardToCancel(const MSG& msg)
{
    if (!m_bModal || !(m_dwStyle & StyleCancel) || !IsMouseMessage(msg.message)) return false;
    if (msg.hwnd != m_hWnd && !::IsChild(m_hWnd, msg.hwnd)) return false;
    HWND cancel = ::GetDlgItem(m_hWnd, IDCANCEL);
    // Mouse messages carry their point in the client coordinates of their window.
    POINT pt = msg.pt;
    if (msg.message != WM_SETCURSOR) {
        pt.x = (short)LOWORD(msg.lParam);
        pt.y = (short)HIWORD(msg.lParam);
        ::ClientToScreen(msg.hwnd, &pt);
    }
    RECT rc;
    if (cancel == NULL || !::GetWindowRect(cancel, &rc) || !::PtInRect(&rc, pt)) return false;
    MSG taken;
    ::PeekMessage(&taken, msg.hwnd, msg.message, msg.message, PM_REMOVE);
    ::ScreenToClient(cancel, &pt);
    LPARAM lParam = msg.message == WM_SETCURSOR ? msg.lParam : MAKELPARAM(pt.x, pt.y);
    if (msg.message == WM_LBUTTONDOWN) ::ReleaseCapture();
    ::SendMessage(cancel, msg.message, msg.wParam, lParam);
    if (msg.message == WM_LBUTTONUP && ::IsWindow(m_hWnd)) ::SetCapture(m_hWnd);
    return true;
}

int CBaseProgressDlg::IsCancelled()
{
    CWinThread* thread = AfxGetThread();
    MSG msg;
    while (!m_bEnded && ::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE)) {
        if (ForwardToCancel(msg)) continue;
        if (thread == NULL || !thread->PumpMessage()) {
            // The application ends: the outer loop sees the quit again, the caller stops.
            ::PostQuitMessage((int)msg.wParam);
            m_bAbandoned = 1;
            break;
        }
        RetakeCapture();
    }
    // The caller's loop ends when the dialog ended itself or went meanwhile.
    return m_bEnded || m_bAbandoned ? 1 : m_bCancelled;
}

// A press on Cancel hands the mouse to the button; released beside it, the button lets the
// mouse go and the windows under the dialog would take clicks again.
void CBaseProgressDlg::RetakeCapture()
{
    if (m_bModal && m_hWnd != NULL && ::GetCapture() == NULL) SetCapture();
}

BOOL CBaseProgressDlg::DestroyWindow()
{
    SetModal(0);
    m_bDestroying = 1;
    BOOL destroyed = CDialog3d::DestroyWindow();
    m_bDestroying = 0;
    return destroyed;
}

BOOL CBaseProgressDlg::OnInitDialog()
{
    CDialog3d::OnInitDialog();
    ResetTiming();
    return TRUE;
}

void CBaseProgressDlg::OnCancel()
{
    m_bCancelled = 1;
    if (m_bModal) SetCapture();
}

void CBaseProgressDlg::OnDestroy()
{
    // Destroyed by anyone but the caller (its owner closed): the operation is to stop.
    if (!m_bDestroying) m_bAbandoned = 1;
    SetModal(0);
    CDialog3d::OnDestroy();
}

void CBaseProgressDlg::OnTimer(UINT_PTR nIDEvent)
{
    KillTimer(nIDEvent);
    m_nTimer = 0;
    if (nIDEvent == TimerDelay) {
        ShowWindow(SW_SHOW);
        if (m_nShowTime > 0) StartTimer(TimerShowTime, m_nShowTime);
    } else if (nIDEvent == TimerShowTime) {
        ShowWindow(SW_HIDE);
        if (m_dwStyle & StyleSelfDelete) {
            // The caller may be pumping inside IsCancelled and call the object again when
            // that returns: the object goes when the thread is idle again.
            m_bEnded = 1;
            DestroyWindow();
            AfxDeleteAtIdle(this);
        }
    }
}
