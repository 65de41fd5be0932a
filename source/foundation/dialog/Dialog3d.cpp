// The base dialog of the tools library.
#include "foundation/dialog/Dialog3d.h"
#include "foundation/app/QVAPPBAS.h"

#include <stdio.h>

namespace {

const char kPositionSection[] = "Dialoge";
const UINT kSaveQuestion = 11195;
const int kHelpButton = 57670;
const LONG kSmallFontWeight = 100;

// Static styles that colour the text.
const DWORD kDarkBlueBits = 0x2000200;
const DWORD kRedBits = 0x4000400;
const COLORREF kDarkBlue = 0x7F0000;
const COLORREF kRed = 0x0000FF;

CQVAppBase* AppBase()
{
    CWinApp* app = AfxGetApp();
    return app ? DYNAMIC_DOWNCAST(CQVAppBase, app) : NULL;
}

// The nearest ancestor that is a frame window.
CWnd* FrameAncestor(CWnd* wnd)
{
    for (CWnd* parent = wnd->GetParent(); parent != NULL; parent = parent->GetParent()) {
        if (parent->IsFrameWnd())
            return parent;
    }
    return NULL;
}

bool HasHelpFile()
{
    CWinApp* app = AfxGetApp();
    const char* path = app ? app->m_pszHelpFilePath : NULL;
    return path != NULL && *path != '\0' && ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

IMPLEMENT_DYNAMIC(CDialog3d, CDialog)

BEGIN_MESSAGE_MAP(CDialog3d, CDialog)
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
    ON_WM_NCPAINT()
    ON_WM_NCACTIVATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPalette* CDialog3d::ms_pPalette = NULL;
int CDialog3d::ms_fFetchedPalette = 0;
long CDialog3d::ms_lModalDlgCnt = 0;
int CDialog3d::ms_bUseSmallFont = 0;

CDialog3d::CDialog3d(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), m_bRememberPosition(0), m_bTrackChanges(0), m_bModified(0)
{
}

CDialog3d::~CDialog3d()
{
    m_smallFont.DeleteObject();
}

INT_PTR CDialog3d::DoModal()
{
    ms_lModalDlgCnt++;
    INT_PTR result = CDialog::DoModal();
    if (ms_lModalDlgCnt > 0)
        ms_lModalDlgCnt--;
    return result;
}

BOOL CDialog3d::OnInitDialog()
{
    CreateSmallFont();
    CDialog::OnInitDialog();
    if (!RestorePosition())
        CenterWindow(FrameAncestor(this));
    if (!HasHelpFile())
        DisableHelpWithoutHelpFile();
    SetControlFonts();
    return TRUE;
}

void CDialog3d::CreateSmallFont()
{
    HFONT dialogFont = (HFONT)::SendMessageA(m_hWnd, WM_GETFONT, 0, 0);
    if (dialogFont == NULL)
        dialogFont = (HFONT)::GetStockObject(SYSTEM_FONT);
    LOGFONT logFont;
    if (dialogFont == NULL || ::GetObjectA(dialogFont, sizeof(logFont), &logFont) != sizeof(logFont))
        return;
    logFont.lfWeight = kSmallFontWeight;
    m_smallFont.DeleteObject();
    m_smallFont.CreateFontIndirect(&logFont);
}

int CDialog3d::TemplateId() const
{
    return IS_INTRESOURCE(m_lpszTemplateName) ? (int)(UINT_PTR)m_lpszTemplateName : 0;
}

CString CDialog3d::PositionEntry() const
{
    CString entry;
    entry.Format("%lX", (unsigned long)TemplateId());
    return entry;
}

bool CDialog3d::RestorePosition()
{
    CQVAppBase* app = AppBase();
    if (!m_bRememberPosition || TemplateId() <= 0 || app == NULL)
        return false;
    CString text = app->GetProfileStringA(kPositionSection, PositionEntry(), NULL, QV_STORE_DEFAULT);
    int left, top, right, bottom;
    if (sscanf(text, "%d, %d, %d, %d", &left, &top, &right, &bottom) != 4)
        return false;
    // A rectangle without width or height would hide the dialog.
    if (left < 0 || top < 0 || right > ::GetSystemMetrics(SM_CXSCREEN) ||
        bottom > ::GetSystemMetrics(SM_CYSCREEN) || right <= left || bottom <= top)
        return false;
    SetWindowPos(NULL, left, top, right - left, bottom - top, SWP_NOREDRAW | SWP_NOZORDER);
    return true;
}

void CDialog3d::StorePosition()
{
    CQVAppBase* app = AppBase();
    if (!m_bRememberPosition || TemplateId() <= 0 || app == NULL)
        return;
    WINDOWPLACEMENT placement;
    memset(&placement, 0, sizeof(placement));
    placement.length = sizeof(placement);
    if (!GetWindowPlacement(&placement))
        return;
    const RECT& r = placement.rcNormalPosition;
    char value[80];
    snprintf(value, sizeof(value), "%d, %d, %d, %d,", (int)r.left, (int)r.top, (int)r.right, (int)r.bottom);
    app->WriteProfileStringA(kPositionSection, PositionEntry(), value, QV_STORE_DEFAULT);
}

void CDialog3d::DisableHelpWithoutHelpFile()
{
    HWND help = ::GetDlgItem(m_hWnd, kHelpButton);
    if (help == NULL)
        return;
    ::ShowWindow(help, SW_SHOW);
    ::EnableWindow(help, FALSE);
}

void CDialog3d::SetControlFonts()
{
    CFont* font = m_fonts.GetQVFont(QVTools::eQvFont8);
    if (font == NULL || font->GetSafeHandle() == NULL)
        return;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT))
        ::SendMessageA(child, WM_SETFONT, (WPARAM)font->GetSafeHandle(), TRUE);
}

