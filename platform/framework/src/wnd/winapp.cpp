// CWinApp: the application object, its names, message boxes, wait cursor and resources.
#include "wndstate.h"
#include "frame/document.h"

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {

const UINT kIdsAppTitle = 0xE000; // string resource with the application's title

// Base name of the running program without its extension.
CString ExeBaseName()
{
    char szPath[MAX_PATH] = "";
    ::GetModuleFileName(NULL, szPath, MAX_PATH);
    CString strName(::PathFindFileName(szPath));
    int nDot = strName.ReverseFind('.');
    return nDot > 0 ? strName.Left(nDot) : strName;
}

} // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_pszAppName(NULL), m_pszRegistryKey(NULL), m_pszProfileName(NULL), m_pszExeName(NULL),
      m_pszHelpFilePath(NULL), m_hInstance(NULL), m_lpCmdLine(NULL), m_nCmdShow(SW_SHOWNORMAL), m_hDevMode(NULL),
      m_hDevNames(NULL), m_nWaitCursorCount(0), m_hcurWaitCursorRestore(NULL)
{
    if (lpszAppName != NULL) m_pszAppName = DupString(lpszAppName);
    SetDefaultNames();
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    pState->m_pCurrentWinApp = this;
    pState->m_lpszCurrentAppName = m_pszAppName;
}

CWinApp::~CWinApp()
{
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    if (pState->m_pCurrentWinApp == this) {
        pState->m_pCurrentWinApp = NULL;
        pState->m_lpszCurrentAppName = NULL;
    }
    while (!m_templateList.IsEmpty()) delete (CDocTemplate*)m_templateList.RemoveHead();
    if (m_hDevMode != NULL) ::GlobalFree(m_hDevMode);
    if (m_hDevNames != NULL) ::GlobalFree(m_hDevNames);
    free((void*)m_pszAppName);
    free((void*)m_pszRegistryKey);
    free((void*)m_pszProfileName);
    free((void*)m_pszExeName);
    free((void*)m_pszHelpFilePath);
}

void CWinApp::UpdatePrinterSelection(BOOL bForceDefaults)
{
    if (!bForceDefaults && m_hDevNames != NULL) return;
    PRINTDLG pd = {};
    pd.lStructSize = sizeof(pd);
    pd.Flags = PD_RETURNDEFAULT;
    if (!::PrintDlg(&pd)) return;
    if (m_hDevMode != NULL) ::GlobalFree(m_hDevMode);
    if (m_hDevNames != NULL) ::GlobalFree(m_hDevNames);
    m_hDevMode = pd.hDevMode;
    m_hDevNames = pd.hDevNames;
}

LPTSTR CWinApp::DupString(LPCTSTR lpsz)
{
    return lpsz != NULL ? _tcsdup(lpsz) : NULL;
}

void CWinApp::ReplaceString(LPCTSTR& member, LPCTSTR lpszNew)
{
    LPTSTR pNew = DupString(lpszNew);
    free((void*)member);
    member = pNew;
}

// Program name, title (string 0xE000 of the program, else the program name), INI file
// "<program>.INI" (a bare name: the Windows directory) and help file "<program>.HLP".
void CWinApp::SetDefaultNames()
{
    CString strExe = ExeBaseName();
    m_pszExeName = DupString(strExe);
    if (m_pszAppName == NULL) {
        char szTitle[256] = "";
        if (::LoadString(::GetModuleHandle(NULL), kIdsAppTitle, szTitle, (int)sizeof(szTitle)) > 0)
            m_pszAppName = DupString(szTitle);
        else
            m_pszAppName = DupString(strExe);
    }
    m_pszProfileName = DupString(strExe + ".INI");
    char szPath[MAX_PATH] = "";
    ::GetModuleFileName(NULL, szPath, MAX_PATH);
    ::PathRenameExtension(szPath, ".HLP");
    m_pszHelpFilePath = DupString(szPath);
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return (int)m_msgCur.wParam;
}

int CWinApp::Run()
{
    // Without a main window nothing could end the loop.
    if (m_pMainWnd == NULL) ::PostQuitMessage(0);
    return CWinThread::Run();
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    return CWinThread::OnIdle(lCount);
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    return CWinThread::PreTranslateMessage(pMsg);
}

