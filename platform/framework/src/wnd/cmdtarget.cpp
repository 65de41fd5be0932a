// CCmdTarget: command routing through the message-map chain.
#include "wnd/wnd.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

typedef void (CCmdTarget::*PfnCmd_v)();
typedef BOOL (CCmdTarget::*PfnCmd_b)();
typedef void (CCmdTarget::*PfnCmd_u)(UINT);
typedef BOOL (CCmdTarget::*PfnCmd_b_u)(UINT);
typedef void (CCmdTarget::*PfnCmdUI)(CCmdUI*);
typedef void (CCmdTarget::*PfnCmdUI_u)(CCmdUI*, UINT);
typedef void (CCmdTarget::*PfnNotify_v)(NMHDR*, LRESULT*);
typedef BOOL (CCmdTarget::*PfnNotify_b)(NMHDR*, LRESULT*);
typedef BOOL (CCmdTarget::*PfnNotify_u_b)(UINT, NMHDR*, LRESULT*);
typedef void (CCmdTarget::*PfnNotify_u_v)(UINT, NMHDR*, LRESULT*);

template <class F>
F AsCmdHandler(AFX_PMSG pfn)
{
    return reinterpret_cast<F>(pfn);
}

const AFX_MSGMAP_ENTRY g_cmdTargetEntries[] = {{0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0, NULL}};
const AFX_MSGMAP g_cmdTargetMap = {NULL, &g_cmdTargetEntries[0]};

} // namespace

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap()
{
    return &g_cmdTargetMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

CCmdTarget::CCmdTarget()
{
}

CCmdTarget::~CCmdTarget()
{
}

const AFX_MSGMAP_ENTRY* PASCAL CCmdTarget::FindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg, UINT nCode,
                                                            UINT nID)
{
    for (; lpEntry->nSig != AfxSig_end; ++lpEntry) {
        if (lpEntry->nMessage == nMsg && lpEntry->nCode == nCode && nID >= lpEntry->nID && nID <= lpEntry->nLastID)
            return lpEntry;
    }
    return NULL;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    UINT nMsg = WM_COMMAND;
    UINT nEntryCode = (UINT)nCode;
    if ((UINT)nCode != CN_UPDATE_COMMAND_UI) {
        nMsg = HIWORD(nCode) != 0 ? HIWORD(nCode) : WM_COMMAND;
        nEntryCode = LOWORD(nCode);
    }
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != NULL;
         pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : NULL) {
        const AFX_MSGMAP_ENTRY* pEntry = FindMessageEntry(pMap->lpEntries, nMsg, nEntryCode, nID);
        if (pEntry == NULL) continue;
        if (pHandlerInfo != NULL) {
            pHandlerInfo->pTarget = this;
            pHandlerInfo->pmf = pEntry->pfn;
            return TRUE;
        }
        return DispatchCmdMsg(this, nID, pEntry, pExtra);
    }
    return FALSE;
}

BOOL CCmdTarget::DispatchCmdMsg(CCmdTarget* pTarget, UINT nID, const AFX_MSGMAP_ENTRY* pEntry, void* pExtra)
{
    AFX_PMSG pfn = pEntry->pfn;
    AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(pExtra);
    switch (pEntry->nSig) {
    case AfxSigCmd_v:
        (pTarget->*AsCmdHandler<PfnCmd_v>(pfn))();
        return TRUE;
    case AfxSigCmd_b:
        return (pTarget->*AsCmdHandler<PfnCmd_b>(pfn))();
    case AfxSigCmd_RANGE:
        (pTarget->*AsCmdHandler<PfnCmd_u>(pfn))(nID);
        return TRUE;
    case AfxSigCmd_EX:
        return (pTarget->*AsCmdHandler<PfnCmd_b_u>(pfn))(nID);
    case AfxSigCmdUI: {
        CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
        pCmdUI->m_bContinueRouting = FALSE;
        (pTarget->*AsCmdHandler<PfnCmdUI>(pfn))(pCmdUI);
        return !pCmdUI->m_bContinueRouting;
    }
    case AfxSigCmdUI_RANGE: {
        CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
        pCmdUI->m_bContinueRouting = FALSE;
        (pTarget->*AsCmdHandler<PfnCmdUI_u>(pfn))(pCmdUI, nID);
        return !pCmdUI->m_bContinueRouting;
    }
    case AfxSigNotify_v:
        (pTarget->*AsCmdHandler<PfnNotify_v>(pfn))(pNotify->pNMHDR, pNotify->pResult);
        return TRUE;
    case AfxSigNotify_b:
        return (pTarget->*AsCmdHandler<PfnNotify_b>(pfn))(pNotify->pNMHDR, pNotify->pResult);
    case AfxSigNotify_EX:
        return (pTarget->*AsCmdHandler<PfnNotify_u_b>(pfn))(nID, pNotify->pNMHDR, pNotify->pResult);
    case AfxSigNotify_RANGE:
        (pTarget->*AsCmdHandler<PfnNotify_u_v>(pfn))(nID, pNotify->pNMHDR, pNotify->pResult);
        return TRUE;
    default:
        return FALSE;
    }
}

void CCmdTarget::BeginWaitCursor()
{
    if (CWinApp* pApp = AfxGetApp()) pApp->DoWaitCursor(1);
}

void CCmdTarget::EndWaitCursor()
{
    if (CWinApp* pApp = AfxGetApp()) pApp->DoWaitCursor(-1);
}

void CCmdTarget::RestoreWaitCursor()
{
    if (CWinApp* pApp = AfxGetApp()) pApp->DoWaitCursor(0);
}
