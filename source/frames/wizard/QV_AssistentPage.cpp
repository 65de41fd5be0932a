// A page of the wizard sheet: creation, the page protocol's defaults, keyboard and colours.
#include "QV_AssistentPage.h"
#include "QV_AssistentSheet.h"
#include "DialogTemplateInfo.h"
#include "WizardWindows.h"
#include "foundation/dialog/Dialog3d.h"

IMPLEMENT_DYNAMIC(CQV_AssistentPage, CDialog)

BEGIN_MESSAGE_MAP(CQV_AssistentPage, CDialog)
    ON_COMMAND(IDOK, OnOK)
    ON_MESSAGE(UWM_PROCESS_TAB, OnProcessTabMessage)
    ON_WM_NCCREATE()
    ON_WM_CREATE()
    ON_WM_NCPAINT()
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CPalette* CQV_AssistentPage::ms_pPalette = NULL;
// The flag is set before the host is asked, so the host is asked only once per process even when
// it answers NULL.
int CQV_AssistentPage::ms_fFetchedPalette = 0;

using namespace WizardWindows;

namespace {

// Offers the message to the message-filter hooks with the dialog-box code. True means a hook took
// it, and the caller then leaves it alone.
bool MessageFilterTakes(MSG* pMsg)
{
    return ::CallMsgFilterA(pMsg, MSGF_DIALOGBOX) != FALSE;
}

} // namespace

CQV_AssistentPage::CQV_AssistentPage(UINT templateId, CWnd* parent, UINT captionId) : CDialog(templateId, parent)
{
    CommonConstruct(captionId);
}

CQV_AssistentPage::CQV_AssistentPage(const char* templateName, CWnd* parent, UINT captionId)
    : CDialog(templateName, parent)
{
    CommonConstruct(captionId);
}

void CQV_AssistentPage::CommonConstruct(UINT captionId)
{
    // A page starts in wizard mode with no sheet. InsertPage later sets the sheet and copies the
    // sheet's mode, so a page not yet added has no sheet to talk to.
    m_nMode = CQV_AssistentSheet::eWizardMode;
    m_pSheet = NULL;
    m_bDisabled = 0;
    m_bKeyFlag = 0;
    m_bModified = 0;
    m_hWndDefButton = NULL;
    m_bShown = 0;
    m_bHadCaption = 0;
    LoadCaption(captionId);
}

CQV_AssistentPage::~CQV_AssistentPage()
{
}

// A nonzero captionId whose string loads wins. Otherwise the caption is read from the page's own
// dialog template, which is found by m_lpszTemplateName (for the numeric constructor, the id as an
// integer resource).
void CQV_AssistentPage::LoadCaption(UINT captionId)
{
    if (captionId != 0 && m_strCaption.LoadString(captionId))
        return;
    DialogTemplateInfo info;
    if (ReadDialogTemplate(GetDlgTemplateHandle(), info))
        m_strCaption = info.caption;
}

LPCDLGTEMPLATE CQV_AssistentPage::GetDlgTemplateHandle(HINSTANCE* phInst)
{
    return FindDialogTemplate(m_lpszTemplateName, phInst);
}

// The page's creation is a step of the change that shows it: a jump from its OnInitDialog is the
// page's own.
int CQV_AssistentPage::CreatePage(int show)
{
    // A page window exists only as a child of its sheet, so a page that is not yet added creates
    // nothing and reports failure.
    if (m_pSheet == NULL)
        return 0;
    // Create sends WM_INITDIALOG and the other creation messages synchronously. Inside this scope,
    // a jump from those handlers counts as the running change's own rather than as a message
    // handled meanwhile.
    PageChangeGuard::OwnMessages creating(m_pSheet->m_pageChange);
    if (!Create(m_lpszTemplateName, m_pSheet))
        return 0;
    // SW_SHOWNA shows the page without activating it, so activation and focus stay where the sheet
    // keeps them.
    if (show && !IsWindowVisible())
        ShowWindow(SW_SHOWNA);
    return 1;
}

int CQV_AssistentPage::OnSetActive(int show)
{
    // An existing window already counts as activated, so only the first activation creates the
    // page; a derived page adds its own work on top.
    if (m_hWnd != NULL)
        return 1;
    return CreatePage(show);
}

int CQV_AssistentPage::OnKillActive(int nextPage)
{
    UNUSED(nextPage);
    return OnKillActive();
}

int CQV_AssistentPage::OnKillActive()
{
    // UpdateData(TRUE) runs the page's data exchange and validation, and a failure refuses the
    // change. A page that was never created has nothing to validate and always lets go.
    if (m_hWnd != NULL && !UpdateData(TRUE))
        return 0;
    return 1;
}

