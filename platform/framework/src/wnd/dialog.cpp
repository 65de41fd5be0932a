// CDialog: templates, modeless and modal creation with the framework's modal loop.
#include "wndstate.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {
// A modal dialog that OnInitDialog neither showed nor moved opens centred on its owner, as users
// expect; one that placed itself, a child, and a modeless dialog beside an enabled owner keep
// their place.
void CenterIfUnplaced(CDialog* pDlg, const RECT& rcBefore, DWORD dwStyleBefore)
{
    if ((dwStyleBefore | pDlg->GetStyle()) & (WS_VISIBLE | WS_CHILD)) return;
    RECT rc;
    pDlg->GetWindowRect(&rc);
    if (rc.left != rcBefore.left || rc.top != rcBefore.top) return;
    HWND hWndOwner = ::GetWindow(pDlg->m_hWnd, GW_OWNER);
    if (hWndOwner != NULL && ::IsWindowEnabled(hWndOwner)) return;
    pDlg->CenterWindow();
}
}

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    UNUSED(wParam);
    if (message != WM_INITDIALOG) return FALSE;
    CDialog* pDlg = DYNAMIC_DOWNCAST(CDialog, CWnd::FromHandlePermanent(hWnd));
    if (pDlg == NULL) return TRUE;
    try {
        RECT rcBefore;
        ::GetWindowRect(hWnd, &rcBefore);
        DWORD dwStyleBefore = pDlg->GetStyle();
        if (pDlg->m_lpDialogInit != NULL)
            pDlg->ExecuteDlgInit(pDlg->m_lpDialogInit);
        else if (pDlg->m_lpszTemplateName != NULL)
            pDlg->ExecuteDlgInit(pDlg->m_lpszTemplateName);
        BOOL bResult = pDlg->OnInitDialog();
        CenterIfUnplaced(pDlg, rcBefore, dwStyleBefore);
        return bResult;
    } catch (...) {
        MSG msg = {};
        msg.hwnd = hWnd;
        msg.message = message;
        msg.wParam = wParam;
        msg.lParam = lParam;
        AfxProcessCurrentException(msg);
    }
    return FALSE;
}

CDialog::CDialog()
{
    CommonConstruct(NULL);
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    CommonConstruct(pParentWnd);
    m_lpszTemplateName = lpszTemplateName;
    if (IS_INTRESOURCE(lpszTemplateName)) m_nIDHelp = LOWORD((UINT_PTR)lpszTemplateName);
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
{
    CommonConstruct(pParentWnd);
    m_lpszTemplateName = MAKEINTRESOURCE(nIDTemplate);
    m_nIDHelp = nIDTemplate;
}

void CDialog::CommonConstruct(CWnd* pParentWnd)
{
    m_lpszTemplateName = NULL;
    m_nIDHelp = 0;
    m_hDialogTemplate = NULL;
    m_lpDialogTemplate = NULL;
    m_lpDialogInit = NULL;
    m_pParentWnd = pParentWnd;
    m_hWndTop = NULL;
}

CDialog::~CDialog()
{
}

LPCDLGTEMPLATE CDialog::LockTemplate(HINSTANCE* phInst, HGLOBAL* phResource)
{
    *phInst = AfxGetResourceHandle();
    *phResource = NULL;
    if (m_lpszTemplateName != NULL) {
        *phInst = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
        HRSRC hResource = ::FindResource(*phInst, m_lpszTemplateName, RT_DIALOG);
        HGLOBAL hTemplate = hResource != NULL ? ::LoadResource(*phInst, hResource) : NULL;
        return hTemplate != NULL ? static_cast<LPCDLGTEMPLATE>(::LockResource(hTemplate)) : NULL;
    }
    if (m_hDialogTemplate != NULL) {
        *phResource = m_hDialogTemplate;
        return static_cast<LPCDLGTEMPLATE>(::GlobalLock(m_hDialogTemplate));
    }
    return m_lpDialogTemplate;
}

BOOL CDialog::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst)
{
    if (lpDialogTemplate == NULL) return FALSE;
    if (hInst == NULL) hInst = AfxGetResourceHandle();
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParam(hInst, lpDialogTemplate, pParentWnd->GetSafeHwnd(), &AfxDlgProc, 0);
    if (!AfxUnhookWindowCreate()) PostNcDestroy();
    return hWnd != NULL;
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    m_lpszTemplateName = lpszTemplateName;
    if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0) m_nIDHelp = LOWORD((UINT_PTR)lpszTemplateName);
    m_pParentWnd = pParentWnd;
    HINSTANCE hInst = NULL;
    HGLOBAL hResource = NULL;
    // The template first: it tells the module whose instance creates the controls.
    LPCDLGTEMPLATE lpTemplate = LockTemplate(&hInst, &hResource);
    return CreateDlgIndirect(lpTemplate, pParentWnd, hInst);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit)
{
    m_lpDialogInit = lpDialogInit;
    m_pParentWnd = pParentWnd;
    return CreateDlgIndirect(lpDialogTemplate, pParentWnd, NULL);
}

BOOL CDialog::CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd)
{
    LPCDLGTEMPLATE lpTemplate = static_cast<LPCDLGTEMPLATE>(::GlobalLock(hDialogTemplate));
    BOOL bResult = CreateIndirect(lpTemplate, pParentWnd);
    ::GlobalUnlock(hDialogTemplate);
    return bResult;
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit)
{
    m_lpDialogTemplate = lpDialogTemplate;
    m_lpDialogInit = lpDialogInit;
    m_pParentWnd = pParentWnd;
    return lpDialogTemplate != NULL;
}

