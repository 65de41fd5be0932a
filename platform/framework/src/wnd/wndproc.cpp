// The framework's window procedure: finds the window's object and calls its
// WindowProc, and keeps every exception inside the procedure.
#include "wndstate.h"
#include <exception>

namespace {

// Carries a C++ exception that is not a framework exception to ProcessWndProcException.
class CForeignException : public CException {
public:
    explicit CForeignException(const char* pszText) : m_strText(pszText) {}
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const override
    {
        if (pnHelpContext != NULL) *pnHelpContext = 0;
        if (lpszError == NULL || nMaxError == 0) return FALSE;
        lstrcpyn(lpszError, m_strText, (int)nMaxError);
        return TRUE;
    }

private:
    CString m_strText;
};

LRESULT ReportToThread(CException* e, const MSG& msg)
{
    LRESULT lResult = 0;
    try {
        CWinThread* pThread = AfxGetThread();
        lResult = pThread != NULL ? pThread->ProcessWndProcException(e, &msg) : AfxReportWndProcException(e, &msg);
    } catch (CException* eInner) {
        eInner->Delete();
    } catch (...) {
    }
    e->Delete();
    return lResult;
}

LRESULT ReportForeign(const char* pszText, const MSG& msg)
{
    CException* e = NULL;
    try {
        e = new CForeignException(pszText);
    } catch (...) {
        return msg.message == WM_CREATE ? -1 : 0;
    }
    return ReportToThread(e, msg);
}

// A window still attached after WM_NCDESTROY (its handler skipped the base class):
// detach it and let it clean up.
void FinishNcDestroy(HWND hWnd)
{
    CWnd* pWnd = AfxWndHandleMap().LookupPermanent(hWnd);
    if (pWnd == NULL) return;
    pWnd->Detach();
    pWnd->PostNcDestroy();
}

} // namespace

LRESULT AfxProcessCurrentException(const MSG& msg)
{
    try {
        throw;
    } catch (CException* e) {
        return ReportToThread(e, msg);
    } catch (const std::exception& e) {
        return ReportForeign(e.what(), msg);
    } catch (...) {
        return ReportForeign("Unbekannter Fehler", msg);
    }
}

AfxWndThreadState& AfxGetWndThreadState()
{
    static thread_local AfxWndThreadState state = {MSG(), NULL, NULL, NULL, 0};
    AfxNoteWndThread();
    return state;
}

LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    AfxWndThreadState& state = AfxGetWndThreadState();
    MSG oldMsg = state.lastSentMsg;
    MSG msg = {};
    msg.hwnd = hWnd;
    msg.message = nMsg;
    msg.wParam = wParam;
    msg.lParam = lParam;
    state.lastSentMsg = msg;
    ++state.nWndProcDepth;

    LRESULT lResult = 0;
    try {
        lResult = pWnd->WindowProc(nMsg, wParam, lParam);
        if (nMsg == WM_NCDESTROY) FinishNcDestroy(hWnd);
    } catch (...) {
        lResult = AfxProcessCurrentException(msg);
    }
    --state.nWndProcDepth;
    state.lastSentMsg = oldMsg;
    return lResult;
}

int AFXAPI AfxGetWndProcDepth()
{
    return AfxGetWndThreadState().nWndProcDepth;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == NULL) return ::DefWindowProc(hWnd, message, wParam, lParam);
    return AfxCallWndProc(pWnd, hWnd, message, wParam, lParam);
}

WNDPROC AFXAPI AfxGetAfxWndProc()
{
    return &AfxWndProc;
}

const MSG* PASCAL CWnd::GetCurrentMessage()
{
    AfxWndThreadState& state = AfxGetWndThreadState();
    state.lastSentMsg.time = ::GetMessageTime();
    DWORD pos = ::GetMessagePos();
    state.lastSentMsg.pt.x = (short)LOWORD(pos);
    state.lastSentMsg.pt.y = (short)HIWORD(pos);
    return &state.lastSentMsg;
}

LRESULT CWnd::Default()
{
    const MSG& msg = AfxGetWndThreadState().lastSentMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}
