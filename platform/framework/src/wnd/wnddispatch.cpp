// CWnd message dispatch: the message-map lookup, the signature switch, command and
// notification routing, and reflection of child notifications.
#include "wndstate.h"

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_COMPAREITEM()
    ON_WM_DELETEITEM()
    ON_WM_CTLCOLOR()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

namespace {

typedef LRESULT (CWnd::*Pfn_l_w_l)(WPARAM, LPARAM);
typedef int (CWnd::*Pfn_i_s)(LPCREATESTRUCT);
typedef void (CWnd::*Pfn_v_v)();
typedef UINT (CWnd::*Pfn_u_v)();
typedef LRESULT (CWnd::*Pfn_l_v)();
typedef BOOL (CWnd::*Pfn_b_b)(BOOL);
typedef BOOL (CWnd::*Pfn_b_D)(CDC*);
typedef void (CWnd::*Pfn_v_b_NCCALC)(BOOL, NCCALCSIZE_PARAMS*);
typedef LRESULT (CWnd::*Pfn_l_p)(CPoint);
typedef void (CWnd::*Pfn_v_u_p)(UINT, CPoint);
typedef void (CWnd::*Pfn_v_u_ii)(UINT, int, int);
typedef void (CWnd::*Pfn_v_u_pr)(UINT, LPRECT);
typedef void (CWnd::*Pfn_v_ii)(int, int);
typedef void (CWnd::*Pfn_v_up)(UINT_PTR);
typedef void (CWnd::*Pfn_v_W)(CWnd*);
typedef void (CWnd::*Pfn_v_uuu)(UINT, UINT, UINT);
typedef BOOL (CWnd::*Pfn_b_u_s_p)(UINT, short, CPoint);
typedef int (CWnd::*Pfn_i_W_uu)(CWnd*, UINT, UINT);
typedef HBRUSH (CWnd::*Pfn_h_D_W_u)(CDC*, CWnd*, UINT);
typedef void (CWnd::*Pfn_v_i_p)(int, void*);
typedef int (CWnd::*Pfn_i_i_p)(int, void*);
typedef void (CWnd::*Pfn_v_b_u)(BOOL, UINT);
typedef void (CWnd::*Pfn_v_b)(BOOL);
typedef void (CWnd::*Pfn_v_u_W_b)(UINT, CWnd*, BOOL);
typedef void (CWnd::*Pfn_v_ptr)(void*);
typedef void (CWnd::*Pfn_v_uu_W)(UINT, UINT, CWnd*);
typedef void (CWnd::*Pfn_v_W_p)(CWnd*, CPoint);
typedef void (CWnd::*Pfn_v_u_u_M)(UINT, UINT, HMENU);
typedef LRESULT (CWnd::*Pfn_l_u_u_M)(UINT, UINT, CMenu*);
typedef void (CWnd::*Pfn_v_M)(CMenu*);
typedef void (CWnd::*Pfn_v_M_u_b)(CMenu*, UINT, BOOL);
typedef void (CWnd::*Pfn_v_u_l)(UINT, LPARAM);
typedef void (CWnd::*Pfn_v_u_sz)(UINT, LPCTSTR);
typedef HBRUSH (CWnd::*Pfn_h_D_u)(CDC*, UINT);

template <class F>
F AsWndHandler(AFX_PMSG pfn)
{
    return reinterpret_cast<F>(static_cast<AFX_PMSGW>(pfn));
}

CPoint PointOf(LPARAM lParam)
{
    return CPoint((short)LOWORD(lParam), (short)HIWORD(lParam));
}

// A scroll bar control handles its own scroll message when its object maps it.
BOOL ReflectScroll(CScrollBar* pScrollBar)
{
    CWnd* pBar = reinterpret_cast<CWnd*>(pScrollBar);
    return pBar != NULL && CWnd::ReflectLastMsg(pBar->m_hWnd);
}

BOOL IsCtlColor(UINT message)
{
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

// Hands a message about a child to the child's own object.
BOOL SendChildNotify(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    CWnd* pChild = CWnd::FromHandlePermanent(hWndChild);
    return pChild != NULL && pChild->OnChildNotify(message, wParam, lParam, pResult);
}

// Asks the update handler of a command whether it is enabled; enabled without one.
class CEnableProbe : public CCmdUI {
public:
    BOOL m_bEnabled = TRUE;
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
};

BOOL IsCommandEnabled(CCmdTarget* pTarget, UINT nID)
{
    CEnableProbe probe;
    probe.m_nID = nID;
    pTarget->OnCmdMsg(nID, (int)CN_UPDATE_COMMAND_UI, &probe, NULL);
    return probe.m_bEnabled;
}

} // namespace

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult)) lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC* ppfnSuper = GetSuperWndProcAddr();
    if (*ppfnSuper != NULL) return ::CallWindowProc(*ppfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

const AFX_MSGMAP_ENTRY* CWnd::FindWndEntry(const AFX_MSGMAP* pMap, UINT message)
{
    for (; pMap != NULL; pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : NULL) {
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->nSig != AfxSig_end; ++pEntry) {
            if (pEntry->pnRegisteredMessage != NULL) {
                if (message >= 0xC000 && *pEntry->pnRegisteredMessage == message) return pEntry;
            } else if (pEntry->nMessage == message && pEntry->nCode == 0 && pEntry->nID == 0) {
                return pEntry;
            }
        }
    }
    return NULL;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;
    BOOL bHandled = FALSE;
    if (message == WM_COMMAND) {
        bHandled = OnCommand(wParam, lParam);
        lResult = 1;
    } else if (message == WM_NOTIFY) {
        const NMHDR* pNMHDR = reinterpret_cast<const NMHDR*>(lParam);
        bHandled = pNMHDR != NULL && pNMHDR->hwndFrom != NULL && OnNotify(wParam, lParam, &lResult);
    } else {
        const AFX_MSGMAP_ENTRY* pEntry = FindWndEntry(GetMessageMap(), IsCtlColor(message) ? WM_CTLCOLOR : message);
        bHandled = pEntry != NULL && DispatchWndMsg(pEntry, message, wParam, lParam, &lResult);
    }
    if (bHandled && pResult != NULL) *pResult = lResult;
    return bHandled;
}