BOOL CDialog::InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd)
{
    m_hDialogTemplate = hDialogTemplate;
    m_pParentWnd = pParentWnd;
    return hDialogTemplate != NULL;
}

HWND CDialog::PreModal()
{
    return CWnd::GetSafeOwner_(m_pParentWnd->GetSafeHwnd(), &m_hWndTop);
}

INT_PTR CDialog::DoModal()
{
    HINSTANCE hInst = NULL;
    HGLOBAL hResource = NULL;
    LPCDLGTEMPLATE lpTemplate = LockTemplate(&hInst, &hResource);
    if (lpTemplate == NULL) return -1;

    HWND hWndParent = PreModal();
    BOOL bEnableParent = FALSE;
    if (hWndParent != NULL && hWndParent != ::GetDesktopWindow() && ::IsWindowEnabled(hWndParent)) {
        ::EnableWindow(hWndParent, FALSE);
        bEnableParent = TRUE;
    }
    m_nModalResult = -1;
    m_nFlags |= WF_CONTINUEMODAL;
    try {
        if (CreateDlgIndirect(lpTemplate, CWnd::FromHandle(hWndParent), hInst) && (m_nFlags & WF_CONTINUEMODAL)) {
            DWORD dwFlags = MLF_SHOWONIDLE;
            if (GetStyle() & DS_NOIDLEMSG) dwFlags |= MLF_NOIDLEMSG;
            RunModalLoop(dwFlags);
        }
    } catch (CException* e) {
        e->Delete();
        m_nModalResult = -1;
    } catch (...) {
        // Leave no disabled owner and no dialog behind for the caller's handler.
        PostModal(hWndParent, bEnableParent, hResource);
        throw;
    }
    PostModal(hWndParent, bEnableParent, hResource);
    return m_nModalResult;
}

void CDialog::PostModal(HWND hWndParent, BOOL bEnableParent, HGLOBAL hResource)
{
    m_nFlags &= ~WF_CONTINUEMODAL;
    if (m_hWnd != NULL)
        SetWindowPos(NULL, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    if (bEnableParent) ::EnableWindow(hWndParent, TRUE);
    if (hWndParent != NULL && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(hWndParent);
    DestroyWindow();
    if (::IsWindow(m_hWndTop)) ::EnableWindow(m_hWndTop, TRUE);
    m_hWndTop = NULL;
    if (hResource != NULL) ::GlobalUnlock(hResource);
}

void CDialog::EndDialog(int nResult)
{
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) EndModalLoop(nResult);
    ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::ExecuteDlgInit(LPCTSTR lpszResourceName)
{
    const LPCTSTR kDlgInit = MAKEINTRESOURCE(240);
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, kDlgInit);
    HRSRC hResource = ::FindResource(hInst, lpszResourceName, kDlgInit);
    if (hResource == NULL) return TRUE;
    HGLOBAL hData = ::LoadResource(hInst, hResource);
    return hData != NULL ? ExecuteDlgInit(::LockResource(hData)) : FALSE;
}

BOOL CDialog::ExecuteDlgInit(LPVOID lpResource)
{
    const WORD kWin16ListAdd = 0x0401, kWin16ComboAdd = 0x0403, kComboAdd = 0x1234;
    const BYTE* p = static_cast<const BYTE*>(lpResource);
    if (p == NULL) return TRUE;
    for (;;) {
        WORD nIDC, nMsg;
        DWORD dwLen;
        memcpy(&nIDC, p, sizeof nIDC);
        if (nIDC == 0) return TRUE;
        memcpy(&nMsg, p + 2, sizeof nMsg);
        memcpy(&dwLen, p + 4, sizeof dwLen);
        const char* text = reinterpret_cast<const char*>(p + 8);
        UINT message = 0;
        if (nMsg == kWin16ListAdd || nMsg == LB_ADDSTRING) message = LB_ADDSTRING;
        else if (nMsg == kWin16ComboAdd || nMsg == CB_ADDSTRING || nMsg == kComboAdd) message = CB_ADDSTRING;
        if (message != 0 && ::SendDlgItemMessageA(m_hWnd, nIDC, message, 0, (LPARAM)text) < 0) return FALSE;
        p += 8 + dwLen;
    }
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    // Only keyboard and mouse input goes through the dialog manager.
    BOOL bKey = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
    BOOL bMouse = pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST;
    if (!bKey && !bMouse) return FALSE;
    return ::IsDialogMessage(m_hWnd, pMsg);
}

void CDialog::NextDlgCtrl() const
{
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0);
}

void CDialog::PrevDlgCtrl() const
{
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, (WPARAM)pWndCtrl->GetSafeHwnd(), 1L);
}

void CDialog::MapDialogRect(LPRECT lpRect) const
{
    ::MapDialogRect(m_hWnd, lpRect);
}

void CDialog::SetDefID(UINT nID)
{
    ::SendMessage(m_hWnd, DM_SETDEFID, nID, 0);
}

DWORD CDialog::GetDefID() const
{
    return (DWORD)::SendMessage(m_hWnd, DM_GETDEFID, 0, 0);
}
