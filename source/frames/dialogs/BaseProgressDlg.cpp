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
      m_hWndFocus(NULL), m_nShowDelay(-1), m_nShowTime(-1), m_nAnimationInterval(200), m_nTimer(0), m_bEnded(0)
{
}

CBaseProgressDlg::~CBaseProgressDlg()
{
    if (m_bEnded)
        AfxCancelDeleteAtIdle(this);
}

CWnd* CBaseProgressDlg::Owner() const
{
    return m_pOwner != NULL ? m_pOwner : AfxGetMainWnd();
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
    CWnd* owner = Owner();
    if (owner == NULL || (modal != 0) == (m_bModal != 0)) return;
    m_bModal = modal != 0;
    if (m_bModal) {
        owner->EnableWindow(FALSE);
        if (m_hWndFocus != NULL && m_hWndFocus != owner->m_hWnd && !::IsChild(owner->m_hWnd, m_hWndFocus))
            m_hWndFocus = NULL;
        if (m_hWnd == NULL) return;
        EnableWindow(TRUE);
        CWnd* cancel = (m_dwStyle & StyleCancel) ? GetDlgItem(IDCANCEL) : NULL;
        if (cancel != NULL)
            cancel->SetFocus();
        else
            ::SetFocus(NULL);
        SetCapture();
    } else {
        owner->EnableWindow(TRUE);
        if (m_hWndFocus != NULL && ::IsWindow(m_hWndFocus)) ::SetFocus(m_hWndFocus);
        if (m_hWnd != NULL && ::GetCapture() == m_hWnd) ::ReleaseCapture();
    }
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
            ::PostQuitMessage((int)msg.wParam);
            break;
        }
    }
    // The caller's loop ends when the dialog ended itself meanwhile.
    return m_bEnded ? 1 : m_bCancelled;
}

BOOL CBaseProgressDlg::DestroyWindow()
{
    SetModal(0);
    return CDialog3d::DestroyWindow();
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