BOOL CWnd::DispatchWndMsg(const AFX_MSGMAP_ENTRY* pEntry, UINT message, WPARAM wParam, LPARAM lParam,
                          LRESULT* pResult)
{
    AFX_PMSG pfn = pEntry->pfn;
    LRESULT& r = *pResult;
    switch (pEntry->nSig) {
    case AfxSig_l_w_l: r = (this->*AsWndHandler<Pfn_l_w_l>(pfn))(wParam, lParam); break;
    case AfxSig_i_s: r = (this->*AsWndHandler<Pfn_i_s>(pfn))(reinterpret_cast<LPCREATESTRUCT>(lParam)); break;
    case AfxSig_v_v: (this->*AsWndHandler<Pfn_v_v>(pfn))(); break;
    case AfxSig_u_v: r = (this->*AsWndHandler<Pfn_u_v>(pfn))(); break;
    case AfxSig_l_v: r = (this->*AsWndHandler<Pfn_l_v>(pfn))(); break;
    case AfxSig_b_b: r = (this->*AsWndHandler<Pfn_b_b>(pfn))((BOOL)wParam); break;
    case AfxSig_b_D: r = (this->*AsWndHandler<Pfn_b_D>(pfn))(CDC::FromHandle((HDC)wParam)); break;
    case AfxSig_v_b_NCCALC:
        (this->*AsWndHandler<Pfn_v_b_NCCALC>(pfn))((BOOL)wParam, reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
        break;
    case AfxSig_l_p: r = (this->*AsWndHandler<Pfn_l_p>(pfn))(PointOf(lParam)); break;
    case AfxSig_v_u_p: (this->*AsWndHandler<Pfn_v_u_p>(pfn))((UINT)wParam, PointOf(lParam)); break;
    case AfxSig_v_u_ii: (this->*AsWndHandler<Pfn_v_u_ii>(pfn))((UINT)wParam, LOWORD(lParam), HIWORD(lParam)); break;
    case AfxSig_v_u_pr: (this->*AsWndHandler<Pfn_v_u_pr>(pfn))((UINT)wParam, reinterpret_cast<LPRECT>(lParam)); break;
    case AfxSig_v_ii: (this->*AsWndHandler<Pfn_v_ii>(pfn))((short)LOWORD(lParam), (short)HIWORD(lParam)); break;
    case AfxSig_v_up: (this->*AsWndHandler<Pfn_v_up>(pfn))((UINT_PTR)wParam); break;
    case AfxSig_v_W: (this->*AsWndHandler<Pfn_v_W>(pfn))(FromHandle((HWND)wParam)); break;
    case AfxSig_v_W2: (this->*AsWndHandler<Pfn_v_W>(pfn))(FromHandle((HWND)lParam)); break;
    case AfxSig_v_uuu: (this->*AsWndHandler<Pfn_v_uuu>(pfn))((UINT)wParam, LOWORD(lParam), HIWORD(lParam)); break;
    case AfxSig_b_u_s_p:
        r = (this->*AsWndHandler<Pfn_b_u_s_p>(pfn))(LOWORD(wParam), (short)HIWORD(wParam), PointOf(lParam));
        break;
    case AfxSig_i_W_uu:
    case AfxSig_b_W_uu:
        r = (this->*AsWndHandler<Pfn_i_W_uu>(pfn))(FromHandle((HWND)wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_h_D_W_u:
        r = (LRESULT)(this->*AsWndHandler<Pfn_h_D_W_u>(pfn))(CDC::FromHandle((HDC)wParam), FromHandle((HWND)lParam),
                                                  message - WM_CTLCOLORMSGBOX);
        break;
    case AfxSig_v_i_DRAW:
    case AfxSig_v_i_MEASURE:
    case AfxSig_v_i_STYLE:
    case AfxSig_v_i_DELETE: (this->*AsWndHandler<Pfn_v_i_p>(pfn))((int)wParam, reinterpret_cast<void*>(lParam)); break;
    case AfxSig_i_i_COMPARE: r = (this->*AsWndHandler<Pfn_i_i_p>(pfn))((int)wParam, reinterpret_cast<void*>(lParam)); break;
    case AfxSig_v_b_u: (this->*AsWndHandler<Pfn_v_b_u>(pfn))((BOOL)wParam, (UINT)lParam); break;
    case AfxSig_v_b: (this->*AsWndHandler<Pfn_v_b>(pfn))((BOOL)wParam); break;
    case AfxSig_v_u_W_b:
        (this->*AsWndHandler<Pfn_v_u_W_b>(pfn))(LOWORD(wParam), FromHandle((HWND)lParam), (BOOL)HIWORD(wParam));
        break;
    case AfxSig_v_POS:
    case AfxSig_v_DRAW:
    case AfxSig_v_MEASURE: (this->*AsWndHandler<Pfn_v_ptr>(pfn))(reinterpret_cast<void*>(lParam)); break;
    case AfxSig_v_uu_W: (this->*AsWndHandler<Pfn_v_uu_W>(pfn))(LOWORD(wParam), HIWORD(wParam), FromHandle((HWND)lParam)); break;
    case AfxSig_v_W_p: (this->*AsWndHandler<Pfn_v_W_p>(pfn))(FromHandle((HWND)wParam), PointOf(lParam)); break;
    case AfxSig_v_u_u_M: (this->*AsWndHandler<Pfn_v_u_u_M>(pfn))(LOWORD(wParam), HIWORD(wParam), (HMENU)lParam); break;
    case AfxSig_l_u_u_M:
        r = (this->*AsWndHandler<Pfn_l_u_u_M>(pfn))(LOWORD(wParam), HIWORD(wParam), AfxMenuFromHandle((HMENU)lParam));
        break;
    case AfxSig_v_M: (this->*AsWndHandler<Pfn_v_M>(pfn))(AfxMenuFromHandle((HMENU)wParam)); break;
    case AfxSig_v_M_u_b:
        (this->*AsWndHandler<Pfn_v_M_u_b>(pfn))(AfxMenuFromHandle((HMENU)wParam), LOWORD(lParam), (BOOL)HIWORD(lParam));
        break;
    case AfxSig_v_u_l: (this->*AsWndHandler<Pfn_v_u_l>(pfn))((UINT)wParam, lParam); break;
    case AfxSig_v_u_sz: (this->*AsWndHandler<Pfn_v_u_sz>(pfn))((UINT)wParam, reinterpret_cast<LPCTSTR>(lParam)); break;
    case AfxSig_h_D_u: {
        // Reflected colour request: a NULL brush leaves the message to the parent.
        const AFX_CTLCOLOR* pCtl = reinterpret_cast<const AFX_CTLCOLOR*>(lParam);
        r = (LRESULT)(this->*AsWndHandler<Pfn_h_D_u>(pfn))(CDC::FromHandle(pCtl->hDC), pCtl->nCtlType);
        return r != 0;
    }
    default:
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = (HWND)lParam;
    int nCode = HIWORD(wParam);
    if (hWndCtrl == NULL) {
        // Menu or accelerator: a command that its update handler disables is not run.
        if (nID == 0) return FALSE;
        if (!IsCommandEnabled(this, nID)) return TRUE;
        nCode = CN_COMMAND;
    } else {
        if (AfxGetWndThreadState().hLockoutNotifyWindow == m_hWnd) return TRUE; // during UpdateData
        if (SendChildNotify(hWndCtrl, WM_COMMAND, wParam, lParam, NULL)) return TRUE;
        if (nID == 0) return FALSE;
    }
    return OnCmdMsg(nID, MAKELONG(nCode, WM_COMMAND), NULL, NULL);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    if (AfxGetWndThreadState().hLockoutNotifyWindow == m_hWnd) return TRUE; // during UpdateData
    if (SendChildNotify(pNMHDR->hwndFrom, WM_NOTIFY, wParam, lParam, pResult)) return TRUE;
    AFX_NOTIFY notify;
    notify.pResult = pResult;
    notify.pNMHDR = pNMHDR;
    return OnCmdMsg((UINT)pNMHDR->idFrom, MAKELONG(pNMHDR->code, WM_NOTIFY), &notify, NULL);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_PARENTNOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
        return CWnd::OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    case WM_COMMAND:
        if (!CCmdTarget::OnCmdMsg(0, MAKELONG(HIWORD(wParam), WM_REFLECT_BASE + WM_COMMAND), NULL, NULL))
            return FALSE;
        if (pResult != NULL) *pResult = 1;
        return TRUE;
    case WM_NOTIFY: {
        AFX_NOTIFY notify;
        LRESULT lDummy = 0;
        notify.pResult = pResult != NULL ? pResult : &lDummy;
        notify.pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        return CCmdTarget::OnCmdMsg(0, MAKELONG(notify.pNMHDR->code, WM_REFLECT_BASE + WM_NOTIFY), &notify, NULL);
    }
    default:
        break;
    }
    if (!IsCtlColor(message)) return FALSE;
    AFX_CTLCOLOR ctl;
    ctl.hWnd = m_hWnd;
    ctl.hDC = (HDC)wParam;
    ctl.nCtlType = message - WM_CTLCOLORMSGBOX;
    return CWnd::OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, 0, (LPARAM)&ctl, pResult);
}

BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    const MSG& msg = AfxGetWndThreadState().lastSentMsg;
    return SendChildNotify(hWndChild, msg.message, msg.wParam, msg.lParam, pResult);
}

HBRUSH CWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    UNUSED(pDC);
    UNUSED(nCtlColor);
    LRESULT lResult = 0;
    if (pWnd != NULL && ReflectLastMsg(pWnd->m_hWnd, &lResult)) return (HBRUSH)lResult;
    return (HBRUSH)Default();
}

void CWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    UNUSED(nSBCode);
    UNUSED(nPos);
    if (!ReflectScroll(pScrollBar)) Default();
}

void CWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    UNUSED(nSBCode);
    UNUSED(nPos);
    if (!ReflectScroll(pScrollBar)) Default();
}