// The close asks the page as a page change does: a jump the page makes from its check is its
// answer (nothing is applied), and a sheet ended meanwhile applies nothing.
void CQV_AssistentPage::OnProcessClose()
{
    // With a sheet, LeavePage asks the page in the sheet's way, with -1 standing for close or
    // apply. Without one, the page's check is called directly. OnOK runs only when the page
    // agrees.
    if (m_pSheet != NULL ? m_pSheet->LeavePage(this, -1) : OnKillActive(-1))
        OnOK();
}

void CQV_AssistentPage::InitPage(int reason)
{
    UNUSED(reason);
    if (m_pSheet == NULL || m_pSheet->m_hWnd == NULL)
        return;
    // The help button belongs to the sheet, not the page. Each page's InitPage shows it and
    // enables it only when the host has a help handler.
    HWND help = ::GetDlgItem(m_pSheet->m_hWnd, IDC_QV_HELP);
    if (help != NULL) {
        ::ShowWindow(help, SW_SHOWNA);
        ::EnableWindow(help, m_pSheet->IsHelpEnabled());
    }
}

void CQV_AssistentPage::OnProcessLastControl()
{
    if (m_pSheet == NULL)
        return;
    // In wizard mode, Return on the last control moves the focus to Forward rather than pressing
    // anything. In tab mode the focus goes to the sheet's next tab item after the page window,
    // such as a sheet button.
    if (m_nMode == CQV_AssistentSheet::eWizardMode) {
        CWnd* forward = m_pSheet->GetDlgItem(IDC_QV_FORWARD);
        if (forward != NULL)
            m_pSheet->GotoDlgCtrl(forward);
        return;
    }
    HWND next = ::GetNextDlgTabItem(m_pSheet->m_hWnd, m_hWnd, FALSE);
    if (next != NULL)
        ::SetFocus(next);
}

void CQV_AssistentPage::OnOK()
{
    // Only the modified flag is cleared here. Default passes the current message on to the default
    // procedure instead of CDialog's OnOK, which would end the page as a dialog of its own.
    m_bModified = 0;
    Default();
}

void CQV_AssistentPage::OnCancel()
{
    m_bModified = 0;
    Default();
}

void CQV_AssistentPage::OkToClose()
{
    if (m_pSheet != NULL)
        m_pSheet->OkToClose(1);
}

void CQV_AssistentPage::EndDialog(int result)
{
    // Posted rather than sent, so the sheet ends only after the current handler has returned. The
    // page itself never ends its sheet directly.
    if (m_pSheet != NULL && m_pSheet->m_hWnd != NULL)
        m_pSheet->PostMessage(WM_COMMAND, (WPARAM)result, 0);
}

BOOL CQV_AssistentPage::ModifyStyle(HWND hWnd, DWORD remove, DWORD add, UINT flags)
{
    DWORD style = ::GetWindowLongA(hWnd, GWL_STYLE);
    DWORD newStyle = (style & ~remove) | add;
    // When the bits are already as asked, nothing is written and the result is FALSE. Nonzero
    // flags (such as SWP_FRAMECHANGED) let the frame be recalculated after the change.
    if (style == newStyle)
        return FALSE;
    ::SetWindowLongA(hWnd, GWL_STYLE, newStyle);
    if (flags != 0)
        ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

BOOL CQV_AssistentPage::OnNcCreate(LPCREATESTRUCT lpCreateStruct)
{
    // WS_CAPTION is two bits (border and dialog frame), so both must be set for the page to count
    // as having had a title bar. The page loses that bar and becomes a group and tab stop in the
    // sheet's tab order.
    m_bHadCaption = (lpCreateStruct->style & WS_CAPTION) == WS_CAPTION;
    ModifyStyle(m_hWnd, WS_CAPTION, WS_GROUP | WS_TABSTOP, 0);
    return CDialog::OnNcCreate(lpCreateStruct);
}

int CQV_AssistentPage::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The template's size counted a title bar that the page does not have.
    if (m_bHadCaption) {
        CRect rect;
        GetWindowRect(&rect);
        // Example: a window 300 pixels high with a 19-pixel caption metric gives 300 - 19 + 1 =
        // 282.
        int height = rect.Height() - ::GetSystemMetrics(SM_CYCAPTION) + 1;
        SetWindowPos(NULL, 0, 0, rect.Width(), height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return 0;
}

BOOL CQV_AssistentPage::OnInitDialog()
{
    BOOL result = CDialog::OnInitDialog();
    // Each child gets the sheet's 8-point font. A NULL handle keeps the template's font. FALSE
    // skips a redraw, since the page is not yet painted.
    CFont* font = m_pSheet != NULL ? m_pSheet->GetQVFont(QVTools::eQvFont8) : NULL;
    if (font != NULL && font->GetSafeHandle() != NULL)
        for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT))
            ::SendMessageA(child, WM_SETFONT, (WPARAM)font->GetSafeHandle(), FALSE);
    return result;
}