LRESULT CWinApp::ProcessWndProcException(CException* e, const MSG* pMsg)
{
    return AfxReportWndProcException(e, pMsg);
}

LRESULT AfxReportWndProcException(CException* e, const MSG* pMsg)
{
    if (pMsg->message == WM_CREATE) return -1;
    if (pMsg->message == WM_PAINT) {
        ::ValidateRect(pMsg->hwnd, NULL);
        return 0;
    }
    LRESULT lResult = 0;
    if (pMsg->message == WM_COMMAND) lResult = TRUE; // the command counts as handled
    if (!e->IsKindOf(RUNTIME_CLASS(CUserException))) e->ReportError(MB_ICONSTOP);
    return lResult;
}

int AfxShowMessageBox(LPCTSTR lpszPrompt, UINT nType, LPCTSTR lpszCaption)
{
    HWND hWndTop = NULL;
    HWND hWnd = CWnd::GetSafeOwner_(NULL, &hWndTop);
    // The owner itself stays enabled so that it gets the focus back afterwards.
    if (hWnd != hWndTop) ::EnableWindow(hWnd, TRUE);
    if ((nType & MB_ICONMASK) == 0) {
        switch (nType & MB_TYPEMASK) {
        case MB_OK:
        case MB_OKCANCEL: nType |= MB_ICONEXCLAMATION; break;
        case MB_YESNO:
        case MB_YESNOCANCEL: nType |= MB_ICONQUESTION; break;
        default: break;
        }
    }
    int nResult = ::MessageBox(hWnd, lpszPrompt, lpszCaption, nType);
    if (hWndTop != NULL) ::EnableWindow(hWndTop, TRUE);
    return nResult;
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt)
{
    UNUSED(nIDPrompt);
    EnableModeless(FALSE);
    int nResult = AfxShowMessageBox(lpszPrompt, nType, m_pszAppName);
    EnableModeless(TRUE);
    return nResult;
}

void CWinApp::EnableModeless(BOOL bEnable)
{
    DoEnableModeless(bEnable);
}

void CWinApp::DoEnableModeless(BOOL bEnable)
{
    UNUSED(bEnable);
}

void CWinApp::DoWaitCursor(int nCode)
{
    m_nWaitCursorCount += nCode;
    if (m_nWaitCursorCount > 0) {
        HCURSOR hcurPrev = ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
        if (nCode > 0 && m_nWaitCursorCount == 1) m_hcurWaitCursorRestore = hcurPrev;
    } else {
        m_nWaitCursorCount = 0;
        ::SetCursor(m_hcurWaitCursorRestore);
    }
}

HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const
{
    return ::LoadIcon(AfxFindResourceHandle(lpszResourceName, RT_GROUP_ICON), lpszResourceName);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return LoadIcon(MAKEINTRESOURCE(nIDResource));
}

HICON CWinApp::LoadStandardIcon(LPCTSTR lpszIconName) const
{
    return ::LoadIcon(NULL, lpszIconName);
}

HCURSOR CWinApp::LoadCursor(LPCTSTR lpszResourceName) const
{
    return ::LoadCursor(AfxFindResourceHandle(lpszResourceName, RT_GROUP_CURSOR), lpszResourceName);
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const
{
    return LoadCursor(MAKEINTRESOURCE(nIDResource));
}

HCURSOR CWinApp::LoadStandardCursor(LPCTSTR lpszCursorName) const
{
    return ::LoadCursor(NULL, lpszCursorName);
}

// ---- message boxes and the wait cursor of the framework ------------------------------

int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL) return pApp->DoMessageBox(lpszText, nType, nIDHelp);
    return AfxShowMessageBox(lpszText, nType, AfxGetAppName());
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString strPrompt;
    strPrompt.LoadString(nIDPrompt);
    if (nIDHelp == (UINT)-1) nIDHelp = nIDPrompt;
    return AfxMessageBox(strPrompt, nType, nIDHelp);
}

CWaitCursor::CWaitCursor()
{
    if (CWinApp* pApp = AfxGetApp()) pApp->DoWaitCursor(1);
}

CWaitCursor::~CWaitCursor()
{
    if (CWinApp* pApp = AfxGetApp()) pApp->DoWaitCursor(-1);
}

void CWaitCursor::Restore()
{
    if (CWinApp* pApp = AfxGetApp()) pApp->DoWaitCursor(0);
}
