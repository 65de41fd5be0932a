// CFileDialog and CColorDialog.
#include "ctrlsupport.h"

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)
IMPLEMENT_DYNAMIC(CColorDialog, CDialog)

namespace {

// Detaches a dialog object whose window the system destroyed without our procedure seeing it.
void ForgetWindow(CWnd* pWnd)
{
    if (pWnd->m_hWnd != NULL) pWnd->Detach();
}

CString AfterLast(const CString& text, char separator)
{
    int pos = text.ReverseFind(separator);
    return pos < 0 ? text : text.Mid(pos + 1);
}

} // namespace

CFileDialog::CFileDialog(
    BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags, LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog)
{
    m_pParentWnd = pParentWnd;
    memset(&m_ofn, 0, sizeof(m_ofn));
    m_szFileName[0] = '\0';
    m_szFileTitle[0] = '\0';
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = _countof(m_szFileName);
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = _countof(m_szFileTitle);
    m_ofn.lpstrDefExt = lpszDefExt;
    m_ofn.Flags = dwFlags | OFN_ENABLEHOOK | OFN_EXPLORER;
    m_ofn.lpfnHook = &CFileDialog::HookProc;
    m_ofn.lCustData = (LPARAM)this;
    if (lpszFileName != NULL) lstrcpyn(m_szFileName, lpszFileName, _countof(m_szFileName));
    if (lpszFilter != NULL) {
        // "a|b|c|d||" becomes "a\0b\0c\0d\0\0" in place.
        m_strFilter = lpszFilter;
        LPTSTR filter = m_strFilter.GetBuffer(0);
        for (LPTSTR p = filter; *p != '\0'; ++p)
            if (*p == '|') *p = '\0';
        m_ofn.lpstrFilter = filter;
    }
}

CFileDialog::~CFileDialog() {}

INT_PTR CFileDialog::DoModal()
{
    m_ofn.hwndOwner = CWnd::GetSafeOwner_(m_pParentWnd->GetSafeHwnd(), NULL);
    BOOL chosen = m_bOpenFileDialog ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn);
    ForgetWindow(this);
    return chosen ? IDOK : IDCANCEL;
}

UINT_PTR CALLBACK CFileDialog::HookProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam)
{
    static const UINT fileOkMessage = ::RegisterWindowMessage(FILEOKSTRING);
    if (message == WM_INITDIALOG) return AttachCommonDialog((CFileDialog*)((OPENFILENAME*)lParam)->lCustData, hWnd);
    if (message != WM_NOTIFY && message != fileOkMessage) return 0;
    try {
        CFileDialog* pDialog = DYNAMIC_DOWNCAST(CFileDialog, CWnd::FromHandlePermanent(hWnd));
        if (pDialog == NULL) return 0;
        if (message == fileOkMessage) return pDialog->OnFileNameOK();
        return pDialog->OnExplorerNotify((const OFNOTIFY*)lParam);
    } catch (CException* e) {
        e->Delete();
    } catch (...) {}
    return 0;
}

// A rejected name (OnFileNameOK returning TRUE) keeps the dialog open: the hook
// answers nonzero with the dialog result set as well.
BOOL CFileDialog::OnExplorerNotify(const OFNOTIFY* pNotify)
{
    switch (pNotify->hdr.code) {
    case CDN_INITDONE:
        OnInitDone();
        return TRUE;
    case CDN_SELCHANGE:
        OnFileNameChange();
        return TRUE;
    case CDN_FOLDERCHANGE:
        OnFolderChange();
        return TRUE;
    case CDN_TYPECHANGE:
        OnTypeChange();
        return TRUE;
    case CDN_FILEOK: {
        BOOL reject = OnFileNameOK();
        ::SetWindowLongPtr(m_hWnd, DWLP_MSGRESULT, reject);
        return reject;
    }
    default:
        return FALSE;
    }
}

CString CFileDialog::QueryRunningDialog(UINT message) const
{
    char text[_MAX_PATH] = "";
    ::SendMessage(::GetParent(m_hWnd), message, _countof(text), (LPARAM)text);
    return CString(text);
}

CString CFileDialog::GetPathName() const
{
    if ((m_ofn.Flags & OFN_EXPLORER) && m_hWnd != NULL) return QueryRunningDialog(CDM_GETFILEPATH);
    return CString(m_ofn.lpstrFile);
}

CString CFileDialog::GetFileName() const
{
    if ((m_ofn.Flags & OFN_EXPLORER) && m_hWnd != NULL) return QueryRunningDialog(CDM_GETSPEC);
    return AfterLast(CString(m_ofn.lpstrFile), '\\');
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFolderPath() const
{
    return m_hWnd != NULL ? QueryRunningDialog(CDM_GETFOLDERPATH) : CString();
}

void CFileDialog::SetControlText(int nID, LPCSTR lpsz)
{
    ::SendMessage(::GetParent(m_hWnd), CDM_SETCONTROLTEXT, nID, (LPARAM)lpsz);
}

void CFileDialog::HideControl(int nID) { ::SendMessage(::GetParent(m_hWnd), CDM_HIDECONTROL, nID, 0); }

void CFileDialog::OnInitDone() {}
void CFileDialog::OnFileNameChange() {}
void CFileDialog::OnFolderChange() {}
void CFileDialog::OnTypeChange() {}
BOOL CFileDialog::OnFileNameOK() { return FALSE; }
void CFileDialog::OnOK() { Default(); }
void CFileDialog::OnCancel() { Default(); }

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd)
{
    m_pParentWnd = pParentWnd;
    memset(&m_cc, 0, sizeof(m_cc));
    m_cc.lStructSize = sizeof(m_cc);
    m_cc.rgbResult = clrInit;
    m_cc.lpCustColors = GetSavedCustomColors();
    m_cc.Flags = dwFlags | CC_RGBINIT | CC_ENABLEHOOK;
    m_cc.lpfnHook = &CColorDialog::HookProc;
    m_cc.lCustData = (LPARAM)this;
}

CColorDialog::~CColorDialog() {}

COLORREF* PASCAL CColorDialog::GetSavedCustomColors()
{
    static COLORREF custom[16] = { RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255) };
    return custom;
}

INT_PTR CColorDialog::DoModal()
{
    m_cc.hwndOwner = CWnd::GetSafeOwner_(m_pParentWnd->GetSafeHwnd(), NULL);
    BOOL chosen = ::ChooseColor(&m_cc);
    ForgetWindow(this);
    return chosen ? IDOK : IDCANCEL;
}

UINT_PTR CALLBACK CColorDialog::HookProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG) return 0;
    return AttachCommonDialog((CColorDialog*)((CHOOSECOLOR*)lParam)->lCustData, hWnd);
}

void CColorDialog::SetCurrentColor(COLORREF clr)
{
    static const UINT setRgbMessage = ::RegisterWindowMessage(SETRGBSTRING);
    SendMessage(setRgbMessage, 0, (LPARAM)clr);
}

void CColorDialog::OnOK() { Default(); }
void CColorDialog::OnCancel() { Default(); }