void CDialog3d::OnDestroy()
{
    StorePosition();
    CDialog::OnDestroy();
    m_smallFont.DeleteObject();
}

void CDialog3d::RealizeHostPalette(CDC* pDC)
{
    CWinApp* app = AfxGetApp();
    if (!ms_fFetchedPalette && app != NULL && app->m_pMainWnd->GetSafeHwnd() != NULL) {
        ms_pPalette = reinterpret_cast<CPalette*>(app->m_pMainWnd->SendMessage(UWM_HOST_PALETTE, 1, 0));
        ms_fFetchedPalette = 1;
    }
    if (ms_pPalette == NULL || pDC == NULL || pDC->GetSafeHdc() == NULL)
        return;
    HPALETTE palette = (HPALETTE)ms_pPalette->GetSafeHandle();
    bool selected = ::GetCurrentObject(pDC->GetSafeHdc(), OBJ_PAL) == palette;
    ::SelectPalette(pDC->GetSafeHdc(), palette, FALSE);
    if (!selected)
        ::RealizePalette(pDC->GetSafeHdc());
}

BOOL CDialog3d::OnEraseBkgnd(CDC* pDC)
{
    RealizeHostPalette(pDC);
    return CDialog::OnEraseBkgnd(pDC);
}

HBRUSH CDialog3d::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (pDC == NULL || pWnd == NULL)
        return NULL;
    RealizeHostPalette(pDC);
    HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (nCtlColor != CTLCOLOR_STATIC)
        return brush;
    DWORD style = pWnd->GetStyle();
    HFONT small = (HFONT)m_smallFont.GetSafeHandle();
    if ((style & SS_NOTIFY) && small != NULL && (HFONT)pWnd->SendMessage(WM_GETFONT) != small)
        pWnd->SendMessage(WM_SETFONT, (WPARAM)small, TRUE);
    if (style & kDarkBlueBits)
        pDC->SetTextColor(kDarkBlue);
    else if (style & kRedBits)
        pDC->SetTextColor(kRed);
    return brush;
}

void CDialog3d::OnNcPaint()
{
    m_bTrackChanges = 1;
    CDialog::OnNcPaint();
}

bool CDialog3d::IsUserChange(WPARAM wParam) const
{
    UINT code = HIWORD(wParam);
    UINT id = LOWORD(wParam);
    return (code == 0 && (id == 0 || id > 2)) || code == 1 || code == EN_CHANGE;
}

LRESULT CDialog3d::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && m_bTrackChanges == 1 && IsUserChange(wParam))
        SetModified(1);
    return CDialog::WindowProc(message, wParam, lParam);
}

void CDialog3d::SetModified(int modified)
{
    m_bModified = modified;
}

void CDialog3d::DlgCleanUp()
{
}

void CDialog3d::OnSpeichern()
{
    CDialog::OnOK();
}

void CDialog3d::DlgCancel(int ask)
{
    int answer = IDNO;
    if (ask)
        answer = AfxMessageBox(kSaveQuestion, MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3);
    if (answer == IDYES) {
        OnSpeichern();
    } else if (answer == IDNO) {
        DlgCleanUp();
        EndDialog(IDCANCEL);
    }
}