void CQV_AssistentPage::OnNcPaint()
{
    // Commands are counted as edits only after the first non-client paint. Commands sent while the
    // page is created and initialised therefore do not mark it modified.
    m_bShown = 1;
    CDialog::OnNcPaint();
}

void CQV_AssistentPage::OnPaint()
{
    CPaintDC dc(this);
    SendPaletteRequest(dc.GetSafeHdc());
}

HBRUSH CQV_AssistentPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The host's main window is asked once for its palette. Every page's controls then draw with
    // that palette selected and realised.
    if (!ms_fFetchedPalette) {
        ms_fFetchedPalette = 1;
        CWinApp* app = AfxGetApp();
        if (app != NULL && app->m_pMainWnd != NULL && app->m_pMainWnd->GetSafeHwnd() != NULL)
            ms_pPalette = reinterpret_cast<CPalette*>(app->m_pMainWnd->SendMessage(UWM_HOST_PALETTE, 1, 0));
    }
    if (ms_pPalette != NULL) {
        pDC->SelectPalette(ms_pPalette, FALSE);
        pDC->RealizePalette();
    }
    HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (nCtlColor == CTLCOLOR_STATIC && pWnd != NULL) {
        DWORD style = pWnd->GetStyle();
        if (!(style & 0x2)) {
            if (style & (0x200 | 0x2000000))
                pDC->SetTextColor(0x7F0000);
            else if (style & (0x400 | 0x4000000))
                pDC->SetTextColor(0x0000FF);
        }
    }
    return brush;
}

LRESULT CQV_AssistentPage::OnProcessTabMessage(WPARAM wParam, LPARAM lParam)
{
    UNUSED(lParam);
    // wParam carries a pointer to the key message itself; 0 leaves nothing to process.
    if (wParam != 0)
        ProcessTab(reinterpret_cast<MSG*>(wParam));
    return 0;
}

bool CQV_AssistentPage::FocusWantsAllKeys(MSG* pMsg) const
{
    HWND focus = ::GetFocus();
    // WM_GETDLGCODE gets the message so that the control can decide for this very key.
    return focus != NULL && (::SendMessageA(focus, WM_GETDLGCODE, 0, (LPARAM)pMsg) & DLGC_WANTALLKEYS) != 0;
}

bool CQV_AssistentPage::CommandIsChange(WPARAM wParam) const
{
    UINT code = HIWORD(wParam), id = LOWORD(wParam);
    // Code 0 is a button click or a menu command (but not OK or Cancel), code 1 is a selection
    // change or an accelerator, and EN_CHANGE is typing in an edit. Each of these counts as an
    // edit of the page.
    return (code == 0 && id != IDOK && id != IDCANCEL) || code == 1 || code == EN_CHANGE;
}

LRESULT CQV_AssistentPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && m_bShown && CommandIsChange(wParam)) {
        SetModified(1);
        // A page rarely carries its own Apply button; then the sheet's is meant.
        HWND apply = ::GetDlgItem(m_hWnd, IDC_QV_APPLY);
        if (apply == NULL && m_pSheet != NULL && m_pSheet->m_hWnd != NULL)
            apply = ::GetDlgItem(m_pSheet->m_hWnd, IDC_QV_APPLY);
        if (apply != NULL)
            ::EnableWindow(apply, TRUE);
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

int CQV_AssistentPage::ProcessTab(MSG* pMsg)
{
    // Ctrl+Tab is left to the sheet, which uses it to switch tabs.
    if (::GetKeyState(VK_CONTROL) < 0)
        return 0;
    HWND focus = ::GetFocus();
    if (focus == NULL || !::IsChild(m_hWnd, focus))
        return 0;
    LRESULT code = ::SendMessageA(focus, WM_GETDLGCODE, 0, (LPARAM)pMsg);
    // A control that wants Tab or all keys keeps them, unless SetKeyFlag told the page to step
    // past it anyway.
    if ((code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) && !m_bKeyFlag)
        return 0;
    bool back = ::GetKeyState(VK_SHIFT) < 0;
    bool isReturn = pMsg->wParam == VK_RETURN;
    HWND from = focus;
    HWND parent = ::GetParent(focus);
    // When the focus sits inside a combo box's edit or a spinner, the step starts from that
    // compound control. Otherwise it would only move among the control's own inner children.
    if (parent != m_hWnd && (HasClass(parent, "combobox") || HasClass(parent, "comboboxex32") || HasClass(parent, "spinner")))
        from = parent;
    // Through the window procedure, as the button's click: see CQV_AssistentSheet::PreTranslateMessage.
    if (isReturn && HasClass(focus, "button") && !(code & DLGC_RADIOBUTTON)) {
        // A nonzero result means a handler took the click, and the key is used up.
        if (SendMessage(WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(focus), BN_CLICKED), 0) != 0)
            return 1;
    }
    // Siblings are walked in window order, backwards for Shift. Walking past the first or last
    // control hands the focus to the sheet's own controls: GotoNextControl gets 1 for backwards.
    for (HWND step = ::GetWindow(from, back ? GW_HWNDPREV : GW_HWNDNEXT);; step = ::GetWindow(step, back ? GW_HWNDPREV : GW_HWNDNEXT)) {
        if (step == NULL) {
            if (m_pSheet != NULL)
                m_pSheet->GotoNextControl(back ? 1 : 0);
            return 1;
        }
        if (IsTabStop(step)) {
            // The key counts as handled even when OnReturn vetoes the move or a filter hook takes
            // the message; only the focus change is skipped then.
            if (OnReturn() == 1 && !MessageFilterTakes(pMsg))
                ::SetFocus(step);
            return 1;
        }
    }
}

