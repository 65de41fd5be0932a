// Keyboard pre-translation along the parent chain, the modal loop and data exchange.
#include "wndstate.h"

BOOL CWnd::PreTranslateMessage(MSG* pMsg)
{
    UNUSED(pMsg);
    return FALSE;
}

BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->PreTranslateMessage(pMsg)) return TRUE;
        if (hWnd == hWndStop) break;
    }
    return FALSE;
}

namespace {

// One message through the thread's pre-translation and dispatch; FALSE on WM_QUIT.
BOOL PumpOne(MSG& msg)
{
    CWinThread* pThread = AfxGetThread();
    if (pThread != NULL) {
        BOOL bResult = pThread->PumpMessage();
        msg = pThread->m_msgCur;
        return bResult;
    }
    if (!::GetMessage(&msg, NULL, 0, 0)) return FALSE;
    if (msg.message != WM_KICKIDLE && !CWnd::WalkPreTranslateTree(NULL, &msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    return TRUE;
}

BOOL IsIdle(MSG& msg)
{
    CWinThread* pThread = AfxGetThread();
    if (pThread != NULL) return pThread->IsIdleMessage(&msg);
    return msg.message != WM_PAINT && msg.message != 0x0118;
}

} // namespace

int CWnd::RunModalLoop(DWORD dwFlags)
{
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    BOOL bShowIdle = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    HWND hWndParent = ::GetParent(m_hWnd);
    HWND hWndSelf = m_hWnd;
    m_nFlags |= (WF_MODALLOOP | WF_CONTINUEMODAL);
    MSG msg = {};
    for (;;) {
        while (bIdle && !::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE)) {
            if (bShowIdle) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShowIdle = FALSE;
            }
            if (!(dwFlags & MLF_NOIDLEMSG) && hWndParent != NULL && lIdleCount == 0)
                ::SendMessage(hWndParent, WM_ENTERIDLE, MSGF_DIALOGBOX, (LPARAM)hWndSelf);
            if ((dwFlags & MLF_NOKICKIDLE) || !::SendMessage(hWndSelf, WM_KICKIDLE, MSGF_DIALOGBOX, lIdleCount++))
                bIdle = FALSE;
        }
        do {
            if (!PumpOne(msg)) {
                // WM_QUIT ends the loop; the outer loop must see it too.
                ::PostQuitMessage((int)msg.wParam);
                m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
                return -1;
            }
            if (bShowIdle && (msg.message == 0x0118 || msg.message == WM_SYSKEYDOWN)) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShowIdle = FALSE;
            }
            if (!ContinueModal()) {
                m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
                return m_nModalResult;
            }
            if (IsIdle(msg)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWnd::ContinueModal()
{
    return (m_nFlags & WF_CONTINUEMODAL) != 0;
}

void CWnd::EndModalLoop(int nResult)
{
    m_nModalResult = nResult;
    if (m_nFlags & WF_CONTINUEMODAL) {
        m_nFlags &= ~WF_CONTINUEMODAL;
        PostMessage(WM_NULL);
    }
}

namespace {

// Ignores the window's control notifications while it exchanges data with its controls.
class CNotifyLockout {
public:
    explicit CNotifyLockout(HWND hWnd) : m_hWndOld(AfxGetWndThreadState().hLockoutNotifyWindow)
    {
        AfxGetWndThreadState().hLockoutNotifyWindow = hWnd;
    }
    ~CNotifyLockout() { AfxGetWndThreadState().hLockoutNotifyWindow = m_hWndOld; }

    CNotifyLockout(const CNotifyLockout&) = delete;
    CNotifyLockout& operator=(const CNotifyLockout&) = delete;

private:
    HWND m_hWndOld;
};

} // namespace

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    CNotifyLockout lockout(m_hWnd);
    try {
        DoDataExchange(&dx);
        return !dx.m_bLoadingFailed;
    } catch (CException* e) {
        // A failed validation has told the user already.
        if (!e->IsKindOf(RUNTIME_CLASS(CUserException))) e->ReportError(MB_ICONSTOP);
        e->Delete();
    }
    return FALSE;
}

void CWnd::DoDataExchange(CDataExchange* pDX)
{
    UNUSED(pDX);
}