BOOL CQV_AssistentPage::PreTranslateMessage(MSG* pMsg)
{
    HWND oldFocus = ::GetFocus();
    BOOL handled = FALSE;
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_TAB || pMsg->wParam == VK_RETURN) && ProcessTab(pMsg)) {
        handled = TRUE;
    } else if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        // A control that wants all keys (a multi-line edit) keeps its Return.
        if (m_hWndDefButton != NULL || FocusWantsAllKeys(pMsg))
            return CDialog::PreTranslateMessage(pMsg);
        // A Return that no default button or control wants is posted to the sheet as a fresh
        // key-down, outside this translation. There the sheet's own key handling deals with it.
        if (!MessageFilterTakes(pMsg) && ::GetKeyState(VK_CONTROL) >= 0 && m_pSheet != NULL) {
            m_pSheet->PostMessage(WM_KEYDOWN, VK_RETURN, pMsg->lParam);
            handled = TRUE;
        }
    } else {
        handled = m_pSheet != NULL && m_pSheet->PreTranslatePageMessage(pMsg);
        // An Alt+key aimed outside the page (at the sheet, for example) is retargeted at the
        // page's first child. CDialog's handling then searches the page's mnemonics; only the copy
        // is changed.
        if (!handled && pMsg->message == WM_SYSCHAR && pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)) {
            HWND first = ::GetWindow(m_hWnd, GW_CHILD);
            if (first != NULL) {
                MSG copy = *pMsg;
                copy.hwnd = first;
                handled = CDialog::PreTranslateMessage(&copy);
            }
        }
        // Only messages for the page or one of its children reach the page's dialog handling, so
        // keys for sheet controls are not taken by the page.
        if (!handled && (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)))
            handled = CDialog::PreTranslateMessage(pMsg);
    }
    HWND newFocus = ::GetFocus();
    // Focus moved by this key: the default-button look follows it.
    if (newFocus != oldFocus)
        CheckDefaultButton(oldFocus, newFocus);
    return handled;
}

void CQV_AssistentPage::CheckDefaultButton(HWND oldFocus, HWND newFocus)
{
    LRESULT oldCode = oldFocus != NULL ? ::SendMessageA(oldFocus, WM_GETDLGCODE, 0, 0) : 0;
    LRESULT newCode = newFocus != NULL ? ::SendMessageA(newFocus, WM_GETDLGCODE, 0, 0) : 0;
    HWND sheetOk = m_pSheet != NULL && m_pSheet->m_hWnd != NULL ? ::GetDlgItem(m_pSheet->m_hWnd, IDOK) : NULL;
    bool newPush = (newCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
    bool oldPush = (oldCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
    // When the focus lands on a push button, the page's remembered default (if it is another
    // button) or else the sheet's OK loses the default look. When the focus leaves a push button
    // for something else, that button loses it and the sheet's OK gets it back.
    if (newPush) {
        if (m_hWndDefButton != NULL && ::IsWindow(m_hWndDefButton) && m_hWndDefButton != newFocus)
            ::SendMessageA(m_hWndDefButton, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        else if (sheetOk != NULL)
            ::SendMessageA(sheetOk, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    } else if (oldPush) {
        ::SendMessageA(oldFocus, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        if (sheetOk != NULL)
            ::SendMessageA(sheetOk, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    }
    newCode = newFocus != NULL ? ::SendMessageA(newFocus, WM_GETDLGCODE, 0, 0) : 0;
    // Asked again after the style changes above. Only a default push button that is a direct child
    // of the page is remembered, and PreTranslateMessage then leaves Return to the dialog
    // handling.
    m_hWndDefButton = (newCode & DLGC_DEFPUSHBUTTON) && ::GetParent(newFocus) == m_hWnd ? newFocus : NULL;
}
